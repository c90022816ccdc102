// Post-developed flow duration curves: the capped low levels, probabilities of
// curves A and B against direct counts, the limit nB on the fits into curve B, and
// the status codes.
#include "ExceedAfter.h"
#include "StatsTestSeries.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace rainmere;
using statstest::Calendar;

namespace {

class ExceedAfterTest : public testing::Test {
protected:
    const exceedafter::PostResult& Run(const std::vector<float>& flow, exceedafter::PostInput in)
    {
        const std::string path = statstest::TestFile("post.da");
        statstest::WriteSeries(path, {flow});
        const statcal::SeriesFile file = statstest::OpenSeries(path, 1);
        if (in.recordCount == 0)
            in.recordCount = static_cast<int64_t>(flow.size());
        buffer_.assign(file.RecordValues(), 0.0f);
        exceedafter::BuildPostCurves(file, in, buffer_, result_);
        return result_;
    }
    std::vector<float> buffer_;
    exceedafter::PostResult result_;
};

double ShareAtOrAbove(const std::vector<float>& flow, double level, double divisor)
{
    return static_cast<double>(
               std::count_if(flow.begin(), flow.end(), [&](float q) { return std::max(q, 0.0f) >= level; })) /
           divisor;
}

TEST_F(ExceedAfterTest, BothCurvesCountTheStepsAtOrAboveTheirLevels)
{
    const Calendar cal{1991, 1440};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(20)));
    for (float& q : flow)
        q = 100.0f * std::pow(uniform(random), 4.0f) - 0.3f;  // some negative flows, counted as 0
    flow[9] = 100.0f;
    exceedafter::PostInput in;
    in.firstWaterYear = 1991;
    in.stepMinutes = 1440;
    in.qmax = 100.0f;
    in.q2 = 1.0f;
    in.q5 = 0.001f;
    in.q50 = 0.001f;
    in.preClassWidth = 0.4f;  // curve B tops out at 80: flows above it overflow
    const auto& r = Run(flow, in);
    EXPECT_EQ(r.status, 0);
    const auto& a = r.curveA.levels;
    // Q2 = 1 with Qmax = 100: the first four levels are 0.04, 0.08, 0.5, 1.0.
    EXPECT_FLOAT_EQ(a[1], 0.04f);
    EXPECT_FLOAT_EQ(a[2], 0.08f);
    EXPECT_FLOAT_EQ(a[3], 0.5f);
    EXPECT_FLOAT_EQ(a[4], 1.0f);
    EXPECT_FLOAT_EQ(a[5], 2.5f);
    EXPECT_EQ(a[200], 100.0f);
    EXPECT_FLOAT_EQ(r.curveB.levels[4], 1.0f);
    EXPECT_FLOAT_EQ(r.curveB.levels[5], 2.0f);
    EXPECT_FLOAT_EQ(r.curveB.levels[200], 80.0f);
    const double n = static_cast<double>(flow.size());
    // Half the 2-year flow (0.5) and Q2 itself sit on levels 3 and 4, in classes j <= 6: no fit.
    for (int k = 1; k < 200; ++k) {
        EXPECT_NEAR(r.curveA.probabilities[k], std::max(ShareAtOrAbove(flow, a[k], n), 6.020832E-8), 2e-6) << k;
        EXPECT_NEAR(r.curveB.probabilities[k], std::max(ShareAtOrAbove(flow, r.curveB.levels[k], n), 6.020832E-8), 2e-6)
            << k;
    }
    EXPECT_FLOAT_EQ(r.curveA.probabilities[200], 1.0f / static_cast<float>(n));  // class 200 holds the maximum
    EXPECT_NEAR(r.curveB.probabilities[200], ShareAtOrAbove(flow, r.curveB.levels[199], n), 2e-6);
}

