// Peakfill against hand calculation: three maxima at their Gringorten return periods
// (n + 0.12) / (m - 0.44), m the rank from the largest: 1.21875, 2 and 5.5714 years; and
// position 10, the 500-year flow, by the rule of positions 1 to 8.
#include "Peakfill.h"
#include "PeakfillFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace rainmere;
using namespace rainmere::peakfill;

namespace {

const std::vector<float> ThreePeriods{3.12f / 2.56f, 3.12f / 1.56f, 3.12f / 0.56f};

std::array<float, QuantileCount> Seeded()
{
    std::array<float, QuantileCount> q{};
    for (int i = 0; i < QuantileCount; ++i)
        q[static_cast<std::size_t>(i)] = 1000.0f + static_cast<float>(i);
    return q;
}

}  // namespace

TEST(Peakfill, InterpolatesInLogFlowAgainstLogReturnPeriod)
{
    struct Case {
        std::vector<float> ranked;
        float fiveYear;  // by hand
    };
    // w = ln(5 / 2) / ln(5.5714 / 2) = 0.894388
    for (const Case& c :
         {Case{{10.0f, 20.0f, 40.0f}, 20.0f * std::pow(2.0f, 0.894388f)}, Case{{0.0f, 0.0f, 4.0f}, 4.0f * 0.894388f}}) {
        auto q = Seeded();
        EXPECT_EQ(InterpolatePeakFlow(c.ranked, ThreePeriods, q), Interpolated);
        EXPECT_EQ(q[0], NoValue) << "1.1601 years lies below the record";
        EXPECT_EQ(q[1], c.ranked[1]) << "the middle maximum sits at exactly 2 years";
        EXPECT_NEAR(q[2], c.fiveYear, 1e-4f * c.fiveYear);
        for (int k = 3; k < 8; ++k)
            EXPECT_EQ(q[static_cast<std::size_t>(k)], NoValue) << "position " << k + 1;
        EXPECT_EQ(q[8], 1008.0f) << "position 9 stays as the caller passed it";
        EXPECT_EQ(q[9], NoValue) << "500 years lies beyond the record";
    }
}

TEST(Peakfill, Position10IsThe500YearFlowByTheSameRule)
{
    // Plotting positions that reach past 500 years (no Gringorten record of at most 250
    // maxima does: 250.12 / 0.56 = 446.6 years): 500 lies between 400 and 600 years,
    // w = ln(500 / 400) / ln(600 / 400) = 0.550347, so 10 x 2^w = 14.6445 cfs.
    const std::vector<float> ranked{5.0f, 10.0f, 20.0f};
    const std::vector<float> periods{100.0f, 400.0f, 600.0f};
    auto q = Seeded();
    EXPECT_EQ(InterpolatePeakFlow(ranked, periods, q), Interpolated);
    EXPECT_NEAR(q[9], 14.6445f, 1e-3f);
    // 200 years between 100 and 400: w = ln 2 / ln 4 = 0.5, 5 x 2^0.5.
    EXPECT_NEAR(q[7], 5.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(q[8], 1008.0f);
    // A largest position of exactly 500 years gives the largest maximum.
    q = Seeded();
    EXPECT_EQ(InterpolatePeakFlow(ranked, std::vector<float>{100.0f, 400.0f, 500.0f}, q), Interpolated);
    EXPECT_EQ(q[9], 20.0f);
}

TEST(Peakfill, LongRecordReachesEveryPeriodUpTo100Years)
{
    // 61 maxima 1..61 cfs: the largest sits at 61.12 / 0.56 = 109 years.
    std::vector<float> ranked, periods;
    for (int i = 1; i <= 61; ++i) {
        ranked.push_back(static_cast<float>(i));
        periods.push_back(61.12f / (static_cast<float>(62 - i) - 0.44f));
    }
    auto q = Seeded();
    EXPECT_EQ(InterpolatePeakFlow(ranked, periods, q), Interpolated);
    for (int k = 0; k < 7; ++k) {
        EXPECT_NE(q[static_cast<std::size_t>(k)], NoValue);
        if (k > 0) {
            EXPECT_GT(q[static_cast<std::size_t>(k)], q[static_cast<std::size_t>(k - 1)]);
        }
    }
    EXPECT_EQ(q[7], NoValue);
    EXPECT_EQ(q[9], NoValue);
    // 100 years between ranks 1 (109.14 years, 61 cfs) and 2 (39.95 years, 60 cfs).
    const double w = std::log(100.0 / (61.12 / 1.56)) / std::log((61.12 / 0.56) / (61.12 / 1.56));
    EXPECT_NEAR(q[6], std::exp(std::log(60.0) + w * std::log(61.0 / 60.0)), 1e-3);
}

TEST(Peakfill, UnusableInputGivesNoValues)
{
    auto q = Seeded();
    EXPECT_EQ(InterpolatePeakFlow({}, {}, q), NoMaxima);
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        EXPECT_EQ(q[static_cast<std::size_t>(k)], NoValue) << "position " << k + 1;
    EXPECT_EQ(q[8], 1008.0f);
    q = Seeded();
    const std::vector<float> unsorted{40.0f, 20.0f, 10.0f};
    EXPECT_EQ(InterpolatePeakFlow(unsorted, ThreePeriods, q), NotAscending);
    EXPECT_EQ(q[1], NoValue);
    EXPECT_EQ(q[9], NoValue);
    EXPECT_EQ(q[8], 1008.0f);
}

TEST(PeakfillFace, InterpolatePeakFlowThroughLib)
{
    auto* f = libbind::Bind<InterpolatePeakFlowFunction>("Peakfill", "InterpolatePeakFlow");
    const std::vector<float> ranked{10.0f, 20.0f, 40.0f};
    auto q = Seeded();
    int32_t n = 3, status = -1;
    f(&n, ranked.data(), ThreePeriods.data(), q.data(), &status);
    EXPECT_EQ(status, Interpolated);
    EXPECT_EQ(q[1], 20.0f);
    EXPECT_EQ(q[9], NoValue);
    n = 251;
    q = Seeded();
    f(&n, ranked.data(), ThreePeriods.data(), q.data(), &status);
    EXPECT_EQ(status, BadCount);
    EXPECT_EQ(q[1], 1001.0f);
    EXPECT_EQ(q[9], 1009.0f);
}
