// Peak-flow frequency: annual maxima and their dates from planted peaks, Gringorten
// positions by hand, the GEV fits against Hosking's closed-form approximation,
// season windows, partial-duration events, and the status codes.
#include "Crestrate.h"
#include "StatsTestSeries.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

using namespace rainmere;
using statstest::Calendar;

namespace {

// Sample L-moments from unbiased probability-weighted moments, written out directly.
std::array<double, 4> SampleLMoments(std::vector<double> x)
{
    std::sort(x.begin(), x.end());
    const double n = static_cast<double>(x.size());
    double b0 = 0, b1 = 0, b2 = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double j = static_cast<double>(i);  // i - 1 of the 1-based formulas
        b0 += x[i];
        b1 += j * x[i];
        b2 += j * (j - 1) * x[i];
    }
    b0 /= n;
    b1 /= n * (n - 1);
    b2 /= n * (n - 1) * (n - 2);
    const double l2 = 2 * b1 - b0;
    const double l3 = 6 * b2 - 6 * b1 + b0;
    return {b0, l2, l3 / l2, 0.0};
}

// Hosking, Wallis and Wood (1985): k = 7.8590 c + 2.9554 c^2, c = 2/(3 + t3) - ln2/ln3.
crestrate::GevParameters HoskingGev(double l1, double l2, double t3)
{
    const double c = 2.0 / (3.0 + t3) - std::log(2.0) / std::log(3.0);
    const double k = 7.8590 * c + 2.9554 * c * c;
    const double g = std::tgamma(1.0 + k);
    const double alpha = l2 * k / ((1.0 - std::pow(2.0, -k)) * g);
    return {l1 + alpha * (g - 1.0) / k, alpha, k};
}

double GevQuantileAt(const crestrate::GevParameters& p, double returnPeriod)
{
    const double y = -std::log(1.0 - 1.0 / returnPeriod);
    return p.location + p.scale * (1.0 - std::pow(y, p.shape)) / p.shape;
}

struct Planted {
    int32_t waterYear;
    int32_t year, month, day, hour;  // end of the step that holds the peak
    float flow;
};

class CrestrateTest : public testing::Test {
protected:
    crestrate::FloodResult& Run(const std::vector<float>& series, crestrate::FloodInput in)
    {
        const std::string path = statstest::TestFile("flow.da");
        statstest::WriteSeries(path, {series});
        const statcal::SeriesFile file = statstest::OpenSeries(path, 1);
        in.recordCount = in.recordCount > 0 ? in.recordCount : static_cast<int64_t>(series.size());
        buffer_.assign(file.RecordValues(), 0.0f);
        result_ = std::make_unique<crestrate::FloodResult>();
        crestrate::AnalysePeaks(file, in, buffer_, *result_);
        return *result_;
    }
    std::vector<float> buffer_;
    std::unique_ptr<crestrate::FloodResult> result_;
};

