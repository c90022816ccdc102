// The step rules of the runoff driver, seen in the step index file it writes: which
// climate records make up each step, the evaporation day rule, scale factors, step and
// record counts, and the padding of the last record.
#include "SimulationFixture.h"

#include "simulation/RunoffDriver.h"

#include <cmath>
#include <functional>

namespace rainmere::simtest {
namespace {

struct ExpectedStep {
    int step;  // 1-based
    int minutes;
    double precip;  // inches over the step
    double pet;     // inches over the step
};

struct StepCase {
    const char* name;
    bool compressed;
    int timeStep;
    float scale;
    std::function<std::vector<ClimateRow>()> precip;
    double start, end;
    int simSteps;
    int blocks;
    std::vector<ExpectedStep> steps;
    int expandedSteps;  // compressed runs: base steps of the expanded files
};

std::vector<ClimateRow> Evap2Days()
{
    return {{Ole(2001, 10, 1), 0.1f, 0}, {Ole(2001, 10, 2), 0.2f, 0}, {Ole(2001, 10, 3), 0.3f, 0}};
}

// Hourly (or 15-minute) records from 1 October 2001 with depth (i + 1) * unit, and a
// closing record of 0 at the end.
std::vector<ClimateRow> Fixed(int stepMinutes, int count, float unit)
{
    std::vector<ClimateRow> rows;
    for (int i = 0; i <= count; ++i)
        rows.push_back(
            {Ole(2001, 10, 1) + i * stepMinutes / 1440.0, i < count ? unit * static_cast<float>(i + 1) : 0.0f, 0});
    return rows;
}

// 1 and 2 October 2001 (checked against the calendar below).
constexpr double Oct1 = 37165.0;
constexpr double Oct2 = 37166.0;
constexpr double Pet1 = 0.1 * 0.75 / 24.0;  // one hour of the first day's evaporation
constexpr double Pet2 = 0.2 * 0.75 / 24.0;

const StepCase Cases[] = {
    {"OneDayAt60MinutesIs24StepsInOneRecord",
     false,
     60,
     1.0f,
     [] { return Fixed(60, 24, 0.01f); },
     Oct1,
     Oct2,
     24,
     1,
     {{1, 60, 0.01, Pet1}, {23, 60, 0.23, Pet1}, {24, 60, 0.24, Pet2}, {25, 0, 0, 0}, {10000, 0, 0, 0}},
     0},
    // The first step takes only the record at the start; each later step the four
    // records after the previous step's start up to its own start.
    {"SixtyMinuteStepOver15MinuteTable",
     false,
     60,
     1.5f,
     [] { return Fixed(15, 96, 0.001f); },
     Oct1,
     Oct2,
     24,
     1,
     {{1, 60, 1.5 * 0.001, Pet1},
      {2, 60, 1.5 * (0.002 + 0.003 + 0.004 + 0.005), Pet1},
      {24, 60, 1.5 * (0.090 + 0.091 + 0.092 + 0.093), Pet2}},
     0},
    // A record of at least one base step is a step of its own, its depth scaled; short
    // records ending within one base step are summed, each scaled.
    {"CompressedRecordsSummedAndScaled",
     true,
     15,
     2.0f,
     [] {
         return std::vector<ClimateRow>{{Oct1 + 60 / 1440.0, 0.2f, 60},  {Oct1 + 65 / 1440.0, 0.01f, 5},
                                        {Oct1 + 70 / 1440.0, 0.02f, 5},  {Oct1 + 75 / 1440.0, 0.03f, 5},
                                        {Oct1 + 90 / 1440.0, 0.05f, 15}, {Oct2, 0.0f, 1350}};
     },
     Oct1,
     Oct2,
     4,
     1,
     {{1, 60, 0.4, Pet1},
      {2, 15, 2.0 * (0.01 + 0.02 + 0.03), Pet1 / 4},
      {3, 15, 0.1, Pet1 / 4},
      {4, 1350, 0.0, 0.2 * 0.75 * 22.5 / 24.0},
      {5, 0, 0, 0}},
     96},
    // A compressed record is stamped at its end: the one that ends at the start of the run
    // (here the whole of 30 September) lies before the run and is not a step of it.
    {"CompressedRecordEndingAtTheStartLiesBeforeTheRun",
     true,
     15,
     2.0f,
     [] {
         return std::vector<ClimateRow>{{Oct1, 0.5f, 1440}, {Oct1 + 60 / 1440.0, 0.2f, 60}, {Oct2, 0.0f, 1380}};
     },
     Oct1,
     Oct2,
     2,
     1,
     {{1, 60, 0.4, Pet1}, {2, 1380, 0.0, 0.2 * 0.75 * 23.0 / 24.0}, {3, 0, 0, 0}},
     96},
    // The same for a record shorter than the base step: its depth is not summed into the
    // first step.
    {"CompressedShortRecordEndingAtTheStartLiesBeforeTheRun",
     true,
     15,
     1.0f,
     [] {
         return std::vector<ClimateRow>{{Oct1, 0.03f, 5},
                                        {Oct1 + 5 / 1440.0, 0.01f, 5},
                                        {Oct1 + 10 / 1440.0, 0.02f, 5},
                                        {Oct1 + 15 / 1440.0, 0.04f, 5},
                                        {Oct2, 0.0f, 1425}};
     },
     Oct1,
     Oct2,
     2,
     1,
     {{1, 15, 0.07, Pet1 / 4}, {2, 1425, 0.0, 0.2 * 0.75 * 23.75 / 24.0}},
     96},
    // Exactly n records of steps: n records, no empty one after them.
    {"TwoWholeRecordsOfSteps",
     false,
     60,
     1.0f,
     [] { return Fixed(60, 20000, 0.0f); },
     Oct1,
     Oct1 + 20000 / 24.0,
     20000,
     2,
     {{10000, 60, 0, -1}, {10001, 60, 0, -1}, {20000, 60, 0, -1}},
     0},
};

class RunoffStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(RunoffStepTest, StepIndexAndCounts)
{
    const StepCase& c = GetParam();
    ASSERT_EQ(Ole(2001, 10, 1), Oct1);
    std::vector<ClimateRow> evap = Evap2Days();
    if (c.end - c.start > 2) {
        evap.clear();
        for (int d = 0; d <= static_cast<int>(c.end - c.start) + 1; ++d)
            evap.push_back({Oct1 + d, 0.1f, 0});
    }
    SmallRegion region(fs::path(testing::TempDir()) / (std::string("steps_") + c.name), c.precip(), evap, c.compressed);
    ProjectSettings& s = region.project.Settings;
    s.DateStart = c.start;
    s.DateEnd = c.end;
    s.PrecipDateStart = c.start;
    s.PrecipDateEnd = c.end;
    s.PrecipScaleFactor = c.scale;
    AddSubbasin(region.project, 1, {1.0f}, {0.5f});
    AddSubbasin(region.project, 2, {0, 1.0f}, {});
    AddSubbasin(region.project, 2, {0, 0, 2.0f}, {0.25f});

    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = -5;
    driver.ComputeRunoff(c.timeStep, flag);
    ASSERT_EQ(flag, 0) << (region.prompter.Messages().empty() ? "" : region.prompter.Messages()[0].text);
    EXPECT_TRUE(region.prompter.Messages().empty());

