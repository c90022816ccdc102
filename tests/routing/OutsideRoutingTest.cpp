// The outside routing libraries on their own: the splitter's shares, the copy, and porous
// pavement against a storm worked by hand.
#include "RoutingFixture.h"

#include "Flowfork.h"
#include "Permapave.h"
#include "Seriescopy.h"

#include "calc/statcal/SeriesFile.h"

namespace rainmere::routingtest {
namespace {

// Rows: inflow 0, 2, 10 cfs; outlet 1 takes up to 2 cfs, outlet 2 the rest.
const std::vector<float> In{0.0f, 2.0f, 10.0f}, Out1{0.0f, 2.0f, 2.0f}, Out2{0.0f, 0.0f, 8.0f};

TEST(Flowfork, SharesFollowTheTableAndAddUpToTheInflow)
{
    flowfork::Splitter splitter({In, Out1, Out2});
    struct Case {
        float inflow, q1, q2;
    };
    // Within the table, beyond its top (outlet 1 stays capped) and at no inflow.
    for (const Case c : {Case{1.0f, 1.0f, 0.0f}, Case{2.0f, 2.0f, 0.0f}, Case{6.0f, 2.0f, 4.0f},
                         Case{10.0f, 2.0f, 8.0f}, Case{30.0f, 2.0f, 28.0f}, Case{0.0f, 0.0f, 0.0f}}) {
        float q1 = -1.0f, q2 = -1.0f;
        splitter.Split(c.inflow, q1, q2);
        EXPECT_FLOAT_EQ(q1, c.q1) << c.inflow;
        EXPECT_FLOAT_EQ(q2, c.q2) << c.inflow;
        EXPECT_EQ(q1 + q2, c.inflow);
    }
}

TEST(Flowfork, AnInconsistentTableSharesTheInflowInItsProportions)
{
    // Row 2 sends 3 + 1 = 4 cfs for an inflow of 2: the inflow is shared 3 : 1.
    const std::vector<float> in{0.0f, 2.0f}, o1{0.0f, 3.0f}, o2{0.0f, 1.0f};
    flowfork::Splitter splitter({in, o1, o2});
    float q1, q2;
    splitter.Split(2.0f, q1, q2);
    EXPECT_FLOAT_EQ(q1, 1.5f);
    EXPECT_FLOAT_EQ(q2, 0.5f);
    // A table giving nothing to either outlet sends the inflow to outlet 1.
    const std::vector<float> zero{0.0f, 0.0f};
    flowfork::Splitter none({in, zero, zero});
    none.Split(2.0f, q1, q2);
    EXPECT_EQ(q1, 2.0f);
    EXPECT_EQ(q2, 0.0f);
}

TEST(Flowfork, RefusesTablesItCannotUse)
{
    const std::vector<float> falling{2.0f, 1.0f}, two{0.0f, 1.0f}, negative{0.0f, -1.0f};
    EXPECT_TRUE(flowfork::SplitTable({In, Out1, Out2}).Valid());
    EXPECT_FALSE(flowfork::SplitTable({falling, two, two}).Valid());
    EXPECT_FALSE(flowfork::SplitTable({two, negative, two}).Valid());
    EXPECT_FALSE(flowfork::SplitTable({{}, {}, {}}).Valid());
    flowfork::SplitRun run;
    EXPECT_EQ(flowfork::RouteSplitter(run, {falling, two, two}).status, flowfork::FlowforkBadTable);
}

class FlowforkFiles : public RoutingFixture {};

TEST_F(FlowforkFiles, BothOutletsIntoOneFileReceiveBothShares)
{
    WriteRun(1, 12, {});
    statcal::SeriesFile link, down;
    const std::int32_t n = statcal::SeriesBlockLength;
    ASSERT_TRUE(link.Open("split.da", statcal::FileMode::Create, 7, n));
    ASSERT_TRUE(down.Open("down.da", statcal::FileMode::Create, 7, n));
    std::vector<float> record(7 * static_cast<std::size_t>(n), 0.0f);
    ASSERT_TRUE(down.WriteRecord(1, record));
    for (int i = 0; i < 12; ++i)
        record[i] = static_cast<float>(i);
    ASSERT_TRUE(link.WriteRecord(1, record));
    link.Close();
    down.Close();
    flowfork::SplitRun run;
    run.linkFile = "split.da";
    run.outlet1File = run.outlet2File = "down.da";
    run.stepCount = 12;
    const flowfork::SplitResult result = flowfork::RouteSplitter(run, {In, Out1, Out2});
    ASSERT_EQ(result.status, flowfork::FlowforkOk);
    const auto into = ReadSeries("down.da", 1), first = ReadSeries("split.da", 2), second = ReadSeries("split.da", 3);
    for (int t = 0; t < 12; ++t) {
        EXPECT_EQ(into[t], static_cast<float>(t));
        EXPECT_FLOAT_EQ(first[t], std::min(2.0f, static_cast<float>(t)));
        EXPECT_FLOAT_EQ(first[t] + second[t], static_cast<float>(t));
    }
    // 66 cfs over quarter-hour steps: 66 x 900 / 43560 acre-ft, 0 + 1 + 10 x 2 = 21 of it to outlet 1.
    EXPECT_NEAR(result.volume[0] + result.volume[1], 66.0 * 900.0 / 43560.0, 1e-9);
    EXPECT_NEAR(result.fraction[0], 21.0 / 66.0, 1e-9);
    run.outlet2File = "split.da";
    EXPECT_EQ(flowfork::RouteSplitter(run, {In, Out1, Out2}).status, flowfork::FlowforkSameFile);
}

class PermapaveHandCase : public RoutingFixture {
protected:
    // One flat cell 10 ft x 5 ft x 2 ft deep under 10 ft x 5 ft of flat pavement; gravel
    // porosity 40 %; surface 10 in/hr, native soil 1 in/hr.
    static permapave::PavementParameters OneCell()
    {
        permapave::PavementParameters p;
        p.length = 10.0;
        p.width = 5.0;
        p.slope = 0.0;
        p.surfaceRate = 10.0;
        p.cellLength = 10.0;
        p.cellDepth = 2.0;
        p.cellWidth = 5.0;
        p.cells = 1;
        p.bedSlope = 0.0;
        p.porosityPercent = 40.0;
        p.nativeConductivity = 1.0;
        return p;
    }
};

TEST_F(PermapaveHandCase, OneStormThroughOneCell)
{
    // Five 15-minute steps of 0.02 cfs run-on (18 ft3 a step), then dry weather. Worked in
    // 5-minute sub-steps: the surface passes 50 ft2 x 10 in/hr = 3.4722 ft3 of each 6 ft3
    // and sheds 2.5278 ft3; the soil takes 50 ft2 x 1 in/hr = 0.34722 ft3. The cell (40 ft3
    // when full) gains 3.125 ft3 a sub-step: 37.5 ft3 after step 4, full in sub-step 13 with
    // 0.625 ft3 over its dam, then 3.125 ft3 over it in sub-steps 14 and 15.
    permapave::PavementRouter router(OneCell());
    const double through = 50.0 * 10.0 / 12.0 / 3600.0 * 300.0, soil = 50.0 * 1.0 / 12.0 / 3600.0 * 300.0;
    const double shed = 6.0 - through;
    EXPECT_NEAR(router.CellCapacity(), 40.0, 1e-9);
    for (int step = 1; step <= 4; ++step) {
        const permapave::PavementStep s = router.Step(0.02f, 15, 0.0f, 0.0f);
        EXPECT_NEAR(s.outflow, 3.0 * shed / 900.0, 1e-7);
        EXPECT_NEAR(s.infiltration, 3.0 * soil / 900.0, 1e-7);
        EXPECT_NEAR(s.level, 3.0 * step * (through - soil) / 20.0, 1e-5);  // 20 ft3 of water per ft of depth
    }
    const permapave::PavementStep full = router.Step(0.02f, 15, 0.0f, 0.0f);
    const double spill = 0.625 + 3.125 + 3.125;
    EXPECT_NEAR(full.outflow, (3.0 * shed + spill) / 900.0, 1e-7);
    EXPECT_NEAR(full.level, 2.0, 1e-5);
    // Dry weather: the cell drains 0.34722 ft3 every sub-step, 40 / 0.34722 = 115.2 of them.
    int dry = 0;
    while (router.Storage() > 0.0 && dry < 100) {
        const permapave::PavementStep s = router.Step(0.0f, 15, 0.0f, 0.0f);
        EXPECT_EQ(s.outflow, 0.0f);
        ++dry;
    }
    EXPECT_EQ(dry, 39);
    const permapave::PavementVolumes v = router.Volumes();
    // To the single precision of the 0.02 cfs given.
    EXPECT_NEAR(v.inflow * 43560.0, 90.0, 1e-5);
    EXPECT_NEAR(v.outflow * 43560.0, 15.0 * shed + spill, 1e-5);
    EXPECT_NEAR(v.infiltration * 43560.0, 90.0 - 15.0 * shed - spill, 1e-5);
}

TEST_F(PermapaveHandCase, RainOnThePavementLessItsEvaporationAndABalanceThatCloses)
{
    permapave::PavementParameters p = OneCell();
    p.slope = 0.75;  // the plan area is 50 ft2 x cos(atan(0.75)) = 40 ft2
    p.cells = 3;
    p.bedSlope = 0.02;
    permapave::PavementRouter router(p);
    EXPECT_NEAR(router.PlanArea(), 40.0, 1e-9);
    // 0.3 in of rain with 0.1 in of evaporation: 40 x 0.2 / 12 ft3 enter.
    router.Step(0.0f, 15, 0.3f, 0.1f);
    const permapave::PavementVolumes first = router.Volumes();
    EXPECT_NEAR(first.precipitation * 43560.0, 1.0, 1e-7);
    EXPECT_NEAR(first.evaporation * 43560.0, 40.0 * 0.1 / 12.0, 1e-7);
    // Evaporation takes only rain: none in dry weather.
    router.Step(0.0f, 15, 0.0f, 0.5f);
    EXPECT_NEAR(router.Volumes().evaporation, first.evaporation, 1e-15);
    for (int t = 0; t < 2000; ++t)
        router.Step(t % 97 < 8 ? 0.05f * (t % 5) : 0.0f, 15, t % 89 < 6 ? 0.2f : 0.0f, 0.01f);
    const permapave::PavementVolumes v = router.Volumes();
    EXPECT_GT(v.outflow, 0.0);
    EXPECT_NEAR(v.inflow + v.precipitation, v.outflow + v.infiltration + v.evaporation + router.Storage(),
                1e-12 * (v.inflow + v.precipitation));
}

TEST_F(PermapaveHandCase, CellsLongerThanTheBedSlopeAllowsAreAWarning)
{
    permapave::PavementParameters p = OneCell();
    p.cellDepth = 2.0;
    p.bedSlope = 0.03;
    p.cellLength = 100.0;  // 0.03 x 100 = 3 ft of fall under a 2 ft dam
    EXPECT_TRUE(p.CellsTooLong());
    // A full cell then holds only the wedge 2 ft deep and 2 / 0.03 ft long.
    permapave::PavementRouter router(p);
    EXPECT_NEAR(router.CellCapacity(), 0.4 * 5.0 * 2.0 * 2.0 / (2.0 * 0.03), 1e-9);
    p.cellLength = 66.0;
    EXPECT_FALSE(p.CellsTooLong());
    p.bedSlope = 0.0;
    p.cellLength = 1000.0;
    EXPECT_FALSE(p.CellsTooLong());
    p.porosityPercent = 0.0;
    EXPECT_FALSE(p.Valid());
}

TEST_F(PermapaveHandCase, SeriescopyAddsTheInflowDownstreamExactly)
{
    WriteRun(1, 20005, {});
    statcal::SeriesFile link, down;
    const std::int32_t n = statcal::SeriesBlockLength;
    ASSERT_TRUE(link.Open("link.da", statcal::FileMode::Create, 7, n));
    ASSERT_TRUE(down.Open("down.da", statcal::FileMode::Create, 7, n));
    std::vector<float> record(7 * static_cast<std::size_t>(n), 0.0f), downRecord(record.size(), 0.0f);
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < n; ++i) {
            record[i] = 0.1f * static_cast<float>((k * 7 + i) % 13);
            downRecord[i] = 1.0f;
        }
        ASSERT_TRUE(link.WriteRecord(k, record));
        ASSERT_TRUE(down.WriteRecord(k, downRecord));
    }
    link.Close();
    down.Close();
    // Steps 3 .. 20004 only.
    ASSERT_EQ(seriescopy::CopyLinkSeries("link.da", "down.da", 3, 20002, n), seriescopy::SeriescopyOk);
    const auto in = ReadSeries("link.da", 1), out = ReadSeries("link.da", 2), into = ReadSeries("down.da", 1);
    for (std::int64_t t = 1; t <= 20005; ++t) {
        const bool copied = t >= 3 && t <= 20004;
        EXPECT_EQ(out[t - 1], copied ? in[t - 1] : 0.0f) << t;
        EXPECT_EQ(into[t - 1], copied ? 1.0f + in[t - 1] : 1.0f) << t;
    }
    EXPECT_EQ(seriescopy::CopyLinkSeries("link.da", "missing.da", 1, 10, n), seriescopy::SeriescopyDownstreamOpen);
    EXPECT_EQ(seriescopy::CopyLinkSeries("link.da", "link.da", 1, 10, n), seriescopy::SeriescopySameFile);
    EXPECT_EQ(seriescopy::CopyLinkSeries("link.da", "down.da", 1, 40000, n), seriescopy::SeriescopyRead);
}

}  // namespace
}  // namespace rainmere::routingtest
