// C face of Pondgauge: every argument by address, the file name in a 60-character
// field, arrays counted from their first element, the status last.
#include "Pondgauge.h"

#include "SeriesCursor.h"
#include "SeriesFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
Pondgauge(const char* fileName, int32_t* periodSelector, int32_t* firstWaterYear, int32_t* firstStep,
          int32_t* stepBound, int32_t* seriesCount, int32_t* seriesNumber, int32_t* stepMinutes, float* baseElevation,
          int32_t* count, float* maxima, int32_t* years, int32_t* months, int32_t* days, float* ranked,
          float* plottingPositions, float* lMoments, float* moments, float* quantiles, float* largest,
          float* recordBuffer, int32_t* blockLength, int32_t* status)
{
    try {
        statcal::SeriesFile file;
        if (!stats::OpenSeriesField(file, fileName, *seriesCount, *blockLength)) {
            *status = pondgauge::ReadError;
            return;
        }
        pondgauge::LevelInput in;
        in.periodSelector = *periodSelector;
        in.firstWaterYear = *firstWaterYear;
        in.firstStep = *firstStep;
        in.stepBound = *stepBound;
        in.series = *seriesNumber;
        in.stepMinutes = *stepMinutes;
        in.baseElevation = *baseElevation;
        auto result = std::make_unique<pondgauge::LevelResult>();
        const pondgauge::LevelResult& r = *result;
        pondgauge::AnalyseLevels(file, in, std::span<float>(recordBuffer, file.RecordValues()), *result);
        file.Close();

        const int32_t n = r.count;
        *count = n;
        std::copy_n(r.maxima.begin(), n, maxima);
        std::copy_n(r.years.begin(), n, years);
        std::copy_n(r.months.begin(), n, months);
        std::copy_n(r.days.begin(), n, days);
        // A scan that ended early (301, 302) leaves the ranking as it was.
        if (r.status != pondgauge::TooManyPeriods && r.status != pondgauge::ReadError) {
            std::copy_n(r.ranked.begin(), n, ranked);
            std::copy_n(r.plottingPositions.begin(), n, plottingPositions);
            *largest = r.largest;
        }
        std::copy(r.lMoments.begin(), r.lMoments.end(), lMoments);
        std::copy(r.moments.begin(), r.moments.end(), moments);
        std::copy(r.quantiles.begin(), r.quantiles.end(), quantiles);
        *status = r.status;
    } catch (...) {
        *status = pondgauge::ReadError;
    }
}
