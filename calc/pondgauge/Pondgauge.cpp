#include "Pondgauge.h"

#include "SeriesCursor.h"
#include "StatCalendar.h"
#include "StepClock.h"

#include <algorithm>
#include <cmath>

namespace rainmere::pondgauge {

int64_t PeriodMinutes(int32_t selector, int32_t month, int32_t year)
{
    if (selector == 0)
        return statcal::IsLeapYear(year + 1) ? 527040 : 525600;
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 43200;
    case 2:
        return statcal::IsLeapYear(year) ? 41760 : 40320;
    default:
        return 44640;
    }
}

int32_t AnalyseLevels(const statcal::SeriesFile& file, const LevelInput& in, std::span<float> recordBuffer,
                      LevelResult& out)
{
    out.lMoments.fill(NotComputed);
    out.moments.fill(NotComputed);
    out.quantiles.fill(NotComputed);
    out.count = 0;
    out.largest = 0.0f;
    out.status = 0;
    if (in.stepMinutes < 1 || !stats::CanReadSeries(file, in.series, recordBuffer))
        return out.status = ReadError;

    const float threshold = in.baseElevation + 0.02f;
    const int32_t startDay = statcal::DateToDay(1, 10, in.firstWaterYear - 1);
    const int32_t startMonth = in.periodSelector == 0 ? 10 : in.periodSelector;
    const int64_t minimumSteps = (in.periodSelector == 0 ? 480000 : 36000) / in.stepMinutes;
    auto dateOf = [&](int64_t step, int32_t& year, int32_t& month, int32_t& day) {
        int32_t hour, minute;
        statcal::StepToDateTime(static_cast<int32_t>(in.firstStep), startDay, static_cast<int32_t>(step),
                                in.stepMinutes, month, day, year, hour, minute);
    };

    stats::SeriesCursor cursor(file, in.series, recordBuffer, in.stepBound - 1);
    cursor.Seek(in.firstStep - 1);
    stats::StepClock clock(static_cast<int32_t>(in.firstStep), startDay, in.stepMinutes);
    int32_t counter = 0;
    while (!cursor.AtEnd()) {
        // Skip to the next step that ends on the first day of a period.
        int64_t start = 0;
        float maximum = 0.0f;
        int32_t year = 0, month = 0;
        if (!cursor.ReadTo(cursor.Limit(), [&](std::span<const float> values, int64_t first) {
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const int64_t step = first + static_cast<int64_t>(i);
                    clock.At(static_cast<int32_t>(step));
                    if (clock.day == 1 && clock.month == startMonth) {
                        start = step;
                        maximum = values[i];
                        year = clock.year;
                        month = clock.month;
                        cursor.StopAt(step);
                        return false;
                    }
                }
                return true;
            }))
            return out.status = ReadError;
        if (start == 0)
            break;
        if (++counter == MaxPeriods + 1)
            return out.status = TooManyPeriods;
        const int32_t slot = counter - 1;
        const int64_t length = PeriodMinutes(in.periodSelector, month, year) / in.stepMinutes;
        int64_t maximumStep = start;
        // A level that is no number would be passed over unseen (or, at a period's start,
        // stand as its maximum), an infinite one would be the maximum: the file is not
        // usable, as a file that cannot be read.
        if (!std::isfinite(maximum) || !cursor.ReadLargestTo(start + length - 1, maximum, maximumStep))
            return out.status = ReadError;
        dateOf(maximumStep, out.years[slot], out.months[slot], out.days[slot]);
        const int64_t stepsRead = cursor.StepsRead() - start + 1;
        if (stepsRead + 1 >= minimumSteps) {
            out.maxima[slot] = maximum;
            out.count = counter;
        } else {
            out.count = counter - 1;  // the last period, cut short by the step bound
        }
    }

    const int32_t n = out.count;
    std::array<double, MaxPeriods> sorted{};
    std::copy_n(out.maxima.begin(), n, sorted.begin());
    statcal::ShellSortD(sorted.data(), n);
    out.largest = n > 0 ? static_cast<float>(sorted[n - 1]) : 0.0f;
    std::array<float, MaxPeriods> logTable{};
    for (int32_t i = 0; i < n; ++i) {
        out.ranked[i] = static_cast<float>(sorted[i]);
        out.plottingPositions[i] = in.periodSelector == 0 ? statcal::GringortenReturnPeriod(n, i + 1)
                                                          : statcal::GringortenExceedance(n, i + 1);
        logTable[i] = std::log(out.plottingPositions[i]);
    }
    if (out.largest <= threshold)
        return out.status = NeverAboveBase;

    statcal::LMomentStats(out.ranked.data(), n, out.lMoments.data(), out.status);
    statcal::SampleMomentStats(out.ranked.data(), n, out.moments.data(), out.status);

    // Levels only within the plotting positions of the record, [T(1), T(n)): a
    // return period beyond them is "none" rather than a reading past the data.
    if (in.periodSelector == 0 && n >= 2) {
        for (std::size_t q = 0; q < QuantileReturnPeriods.size(); ++q) {
            const float logT = std::log(QuantileReturnPeriods[q]);
            if (n < QuantileMinimumCount[q] || logT < logTable[0] || !(logT < logTable[n - 1]))
                continue;
            out.quantiles[q] = statcal::TableInterpolate(n, logTable.data(), out.ranked.data(), logT);
        }
    }
    return out.status;
}

}  // namespace rainmere::pondgauge
