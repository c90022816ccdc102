// The calling convention of Routeprep's export, for callers that bind it by name from LIB/.
//   Routeprep(runoff file name field, link file name field, mode int32 (1 create, 0 add),
//             series number int32, series count of the runoff file int32, step count int32,
//             work array (not used), N int32, status int32 (0, or a RouteprepStatus above 0))
// Create ignores the runoff file and the series number and writes the link file afresh.
#pragma once

#include <cstdint>

//
//   RouteprepLinks(runoff file name field, link file name fields (link count x 60 characters,
//                  one after the other), link count int32, adds (add count pairs int32: link
//                  number 1.., runoff series number 1..), add count int32, series count of
//                  the runoff file int32, step count int32, first record int32, last record
//                  int32, N int32, status int32)
// sets up records first .. last of several link files at once (SetUpLinkRecords).
namespace rainmere::routeprep {

using RouteprepFunction = void(const char*, const char*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                               const std::int32_t*, float*, const std::int32_t*, std::int32_t*);
using RouteprepLinksFunction = void(const char*, const char*, const std::int32_t*, const std::int32_t*,
                                    const std::int32_t*, const std::int32_t*, const std::int32_t*, const std::int32_t*,
                                    const std::int32_t*, const std::int32_t*, std::int32_t*);

}  // namespace rainmere::routeprep
