#include "Marshswing.h"

#include "SeriesCursor.h"
#include "StatCalendar.h"
#include "StepClock.h"

#include <array>
#include <cmath>

namespace rainmere::marshswing {

int32_t WetlandHydroperiod(const statcal::SeriesFile& preFile, const statcal::SeriesFile& postFile,
                           const WetlandInput& in, std::span<float> preBuffer, std::span<float> postBuffer,
                           WetlandResult& out)
{
    out = WetlandResult{};
    const int32_t n = preFile.BlockLength();
    if (in.stepMinutes < 1 || 1440 % in.stepMinutes != 0 || in.firstStep < 1 || postFile.BlockLength() != n ||
        !stats::CanReadSeries(preFile, in.preSeries, preBuffer) ||
        !stats::CanReadSeries(postFile, in.postSeries, postBuffer))
        return out.status = ReadError;
    // The record of the first step read (with no step to read, the files' first: both
    // must still be readable).
    int64_t record = in.stepCount >= 1 ? statcal::RecordOfStep(in.firstStep, n) : 1;
    if (!preFile.ReadRecord(record, preBuffer) || !postFile.ReadRecord(record, postBuffer))
        return out.status = ReadError;
    out.started = true;

    const int64_t spd = 1440 / in.stepMinutes;
    stats::StepClock clock(in.firstStep, statcal::DateToDay(1, 10, in.firstWaterYear - 1), in.stepMinutes);
    const float* pre = preBuffer.data() + statcal::RecordIndex(in.preSeries, 1, n);
    const float* post = postBuffer.data() + statcal::RecordIndex(in.postSeries, 1, n);
    const int64_t count = in.stepCount;
    const int64_t last = in.firstStep - 1 + count;  // t is a step of the file
    int64_t t = in.firstStep;
    int32_t p = statcal::PositionOfStep(in.firstStep, n);
    int32_t d = 1;
    int64_t k = 1;
    int32_t year = 1;
    clock.At(t);
    int32_t m = clock.month;
    bool skipping = false;
    int64_t skipped = 0;

    // The sums of the year being read join the totals when the year is complete: the
    // means are over the complete years alone, so the days of a last year that the run
    // cuts short are not divided by a year count that leaves that year out.
    struct Sums {
        std::array<float, DaysPerYear> dailyPre{}, dailyPost{};
        std::array<float, 12> monthlyPre{}, monthlyPost{};
    } current;
    auto completeYear = [&] {
        ++year;
        for (int32_t i = 0; i < DaysPerYear; ++i) {
            out.dailyPre[i] += current.dailyPre[i];
            out.dailyPost[i] += current.dailyPost[i];
        }
        for (int32_t i = 0; i < 12; ++i) {
            out.monthlyPre[i] += current.monthlyPre[i];
            out.monthlyPost[i] += current.monthlyPost[i];
        }
        current = Sums{};
    };

    while (count >= 1) {
        // A flow that is no finite number would make every mean of its day and month
        // none: the file is not usable, as a file that cannot be read.
        if (!std::isfinite(pre[p - 1]) || !std::isfinite(post[p - 1]))
            return out.status = ReadError;
        current.dailyPre[d - 1] += pre[p - 1];
        current.dailyPost[d - 1] += post[p - 1];
        current.monthlyPre[m - 1] += pre[p - 1];
        current.monthlyPost[m - 1] += post[p - 1];
        ++k;

        // Next step; the steps of 29 February are read past without being counted.
        bool ended = false;
        for (;;) {
            ++p;
            ++t;
            if (p > n && t <= last) {
                ++record;
                if (!preFile.ReadRecord(record, preBuffer) || !postFile.ReadRecord(record, postBuffer))
                    return out.status = ReadError;
                p = 1;
            }
            if (t > last) {
                ended = true;
                break;
            }
            clock.At(t);
            if (!skipping)
                break;
            if (++skipped <= spd)
                continue;
            skipping = false;
            break;
        }
        if (ended) {
            // The step after the run closes the last day.
            if (k > spd && ++d > DaysPerYear)
                completeYear();
            break;
        }
        m = clock.month;
        if (clock.midnight && clock.month == 2 && clock.day == 29) {
            skipping = true;
            skipped = 0;
        }
        if (k > spd) {
            ++d;
            k = 1;
            if (d > DaysPerYear) {
                d = 1;
                completeYear();
            }
        }
        // A step ending at 00:00 on the first of a month belongs to the month before
        // (but one ending at 00:00 on 1 January stays in January).
        if (clock.midnight && clock.day == 1 && m > 1)
            --m;
    }

    out.years = year - 1;
    const float years = static_cast<float>(out.years);
    const float minutes = static_cast<float>(in.stepMinutes);
    auto change = [](float preMean, float postMean) {
        return preMean > 0.0f ? (postMean - preMean) / preMean : NoChange;
    };
    for (int32_t i = 0; i < DaysPerYear; ++i) {
        // A run shorter than a year has no mean (0), rather than a division by 0.
        out.dailyPre[i] = out.years > 0 ? out.dailyPre[i] / years / 1440.0f * minutes : 0.0f;
        out.dailyPost[i] = out.years > 0 ? out.dailyPost[i] / years / 1440.0f * minutes : 0.0f;
        out.dailyChange[i] = change(out.dailyPre[i], out.dailyPost[i]);
    }
    for (int32_t i = 0; i < 12; ++i) {
        const float days = static_cast<float>(MonthDays[i]);
        out.monthlyPre[i] = out.years > 0 ? out.monthlyPre[i] / years / 1440.0f * minutes / days : 0.0f;
        out.monthlyPost[i] = out.years > 0 ? out.monthlyPost[i] / years / 1440.0f * minutes / days : 0.0f;
        out.monthlyChange[i] = change(out.monthlyPre[i], out.monthlyPost[i]);
    }
    return out.status = 0;
}

}  // namespace rainmere::marshswing
