#include "ExceedAfter.h"

#include "StatCalendar.h"
#include "WindowScan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rainmere::exceedafter {

namespace {

using Levels = stats::CurveValues;

}  // namespace

int32_t BuildPostCurves(const statcal::SeriesFile& file, const PostInput& in, std::span<float> recordBuffer,
                        PostResult& out)
{
    out.window = in.seasonal ? in.window : stats::WaterYearWindow;
    out.examined = 0;
    if (in.stepMinutes < 1 || in.firstStep < 1 || !stats::CanReadSeries(file, in.series, recordBuffer))
        return out.status = ReadError;

    Levels& a = out.curveA.levels;
    Levels& b = out.curveB.levels;
    const float qtop = std::max(0.00001f, in.qmax);
    for (int32_t i = 0; i < 200; ++i) {
        a[i] = static_cast<float>(i) * qtop / 200.0f;
        b[i] = static_cast<float>(i) * in.preClassWidth;
    }
    out.curveA.probabilities.fill(stats::FloorProbability);
    out.curveB.probabilities.fill(stats::FloorProbability);
    // The first levels above 0 follow the 2-year flow, so that the low flows that
    // matter to the standards are resolved.
    static constexpr float caps[4] = {0.04f, 0.08f, 0.5f, 1.0f};
    for (int32_t i = 1; i <= 4; ++i) {
        a[i] = std::min(a[i], caps[i - 1] * in.q2);
        b[i] = std::min(b[i], caps[i - 1] * in.q2);
    }

    const int64_t r = in.recordCount;
    if (in.qmax <= 0.00001f) {
        std::fill(a.begin(), a.begin() + 200, 0.0f);
        std::fill(b.begin(), b.begin() + 200, 0.0f);
        a[200] = b[200] = qtop;
        stats::AllZeroProbabilities(out.curveA.probabilities, r);
        stats::AllZeroProbabilities(out.curveB.probabilities, r);
        return out.status = AllZero;
    }
    a[200] = qtop;
    b[200] = 200.0f * in.preClassWidth;

    stats::ClassCounts countsA{};
    stats::ClassCounts countsB{};
    int64_t overflowB = 0;
    int32_t status = 0;
    const stats::DurationClassifier classA(a);
    const stats::DurationClassifier classB(b);
    const float topA = a[200];
    const float topB = b[200];
    bool finite = true;
    auto countClasses = [&](std::span<const float> values, int64_t) {
        for (const float value : values) {
            // A flow that is no number would be counted as no flow, an infinite one above
            // the top: either way the file is not usable, as a file that cannot be read.
            if (!std::isfinite(value))
                return finite = false;
            const float v = std::max(0.0f, value);
            if (v > topA)
                status = AboveTop;
            ++countsA[classA(v)];
            if (v > topB)
                ++overflowB;
            ++countsB[classB(v)];
        }
        return true;
    };
    stats::SeriesCursor cursor(file, in.series, recordBuffer, in.firstStep - 1 + r);
    const int64_t examined =
        stats::ScanWindows(cursor, out.window, in.firstWaterYear, in.firstStep, in.stepMinutes, countClasses);
    if (examined < 0 || !finite)
        return out.status = ReadError;
    out.examined = examined;

    // Class 0 collects the values that fall in no class; it is never subtracted.
    auto& ea = out.curveA.probabilities;
    auto& eb = out.curveB.probabilities;
    stats::ExceedanceProbabilities(countsA, static_cast<double>(examined), ea);
    if (countsA[200] > 0)
        ea[200] = 1.0f / static_cast<float>(examined);
    // Curve B is divided by the record count, as the predeveloped curve is.
    stats::ExceedanceProbabilities(countsB, static_cast<double>(r), eb);
    if ((countsB[200] > 0 || overflowB > 0) && r > 0)
        eb[200] = static_cast<float>(static_cast<double>(countsB[200] + overflowB) / static_cast<double>(r));
    else
        eb[200] = stats::FloorProbability;

    const stats::CurveValues logA = stats::LogProbabilities(ea);
    const stats::CurveValues logB = stats::LogProbabilities(eb);
    const float design[4] = {in.q50, in.q5, in.q2, 0.5f * in.q2};
    for (const float v : design)
        if (v < in.qmax && v < a[199])
            stats::FitDesignFlow(out.curveA, logA, v, 6, 200);

    // Curve B is fitted only where the post-developed series reaches its levels.
    int32_t nB = stats::CurveLevels;
    for (int32_t k = 0; k < stats::CurveLevels; ++k) {
        if (eb[k] <= stats::FloorProbability) {
            nB = k;
            break;
        }
    }
    if (nB >= 2) {
        const std::span<const float> tableB(logB.data(), static_cast<std::size_t>(nB));
        for (const float v : design)
            if (v < in.qmax && v < b[nB - 2])
                stats::FitDesignFlow(out.curveB, tableB, v, 6, nB - 1);
    }
    return out.status = status;
}

}  // namespace rainmere::exceedafter
