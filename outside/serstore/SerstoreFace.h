// The calling convention of Serstore's exports, for callers that bind them by name from LIB/.
//   SERSTOREVTS(unit int16, series file name field, step index file name field, N int32,
//               record counter int32 (in: 0 before a file's first block, else the value the
//               last call returned; out: the record written = in + 1), series count int16,
//               values (series, N: the series index fastest), step minutes (N int32),
//               precipitation (N), evaporation (N), status int32 (0, or a StoreStatus above 0))
//   TSSCLOSE(unit int16, status int16 (0; 6 when the unit had no open files))
// Name fields: 60 characters of 8-bit text, blank-padded or ended by a NUL, relative to the
// current folder; "\" separates folders. A unit keeps its files open until TSSCLOSE.
#pragma once

#include <cstdint>

namespace rainmere::serstore {

using SERSTOREVTSFunction = void(const std::int16_t*, const char*, const char*, const std::int32_t*, std::int32_t*,
                                 const std::int16_t*, const float*, const std::int32_t*, const float*, const float*,
                                 std::int32_t*);
using TSSCLOSEFunction = void(const std::int16_t*, std::int16_t*);

}  // namespace rainmere::serstore