TEST_F(CrestrateTest, AnnualMaximaKeepTheirDatesAcrossWaterYearEdgesAndLeapDays)
{
    const Calendar cal{1991, 60};
    const int32_t years = 30;
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(years)), 0.5f);
    std::vector<Planted> planted;
    for (int32_t wy = 1991; wy < 1991 + years; ++wy) {
        const float value = 5.0f + static_cast<float>((wy * 13) % 30) * 1.7f;
        planted.push_back({wy, wy, 3, 15, 6, value});
    }
    // The last step of water year 1991 ends at 00:00 on 1 October 1991 and is its largest flow.
    planted[0] = {1991, 1991, 10, 1, 0, 100.0f};
    // 29 February 2000 (a Gregorian leap year).
    planted[9] = {2000, 2000, 2, 29, 12, 44.0f};
    for (const Planted& p : planted)
        flow[cal.StepEndingAt(p.year, p.month, p.day, p.hour) - 1] = p.flow;
    // Two equal maxima in water year 1995: the first keeps the date.
    flow[cal.StepEndingAt(1995, 3, 15, 6) - 1] = 0.5f;
    flow[cal.StepEndingAt(1995, 1, 5, 9) - 1] = 33.0f;
    flow[cal.StepEndingAt(1995, 3, 7, 9) - 1] = 33.0f;
    planted[4] = {1995, 1995, 1, 5, 9, 33.0f};

    crestrate::FloodInput in;
    in.firstWaterYear = 1991;
    in.stepMinutes = 60;
    const auto& r = Run(flow, in);
    ASSERT_EQ(r.annualCount, years);
    for (int32_t i = 0; i < years; ++i) {
        SCOPED_TRACE(planted[i].waterYear);
        EXPECT_EQ(r.annualMaxima[i], planted[i].flow);
        EXPECT_EQ(r.annualTimes[i].year, planted[i].year);
        EXPECT_EQ(r.annualTimes[i].month, planted[i].month);
        EXPECT_EQ(r.annualTimes[i].day, planted[i].day);
        EXPECT_EQ(r.annualTimes[i].hour, planted[i].hour);
        EXPECT_EQ(r.annualTimes[i].minute, 0);
    }
    EXPECT_EQ(r.largestMaximum, 100.0f);
    EXPECT_EQ(r.window.startMonth, 10);
    EXPECT_EQ(r.window.endDay, 30);

    // Gringorten by hand: (30 + 0.12) / (rank - 0.44).
    EXPECT_NEAR(r.plottingPositions[29], 30.12 / 0.56, 1e-4);  // 53.79 years
    EXPECT_NEAR(r.plottingPositions[28], 30.12 / 1.56, 1e-4);
    EXPECT_NEAR(r.plottingPositions[0], 30.12 / 29.56, 1e-5);
    EXPECT_TRUE(std::is_sorted(r.rankedMaxima.begin(), r.rankedMaxima.begin() + years));

    // First fit against Hosking's approximation on independently computed L-moments.
    std::vector<double> maxima(r.annualMaxima.begin(), r.annualMaxima.begin() + years);
    const auto lm = SampleLMoments(maxima);
    const auto hosking = HoskingGev(lm[0], lm[1], lm[2]);
    EXPECT_NEAR(r.firstFit.shape, hosking.shape, 2e-3);
    EXPECT_NEAR(r.firstFit.scale, hosking.scale, 2e-3 * hosking.scale);
    EXPECT_NEAR(r.firstFit.location, hosking.location, 2e-3 * hosking.location);
    // The fitted distribution has the sample's L-moments (Hosking's GEV relations):
    // lambda1 = xi + alpha (1 - G) / k, lambda2 = alpha (1 - 2^-k) G / k,
    // tau3 = 2 (1 - 3^-k) / (1 - 2^-k) - 3, with G = Gamma(1 + k).
    {
        const double k = r.firstFit.shape, a = r.firstFit.scale, g = std::tgamma(1.0 + k);
        EXPECT_NEAR(r.firstFit.location + a * (1.0 - g) / k, lm[0], 1e-4 * lm[0]);
        EXPECT_NEAR(a * (1.0 - std::pow(2.0, -k)) * g / k, lm[1], 1e-4 * lm[1]);
        EXPECT_NEAR(2.0 * (1.0 - std::pow(3.0, -k)) / (1.0 - std::pow(2.0, -k)) - 3.0, lm[2], 1e-4);
    }
    const double returnPeriods[8] = {1.0 / (1.0 - 0.138), 2, 5, 10, 25, 50, 100, 200};
    for (int p = 0; p < 8; ++p)
        EXPECT_NEAR(r.quantiles[p], GevQuantileAt(hosking, returnPeriods[p]), 0.01 * std::fabs(r.quantiles[p])) << p;
    EXPECT_EQ(r.twoYearFlow, r.quantiles[1]);
    EXPECT_EQ(r.quantiles[9], 0.0f);

    // Second fit: the largest maximum replaced by the first fit's value at
    // T = n / 0.56, then refitted; its 50-year flow is position 9.
    std::sort(maxima.begin(), maxima.end());
    maxima.back() = GevQuantileAt(hosking, 1.0 / (0.56 / years));
    const auto lm2 = SampleLMoments(maxima);
    const auto hosking2 = HoskingGev(lm2[0], lm2[1], lm2[2]);
    EXPECT_NEAR(r.quantiles[8], GevQuantileAt(hosking2, 50), 0.01 * r.quantiles[8]);
    // With 12 or more maxima the partial-duration threshold is the second fit's 2-year flow.
    EXPECT_NEAR(r.peakThreshold, GevQuantileAt(hosking2, 2), 0.01 * r.peakThreshold);
    EXPECT_NEAR(r.lMoments[0], lm2[0], 1e-3 * lm2[0]);
    EXPECT_NEAR(r.lMoments[3], lm2[2], 1e-3);
    EXPECT_EQ(r.status, 0);
}

TEST_F(CrestrateTest, WindowModesPlaceSeasonsInTheirYears)
{
    const int32_t base = statcal::DateToDay(1, 10, 1999);  // water year 2000 starts
    struct Case {
        stats::WindowDates w;
        int32_t mode;
        int32_t startYear, endYear;
    };
    const Case cases[] = {{{10, 1, 9, 30}, 0, 1999, 2000},
                          {{11, 1, 12, 31}, 1, 1999, 1999},
                          {{3, 1, 5, 31}, 2, 2000, 2000},
                          {{8, 1, 11, 30}, 3, 2000, 2000},
                          {{3, 1, 1, 31}, 4, 2000, 2001}};
    for (const Case& c : cases) {
        EXPECT_EQ(stats::WindowMode(c.w), c.mode);
        const auto range = stats::WindowSteps(c.w, c.mode, 2000, base, 60);
        EXPECT_EQ(range.first, (statcal::DateToDay(c.w.startDay, c.w.startMonth, c.startYear) - base) * 24 + 1);
        EXPECT_EQ(range.last, (statcal::DateToDay(c.w.endDay, c.w.endMonth, c.endYear) - base + 1) * 24);
        // In a file whose step 101 begins on 1 October: the same steps, 100 later.
        const auto shifted = stats::WindowSteps(c.w, c.mode, 2000, base, 60, 101);
        EXPECT_EQ(shifted.first, range.first + 100);
        EXPECT_EQ(shifted.last, range.last + 100);
    }
    EXPECT_TRUE(stats::WindowSteps({3, 15, 3, 10}, 2, 2000, base, 60).Empty());
    EXPECT_TRUE(stats::WindowSteps({11, 1, 10, 15}, 1, 2000, base, 60).Empty());
}

