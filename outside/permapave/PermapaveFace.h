// The calling convention of Permapave's export, for callers that bind it by name from LIB/.
//   Permapave(step index file field, link file field, downstream file field, first step int32,
//             record count int32, N int32, pavement length, width, slope, surface infiltration
//             rate, cell length, cell depth, cell width (floats), number of cells int32, bed
//             slope, porosity percent, native soil infiltration rate (floats), status int32:
//             0, 344 (a warning: routed in full), or another PermapaveStatus)
#pragma once

#include <cstdint>

namespace rainmere::permapave {

using PermapaveFunction = void(const char*, const char*, const char*, const std::int32_t*, const std::int32_t*,
                               const std::int32_t*, const float*, const float*, const float*, const float*,
                               const float*, const float*, const float*, const std::int32_t*, const float*,
                               const float*, const float*, std::int32_t*);

}  // namespace rainmere::permapave
