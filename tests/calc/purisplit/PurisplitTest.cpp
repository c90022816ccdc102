// Water-quality design flows: the 91 % daily volume and the on-line and off-line
// design flows against brute-force searches written here, the step factor, the
// splitter by hand, and the status codes.
#include "Purisplit.h"
#include "StatsTestSeries.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

using namespace rainmere;

namespace {

class PurisplitTest : public testing::Test {
protected:
    statcal::SeriesFile Write(const std::vector<float>& flow)
    {
        const std::string path = statstest::TestFile("inflow.da");
        // The inflow is series 1 of a link file of 7 series.
        std::vector<std::vector<float>> series(7, std::vector<float>(flow.size(), 99.0f));
        series[0] = flow;
        statstest::WriteSeries(path, series);
        buffer_.assign(7 * 10000, 0.0f);
        return statstest::OpenSeries(path, 7);
    }
    std::vector<float> buffer_;
};

std::vector<float> StormFlows(std::size_t steps, unsigned seed)
{
    std::mt19937 random(seed);
    std::exponential_distribution<float> storm(0.5f);
    std::bernoulli_distribution raining(0.05);
    std::vector<float> flow(steps);
    for (float& q : flow)
        q = raining(random) ? storm(random) : (raining(random) ? 0.0f : 0.01f);
    return flow;
}

TEST_F(PurisplitTest, DailyVolumeAtTheRankWhereLargerDaysHoldNinePercent)
{
    const int32_t minutes = 60;
    std::vector<float> flow = StormFlows(24 * 4500 + 10, 5);  // 4,500 whole days and a part day
    for (int d = 100; d < 120; ++d)
        std::fill_n(flow.begin() + d * 24, 24, 0.0f);  // days without flow are not stored
    const statcal::SeriesFile file = Write(flow);
    purisplit::DailyResult r;
    ASSERT_EQ(purisplit::DailyDischarge(file, {1, static_cast<int64_t>(flow.size()), minutes}, buffer_, r), 0);

    std::vector<double> days;
    for (std::size_t d = 0; (d + 1) * 24 <= flow.size(); ++d) {
        float sum = 0;
        for (int h = 0; h < 24; ++h)
            sum += flow[d * 24 + h];
        if (sum > 0)
            days.push_back(sum * 3600.0);
    }
    const double total = std::accumulate(days.begin(), days.end(), 0.0);
    std::sort(days.begin(), days.end(), std::greater<>());
    std::size_t rank = 1;
    for (double larger = 0; larger < 0.09 * total; ++rank)
        larger += days[rank - 1];
    EXPECT_NEAR(r.years, static_cast<double>(flow.size()) / 8766.0, 1e-5);
    EXPECT_NEAR(r.totalVolume, total / 43560.0, 1e-4 * total / 43560.0);
    EXPECT_EQ(r.dayCount, 4000);  // only the 4,000 largest days are kept
    EXPECT_EQ(r.rank, static_cast<int32_t>(rank));
    EXPECT_NEAR(r.dailyVolume91, days[rank - 1], 1e-3 * days[rank - 1]);
    EXPECT_NEAR(r.largestDays[0], days[0], 1e-3 * days[0]);
    EXPECT_NEAR(r.largestDays[3999], days[3999], 1e-3 * days[3999]);
}

TEST_F(PurisplitTest, DailyVolumeOfARecordWithoutFlow)
{
    const statcal::SeriesFile file = Write(std::vector<float>(96 * 30, 0.0f));
    purisplit::DailyResult r;
    EXPECT_EQ(purisplit::DailyDischarge(file, {1, 96 * 30, 15}, buffer_, r), purisplit::DailyNotFound);
    EXPECT_EQ(r.rank, 0);
    EXPECT_EQ(r.dayCount, 0);
    EXPECT_EQ(r.totalVolume, 0.0f);
}

TEST_F(PurisplitTest, OnlineAndOfflineFlowsAgainstABruteForceSearch)
{
    const std::vector<float> flow = StormFlows(96 * 800, 9);
    const statcal::SeriesFile file = Write(flow);
    double sum = 0;
    int positive = 0;
    for (float q : flow) {
        sum += q;
        positive += q > 0;
    }
    std::vector<double> large;
    for (float q : flow)
        if (q > 5.0 * sum / positive)
            large.push_back(q);
    std::sort(large.begin(), large.end(), std::greater<>());
    const double target = 0.09 * sum;
    std::size_t online = 0, offline = 0;
    for (std::size_t r = 1; r <= large.size() && !online; ++r)
        if (std::accumulate(large.begin(), large.begin() + (r - 1), 0.0) >= target)
            online = r;
    for (std::size_t r = 2; r <= large.size() && !offline; ++r) {
        double excess = 0;
        for (std::size_t k = 0; k < r; ++k)
            excess += large[k] - large[r - 1];
        if (excess >= target)
            offline = r;
    }
    ASSERT_GT(online, 0u);
    ASSERT_GT(offline, 0u);

    purisplit::HourlyResult r;
    ASSERT_EQ(purisplit::HourlyDischarge(file, {1, static_cast<int64_t>(flow.size()), 15}, 20.0f, 60.0f, buffer_, r),
              0);
    EXPECT_EQ(r.largeFlows.size(), large.size());
    EXPECT_EQ(r.onlineRank, static_cast<int32_t>(online));
    EXPECT_EQ(r.offlineRank, static_cast<int32_t>(offline));
    EXPECT_EQ(r.onlineFlow, static_cast<float>(large[online - 1]));
    EXPECT_EQ(r.onlineDesignFlow, r.onlineFlow);  // factor 1 at 15 minutes
    EXPECT_EQ(r.offlineDesignFlow, r.offlineFlow);
    EXPECT_NEAR(r.totalVolume, 900.0 * sum / 43560.0, 1e-4 * 900.0 * sum / 43560.0);

    // At 60 minutes with 20 % outwash and 60 % impervious the factor is 1.0884.
    ASSERT_EQ(purisplit::HourlyDischarge(file, {1, static_cast<int64_t>(flow.size()), 60}, 20.0f, 60.0f, buffer_, r),
              0);
    EXPECT_NEAR(r.onlineDesignFlow, r.onlineFlow * 1.0884f, 1e-5f * r.onlineDesignFlow);

    EXPECT_EQ(purisplit::HourlyDischarge(file, {1, 9600, 15}, 100.0f, 60.0f, buffer_, r), 0);
    EXPECT_EQ(purisplit::HourlyDischarge(file, {1, 9600, 15}, 100.5f, 60.0f, buffer_, r), purisplit::OutwashOutOfRange);
}

TEST_F(PurisplitTest, HourlyFlowsOfARecordWithoutFlow)
{
    const statcal::SeriesFile file = Write(std::vector<float>(96 * 30, 0.0f));
    purisplit::HourlyResult r;
    EXPECT_EQ(purisplit::HourlyDischarge(file, {1, 96 * 30, 15}, 0.0f, 60.0f, buffer_, r), purisplit::NeitherFound);
    EXPECT_TRUE(r.largeFlows.empty());
    EXPECT_EQ(r.onlineFlow, 999.0f);
    EXPECT_EQ(r.offlineFlow, 999.0f);
    EXPECT_EQ(r.onlineDesignFlow, 999.0f);
    EXPECT_EQ(r.offlineDesignFlow, 999.0f);
}

TEST(PurisplitSplitter, HeadsAndBaffleLengthByHand)
{
    const purisplit::SplitterResult r = purisplit::SplitterCalc(1.0f, 6.0f, 10.0f);
    const double area = 0.7853975 * 0.25;
    const double h1 = std::pow(1.0 / 0.62 / area, 2) * 0.5 / 32.2;
    const double h2 = std::pow(1.1 / 0.62 / area, 2) * 0.5 / 32.2;
    const double hw = h2 - h1, qw = (10.0 - 1.1) / 3.33;
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.head, h1, 1e-5);  // 1.0478 ft
    EXPECT_NEAR(r.ratio, h1 / 0.5, 1e-5);
    EXPECT_NEAR(r.headAt110, h2, 1e-5);
    EXPECT_NEAR(r.baffleLength, std::min(qw / std::pow(hw, 1.5) + 0.2 * hw, qw / (0.8 * std::pow(hw, 1.5))), 1e-3);

