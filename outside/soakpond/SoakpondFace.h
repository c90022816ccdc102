// The calling convention of Soakpond's export Soakpond, for callers that bind it by name
// from LIB/ (the stage-storage-discharge table builder). Every argument by reference:
//   1 conductivity (in/hr)  2 depth to the water table (ft)  3 bio-fouling (int16)
//   4 maintenance (int16)  5 floor elevation (ft)  6 floor length (ft)  7 floor width (ft)
//   8 side slopes, positions 0..4 (5 floats; 1..4 used)
//   9 table row count (int32, 0..100)  10 table stages (ft)
//   11 base rate out (in/hr, at the floor with no water over it)
//   12 infiltration out (100 floats, cfs per row; rows past the count 0)
//   13 infiltration option (int16)  14 constant rate (in/hr)  15 user-gradient switch (int16)
//   16 user gradient  17 Mounding-factor switch (int16)
//   18 status out (int32; 0, or a SoakStatus of PondInfiltration.h; on a refusal the
//      outputs are not written)
#pragma once

#include <cstdint>

namespace rainmere::soakpond {

using SoakpondFunction = void(const float*, const float*, const std::int16_t*, const std::int16_t*, const float*,
                              const float*, const float*, const float*, const std::int32_t*, const float*, float*,
                              float*, const std::int16_t*, const float*, const std::int16_t*, const float*,
                              const std::int16_t*, std::int32_t*);

}  // namespace rainmere::soakpond
