// C face of Crestrate: every argument by address, file names in 60-character
// fields, arrays counted from their first element, the status last.
#include "Crestrate.h"

#include "SeriesCursor.h"
#include "SeriesFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>

using namespace rainmere;

namespace {

void CopyTimes(std::span<const crestrate::StepTime> from, int32_t count, int32_t* year, int32_t* month, int32_t* day,
               int32_t* hour, int32_t* minute)
{
    for (int32_t i = 0; i < count; ++i) {
        year[i] = from[i].year;
        month[i] = from[i].month;
        day[i] = from[i].day;
        hour[i] = from[i].hour;
        minute[i] = from[i].minute;
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void
Crestrate(int32_t* firstWaterYear, const char* fileName, int32_t* firstRecordIndex, const char* seriesKind,
          int32_t* recordCount, int32_t* seriesCount, int32_t* seriesNumber, int32_t* stepMinutes,
          int32_t* seasonSwitch, int32_t* startMonth, int32_t* startDay, int32_t* endMonth, int32_t* endDay,
          int32_t* annualCount, float* annualMaxima, int32_t* annualYear, int32_t* annualMonth, int32_t* annualDay,
          int32_t* annualHour, int32_t* annualMinute, float* rankedMaxima, float* plottingPositions, float* lMoments,
          float* quantiles, float* twoYearFlow, float* largestMaximum, int32_t* peakCount, float* peaks,
          int32_t* peakYear, int32_t* peakMonth, int32_t* peakDay, int32_t* peakHour, int32_t* peakMinute,
          float* rankedPeaks, float* peakPlottingPositions, float* recordBuffer, int32_t* blockLength, int32_t* status)
{
    // The counts are written on every path, so that a failed call never leaves the
    // caller with the counts of an earlier one.
    *annualCount = 0;
    *peakCount = 0;
    try {
        crestrate::FloodInput in;
        in.firstWaterYear = *firstWaterYear;
        in.firstRecordIndex = *firstRecordIndex;
        in.annualOnly = (seriesKind[0] == 'A' && seriesKind[1] == 'M' && seriesKind[2] == 'S') ||
                        (seriesKind[0] == 'a' && seriesKind[1] == 'm' && seriesKind[2] == 's');
        in.recordCount = *recordCount;
        in.series = *seriesNumber;
        in.stepMinutes = *stepMinutes;
        in.seasonal = *seasonSwitch != 0;
        in.window = {*startMonth, *startDay, *endMonth, *endDay};

        // The record of S series of N values each must be addressable.
        const int64_t recordValues = static_cast<int64_t>(*seriesCount) * *blockLength;
        statcal::SeriesFile file;
        if (*seriesCount < 1 || *blockLength < 1 || recordValues > std::numeric_limits<int32_t>::max() ||
            *seriesNumber > *seriesCount || !crestrate::ArgumentsValid(in) ||
            !stats::OpenSeriesField(file, fileName, *seriesCount, *blockLength)) {
            *status = crestrate::ReadError;
            return;
        }
        auto result = std::make_unique<crestrate::FloodResult>();
        const std::span<float> buffer(recordBuffer, file.RecordValues());
        crestrate::AnalysePeaks(file, in, buffer, *result);
        file.Close();

        const crestrate::FloodResult& r = *result;
        *startMonth = r.window.startMonth;
        *startDay = r.window.startDay;
        *endMonth = r.window.endMonth;
        *endDay = r.window.endDay;
        const int32_t n = r.annualCount;
        *annualCount = n;
        std::copy_n(r.annualMaxima.begin(), n, annualMaxima);
        CopyTimes(r.annualTimes, n, annualYear, annualMonth, annualDay, annualHour, annualMinute);
        if (r.status != crestrate::ReadError) {
            std::copy_n(r.rankedMaxima.begin(), n, rankedMaxima);
            std::copy_n(r.plottingPositions.begin(), n, plottingPositions);
            *largestMaximum = r.largestMaximum;
        }
        std::copy(r.lMoments.begin(), r.lMoments.end(), lMoments);
        std::copy(r.quantiles.begin(), r.quantiles.end(), quantiles);
        *twoYearFlow = r.twoYearFlow;
        const int32_t m = r.peakCount;
        *peakCount = m;
        std::copy_n(r.peaks.begin(), m, peaks);
        CopyTimes(r.peakTimes, m, peakYear, peakMonth, peakDay, peakHour, peakMinute);
        std::copy_n(r.rankedPeaks.begin(), m, rankedPeaks);
        std::copy_n(r.peakPlottingPositions.begin(), m, peakPlottingPositions);
        *status = r.status;
    } catch (...) {
        *status = crestrate::ReadError;
    }
}

extern "C" __attribute__((visibility("default"))) void
SetQ50Standard(int32_t* option, float* computed, float* reference, float* alternative, float* result)
{
    crestrate::SetQ50Standard(*option, *computed, *reference, *alternative, *result);
}