    EXPECT_EQ(purisplit::SplitterCalc(10.0f, 6.0f, 10.0f).status, 0);  // equal to the 100-year flow
    EXPECT_EQ(purisplit::SplitterCalc(10.5f, 6.0f, 10.0f).status, purisplit::FlowAbove100Year);
    EXPECT_EQ(purisplit::SplitterCalc(1.0f, 0.0005f, 10.0f).status, purisplit::DiameterTooSmall);
    // No design flow: no weir head, no baffle length (rather than a division by 0).
    const purisplit::SplitterResult none = purisplit::SplitterCalc(0.0f, 6.0f, 10.0f);
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.head, 0.0f);
    EXPECT_EQ(none.baffleLength, -999.0f);
}

TEST(PurisplitSplitter, NoBaffleWallWhereTheWeirHasNoFlowToPass)
{
    // 1.1 x Q at or above the 100-year flow: the weir flow (WQ100 - 1.1 Q) / 3.33 is
    // not positive, so the wall has no length (the formula alone gives a negative one).
    for (const float q : {10.0f, 9.5f, 10.0f / 1.1f + 0.01f}) {
        const purisplit::SplitterResult r = purisplit::SplitterCalc(q, 6.0f, 10.0f);
        EXPECT_EQ(r.status, 0) << q;
        EXPECT_EQ(r.baffleLength, 0.0f) << q;
        EXPECT_NEAR(r.head, std::pow(q / 0.62 / (0.7853975 * 0.25), 2) * 0.5 / 32.2, 1e-4) << q;
    }
    // Just below that flow the weir still carries a little and gets a length by hand.
    const purisplit::SplitterResult r = purisplit::SplitterCalc(9.0f, 6.0f, 10.0f);
    const double area = 0.7853975 * 0.25;
    const double hw = (std::pow(9.9 / 0.62 / area, 2) - std::pow(9.0 / 0.62 / area, 2)) * 0.5 / 32.2;
    const double qw = (10.0 - 9.9) / 3.33;
    const double expected = std::min(qw / std::pow(hw, 1.5) + 0.2 * hw, qw / (0.8 * std::pow(hw, 1.5)));
    EXPECT_GT(r.baffleLength, 0.0f);
    EXPECT_NEAR(r.baffleLength, expected, 1e-3 * expected + 1e-4);
}

