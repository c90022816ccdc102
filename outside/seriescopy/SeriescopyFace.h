// The calling convention of Seriescopy's export, for callers that bind it by name from LIB/.
//   Seriescopy(link file name field, downstream file name field, first step int32,
//              step count int32, N int32, status int32 (0, or a SeriescopyStatus above 0))
#pragma once

#include <cstdint>

namespace rainmere::seriescopy {

using SeriescopyFunction = void(const char*, const char*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                std::int32_t*);

}  // namespace rainmere::seriescopy
