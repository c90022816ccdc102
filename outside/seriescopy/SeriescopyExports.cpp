// The exported face of Seriescopy, as the link router calls it (all by reference):
//   Seriescopy(link file name field, downstream file name field, first step, step count, N, status)
// Status 0 on success, above 0 a failure (see Seriescopy.h).
#include <cstdint>
#include <exception>
#include <type_traits>

#include "SeriesFile.h"
#include "Seriescopy.h"
#include "SeriescopyFace.h"

extern "C" __attribute__((visibility("default"))) void Seriescopy(const char* linkFile, const char* downstreamFile,
                                                                  const std::int32_t* firstStep,
                                                                  const std::int32_t* stepCount,
                                                                  const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr)
        return;
    try {
        if (linkFile == nullptr || downstreamFile == nullptr || firstStep == nullptr || stepCount == nullptr ||
            blockLength == nullptr) {
            *status = seriescopy::SeriescopyBadArguments;
            return;
        }
        *status =
            seriescopy::CopyLinkSeries(statcal::FilePathFromField(linkFile), statcal::FilePathFromField(downstreamFile),
                                       *firstStep, *stepCount, *blockLength);
    } catch (const std::exception&) {
        *status = seriescopy::SeriescopyWrite;
    }
}

static_assert(std::is_same_v<decltype(Seriescopy), rainmere::seriescopy::SeriescopyFunction>);
