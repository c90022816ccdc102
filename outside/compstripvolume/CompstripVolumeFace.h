// The calling convention of CompstripVolume's export, for callers that bind it by name
// from LIB/ (the facility volume statistics of compost-amended filter strips). Every
// argument by reference:
//   1 link file name field (60 characters)  2 first step  3 step count  4 series in the file
//   5..7 series of the inflow with precipitation less evaporation, the outflow and the
//        infiltrated flow  8 step minutes  9 maximum filtered flow (cfs)
//   10..13 volumes out (acre-ft): infiltrated, filtered, overflow, inflow with precipitation
//   14..16 their shares of argument 13 out (fractions; 0 when it is not above 0)
//   17 work buffer (series in the file x block length reals)  18 block length
//   19 status out (int32: 0, or a CompstripVolumeStatus of CompstripVolume.h; on a failure
//      10..16 are not written)
#pragma once

#include <cstdint>

namespace rainmere::compstripvolume {

using CompstripVolumeFunction = void(const char*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                     const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                     const float*, float*, float*, float*, float*, float*, float*, float*, float*,
                                     const std::int32_t*, std::int32_t*);

}  // namespace rainmere::compstripvolume