    const simulation::RunoffRunValues& v = driver.RunValues();
    EXPECT_EQ(v.SimStepCount, c.simSteps);
    EXPECT_EQ(v.TSBlockCount, c.blocks);
    EXPECT_EQ(v.TimeStepMinutes, c.timeStep);
    EXPECT_EQ(v.PPTEvapFileName, c.compressed ? "PPTEvapFileVTS.da" : "PPTEvapFile.da");
    for (std::int16_t n = 1; n <= 2; ++n) {
        const auto& sv = driver.ScenarioRunValues(n);
        EXPECT_EQ(sv.SimStepCount, c.simSteps);
        EXPECT_EQ(sv.RunoffFileName, "TSRunoff" + std::to_string(n) + (c.compressed ? "VTS.da" : ".da"));
        const int count = n == 1 ? 1 : 2;
        EXPECT_EQ(RecordsIn(region.work / sv.RunoffFileName, count), c.blocks);
        EXPECT_EQ(RecordsIn(region.work / sv.RechargeFileName, count), c.blocks);
        // Padding after the last step holds no flow.
        const auto flows = ReadSeries(region.work / sv.RunoffFileName, count, count, 10000LL * c.blocks);
        for (std::size_t i = static_cast<std::size_t>(c.simSteps); i < flows.size(); ++i)
            ASSERT_EQ(flows[i], 0.0f) << i;
    }

    const StepData d = ReadStepData(region.work / v.PPTEvapFileName, 10000LL * c.blocks);
    for (const ExpectedStep& e : c.steps) {
        SCOPED_TRACE("step " + std::to_string(e.step));
        const std::size_t i = static_cast<std::size_t>(e.step - 1);
        EXPECT_EQ(d.minutes[i], e.minutes);
        EXPECT_NEAR(d.precip[i], e.precip, 1e-6);
        if (e.pet >= 0) {
            EXPECT_NEAR(d.evap[i], e.pet, 1e-7);
        }
    }

    if (c.compressed) {
        EXPECT_EQ(v.ExpandedStepCount, c.expandedSteps);
        const StepData x = ReadStepData(region.work / "PPTEvapFile.da", c.expandedSteps);
        double total = 0, compressedTotal = 0;
        for (int i = 0; i < c.expandedSteps; ++i) {
            EXPECT_EQ(x.minutes[static_cast<std::size_t>(i)], c.timeStep);
            total += x.precip[static_cast<std::size_t>(i)];
        }
        for (int i = 0; i < c.simSteps; ++i)
            compressedTotal += d.precip[static_cast<std::size_t>(i)];
        EXPECT_NEAR(total, compressedTotal, 1e-5);
        EXPECT_TRUE(fs::exists(region.work / "TSRunoff1.da"));
        EXPECT_TRUE(fs::exists(region.work / "TSGWRecharge2.da"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunoffStepTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rainmere::simtest