TEST_F(ExceedAfterTest, CurveBIsFittedOnlyWhereTheSeriesReachesItsLevels)
{
    const Calendar cal{1991, 1440};
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(10)));
    for (std::size_t i = 0; i < flow.size(); ++i)
        flow[i] = static_cast<float>(i % 100) * 0.1f;  // 0 to 9.9
    exceedafter::PostInput in;
    in.firstWaterYear = 1991;
    in.stepMinutes = 1440;
    in.qmax = 9.9f;
    in.q2 = 2.0f;
    in.q5 = 5.03f;
    in.q50 = 9.5f;
    in.preClassWidth = 0.1f;  // curve B reaches 20; the series only half of it
    const auto& r = Run(flow, in);
    const auto& b = r.curveB.levels;
    const auto& eb = r.curveB.probabilities;
    // Levels 100 and above are never reached: the floor, and nB = 100.
    EXPECT_EQ(eb[100], 6.020832E-8f);
    EXPECT_EQ(eb[150], 6.020832E-8f);
    EXPECT_GT(eb[99], 6.020832E-8f);
    // Q50 = 9.5 is below B(nB - 2) = 9.8 and sits on level 95 (f = 0); Q5 = 5.03
    // replaces level 50 (f = 0.3).
    EXPECT_FLOAT_EQ(b[50], 5.03f);
    EXPECT_FLOAT_EQ(b[95], 9.5f);
    // Curve A on its own levels (width 0.0495): Q5 = 5.03 lies between 4.9995 and
    // 5.049 at f = 0.62, so the upper level takes it.
    EXPECT_NEAR(r.curveA.levels[101], 4.9995f, 1e-5);
    EXPECT_FLOAT_EQ(r.curveA.levels[102], 5.03f);

    // A design flow beyond B(nB - 2) is not fitted.
    in.q50 = 9.85f;
    const auto& r2 = Run(flow, in);
    for (int k = 95; k < 100; ++k)
        EXPECT_FLOAT_EQ(r2.curveB.levels[k], 0.1f * k);
}

TEST_F(ExceedAfterTest, ZeroAndExcessiveFlows)
{
    const Calendar cal{1991, 1440};
    const std::size_t steps = static_cast<std::size_t>(cal.StepsOfWaterYears(2));
    exceedafter::PostInput in;
    in.firstWaterYear = 1991;
    in.stepMinutes = 1440;
    in.preClassWidth = 0.05f;
    const auto& z = Run(std::vector<float>(steps, 0.0f), in);
    EXPECT_EQ(z.status, exceedafter::AllZero);
    EXPECT_EQ(z.curveA.levels[200], 0.00001f);
    EXPECT_EQ(z.curveB.levels[200], 0.00001f);
    EXPECT_EQ(z.curveB.levels[150], 0.0f);
    EXPECT_NEAR(z.curveA.probabilities[200], 1.0 / steps, 1e-9);
    EXPECT_NEAR(z.curveB.probabilities[200], 1.0 / steps, 1e-9);

    in.qmax = 5.0f;
    in.q2 = 1.0f;
    std::vector<float> flow(steps, 1.0f);
    flow[20] = 5.5f;
    EXPECT_EQ(Run(flow, in).status, exceedafter::AboveTop);
}

TEST_F(ExceedAfterTest, ARunStartingInFebruaryCountsTheSeasonsOfItsWaterYears)
{
    // As the predeveloped curve's case: from 1 February 1990, season 1 December to
    // 28 February, 1 cfs in December and 1.5 cfs in January and February, 50 cfs
    // (above the top level) everywhere else.
    const statstest::EarlyFile f{{1991, 60}, 242};
    const std::vector<float> flow = statstest::FlowsByMonth(
        f, 2, 30, [](unsigned month) { return month >= 3 && month <= 11 ? 50.0f : (month == 12 ? 1.0f : 1.5f); },
        50.0f);
    exceedafter::PostInput in;
    statstest::SeasonsOf(f, 2, stats::WindowDates{12, 1, 2, 28}, in);
    in.qmax = 2.0f;
    in.q2 = in.q5 = in.q50 = 100.0f;  // no cap on the low levels, no fit
    in.preClassWidth = 0.01f;
    const auto& r = Run(flow, in);
    EXPECT_EQ(r.status, 0);
    const double examined = 2 * 90 * 24, december = 2 * 31 * 24;
    ASSERT_EQ(r.examined, 2 * 90 * 24);
    // Curve A by the examined steps, curve B by the record count (731 days).
    EXPECT_EQ(r.curveA.probabilities[100], 1.0f);
    EXPECT_NEAR(r.curveA.probabilities[101], 1.0 - december / examined, 1e-6);
    EXPECT_NEAR(r.curveA.probabilities[150], 1.0 - december / examined, 1e-6);
    EXPECT_NEAR(r.curveB.probabilities[101], 1.0 - december / (731 * 24), 1e-6);

    in.firstStep = 0;
    EXPECT_EQ(Run(flow, in).status, exceedafter::ReadError);
}

