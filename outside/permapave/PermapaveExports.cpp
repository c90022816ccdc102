// The exported face of Permapave, as the link router calls it (all by reference); see
// PermapaveFace.h for the arguments. The status is written on every call.
#include <cstdint>
#include <exception>
#include <type_traits>

#include "Permapave.h"
#include "PermapaveFace.h"
#include "SeriesFile.h"

extern "C" __attribute__((visibility("default"))) void
Permapave(const char* stepIndexFile, const char* linkFile, const char* downstreamFile, const std::int32_t* firstStep,
          const std::int32_t* recordCount, const std::int32_t* blockLength, const float* length, const float* width,
          const float* slope, const float* surfaceRate, const float* cellLength, const float* cellDepth,
          const float* cellWidth, const std::int32_t* cells, const float* bedSlope, const float* porosity,
          const float* conductivity, std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr)
        return;
    try {
        if (stepIndexFile == nullptr || linkFile == nullptr || downstreamFile == nullptr || firstStep == nullptr ||
            recordCount == nullptr || blockLength == nullptr || length == nullptr || width == nullptr ||
            slope == nullptr || surfaceRate == nullptr || cellLength == nullptr || cellDepth == nullptr ||
            cellWidth == nullptr || cells == nullptr || bedSlope == nullptr || porosity == nullptr ||
            conductivity == nullptr) {
            *status = permapave::PermapaveBadArguments;
            return;
        }
        permapave::PavementParameters p;
        p.length = *length;
        p.width = *width;
        p.slope = *slope;
        p.surfaceRate = *surfaceRate;
        p.cellLength = *cellLength;
        p.cellDepth = *cellDepth;
        p.cellWidth = *cellWidth;
        p.cells = *cells;
        p.bedSlope = *bedSlope;
        p.porosityPercent = *porosity;
        p.nativeConductivity = *conductivity;
        permapave::PavementRun run;
        run.stepIndexFile = statcal::FilePathFromField(stepIndexFile);
        run.linkFile = statcal::FilePathFromField(linkFile);
        run.downstreamFile = statcal::FilePathFromField(downstreamFile);
        run.firstStep = *firstStep;
        run.recordCount = *recordCount;
        run.blockLength = *blockLength;
        *status = permapave::RoutePavement(run, p).status;
    } catch (const std::exception&) {
        *status = permapave::PermapaveWriteFailed;
    }
}

static_assert(std::is_same_v<decltype(Permapave), rainmere::permapave::PermapaveFunction>);
