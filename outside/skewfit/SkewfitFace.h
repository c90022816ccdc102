// The calling convention of Skewfit's export, for callers that bind it by name from LIB/.
//   B17(option int32 (3: station skew), grid (15 x 32 reals, SkewfitTable.h),
//       list (161 reals), N int32, peaks (N + 1 reals, positions 1 to N),
//       year, month, day (N + 1 int32 each; not used), low-outlier threshold out (cfs),
//       two work arrays (N + 1 reals; not used), 13 exceedance probabilities out,
//       13 best estimates out, 13 upper and 13 lower confidence limits out (cfs),
//       fraction of the maxima left out (zero flows and low outliers) out, status int32)
// Statuses: Skewfit.h. Every output is written, finite, whatever the status.
#pragma once

#include <cstdint>

namespace rainmere::skewfit {

using B17Function = void(const std::int32_t*, const float*, const float*, const std::int32_t*, const float*,
                         const std::int32_t*, const std::int32_t*, const std::int32_t*, float*, float*, float*, float*,
                         float*, float*, float*, float*, std::int32_t*);

}  // namespace rainmere::skewfit
