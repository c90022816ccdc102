// The calling convention of Peakfill's export, for callers that bind it by name from LIB/.
//   InterpolatePeakFlow(n int32 (0 to 250), ranked maxima (n reals, smallest first),
//                       their plotting positions (n reals, years), quantiles (10 reals,
//                       in and out: positions 1 to 8 and 10 replaced), status int32)
// Statuses: Peakfill.h.
#pragma once

#include <cstdint>

namespace rainmere::peakfill {

using InterpolatePeakFlowFunction = void(const std::int32_t*, const float*, const float*, float*, std::int32_t*);

}  // namespace rainmere::peakfill
