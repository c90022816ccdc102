#include "StorwalkExports.h"

#include "SeriesFile.h"
#include "Storwalk.h"

#include <algorithm>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
RTPULSGATED(const char* linkFile, const char* downstreamFile, const char* complianceFile, const char* stepIndexFile,
            const int32_t* firstStep, const int32_t* stepCount, const int16_t* rowCount, const float* stage,
            const float* area, const float* storage, const float* discharge, const float* infiltration,
            const float* startStage, const int16_t* downstreamMode, const float* collectedPercent,
            const int32_t* precipitationSwitch, const int16_t* stopSwitch, const float* stopStage, float* peaks,
            float* inflowVolume, float* outflowVolume, float* lostVolume, float* collectedVolume,
            const int32_t* blockLength, const levelpool::RecordGate* gate, int32_t* status) noexcept
{
    if (status == nullptr)
        return;
    storwalk::PeakRecord blankPeaks;
    if (peaks != nullptr)
        std::copy(blankPeaks.values.begin(), blankPeaks.values.end(), peaks);
    const bool complete = linkFile && downstreamFile && complianceFile && stepIndexFile && firstStep && stepCount &&
                          rowCount && stage && area && storage && discharge && infiltration && startStage &&
                          downstreamMode && collectedPercent && precipitationSwitch && stopSwitch && stopStage &&
                          peaks && inflowVolume && outflowVolume && lostVolume && collectedVolume && blockLength;
    if (!complete || *rowCount < 2 || *rowCount > levelpool::MaxTableRows) {
        *status = storwalk::StatusBadArguments;
        return;
    }
    try {
        const auto rows = static_cast<std::size_t>(*rowCount);
        const storwalk::PondTable table{
            {stage, rows}, {area, rows}, {storage, rows}, {discharge, rows}, {infiltration, rows}};
        storwalk::PondOptions options;
        options.startStage = *startStage;
        options.collectedPercent = *collectedPercent;
        options.precipitationOnSurface = *precipitationSwitch == 1;
        options.stopStage = *stopSwitch == 1 ? *stopStage : 9999.0f;
        storwalk::LinkRun run;
        run.linkFile = statcal::FilePathFromField(linkFile);
        run.downstreamFile = statcal::FilePathFromField(downstreamFile);
        run.complianceFile = statcal::FilePathFromField(complianceFile);
        run.stepIndexFile = statcal::FilePathFromField(stepIndexFile);
        run.firstStep = *firstStep;
        run.stepCount = *stepCount;
        run.downstreamMode = *downstreamMode;
        run.blockLength = *blockLength;
        run.gate = gate;

        const storwalk::PondResult result = storwalk::RouteLink(run, table, options);
        std::copy(result.peaks.values.begin(), result.peaks.values.end(), peaks);
        // Summed in double; handed over in single precision.
        *inflowVolume = static_cast<float>(result.volumes.inflow);
        *outflowVolume = static_cast<float>(result.volumes.outflow);
        *lostVolume = static_cast<float>(result.volumes.lost);
        *collectedVolume = static_cast<float>(result.volumes.collected);
        *status = result.status;
    } catch (...) {
        // Only the buffers and names can fail to be allocated: the call could not be set up.
        *status = storwalk::StatusOpenFailed;
    }
}

extern "C" __attribute__((visibility("default"))) void
RTPULS(const char* linkFile, const char* downstreamFile, const char* complianceFile, const char* stepIndexFile,
       const int32_t* firstStep, const int32_t* stepCount, const int16_t* rowCount, const float* stage,
       const float* area, const float* storage, const float* discharge, const float* infiltration,
       const float* startStage, const int16_t* downstreamMode, const float* collectedPercent,
       const int32_t* precipitationSwitch, const int16_t* stopSwitch, const float* stopStage, float* peaks,
       float* inflowVolume, float* outflowVolume, float* lostVolume, float* collectedVolume, const int32_t* blockLength,
       int32_t* status) noexcept
{
    RTPULSGATED(linkFile, downstreamFile, complianceFile, stepIndexFile, firstStep, stepCount, rowCount, stage, area,
                storage, discharge, infiltration, startStage, downstreamMode, collectedPercent, precipitationSwitch,
                stopSwitch, stopStage, peaks, inflowVolume, outflowVolume, lostVolume, collectedVolume, blockLength,
                nullptr, status);
}