TEST_F(CrestrateTest, SeasonWrappingTheYearEndTakesOnlyItsOwnPeaks)
{
    const Calendar cal{2001, 60};
    const int32_t years = 6;
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(years)), 0.1f);
    std::vector<Planted> inSeason;
    for (int32_t wy = 2001; wy < 2001 + years; ++wy) {
        // Larger flows outside the season (July) must not count.
        flow[cal.StepEndingAt(wy, 7, 4, 12) - 1] = 500.0f;
        const Planted p =
            wy % 2 ? Planted{wy, wy - 1, 12, 31, 23, 10.0f + wy % 7} : Planted{wy, wy, 1, 1, 2, 20.0f + wy % 5};
        flow[cal.StepEndingAt(p.year, p.month, p.day, p.hour) - 1] = p.flow;
        inSeason.push_back(p);
    }
    crestrate::FloodInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    in.seasonal = true;
    in.window = {11, 1, 2, 28};
    const auto& r = Run(flow, in);
    ASSERT_EQ(r.annualCount, years);
    for (int32_t i = 0; i < years; ++i) {
        EXPECT_EQ(r.annualMaxima[i], inSeason[i].flow);
        EXPECT_EQ(r.annualTimes[i].year, inSeason[i].year);
        EXPECT_EQ(r.annualTimes[i].month, inSeason[i].month);
        EXPECT_EQ(r.annualTimes[i].day, inSeason[i].day);
    }
    EXPECT_EQ(r.window.startMonth, 11);
    EXPECT_EQ(r.window.endMonth, 2);
}

