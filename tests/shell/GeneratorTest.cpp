// Pieces of the reference data generator, against hand-computed values.
#include "Calendar.h"
#include "Rainfall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace rainmere::refdata;

TEST(Generator, DayCountsOfTheDatabaseDateConvention)
{
    EXPECT_EQ(DaySerial(1899, 12, 30), 0);
    EXPECT_EQ(DaySerial(1948, 10, 1), 17807);
    EXPECT_EQ(CivilFromSerial(36800).year, 2000);
    EXPECT_EQ(CivilFromSerial(36800).month, 10);
    // The water year ends on 30 September.
    EXPECT_EQ(WaterYear(DaySerial(2000, 9, 30)), 2000);
    EXPECT_EQ(WaterYear(DaySerial(2000, 10, 1)), 2001);
}

TEST(Generator, GumbelFitByMoments)
{
    // Mean 2, s 1: alpha = sqrt(6)/pi, u = 2 - 0.5772 alpha (worked by hand).
    EXPECT_NEAR(GumbelQuantile({1.0, 2.0, 3.0}, 25.0), 4.043834, 1e-5);
    EXPECT_NEAR(GumbelQuantile({1.0, 2.0, 3.0}, 1.0 / (1.0 - std::exp(-2.0))), 1.009502, 1e-5);
}

TEST(Generator, WaterYearMaximaOfTheRunning24HourTotal)
{
    // Two water years of hourly steps from 1 October 2000; one storm in each.
    const long start = DaySerial(2000, 10, 1);
    std::vector<double> hourly(static_cast<std::size_t>(DaySerial(2002, 10, 1) - start) * 24, 0.0);
    for (int h = 0; h < 30; ++h)
        hourly[100 * 24 + static_cast<std::size_t>(h)] = 0.1;  // 30 h of 0.1: best window 2.4
    hourly[500 * 24] = 1.0;                                    // second water year
    hourly[500 * 24 + 23] = 0.5;                               // same window
    hourly[500 * 24 + 24] = 0.7;                               // outside it
    const std::vector<double> maxima = WaterYearMaxima24h(hourly, start, 60);
    ASSERT_EQ(maxima.size(), 2u);
    EXPECT_NEAR(maxima[0], 2.4, 1e-12);
    EXPECT_NEAR(maxima[1], 1.5, 1e-12);  // 1.0 + 0.5 in one window beats 0.5 + 0.7
}

TEST(Generator, QuantizingKeepsTheTotal)
{
    std::vector<double> v = {0.004, 0.004, 0.004, 0.0, 0.013, 0.0049};
    const double before = std::accumulate(v.begin(), v.end(), 0.0);
    QuantizeWithCarry(v, 0.01);
    for (double x : v) {
        EXPECT_GE(x, 0.0);
        EXPECT_NEAR(std::round(x / 0.01) * 0.01, x, 1e-12);
    }
    EXPECT_NEAR(std::accumulate(v.begin(), v.end(), 0.0), before, 0.005 + 1e-12);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_NEAR(v[1], 0.01, 1e-12);  // 0.004 + 0.004 carried rounds up
}

TEST(Generator, CompressionMergesEqualHoursWithinADay)
{
    const long start = DaySerial(2000, 10, 1);
    std::vector<double> hourly(48, 0.0);
    hourly[5] = hourly[6] = hourly[7] = 0.02;  // steady rain, 3 hours
    hourly[8] = 0.05;
    const std::vector<CompressedRecord> r = Compress(hourly, start, 60);
    // dry 0-4, rain 5-7, 8, dry 9-23, then a new record at midnight: dry 24-47.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].minutes, 300);
    EXPECT_EQ(r[1].minutes, 180);
    EXPECT_NEAR(r[1].precip, 0.06, 1e-12);
    EXPECT_NEAR(r[1].endDate, start + 8.0 / 24.0, 1e-12);  // the end of the record
    EXPECT_EQ(r[2].minutes, 60);
    EXPECT_EQ(r[3].minutes, 900);
    EXPECT_EQ(r[3].endDate, static_cast<double>(start + 1));
    EXPECT_EQ(r[4].minutes, 1440);
}

TEST(Generator, RainfallSeriesIsReproducibleAndNearTheModelMean)
{
    NsrpParameters p{};
    for (auto& m : p)
        m = {0.2, 4.0, 3.0, 1.0, 0.1};  // 0.2/24 * 4 * 0.1 * 1 in/h
    const long start = DaySerial(1990, 10, 1), end = DaySerial(2010, 10, 1);
    const std::vector<double> a = SimulateNsrp(p, start, end, 60, 7);
    EXPECT_EQ(a, SimulateNsrp(p, start, end, 60, 7));
    EXPECT_NE(a, SimulateNsrp(p, start, end, 60, 8));
    const double years = 20.0;
    EXPECT_NEAR(NsrpMeanAnnualInches(p), 0.2 * 4.0 * 0.1 * 365.25, 1e-9);
    EXPECT_NEAR(std::accumulate(a.begin(), a.end(), 0.0) / years, NsrpMeanAnnualInches(p),
                0.1 * NsrpMeanAnnualInches(p));
    // The same storms at 15 minutes give the same depth in every hour.
    const std::vector<double> q = SimulateNsrp(p, start, end, 15, 7);
    for (std::size_t h = 0; h < 200; ++h)
        EXPECT_NEAR(q[4 * h] + q[4 * h + 1] + q[4 * h + 2] + q[4 * h + 3], a[h], 1e-12);
}
