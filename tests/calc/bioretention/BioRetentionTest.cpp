// Layered bioretention routing core: volume balance of both zones over long records,
// the soil's downward flow as infiltration, the percolation limits, sub-steps and the
// end at the top of the surface table.
#include "BioRetention.h"
#include "CellFixtures.h"
#include "SyntheticRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace rainmere;
using namespace rainmere::bioretention;
using namespace rainmere::bioretention::testing;
using rainmere::routingtest::Record;
using rainmere::routingtest::StormRecord;

namespace {

struct Routed {
    std::vector<float> outflow, netInflow, soilInflow, infiltration, depth;
    explicit Routed(std::size_t n) : outflow(n), netInflow(n), soilInflow(n), infiltration(n), depth(n) {}
    CellSeriesOut Out() { return CellSeriesOut{outflow, netInflow, soilInflow, infiltration, depth}; }
};

// Net inflow (precipitation less a quarter of the evaporation included) less outflow,
// infiltration, soil evaporation and the change of both zones' storage.
double Imbalance(const CellVolumes& v, double surfaceChange, double soilChange)
{
    return v.inflow - v.outflow - v.infiltration - v.soilEvaporation - surfaceChange - soilChange;
}

struct BalanceCase {
    const char* name;
    bool compressed;
    double evaporationInchesPerDay;
};

class BioRetentionBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BioRetentionBalance, ClosesOverTwentyYearsWithTheSoilZoneFilling)
{
    const BalanceCase& c = GetParam();
    const CellDesign design;
    const OwnedSurface surface = SurfaceOf(design);
    const OwnedSoil soil = SoilOf(design);
    const Record record = StormRecord(20.0, 15, c.compressed, 0.6, c.evaporationInchesPerDay, 23, 8.0);

    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, true});
    const double soilFull = soil.volume.back();
    std::size_t fullSteps = 0;
    router.First(record.inflow[0], record.minutes[0]);
    for (std::size_t t = 1; t < record.Size(); ++t) {
        CellStep step;
        ASSERT_TRUE(
            router.Next(record.inflow[t], record.minutes[t], record.precipitation[t], record.evaporation[t], step))
            << "step " << t + 1;
        ASSERT_GE(router.SurfaceStorage(), 0.0);
        ASSERT_GE(router.SoilStorage(), 0.0);
        if (router.SoilStorage() > 0.9 * soilFull)
            ++fullSteps;  // its intake limit then holds the percolation back
    }
    EXPECT_GT(fullSteps, 50u) << "the soil zone should fill in the storms";

    const CellVolumes& v = router.Volumes();
    ASSERT_GT(v.inflow, 10.0);
    const double surfaceChange = router.SurfaceStorage();
    const double soilChange = router.SoilStorage();
    EXPECT_LT(std::fabs(Imbalance(v, surfaceChange, soilChange)) / v.inflow, 1e-4);
    // The totals as handed over, in single precision, close to the same bound.
    CellVolumes single = v;
    for (double* x : {&single.inflow, &single.outflow, &single.infiltration})
        *x = static_cast<float>(*x);
    EXPECT_LT(std::fabs(Imbalance(single, surfaceChange, soilChange)) / v.inflow, 1e-4);
    // The soil's flow into the native soil is a real share of the water: leaving it out
    // of the infiltration would break the balance many times over the bound.
    EXPECT_GT(v.soilInfiltration / v.inflow, 0.01);
    // The soil zone's own balance: filtered water = its outflows + change.
    EXPECT_NEAR(v.filtered, v.soilInfiltration + v.underdrain + soilChange, 1e-9 * v.inflow);
}

