// Level-pool routing core: the shared lookup and sub-step routines, closed-form and
// independent numerical solutions, and the volume balance over long records.
#include "Storwalk.h"
#include "LevelPool.h"
#include "PondFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

using namespace rainmere;
using namespace rainmere::storwalk;
using namespace rainmere::storwalk::testing;

namespace {

// ---- Shared routines ------------------------------------------------------------

TEST(LevelPoolShared, TableLookupInterpolatesHoldsBelowAndExtrapolatesAbove)
{
    const float x[] = {1.0f, 2.0f, 4.0f, 8.0f};
    const float y[] = {10.0f, 20.0f, 30.0f, 70.0f};
    struct Case {
        double x, y;
    } cases[] = {{0.0, 10.0}, {1.0, 10.0}, {1.5, 15.0}, {2.0, 20.0}, {3.0, 25.0},
                 {4.0, 30.0}, {6.0, 50.0}, {8.0, 70.0}, {10.0, 90.0}};
    int cursor = 0;
    for (const Case& c : cases)
        EXPECT_NEAR(levelpool::TableLookup(c.x, x, y, 4, cursor), c.y, 1e-9) << "x = " << c.x;
    // Zero-width interval gives its lower row.
    const float flatX[] = {0.0f, 1.0f, 1.0f, 2.0f};
    const float flatY[] = {0.0f, 5.0f, 7.0f, 9.0f};
    EXPECT_NEAR(levelpool::TableLookup(1.5, flatX, flatY, 4, cursor), 8.0, 1e-9);
}

TEST(LevelPoolShared, LookupResultDoesNotDependOnTheRememberedPosition)
{
    std::vector<float> x, y;
    for (int i = 0; i < 100; ++i) {
        x.push_back(static_cast<float>(i * i * 0.01));
        y.push_back(static_cast<float>(std::sqrt(i) + (i % 7)));
    }
    x[40] = x[41] = x[42];  // a run of equal values
    Lcg rng(7);
    for (int k = 0; k < 2000; ++k) {
        const double v = rng.Uniform() * 110.0 - 5.0;
        int fresh = 0;
        int remembered = static_cast<int>(rng.Uniform() * 120.0);
        EXPECT_EQ(levelpool::TableLookup(v, x.data(), y.data(), 100, fresh),
                  levelpool::TableLookup(v, x.data(), y.data(), 100, remembered));
    }
}

TEST(LevelPoolShared, IntervalTimeConstants)
{
    struct Case {
        double dS, dO, t;
    } cases[] = {
        {1.0, 0.00005, 3600.0},  // outflow hardly changes
        {0.01, 1.0, 871.0},      // 43,560 * 0.01 / 0.5 = 871.2, truncated
        {0.0, 1.0, 1.0},         // 0 becomes 1
        {-0.5, 1.0, 1.0},        // negative becomes 1
        {1.0, 2.0, 43560.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelpool::IntervalTimeConstant(c.dS, c.dO), c.t) << c.dS << " " << c.dO;
}

TEST(LevelPoolShared, SubStepLadders)
{
    struct Case {
        double t, fine, coarse;
    } cases[] = {{0.5, 1, 300},        {4.9, 1, 300},         {5, 5, 300},           {12, 10, 300},
                 {19.9, 15, 300},      {25, 20, 300},         {59, 30, 300},         {100, 60, 300},
                 {899, 300, 300},      {900, 900, 900},       {3599, 900, 900},      {3600, 3600, 3600},
                 {7500, 10800, 10800}, {21599, 10800, 10800}, {25000, 21600, 21600}, {90000, 90000, 90000}};
    for (const Case& c : cases) {
        EXPECT_EQ(levelpool::FineSubStep(c.t), c.fine) << c.t;
        EXPECT_EQ(levelpool::CoarseSubStep(c.t), c.coarse) << c.t;
    }
    for (double v : {1.0, 5.0, 10.0, 15.0, 20.0, 30.0, 60.0, 300.0, 900.0, 3600.0, 10800.0, 21600.0, 36000.0})
        EXPECT_EQ(levelpool::FineSubStep(v), v);
}

TEST(LevelPoolShared, StepsAreCoveredWholeInEqualSubSteps)
{
    EXPECT_EQ(levelpool::SubStepCount(900, 3600), 1);
    EXPECT_EQ(levelpool::SubStepCount(900, 300), 3);
    EXPECT_EQ(levelpool::SubStepCount(5400, 3600), 2);  // 90 minutes: two of 2,700 s, nothing left over
    EXPECT_EQ(levelpool::SubStepCount(86400, 900), 96);
    EXPECT_EQ(levelpool::SubStepCount(3600, 1), 3600);
}

TEST(StorwalkRouting, TablesOutsideTwoToAHundredRowsOrWithAColumnOfAnotherLengthAreRefused)
{
    struct Case {
        int rows;
        int infiltrationRows;  // rows of the last column
        int32_t status;
    } cases[] = {{1, 1, StatusBadArguments},  {2, 2, StatusOk},
                 {100, 100, StatusOk},        {101, 101, StatusBadArguments},
                 {10, 9, StatusBadArguments}, {10, 11, StatusBadArguments}};
    const std::vector<float> inflow(4, 1.0f);
    const std::vector<int32_t> minutes(4, 15);
    for (const Case& c : cases) {
        OwnedTable table;
        for (int i = 0; i < c.rows; ++i)
            table.Add(0.1 * i, 1.0, 0.1 * i, 2.0 * i, 0.0);
        table.infiltration.resize(static_cast<std::size_t>(c.infiltrationRows), 0.0f);
        Routed routed(inflow.size());
        const PondResult result = RoutePond(table.View(), PondOptions{}, {inflow, minutes, {}, {}}, routed.Out());
        EXPECT_EQ(result.status, c.status) << c.rows << " rows, " << c.infiltrationRows << " in the last column";
        EXPECT_EQ(result.stepsRouted, c.status == StatusOk ? 4 : 0) << c.rows << " rows";
    }
}

// ---- Routing against independent solutions ------------------------------------------

// Linear reservoir: storage k * outflow, k seconds.
OwnedTable LinearReservoir(double k, double maxOutflow)
{
    OwnedTable t;
    for (int i = 0; i < 100; ++i) {
        const double o = maxOutflow * i / 99.0;
        t.Add(0.1 * i, 1.0, k * o / 43560.0, o, 0.0);
    }
    return t;
}

std::vector<int32_t> Minutes(std::size_t n, int32_t m)
{
    return std::vector<int32_t>(n, m);
}

TEST(StorwalkRouting, LinearReservoirFollowsItsRecession)
{
    const double k = 20.0 * 3600.0;
    const OwnedTable table = LinearReservoir(k, 50.0);
    PondOptions options;
    options.startStage = table.stage[80];
    const double o0 = table.discharge[80];
    const std::size_t n = 5 * 96;  // five days at 15 minutes
    const std::vector<float> inflow(n, 0.0f);
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    const PondResult result = RoutePond(table.View(), options, {inflow, minutes, {}, {}}, routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    for (std::size_t t = 0; t < n; t += 16) {
        const double expected = o0 * std::exp(-static_cast<double>(t) * 900.0 / k);
        EXPECT_NEAR(routed.outflow[t], expected, 1e-3 * o0) << "step " << t + 1;
    }
    // What left is what was stored less what is still there.
    EXPECT_NEAR(result.volumes.outflow, table.storage[80] - result.finalStorage, 1e-9 * table.storage[80]);
}

TEST(StorwalkRouting, LinearReservoirRisesTowardAConstantInflow)
{
    const double k = 6.0 * 3600.0;
    const OwnedTable table = LinearReservoir(k, 20.0);
    PondOptions options;
    options.startStage = 0.0f;
    const std::size_t n = 3 * 96;
    std::vector<float> inflow(n, 8.0f);
    inflow[0] = 0.0f;  // the inflow starts with the first routed step
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    ASSERT_EQ(RoutePond(table.View(), options, {inflow, minutes, {}, {}}, routed.Out()).status, StatusOk);
    for (std::size_t t = 8; t < n; t += 8) {
        // Inflow ramps from 0 to 8 over the first step, then holds: the response to a
        // ramp of 900 s followed by a step.
        const double time = static_cast<double>(t) * 900.0;
        const double d = 900.0;
        const double expected = 8.0 * (1.0 - k / d * (std::exp(-(time - d) / k) - std::exp(-time / k)));
        EXPECT_NEAR(routed.outflow[t], expected, 2e-3 * 8.0) << "step " << t + 1;
    }
}

// Independent modified-Puls solution of a prismatic pond (area in acres, outflow
// from the outlet's own formula) with fine steps, the storage found by bisection.
struct PulsPeaks {
    double outflow = 0.0, depth = 0.0;
};
PulsPeaks FineModifiedPuls(double acres, const Outlet& outlet, const std::function<double(double)>& inflow,
                           double duration, double dt)
{
    const double area = acres * 43560.0;
    double s = 0.0, o = 0.0, i = inflow(0.0);
    PulsPeaks peaks;
    for (double t = dt; t <= duration + 1e-9; t += dt) {
        const double iNext = inflow(t);
        const double rhs = i + iNext + 2.0 * s / dt - o;
        double lo = 0.0, hi = 100.0;
        for (int k = 0; k < 100; ++k) {
            const double mid = 0.5 * (lo + hi);
            (2.0 * area * mid / dt + outlet.Discharge(mid) > rhs ? hi : lo) = mid;
        }
        const double depth = 0.5 * (lo + hi);
        s = area * depth;
        o = outlet.Discharge(depth);
        i = iNext;
        peaks.outflow = std::max(peaks.outflow, o);
        peaks.depth = std::max(peaks.depth, depth);
    }
    return peaks;
}

TEST(StorwalkRouting, TriangularInflowMatchesAFineModifiedPulsSolution)
{
    const double acres = 1.5;
    const Outlet outlet{1.0, 4.0, 6.0};
    const double peakInflow = 60.0, timeToPeak = 4.0 * 3600.0, baseTime = 12.0 * 3600.0;
    auto triangle = [&](double t) {
        if (t <= 0.0 || t >= baseTime)
            return 0.0;
        return t < timeToPeak ? peakInflow * t / timeToPeak : peakInflow * (baseTime - t) / (baseTime - timeToPeak);
    };
    const double duration = 36.0 * 3600.0;
    const PulsPeaks expected = FineModifiedPuls(acres, outlet, triangle, duration, 2.0);

    const OwnedTable table = PrismaticPond(acres, 8.0, outlet, 0.0);
    const std::size_t n = static_cast<std::size_t>(duration / 900.0) + 1;
    std::vector<float> inflow(n);
    for (std::size_t t = 0; t < n; ++t)
        inflow[t] = static_cast<float>(triangle(static_cast<double>(t) * 900.0));
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    const PondResult result = RoutePond(table.View(), {}, {inflow, minutes, {}, {}}, routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    ASSERT_GT(expected.depth, outlet.weirCrest + 0.5);  // both orifice and weir act
    EXPECT_NEAR(result.peaks.values[5], expected.outflow, 0.005 * expected.outflow);
    EXPECT_NEAR(result.peaks.values[4], expected.depth, 0.005 * expected.depth);
    EXPECT_FLOAT_EQ(*std::max_element(routed.outflow.begin(), routed.outflow.end()), result.peaks.values[5]);
}

// ---- Volume balance --------------------------------------------------------------

struct BalanceCase {
    const char* name;
    bool compressed;
    float collectedPercent;
    double infiltrationInchesPerHour;
    double evaporationInchesPerDay;
};

class StorwalkBalance : public ::testing::TestWithParam<BalanceCase> {};

// Inflow + precipitation - evaporation - outflow - infiltration - change in storage,
// over 20 years, relative to the inflow volume.
TEST_P(StorwalkBalance, ClosesOverTwentyYears)
{
    const BalanceCase& c = GetParam();
    const Outlet outlet{0.25, 5.0, 4.0};
    const OwnedTable table = PrismaticPond(0.4, 8.0, outlet, c.infiltrationInchesPerHour);
    const Record record = StormRecord(20.0, 15, c.compressed, 6.0, c.evaporationInchesPerDay, 11);
    PondOptions options;
    options.collectedPercent = c.collectedPercent;
    options.precipitationOnSurface = true;
    Routed routed(record.Size());
    const PondResult result = RoutePond(table.View(), options, In(record), routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    ASSERT_EQ(result.stepsRouted, static_cast<int64_t>(record.Size()));

    const PondVolumes& v = result.volumes;
    ASSERT_GT(v.inflow, 100.0);
    const double storageChange = result.finalStorage - table.StorageAt(0.0);
    EXPECT_LT(std::fabs(v.inflow - v.outflow - v.lost - storageChange) / v.inflow, 1e-4);
    // The same balance from the totals as the interface hands them over.
    const double single = static_cast<double>(static_cast<float>(v.inflow)) - static_cast<float>(v.outflow) -
                          static_cast<float>(v.lost) - storageChange;
    EXPECT_LT(std::fabs(single) / v.inflow, 1e-4);
    EXPECT_NEAR(v.collected, c.collectedPercent / 100.0 * (v.lost + v.collected), 1e-9 * v.inflow);
    // The final storage agrees with the final stage written to the series.
    EXPECT_NEAR(table.StorageAt(routed.stage.back()), result.finalStorage, 1e-6);

    // Outflow never exceeds the water there: after a dry day the pond is empty and lets
    // out nothing, however much its floor could infiltrate.
    double dryMinutes = 0.0;
    std::size_t drySteps = 0;
    for (std::size_t t = 1; t < record.Size(); ++t) {
        dryMinutes = record.inflow[t] == 0.0f && record.inflow[t - 1] == 0.0f ? dryMinutes + record.minutes[t] : 0.0;
        if (c.infiltrationInchesPerHour > 0.0 && dryMinutes > 3.0 * 1440.0) {
            ++drySteps;
            ASSERT_EQ(routed.lost[t], 0.0f) << "step " << t + 1;
            ASSERT_EQ(routed.collected[t], 0.0f);
            ASSERT_NEAR(routed.stage[t], 0.0f, 1e-4) << "step " << t + 1;
        }
        ASSERT_GE(routed.outflow[t], 0.0f);
    }
    if (c.infiltrationInchesPerHour > 0.0) {
        EXPECT_GT(drySteps, 100u);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, StorwalkBalance,
                         ::testing::Values(BalanceCase{"FixedStepInfiltratingFloor", false, 0.0f, 2.0, 0.15},
                                           BalanceCase{"FixedStepCollectedShare", false, 40.0f, 2.0, 0.0},
                                           BalanceCase{"CompressedInfiltratingFloor", true, 0.0f, 2.0, 0.15},
                                           BalanceCase{"CompressedNoInfiltration", true, 100.0f, 0.0, 0.1}),
                         [](const ::testing::TestParamInfo<BalanceCase>& info) {
                             return std::string(info.param.name);
                         });

// The net inflow total is the whole record's: each step's linear ramp integrated over
// the step's full length, whatever the sub-steps (steps of 5 minutes to a day).
TEST(StorwalkRouting, InflowTotalCoversEveryStepWhole)
{
    const OwnedTable table = PrismaticPond(0.3, 8.0, Outlet{0.4, 5.0, 4.0}, 1.0);
    Record record = StormRecord(2.0, 15, true, 5.0, 0.0, 5);
    // A few steps of odd lengths against the ladder: 90 minutes, 7 minutes, 17 hours.
    for (std::size_t t = 100; t < record.Size(); t += 997)
        record.minutes[t] = t % 3 == 0 ? 90 : (t % 3 == 1 ? 7 : 1020);
    PondOptions options;
    options.precipitationOnSurface = true;
    Routed routed(record.Size());
    const PondResult result = RoutePond(table.View(), options, In(record), routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    double expected = 0.0;  // acre-ft
    for (std::size_t t = 1; t < record.Size(); ++t) {
        const double seconds = record.minutes[t] * 60.0;
        const double end = record.inflow[t] + record.precipitation[t] * 0.3 * 3630.0 / seconds;
        const double start =
            t == 1 ? std::max(0.0f, record.inflow[0])
                   : record.inflow[t - 1] + record.precipitation[t - 1] * 0.3 * 3630.0 / (record.minutes[t - 1] * 60.0);
        expected += 0.5 * (start + end) * seconds / 43560.0;
    }
    EXPECT_NEAR(result.volumes.inflow, expected, 1e-9 * expected);
}

// Rain and evaporation act on the water surface at the level reached at the end of the
// step before: a pond whose area grows with the stage (A = 0.5 + 0.2 z acres) and no
// outlet, followed step by step with the test's own recursion.
TEST(StorwalkRouting, PrecipitationActsOnTheAreaAtTheCurrentLevel)
{
    OwnedTable table;
    for (int i = 0; i <= 50; ++i) {
        const double z = 0.1 * i;
        table.Add(z, 0.5 + 0.2 * z, 0.5 * z + 0.1 * z * z, 0.0, 0.0);
    }
    auto stageOfStorage = [&table](double s) {
        std::size_t i = 0;
        while (i + 2 < table.storage.size() && table.storage[i + 1] <= s)
            ++i;
        return table.stage[i] + (table.stage[i + 1] - table.stage[i]) * (s - table.storage[i]) /
                                    (table.storage[i + 1] - table.storage[i]);
    };
    PondOptions options;
    options.startStage = 1.0f;
    options.precipitationOnSurface = true;
    const std::size_t n = 40;
    const std::vector<float> inflow(n, 0.0f), precipitation(n, 0.5f), evaporation(n, 0.02f);
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    ASSERT_EQ(RoutePond(table.View(), options, {inflow, minutes, precipitation, evaporation}, routed.Out()).status,
              StatusOk);

    double storage = 0.5 + 0.1, stage = 1.0, previousInflow = 0.0;
    for (std::size_t t = 1; t < n; ++t) {
        const double area = 0.5 + 0.2 * stage;  // acres at the level of the step before
        const double netInflow = (0.5 - 0.02) * area * 3630.0 / 900.0;
        storage += 0.5 * (previousInflow + netInflow) * 900.0 / 43560.0;
        stage = stageOfStorage(storage);
        previousInflow = netInflow;
        ASSERT_NEAR(routed.netInflow[t], netInflow, 1e-5) << "step " << t + 1;
        ASSERT_NEAR(routed.stage[t], stage, 1e-5) << "step " << t + 1;
    }
    EXPECT_GT(stage, 2.0);  // the area grew by more than half
}

// At a steady 5 cfs through a pond with an outlet (2 cfs per ft) and a floor taking
// 1 cfs, 25 % collected: the stage settles at 2 ft, the outflow is the outlet's 4 cfs
// plus a quarter of the infiltration, and the totals split the same way.
TEST(StorwalkRouting, CollectedShareOfTheInfiltrationJoinsTheOutflow)
{
    OwnedTable table;
    for (int i = 0; i < 50; ++i) {
        const double z = 0.2 * i;
        table.Add(z, 0.5, 0.5 * z, 2.0 * z, 1.0);
    }
    PondOptions options;
    options.collectedPercent = 25.0f;
    const std::size_t n = 3000;
    const std::vector<float> inflow(n, 5.0f);
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    const PondResult result = RoutePond(table.View(), options, {inflow, minutes, {}, {}}, routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    EXPECT_NEAR(routed.stage.back(), 2.0, 1e-4);
    EXPECT_NEAR(routed.outflow.back(), 4.0 + 0.25, 1e-4);
    EXPECT_NEAR(routed.collected.back(), 0.25, 1e-6);
    EXPECT_NEAR(routed.lost.back(), 0.75, 1e-6);
    // Infiltration 1 cfs from the first routed step on (the floor is wetted at once):
    // 0.75 cfs lost, 0.25 cfs collected over 2,999 steps of 900 s.
    const double volume = 2999 * 900.0 / 43560.0;
    EXPECT_NEAR(result.volumes.lost, 0.75 * volume, 1e-6 * volume);
    EXPECT_NEAR(result.volumes.collected, 0.25 * volume, 1e-6 * volume);
    EXPECT_NEAR(result.volumes.inflow, 5.0 * volume, 1e-6 * volume);
    EXPECT_NEAR(result.volumes.outflow, result.volumes.inflow - result.volumes.lost - result.finalStorage, 1e-9);
}

// ---- Behaviour at the edges -------------------------------------------------------

TEST(StorwalkRouting, EmptyInfiltratingPondPassesOnWhatArrives)
{
    // First row: discharge 0, infiltration 1.0 cfs; the first inflow is 0.4 cfs.
    OwnedTable table;
    table.Add(100.0, 0.2, 0.0, 0.0, 1.0);
    table.Add(101.0, 0.2, 0.2, 0.5, 1.0);
    table.Add(102.0, 0.2, 0.4, 2.0, 1.0);
    PondOptions options;
    options.startStage = 100.0f;
    options.collectedPercent = 25.0f;
    const std::vector<float> inflow{0.4f, 0.4f, 0.4f, 0.0f, 0.0f, 0.0f};
    const std::vector<int32_t> minutes = Minutes(inflow.size(), 15);
    Routed routed(inflow.size());
    const PondResult result = RoutePond(table.View(), options, {inflow, minutes, {}, {}}, routed.Out());
    EXPECT_FLOAT_EQ(routed.lost[0], 0.4f * 0.75f);
    EXPECT_FLOAT_EQ(routed.collected[0], 0.4f * 0.25f);
    EXPECT_FLOAT_EQ(routed.outflow[0], 0.4f * 0.25f);
    for (std::size_t t = 1; t < 3; ++t) {
        EXPECT_NEAR(routed.lost[t] + routed.collected[t], 0.4f, 1e-6) << t;
        EXPECT_FLOAT_EQ(routed.stage[t], 100.0f);
    }
    // Once the inflow stops the empty pond infiltrates nothing.
    EXPECT_EQ(routed.lost[5], 0.0f);
    EXPECT_EQ(routed.outflow[5], 0.0f);
    // Inflow 0.4 cfs ramping to 0 over the fourth step: all of it infiltrated.
    const double in = (0.4 * 2 * 900.0 + 0.2 * 900.0) / 43560.0;
    EXPECT_NEAR(result.volumes.inflow, in, 1e-7 * in);
    EXPECT_NEAR(result.volumes.lost + result.volumes.collected, result.volumes.inflow, 1e-12);
    EXPECT_NEAR(result.volumes.outflow, 0.25 * result.volumes.inflow, 1e-12);
    EXPECT_EQ(result.finalStorage, 0.0);
}

TEST(StorwalkRouting, EvaporationFromAnEmptyPondIsNoInflow)
{
    const OwnedTable table = PrismaticPond(1.0, 5.0, Outlet{0.5, 3.0, 4.0}, 0.0);
    PondOptions options;
    options.precipitationOnSurface = true;
    const std::size_t n = 200;
    const std::vector<float> inflow(n, 0.0f), precipitation(n, 0.0f), evaporation(n, 0.01f);
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    const PondResult result =
        RoutePond(table.View(), options, {inflow, minutes, precipitation, evaporation}, routed.Out());
    for (std::size_t t = 0; t < n; ++t)
        EXPECT_EQ(routed.netInflow[t], 0.0f) << t;
    EXPECT_EQ(result.volumes.inflow, 0.0);
    EXPECT_EQ(result.finalStorage, 0.0);
}

TEST(StorwalkRouting, ZeroInflowAndAPondThatNeverFills)
{
    const OwnedTable table = PrismaticPond(2.0, 6.0, Outlet{2.0, 2.0, 10.0}, 0.5);
    const std::size_t n = 3000;
    std::vector<float> none(n, 0.0f), small(n, 0.0f);
    for (std::size_t t = 500; t < 800; ++t)
        small[t] = 0.5f;  // well within the floor's infiltration and the orifice
    const std::vector<int32_t> minutes = Minutes(n, 15);
    for (const std::vector<float>* inflow : {&none, &small}) {
        Routed routed(n);
        const PondResult result = RoutePond(table.View(), {}, {*inflow, minutes, {}, {}}, routed.Out());
        EXPECT_EQ(result.status, StatusOk);
        EXPECT_LT(result.peaks.values[4], 0.05f);
        if (inflow == &none) {
            EXPECT_EQ(result.volumes.inflow, 0.0);
            EXPECT_EQ(result.volumes.outflow + result.volumes.lost, 0.0);
            EXPECT_EQ(*std::max_element(routed.lost.begin(), routed.lost.end()), 0.0f);
        } else {
            EXPECT_NEAR(result.volumes.outflow + result.volumes.lost + result.finalStorage, result.volumes.inflow,
                        1e-9);
        }
    }
}

TEST(StorwalkRouting, OvertoppingRoutesOnAlongTheLastIntervalAndReports202)
{
    const OwnedTable table = PrismaticPond(0.1, 3.0, Outlet{0.3, 2.5, 1.0}, 0.0, 30);
    const std::size_t n = 400;
    std::vector<float> inflow(n, 0.0f);
    for (std::size_t t = 10; t < 60; ++t)
        inflow[t] = 40.0f;
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    const PondResult result = RoutePond(table.View(), {}, {inflow, minutes, {}, {}}, routed.Out());
    EXPECT_EQ(result.status, StatusAboveTable);
    EXPECT_EQ(result.stepsRouted, static_cast<int64_t>(n));
    EXPECT_GT(result.peaks.values[4], 3.0f);
    EXPECT_GT(result.peaks.values[5], table.discharge.back());
    // Above the table the last interval goes on: no water made or lost.
    const PondVolumes& v = result.volumes;
    EXPECT_NEAR(v.inflow - v.outflow - v.lost, result.finalStorage, 1e-9 * v.inflow);
    EXPECT_LT(routed.stage.back(), 1.0f);  // it drains again afterwards
}

TEST(StorwalkRouting, InflowPassesStraightThroughWhereStorageDoesNotGrow)
{
    // Storage almost flat above the first interval: the slope of outflow over storage
    // indication reaches 2.
    OwnedTable table;
    table.Add(0.0, 1.0, 0.0, 0.0, 0.0);
    table.Add(1.0, 1.0, 0.0, 100.0, 0.0);
    table.Add(2.0, 1.0, 0.0, 200.0, 0.0);
    const std::vector<float> inflow{0.0f, 3.0f, 7.0f, 5.0f};
    const std::vector<int32_t> minutes = Minutes(inflow.size(), 15);
    Routed routed(inflow.size());
    ASSERT_EQ(RoutePond(table.View(), {}, {inflow, minutes, {}, {}}, routed.Out()).status, StatusOk);
    EXPECT_FLOAT_EQ(routed.outflow[1], 3.0f);
    EXPECT_FLOAT_EQ(routed.outflow[2], 7.0f);
    EXPECT_FLOAT_EQ(routed.outflow[3], 5.0f);
}

TEST(StorwalkRouting, StopsAfterTheFirstStepAboveTheStopStage)
{
    const OwnedTable table = PrismaticPond(0.5, 8.0, Outlet{0.5, 6.0, 4.0}, 0.0);
    PondOptions options;
    options.stopStage = 1.0f;
    const std::size_t n = 200;
    const std::vector<float> inflow(n, 10.0f);
    const std::vector<int32_t> minutes = Minutes(n, 15);
    Routed routed(n);
    const PondResult result = RoutePond(table.View(), options, {inflow, minutes, {}, {}}, routed.Out());
    ASSERT_LT(result.stepsRouted, static_cast<int64_t>(n));
    const auto last = static_cast<std::size_t>(result.stepsRouted - 1);
    EXPECT_GT(routed.stage[last], 1.0f);
    EXPECT_LE(routed.stage[last - 1], 1.0f);
}

TEST(StorwalkRouting, AStiffEndStateRedoesTheStepWithFinerSubSteps)
{
    // Interval 1: outflow flat (time constant 3,600 s); interval 2: 43,560 * 0.01 /
    // (8.712 / 2) = 100 s, laddered to 60 s.
    OwnedTable table;
    table.Add(0.0, 1.0, 0.0, 0.0, 0.0);
    table.Add(1.0, 1.0, 0.1, 0.0, 0.0);
    table.Add(1.1, 1.0, 0.11, 8.712, 0.0);
    table.Add(5.0, 1.0, 10.0, 20.0, 0.0);
    LevelPoolRouter router(table.View(), PondOptions{0.5f, 0.0f, false, 9999.0f});
    router.First(0.0f, 60);
    // A 60-minute step ending in the first interval: one sub-step of 3,600 s.
    router.Next(0.0f, 60, 0.0f, 0.0f);
    EXPECT_EQ(router.SubSteps(), 1);
    // Enough inflow to reach the stiff interval: tried with 3,600 s, redone with 60 of 60 s.
    router.Next(2.0f, 60, 0.0f, 0.0f);
    EXPECT_EQ(router.SubSteps(), 1 + 1 + 60);
    EXPECT_GT(router.Storage(), 0.1);
}

}  // namespace
