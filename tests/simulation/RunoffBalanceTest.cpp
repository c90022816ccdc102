// Subbasin flows against an independent account of the land types: the engines' cores
// replayed over the step data the driver wrote, weighted by area and switches in the
// test. Water balance of every land type. Recharge with switches off, inactive types,
// progress, a store failure, and the whole generated 61-year record.
#include "SimulationFixture.h"

#include "simulation/RunoffDriver.h"

#include "shell/DateText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace rainmere::simtest {
namespace {

// Deterministic storms: a few wet hours every few days, of varying depth.
std::vector<ClimateRow> HourlyStorms(double start, int hours)
{
    std::vector<ClimateRow> rows;
    std::uint32_t x = 12345;
    for (int i = 0; i <= hours; ++i) {
        x = x * 1664525u + 1013904223u;
        const int dayPhase = (i / 24) % 5;
        float p = 0.0f;
        if (i < hours && dayPhase == 0 && (i % 24) > 5 && (i % 24) < 14)
            p = static_cast<float>((x >> 8) % 400) / 1000.0f;
        rows.push_back({start + i / 24.0, p, 0});
    }
    return rows;
}

std::vector<ClimateRow> DailyEvap(double start, int days)
{
    std::vector<ClimateRow> rows;
    for (int d = 0; d <= days; ++d)
        rows.push_back({start + d, static_cast<float>(0.12 + 0.08 * std::cos(2 * 3.14159265 * (d - 280) / 365.25)), 0});
    return rows;
}

perrunner::PerviousStorages InitialPervious(int type)
{
    const perrunner::PerviousStorages rows[3] = {
        {0.05f, 0, 0.15f, 0, 4.0f, 0.5f, 0}, {0, 0, 0.1f, 0.01f, 3.5f, 0.2f, 0}, {0, 0, 0.3f, 0, 4.5f, 1.0f, 0.01f}};
    return rows[type - 1];
}

double StorageSum(const perrunner::PerviousStorages& s)
{
    return s.CEPS + s.SURS + s.UZS + s.IFWS + s.LZS + s.AGWS;
}

void ExpectBalanceCloses(const PerviousReplay& r, const char* what)
{
    const double change = StorageSum(r.last) - StorageSum(r.first);
    const double out = r.TAET + r.SURO + r.IFWO + r.AGWO + r.IGWI;
    EXPECT_NEAR(r.P, out + change, 1e-6 * r.P + 1e-4) << what;
    EXPECT_GT(r.SURO + r.IFWO + r.AGWO, 0.0) << what;
}

TEST(RunoffBalance, SubbasinFlowsAreAreaWeightedEngineOutflows)
{
    const double start = Ole(2003, 10, 1);
    const int hours = 24 * 365;
    SmallRegion region(fs::path(testing::TempDir()) / "balance", HourlyStorms(start, hours), DailyEvap(start, 366),
                       false);
    Project& project = region.project;
    // Type 2 has 0.0001 acre wherever it appears: not in use.
    Subbasin& a = AddSubbasin(project, 1, {1.0f, 0.0001f, 0.0f}, {0.5f});
    Subbasin& b = AddSubbasin(project, 1, {2.0f, 0.0f, 0.0f}, {0.0f}, {PerlndComponentRow{0, 0, 0}});
    Subbasin& c =
        AddSubbasin(project, 2, {0.0f, 0.0001f, 3.0f}, {1.0f},
                    {PerlndComponentRow{1, 1, 1}, PerlndComponentRow{1, 1, 1}, PerlndComponentRow{1, 0, 1}}, {0.0f});
    c.GWITotal = 99.0f;

    simulation::RunoffDriver driver(project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoff(60, flag);
    ASSERT_EQ(flag, 0);
    const auto& state = driver.SharedClimateState();
    EXPECT_EQ(state.ActivePerlnds, (std::vector<std::int16_t>{1, 3}));
    EXPECT_EQ(state.ActiveImplnds, (std::vector<std::int16_t>{1}));
    // The inactive type was never stepped.
    EXPECT_EQ(state.LZS[1], 3.5f);
    EXPECT_EQ(state.UZS[1], 0.1f);

    const auto& v = driver.RunValues();
    ASSERT_EQ(v.SimStepCount, hours);
    const StepData steps = ReadStepData(region.work / v.PPTEvapFileName, hours);
    const PerviousReplay t1 = ReplayPervious(project.Settings, 1, InitialPervious(1), steps, true);
    const PerviousReplay t3 = ReplayPervious(project.Settings, 3, InitialPervious(3), steps, true);
    const ImperviousReplay i1 = ReplayImpervious(project.Settings, 1, {0.02f, 0.0f}, steps, true);
    ExpectBalanceCloses(t1, "type 1");
    ExpectBalanceCloses(t3, "type 3");
    EXPECT_NEAR(i1.P, i1.IMPEV + i1.SURO + (i1.last.RETS + i1.last.SURS) - (i1.first.RETS + i1.first.SURS), 1e-4);
    EXPECT_GT(t3.IGWI, 0.0);  // DEEPFR 0.1
    // The driver's engines ended where the replay ended.
    EXPECT_NEAR(state.LZS[0], t1.last.LZS, 1e-5);
    EXPECT_NEAR(state.AGWS[2], t3.last.AGWS, 1e-5);
    EXPECT_NEAR(state.RETS[0], i1.last.RETS, 1e-6);

    const auto runoffA = ReadSeries(region.work / "TSRunoff1.da", 2, 1, hours);
    const auto runoffB = ReadSeries(region.work / "TSRunoff1.da", 2, 2, hours);
    const auto runoffC = ReadSeries(region.work / "TSRunoff2.da", 1, 1, hours);
    const auto rechargeB = ReadSeries(region.work / "TSGWRecharge1.da", 2, 2, hours);
    const auto rechargeC = ReadSeries(region.work / "TSGWRecharge2.da", 1, 1, hours);
    const double cf = 43560.0 / 1.0 / 12.0 / 3600.0;  // cfs per inch-acre in an hour
    double volumeA = 0, expectedVolumeA = 0, volumeC = 0, expectedVolumeC = 0;
    for (int i = 0; i < hours; ++i) {
        const double qa = cf * (1.0 * (double(t1.suro[i]) + t1.ifwo[i] + t1.agwo[i]) + 0.5 * double(i1.suro[i]));
        const double qc = cf * 3.0 * (double(t3.suro[i]) + t3.agwo[i]);  // interflow and impervious off
        ASSERT_NEAR(runoffA[i], qa, 1e-5 * qa + 1e-9) << "step " << i + 1;
        ASSERT_EQ(runoffB[i], 0.0f) << "step " << i + 1;
        ASSERT_NEAR(runoffC[i], qc, 1e-5 * qc + 1e-9) << "step " << i + 1;
        ASSERT_NEAR(rechargeB[i], cf * 2.0 * t1.gwi[i], 1e-5 * cf * 2.0 * t1.gwi[i] + 1e-9);
        ASSERT_NEAR(rechargeC[i], cf * 3.0 * t3.gwi[i], 1e-5 * cf * 3.0 * t3.gwi[i] + 1e-9);
        volumeA += runoffA[i] * 3600.0 / 43560.0;
        volumeC += runoffC[i] * 3600.0 / 43560.0;
    }
    expectedVolumeA = (1.0 * (t1.SURO + t1.IFWO + t1.AGWO) + 0.5 * i1.SURO) / 12.0;
    expectedVolumeC = 3.0 * (t3.SURO + t3.AGWO) / 12.0;
    EXPECT_NEAR(volumeA, expectedVolumeA, 1e-5 * expectedVolumeA);
    EXPECT_NEAR(volumeC, expectedVolumeC, 1e-5 * expectedVolumeC);

    // Recharge totals (acre-feet): all switches off still give recharge.
    std::array<float, MaxPerlnds> gwi{};
    b.GetGWI(gwi);
    EXPECT_NEAR(gwi[0], t1.GWI * 2.0 / 12.0, 1e-5 * t1.GWI);
    EXPECT_NEAR(b.GWITotal, t1.GWI * 2.0 / 12.0, 1e-5 * t1.GWI);
    a.GetGWI(gwi);
    EXPECT_EQ(gwi[1], 0.0f);  // inactive type
    c.GetGWI(gwi);
    EXPECT_NEAR(c.GWITotal, t3.GWI * 3.0 / 12.0, 1e-5 * t3.GWI);

    // Progress: set-up texts, the computing texts, the years, and the end.
    const std::vector<std::string> expected{"frame",
                                            "label:Initializing....",
                                            "bar:Initializing....",
                                            "bar:Computing Runoff Using HSPF Routine...",
                                            "label:Computing Runoff...",
                                            "progress:2003-2004@2003",
                                            "bar:"};
    EXPECT_EQ(region.progress.calls, expected);
    // One block of 8,760 steps: no progress step (only full blocks step it).
    EXPECT_TRUE(region.progress.values.empty());
}

TEST(RunoffBalance, StoreFailureStopsWithItsMessage)
{
    const double start = Ole(2003, 10, 1);
    SmallRegion region(fs::path(testing::TempDir()) / "storefail", HourlyStorms(start, 48), DailyEvap(start, 3), false);
    AddSubbasin(region.project, 1, {1.0f}, {});
    AddSubbasin(region.project, 2, {1.0f}, {});
    // A folder that holds a file where the runoff file should be: it cannot be opened.
    fs::create_directories(region.work / "TSRunoff1.da");
    std::ofstream(region.work / "TSRunoff1.da" / "keep") << "x";
    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = 0;
    driver.ComputeRunoff(60, flag);
    EXPECT_GT(flag, 0);
    ASSERT_EQ(region.prompter.Messages().size(), 1u);
    EXPECT_EQ(region.prompter.Messages()[0].title, "Error Writing to Direct Access File");
    EXPECT_EQ(region.prompter.Messages()[0].text,
              "Error Writing to Runoff Direct Access File.\r\nPlease Save your Work and Restart the Program.");
}

// A compressed run whose first expansion fails keeps that failure in the flag, though
// the expansions after it succeed.
TEST(RunoffBalance, FirstExpansionFailureStaysInTheFlag)
{
    const double start = Ole(2003, 10, 1);
    std::vector<ClimateRow> rows;
    for (int h = 1; h <= 48; ++h)
        rows.push_back({start + h / 24.0, h % 5 == 0 ? 0.1f : 0.0f, 60});
    SmallRegion region(fs::path(testing::TempDir()) / "expandfail", rows, DailyEvap(start, 3), true);
    region.project.Settings.DateStart = start;
    AddSubbasin(region.project, 1, {1.0f}, {});
    AddSubbasin(region.project, 2, {1.0f}, {});
    // The expanded runoff file of scenario 1 cannot be created.
    fs::create_directories(region.work / "TSRunoff1.da");
    std::ofstream(region.work / "TSRunoff1.da" / "keep") << "x";
    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = 0;
    driver.ComputeRunoff(15, flag);
    EXPECT_EQ(flag, 3);  // Stepfill: an expanded file does not open
    EXPECT_TRUE(region.prompter.Messages().empty());
    EXPECT_TRUE(fs::is_regular_file(region.work / "TSRunoff2.da"));
    EXPECT_EQ(driver.RunValues().SimStepCount, 48);
}

// Two scenarios over the whole generated 61-year record of the default region.
TEST(RunoffBalance, TwoScenariosOverTheWholeGeneratedRecord)
{
    GeneratedRegion region("fullrecord");
    const fs::path& work = region.work;
    Project& project = region.project;
    prompt::ScriptedPrompter& prompter = region.prompter;
    ASSERT_TRUE(prompter.Messages().empty());
    ProjectSettings& s = project.Settings;
    ASSERT_EQ(s.Compression, 1);
    EXPECT_EQ(shell::YearOf(s.DateEnd) - shell::YearOf(s.DateStart), 61);

    // Till forest, till lawn, outwash lawn and wetland; the impervious type.
    std::vector<float> pre(11, 0.0f), post(11, 0.0f), post2(11, 0.0f);
    pre[0] = 8.0f;
    pre[7] = 2.0f;
    post[4] = 3.0f;
    post[9] = 1.5f;
    post2[0] = 1.0f;
    post2[10] = 0.5f;
    AddSubbasin(project, 1, pre, {0.0f});
    AddSubbasin(project, 2, post, {4.0f});
    AddSubbasin(project, 2, post2, {1.0f});

    RecordingProgress progress;
    simulation::RunoffDriver driver(project, prompter, progress);
    std::int32_t flag = -1;
    const int minutes = 60;
    driver.ComputeRunoff(minutes, flag);
    ASSERT_EQ(flag, 0);
    const auto& v = driver.RunValues();
    const std::int64_t steps = static_cast<std::int64_t>(std::llround((s.DateEnd - s.DateStart) * 1440.0 / minutes));
    ASSERT_EQ(v.SimStepCount, steps);
    EXPECT_EQ(v.TSBlockCount, (steps + 9999) / 10000);
    // Progress: the bar runs through the years, never past its top.
    ASSERT_FALSE(progress.values.empty());
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_GE(progress.values.front(), shell::YearOf(s.DateStart));
    EXPECT_LE(progress.values.back(), shell::YearOf(s.DateEnd));
    EXPECT_GE(progress.values.back(), shell::YearOf(s.DateEnd) - 2);
    // One repaint as the status frame comes up, then one per scenario and full block.
    EXPECT_EQ(progress.refreshes, static_cast<int>(1 + 2 * (steps / 10000)));

    const StepData data = ReadStepData(work / v.PPTEvapFileName, steps);
    double precipTotal = 0;
    for (float p : data.precip)
        precipTotal += p;
    EXPECT_GT(precipTotal / 61.0, 30.0);  // about 37 in a year in this region

    // Initial states of the region's table rows (data/tables/regions/Hspf.tbl).
    std::map<int, PerviousReplay> replay;
    const perrunner::PerviousStorages till{0, 0, 0.15f, 0, 4.05f, 0.5f, 0};
    const perrunner::PerviousStorages tillLawn{0, 0, 0.075f, 0, 4.05f, 0.5f, 0};
    const perrunner::PerviousStorages outwash{0, 0, 0.15f, 0, 4.5f, 1.0f, 0};
    const perrunner::PerviousStorages wetland{0, 0, 0.6f, 0, 3.5f, 1.0f, 0};
    replay[1] = ReplayPervious(s, 1, till, data, false);
    replay[5] = ReplayPervious(s, 5, tillLawn, data, false);
    replay[8] = ReplayPervious(s, 8, outwash, data, false);
    replay[10] = ReplayPervious(s, 10, outwash, data, false);
    replay[11] = ReplayPervious(s, 11, wetland, data, false);
    const ImperviousReplay imp = ReplayImpervious(s, 1, {0, 0}, data, false);
    for (auto& [t, r] : replay) {
        ExpectBalanceCloses(r, ("type " + std::to_string(t)).c_str());
        EXPECT_NEAR(driver.SharedClimateState().LZS[t - 1], r.last.LZS, 1e-3) << t;
    }
    EXPECT_NEAR(imp.P, imp.IMPEV + imp.SURO + imp.last.RETS + imp.last.SURS, 1e-3);

    auto volume = [&](const fs::path& file, int count, int column) {
        const auto q = ReadSeries(file, count, column, steps);
        double total = 0;
        for (float x : q)
            total += x;
        return total * minutes * 60.0 / 43560.0;  // acre-feet
    };
    auto outflow = [&](int t) { return replay[t].SURO + replay[t].IFWO + replay[t].AGWO; };
    const double pre1 = (8.0 * outflow(1) + 2.0 * outflow(8)) / 12.0;
    const double post1 = (3.0 * outflow(5) + 1.5 * outflow(10) + 4.0 * imp.SURO) / 12.0;
    const double post2v = (1.0 * outflow(1) + 0.5 * outflow(11) + 1.0 * imp.SURO) / 12.0;
    EXPECT_NEAR(volume(work / "TSRunoff1.da", 1, 1), pre1, 1e-4 * pre1);
    EXPECT_NEAR(volume(work / "TSRunoff2.da", 2, 1), post1, 1e-4 * post1);
    EXPECT_NEAR(volume(work / "TSRunoff2.da", 2, 2), post2v, 1e-4 * post2v);
}

}  // namespace
}  // namespace rainmere::simtest
