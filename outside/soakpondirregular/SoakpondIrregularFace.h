// The calling convention of SoakpondIrregular's export SoakpondIrregular, for callers that
// bind it by name from LIB/ (the stage-storage-discharge table builder). Every argument by
// reference:
//   1 conductivity (in/hr)  2 depth to the water table (ft)  3 bio-fouling (int16)
//   4 maintenance (int16)  5 floor elevation (ft)
//   6 rows of the elevation-volume-area table (int32, 1..100)  7 its stages (ft)
//   8 its areas (sq ft)  9 its volumes (cu ft; not needed for the infiltration)
//   10 table row count (int32, 0..100)  11 table stages (ft)
//   12 base rate out (in/hr)  13 infiltration out (100 floats, cfs; rows past the count 0)
//   14 infiltration option (int16)  15 constant rate (in/hr)  16 user-gradient switch (int16)
//   17 user gradient  18 Mounding-factor switch (int16)
//   19 status out (int32; 0, or a SoakStatus; on a refusal the outputs are not written)
#pragma once

#include <cstdint>

namespace rainmere::soakpond {

using SoakpondIrregularFunction = void(const float*, const float*, const std::int16_t*, const std::int16_t*,
                                       const float*, const std::int32_t*, const float*, const float*, const float*,
                                       const std::int32_t*, const float*, float*, float*, const std::int16_t*,
                                       const float*, const std::int16_t*, const float*, const std::int16_t*,
                                       std::int32_t*);

}  // namespace rainmere::soakpond
