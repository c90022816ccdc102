#include "ExceedBefore.h"

#include "StatCalendar.h"
#include "WindowScan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rainmere::exceedbefore {

int32_t BuildPreCurve(const statcal::SeriesFile& file, const PreInput& in, std::span<float> recordBuffer,
                      PreResult& out)
{
    out.window = in.seasonal ? in.window : stats::WaterYearWindow;
    out.examined = 0;
    if (in.stepMinutes < 1 || in.firstStep < 1 || !stats::CanReadSeries(file, in.series, recordBuffer))
        return out.status = ReadError;

    float qtop = std::max(in.q50, in.qmax);
    if (qtop > 0.0002f) {
        out.classWidth = qtop / 200.0f;
    } else {
        out.classWidth = 0.000001f;
        qtop = 0.0002f;
    }
    auto& level = out.curve.levels;
    auto& e = out.curve.probabilities;
    for (int32_t i = 0; i < 200; ++i)
        level[i] = static_cast<float>(i) * out.classWidth;
    level[200] = qtop;
    e.fill(stats::FloorProbability);

    const int64_t r = in.recordCount;
    if (in.qmax <= 0.0002f) {
        std::fill(level.begin(), level.begin() + 200, 0.0f);
        stats::AllZeroProbabilities(e, r);
        return out.status = AllZero;
    }

    // Classes: 0 below -Qtop/199.99, 1..200 the levels, 201 above the top.
    stats::ClassCounts counts{};
    int32_t status = 0;
    bool finite = true;
    auto countClasses = [&](std::span<const float> values, int64_t) {
        for (const float v : values) {
            // A flow that is no number would be counted above the top, an infinite one
            // too: either way the file is not usable, as a file that cannot be read.
            if (!std::isfinite(v))
                return finite = false;
            const float x = 199.99f * v / qtop;
            if (x <= -1.0f) {
                ++counts[0];
                status = NegativeFlow;
            } else if (!(x < 200.0f)) {
                ++counts[201];
                status = AboveTop;
            } else {
                ++counts[static_cast<int32_t>(x) + 1];
            }
        }
        return true;
    };
    stats::SeriesCursor cursor(file, in.series, recordBuffer, in.firstStep - 1 + r);
    int64_t examined =
        stats::ScanWindows(cursor, out.window, in.firstWaterYear, in.firstStep, in.stepMinutes, countClasses);
    if (examined < 0 || !finite)
        return out.status = ReadError;

    // The 50-year flow stands for one step of its own where the record is too short
    // to hold it (or it lies above the record's maximum).
    const int64_t spd = 1440 / in.stepMinutes;
    const bool shortRecord = r < 18250 * spd;
    enum { TopOfShortRecord, TopByCount, ShortByQ50 } topRule = TopByCount;
    if (in.q50 > in.qmax) {
        ++counts[200];
        ++examined;
        topRule = shortRecord ? TopOfShortRecord : TopByCount;
    } else if (shortRecord) {
        const float x = 199.99f * in.q50 / qtop;
        const int32_t cls = std::clamp(static_cast<int32_t>(std::clamp(x, -1.0f, 199.0f)) + 1, 1, 200);
        ++counts[cls];
        ++examined;
        topRule = ShortByQ50;
    }
    out.examined = examined;

    // Probabilities of exceedance; the top level by its own rule.
    stats::ExceedanceProbabilities(counts, static_cast<double>(examined), e);
    auto fraction = [](double numerator, double denominator) {
        return denominator > 0.0 ? static_cast<float>(numerator / denominator) : stats::FloorProbability;
    };
    switch (topRule) {
    case TopOfShortRecord:
        e[200] = 1.0f / (static_cast<float>(spd) * 18262.5f);
        break;
    case TopByCount:
        e[200] = fraction(1.0, static_cast<double>(examined));
        break;
    case ShortByQ50:
        e[200] = fraction(0.56, static_cast<double>(examined - 1));
        break;
    }

    const stats::CurveValues logTable = stats::LogProbabilities(e);
    if (in.q50 < in.qmax)
        stats::FitDesignFlow(out.curve, logTable, in.q50, 2, 200);
    stats::FitDesignFlow(out.curve, logTable, in.q5, 2, 200);
    stats::FitDesignFlow(out.curve, logTable, in.q2, 1, 200);
    stats::FitDesignFlow(out.curve, logTable, 0.5f * in.q2, 1, 200);
    return out.status = status;
}

}  // namespace rainmere::exceedbefore
