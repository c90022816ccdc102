// Water-level statistics: annual maximum levels and dates from planted peaks, the
// Gregorian length of water years, the cut-off last year, Gringorten positions by
// hand, L-moments computed directly, and quantiles only where the record reaches.
#include "Pondgauge.h"
#include "StatsTestSeries.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace rainmere;
using statstest::Calendar;

namespace {

class PondgaugeTest : public testing::Test {
protected:
    const pondgauge::LevelResult& Run(const std::vector<float>& level, pondgauge::LevelInput in, int64_t bound = 0)
    {
        const std::string path = statstest::TestFile("wsel.da");
        // The level is series 7 of a link file.
        std::vector<std::vector<float>> series(7, std::vector<float>(level.size(), 0.0f));
        series[6] = level;
        statstest::WriteSeries(path, series);
        const statcal::SeriesFile file = statstest::OpenSeries(path, 7);
        in.stepBound = bound > 0 ? bound : static_cast<int64_t>(level.size()) + 1;
        buffer_.assign(file.RecordValues(), 0.0f);
        result_ = std::make_unique<pondgauge::LevelResult>();
        pondgauge::AnalyseLevels(file, in, buffer_, *result_);
        return *result_;
    }
    std::vector<float> buffer_;
    std::unique_ptr<pondgauge::LevelResult> result_;
};

TEST(PondgaugePeriods, WaterYearsAndMonthsFollowTheGregorianCalendar)
{
    EXPECT_EQ(pondgauge::PeriodMinutes(0, 10, 1899), 525600);  // February 1900: no leap day
    EXPECT_EQ(pondgauge::PeriodMinutes(0, 10, 1999), 527040);  // February 2000: leap day
    EXPECT_EQ(pondgauge::PeriodMinutes(0, 10, 2003), 527040);
    EXPECT_EQ(pondgauge::PeriodMinutes(0, 10, 2099), 525600);
    EXPECT_EQ(pondgauge::PeriodMinutes(2, 2, 1900), 40320);
    EXPECT_EQ(pondgauge::PeriodMinutes(2, 2, 2000), 41760);
    EXPECT_EQ(pondgauge::PeriodMinutes(4, 4, 2001), 43200);
    EXPECT_EQ(pondgauge::PeriodMinutes(1, 1, 2001), 44640);
}

TEST_F(PondgaugeTest, AnnualMaximumLevelsTheirDatesAndQuantiles)
{
    const Calendar cal{1899 + 1, 60};  // water years 1900 to 1907: 1900 is not a leap year
    const int32_t years = 8;
    std::vector<float> level(static_cast<std::size_t>(cal.StepsOfWaterYears(years)), 100.0f);
    const float peaks[years] = {101.0f, 103.5f, 102.2f, 104.0f, 101.7f, 102.9f, 100.9f, 103.1f};
    for (int32_t i = 0; i < years; ++i)
        // Late on 30 September: a period that ran a day too long would swallow the next year's start.
        level[cal.StepEndingAt(1900 + i, 9, 30, 22) - 1] = peaks[i];
    // Equal maxima in water year 1903: the earlier date is kept.
    level[cal.StepEndingAt(1902, 12, 24, 5) - 1] = 104.0f;
    pondgauge::LevelInput in;
    in.firstWaterYear = 1900;
    in.stepMinutes = 60;
    in.baseElevation = 100.0f;
    const auto& r = Run(level, in);
    ASSERT_EQ(r.count, years);
    for (int32_t i = 0; i < years; ++i)
        EXPECT_EQ(r.maxima[i], peaks[i]) << i;
    EXPECT_EQ(r.years[0], 1900);
    EXPECT_EQ(r.months[0], 9);
    EXPECT_EQ(r.days[0], 30);
    EXPECT_EQ(r.years[3], 1902);
    EXPECT_EQ(r.months[3], 12);
    EXPECT_EQ(r.days[3], 24);
    EXPECT_EQ(r.largest, 104.0f);

    std::vector<double> sorted(peaks, peaks + years);
    std::sort(sorted.begin(), sorted.end());
    std::vector<double> logT(years);
    for (int32_t i = 0; i < years; ++i) {
        EXPECT_EQ(r.ranked[i], static_cast<float>(sorted[i]));
        const double t = (years + 0.12) / (years - i - 0.44);  // ascending position i + 1
        EXPECT_NEAR(r.plottingPositions[i], t, 1e-5);
        logT[i] = std::log(t);
    }
    // L-moments and product moments of the maxima.
    double mean = 0;
    for (double v : sorted)
        mean += v / years;
    double b1 = 0;
    for (int32_t i = 0; i < years; ++i)
        b1 += i * sorted[i] / (years * (years - 1.0));
    EXPECT_NEAR(r.lMoments[0], mean, 1e-4);
    EXPECT_NEAR(r.lMoments[1], 2 * b1 - mean, 1e-4);
    EXPECT_NEAR(r.moments[0], mean, 1e-4);
    EXPECT_EQ(r.status, 0);

    // With 8 maxima T runs from 1.074 to 14.5 years: the 1.0526-year level and those
    // from 25 years on are "none"; the others interpolate linearly in ln T.
    const double periods[10] = {1 / 0.95, 1 / 0.9, 1.25, 2, 10.0 / 3, 5, 10, 25, 50, 100};
    for (int q = 0; q < 10; ++q) {
        const double lt = std::log(periods[q]);
        if (lt < logT.front() || lt >= logT.back()) {
            EXPECT_EQ(r.quantiles[q], -999.999f) << q;
            continue;
        }
        int32_t i = 1;
        while (logT[i] <= lt)
            ++i;
        const double expected =
            sorted[i - 1] + (lt - logT[i - 1]) / (logT[i] - logT[i - 1]) * (sorted[i] - sorted[i - 1]);
        EXPECT_NEAR(r.quantiles[q], expected, 1e-4) << q;
    }
    EXPECT_EQ(r.quantiles[0], -999.999f);
    EXPECT_NE(r.quantiles[6], -999.999f);
    EXPECT_EQ(r.quantiles[7], -999.999f);
}

TEST_F(PondgaugeTest, LastYearCutByTheStepBoundIsKeptOnlyNearlyWhole)
{
    // At 15-minute steps the minimum is 32,000 steps: kept from 31,999 steps read.
    const Calendar cal{2001, 15};
    const int64_t firstYear = cal.StepsOfWaterYears(1);
    std::vector<float> level(static_cast<std::size_t>(firstYear + 32000), 10.0f);
    level[100] = 12.0f;
    level[firstYear + 50] = 13.0f;
    pondgauge::LevelInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 15;
    in.baseElevation = 9.0f;
    EXPECT_EQ(Run(level, in, firstYear + 31999 + 1).count, 2);
    EXPECT_EQ(Run(level, in, firstYear + 31998 + 1).count, 1);
    EXPECT_EQ(result_->status, 172);  // fewer than four maxima
    EXPECT_EQ(result_->moments[3], -999.0f);
}

TEST_F(PondgaugeTest, LevelThatNeverRisesAboveTheBaseGives303)
{
    const Calendar cal{2001, 60};
    std::vector<float> level(static_cast<std::size_t>(cal.StepsOfWaterYears(3)), 50.01f);
    pondgauge::LevelInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    in.baseElevation = 50.0f;
    const auto& r = Run(level, in);
    EXPECT_EQ(r.status, pondgauge::NeverAboveBase);
    EXPECT_EQ(r.count, 3);
    EXPECT_NEAR(r.plottingPositions[2], 3.12 / 0.56, 1e-5);
    EXPECT_EQ(r.quantiles[3], -999.999f);
    EXPECT_EQ(r.lMoments[0], -999.999f);
}

TEST_F(PondgaugeTest, A250thWaterYearGives301)
{
    const Calendar cal{1901, 720};
    std::vector<float> level(static_cast<std::size_t>(cal.StepsOfWaterYears(250)), 1.0f);
    pondgauge::LevelInput in;
    in.firstWaterYear = 1901;
    in.stepMinutes = 720;
    const auto& r = Run(level, in);
    EXPECT_EQ(r.status, pondgauge::TooManyPeriods);
    EXPECT_EQ(r.count, 249);
}

// Mended: a level that is no number was passed over (or, at the first step of a water
// year, stood as its maximum and made every quantile no number), an infinite one became
// the maximum, with status 0. Every non-finite level of a scanned period fails with the
// read status.
TEST_F(PondgaugeTest, NonFiniteLevelsFail)
{
    std::vector<float> level(static_cast<std::size_t>(statstest::NonFiniteSeriesSteps), 100.0f);
    const Calendar cal{2001, 60};
    for (int32_t year = 2001; year <= 2003; ++year)
        level[cal.StepEndingAt(year, 3, 1) - 1] = 101.0f + 0.5f * static_cast<float>(year - 2001);
    pondgauge::LevelInput in;
    in.firstWaterYear = 2001;
    in.stepMinutes = 60;
    in.baseElevation = 99.0f;
    ASSERT_EQ(Run(level, in).status, 172);  // three maxima: some moments are not computed
    for (const statstest::NonFiniteCase& c : statstest::NonFiniteCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(statstest::WithNonFinite(level, c), in).status, pondgauge::ReadError);
    }
}

