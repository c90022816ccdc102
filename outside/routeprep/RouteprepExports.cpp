// The exported face of Routeprep, as the link work-file set-up calls it (all by reference):
//   Routeprep(runoff file name field, link file name field, mode (1 create, 0 add),
//             series number, series count of the runoff file, step count of the run,
//             work array, N, status)
// The routine keeps its own record buffers; the work array is not used. Status 0 on success,
// above 0 a failure (see Routeprep.h). RouteprepLinks sets up several link files at once
// (RouteprepFace.h).
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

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

extern "C" __attribute__((visibility("default"))) void
RouteprepLinks(const char* runoffFile, const char* linkFiles, const std::int32_t* linkCount, const std::int32_t* adds,
               const std::int32_t* addCount, const std::int32_t* seriesCount, const std::int32_t* stepCount,
               const std::int32_t* firstRecord, const std::int32_t* lastRecord, const std::int32_t* blockLength,
               std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr) {
        return;
    }
    try {
        if (runoffFile == nullptr || linkFiles == nullptr || linkCount == nullptr || *linkCount < 0 ||
            addCount == nullptr || *addCount < 0 || (*addCount > 0 && adds == nullptr) || seriesCount == nullptr ||
            stepCount == nullptr || firstRecord == nullptr || lastRecord == nullptr || blockLength == nullptr) {
            *status = routeprep::RouteprepBadArguments;
            return;
        }
        std::vector<std::string> paths;
        for (std::int32_t j = 0; j < *linkCount; ++j) {
            paths.push_back(
                statcal::FilePathFromField(linkFiles + static_cast<std::size_t>(j) * statcal::FileNameFieldLength));
        }
        std::vector<routeprep::LinkInflow> inflows;
        for (std::int32_t a = 0; a < *addCount; ++a) {
            inflows.push_back(routeprep::LinkInflow{adds[2 * a] - 1, adds[2 * a + 1]});
        }
        *status = routeprep::SetUpLinkRecords(statcal::FilePathFromField(runoffFile), paths, inflows, *seriesCount,
                                              *stepCount, *blockLength, *firstRecord, *lastRecord);
    } catch (const std::exception&) {
        *status = routeprep::RouteprepLinkWrite;
    }
}

static_assert(std::is_same_v<decltype(Routeprep), rainmere::routeprep::RouteprepFunction>);
static_assert(std::is_same_v<decltype(RouteprepLinks), rainmere::routeprep::RouteprepLinksFunction>);
