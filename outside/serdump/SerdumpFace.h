// The calling convention of Serdump's exports, for callers that bind them by name from LIB/.
//   TSSRUNOFFEXPORT(file name field, series count int32, record number int32,
//                   buffer (series, N: the series index fastest), N int32, status int32)
//   TSSCLOSERUNOFF(status int32)
//   TSSEXTRANEXPORT(file name field, series count int32, series number int32, window count
//                   int32, first step of each window (int32 per window), window length int32,
//                   windows out (length per window, window after window), work array (not
//                   used), N int32, status int32)
// Statuses: 0, or a DumpStatus above 0 (Serdump.h).
#pragma once

#include <cstdint>

namespace rainmere::serdump {

using TSSRUNOFFEXPORTFunction = void(const char*, const std::int32_t*, const std::int32_t*, float*, const std::int32_t*,
                                     std::int32_t*);
using TSSCLOSERUNOFFFunction = void(std::int32_t*);
using TSSEXTRANEXPORTFunction = void(const char*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                     const std::int32_t*, const std::int32_t*, float*, float*, const std::int32_t*,
                                     std::int32_t*);

}  // namespace rainmere::serdump
