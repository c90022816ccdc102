#include "Purisplit.h"

#include "SeriesCursor.h"
#include "StatCalendar.h"

#include <algorithm>
#include <cmath>

namespace rainmere::purisplit {

namespace {

// Visits steps 1..n of one series as the forward cursor reads them, one record at
// a time. False on a read failure.
template <typename Visit>
bool ForEachRecord(const statcal::SeriesFile& file, int32_t series, int64_t steps, std::span<float> buffer,
                   Visit&& visit)
{
    stats::SeriesCursor cursor(file, series, buffer, steps);
    return cursor.ReadTo(steps, [&](std::span<const float> values, int64_t) {
        visit(values);
        return true;
    });
}

}  // namespace

float RecordYears(int64_t steps, int32_t stepMinutes)
{
    const int64_t stepsPerYear = stepMinutes > 0 ? 525960 / stepMinutes : 0;
    return stepsPerYear > 0 ? static_cast<float>(steps) / static_cast<float>(stepsPerYear) : 0.0f;
}

int32_t DailyDischarge(const statcal::SeriesFile& file, const SeriesInput& in, std::span<float> buffer,
                       DailyResult& out)
{
    out = DailyResult{};
    if (!stats::CanReadSeries(file, in.series, buffer))
        return out.status = DailyReadError;
    out.years = RecordYears(in.steps, in.stepMinutes);
    const int64_t perDay = in.stepMinutes > 0 ? 1440 / in.stepMinutes : 0;
    const double secondsPerStep = in.stepMinutes * 3600.0 / 60.0;

    std::vector<double> volumes;
    if (perDay > 0)
        volumes.reserve(static_cast<std::size_t>(in.steps / perDay + 1));
    double total = 0.0;
    float daySum = 0.0f;
    int64_t inDay = 0;
    const int64_t usable = perDay > 0 ? in.steps : 0;
    if (!ForEachRecord(file, in.series, usable, buffer, [&](std::span<const float> values) {
            for (const float q : values) {
                daySum += q;
                if (++inDay == perDay) {
                    if (daySum > 0.0f) {
                        const double volume = daySum * secondsPerStep;
                        volumes.push_back(volume);
                        total += volume;
                    }
                    daySum = 0.0f;
                    inDay = 0;
                }
            }
        }))
        return out.status = DailyReadError;
    out.totalVolume = static_cast<float>(total / 43560.0);

    statcal::ShellSortD(volumes.data(), static_cast<int32_t>(volumes.size()));
    out.dayCount = static_cast<int32_t>(std::min<std::size_t>(volumes.size(), MaxDays));
    for (int32_t i = 0; i < out.dayCount; ++i)
        out.largestDays[i] = static_cast<float>(volumes[volumes.size() - 1 - i]);

    // The first rank whose larger days hold 9 % of the total volume.
    const double target = 0.09 * total;
    double running = 0.0;
    int32_t r = 1;
    bool found = out.dayCount > 0;
    while (found && running < target) {
        if (r > out.dayCount) {
            found = false;
            break;
        }
        running += volumes[volumes.size() - r];
        ++r;
    }
    if (found && r > out.dayCount)
        found = false;
    if (found) {
        out.rank = r;
        out.dailyVolume91 = out.largestDays[r - 1];
    }
    return out.status = found ? 0 : DailyNotFound;
}

int32_t HourlyDischarge(const statcal::SeriesFile& file, const SeriesInput& in, float outwashPercent,
                        float imperviousPercent, std::span<float> buffer, HourlyResult& out)
{
    out = HourlyResult{};
    if (!stats::CanReadSeries(file, in.series, buffer))
        return out.status = HourlyReadError;
    out.years = RecordYears(in.steps, in.stepMinutes);

    double sum = 0.0;
    int64_t positive = 0;
    if (!ForEachRecord(file, in.series, in.steps, buffer, [&](std::span<const float> values) {
            for (const float q : values) {
                sum += q;
                if (q > 0.0f)
                    ++positive;
            }
        }))
        return out.status = HourlyReadError;
    out.totalVolume = static_cast<float>(in.stepMinutes * 3600.0 / 60.0 * sum / 43560.0);
    const double target = 0.09 * sum;

    // Only the flows above five times the mean of the non-zero flows take part.
    std::vector<double> large;
    bool aboveZero = false;  // every flow taken is above 0
    if (positive > 0) {
        const double threshold = 5.0 * sum / static_cast<double>(positive);
        aboveZero = threshold >= 0.0;
        // Room for every flow that can take part, so that the walk never allocates.
        large.reserve(static_cast<std::size_t>(std::min<int64_t>(in.steps, MaxLargeFlows)));
        bool full = false;
        if (!ForEachRecord(file, in.series, in.steps, buffer, [&](std::span<const float> values) {
                for (const float q : values) {
                    if (full)
                        return;
                    if (q > threshold) {
                        large.push_back(q);
                        full = large.size() == MaxLargeFlows;
                    }
                }
            }))
            return out.status = HourlyReadError;
    }
    const int32_t count = static_cast<int32_t>(large.size());
    // Flows above 0 that are equal have the same bits, so any sort gives the shell sort's
    // order, and the library sort is several times faster on a long record; a record whose
    // flows sum to less than 0 may hold zeros of both signs and keeps the shell sort.
    if (aboveZero)
        std::sort(large.begin(), large.end());
    else
        statcal::ShellSortD(large.data(), count);
    std::reverse(large.begin(), large.end());
    out.largeFlows.assign(large.begin(), large.end());

    const float outwash = outwashPercent / 100.0f;
    if (!(outwash >= 0.0f && outwash <= 1.0f))
        return out.status = OutwashOutOfRange;
    const float impervious = imperviousPercent / 100.0f;
    const float factor = in.stepMinutes == 60 ? 1.13f * outwash + (1.0f + 0.13f * impervious) * (1.0f - outwash) : 1.0f;

    // On-line: the first rank whose larger flows sum to 9 % of all flow.
    {
        double above = 0.0;
        for (int32_t r = 1; r <= count; ++r) {
            if (above >= target) {
                out.onlineRank = r;
                break;
            }
            above += large[r - 1];
        }
    }
    // Off-line: the first rank (from 2) whose excess volume above it reaches 9 %.
    {
        double larger = large.empty() ? 0.0 : large[0];
        for (int32_t r = 2; r <= count; ++r) {
            larger += large[r - 1];
            const double excess = larger - static_cast<double>(r) * large[r - 1];
            if (excess >= target) {
                out.offlineRank = r;
                break;
            }
        }
    }
    if (out.onlineRank > 0) {
        out.onlineFlow = static_cast<float>(large[out.onlineRank - 1]);
        out.onlineDesignFlow = out.onlineFlow * factor;
    }
    if (out.offlineRank > 0) {
        out.offlineFlow = static_cast<float>(large[out.offlineRank - 1]);
        out.offlineDesignFlow = out.offlineFlow * factor;
    }
    if (out.onlineRank > 0 && out.offlineRank > 0)
        out.status = 0;
    else if (out.offlineRank > 0)
        out.status = OnlineNotFound;
    else if (out.onlineRank > 0)
        out.status = OfflineNotFound;
    else
        out.status = NeitherFound;
    return out.status;
}

SplitterResult SplitterCalc(float q, float orificeInches, float flow100)
{
    SplitterResult out;
    if (orificeInches < 0.001f) {
        out.status = DiameterTooSmall;
        return out;
    }
    if (q > flow100) {
        out.status = FlowAbove100Year;
        return out;
    }
    const float d = orificeInches / 12.0f;
    const float area = 0.7853975f * d * d;
    const float v1 = q / 0.62f / area;
    out.head = v1 * v1 * 0.5f / 32.2f;
    out.ratio = out.head / d;
    const float v2 = 1.1f * q / 0.62f / area;
    out.headAt110 = v2 * v2 * 0.5f / 32.2f;
    const float hw = out.headAt110 - out.head;
    const float qw = (flow100 - 1.1f * q) / 3.33f;
    // Without a weir head (no design flow) there is no baffle length to give.
    if (!(hw > 0.0f)) {
        out.baffleLength = -999.0f;
        return out;
    }
    // A design flow within a tenth of the 100-year flow leaves the weir nothing to
    // carry (the orifice passes it all): no wall, rather than a negative length.
    if (!(qw > 0.0f)) {
        out.baffleLength = 0.0f;
        return out;
    }
    const float hw15 = std::pow(hw, 1.5f);
    out.baffleLength = std::min(qw / hw15 + 0.2f * hw, qw / (0.8f * hw15));
    return out;
}

}  // namespace rainmere::purisplit