TEST(PondgaugeFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    const Calendar cal{2001, 60};
    std::vector<std::vector<float>> series(
        7, std::vector<float>(static_cast<std::size_t>(cal.StepsOfWaterYears(2)), 5.0f));
    series[6][cal.StepEndingAt(2001, 5, 5, 5) - 1] = 7.5f;
    series[6][cal.StepEndingAt(2002, 6, 6, 6) - 1] = 6.5f;
    const std::string name = statstest::RelativeTestFile("pondgauge_face.da");
    statstest::WriteSeries(name, series);
    auto* face = libbind::Bind<void(const char*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                                    float*, int32_t*, float*, int32_t*, int32_t*, int32_t*, float*, float*, float*,
                                    float*, float*, float*, float*, int32_t*, int32_t*)>("Pondgauge", "Pondgauge");
    // A null-terminated name shorter than the field.
    std::vector<char> field(name.begin(), name.end());
    field.push_back('\0');
    int32_t selector = 0, firstWaterYear = 2001, firstStep = 1, bound = static_cast<int32_t>(series[6].size()) + 1;
    int32_t seriesCount = 7, column = 7, minutes = 60, n = 0, blockLength = 10000, status = -1;
    float base = 5.0f, largest = 0;
    std::vector<float> maxima(250), ranked(250), positions(250), buffer(7 * 10000);
    std::vector<int32_t> years(250), months(250), days(250);
    float lMoments[5], moments[5], quantiles[10];
    face(field.data(), &selector, &firstWaterYear, &firstStep, &bound, &seriesCount, &column, &minutes, &base, &n,
         maxima.data(), years.data(), months.data(), days.data(), ranked.data(), positions.data(), lMoments, moments,
         quantiles, &largest, buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, 172);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(maxima[0], 7.5f);
    EXPECT_EQ(months[1], 6);
    EXPECT_EQ(days[1], 6);
    EXPECT_EQ(ranked[0], 6.5f);
    EXPECT_EQ(largest, 7.5f);
    EXPECT_NEAR(lMoments[0], 7.0f, 1e-5);
}

}  // namespace
