// Predeveloped flow duration curve: exceedance probabilities against a direct count
// of the steps, the record-length rules of the top level, the fit of the design
// flows, and the status codes.
#include "ExceedBefore.h"
#include "StatsTestSeries.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

using namespace rainmere;
using statstest::Calendar;

namespace {

class ExceedBeforeTest : public testing::Test {
protected:
    const exceedbefore::PreResult& Run(const std::vector<float>& flow, exceedbefore::PreInput in)
    {
        const std::string path = statstest::TestFile("pre.da");
        statstest::WriteSeries(path, {flow});
        const statcal::SeriesFile file = statstest::OpenSeries(path, 1);
        if (in.recordCount == 0)
            in.recordCount = static_cast<int64_t>(flow.size());
        buffer_.assign(file.RecordValues(), 0.0f);
        exceedbefore::BuildPreCurve(file, in, buffer_, result_);
        return result_;
    }
    std::vector<float> buffer_;
    exceedbefore::PreResult result_;
};

// Flows in the middle of classes of width qtop / 200, so that no value sits on an edge.
std::vector<float> MidClassFlows(std::size_t steps, float qtop, unsigned seed)
{
    std::mt19937 random(seed);
    std::geometric_distribution<int> classOf(0.05);
    std::vector<float> flow(steps);
    for (float& q : flow)
        q = (static_cast<float>(std::min(classOf(random), 199)) + 0.5f) * qtop / 200.0f;
    return flow;
}

TEST_F(ExceedBeforeTest, ProbabilitiesAreTheShareOfStepsAtOrAboveEachLevel)
{
    // 60 water years of daily steps: at least 18,250 days, and Q50 = Qmax, so no
    // extra step (the fourth case) and E(200) = 1 / Nexam.
    const Calendar cal{1941, 1440};
    std::vector<float> flow = MidClassFlows(static_cast<std::size_t>(cal.StepsOfWaterYears(60)), 10.0f, 7);
    flow[1234] = 10.0f;  // the maximum itself
    exceedbefore::PreInput in;
    in.firstWaterYear = 1941;
    in.stepMinutes = 1440;
    in.qmax = 10.0f;
    in.q50 = 10.0f;
    in.q5 = 0.01f;  // design flows in the first class are not fitted
    in.q2 = 0.01f;
    const auto& r = Run(flow, in);
    EXPECT_EQ(r.status, 0);
    EXPECT_FLOAT_EQ(r.classWidth, 0.05f);
    EXPECT_EQ(r.examined, static_cast<int64_t>(flow.size()));
    EXPECT_EQ(r.curve.probabilities[0], 1.0f);
    for (int k = 1; k < 200; ++k) {
        const double level = k * 0.05;
        EXPECT_FLOAT_EQ(r.curve.levels[k], static_cast<float>(level));
        const auto atOrAbove = std::count_if(flow.begin(), flow.end(), [&](float q) { return q >= level; });
        const double expected = static_cast<double>(atOrAbove) / static_cast<double>(flow.size());
        EXPECT_NEAR(r.curve.probabilities[k], expected > 0 ? expected : 6.020832E-8, 1e-6) << k;
    }
    EXPECT_EQ(r.curve.levels[200], 10.0f);
    EXPECT_FLOAT_EQ(r.curve.probabilities[200], 1.0f / static_cast<float>(flow.size()));
}

TEST_F(ExceedBeforeTest, ShortRecordTopLevelStandsForThe50YearFlow)
{
    // Qmax 10, Q50 12 over 30 water years at 15 minutes: width 0.06, L(200) = 12 and
    // E(200) = 1 / (96 x 18,262.5) = 1 / 1,753,200.
    const Calendar cal{1981, 15};
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(30)), 1.03f);
    flow[500] = 10.0f;
    exceedbefore::PreInput in;
    in.firstWaterYear = 1981;
    in.stepMinutes = 15;
    in.qmax = 10.0f;
    in.q50 = 12.0f;
    in.q5 = 0.01f;
    in.q2 = 0.01f;
    const auto& r = Run(flow, in);
    EXPECT_FLOAT_EQ(r.classWidth, 0.06f);
    EXPECT_EQ(r.curve.levels[200], 12.0f);
    EXPECT_FLOAT_EQ(r.curve.probabilities[200], 1.0f / 1753200.0f);
    EXPECT_EQ(r.examined, static_cast<int64_t>(flow.size()) + 1);
    // The extra step and the maximum both lie above 1.03: two steps of N + 1.
    EXPECT_NEAR(r.curve.probabilities[20], 2.0 / (flow.size() + 1.0), 1e-9);
}

