// The calling convention of Gridload's export, for callers that bind it by name from LIB/.
//   Gridload(option int32, latitude single, longitude single, value single (out),
//            code int32 (out: 0 success, 251 invalid option, 252 out of bounds, 253 no data,
//            254 the grid file is missing or damaged))
#pragma once

#include <cstdint>

namespace rainmere::gridload {

using GridloadFunction = void(const std::int32_t*, const float*, const float*, float*, std::int32_t*);

}  // namespace rainmere::gridload
