// Pondtable: joins the stage-discharge rating of an outlet structure with the
// stage-volume table of its pond into one stage-storage-discharge table on the
// rating's stages, checks that stage and discharge both rise, and reports the
// discharge at the riser crest.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace rainmere::pondtable {

inline constexpr int32_t MaxRows = 100;
inline constexpr int32_t MaxVolumeRows = 32767;
inline constexpr double CubicFeetPerAcreFoot = 43560.0;

// Status codes. 181 and 182 are findings: every output is filled all the same.
inline constexpr int32_t PondtableOk = 0;
inline constexpr int32_t DischargeNotRising = 181;  // a discharge not above the one in the row before
inline constexpr int32_t StageNotRising = 182;      // a stage not above the one before (wins within a row)
// Rating rows outside 0..100 or volume rows outside 0..32767: nothing is joined.
inline constexpr int32_t PondtableBadCount = 183;

struct PondTable {
    int32_t status = PondtableOk;
    int32_t rowCount = 0;
    std::array<float, MaxRows> stage{};
    std::array<float, MaxRows> storage{};  // cubic feet
    std::array<float, MaxRows> discharge{};
    std::array<float, MaxRows> storageAcreFeet{};  // rows after rowCount are 0
    float dischargeAtRiserCrest = 0.0f;
};

// interpolationSwitch 0 or 1 interpolates the storage in the volume table; any
// other value leaves it 0. Below the first volume stage the first volume holds;
// above the last the last segment is extended. The riser-crest discharge holds
// the end values of the rating outside its stages.
PondTable JoinTables(std::span<const float> ratingStage, std::span<const float> ratingDischarge,
                     int32_t interpolationSwitch, std::span<const float> volumeStage, std::span<const float> volume,
                     float riserCrestElevation);

}  // namespace rainmere::pondtable
