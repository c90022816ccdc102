// C face of Marshswing: every argument by address, the file names in 60-character
// fields, the status last. The first water year is followed by the files' step that
// begins at 00:00 on 1 October before it (1 for a run that starts on that day) and
// the number of steps read from it on.
#include "Marshswing.h"

#include "SeriesCursor.h"
#include "SeriesFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
WetlandHyd(const char* preFileName, const char* postFileName, int32_t* firstWaterYear, int32_t* firstStep,
           int32_t* stepCount, int32_t* preSeriesCount, int32_t* preSeries, int32_t* postSeriesCount,
           int32_t* postSeries, int32_t* stepMinutes, float* dailyPre, float* dailyPost, float* dailyChange,
           float* monthlyPre, float* monthlyPost, float* monthlyChange, int32_t* blockLength, int32_t* status)
{
    try {
        statcal::SeriesFile preFile;
        statcal::SeriesFile postFile;
        if (!stats::OpenSeriesField(preFile, preFileName, *preSeriesCount, *blockLength) ||
            !stats::OpenSeriesField(postFile, postFileName, *postSeriesCount, *blockLength)) {
            *status = marshswing::ReadError;
            return;
        }
        marshswing::WetlandInput in;
        in.firstWaterYear = *firstWaterYear;
        in.firstStep = *firstStep;
        in.stepCount = *stepCount;
        in.preSeries = *preSeries;
        in.postSeries = *postSeries;
        in.stepMinutes = *stepMinutes;
        // One record buffer per file for the duration of the call.
        std::vector<float> preBuffer(preFile.RecordValues());
        std::vector<float> postBuffer(postFile.RecordValues());
        marshswing::WetlandResult r;
        marshswing::WetlandHydroperiod(preFile, postFile, in, preBuffer, postBuffer, r);
        // Arguments that could not be used leave the arrays as a failed open does.
        if (!r.started) {
            *status = r.status;
            return;
        }
        std::copy(r.dailyPre.begin(), r.dailyPre.end(), dailyPre);
        std::copy(r.dailyPost.begin(), r.dailyPost.end(), dailyPost);
        std::copy(r.dailyChange.begin(), r.dailyChange.end(), dailyChange);
        std::copy(r.monthlyPre.begin(), r.monthlyPre.end(), monthlyPre);
        std::copy(r.monthlyPost.begin(), r.monthlyPost.end(), monthlyPost);
        std::copy(r.monthlyChange.begin(), r.monthlyChange.end(), monthlyChange);
        *status = r.status;
    } catch (...) {
        *status = marshswing::ReadError;
    }
}
