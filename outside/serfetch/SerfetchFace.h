// The calling convention of Serfetch's export, for callers that bind it by name from LIB/.
//   Serfetch(file name field, series count int32, record number int32, N int32,
//            buffer (series, N: the series index fastest), status int32 (0, or a FetchStatus above 0))
#pragma once

#include <cstdint>

namespace rainmere::serfetch {

using SerfetchFunction = void(const char*, const std::int32_t*, const std::int32_t*, const std::int32_t*, float*,
                              std::int32_t*);

}  // namespace rainmere::serfetch