TEST_F(ExceedBeforeTest, DesignFlowsAreFittedOutsideTheirFirstClasses)
{
    const Calendar cal{1981, 1440};
    std::vector<float> flow = MidClassFlows(static_cast<std::size_t>(cal.StepsOfWaterYears(10)), 20.0f, 3);
    flow[77] = 20.0f;
    exceedbefore::PreInput in;
    in.firstWaterYear = 1981;
    in.stepMinutes = 1440;
    in.qmax = 20.0f;
    in.q50 = 20.0f;
    in.q5 = 0.15f;  // width 0.1: j = 2, not fitted (J = 2)
    in.q2 = 0.17f;  // j = 2, fitted at level 2 (f = 0.7), then half of it (0.085) stays in j = 1
    const auto& r = Run(flow, in);
    ASSERT_EQ(r.status, 0);
    // Unfitted curve for comparison: shares of steps at or above the levels, with the
    // extra step of the 50-year flow that a record under 50 years gets (case 3).
    auto share = [&](double level) {
        return static_cast<double>(std::count_if(flow.begin(), flow.end(), [&](float q) { return q >= level; }) + 1) /
               static_cast<double>(flow.size() + 1);
    };
    EXPECT_FLOAT_EQ(r.curve.levels[1], 0.1f);
    EXPECT_FLOAT_EQ(r.curve.levels[2], 0.17f);
    const double y1 = std::log10(share(0.1)), y2 = std::log10(share(0.2));
    const double y = y1 + (0.17 - 0.1) / (0.2 - 0.1) * (y2 - y1);
    EXPECT_NEAR(r.curve.probabilities[2], std::pow(10.0, y), 1e-5);
    EXPECT_NEAR(r.curve.probabilities[1], share(0.1), 1e-6);
    EXPECT_FLOAT_EQ(r.curve.levels[3], 0.3f);
}

TEST_F(ExceedBeforeTest, NegativeZeroAndExcessiveFlows)
{
    const Calendar cal{1991, 1440};
    const std::size_t steps = static_cast<std::size_t>(cal.StepsOfWaterYears(2));
    exceedbefore::PreInput in;
    in.firstWaterYear = 1991;
    in.stepMinutes = 1440;
    in.qmax = 10.0f;
    in.q50 = 10.0f;
    std::vector<float> flow(steps, 1.0f);
    flow[3] = -0.001f;  // lands in class 1, no status
    EXPECT_EQ(Run(flow, in).status, 0);
    flow[4] = -0.1f;
    EXPECT_EQ(Run(flow, in).status, exceedbefore::NegativeFlow);
    flow[4] = 1.0f;
    flow[5] = 10.01f;
    EXPECT_EQ(Run(flow, in).status, exceedbefore::AboveTop);

    in.qmax = 0.0f;
    in.q50 = 0.0f;
    const auto& r = Run(std::vector<float>(steps, 0.0f), in);
    EXPECT_EQ(r.status, exceedbefore::AllZero);
    EXPECT_EQ(r.curve.probabilities[0], 1.0f);
    EXPECT_NEAR(r.curve.probabilities[200], 1.0 / steps, 1e-9);
    EXPECT_NEAR(r.curve.probabilities[100], std::sqrt(1.0 / steps), 1e-6);
    EXPECT_EQ(r.curve.levels[199], 0.0f);
    EXPECT_EQ(r.curve.levels[200], 0.0002f);
}