INSTANTIATE_TEST_SUITE_P(Records, BioRetentionBalance,
                         ::testing::Values(BalanceCase{"FixedStep", false, 0.15},
                                           BalanceCase{"FixedStepNoEvaporation", false, 0.0},
                                           BalanceCase{"Compressed", true, 0.15}),
                         [](const ::testing::TestParamInfo<BalanceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BioRetentionRouting, SurfaceGivesAFullSoilNoMoreThanItHolds)
{
    // A soil that drains slowly and has no underdrain: after a storm it stays full long
    // after the surface has emptied, while its intake limit stays above 0.
    CellDesign design;
    design.nativeRate = 0.05;
    design.underdrainDepth = 10.0;
    const OwnedSurface surface = SurfaceOf(design);
    const OwnedSoil soil = SoilOf(design);
    const double soilFull = soil.volume.back();
    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, false});
    router.First(0.0f, 15);
    CellStep step;
    std::size_t pondedOnFullSoil = 0, emptyOnFullSoil = 0;
    for (int t = 2; t <= 20 * 96; ++t) {
        const float inflow = t < 48 ? 0.15f : 0.0f;
        ASSERT_TRUE(router.Next(inflow, 15, 0.0f, 0.0f, step));
        ASSERT_GE(router.SurfaceStorage(), 0.0);
        ASSERT_LE(router.SoilStorage(), 1.01 * soilFull);  // never given more than its room
        if (router.SoilStorage() < 0.9 * soilFull)
            continue;
        if (step.depth > 0.05f) {
            ++pondedOnFullSoil;  // water waits on the surface for room in the soil
        } else if (router.SurfaceStorage() == 0.0 && inflow == 0.0f) {
            // Nothing ponded and nothing arriving: nothing reaches the soil.
            ++emptyOnFullSoil;
            ASSERT_EQ(step.soilInflow, 0.0f) << t;
        }
    }
    EXPECT_GT(pondedOnFullSoil, 10u);
    EXPECT_GT(emptyOnFullSoil, 10u);
    EXPECT_NEAR(Imbalance(router.Volumes(), router.SurfaceStorage(), router.SoilStorage()), 0.0,
                1e-9 * router.Volumes().inflow);
}

TEST(BioRetentionRouting, AFullSoilTakesOnlyTheDownwardFlowOfItsLastRow)
{
    // The surface could percolate 0.1 cfs; the soil (no underdrain) passes 0.02 cfs down
    // when full. Inflow 0.05 cfs: the soil fills, then takes 0.02 cfs and the rest ponds.
    OwnedSurface surface;
    for (int i = 0; i <= 20; ++i)
        surface.Add(0.1 * i, 0.05, 0.005 * i, 0.0, 0.1, 0.0);
    OwnedSoil soil;
    for (int i = 0; i <= 10; ++i)
        soil.Add(0.1 * i, 0.05, 0.0015 * i, 0.002 * i, 0.0);
    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, false});
    router.First(0.05f, 15);
    CellStep step;
    float depthBefore = 0.0f;
    for (int t = 2; t <= 100; ++t) {
        ASSERT_TRUE(router.Next(0.05f, 15, 0.0f, 0.0f, step)) << "step " << t;
        if (t > 40) {
            ASSERT_NEAR(step.soilInflow, 0.02, 1e-6) << "step " << t;
            // 0.03 cfs ponds on 0.05 acres: 0.0124 ft a step.
            ASSERT_NEAR(step.depth - depthBefore, 0.03 * 900.0 / (0.05 * 43560.0), 1e-4) << "step " << t;
        }
        depthBefore = step.depth;
        ASSERT_LE(router.SoilStorage(), 0.015 * (1.0 + 1e-9));
    }
}

