// The exported face of Flowfork, as the link router calls it (all by reference); see
// FlowforkFace.h for the arguments. The status is written on every call.
#include <cstdint>
#include <exception>
#include <span>
#include <type_traits>

#include "Flowfork.h"
#include "FlowforkFace.h"
#include "SeriesFile.h"

extern "C" __attribute__((visibility("default"))) void
Flowfork(const char* linkFile, const char* outlet1File, const char* outlet2File, const std::int32_t* rows,
         const float* inflow, const float* outflow1, const float* outflow2, const std::int32_t* firstStep,
         const std::int32_t* stepCount, const float* stepHours, float* volume, float* fraction,
         const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr)
        return;
    try {
        if (linkFile == nullptr || outlet1File == nullptr || outlet2File == nullptr || rows == nullptr ||
            inflow == nullptr || outflow1 == nullptr || outflow2 == nullptr || firstStep == nullptr ||
            stepCount == nullptr || stepHours == nullptr || blockLength == nullptr) {
            *status = flowfork::FlowforkBadArguments;
            return;
        }
        if (*rows < 1 || *rows > flowfork::MaxRows) {
            *status = flowfork::FlowforkBadTable;
            return;
        }
        const auto r = static_cast<std::size_t>(*rows);
        const flowfork::SplitTable table{std::span(inflow, r), std::span(outflow1, r), std::span(outflow2, r)};
        flowfork::SplitRun run;
        run.linkFile = statcal::FilePathFromField(linkFile);
        run.outlet1File = statcal::FilePathFromField(outlet1File);
        run.outlet2File = statcal::FilePathFromField(outlet2File);
        run.firstStep = *firstStep;
        run.stepCount = *stepCount;
        run.stepHours = *stepHours;
        run.blockLength = *blockLength;
        const flowfork::SplitResult result = flowfork::RouteSplitter(run, table);
        if (volume != nullptr) {
            volume[0] = static_cast<float>(result.volume[0]);
            volume[1] = static_cast<float>(result.volume[1]);
        }
        if (fraction != nullptr) {
            fraction[0] = static_cast<float>(result.fraction[0]);
            fraction[1] = static_cast<float>(result.fraction[1]);
        }
        *status = result.status;
    } catch (const std::exception&) {
        *status = flowfork::FlowforkWrite;
    }
}

static_assert(std::is_same_v<decltype(Flowfork), rainmere::flowfork::FlowforkFunction>);