TEST_F(ExceedBeforeTest, SeasonWindowsExamineOnlyTheirOwnStepsEvenWhenCutShort)
{
    // A season wrapping 31 December (1 November to 29 February) over 12 water years of
    // 3-hour steps, the record ending inside the last season: every step of every
    // window is examined, the cut one included; the steps are found from the calendar.
    using namespace std::chrono;
    const Calendar cal{1995, 180};
    const int64_t r = cal.StepsOfWaterYears(11) + 8 * 70;  // ends on 9 December
    std::vector<float> flow = MidClassFlows(static_cast<std::size_t>(cal.StepsOfWaterYears(12)), 10.0f, 21);
    flow[17] = 10.0f;
    std::vector<float> examined;
    for (int32_t wy = 1995; wy <= 2006; ++wy) {
        const int64_t firstDay = (sys_days{year{wy - 1} / November / 1} - cal.Start()).count();
        const int64_t lastDay = (sys_days{year{wy} / March / 1} - cal.Start()).count() - 1 +
                                (year{wy}.is_leap() ? 0 : 1);  // 29 February rolls on to 1 March
        for (int64_t t = firstDay * 8 + 1; t <= std::min(r, (lastDay + 1) * 8); ++t)
            examined.push_back(flow[static_cast<std::size_t>(t - 1)]);
    }
    exceedbefore::PreInput in;
    in.firstWaterYear = 1995;
    in.stepMinutes = 180;
    in.recordCount = r;
    in.seasonal = true;
    in.window = {11, 1, 2, 29};
    in.qmax = 10.0f;
    in.q50 = 10.0f;
    in.q5 = 0.01f;
    in.q2 = 0.01f;
    const auto& result = Run(flow, in);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.window.startMonth, 11);
    EXPECT_EQ(result.window.endDay, 29);
    // A short record with Q50 = Qmax: one extra step in the class of Q50 (the top one).
    const double n = static_cast<double>(examined.size()) + 1.0;
    EXPECT_EQ(result.examined, static_cast<int64_t>(n));
    for (int k = 1; k < 200; k += 7) {
        const double level = k * 0.05;
        const double atOrAbove =
            static_cast<double>(std::count_if(examined.begin(), examined.end(), [&](float q) { return q >= level; })) +
            1;
        EXPECT_NEAR(result.curve.probabilities[k], atOrAbove / n, 1e-6) << k;
    }
}

TEST_F(ExceedBeforeTest, ARunStartingInFebruaryCountsTheSeasonsOfItsWaterYears)
{
    // Hourly steps from 1 February 1990, 242 days before water year 1991; two water
    // years and 30 days more. Season 1 December to 28 February: 1 cfs in December,
    // 2 cfs in January and February; 50 cfs (above the top level) everywhere else.
    const statstest::EarlyFile f{{1991, 60}, 242};
    const std::vector<float> flow = statstest::FlowsByMonth(
        f, 2, 30, [](unsigned month) { return month >= 3 && month <= 11 ? 50.0f : (month == 12 ? 1.0f : 2.0f); },
        50.0f);
    exceedbefore::PreInput in;
    statstest::SeasonsOf(f, 2, stats::WindowDates{12, 1, 2, 28}, in);
    in.qmax = in.q50 = 2.0f;
    in.q5 = in.q2 = 0.001f;  // in the first class: not fitted
    const auto& r = Run(flow, in);
    EXPECT_EQ(r.status, 0);
    // 2 x 90 days of 24 steps, and the step of the 50-year flow of a short record.
    const int64_t december = 2 * 31 * 24;
    ASSERT_EQ(r.examined, 2 * 90 * 24 + 1);
    EXPECT_EQ(r.curve.probabilities[99], 1.0f);
    EXPECT_NEAR(r.curve.probabilities[100], 1.0 - static_cast<double>(december) / 4321.0, 1e-6);
    EXPECT_NEAR(r.curve.probabilities[150], 1.0 - static_cast<double>(december) / 4321.0, 1e-6);

    // A first step before the file's first: refused.
    in.firstStep = 0;
    EXPECT_EQ(Run(flow, in).status, exceedbefore::ReadError);
}