TEST(BioRetentionRouting, SoilDownwardFlowIsWrittenAsInfiltration)
{
    // No surface infiltration: all of series 6 comes from the soil's downward flow.
    CellDesign design;
    design.sideInfiltration = 0.0;
    const OwnedSurface surface = SurfaceOf(design);
    const OwnedSoil soil = SoilOf(design);
    const std::size_t n = 2000;
    std::vector<float> inflow(n, 0.0f);
    for (std::size_t t = 10; t < 40; ++t)
        inflow[t] = 0.1f;
    const std::vector<int32_t> minutes(n, 15);
    Routed routed(n);
    const CellResult result =
        RouteCell(surface.View(), soil.View(), CellOptions{0.0f, false}, {inflow, minutes, {}, {}}, routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    EXPECT_GT(result.volumes.infiltration, 0.0);
    EXPECT_DOUBLE_EQ(result.volumes.infiltration, result.volumes.soilInfiltration);
    double fromSeries = 0.0;  // the series summed over the steps, acre-ft
    for (std::size_t t = 1; t < n; ++t)
        fromSeries += 0.5 * (routed.infiltration[t - 1] + routed.infiltration[t]) * 900.0 / 43560.0;
    EXPECT_NEAR(fromSeries, result.volumes.infiltration, 0.02 * result.volumes.infiltration);
    // Without precipitation the net inflow is the inflow.
    for (std::size_t t = 0; t < n; ++t)
        ASSERT_EQ(routed.netInflow[t], inflow[t]);
}

TEST(BioRetentionRouting, FirstStepWritesNoDepthAndLetsOutNoMoreThanArrives)
{
    const CellDesign design;
    const OwnedSurface surface = SurfaceOf(design);
    const OwnedSoil soil = SoilOf(design);
    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, true});
    const CellStep first = router.First(0.01f, 15);
    EXPECT_EQ(first.depth, 0.0f);
    EXPECT_EQ(first.soilInflow, 0.0f);
    EXPECT_LE(first.outflow + first.infiltration, 0.01f);
    // Started ponded: depth 0 is still written, and the ponded water is in the balance.
    BioRetentionRouter ponded(surface.View(), soil.View(), CellOptions{0.5f, true});
    EXPECT_EQ(ponded.First(0.0f, 15).depth, 0.0f);
    const double start = ponded.SurfaceStorage();
    EXPECT_GT(start, 0.0);
    CellStep step;
    for (int t = 0; t < 400; ++t)
        ASSERT_TRUE(ponded.Next(0.0f, 15, 0.0f, 0.0f, step));
    const CellVolumes& v = ponded.Volumes();
    EXPECT_NEAR(Imbalance(v, ponded.SurfaceStorage() - start, ponded.SoilStorage()), 0.0, 1e-12);
    EXPECT_EQ(step.depth, 0.0f);
}

TEST(BioRetentionRouting, EvaporationAboveThePercolationGivesNegativeSoilInflow)
{
    const CellDesign design;
    const OwnedSurface surface = SurfaceOf(design);
    const OwnedSoil soil = SoilOf(design);
    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, true});
    router.First(0.0f, 15);
    CellStep step;
    for (int t = 0; t < 20; ++t)
        ASSERT_TRUE(router.Next(0.05f, 15, 0.0f, 0.0f, step));  // wet the soil
    bool negative = false;
    for (int t = 0; t < 2000; ++t) {
        ASSERT_TRUE(router.Next(0.0f, 15, 0.0f, 0.05f, step));  // then a hot dry spell
        negative = negative || step.soilInflow < 0.0f;
        ASSERT_GE(router.SoilStorage(), 0.0);
    }
    EXPECT_TRUE(negative);
    EXPECT_GT(router.Volumes().soilEvaporation, 0.0);
    EXPECT_NEAR(Imbalance(router.Volumes(), router.SurfaceStorage(), router.SoilStorage()), 0.0, 1e-12);
}

// A quarter of the evaporation acts on the surface area at the level of the step before,
// three quarters on the soil zone's area: a ponded cell (area 0.05 + 0.01 d acres) that
// percolates a constant 0.05 cfs into a soil zone of 0.05 acres.
TEST(BioRetentionRouting, EvaporationActsAQuarterOnTheSurfaceAndThreeQuartersOnTheSoil)
{
    OwnedSurface surface;
    for (int i = 0; i <= 20; ++i) {
        const double d = 0.1 * i;
        surface.Add(d, 0.05 + 0.01 * d, 0.05 * d + 0.005 * d * d, 0.0, 0.05, 0.0);
    }
    OwnedSoil soil;
    for (int i = 0; i <= 30; ++i) {
        const double z = 0.1 * i;
        soil.Add(z, 0.05, 0.3 * 0.05 * z, 0.1 * z / 3.0, 0.0);
    }
    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, true});
    router.First(0.07f, 15);
    const float evaporation = 0.02f;  // inches per 15-minute step
    CellStep step;
    float depth = 0.0f;
    double soilEvaporationBefore = 0.0;
    for (int t = 2; t <= 60; ++t) {
        ASSERT_TRUE(router.Next(0.07f, 15, 0.0f, evaporation, step));
        if (t > 2) {
            // The area of the level written at the step before.
            const double area = 0.05 + 0.01 * depth;
            EXPECT_NEAR(step.netInflow, 0.07 - 0.25 * evaporation * area * 3630.0 / 900.0, 1e-6) << "step " << t;
        }
        depth = step.depth;
        if (t == 50)
            soilEvaporationBefore = router.Volumes().soilEvaporation;
    }
    ASSERT_GT(depth, 0.2f);                  // ponded, so the percolation is the column's 0.05 cfs
    ASSERT_GT(router.SoilStorage(), 0.001);  // and the soil holds water to evaporate
    const double soilRate = 0.75 * evaporation * 0.05 * 3630.0 / 900.0;  // cfs
    EXPECT_NEAR(step.soilInflow, 0.05 - soilRate, 1e-6);
    EXPECT_NEAR(router.Volumes().soilEvaporation - soilEvaporationBefore, 10 * 0.75 * evaporation * 0.05 / 12.0, 1e-9);
}

