// C face of ExceedAfter: every argument by address, the file name in a
// 60-character field, the curves as 201 values (positions 0 to 200), the status last.
// The first water year is followed by the file's step that begins at 00:00 on
// 1 October before it (1 for a run that starts on that day).
#include "ExceedAfter.h"

#include "SeriesCursor.h"
#include "SeriesFile.h"

#include <algorithm>
#include <cstdint>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
FlowDurationCurvePost(const char* fileName, int32_t* seriesCount, int32_t* seriesNumber, int32_t* recordCount,
                      float* q2, float* q5, float* q50, float* qmax, float* preClassWidth, int32_t* firstWaterYear,
                      int32_t* firstStep, int32_t* stepMinutes, int32_t* seasonSwitch, int32_t* startMonth,
                      int32_t* startDay, int32_t* endMonth, int32_t* endDay, float* levelsA, float* probabilitiesA,
                      float* levelsB, float* probabilitiesB, float* recordBuffer, int32_t* blockLength, int32_t* status)
{
    try {
        statcal::SeriesFile file;
        if (!stats::OpenSeriesField(file, fileName, *seriesCount, *blockLength)) {
            *status = exceedafter::ReadError;
            return;
        }
        exceedafter::PostInput in;
        in.recordCount = *recordCount;
        in.series = *seriesNumber;
        in.q2 = *q2;
        in.q5 = *q5;
        in.q50 = *q50;
        in.qmax = *qmax;
        in.preClassWidth = *preClassWidth;
        in.firstWaterYear = *firstWaterYear;
        in.firstStep = *firstStep;
        in.stepMinutes = *stepMinutes;
        in.seasonal = *seasonSwitch != 0;
        in.window = {*startMonth, *startDay, *endMonth, *endDay};
        exceedafter::PostResult r;
        exceedafter::BuildPostCurves(file, in, std::span<float>(recordBuffer, file.RecordValues()), r);
        file.Close();
        *startMonth = r.window.startMonth;
        *startDay = r.window.startDay;
        *endMonth = r.window.endMonth;
        *endDay = r.window.endDay;
        std::copy(r.curveA.levels.begin(), r.curveA.levels.end(), levelsA);
        std::copy(r.curveA.probabilities.begin(), r.curveA.probabilities.end(), probabilitiesA);
        std::copy(r.curveB.levels.begin(), r.curveB.levels.end(), levelsB);
        std::copy(r.curveB.probabilities.begin(), r.curveB.probabilities.end(), probabilitiesB);
        *status = r.status;
    } catch (...) {
        *status = exceedafter::ReadError;
    }
}