// Mended: a flow that is no number was counted above the top level (status 123,
// "Streamflows > FlowMax"), an infinite one too. Every non-finite flow of the analysed
// windows fails with the I/O status, in water years and in a season.
TEST_F(ExceedBeforeTest, NonFiniteFlowsInAnAnalysedWindowFail)
{
    const std::vector<float> flow = MidClassFlows(static_cast<std::size_t>(statstest::NonFiniteSeriesSteps), 10.0f, 7);
    exceedbefore::PreInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    in.qmax = *std::max_element(flow.begin(), flow.end());
    in.q50 = in.qmax;
    in.q2 = 0.5f;
    in.q5 = 1.0f;
    ASSERT_EQ(Run(flow, in).status, 0);
    for (const statstest::NonFiniteCase& c : statstest::NonFiniteCases()) {
        SCOPED_TRACE(c.what);
        const auto& r = Run(statstest::WithNonFinite(flow, c), in);
        EXPECT_EQ(r.status, exceedbefore::ReadError);
        EXPECT_EQ(r.examined, 0);
    }
    // A season that holds the steps of the reported file (step 12,017 ends at 17:00 on 13 February 2002).
    in.seasonal = true;
    in.window = {2, 1, 3, 31};
    ASSERT_EQ(Run(flow, in).status, 0);
    EXPECT_EQ(Run(statstest::WithNonFinite(flow, statstest::NonFiniteCases()[0]), in).status, exceedbefore::ReadError);
}

TEST(ExceedBeforeFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    const Calendar cal{1991, 1440};
    const int32_t r = static_cast<int32_t>(cal.StepsOfWaterYears(2));
    // Five days of a run before 1 October 1990, above the top level: not counted.
    int32_t first = 6;
    std::vector<float> flow(static_cast<std::size_t>(first - 1), 100.0f);
    flow.resize(static_cast<std::size_t>(first - 1) + static_cast<std::size_t>(r), 2.0f);
    flow[first - 1 + 10] = 4.0f;
    const std::string name = statstest::RelativeTestFile("pre_face.da");
    statstest::WriteSeries(name, {flow});
    auto* face =
        libbind::Bind<void(const char*, int32_t*, int32_t*, int32_t*, float*, float*, float*, float*, int32_t*,
                           int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*,
                           float*, int32_t*, int32_t*)>("ExceedBefore", "FlowDurationCurvePre");
    auto field = statstest::NameField(name);
    int32_t s = 1, series = 1, count = r, fwy = 1991, minutes = 1440, season = 0;
    int32_t sm = 0, sd = 0, em = 0, ed = 0, blockLength = 10000, status = -1;
    float q2 = 0.001f, q5 = 0.001f, q50 = 4.0f, qmax = 4.0f, width = 0;
    std::vector<float> levels(201), probabilities(201), buffer(10000);
    face(field.data(), &s, &series, &count, &q2, &q5, &q50, &qmax, &fwy, &first, &minutes, &season, &sm, &sd, &em, &ed,
         levels.data(), probabilities.data(), &width, buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sm, 10);
    EXPECT_EQ(ed, 30);
    EXPECT_FLOAT_EQ(width, 0.02f);
    EXPECT_EQ(levels[200], 4.0f);
    // Short record, Q50 = Qmax: one extra step in the class of Q50; E(200) = 0.56 / (Nexam - 1).
    EXPECT_NEAR(probabilities[200], 0.56 / r, 1e-9);
    EXPECT_NEAR(probabilities[150], 2.0 / (r + 1.0), 1e-9);

    // The hourly file of the reported failure, NaN inside water year 2002: the I/O status.
    const std::string damaged = statstest::RelativeTestFile("pre_face_nan.da");
    statstest::WriteSeries(damaged, {statstest::WithNonFinite(std::vector<float>(statstest::NonFiniteSeriesSteps, 2.0f),
                                                              statstest::NonFiniteCases()[0])});
    auto damagedField = statstest::NameField(damaged);
    int32_t steps = static_cast<int32_t>(statstest::NonFiniteSeriesSteps), one = 1, hour = 60, fwy2001 = 2001;
    status = -1;
    face(damagedField.data(), &s, &series, &steps, &q2, &q5, &q50, &qmax, &fwy2001, &one, &hour, &season, &sm, &sd, &em,
         &ed, levels.data(), probabilities.data(), &width, buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, exceedbefore::ReadError);
}

}  // namespace
