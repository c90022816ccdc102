// The calling convention of Flowfork's export, for callers that bind it by name from LIB/.
//   Flowfork(link file field, outlet 1 file field, outlet 2 file field, rows int32,
//            inflow column, outlet 1 column, outlet 2 column (float, rows each),
//            first step int32, step count int32, step hours float,
//            volumes out (2 floats, acre-ft), volume fractions out (2 floats),
//            N int32, status int32 (0, or a FlowforkStatus above 0))
#pragma once

#include <cstdint>

namespace rainmere::flowfork {

using FlowforkFunction = void(const char*, const char*, const char*, const std::int32_t*, const float*, const float*,
                              const float*, const std::int32_t*, const std::int32_t*, const float*, float*, float*,
                              const std::int32_t*, std::int32_t*);

}  // namespace rainmere::flowfork