TEST_F(CrestrateTest, SeasonMaximaOfEveryModeAgainstADirectScan)
{
    // Random flows at 3-hour steps over 9 water years (leap days in 1996, 2000 and
    // 2004); each season's steps found directly from the calendar: a step belongs to
    // the day on which it begins.
    using namespace std::chrono;
    const Calendar cal{1996, 180};
    const int64_t steps = cal.StepsOfWaterYears(9);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> uniform(0.0f, 100.0f);
    std::vector<float> flow(static_cast<std::size_t>(steps));
    for (float& q : flow)
        q = uniform(random);
    const stats::WindowDates windows[] = {{11, 15, 3, 31}, {10, 5, 12, 20}, {3, 1, 5, 31},
                                          {8, 1, 11, 30},  {6, 1, 2, 29},   {12, 1, 1, 31}};
    const int32_t modes[] = {0, 1, 2, 3, 4, 0};
    for (std::size_t c = 0; c < std::size(windows); ++c) {
        const stats::WindowDates& w = windows[c];
        for (const int64_t r : {steps, steps - 8 * 200}) {
            SCOPED_TRACE(testing::Message() << "window " << w.startMonth << "/" << w.startDay << " r " << r);
            // Day (from the series start) of a month and day, a day past the month's end rolling on.
            auto dayOf = [&](int32_t y, int32_t m, int32_t d) {
                return (sys_days{year{y} / month{static_cast<unsigned>(m)} / 1} - cal.Start()).count() + d - 1;
            };
            std::vector<float> expected;
            std::vector<int64_t> expectedStep;
            for (int32_t wy = 1996;; ++wy) {
                const int32_t sy = modes[c] <= 1 ? wy - 1 : wy;
                const int32_t ey = modes[c] == 1 ? wy - 1 : (modes[c] == 4 ? wy + 1 : wy);
                const int64_t first = dayOf(sy, w.startMonth, w.startDay) * 8 + 1;
                const int64_t last = (dayOf(ey, w.endMonth, w.endDay) + 1) * 8;
                if (last > r)
                    break;  // a season cut by the end of the record gives no maximum
                const auto top = std::max_element(flow.begin() + (first - 1), flow.begin() + last);
                expected.push_back(*top);
                expectedStep.push_back(top - flow.begin() + 1);
            }
            crestrate::FloodInput in;
            in.firstWaterYear = 1996;
            in.stepMinutes = 180;
            in.seasonal = true;
            in.window = w;
            in.recordCount = r;
            const auto& result = Run(flow, in);
            EXPECT_EQ(stats::WindowMode(w), modes[c]);
            ASSERT_EQ(result.annualCount, static_cast<int32_t>(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(result.annualMaxima[i], expected[i]) << i;
                const int64_t endMinute = expectedStep[i] * 180;
                const year_month_day date{cal.Start() + days{endMinute / 1440}};
                EXPECT_EQ(result.annualTimes[i].year, static_cast<int32_t>(date.year())) << i;
                EXPECT_EQ(result.annualTimes[i].month, static_cast<int32_t>(static_cast<unsigned>(date.month()))) << i;
                EXPECT_EQ(result.annualTimes[i].day, static_cast<int32_t>(static_cast<unsigned>(date.day()))) << i;
                EXPECT_EQ(result.annualTimes[i].hour, static_cast<int32_t>(endMinute % 1440 / 60)) << i;
            }
        }
    }
}

TEST_F(CrestrateTest, ARunStartingInFebruaryTakesItsWindowsFromTheStepOfFirstOctober)
{
    // Hourly steps from 1 February 1990: 242 days before water year 1991 begins. The
    // file goes on 60 days past water year 1993, which the record count leaves out.
    const statstest::EarlyFile f{{1991, 60}, 242};
    ASSERT_EQ(f.DateOfStep(1), std::chrono::year{1990} / std::chrono::February / 1);
    std::vector<float> flow(static_cast<std::size_t>(f.Steps(3) + 60 * 24), 0.5f);
    auto plant = [&](int32_t y, int32_t m, int32_t d, int32_t h, float q) { flow[f.StepEndingAt(y, m, d, h) - 1] = q; };
    plant(1990, 3, 1, 12, 99.0f);    // before the first water year
    plant(1993, 11, 15, 12, 88.0f);  // after the last
    plant(1990, 11, 20, 0, 4.0f);
    plant(1991, 2, 15, 6, 10.0f);  // water year 1991
    plant(1991, 10, 1, 1, 7.0f);   // the first step of water year 1992
    plant(1992, 3, 10, 12, 5.0f);  // 1992, in the season below
    plant(1993, 2, 2, 0, 3.0f);    // 1993: the last step of 1 February
    plant(1993, 10, 1, 0, 12.0f);  // the last step of water year 1993

    crestrate::FloodInput in;
    in.firstWaterYear = 1991;
    in.firstRecordIndex = static_cast<int32_t>(f.FirstStep());
    in.recordCount = f.cal.StepsOfWaterYears(3);
    in.stepMinutes = 60;
    in.annualOnly = false;
    struct Expected {
        float flow;
        int32_t year, month, day, hour;
    };
    auto check = [](const auto& maxima, const auto& times, int32_t count, const std::vector<Expected>& expected) {
        ASSERT_EQ(count, static_cast<int32_t>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(maxima[i], expected[i].flow);
            EXPECT_EQ(times[i].year, expected[i].year);
            EXPECT_EQ(times[i].month, expected[i].month);
            EXPECT_EQ(times[i].day, expected[i].day);
            EXPECT_EQ(times[i].hour, expected[i].hour);
        }
    };
    {
        SCOPED_TRACE("water years");
        const auto& r = Run(flow, in);
        check(r.annualMaxima, r.annualTimes, r.annualCount,
              {{10.0f, 1991, 2, 15, 6}, {7.0f, 1991, 10, 1, 1}, {12.0f, 1993, 10, 1, 0}});
        EXPECT_EQ(r.largestMaximum, 12.0f);
    }
    {
        // 1 February to 31 March of each water year's own year; the peaks at or above
        // the smallest maximum (3) are the three season maxima.
        SCOPED_TRACE("season");
        in.seasonal = true;
        in.window = {2, 1, 3, 31};
        const auto& r = Run(flow, in);
        const std::vector<Expected> expected{{10.0f, 1991, 2, 15, 6}, {5.0f, 1992, 3, 10, 12}, {3.0f, 1993, 2, 2, 0}};
        check(r.annualMaxima, r.annualTimes, r.annualCount, expected);
        check(r.peaks, r.peakTimes, r.peakCount, expected);
    }
}

TEST_F(CrestrateTest, EmptySeasonContributesNoPeak)
{
    const Calendar cal{2001, 60};
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(4)), 3.0f);
    for (const stats::WindowDates w : {stats::WindowDates{3, 15, 3, 10}, stats::WindowDates{11, 1, 10, 15}}) {
        crestrate::FloodInput in;
        in.firstWaterYear = 2001;
        in.stepMinutes = 60;
        in.seasonal = true;
        in.annualOnly = false;
        in.window = w;
        const auto& r = Run(flow, in);
        EXPECT_EQ(r.annualCount, 0);
        EXPECT_EQ(r.status, crestrate::NoFlow);
        EXPECT_EQ(r.peakCount, 0);
    }
}

