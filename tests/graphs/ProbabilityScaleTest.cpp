// The normal-probability scale of the frequency graphs against published standard normal
// deviates (any table of the normal distribution, to six decimals).
#include "graphs/ProbabilityScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rainmere::graphs {
namespace {

constexpr double Tol = 1e-6;

TEST(ProbabilityScale, NormalDeviatesOfTheTables)
{
    const struct {
        double p, z;
    } table[] = {{0.5, 0.0},        {0.8, 0.841621},   {0.9, 1.281552},  {0.95, 1.644854},  {0.96, 1.750686},
                 {0.975, 1.959964}, {0.98, 2.053749},  {0.99, 2.326348}, {0.995, 2.575829}, {0.998, 2.878162},
                 {0.999, 3.090232}, {0.01, -2.326348}, {0.1, -1.281552}, {0.2, -0.841621}};
    for (const auto& row : table)
        EXPECT_NEAR(NormalDeviate(row.p), row.z, Tol) << "p = " << row.p;
    for (const double p : {0.0, 1.0, -0.1, 1.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(std::isnan(NormalDeviate(p))) << "p = " << p;
}

TEST(ProbabilityScale, ReturnPeriodsLieAtTheDeviateOfTheirNonExceedance)
{
    const struct {
        double years, z;
    } table[] = {{2, 0.0},        {1.25, -0.841621}, {5, 0.841621},         {10, 1.281552},
                 {20, 1.644854},  {25, 1.750686},    {50, 2.053749},        {100, 2.326348},
                 {200, 2.575829}, {1000, 3.090232},  {1.0 / 0.9, -1.281552}};
    for (const auto& row : table) {
        const std::optional<double> z = ReturnPeriodPosition(row.years);
        ASSERT_TRUE(z) << row.years;
        EXPECT_NEAR(*z, row.z, Tol) << "T = " << row.years;
    }
    // Every year's event, shorter periods and non-numbers have no place on the scale.
    for (const double years :
         {1.0, 0.5, 0.0, -3.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(ReturnPeriodPosition(years)) << years;
}

TEST(ProbabilityScale, TicksAreLabelledReturnPeriodsAtTheirDeviates)
{
    const std::vector<ProbabilityTick> all = ReturnPeriodTicks(-4, 4);
    const struct {
        const char* label;
        double z;
    } expected[] = {{"1.01", -2.326348}, {"1.11", -1.281552}, {"1.25", -0.841621}, {"2", 0.0},
                    {"5", 0.841621},     {"10", 1.281552},    {"25", 1.750686},    {"50", 2.053749},
                    {"100", 2.326348},   {"200", 2.575829},   {"500", 2.878162},   {"1000", 3.090232}};
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].label, expected[i].label);
        EXPECT_NEAR(all[i].position, expected[i].z, Tol) << expected[i].label;
        EXPECT_NEAR(all[i].exceedance, 1.0 / std::stod(expected[i].label), 0.002) << expected[i].label;
    }
    // Only the ticks inside the extent, ends included.
    std::vector<std::string> inside;
    for (const ProbabilityTick& t : ReturnPeriodTicks(0.0, 2.1))
        inside.push_back(t.label);
    EXPECT_EQ(inside, (std::vector<std::string>{"2", "5", "10", "25", "50"}));
    EXPECT_TRUE(ReturnPeriodTicks(3.2, 5).empty());
}

TEST(ProbabilityScale, CrowdedLabelsGiveWayToTheMainPeriods)
{
    const std::vector<ProbabilityTick> ticks = ReturnPeriodTicks(-2.5, 2.5);
    const struct {
        double gap;
        std::vector<std::string> labels;
    } cases[] = {
        {0.0, {"1.01", "1.11", "1.25", "2", "5", "10", "25", "50", "100"}},
        // 50 lies 0.27 from 100.
        {0.3, {"1.01", "1.11", "1.25", "2", "5", "10", "25", "100"}},
        // 5 and 25 lie within 0.5 of 10, 1.25 within 0.5 of 1.11.
        {0.5, {"1.01", "1.11", "2", "10", "100"}},
        // Even the main periods give way: 100 lies 1.04 from 10.
        {1.1, {"1.01", "2", "10"}},
    };
    for (const auto& c : cases) {
        const std::vector<ProbabilityTick> kept = SpacedTicks(ticks, std::vector<double>(ticks.size(), c.gap), 0.0);
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            labels.push_back(kept[i].label);
            if (i > 0)
                EXPECT_GE(kept[i].position - kept[i - 1].position, c.gap);
        }
        EXPECT_EQ(labels, c.labels) << "gap " << c.gap;
    }
    // Each pair by its own widths: 50 and 100 lie 0.272601 apart.
    const std::vector<ProbabilityTick> pair = ReturnPeriodTicks(1.9, 2.4);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(SpacedTicks(pair, {0.2, 0.3}, 0.02).size(), 2u);  // needs 0.27
    const std::vector<ProbabilityTick> one = SpacedTicks(pair, {0.2, 0.3}, 0.03);
    ASSERT_EQ(one.size(), 1u);  // needs 0.28: 100 stays
    EXPECT_EQ(one[0].label, "100");
}

TEST(ProbabilityScale, RangeCoversTheCurvesAndTheAskedPeriods)
{
    const double z2 = 0.0, z10 = 1.281552, z100 = 2.326348;
    const struct {
        double lowest, highest, from, to, margin, expectFrom, expectTo;
    } cases[] = {
        {2, 100, 0, 0, 0, z2, z100},
        {5, 50, 2, 100, 0, z2, z100},       // the asked periods widen the curves' own
        {2, 200, 1, 100, 0, z2, 2.575829},  // 1 year asks nothing: it has no place
        {0.5, 1, 0, 0, 0, z2, z100},        // no curve to place: 2 to 100 years
        {0, 0, 1, 500, 0, z2, z100},        // whatever is asked
        {2, 100, 0, 0, 0.1, -0.1 * z100, 1.1 * z100},
        {10, 10, 0, 0, 0.03, z10 - 0.5, z10 + 0.5},  // one position: half a deviate either side
    };
    for (const auto& c : cases) {
        const ProbabilityRange r = ReturnPeriodRange(c.lowest, c.highest, c.from, c.to, c.margin);
        EXPECT_NEAR(r.from, c.expectFrom, Tol) << c.lowest << ".." << c.highest;
        EXPECT_NEAR(r.to, c.expectTo, Tol) << c.lowest << ".." << c.highest;
    }
}

}  // namespace
}  // namespace rainmere::graphs
