// Soakpond: the infiltration of a prismatic pond at each stage of its stage-storage-
// discharge table. The floor is L by W; side k (1..4) rises at Zk horizontal per foot
// (sides 1 and 2 widen the length, 3 and 4 the width). Water infiltrates through the
// wetted floor and the wetted side slopes: at depth d each side is a plane trapezoid with
// the floor edge and the water-line edge as its parallel sides and d sqrt(1 + Zk^2)
// between them, so the wetted area is
//     A(d) = L W + d sqrt(1 + Z1^2) (2 W + (Z3 + Z4) d) / 2 + d sqrt(1 + Z2^2) (2 W + (Z3 + Z4) d) / 2
//                + d sqrt(1 + Z3^2) (2 L + (Z1 + Z2) d) / 2 + d sqrt(1 + Z4^2) (2 L + (Z1 + Z2) d) / 2
// and the flow (cfs) is f(d) A(d) / 43200 with the rate f of PondInfiltration.h (floor
// area L W and floor aspect for the Mounding gradient). A stage at or below the floor
// infiltrates nothing.
#pragma once

#include "PondInfiltration.h"

#include <array>
#include <cstdint>
#include <span>

namespace rainmere::soakpond {

struct PrismaticPond {
    float floorElevation = 0.0f;       // ft
    float lengthPond = 0.0f;           // ft
    float widthPond = 0.0f;            // ft
    std::array<float, 5> sideSlope{};  // positions 1..4 used
};

struct InfiltrationColumn {
    int32_t status = SoakOk;
    float baseRate = 0.0f;                        // f at the floor with no water over it (in/hr)
    std::array<float, TableRows> infiltration{};  // cfs; rows past the table's are 0
};

// Wetted floor and side area (sq ft) of the pond at depth d (ft).
double WettedArea(const PrismaticPond& pond, double depth);

// The column for the table stages `stages` (at most 100, rising).
InfiltrationColumn Soakpond(const InfiltrationSettings& settings, const PrismaticPond& pond,
                            std::span<const float> stages);

}  // namespace rainmere::soakpond