TEST_F(CrestrateTest, SeasonCutByTheRecordEndDropsOnlyItsOwnPeaks)
{
    const Calendar cal{2001, 60};
    const int32_t years = 10;
    for (const bool peakInCutSeason : {true, false}) {
        SCOPED_TRACE(peakInCutSeason);
        std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(years)), 0.0f);
        // Season 1 August to 30 November of each water year's own year (mode 3).
        for (int32_t y = 2001; y < 2001 + years - 1; ++y)
            flow[cal.StepEndingAt(y, 9, 15, 12) - 1] = 20.0f + static_cast<float>(y - 2000);
        if (peakInCutSeason)
            flow[cal.StepEndingAt(2010, 8, 20, 12) - 1] = 99.0f;
        crestrate::FloodInput in;
        in.firstWaterYear = 2001;
        in.stepMinutes = 60;
        in.seasonal = true;
        in.annualOnly = false;
        in.window = {8, 1, 11, 30};
        const auto& r = Run(flow, in);
        EXPECT_EQ(r.annualCount, years - 1);
        EXPECT_EQ(r.largestMaximum, 29.0f);
        ASSERT_EQ(r.peakCount, years - 1);
        EXPECT_EQ(r.peaks[years - 2], 29.0f);
    }
}

TEST_F(CrestrateTest, PartialDurationEventsAreTenDaysApart)
{
    const Calendar cal{2001, 60};
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(3)), 0.0f);
    struct P {
        int32_t y, m, d;
        float q;
    };
    const P planted[] = {{2000, 11, 1, 10.0f}, {2001, 11, 1, 11.0f}, {2002, 1, 1, 12.0f},
                         {2002, 1, 10, 15.0f}, {2002, 3, 1, 10.5f},  {2002, 11, 1, 10.7f},
                         {2003, 1, 1, 12.0f},  {2003, 1, 12, 11.0f}, {2003, 4, 1, 10.0f}};
    for (const P& p : planted)
        flow[cal.StepEndingAt(p.y, p.m, p.d, 12) - 1] = p.q;
    crestrate::FloodInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    in.annualOnly = false;
    const auto& r = Run(flow, in);
    ASSERT_EQ(r.annualCount, 3);
    EXPECT_EQ(r.peakThreshold, 10.0f);  // fewer than 12 maxima: the smallest of them
    // 1 and 10 January 2002 (9 days) are one event with the greater flow and its
    // date; 1 and 12 January 2003 (11 days) are two peaks.
    const float expected[] = {10.0f, 11.0f, 15.0f, 10.5f, 10.7f, 12.0f, 11.0f, 10.0f};
    ASSERT_EQ(r.peakCount, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r.peaks[i], expected[i]) << i;
    EXPECT_EQ(r.peakTimes[2].month, 1);
    EXPECT_EQ(r.peakTimes[2].day, 10);
    EXPECT_EQ(r.peakTimes[2].hour, 12);
    // (n + 0.2) / (rank - 0.4) with n = 3 years, m = 8 peaks.
    EXPECT_NEAR(r.peakPlottingPositions[7], 3.2 / 0.6, 1e-5);
    EXPECT_NEAR(r.peakPlottingPositions[0], 3.2 / 7.6, 1e-6);
    EXPECT_EQ(r.rankedPeaks[7], 15.0f);
    // m > 2n: the twice-a-year flow is the peak of rank 6 from the top.
    EXPECT_EQ(r.quantiles[0], 10.5f);
}

TEST_F(CrestrateTest, SkewedSamplesUseEmpiricalQuantilesWhereTheRecordReachesThem)
{
    for (const int32_t n : {27, 28}) {
        SCOPED_TRACE(n);
        const Calendar cal{1961, 1440};
        std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(n)), 0.0f);
        for (int32_t i = 0; i < n; ++i)
            flow[cal.StepEndingAt(1961 + i, 2, 1) - 1] = i == n / 2 ? 1000.0f : 1.0f + 0.1f * i;
        crestrate::FloodInput in;
        in.firstWaterYear = 1961;
        in.stepMinutes = 1440;
        const auto& r = Run(flow, in);
        ASSERT_EQ(r.annualCount, n);
        EXPECT_EQ(r.status, crestrate::SkewedSample);
        std::vector<float> sorted(r.annualMaxima.begin(), r.annualMaxima.begin() + n);
        std::sort(sorted.begin(), sorted.end());
        auto empirical = [&](double t) {
            // Linear in ln T between the two ranked maxima whose positions bracket T.
            for (int32_t i = 1; i < n; ++i) {
                const double t0 = (n + 0.12) / (n - i + 1 - 0.44), t1 = (n + 0.12) / (n - i - 0.44);
                if (t1 > t)
                    return sorted[i - 1] +
                           (std::log(t) - std::log(t0)) / (std::log(t1) - std::log(t0)) * (sorted[i] - sorted[i - 1]);
            }
            return -1.0;
        };
        EXPECT_NEAR(r.quantiles[2], empirical(5), 1e-3);
        EXPECT_NEAR(r.quantiles[4], empirical(25), 1e-2);
        if (n == 27)
            EXPECT_EQ(r.quantiles[5], 1000.0f);  // Tmax = 48.43 < 50
        else
            EXPECT_NEAR(r.quantiles[5], empirical(50), 0.05);
    }
}

