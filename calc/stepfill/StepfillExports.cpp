// C faces of Stepfill, as the program binds them: every argument by pointer,
// file names as 60-character fields, the status in the last argument.
#include "Stepfill.h"

#include "SeriesFile.h"

#include <cstdint>
#include <exception>
#include <span>

using rainmere::statcal::FilePathFromField;
using namespace rainmere::stepfill;

namespace {

bool Present(const void* a, const void* b, const void* c, const void* d, const void* e, const void* f, const void* g)
{
    return a && b && c && d && e && f && g;
}

}  // namespace

// Expands a runoff or recharge file of S (16-bit) series and the step index file.
// The two buffers hold N*S reals each and are the caller's work storage.
extern "C" __attribute__((visibility("default"))) void
ExpandROTS(const char* compressedSeries, const char* compressedStepIndex, const char* expandedSeries,
           const char* expandedStepIndex, const int32_t* blockLength, const int32_t* recordCount,
           const int16_t* seriesCount, const int32_t* baseStep, float* inBuffer, float* outBuffer, int32_t* status)
{
    if (status == nullptr)
        return;
    try {
        if (!Present(compressedSeries, compressedStepIndex, expandedSeries, expandedStepIndex, blockLength, recordCount,
                     seriesCount) ||
            !baseStep || !inBuffer || !outBuffer) {
            *status = ExpandBadArguments;
            return;
        }
        ExpandRequest request;
        request.compressedSeries = FilePathFromField(compressedSeries);
        request.compressedStepIndex = FilePathFromField(compressedStepIndex);
        request.expandedSeries = FilePathFromField(expandedSeries);
        request.expandedStepIndex = FilePathFromField(expandedStepIndex);
        request.blockLength = *blockLength;
        request.recordCount = *recordCount;
        request.seriesCount = *seriesCount;
        request.baseStepMinutes = *baseStep;
        if (request.expandedStepIndex.empty()) {
            *status = ExpandOutputOpenFailed;
            return;
        }
        if (request.blockLength <= 0 || request.seriesCount <= 0) {
            *status = ExpandBadArguments;
            return;
        }
        const auto values =
            static_cast<std::size_t>(request.blockLength) * static_cast<std::size_t>(request.seriesCount);
        *status = Expand(request, std::span<float>(inBuffer, values), std::span<float>(outBuffer, values));
    } catch (const std::exception&) {
        *status = ExpandBadArguments;
    } catch (...) {
        *status = ExpandBadArguments;
    }
}

// Expands a link file of S (32-bit) series; the buffers are the routine's own.
extern "C" __attribute__((visibility("default"))) void
ExpandLinkTS(const char* compressedSeries, const char* compressedStepIndex, const char* expandedSeries,
             const int32_t* blockLength, const int32_t* recordCount, const int32_t* seriesCount,
             const int32_t* baseStep, int32_t* status)
{
    if (status == nullptr)
        return;
    try {
        if (!Present(compressedSeries, compressedStepIndex, expandedSeries, blockLength, recordCount, seriesCount,
                     baseStep)) {
            *status = ExpandBadArguments;
            return;
        }
        ExpandRequest request;
        request.compressedSeries = FilePathFromField(compressedSeries);
        request.compressedStepIndex = FilePathFromField(compressedStepIndex);
        request.expandedSeries = FilePathFromField(expandedSeries);
        request.blockLength = *blockLength;
        request.recordCount = *recordCount;
        request.seriesCount = *seriesCount;
        request.baseStepMinutes = *baseStep;
        // A link file has a handful of series; refuse sizes that are no link file.
        if (request.seriesCount > 1000 || request.blockLength > 1000000) {
            *status = ExpandBadArguments;
            return;
        }
        *status = Expand(request);
    } catch (const std::exception&) {
        *status = ExpandBadArguments;  // out of memory for the work buffers
    } catch (...) {
        *status = ExpandBadArguments;
    }
}
