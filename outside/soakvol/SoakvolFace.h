// The calling convention of Soakvol's export, for callers that bind it by name from LIB/
// (the facility volume statistics). Every argument by reference:
//   1 link file name field (60 characters)  2 first step  3 step count  4 series in the file
//   5..10 series of the inflow, the inflow with precipitation less evaporation, the
//         infiltrated flow, the filtered flow, the first and the second outflow
//   11 step minutes
//   12..17 volumes out (acre-ft): inflow, inflow with precipitation, infiltrated, filtered,
//          first outflow less the filtered share (which the routing adds into it), second
//          outflow
//   18, 19 infiltrated and filtered shares of argument 13 out (fractions; 0 when it is not
//          above 0)
//   20 work buffer (series in the file x block length reals)  21 block length
//   22 status out (int32: 0, or a SoakvolStatus of Soakvol.h; on a failure 12..19 are not
//      written)
#pragma once

#include <cstdint>

namespace rainmere::soakvol {

using SoakvolFunction = void(const char*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                             const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                             const std::int32_t*, const std::int32_t*, const std::int32_t*, float*, float*, float*,
                             float*, float*, float*, float*, float*, float*, const std::int32_t*, std::int32_t*);

}  // namespace rainmere::soakvol