TEST_F(CrestrateTest, FailedFirstFitGivesTheCommonValueAndNothingOfAnEarlierCall)
{
    const Calendar cal{1981, 1440};
    std::vector<float> varied(static_cast<std::size_t>(cal.StepsOfWaterYears(15)), 0.0f);
    for (int32_t i = 0; i < 15; ++i)
        varied[cal.StepEndingAt(1981 + i, 1, 1) - 1] = 3.0f + static_cast<float>(i * i);
    crestrate::FloodInput in;
    in.firstWaterYear = 1981;
    in.stepMinutes = 1440;
    EXPECT_EQ(Run(varied, in).status, 0);

    std::vector<float> equal(varied.size(), 0.0f);
    for (int32_t i = 0; i < 15; ++i)
        equal[cal.StepEndingAt(1981 + i, 1, 1) - 1] = 7.0f;
    const auto& r = Run(equal, in);
    // Both fits fail (lambda2 = 0); tau3 is then the marker -999, which also counts
    // as a skewed sample.
    EXPECT_EQ(r.firstFit.scale, 0.0);
    EXPECT_EQ(r.status, crestrate::SkewedSample);
    for (int p = 0; p < 9; ++p)
        EXPECT_FLOAT_EQ(r.quantiles[p], 7.0f) << p;
    EXPECT_FLOAT_EQ(r.twoYearFlow, 7.0f);
}

TEST_F(CrestrateTest, StatusCodesOfNoFlowAndTooManyYears)
{
    {
        const Calendar cal{1991, 1440};
        std::vector<float> zeros(static_cast<std::size_t>(cal.StepsOfWaterYears(5)), 0.0f);
        crestrate::FloodInput in;
        in.firstWaterYear = 1991;
        in.stepMinutes = 1440;
        in.annualOnly = false;
        const auto& r = Run(zeros, in);
        EXPECT_EQ(r.status, crestrate::NoFlow);
        EXPECT_EQ(r.annualCount, 5);
        EXPECT_EQ(r.annualMaxima[4], 0.0f);
        EXPECT_EQ(r.lMoments[0], -999.999f);
        EXPECT_EQ(r.twoYearFlow, 0.00001f);
        EXPECT_EQ(r.peakCount, 0);
    }
    {
        const Calendar cal{1900, 1440};
        std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(251)), 1.0f);
        for (std::size_t i = 0; i < flow.size(); i += 97)
            flow[i] = 2.0f + static_cast<float>(i % 13);
        crestrate::FloodInput in;
        in.firstWaterYear = 1900;
        in.stepMinutes = 1440;
        const auto& r = Run(flow, in);
        EXPECT_EQ(r.status, crestrate::TooManyWindows);
        EXPECT_EQ(r.annualCount, 250);
    }
    {
        crestrate::FloodInput in;
        in.firstWaterYear = 1991;
        in.recordCount = 20000;  // beyond the end of a one-record file
        in.stepMinutes = 60;
        EXPECT_EQ(Run(std::vector<float>(10000, 1.0f), in).status, crestrate::ReadError);
    }
}

// Arguments outside what the routine can work with, and flows that are no finite
// number, fail with the I/O status and no maxima, rather than overflow, hang or give
// non-finite statistics as a success.
TEST_F(CrestrateTest, ArgumentsOutsideTheirRangesAndNonFiniteFlowsFail)
{
    const Calendar cal{1991, 1440};
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(4)), 1.0f);
    for (int32_t i = 0; i < 4; ++i)
        flow[cal.StepEndingAt(1991 + i, 2, 1) - 1] = 5.0f + static_cast<float>(i);
    crestrate::FloodInput base;
    base.firstWaterYear = 1991;
    base.stepMinutes = 1440;
    base.annualOnly = false;
    ASSERT_EQ(Run(flow, base).status, 0);  // a usable call

    struct Case {
        const char* what;
        void (*change)(crestrate::FloodInput&);
    };
    const Case cases[] = {
        {"largest year", [](crestrate::FloodInput& in) { in.firstWaterYear = std::numeric_limits<int32_t>::max(); }},
        {"smallest year", [](crestrate::FloodInput& in) { in.firstWaterYear = std::numeric_limits<int32_t>::min(); }},
        {"year 100", [](crestrate::FloodInput& in) { in.firstWaterYear = 100; }},
        {"step of 5e7 minutes", [](crestrate::FloodInput& in) { in.stepMinutes = 50000000; }},
        {"step longer than a day", [](crestrate::FloodInput& in) { in.stepMinutes = 1441; }},
        {"no step length", [](crestrate::FloodInput& in) { in.stepMinutes = 0; }},
        {"first step 0", [](crestrate::FloodInput& in) { in.firstRecordIndex = 0; }},
        {"step index past 32 bits",
         [](crestrate::FloodInput& in) { in.firstRecordIndex = std::numeric_limits<int32_t>::max() - 10; }},
        {"month 13",
         [](crestrate::FloodInput& in) {
             in.seasonal = true, in.window = {13, 1, 3, 1};
         }},
        {"day 0",
         [](crestrate::FloodInput& in) {
             in.seasonal = true, in.window = {1, 0, 3, 1};
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        crestrate::FloodInput in = base;
        k.change(in);
        const auto& r = Run(flow, in);
        EXPECT_EQ(r.status, crestrate::ReadError);
        EXPECT_EQ(r.annualCount, 0);
        EXPECT_EQ(r.peakCount, 0);
    }
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        std::vector<float> damaged = flow;
        damaged[cal.StepEndingAt(1993, 6, 1) - 1] = bad;
        for (bool annualOnly : {true, false}) {
            crestrate::FloodInput in = base;
            in.annualOnly = annualOnly;
            const auto& r = Run(damaged, in);
            EXPECT_EQ(r.status, crestrate::ReadError);
            for (float q : r.quantiles)
                EXPECT_TRUE(std::isfinite(q));
        }
    }
}

