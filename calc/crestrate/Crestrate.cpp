#include "Crestrate.h"

#include "SeriesCursor.h"
#include "StatCalendar.h"
#include "WindowScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rainmere::crestrate {

namespace {

StepTime TimeOfStep(const FloodInput& in, int32_t baseDay, int64_t step)
{
    StepTime t;
    statcal::StepToDateTime(in.firstRecordIndex, baseDay, static_cast<int32_t>(step), in.stepMinutes, t.month, t.day,
                            t.year, t.hour, t.minute);
    return t;
}

// The fit of one sample: L-moments of the values, then the GEV parameters. A fit
// that fails (177) leaves `params` as given, so callers seed them first.
int32_t FitGev(std::span<const float> values, std::array<float, 5>& lMoments, GevParameters& params)
{
    int32_t status = 0;
    statcal::LMomentStats(values.data(), static_cast<int32_t>(values.size()), lMoments.data(), status);
    const double l[3] = {lMoments[0], lMoments[1], lMoments[3]};
    double p[3] = {params.location, params.scale, params.shape};
    statcal::GevFromLMoments(l, p, status);
    params = {p[0], p[1], p[2]};
    // A shape this close to 0 would divide by almost nothing in the quantile.
    if (std::fabs(params.shape) < 0.01)
        params.shape = -0.01;
    return status;
}

struct Peak {
    float flow;
    int64_t step;
    float decimalDate;
    StepTime time;
};

}  // namespace

AnnualFits FitAnnualMaxima(std::span<const float> ranked)
{
    AnnualFits fits;
    const auto n = static_cast<int32_t>(ranked.size());
    if (n < 1)
        return fits;
    // First fit. When it fails (all maxima equal, or too few for tau3) the distribution is
    // taken as concentrated at the mean of the maxima, so every quantile is that mean and
    // nothing of an earlier call is used.
    double mean = 0.0;
    for (float v : ranked)
        mean += v;
    fits.first = {mean / n, 0.0, 0.0};
    FitGev(ranked, fits.firstMoments, fits.first);

    // Second fit, on the sample with its largest value replaced by the fitted one; when it
    // fails the first fit's parameters stay in force.
    std::array<float, MaxAnnualMaxima> workCopy{};
    const int32_t m = std::min(n, MaxAnnualMaxima);
    std::copy_n(ranked.begin(), m, workCopy.begin());
    const double yn = -std::log(1.0 - 0.56 / n);
    workCopy[m - 1] = static_cast<float>(GevQuantile(fits.first, yn));
    fits.second = fits.first;
    fits.status =
        FitGev(std::span<const float>(workCopy.data(), static_cast<std::size_t>(m)), fits.secondMoments, fits.second);
    return fits;
}

float AdjustedFiftyYearFlow(const AnnualFits& fits)
{
    return static_cast<float>(GevQuantile(fits.second, QuantileVariates[8]));
}

bool ArgumentsValid(const FloodInput& in)
{
    if (in.firstWaterYear < FirstWaterYearMin || in.firstWaterYear > FirstWaterYearMax)
        return false;
    if (in.stepMinutes < 1 || in.stepMinutes > StepMinutesMax)
        return false;
    if (in.firstRecordIndex < 1 || in.recordCount < 0 ||
        in.recordCount > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) - in.firstRecordIndex)
        return false;
    if (in.series < 1)
        return false;
    if (in.seasonal) {
        const stats::WindowDates& w = in.window;
        if (w.startMonth < 1 || w.startMonth > 12 || w.endMonth < 1 || w.endMonth > 12 || w.startDay < 1 ||
            w.startDay > 31 || w.endDay < 1 || w.endDay > 31)
            return false;
    }
    return true;
}

double GevQuantile(const GevParameters& p, double y)
{
    return p.location + p.scale * (1.0 - std::pow(y, p.shape)) / p.shape;
}

