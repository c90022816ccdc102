#include "BioRetentionExports.h"

#include "BioRetention.h"
#include "SeriesFile.h"

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void VADBioretentionRoute(
    const char* linkFile, const char* downstreamFile, const char* complianceFile, const char* stepIndexFile,
    const int32_t* firstStep, const int32_t* stepCount, const int32_t* surfaceRows, const float* surfaceDepth,
    const float* surfaceArea, const float* surfaceVolume, const float* surfaceQ1, const float* surfaceQ2,
    const float* surfaceQ3, const float* startDepth, const int32_t* soilRows, const float* soilDepth,
    const float* soilArea, const float* soilVolume, const float* soilQ1, const float* soilQ2,
    const int32_t* precipitationSwitch, float* inflowVolume, float* outflowVolume, float* infiltrationVolume,
    float* filteredVolume, float* underdrainVolume, const int32_t* blockLength, int32_t* status) noexcept
{
    (void)complianceFile;  // accepted for the common argument list, not read
    if (status == nullptr)
        return;
    float* volumes[] = {inflowVolume, outflowVolume, infiltrationVolume, filteredVolume, underdrainVolume};
    for (float* v : volumes) {
        if (v != nullptr)
            *v = 0.0f;
    }
    const bool complete = linkFile && downstreamFile && stepIndexFile && firstStep && stepCount && surfaceRows &&
                          surfaceDepth && surfaceArea && surfaceVolume && surfaceQ1 && surfaceQ2 && surfaceQ3 &&
                          startDepth && soilRows && soilDepth && soilArea && soilVolume && soilQ1 && soilQ2 &&
                          precipitationSwitch && inflowVolume && outflowVolume && infiltrationVolume &&
                          filteredVolume && underdrainVolume && blockLength;
    if (!complete || *surfaceRows < 2 || *surfaceRows > bioretention::MaxSurfaceRows || *soilRows < 2 ||
        *soilRows > bioretention::MaxSoilRows) {
        *status = bioretention::StatusBadArguments;
        return;
    }
    try {
        const auto s = static_cast<std::size_t>(*surfaceRows);
        const auto g = static_cast<std::size_t>(*soilRows);
        const bioretention::SurfaceTable surface{{surfaceDepth, s}, {surfaceArea, s}, {surfaceVolume, s},
                                                 {surfaceQ1, s},    {surfaceQ2, s},   {surfaceQ3, s}};
        const bioretention::SoilTable soil{{soilDepth, g}, {soilArea, g}, {soilVolume, g}, {soilQ1, g}, {soilQ2, g}};
        bioretention::CellOptions options;
        options.startDepth = *startDepth;
        options.precipitationOnCell = *precipitationSwitch == 1;
        bioretention::CellLinkRun run;
        run.linkFile = statcal::FilePathFromField(linkFile);
        run.downstreamFile = statcal::FilePathFromField(downstreamFile);
        run.stepIndexFile = statcal::FilePathFromField(stepIndexFile);
        run.firstStep = *firstStep;
        run.stepCount = *stepCount;
        run.blockLength = *blockLength;

        const bioretention::CellResult result = bioretention::RouteCellLink(run, surface, soil, options);
        // Summed in double; handed over in single precision.
        *inflowVolume = static_cast<float>(result.volumes.inflow);
        *outflowVolume = static_cast<float>(result.volumes.outflow);
        *infiltrationVolume = static_cast<float>(result.volumes.infiltration);
        *filteredVolume = static_cast<float>(result.volumes.filtered);
        *underdrainVolume = static_cast<float>(result.volumes.underdrain);
        *status = result.status;
    } catch (...) {
        // Only the buffers and names can fail to be allocated: the call could not be set up.
        *status = bioretention::StatusOpenFailed;
    }
}