TEST(PurisplitFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    std::vector<float> flow(96 * 3, 0.0f);
    std::fill_n(flow.begin(), 96, 1.0f);
    std::fill_n(flow.begin() + 96, 96, 2.0f);
    const std::string name = statstest::RelativeTestFile("purisplit_face.da");
    statstest::WriteSeries(name, {flow});
    auto field = statstest::NameField(name);
    int32_t s = 1, series = 1, steps = static_cast<int32_t>(flow.size()), minutes = 15, blockLength = 10000;
    std::vector<float> buffer(10000);

    auto* daily =
        libbind::Bind<void(const char*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*, int32_t*,
                           int32_t*, float*, float*, int32_t*, int32_t*)>("Purisplit", "DailyDischarge");
    float years = 0, total = 0, volume91 = 0;
    int32_t rank = -1, dayCount = -1, status = -1;
    std::vector<float> largest(4000, -1.0f);
    daily(field.data(), &s, &series, &steps, &minutes, &years, &total, &volume91, &rank, &dayCount, largest.data(),
          buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dayCount, 2);
    EXPECT_EQ(rank, 2);  // the largest day alone holds more than 9 %
    EXPECT_FLOAT_EQ(volume91, 96 * 900.0f);
    EXPECT_FLOAT_EQ(largest[0], 2 * 96 * 900.0f);
    EXPECT_EQ(largest[2], 0.0f);
    EXPECT_FLOAT_EQ(total, 3 * 96 * 900.0f / 43560.0f);

    auto* hourly =
        libbind::Bind<void(const char*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*, float*, float*,
                           int32_t*, float*, int32_t*, float*, float*, int32_t*, float*, float*, int32_t*, int32_t*)>(
            "Purisplit", "HourlyDischarge");
    float outwash = 100.5f, impervious = 60.0f, online = -1, offline = -1, onDesign = -1, offDesign = -1;
    int32_t onRank = -1, offRank = -1, count = -1;
    std::vector<float> flows(2000000);
    hourly(field.data(), &s, &series, &steps, &minutes, &outwash, &impervious, &years, &total, &online, &onRank,
           &offline, &offRank, &onDesign, &offDesign, &count, flows.data(), buffer.data(), &blockLength, &status);
    EXPECT_EQ(status, 245);
    EXPECT_EQ(online, -1.0f);  // left as it was

    auto* splitter = libbind::Bind<void(float*, float*, float*, float*, float*, float*, float*, int32_t*)>(
        "Purisplit", "SplitterCalc");
    float q = 1.0f, diameter = 6.0f, q100 = 10.0f, head = 0, ratio = 0, head110 = 0, length = 0;
    status = 0;
    splitter(&q, &diameter, &q100, &head, &ratio, &head110, &length, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(head, 1.0478f, 1e-3);
    q = 11.0f;
    splitter(&q, &diameter, &q100, &head, &ratio, &head110, &length, &status);
    EXPECT_EQ(status, 252);
}

}  // namespace
