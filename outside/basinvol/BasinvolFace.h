// The calling convention of Basinvol's export Basinvolume, for callers that bind it by name
// from LIB/ (the stage-storage-discharge table builder). Every argument by reference:
//   1 floor length (ft)  2 length/width ratio  3 floor elevation (ft)  4 depth (ft)
//   5 side slopes, positions 0..4 (5 floats; 1..4 used)
//   6 row count out (int32)  7 stages out (100 floats, ft)  8 volumes out (100 floats, cu ft)
//   9 status out (int32; 0, or a BasinvolStatus of Basinvol.h)
// On a refusal the row count is 0 and the columns are not written.
#pragma once

#include <cstdint>

namespace rainmere::basinvol {

using BasinvolumeFunction = void(const float*, const float*, const float*, const float*, const float*, std::int32_t*,
                                 float*, float*, std::int32_t*);

}  // namespace rainmere::basinvol