// Mended: a flow that is no number inside an analysed water year was passed over and the
// call returned 135 with finite maxima and quantiles, as if the file were whole. Every
// non-finite flow of the analysed windows fails with the I/O status, for both series kinds.
std::vector<float> HourlyPeaks()
{
    const Calendar cal{2001, 60};
    std::vector<float> flow(static_cast<std::size_t>(statstest::NonFiniteSeriesSteps), 0.0f);
    flow[cal.StepEndingAt(2001, 1, 1, 12) - 1] = 4.0f;
    flow[cal.StepEndingAt(2002, 2, 1, 12) - 1] = 6.0f;
    flow[cal.StepEndingAt(2003, 3, 1, 12) - 1] = 5.0f;
    return flow;
}

TEST_F(CrestrateTest, NonFiniteFlowsInAnAnalysedWindowFail)
{
    const std::vector<float> flow = HourlyPeaks();
    crestrate::FloodInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    for (bool annualOnly : {true, false}) {
        SCOPED_TRACE(annualOnly ? "AMS" : "ALL");
        in.annualOnly = annualOnly;
        const auto& whole = Run(flow, in);
        ASSERT_EQ(whole.status, 0);
        ASSERT_EQ(whole.annualCount, 4);  // the 64 steps of water year 2004 give a maximum of 0
        for (const statstest::NonFiniteCase& c : statstest::NonFiniteCases()) {
            SCOPED_TRACE(c.what);
            const auto& r = Run(statstest::WithNonFinite(flow, c), in);
            EXPECT_EQ(r.status, crestrate::ReadError);
            EXPECT_EQ(r.annualCount, 0);
            EXPECT_EQ(r.peakCount, 0);
        }
    }
}

TEST(SetQ50Standard, ChoosesBetweenComputedReferenceAndAlternative)
{
    struct Case {
        int32_t option;
        float computed, reference, alternative, expected;
    };
    const Case cases[] = {{1, 107, 100, 0, 107}, {1, 108, 100, 0, 100}, {1, 92.5f, 100, 0, 92.5f}, {2, 50, 0, 40, 40},
                          {2, 30, 0, 40, 30},    {2, 40, 0, 40, 40},    {3, 50, 60, 70, -1}};
    for (const Case& c : cases) {
        float result = -1.0f;
        crestrate::SetQ50Standard(c.option, c.computed, c.reference, c.alternative, result);
        EXPECT_EQ(result, c.expected) << c.option << " " << c.computed;
    }
}