// Mended: a flow that is no number was counted as no flow (a negative flow is counted
// as 0, and the larger of 0 and no number is 0), an infinite one above the top level.
// Every non-finite flow of the analysed windows fails with the I/O status.
TEST_F(ExceedAfterTest, NonFiniteFlowsInAnAnalysedWindowFail)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    std::vector<float> flow(static_cast<std::size_t>(statstest::NonFiniteSeriesSteps));
    for (float& q : flow)
        q = 10.0f * std::pow(uniform(random), 4.0f);
    exceedafter::PostInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    in.qmax = 10.0f;
    in.q2 = 1.0f;
    in.q5 = 2.0f;
    in.q50 = 5.0f;
    in.preClassWidth = 0.05f;
    ASSERT_EQ(Run(flow, in).status, 0);
    for (const statstest::NonFiniteCase& c : statstest::NonFiniteCases()) {
        SCOPED_TRACE(c.what);
        const auto& r = Run(statstest::WithNonFinite(flow, c), in);
        EXPECT_EQ(r.status, exceedafter::ReadError);
        EXPECT_EQ(r.examined, 0);
    }
}

TEST(ExceedAfterFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    const Calendar cal{1991, 1440};
    const int32_t r = static_cast<int32_t>(cal.StepsOfWaterYears(2));
    // Five days of a run before 1 October 1990, above the top level: not counted.
    int32_t first = 6;
    std::vector<float> flow(static_cast<std::size_t>(first - 1), 100.0f);
    flow.resize(static_cast<std::size_t>(first - 1) + static_cast<std::size_t>(r), 2.0f);
    flow[first - 1 + 10] = 4.0f;
    const std::string name = statstest::RelativeTestFile("post_face.da");
    statstest::WriteSeries(name, {std::vector<float>(flow.size(), 0.0f), flow});
    auto* face =
        libbind::Bind<void(const char*, int32_t*, int32_t*, int32_t*, float*, float*, float*, float*, float*, int32_t*,
                           int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*,
                           float*, float*, int32_t*, int32_t*)>("ExceedAfter", "FlowDurationCurvePost");
    auto field = statstest::NameField(name);
    int32_t s = 2, series = 2, count = r, fwy = 1991, minutes = 1440, season = 0;
    int32_t sm = 0, sd = 0, em = 0, ed = 0, blockLength = 10000, status = -1;
    float q2 = 3.0f, q5 = 3.5f, q50 = 3.9f, qmax = 4.0f, preWidth = 0.025f;
    std::vector<float> a(201), ea(201), b(201), eb(201), buffer(2 * 10000);
    face(field.data(), &s, &series, &count, &q2, &q5, &q50, &qmax, &preWidth, &fwy, &first, &minutes, &season, &sm, &sd,
         &em, &ed, a.data(), ea.data(), b.data(), eb.data(), buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sm, 10);
    EXPECT_EQ(a[200], 4.0f);
    EXPECT_EQ(b[200], 5.0f);
    EXPECT_FLOAT_EQ(ea[200], 1.0f / static_cast<float>(r));
    EXPECT_NEAR(eb[100], 1.0 / r, 1e-9);  // only the 4 cfs step reaches 2.5 cfs

    // The hourly file of the reported failure, NaN inside water year 2002: the I/O status.
    const std::string damaged = statstest::RelativeTestFile("post_face_nan.da");
    const std::vector<float> whole(statstest::NonFiniteSeriesSteps, 2.0f);
    statstest::WriteSeries(damaged, {whole, statstest::WithNonFinite(whole, statstest::NonFiniteCases()[0])});
    auto damagedField = statstest::NameField(damaged);
    int32_t steps = static_cast<int32_t>(statstest::NonFiniteSeriesSteps), one = 1, hour = 60, fwy2001 = 2001;
    status = -1;
    face(damagedField.data(), &s, &series, &steps, &q2, &q5, &q50, &qmax, &preWidth, &fwy2001, &one, &hour, &season,
         &sm, &sd, &em, &ed, a.data(), ea.data(), b.data(), eb.data(), buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, exceedafter::ReadError);
}

}  // namespace
