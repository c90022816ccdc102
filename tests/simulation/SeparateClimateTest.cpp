// Separate climates: each scenario computed from its own tables, with its own step
// index file and run values, and no recharge file.
#include "SimulationFixture.h"

#include "simulation/LinkExpansion.h"
#include "simulation/RunoffDriver.h"

#include "SeriesFile.h"

#include "platform/tasks/TaskPool.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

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

namespace rainmere::simtest {
namespace {

// Everything a separate-climate runoff leaves behind that a later step can see.
struct Outcome {
    std::int32_t flag = -1;
    std::map<std::string, std::string> files;  // name -> bytes, of the working folder
    std::vector<std::string> messages;
    std::vector<std::string> values;  // run values, subbasin recharge, the step index name
    std::vector<float> state;         // the separate climate's land-type storages
};

std::string Describe(const simulation::RunoffRunValues& v)
{
    std::ostringstream s;
    s << v.TimeStepMinutes << ' ' << v.SimStepCount << ' ' << v.TSBlockCount << ' ' << v.TSBlockLength << ' '
      << v.Compression << ' ' << v.FullRecordRun << ' ' << v.RunoffFileName << '|' << v.RechargeFileName << '|'
      << v.PPTEvapFileName << '|' << v.ExpandedStepIndexFileName << ' ' << v.ExpandedStepCount << ' '
      << v.ExpandedBlockCount << ' ' << v.DateStart << ' ' << v.DateEnd;
    return s.str();
}

// The climate of each scenario (hourly storms of their own depths over `days`, or the same
// as compressed records of an hour and of a day), with `shortTable` a precipitation table
// that ends half way; the run is either the two calls one after the other or the two at once.
enum class Road { OneAfterTheOther, AtOnceOnOneThread, AtOnceOnFourThreads };

Outcome RunSeparate(Road road, bool compressed, const std::string& prePrecip, const std::string& postPrecip)
{
    const double start = Ole(2005, 10, 1);
    const int days = 120;
    auto series = [&](float depth, int lastDay) {
        std::vector<ClimateRow> rows;
        for (int h = 0; h < 24 * lastDay; ++h) {
            const bool wet = h % 24 >= 5 && h % 24 < 9 && (h / 24) % 3 == 0;
            if (!compressed)
                rows.push_back({start + h / 24.0, wet ? depth * static_cast<float>(1 + h % 4) : 0.0f, 0});
            else if (h % 24 < 9)
                rows.push_back({start + (h + 1) / 24.0, wet ? depth : 0.0f, 60});
            else if (h % 24 == 23)
                rows.push_back({start + (h + 1) / 24.0, 0.0f, 15 * 60});
        }
        return rows;
    };
    std::vector<ClimateRow> evap;
    for (int d = 0; d <= days; ++d)
        evap.push_back({start + d, 0.1f + 0.002f * static_cast<float>(d % 9), 0});
    // One folder for every road, as messages name the database file.
    const std::string name = std::string(compressed ? "vts-" : "fixed-") + prePrecip + "-" + postPrecip;
    SmallRegion region(fs::path(testing::TempDir()) / ("separate-" + name), series(0.05f, days), evap, compressed);
    region.AddClimate("PrecipPost", "EvapPost", series(0.12f, days), evap, compressed);
    region.AddClimate("PrecipShort", "EvapShort", series(0.08f, days / 2), evap, compressed);
    Project& project = region.project;
    project.Settings.TSBlockLength = 100;  // many records, several windows
    AddSubbasin(project, 1, {2.0f, 0.5f}, {});
    AddSubbasin(project, 1, {0.0f, 1.0f, 0.7f}, {0.1f}, {{1, 1, 1}, {1, 0, 1}, {0, 1, 0}});
    AddSubbasin(project, 2, {0.0f, 0.0f, 1.0f}, {0.5f});
    AddSubbasin(project, 2, {1.2f, 0.0f, 0.3f}, {1.5f}, {{1, 1, 0}, {1, 1, 1}, {1, 1, 1}});
    AddSubbasin(project, 2, {0.4f}, {0.0f});

    Outcome o;
    const std::int16_t code = compressed ? 2 : 1;
    // The run values and the separate climate's land-type state the driver is left with.
    const auto keep = [&o](const simulation::RunoffDriver& driver) {
        for (std::int16_t n = 1; n <= 2; ++n)
            o.values.push_back(Describe(driver.ScenarioRunValues(n)));
        o.values.push_back(Describe(driver.RunValues()));
        const auto& st = driver.SeparateClimateState();
        for (const auto* a : {&st.CEPS, &st.SURS, &st.UZS, &st.IFWS, &st.LZS, &st.AGWS, &st.GWVS})
            o.state.insert(o.state.end(), a->begin(), a->end());
        o.state.insert(o.state.end(), st.RETS.begin(), st.RETS.end());
        o.state.insert(o.state.end(), st.SURSi.begin(), st.SURSi.end());
    };
    if (road == Road::OneAfterTheOther) {
        simulation::RunoffDriver driver(project, region.prompter, region.progress);
        driver.ComputeRunoffScenario(1, prePrecip, "Evap", code, 15, o.flag);
        if (o.flag == 0)
            driver.ComputeRunoffScenario(2, postPrecip, "EvapPost", code, 15, o.flag);
        keep(driver);
    } else {
        tasks::TaskPool pool(road == Road::AtOnceOnOneThread ? 1 : 4);
        simulation::RunoffDriver driver(project, region.prompter, region.progress, &pool);
        driver.ComputeRunoffSeparateClimates(prePrecip, "Evap", postPrecip, "EvapPost", code, 15, o.flag);
        keep(driver);
    }
    for (std::int16_t s = 1; s <= 2; ++s)
        for (const auto& sub : project.ProjectScenarios(s).Subbasins().NewEnum()) {
            std::array<float, MaxPerlnds> gwi{};
            sub->GetGWI(gwi);
            std::ostringstream v;
            v << sub->ID() << ' ' << sub->DAFileFieldNo << ' ' << sub->GWITotal;
            for (int k = 0; k < 3; ++k)
                v << ' ' << gwi[k];
            o.values.push_back(v.str());
        }
    o.values.push_back(project.Settings.PPTEvapFileName);
    for (const auto& m : region.prompter.Messages())
        o.messages.push_back(m.title + ": " + m.text);
    for (const auto& entry : fs::directory_iterator(region.work)) {
        std::ifstream in(entry.path(), std::ios::binary);
        o.files[entry.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return o;
}

void ExpectSame(const Outcome& expected, const Outcome& got)
{
    EXPECT_EQ(got.flag, expected.flag);
    EXPECT_EQ(got.messages, expected.messages);
    EXPECT_EQ(got.values, expected.values);
    EXPECT_EQ(got.state, expected.state);
    std::vector<std::string> expectedNames, gotNames;
    for (const auto& [name, bytes] : expected.files)
        expectedNames.push_back(name);
    for (const auto& [name, bytes] : got.files)
        gotNames.push_back(name);
    EXPECT_EQ(gotNames, expectedNames);
    for (const auto& [name, bytes] : expected.files) {
        const auto it = got.files.find(name);
        if (it != got.files.end())
            EXPECT_TRUE(it->second == bytes)
                << name << " differs: " << it->second.size() << " bytes, expected " << bytes.size()
                << ", first difference at "
                << std::distance(bytes.begin(),
                                 std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end()).first);
    }
}

// Both scenarios computed at once give what the two calls one after the other give: every
// file byte for byte, every message, run value, recharge total and land-type state, on one
// thread and on four, for fixed-step and compressed records; and so do the failures: a
// predeveloped table that ends early stops the run before the post-developed scenario (whose
// files are then not written at all), a post-developed one that ends early stops it after the
// predeveloped scenario is complete, a missing post-developed table is reported after it.
TEST(SeparateClimate, BothScenariosAtOnceLeaveWhatTheOneAfterTheOtherRunLeaves)
{
    struct Case {
        bool compressed;
        const char* pre;
        const char* post;
        std::int32_t flag;
    };
    const Case cases[] = {
        {false, "Precip", "PrecipPost", 0}, {true, "Precip", "PrecipPost", 0}, {true, "PrecipShort", "PrecipPost", 1},
        {true, "Precip", "PrecipShort", 1}, {false, "Precip", "Missing", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.compressed ? "compressed " : "fixed-step ") + c.pre + " / " + c.post);
        const Outcome reference = RunSeparate(Road::OneAfterTheOther, c.compressed, c.pre, c.post);
        EXPECT_EQ(reference.flag, c.flag);
        EXPECT_EQ(reference.messages.empty(), c.flag == 0);
        ExpectSame(reference, RunSeparate(Road::AtOnceOnOneThread, c.compressed, c.pre, c.post));
        ExpectSame(reference, RunSeparate(Road::AtOnceOnFourThreads, c.compressed, c.pre, c.post));
    }
}

}  // namespace
}  // namespace rainmere::simtest
