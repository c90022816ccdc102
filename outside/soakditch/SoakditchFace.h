// The calling convention of Soakditch's export Soakditch, for callers that bind it by name
// from LIB/ (the stage-storage-discharge table builder). Every argument by reference:
//   1 trench code (int16; 40 or less on a side slope, above 40 beneath a ditch)
//   2 conductivity (in/hr)  3 depth to the water table (ft)  4 bio-fouling (int16)
//   5 maintenance (int16)  6 bottom elevation (ft)  7 length  8 depth  9 width (ft)
//   10 rock-fill porosity (percent)  11 ditch left and 12 right side slope
//   13 ditch bed slope (ft/ft)  14 ditch roughness (Manning's n)
//   15 base rate out (in/hr)  16 row count out (int32, 100)  17 stages out (ft)
//   18 water-surface area out (acres)  19 storage out (acre-ft)  20 infiltration out (cfs)
//   21 discharge out (cfs)   (17..21: 100 floats each)
//   22 infiltration option (int16)  23 constant rate (in/hr)  24 user-gradient switch (int16)
//   25 user gradient  26 Mounding-factor switch (int16)
//   27 status out (int32; 0, a SoakditchStatus of Soakditch.h or a SoakStatus of
//      PondInfiltration.h; on a refusal the row count is 0 and the columns are not written)
#pragma once

#include <cstdint>

namespace rainmere::soakditch {

using SoakditchFunction = void(const std::int16_t*, const float*, const float*, const std::int16_t*,
                               const std::int16_t*, const float*, const float*, const float*, const float*,
                               const float*, const float*, const float*, const float*, const float*, float*,
                               std::int32_t*, float*, float*, float*, float*, float*, const std::int16_t*, const float*,
                               const std::int16_t*, const float*, const std::int16_t*, std::int32_t*);

}  // namespace rainmere::soakditch
