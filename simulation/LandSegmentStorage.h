#pragma once
// The land-type state a runoff driver keeps for the engines: storages (loaded from the
// region's initial states before every run), carry values (preset per run for the
// active types), engine work areas (never set or read by the driver) and the lists of
// land types that take part in the run. Element [j - 1] is land type j.

#include "model/ModelTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rainmere::simulation {

struct LandSegmentStorage {
    // Pervious storages (inches; GWVS an index).
    std::array<float, MaxPerlnds> CEPS{}, SURS{}, UZS{}, IFWS{}, LZS{}, AGWS{}, GWVS{};
    // Pervious carry values: two preset to 0, two to -1.0E30, one to 1440.
    std::array<float, MaxPerlnds> CarryZero1{}, CarryZero2{}, CarryUndefined1{}, CarryUndefined2{};
    std::array<std::int32_t, MaxPerlnds> CarryMinutes{};
    // Pervious work areas of the engine.
    std::array<float, MaxPerlnds> Work1{}, Work2{}, Work3{}, Work4{}, Work5{};
    std::int16_t WorkValue = 0;

    // Impervious storages, carry values (set to 0 with the initial states) and work areas.
    std::array<float, MaxImplnds> RETS{}, SURSi{};
    std::array<float, MaxImplnds> ImpCarry1{}, ImpCarry2{};
    std::array<float, MaxImplnds> ImpWork1{}, ImpWork2{};

    // Land types in use in the run, ascending (1-based type numbers).
    std::vector<std::int16_t> ActivePerlnds;
    std::vector<std::int16_t> ActiveImplnds;
};

}  // namespace rainmere::simulation
