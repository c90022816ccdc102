// Separate climates: each scenario computed from its own tables, with its own step
// index file and run values, and no recharge file.
#include "SimulationFixture.h"

#include "simulation/LinkExpansion.h"
#include "simulation/RunoffDriver.h"

#include "SeriesFile.h"

namespace rainmere::simtest {
namespace {

std::vector<ClimateRow> Storm(double start, int hours, float depth)
{
    std::vector<ClimateRow> rows;
    for (int i = 0; i <= hours; ++i)
        rows.push_back({start + i / 24.0, (i % 24 >= 6 && i % 24 < 10 && i < hours) ? depth : 0.0f, 0});
    return rows;
}
std::vector<ClimateRow> Days(double start, int days, float evap)
{
    std::vector<ClimateRow> rows;
    for (int d = 0; d <= days; ++d)
        rows.push_back({start + d, evap, 0});
    return rows;
}

TEST(SeparateClimate, EachScenarioFromItsOwnSeries)
{
    const double start = Ole(2005, 10, 1);
    const int hours = 24 * 60;
    SmallRegion region(fs::path(testing::TempDir()) / "separate", Storm(start, hours, 0.1f), Days(start, 61, 0.15f),
                       false);
    region.AddClimate("PrecipPost", "EvapPost", Storm(start, hours, 0.3f), Days(start, 61, 0.05f), false);
    Project& project = region.project;
    AddSubbasin(project, 1, {2.0f}, {});
    AddSubbasin(project, 2, {0.0f, 0.0f, 1.0f}, {0.5f});

    simulation::RunoffDriver driver(project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoffScenario(1, "Precip", "Evap", 1, 60, flag);
    ASSERT_EQ(flag, 0);
    const float pre = project.ProjectScenarios(1).Subbasins().Item(1)->GWITotal;
    EXPECT_GT(pre, 0.0f);
    driver.ComputeRunoffScenario(2, "PrecipPost", "EvapPost", 1, 60, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_TRUE(region.prompter.Messages().empty());

    // The second call leaves the first scenario's totals alone.
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Item(1)->GWITotal, pre);
    const auto& v1 = driver.ScenarioRunValues(1);
    const auto& v2 = driver.ScenarioRunValues(2);
    EXPECT_EQ(v1.PPTEvapFileName, "PPTEvapFile1.da");
    EXPECT_EQ(v2.PPTEvapFileName, "PPTEvapFile.da");
    EXPECT_EQ(driver.RunValues().PPTEvapFileName, "PPTEvapFile.da");
    EXPECT_EQ(v1.RunoffFileName, "TSRunoff1.da");
    EXPECT_EQ(v2.RunoffFileName, "TSRunoff2.da");
    EXPECT_TRUE(v1.RechargeFileName.empty());
    EXPECT_EQ(v1.SimStepCount, hours);
    EXPECT_EQ(v2.SimStepCount, hours);
    for (const auto& entry : fs::directory_iterator(region.work))
        EXPECT_NE(entry.path().filename().string().rfind("TSGWRecharge", 0), 0u) << entry.path();

    // Each step index file holds its own climate, and each runoff its own engines' account.
    const StepData d1 = ReadStepData(region.work / v1.PPTEvapFileName, hours);
    const StepData d2 = ReadStepData(region.work / v2.PPTEvapFileName, hours);
    EXPECT_FLOAT_EQ(d1.precip[7], 0.1f);
    EXPECT_FLOAT_EQ(d2.precip[7], 0.3f);
    EXPECT_NEAR(d1.evap[7], 0.15 * 0.75 / 24, 1e-7);
    EXPECT_NEAR(d2.evap[7], 0.05 * 0.75 / 24, 1e-7);

    const perrunner::PerviousStorages s1{0.05f, 0, 0.15f, 0, 4.0f, 0.5f, 0};
    const perrunner::PerviousStorages s3{0, 0, 0.3f, 0, 4.5f, 1.0f, 0.01f};
    const PerviousReplay r1 = ReplayPervious(project.Settings, 1, s1, d1, true);
    const PerviousReplay r3 = ReplayPervious(project.Settings, 3, s3, d2, true);
    const ImperviousReplay i1 = ReplayImpervious(project.Settings, 1, {0.02f, 0.0f}, d2, true);
    const auto q1 = ReadSeries(region.work / "TSRunoff1.da", 1, 1, hours);
    const auto q2 = ReadSeries(region.work / "TSRunoff2.da", 1, 1, hours);
    const double cf = 43560.0 / 12.0 / 3600.0;
    for (int i = 0; i < hours; ++i) {
        const double e1 = cf * 2.0 * (double(r1.suro[i]) + r1.ifwo[i] + r1.agwo[i]);
        const double e2 = cf * (1.0 * (double(r3.suro[i]) + r3.ifwo[i] + r3.agwo[i]) + 0.5 * double(i1.suro[i]));
        ASSERT_NEAR(q1[i], e1, 1e-5 * e1 + 1e-9) << i;
        ASSERT_NEAR(q2[i], e2, 1e-5 * e2 + 1e-9) << i;
    }
    // Each call starts from the region's initial states.
    EXPECT_NEAR(driver.SeparateClimateState().LZS[2], r3.last.LZS, 1e-5);

    EXPECT_NE(
        std::find(region.progress.calls.begin(), region.progress.calls.end(), "label:Computing Runoff Predeveloped..."),
        region.progress.calls.end());
    EXPECT_NE(std::find(region.progress.calls.begin(), region.progress.calls.end(),
                        "label:Computing Runoff Post-Developed..."),
              region.progress.calls.end());
}

TEST(SeparateClimate, CompressedCodeReadsBothClimatesCompressed)
{
    const double start = Ole(2005, 10, 1);
    auto compressed = [&](float depth) {
        // 24 records of one hour, then one of a day.
        std::vector<ClimateRow> rows;
        for (int h = 1; h <= 24; ++h)
            rows.push_back({start + h / 24.0, h % 6 == 0 ? depth : 0.0f, 60});
        rows.push_back({start + 2.0, 0.0f, 1440});
        return rows;
    };
    SmallRegion region(fs::path(testing::TempDir()) / "separatevts", compressed(0.2f), Days(start, 3, 0.1f), true);
    region.AddClimate("PrecipPost", "EvapPost", compressed(0.4f), Days(start, 3, 0.1f), true);
    region.project.Settings.PrecipDateEnd = start + 2.0;
    region.project.Settings.DateEnd = start + 2.0;
    AddSubbasin(region.project, 1, {1.0f}, {});
    AddSubbasin(region.project, 2, {1.0f}, {1.0f});
    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoffScenario(1, "Precip", "Evap", 2, 15, flag);
    ASSERT_EQ(flag, 0);
    driver.ComputeRunoffScenario(2, "PrecipPost", "EvapPost", 2, 15, flag);
    ASSERT_EQ(flag, 0);
    for (std::int16_t n = 1; n <= 2; ++n) {
        const auto& v = driver.ScenarioRunValues(n);
        EXPECT_EQ(v.SimStepCount, 25);
        EXPECT_EQ(v.ExpandedStepCount, 2 * 96);
        EXPECT_EQ(v.RunoffFileName, "TSRunoff" + std::to_string(n) + "VTS.da");
        EXPECT_TRUE(fs::exists(region.work / ("TSRunoff" + std::to_string(n) + ".da")));
        const StepData d = ReadStepData(region.work / v.PPTEvapFileName, 25);
        EXPECT_EQ(d.minutes[0], 60);
        EXPECT_EQ(d.minutes[24], 1440);
        EXPECT_FLOAT_EQ(d.precip[5], n == 1 ? 0.2f : 0.4f);
        // The expanded step index of the scenario keeps its own climate.
        const StepData x = ReadStepData(region.work / v.ExpandedStepIndexFileName, 2 * 96);
        double total = 0;
        for (float p : x.precip)
            total += p;
        EXPECT_NEAR(total, n == 1 ? 0.8 : 1.6, 1e-5);
    }
    EXPECT_EQ(driver.ScenarioRunValues(1).ExpandedStepIndexFileName, "PPTEvapFile1.da");
}

// Climates of different step structure: each scenario keeps its own step count, records
// and step index, and a link of the predeveloped scenario expands on its own steps.
TEST(SeparateClimate, CompressedClimatesOfDifferentStepsKeepTheirOwnRunValues)
{
    const double start = Ole(2005, 10, 1);
    auto compressed = [&](int minutes, float depth) {
        // Records of `minutes` through the first day, then one record of a day.
        std::vector<ClimateRow> rows;
        for (int m = minutes; m <= 1440; m += minutes)
            rows.push_back({start + m / 1440.0, depth, minutes});
        rows.push_back({start + 2.0, 0.0f, 1440});
        return rows;
    };
    SmallRegion region(fs::path(testing::TempDir()) / "separatesteps", compressed(60, 0.1f), Days(start, 3, 0.1f),
                       true);
    region.AddClimate("PrecipPost", "EvapPost", compressed(30, 0.05f), Days(start, 3, 0.1f), true);
    region.project.Settings.PrecipDateEnd = start + 2.0;
    region.project.Settings.DateEnd = start + 2.0;
    AddSubbasin(region.project, 1, {1.0f}, {});
    AddSubbasin(region.project, 2, {1.0f}, {1.0f});
    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoffScenario(1, "Precip", "Evap", 2, 15, flag);
    ASSERT_EQ(flag, 0);
    driver.ComputeRunoffScenario(2, "PrecipPost", "EvapPost", 2, 15, flag);
    ASSERT_EQ(flag, 0);

    const auto& v1 = driver.ScenarioRunValues(1);
    const auto& v2 = driver.ScenarioRunValues(2);
    EXPECT_EQ(v1.SimStepCount, 24 + 1);
    EXPECT_EQ(v2.SimStepCount, 48 + 1);
    EXPECT_EQ(v1.TSBlockCount, 1);
    EXPECT_EQ(v1.PPTEvapFileName, "PPTEvapFile1VTS.da");
    EXPECT_EQ(v2.PPTEvapFileName, "PPTEvapFileVTS.da");
    EXPECT_EQ(v1.ExpandedStepCount, 2 * 96);
    EXPECT_EQ(v2.ExpandedStepCount, 2 * 96);
    EXPECT_EQ(driver.RunValues().SimStepCount, 49);
    const StepData d1 = ReadStepData(region.work / v1.PPTEvapFileName, 25);
    const StepData d2 = ReadStepData(region.work / v2.PPTEvapFileName, 49);
    EXPECT_EQ(d1.minutes[0], 60);
    EXPECT_EQ(d2.minutes[0], 30);
    EXPECT_EQ(d1.minutes[24], 1440);
    EXPECT_EQ(d2.minutes[48], 1440);

    // A link of scenario 1 routed on its 25 steps: inflow 8 cfs at the end of the first
    // 60-minute step, 0 after. On its own steps the first four base steps rise 2, 4, 6, 8
    // and the next four fall 6, 4, 2, 0 (on scenario 2's 30-minute steps they would not).
    fs::create_directories(region.work / "LinkDAComp");
    fs::create_directories(region.work / "LinkDA");
    {
        statcal::SeriesFile f;
        ASSERT_TRUE(f.Open((region.work / "LinkDAComp" / "Scn1Lnk4.da").string(), statcal::FileMode::Create, 7));
        std::vector<float> values(70000, 0.0f);
        values[statcal::RecordIndex(1, 1)] = 8.0f;
        ASSERT_TRUE(f.WriteRecord(1, values));
    }
    const auto link = region.project.ProjectScenarios(1).Links().Add("Lnk4");
    simulation::ExpansionView view;
    simulation::ExpandLinkSeries(region.project, region.prompter, view, v1, 1, "Lnk4");
    EXPECT_TRUE(region.prompter.Messages().empty());
    EXPECT_TRUE(link->TSExpanded);
    const auto inflow = ReadSeries(region.work / "LinkDA" / "Scn1Lnk4.da", 7, 1, 8);
    const float expected[] = {2, 4, 6, 8, 6, 4, 2, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(inflow[static_cast<std::size_t>(i)], expected[i], 1e-5) << i;
}

}  // namespace
}  // namespace rainmere::simtest
