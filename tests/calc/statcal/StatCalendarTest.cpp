#include "StatCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace rainmere::statcal;

namespace {

// Independent calendar: walks years and months one by one from 1 January 1900.
bool Leap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysIn(int m, int y)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : lengths[m - 1];
}
int SlowDayNumber(int d, int m, int y)
{
    int n = 0;
    for (int yy = 1900; yy < y; ++yy)
        n += Leap(yy) ? 366 : 365;
    for (int mm = 1; mm < m; ++mm)
        n += DaysIn(mm, y);
    return n + d;
}

}  // namespace

// ---- Moments ------------------------------------------------------------------

TEST(SampleMomentStats, OneToFourByHand)
{
    const float v[] = {1, 2, 3, 4};
    float r[5];
    int32_t status = -1;
    SampleMomentStats(v, 4, r, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(r[0], 2.5, 1e-6);
    EXPECT_NEAR(r[1], std::sqrt(1.25), 1e-6);
    EXPECT_NEAR(r[2], std::sqrt(1.25) / 2.5, 1e-6);
    EXPECT_NEAR(r[3], 0.0, 1e-6);
    EXPECT_NEAR(r[4], 1.64, 1e-6);  // (2*1.5^4 + 2*0.5^4)/4 / 1.25^2
}

TEST(SampleMomentStats, SkewedSampleAndSmallSamples)
{
    // 1, 1, 4: mean 2, variance 2, third central moment (1+1+... ) = (-1)^3*2 + 2^3 = 6, /3 = 2
    const float v[] = {1, 1, 4};
    float r[5] = {7, 7, 7, 7, 7};
    int32_t status = 0;
    SampleMomentStats(v, 3, r, status);
    EXPECT_EQ(status, 172);
    EXPECT_NEAR(r[0], 2.0, 1e-6);
    EXPECT_NEAR(r[1], std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(r[3], 2.0 / (2.0 * std::sqrt(2.0)), 1e-6);
    EXPECT_EQ(r[4], -999.0f);

    SampleMomentStats(v, 1, r, status);
    EXPECT_EQ(status, 172);
    EXPECT_EQ(r[0], 1.0f);
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(r[k], -999.0f);

    float untouched[5] = {5, 5, 5, 5, 5};
    SampleMomentStats(v, 0, untouched, status);
    EXPECT_EQ(status, 171);
    EXPECT_EQ(untouched[0], 5.0f);

    // Water levels: small spread on a large mean keeps its skew.
    const float levels[] = {400.1f, 400.2f, 400.3f, 400.9f};
    SampleMomentStats(levels, 4, r, status);
    const double m = (400.1 + 400.2 + 400.3 + 400.9) / 4;
    double m2 = 0, m3 = 0;
    for (double x : {400.1f, 400.2f, 400.3f, 400.9f}) {
        m2 += (x - m) * (x - m) / 4;
        m3 += (x - m) * (x - m) * (x - m) / 4;
    }
    EXPECT_NEAR(r[3], m3 / std::pow(m2, 1.5), 1e-4);

    double mean, sd, skew, kurt;
    const double dv[] = {1, 2, 3, 4};
    SampleMomentStatsD(4, dv, mean, sd, skew, kurt, status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(mean, 2.5);
    EXPECT_DOUBLE_EQ(kurt, static_cast<double>(1.64f));
    SampleMomentStatsD(0, dv, mean, sd, skew, kurt, status);
    EXPECT_EQ(status, 172);
    EXPECT_EQ(mean, -999.0);
}

TEST(LogMomentStats, MomentsOfBase10Logarithms)
{
    const float v[] = {10, 100, 1000, 10000};  // logs 1, 2, 3, 4
    float r[5];
    int32_t status = -1;
    LogMomentStats(v, 4, r, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(r[0], 2.5, 1e-5);
    EXPECT_NEAR(r[4], 1.64, 1e-4);
    const float bad[] = {1, 0, 2};
    r[0] = 42;
    LogMomentStats(bad, 3, r, status);
    EXPECT_EQ(status, 173);
    EXPECT_EQ(r[0], 42.0f);
}

TEST(LMomentStats, HandValuesAndTheCallersArrayStaysAsItWas)
{
    float v[] = {4, 2, 3, 1};
    float r[5];
    int32_t status = -1;
    LMomentStats(v, 4, r, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(r[0], 2.5, 1e-6);
    EXPECT_NEAR(r[1], 5.0 / 6.0, 1e-6);
    EXPECT_NEAR(r[2], 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(r[3], 0.0, 1e-6);
    EXPECT_NEAR(r[4], 0.0, 1e-6);
    EXPECT_EQ(v[0], 4.0f);
    EXPECT_EQ(v[3], 1.0f);

    // b0 = 4, b1 = 60/20 = 3, b2 = 150/60 = 2.5, b3 = 264/120 = 2.2
    const float w[] = {10, 1, 4, 2, 3};
    LMomentStats(w, 5, r, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(r[0], 4.0, 1e-6);
    EXPECT_NEAR(r[1], 2.0, 1e-6);
    EXPECT_NEAR(r[2], 0.5, 1e-6);
    EXPECT_NEAR(r[3], 0.5, 1e-6);
    EXPECT_NEAR(r[4], 0.5, 1e-6);
}

TEST(LMomentStats, SmallSamplesAndEqualValues)
{
    float r[5];
    int32_t status = 0;
    const float one[] = {3};
    LMomentStats(one, 1, r, status);
    EXPECT_EQ(status, 172);
    EXPECT_EQ(r[0], 3.0f);
    EXPECT_EQ(r[1], -999.0f);
    EXPECT_EQ(r[2], -999.0f);
    EXPECT_EQ(r[3], -999.0f);

    const float three[] = {1, 2, 4};
    LMomentStats(three, 3, r, status);
    EXPECT_EQ(status, 172);
    EXPECT_NEAR(r[1], 2.0 * (0 * 1 + 1 * 2 + 2 * 4) / 6.0 - 7.0 / 3.0, 1e-6);
    EXPECT_EQ(r[3], -999.0f);

    const float equal[] = {3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f};
    LMomentStats(equal, 7, r, status);
    EXPECT_EQ(status, 175);
    EXPECT_EQ(r[1], 0.0f);
    EXPECT_EQ(r[2], 0.0f);

    r[0] = 9;
    LMomentStats(equal, 0, r, status);
    EXPECT_EQ(status, 171);
    EXPECT_EQ(r[0], 9.0f);
}

TEST(LMomentRatios, UnbiasedAndPlottingPositionForms)
{
    const double x[] = {1, 2, 3, 4, 10};
    double m[4];
    int32_t status = -1;
    LMomentRatios(x, 5, m, 4, 0.0, 0.0, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(m[0], 4, 1e-12);
    EXPECT_NEAR(m[1], 2, 1e-12);
    EXPECT_NEAR(m[2], 0.5, 1e-12);
    EXPECT_NEAR(m[3], 0.5, 1e-12);

    // Plotting position p = (i - 0.35)/n: b_r = sum x p^r / n, by the closed forms.
    double b[4] = {};
    for (int i = 1; i <= 5; ++i)
        for (int r = 0; r < 4; ++r)
            b[r] += x[i - 1] * std::pow((i - 0.35) / 5.0, r) / 5.0;
    const double l2 = 2 * b[1] - b[0];
    const double l3 = 6 * b[2] - 6 * b[1] + b[0];
    const double l4 = 20 * b[3] - 30 * b[2] + 12 * b[1] - b[0];
    LMomentRatios(x, 5, m, 4, -0.35, 0.0, status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(m[0], b[0], 1e-12);
    EXPECT_NEAR(m[1], l2, 1e-12);
    EXPECT_NEAR(m[2], l3 / l2, 1e-12);
    EXPECT_NEAR(m[3], l4 / l2, 1e-12);

    LMomentRatios(x, 5, m, 4, -1.0, 0.0, status);
    EXPECT_EQ(status, 174);
    LMomentRatios(x, 5, m, 4, 0.5, 0.2, status);
    EXPECT_EQ(status, 174);
    LMomentRatios(x, 3, m, 4, 0.0, 0.0, status);
    EXPECT_EQ(status, 172);
    EXPECT_EQ(m[2], -999.0);
    EXPECT_EQ(m[3], -999.0);
    const double same[] = {2, 2, 2, 2};
    LMomentRatios(same, 4, m, 4, 0.0, 0.0, status);
    EXPECT_EQ(status, 175);
    double big[40];
    LMomentRatios(x, 5, big, 33, 0.0, 0.0, status);
    EXPECT_EQ(status, 173);
}

// ---- Sort ---------------------------------------------------------------------

TEST(ShellSortD, SortsEveryLengthIncludingTwoToFour)
{
    double four[] = {4, 2, 3, 1};
    ShellSortD(four, 4);
    EXPECT_EQ(std::vector<double>(four, four + 4), (std::vector<double>{1, 2, 3, 4}));

    std::vector<double> descending(2000);
    for (int i = 0; i < 2000; ++i)
        descending[i] = 2000 - i;
    ShellSortD(descending.data(), 2000);
    EXPECT_TRUE(std::is_sorted(descending.begin(), descending.end()));
    EXPECT_EQ(descending.front(), 1);

    std::mt19937 rng(7);
    std::uniform_real_distribution<double> dist(-5, 5);
    for (int n = 0; n <= 300; n += (n < 20 ? 1 : 37)) {
        std::vector<double> v(n);
        for (auto& x : v)
            x = std::round(dist(rng) * 4) / 4;  // ties too
        auto expected = v;
        std::sort(expected.begin(), expected.end());
        ShellSortD(v.data(), n);
        EXPECT_EQ(v, expected) << "n = " << n;
    }
}

// ---- GEV and gamma ------------------------------------------------------------

TEST(GevFromLMoments, PublishedExamplesAndTheClosedFormsOfTheGev)
{
    // Hosking's GEV: lambda2 = alpha (1 - 2^-k) Gamma(1+k) / k, tau3 = 2 (1 - 3^-k)/(1 - 2^-k) - 3.
    struct Case {
        double l1, l2, t3, k, alpha, xi;
    } cases[] = {
        {4.0, 2.0, 0.5, -0.4574, 1.4976, 1.9135},
        {2.5, 0.8333, 0.0, 0.2837753, 1.4714, 1.9819},
        {10.0, 3.0, -0.5, 0, 0, 0},
        {10.0, 3.0, -0.9, 0, 0, 0},  // Newton branch
        {10.0, 3.0, -0.98, 0, 0, 0},
        {10.0, 3.0, 0.9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const double lm[3] = {c.l1, c.l2, c.t3};
        double p[3];
        int32_t status = -1;
        GevFromLMoments(lm, p, status);
        EXPECT_EQ(status, 0) << c.t3;
        const double xi = p[0], alpha = p[1], k = p[2];
        if (c.alpha != 0) {
            EXPECT_NEAR(k, c.k, 1e-4) << c.t3;
            EXPECT_NEAR(alpha, c.alpha, 1e-4) << c.t3;
            EXPECT_NEAR(xi, c.xi, 1e-4) << c.t3;
        }
        const double g = std::exp(std::lgamma(1 + k));
        EXPECT_NEAR(2 * (1 - std::pow(3, -k)) / (1 - std::pow(2, -k)) - 3, c.t3, 2e-4) << c.t3;
        EXPECT_NEAR(alpha * (1 - std::pow(2, -k)) * g / k, c.l2, 1e-6 * c.l2 + 1e-4) << c.t3;
        EXPECT_NEAR(xi + alpha * (1 - g) / k, c.l1, 1e-6 * c.l1 + 1e-4) << c.t3;
    }
}

TEST(GevFromLMoments, GumbelLimitAndRefusals)
{
    // tau3 of the Gumbel distribution is 0.1699: shape 0, alpha = lambda2 / ln 2.
    const double gumbel[3] = {5.0, 1.0, 0.169925};
    double p[3] = {0, 0, 0};
    int32_t status = -1;
    GevFromLMoments(gumbel, p, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(p[2], 0.0);
    EXPECT_NEAR(p[1], 1.0 / 0.69314718, 1e-9);
    EXPECT_NEAR(p[0], 5.0 - 0.57721566 / 0.69314718, 1e-9);

    for (auto bad :
         {std::array<double, 3>{1, 0, 0.1}, std::array<double, 3>{1, 1, 1.0}, std::array<double, 3>{1, 1, -1.0}}) {
        double q[3] = {7, 7, 7};
        GevFromLMoments(bad.data(), q, status);
        EXPECT_EQ(status, 177);
        EXPECT_EQ(q[0], 7);
    }
}

TEST(LogGamma, AgreesWithTheStandardLibrary)
{
    for (double x : {1e-9, 1e-7, 0.001, 0.5, 1.0, 1.0000001, 1.5, 2.0, 2.00000005, 3.7, 12.9, 13.0, 50.0, 1e6, 1e10}) {
        EXPECT_NEAR(LogGamma(x), std::lgamma(x), 1e-9 * std::max(1.0, std::fabs(std::lgamma(x)))) << x;
    }
    EXPECT_EQ(LogGamma(0.0), 0.0);
    EXPECT_EQ(LogGamma(-2.0), 0.0);
    EXPECT_EQ(LogGamma(3e36), 0.0);
}

// ---- Calendar -----------------------------------------------------------------

TEST(Calendar, DayNumbersOfKnownDates)
{
    EXPECT_EQ(DateToDay(1, 1, 1900), 1);
    EXPECT_EQ(DateToDay(31, 12, 1900), 365);
    EXPECT_EQ(DateToDay(1, 3, 1900), 60);  // 1900 is no leap year
    EXPECT_EQ(DateToDay(1, 10, 1948), 17806);
    EXPECT_EQ(DateToDay(29, 2, 2000), 36584);
    EXPECT_EQ(DateToDay(1, 3, 2000), 36585);
    EXPECT_EQ(DateToDay(1, 13, 1999), DateToDay(1, 1, 2000));
    EXPECT_EQ(DateToDay(1, 0, 2000), DateToDay(1, 12, 1999));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_TRUE(IsLeapYear(2024));
}

TEST(Calendar, DayNumbersAndDatesAgreeWithAWalkThroughTheCalendar)
{
    int expected = 0;
    for (int y = 1900; y <= 2104; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysIn(m, y); ++d) {
                ++expected;
                if (d == 1 || d == DaysIn(m, y) || (m == 2 && d >= 28)) {
                    ASSERT_EQ(DateToDay(d, m, y), expected) << d << "/" << m << "/" << y;
                    int dd, mm, yy;
                    DayToDate(expected, dd, mm, yy);
                    ASSERT_EQ(dd, d);
                    ASSERT_EQ(mm, m);
                    ASSERT_EQ(yy, y);
                }
            }
        }
    }
    EXPECT_EQ(SlowDayNumber(1, 10, 1948), 17806);
}

TEST(Calendar, StepDatesAreExactAcrossDaysLeapDaysAndWaterYears)
{
    int month, day, year, hour, minute;
    const int firstDay = DateToDay(1, 10, 1999);  // water year 2000
    StepToDateTime(1, firstDay, 1, 15, month, day, year, hour, minute);
    EXPECT_EQ(std::vector<int>({month, day, year, hour, minute}), std::vector<int>({10, 1, 1999, 0, 15}));
    StepToDateTime(1, firstDay, 96, 15, month, day, year, hour, minute);
    EXPECT_EQ(std::vector<int>({month, day, year, hour, minute}), std::vector<int>({10, 2, 1999, 0, 0}));

    // Independent: end of step t is t * step minutes after 1 Oct 1999 00:00.
    struct Case {
        int stepMinutes;
        int64_t step;
    } cases[] = {{15, 14688}, {15, 14689}, {5, 44065}, {60, 3672}, {60, 8784}, {10, 1000000}, {15, 5259456}};
    for (const auto& c : cases) {
        const int64_t end = c.step * c.stepMinutes;
        int dayNo = SlowDayNumber(1, 10, 1999) + static_cast<int>(end / 1440);
        int ey = 1900, em = 1;
        while (dayNo > (Leap(ey) ? 366 : 365)) {
            dayNo -= Leap(ey) ? 366 : 365;
            ++ey;
        }
        while (dayNo > DaysIn(em, ey)) {
            dayNo -= DaysIn(em, ey);
            ++em;
        }
        StepToDateTime(1, firstDay, static_cast<int32_t>(c.step), c.stepMinutes, month, day, year, hour, minute);
        EXPECT_EQ(std::vector<int>({month, day, year, hour, minute}),
                  std::vector<int>({em, dayNo, ey, static_cast<int>(end % 1440 / 60), static_cast<int>(end % 60)}))
            << c.step << " x " << c.stepMinutes;
    }
    // 15-minute steps: 29 Feb 2000 00:15 is step 151 days * 96 + 1 (Oct..Feb: 31+30+31+31+28 = 151).
    StepToDateTime(1, firstDay, 151 * 96 + 1, 15, month, day, year, hour, minute);
    EXPECT_EQ(std::vector<int>({month, day, year, hour, minute}), std::vector<int>({2, 29, 2000, 0, 15}));
    // A first step other than 1.
    StepToDateTime(97, firstDay + 1, 97 + 95, 15, month, day, year, hour, minute);
    EXPECT_EQ(std::vector<int>({month, day, year, hour, minute}), std::vector<int>({10, 3, 1999, 0, 0}));
}

TEST(Calendar, DateToStep)
{
    int32_t step = 0, status = 55;
    DateToStep(10, 2, 1999, 15, 2000, step, status);
    EXPECT_EQ(step, 97);
    EXPECT_EQ(status, 55);  // left as it was
    DateToStep(10, 1, 1999, 60, 2000, step, status);
    EXPECT_EQ(step, 1);
    DateToStep(3, 1, 2000, 60, 2000, step, status);
    EXPECT_EQ(step, 152 * 24 + 1);  // Oct..Feb of a leap year: 152 days
    DateToStep(9, 30, 1999, 15, 2000, step, status);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(status, 176);
    status = 0;
    step = 5;
    DateToStep(10, 2, 1999, 0, 2000, step, status);
    EXPECT_EQ(status, 173);
    EXPECT_EQ(step, 5);
}

// ---- Tables -------------------------------------------------------------------

TEST(TableInterpolate, InsideTheTableAndAtItsEntries)
{
    // A sentinel row after the table proves the length is respected.
    const float x[] = {0, 1, 3, 4, 1000};
    const float y[] = {10, 20, 40, 30, -1e6f};
    const float q[] = {0, 0.5f, 1, 2, 3.5f};
    float r[5];
    TableInterpolate(4, x, y, 5, q, r);
    EXPECT_FLOAT_EQ(r[0], 10);
    EXPECT_FLOAT_EQ(r[1], 15);
    EXPECT_FLOAT_EQ(r[2], 20);
    EXPECT_FLOAT_EQ(r[3], 30);
    EXPECT_FLOAT_EQ(r[4], 35);
}

TEST(TableInterpolate, BeyondTheTableExtendsOrClamps)
{
    const float x[] = {0, 1, 3, 4, 1000};
    const float y[] = {10, 20, 40, 30, -1e6f};
    EXPECT_FLOAT_EQ(TableInterpolate(4, x, y, 4.0f), 30);
    EXPECT_FLOAT_EQ(TableInterpolate(4, x, y, 5.0f), 20);  // last segment extended
    EXPECT_FLOAT_EQ(TableInterpolate(4, x, y, 5.0f, TableEnd::Clamp), 30);
    EXPECT_FLOAT_EQ(TableInterpolate(4, x, y, -1.0f), 0);
    EXPECT_FLOAT_EQ(TableInterpolate(4, x, y, -1.0f, TableEnd::Clamp), 10);
    EXPECT_FLOAT_EQ(TableInterpolate(1, x, y, 7.0f), 10);
    EXPECT_FLOAT_EQ(TableInterpolate(0, x, y, 7.0f), 0);
    const float flat[] = {2, 2};
    EXPECT_FLOAT_EQ(TableInterpolate(2, flat, y, 5.0f), 10);
}

TEST(Gringorten, ReturnPeriodsAndExceedance)
{
    EXPECT_NEAR(GringortenReturnPeriod(30, 30), 30.12 / 0.56, 1e-4);  // 53.79
    EXPECT_NEAR(GringortenReturnPeriod(30, 1), 30.12 / 29.56, 1e-6);
    EXPECT_NEAR(GringortenExceedance(30, 30), 0.56 / 30.12, 1e-7);
}