int32_t AnalysePeaks(const statcal::SeriesFile& file, const FloodInput& in, std::span<float> recordBuffer,
                     FloodResult& out)
{
    out.window = in.seasonal ? in.window : stats::WaterYearWindow;
    out.status = 0;
    out.annualCount = 0;
    out.quantiles.fill(0.0f);
    out.lMoments.fill(-999.999f);
    out.twoYearFlow = 0.00001f;
    out.peakCount = 0;
    out.peakThreshold = 0.0f;
    out.firstFit = {};
    out.secondFit = {};
    if (!ArgumentsValid(in) || !stats::CanReadSeries(file, in.series, recordBuffer))
        return out.status = ReadError;

    const int32_t mode = stats::WindowMode(out.window);
    const int32_t baseDay = statcal::DateToDay(1, 10, in.firstWaterYear - 1);
    // The last step examined, as a step of the file.
    const int64_t lastStep = in.firstRecordIndex - 1 + in.recordCount;
    bool tooManyWindows = false;

    // Annual maxima: one per window that holds a step. A window without a step (its
    // end before its start) contributes nothing, rather than a -999 "maximum" that
    // would then be ranked and fitted. This pass walks the windows itself: a full
    // table ends it before the next window is read.
    {
        stats::SeriesCursor cursor(file, in.series, recordBuffer, lastStep);
        int32_t n = 0;
        for (int32_t year = in.firstWaterYear; !cursor.AtEnd(); ++year) {
            const stats::StepRange w =
                stats::WindowSteps(out.window, mode, year, baseDay, in.stepMinutes, in.firstRecordIndex);
            if (!w.Empty() && n == MaxAnnualMaxima) {
                tooManyWindows = true;
                break;
            }
            if (!cursor.SkipTo(w.first - 1))
                return out.status = ReadError;
            if (w.Empty())
                continue;
            float maximum = -999.0f;
            int64_t maximumStep = 0;
            // A flow that is no number, or infinite, makes the file unusable.
            if (!cursor.ReadLargestTo(w.last, maximum, maximumStep)) {
                out.annualCount = 0;
                return out.status = ReadError;
            }
            const bool cutShort = w.last > lastStep;
            if ((cutShort && in.seasonal) || maximumStep == 0)
                continue;
            out.annualMaxima[n] = maximum;
            out.annualTimes[n] = TimeOfStep(in, baseDay, maximumStep);
            out.annualCount = ++n;
        }
    }
    const int32_t n = out.annualCount;

    // Ranking with Gringorten plotting positions.
    std::array<double, MaxPeaks> sorted{};
    std::copy_n(out.annualMaxima.begin(), n, sorted.begin());
    statcal::ShellSortD(sorted.data(), n);
    out.largestMaximum = n > 0 ? static_cast<float>(sorted[n - 1]) : 0.0f;
    std::array<float, MaxAnnualMaxima> logPositions{};
    for (int32_t i = 0; i < n; ++i) {
        out.rankedMaxima[i] = static_cast<float>(sorted[i]);
        out.plottingPositions[i] = statcal::GringortenReturnPeriod(n, i + 1);
        logPositions[i] = std::log(out.plottingPositions[i]);
    }
    if (!(n > 0 && sorted[n - 1] > 0.00005))
        return out.status = tooManyWindows ? TooManyWindows : NoFlow;

    const AnnualFits fits =
        FitAnnualMaxima(std::span<const float>(out.rankedMaxima.data(), static_cast<std::size_t>(n)));
    out.firstFit = fits.first;
    out.secondFit = fits.second;
    out.lMoments = fits.secondMoments;
    const float firstTau3 = fits.firstMoments[3];
    for (int32_t p = 0; p < 8; ++p)
        out.quantiles[p] = static_cast<float>(GevQuantile(out.firstFit, QuantileVariates[p]));
    out.twoYearFlow = out.quantiles[1];
    out.quantiles[8] = AdjustedFiftyYearFlow(fits);
    int32_t status = fits.status;

    // Strongly skewed samples: empirical quantiles where the record reaches them.
    if (std::fabs(firstTau3) > 0.5f) {
        status = SkewedSample;
        struct Empirical {
            float returnPeriod;
            float logReturnPeriod;
            int32_t position;
        };
        static constexpr Empirical table[] = {{5.0f, 1.609438f, 2},  {10.0f, 2.3025851f, 3},  {25.0f, 3.218876f, 4},
                                              {50.0f, 3.912023f, 5}, {100.0f, 4.6051702f, 6}, {200.0f, 5.2983174f, 7}};
        const float tMax = out.plottingPositions[n - 1];
        for (const Empirical& e : table) {
            if (tMax >= e.returnPeriod)
                out.quantiles[e.position] =
                    statcal::TableInterpolate(n, logPositions.data(), out.rankedMaxima.data(), e.logReturnPeriod);
            else if (e.position == 5)
                out.quantiles[e.position] = out.largestMaximum;
        }
    }

    // Threshold of the partial-duration series.
    float threshold;
    if (n >= 12)
        threshold = static_cast<float>(GevQuantile(out.secondFit, 0.69314718));
    else if (out.rankedMaxima[0] > 0.0f)
        threshold = out.rankedMaxima[0];
    else
        threshold = out.largestMaximum / 4.0f;
    out.peakThreshold = threshold;

    if (in.annualOnly)
        return out.status = tooManyWindows ? TooManyWindows : status;

    // Partial-duration series: a second pass over the same windows. Candidates within
    // 10 days (0.0274 in decimal years) of the last held peak belong to its event.
    bool tooManyPeaks = false;
    {
        std::array<Peak, MaxPeaks> held;
        int32_t m = 0;
        stats::SeriesCursor cursor(file, in.series, recordBuffer, lastStep);
        auto consider = [&](float flow, int64_t step) {
            const StepTime time = TimeOfStep(in, baseDay, step);
            const float decimalDate = static_cast<float>(time.year) + static_cast<float>(time.month) / 12.0f +
                                      static_cast<float>(time.day) / 365.0f;
            if (m == 0 || decimalDate - held[m - 1].decimalDate > 0.0274f)
                held[m++] = {flow, step, decimalDate, time};
            else if (flow > held[m - 1].flow)
                held[m - 1] = {flow, step, decimalDate, time};
        };
        const int64_t scanned = stats::ScanWindows(
            cursor, out.window, in.firstWaterYear, in.firstRecordIndex, in.stepMinutes,
            [&](std::span<const float> values, int64_t first) {
                for (std::size_t i = 0; i < values.size(); ++i) {
                    if (!(values[i] >= threshold))
                        continue;
                    if (m == MaxPeaks) {
                        tooManyPeaks = true;
                        return false;
                    }
                    consider(values[i], first + static_cast<int64_t>(i));
                }
                return true;
            },
            [&](const stats::StepRange& w) {
                // A season cut short by the end of the record gives no peak: drop
                // those that came from it (and only those).
                if (in.seasonal && w.last > lastStep)
                    while (m > 0 && held[m - 1].step >= w.first)
                        --m;
            });
        if (scanned < 0)
            return out.status = ReadError;
        out.peakCount = m;
        for (int32_t i = 0; i < m; ++i) {
            out.peaks[i] = held[i].flow;
            out.peakTimes[i] = held[i].time;
            sorted[i] = held[i].flow;
        }
        statcal::ShellSortD(sorted.data(), m);
        for (int32_t i = 0; i < m; ++i) {
            out.rankedPeaks[i] = static_cast<float>(sorted[i]);
            out.peakPlottingPositions[i] = (static_cast<float>(n) + 0.2f) / (static_cast<float>(m - i) - 0.4f);
        }
        out.quantiles[0] = m > 2 * n ? out.rankedPeaks[m - 2 * n] : -9.9f;
    }
    if (tooManyPeaks)
        status = TooManyPeaks;
    return out.status = tooManyWindows ? TooManyWindows : status;
}

void SetQ50Standard(int32_t option, float computed, float reference, float alternative, float& result)
{
    if (option == 1) {
        const float low = 0.925f * reference;
        const float high = 1.075f * reference;
        result = (low <= computed && computed <= high) ? computed : reference;
    } else if (option == 2) {
        result = alternative <= computed ? alternative : computed;
    }
}

}  // namespace rainmere::crestrate