// Surface and soil zones as two linear reservoirs in series (percolation = surface
// storage / 6 h, underdrain = soil storage / 10 h): the underdrain outflow follows the
// closed-form response of the cascade to the inflow, a ramp over the first step and
// then a constant 2 cfs.
TEST(BioRetentionRouting, TwoLinearZonesFollowTheCascadeResponse)
{
    const double k1 = 6.0 * 3600.0, k2 = 10.0 * 3600.0;
    OwnedSurface surface;
    for (int i = 0; i < 100; ++i) {
        const double v = 0.02 * i;
        surface.Add(0.05 * i, 0.4, v, 0.0, v * 43560.0 / k1, 0.0);
    }
    OwnedSoil soil;
    for (int i = 0; i < 100; ++i) {
        const double v = 0.05 * i;
        soil.Add(0.05 * i, 0.4, v, 0.0, v * 43560.0 / k2);
    }
    BioRetentionRouter router(surface.View(), soil.View(), CellOptions{0.0f, false});
    router.First(0.0f, 15);
    // Response of the cascade to a unit ramp, and to the ramp-then-constant inflow.
    auto rampResponse = [&](double t) {
        return t - (k1 * k1 * (1.0 - std::exp(-t / k1)) - k2 * k2 * (1.0 - std::exp(-t / k2))) / (k1 - k2);
    };
    const double d = 900.0, inflow = 2.0;
    CellStep step;
    for (int t = 2; t <= 4 * 96; ++t) {
        ASSERT_TRUE(router.Next(static_cast<float>(inflow), 15, 0.0f, 0.0f, step));
        const double time = (t - 1) * d;
        const double expected = inflow / d * (rampResponse(time) - rampResponse(time - d));
        if (t % 16 == 0) {
            EXPECT_NEAR(step.outflow, expected, 2e-3 * inflow) << "step " << t;
        }
    }
    EXPECT_GT(step.outflow, 0.5 * inflow);
}

TEST(BioRetentionRouting, SmallerTimeConstantOfTheTwoZonesSetsTheSubStep)
{
    // Rows of 1 acre-ft whose outflow grows by 2 * 43,560 / T: time constant T.
    auto soilWith = [](double t) {
        OwnedSoil s;
        for (int i = 0; i < 5; ++i)
            s.Add(i * 0.5, 0.1, i * 1.0, i * 2.0 * 43560.0 / t, 0.0);
        return s;
    };
    // Surface: a first interval of 43,560 * 0.001 / (0.8712 / 2) = 100 s.
    OwnedSurface stiff;
    stiff.Add(0.0, 0.1, 0.0, 0.0, 0.0, 0.0);
    stiff.Add(0.5, 0.1, 0.001, 0.0, 0.8712, 0.0);
    stiff.Add(3.0, 0.1, 10.0, 50.0, 0.8712, 0.0);
    const OwnedSoil soil5000 = soilWith(5000.0);
    BioRetentionRouter router(stiff.View(), soil5000.View(), CellOptions{0.2f, false});
    router.First(0.0f, 15);
    CellStep step;
    ASSERT_TRUE(router.Next(0.0f, 15, 0.0f, 0.0f, step));
    EXPECT_EQ(router.SubSteps(), 3);  // 100 s and 5,000 s: 300 s sub-steps, three per 15 minutes

    OwnedSurface slow;
    for (int i = 0; i < 5; ++i)
        slow.Add(i * 0.5, 0.1, i * 1.0, i * 2.0 * 43560.0 / 20000.0, 0.0, 0.0);
    const OwnedSoil soil20000 = soilWith(20000.0);
    BioRetentionRouter hourly(slow.View(), soil20000.View(), CellOptions{0.0f, false});
    hourly.First(0.0f, 60);
    ASSERT_TRUE(hourly.Next(1.0f, 60, 0.0f, 0.0f, step));
    EXPECT_EQ(hourly.SubSteps(), 1);  // 20,000 s in both zones: the ladder's 10,800 s, so one 3,600 s sub-step
}