TEST(CrestrateFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    const Calendar cal{2001, 60};
    std::vector<float> flow(static_cast<std::size_t>(cal.StepsOfWaterYears(3)), 0.0f);
    flow[cal.StepEndingAt(2001, 1, 1, 12) - 1] = 4.0f;
    flow[cal.StepEndingAt(2002, 2, 1, 12) - 1] = 6.0f;
    flow[cal.StepEndingAt(2003, 3, 1, 12) - 1] = 5.0f;
    const std::string name = statstest::RelativeTestFile("crestrate_face.da");
    // A second series in the file: the face must pick series 2.
    statstest::WriteSeries(name, {std::vector<float>(flow.size(), 9.0f), flow});

    using Fn = void(int32_t*, const char*, int32_t*, const char*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                    int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, float*, int32_t*, int32_t*, int32_t*, int32_t*,
                    int32_t*, float*, float*, float*, float*, float*, float*, int32_t*, float*, int32_t*, int32_t*,
                    int32_t*, int32_t*, int32_t*, float*, float*, float*, int32_t*, int32_t*);
    auto* crestrateFace = libbind::Bind<Fn>("Crestrate", "Crestrate");
    auto field = statstest::NameField(name);
    int32_t firstWaterYear = 2001, firstRecord = 1, recordCount = static_cast<int32_t>(flow.size());
    int32_t seriesCount = 2, series = 2, minutes = 60, seasonSwitch = 0;
    int32_t sm = 0, sd = 0, em = 0, ed = 0, n = -1, m = -1, blockLength = 10000, status = -1;
    std::vector<float> maxima(250), ranked(250), positions(250), peaks(2000), rankedPeaks(2000), peakPositions(2000);
    std::vector<int32_t> ay(250), am(250), ad(250), ah(250), ami(250);
    std::vector<int32_t> py(2000), pm(2000), pd(2000), ph(2000), pmi(2000);
    float lMoments[5], quantiles[10], twoYear = 0, largest = 0;
    std::vector<float> buffer(2 * 10000);
    crestrateFace(&firstWaterYear, field.data(), &firstRecord, "ALL", &recordCount, &seriesCount, &series, &minutes,
                  &seasonSwitch, &sm, &sd, &em, &ed, &n, maxima.data(), ay.data(), am.data(), ad.data(), ah.data(),
                  ami.data(), ranked.data(), positions.data(), lMoments, quantiles, &twoYear, &largest, &m,
                  peaks.data(), py.data(), pm.data(), pd.data(), ph.data(), pmi.data(), rankedPeaks.data(),
                  peakPositions.data(), buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, crestrate::SkewedSample);  // three maxima give no tau3 (-999)
    EXPECT_EQ(sm, 10);
    EXPECT_EQ(sd, 1);
    EXPECT_EQ(em, 9);
    EXPECT_EQ(ed, 30);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(maxima[1], 6.0f);
    EXPECT_EQ(ay[1], 2002);
    EXPECT_EQ(am[1], 2);
    EXPECT_EQ(ah[1], 12);
    EXPECT_EQ(largest, 6.0f);
    EXPECT_NEAR(positions[2], 3.12 / 0.56, 1e-5);
    EXPECT_EQ(m, 3);  // threshold: the smallest annual maximum
    EXPECT_EQ(rankedPeaks[0], 4.0f);
    EXPECT_EQ(quantiles[0], -9.9f);

    // The file of the reported failure, NaN inside water year 2002: the I/O status and
    // no maxima, through the library as the program binds it.
    {
        const std::string damaged = statstest::RelativeTestFile("crestrate_face_nan.da");
        statstest::WriteSeries(damaged, {std::vector<float>(statstest::NonFiniteSeriesSteps, 9.0f),
                                         statstest::WithNonFinite(HourlyPeaks(), statstest::NonFiniteCases()[0])});
        auto damagedField = statstest::NameField(damaged);
        int32_t steps = static_cast<int32_t>(statstest::NonFiniteSeriesSteps);
        n = 3, m = 3, status = -1;
        crestrateFace(&firstWaterYear, damagedField.data(), &firstRecord, "ALL", &steps, &seriesCount, &series,
                      &minutes, &seasonSwitch, &sm, &sd, &em, &ed, &n, maxima.data(), ay.data(), am.data(), ad.data(),
                      ah.data(), ami.data(), ranked.data(), positions.data(), lMoments, quantiles, &twoYear, &largest,
                      &m, peaks.data(), py.data(), pm.data(), pd.data(), ph.data(), pmi.data(), rankedPeaks.data(),
                      peakPositions.data(), buffer.data(), &blockLength, &status);
        EXPECT_EQ(status, crestrate::ReadError);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(m, 0);
    }

    // Arguments the face refuses before it opens the file: the counts of the call
    // before are not left behind, and the status is the I/O status.
    struct Bad {
        const char* what;
        int32_t seriesCount, series, blockLength;
    };
    for (const Bad& b : {Bad{"record size past 32 bits", 70000, 1, 70000}, Bad{"no series", 0, 1, 10000},
                         Bad{"series beyond the file", 2, 3, 10000}, Bad{"no block", 2, 1, 0}}) {
        SCOPED_TRACE(b.what);
        int32_t count = b.seriesCount, column = b.series, block = b.blockLength;
        n = 3, m = 3, status = -1;
        crestrateFace(&firstWaterYear, field.data(), &firstRecord, "ALL", &recordCount, &count, &column, &minutes,
                      &seasonSwitch, &sm, &sd, &em, &ed, &n, maxima.data(), ay.data(), am.data(), ad.data(), ah.data(),
                      ami.data(), ranked.data(), positions.data(), lMoments, quantiles, &twoYear, &largest, &m,
                      peaks.data(), py.data(), pm.data(), pd.data(), ph.data(), pmi.data(), rankedPeaks.data(),
                      peakPositions.data(), buffer.data(), &block, &status);
        EXPECT_EQ(status, crestrate::ReadError);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(m, 0);
    }

    auto* setQ50 = libbind::Bind<void(int32_t*, float*, float*, float*, float*)>("Crestrate", "SetQ50Standard");
    int32_t option = 1;
    float computed = 107, reference = 100, alternative = 0, result = 0;
    setQ50(&option, &computed, &reference, &alternative, &result);
    EXPECT_EQ(result, 107.0f);
}

}  // namespace
