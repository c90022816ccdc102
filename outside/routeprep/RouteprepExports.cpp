// The exported face of Routeprep, as the link work-file set-up calls it (all by reference):
//   Routeprep(runoff file name field, link file name field, mode (1 create, 0 add),
//             series number, series count of the runoff file, step count of the run,
//             work array, N, status)
// The routine keeps its own record buffers; the work array is not used. Status 0 on success,
// above 0 a failure (see Routeprep.h).
#include <cstdint>
#include <exception>
#include <type_traits>

#include "Routeprep.h"
#include "RouteprepFace.h"
#include "SeriesFile.h"

extern "C" __attribute__((visibility("default"))) void
Routeprep(const char* runoffFile, const char* linkFile, const std::int32_t* mode, const std::int32_t* seriesNumber,
          const std::int32_t* seriesCount, const std::int32_t* stepCount, float* /*work*/,
          const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr) {
        return;
    }
    try {
        if (linkFile == nullptr || mode == nullptr || stepCount == nullptr || blockLength == nullptr) {
            *status = routeprep::RouteprepBadArguments;
            return;
        }
        const auto linkPath = statcal::FilePathFromField(linkFile);
        if (*mode == 1) {
            *status = routeprep::CreateLinkFile(linkPath, *stepCount, *blockLength);
        } else if (*mode == 0 && runoffFile != nullptr && seriesNumber != nullptr && seriesCount != nullptr) {
            *status = routeprep::AddRunoffToLink(statcal::FilePathFromField(runoffFile), linkPath, *seriesNumber,
                                                 *seriesCount, *stepCount, *blockLength);
        } else {
            *status = routeprep::RouteprepBadArguments;
        }
    } catch (const std::exception&) {
        *status = routeprep::RouteprepLinkWrite;
    }
}

static_assert(std::is_same_v<decltype(Routeprep), rainmere::routeprep::RouteprepFunction>);