TEST(BioRetentionRouting, AStormBeyondTheSurfaceTableEndsWith202)
{
    CellDesign design;
    design.riserLength = 0.05;  // an outlet far too small
    const OwnedSurface surface = SurfaceOf(design, 20, 1.2);
    const OwnedSoil soil = SoilOf(design);
    const std::size_t n = 500;
    std::vector<float> inflow(n, 0.0f);
    for (std::size_t t = 20; t < 200; ++t)
        inflow[t] = 2.0f;
    const std::vector<int32_t> minutes(n, 15);
    Routed routed(n);
    const CellResult result =
        RouteCell(surface.View(), soil.View(), CellOptions{0.0f, false}, {inflow, minutes, {}, {}}, routed.Out());
    EXPECT_EQ(result.status, StatusAboveTable);
    EXPECT_GT(result.stepsRouted, 20);
    EXPECT_LT(result.stepsRouted, 200);
}

// The subsurface table builder keeps all of its 101 depths whenever the native soil or
// the third layer limits the flow: the soil zone takes them; the surface table, a rating
// of at most 100 stages, takes 100.
TEST(BioRetentionRouting, TablesOutsideTheirRowsOrWithAColumnOfAnotherLengthAreRefused)
{
    const CellDesign design;
    struct Case {
        const char* what;
        OwnedSurface surface;
        OwnedSoil soil;
        int32_t status;
    } cases[] = {
        {"two rows each", SurfaceOf(design, 2), SoilOf(design, 2), StatusOk},
        {"a hundred surface rows and 101 soil rows", SurfaceOf(design, 100), SoilOf(design, 101), StatusOk},
        {"a soil table of 102 rows", SurfaceOf(design), SoilOf(design, 102), StatusBadArguments},
        {"a surface table of 101 rows", SurfaceOf(design, 101), SoilOf(design), StatusBadArguments},
        {"a surface table of one row", SurfaceOf(design, 2), SoilOf(design), StatusBadArguments},
        {"a short surface Q3 column", SurfaceOf(design), SoilOf(design), StatusBadArguments},
        {"a short soil Q2 column", SurfaceOf(design), SoilOf(design), StatusBadArguments},
    };
    for (auto* column : {&cases[4].surface.depth, &cases[4].surface.area, &cases[4].surface.volume,
                         &cases[4].surface.q1, &cases[4].surface.q2, &cases[4].surface.q3})
        column->pop_back();
    cases[5].surface.q3.pop_back();
    cases[6].soil.q2.pop_back();
    const std::vector<float> inflow(4, 0.01f);
    const std::vector<int32_t> minutes(4, 15);
    for (const Case& c : cases) {
        Routed routed(inflow.size());
        const CellResult result = RouteCell(c.surface.View(), c.soil.View(), CellOptions{0.0f, false},
                                            {inflow, minutes, {}, {}}, routed.Out());
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.stepsRouted, c.status == StatusOk ? 4 : 0) << c.what;
    }
}

TEST(BioRetentionRouting, ZeroInflowLeavesTheCellEmpty)
{
    const CellDesign design;
    const OwnedSurface surface = SurfaceOf(design);
    const OwnedSoil soil = SoilOf(design);
    const std::size_t n = 1000;
    const std::vector<float> inflow(n, 0.0f), precipitation(n, 0.0f), evaporation(n, 0.01f);
    const std::vector<int32_t> minutes(n, 15);
    Routed routed(n);
    const CellResult result = RouteCell(surface.View(), soil.View(), CellOptions{0.0f, true},
                                        {inflow, minutes, precipitation, evaporation}, routed.Out());
    ASSERT_EQ(result.status, StatusOk);
    EXPECT_EQ(result.volumes.inflow, 0.0);
    EXPECT_EQ(result.volumes.outflow + result.volumes.infiltration + result.volumes.filtered, 0.0);
    EXPECT_EQ(*std::max_element(routed.infiltration.begin(), routed.infiltration.end()), 0.0f);
    EXPECT_EQ(*std::max_element(routed.depth.begin(), routed.depth.end()), 0.0f);
}

}  // namespace
