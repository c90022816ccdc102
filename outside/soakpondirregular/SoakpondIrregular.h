// SoakpondIrregular: the infiltration of a pond described by the user's elevation-volume-
// area table at each stage of its stage-storage-discharge table. Only the water-surface
// area at each stage is known, so it stands for the wetted floor and sides (exact for
// vertical sides, a slight underestimate for sloping ones): flow (cfs) = f(d) A(stage) /
// 43200, with A interpolated linearly in the user's table (its first area below the
// table, the last segment extended above it, never below 0), d the depth over the floor
// elevation and f the rate of PondInfiltration.h, whose Mounding size factor takes the
// first area of the table as the floor area and whose aspect factor is 1 (the table
// gives no plan shape). A stage at or below the floor infiltrates nothing.
#pragma once

#include "PondInfiltration.h"
#include "Soakpond.h"

#include <span>

namespace rainmere::soakpond {

struct AreaTable {
    std::span<const float> stage;  // ft, rising, 1..100 rows
    std::span<const float> area;   // sq ft
};

// The area (sq ft) of the table at `stage`.
double TableArea(const AreaTable& table, double stage);

InfiltrationColumn SoakpondIrregular(const InfiltrationSettings& settings, float floorElevation, const AreaTable& table,
                                     std::span<const float> stages);

}  // namespace rainmere::soakpond
