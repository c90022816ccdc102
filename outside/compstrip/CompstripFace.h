// The calling convention of Compstrip's export Compstrip, for callers that bind it by name
// from LIB/ (the stage-storage-discharge table builder). Every argument by reference:
//   1 length (ft, along the contour)  2 width (ft, down the slope)  3 layer depth (ft)
//   4 porosity (percent)  5 conductivity (in/hr)  6 native soil infiltration rate (in/hr)
//   7 slope Z (horizontal per foot of fall)
//   8 row count out (int32, 100)  9 stages out (ft)  10 area out (acres)
//   11 storage out (acre-ft)  12 discharge out (cfs)  13 infiltration out (cfs)
//   (9..13: 100 floats each)   14 maximum filtered flow out (cfs)
//   15 status out (int32; 0, or a CompstripStatus of Compstrip.h; on a refusal the row count
//      is 0 and the other outputs are not written)
#pragma once

#include <cstdint>

namespace rainmere::compstrip {

using CompstripFunction = void(const float*, const float*, const float*, const float*, const float*, const float*,
                               const float*, std::int32_t*, float*, float*, float*, float*, float*, float*,
                               std::int32_t*);

}  // namespace rainmere::compstrip
