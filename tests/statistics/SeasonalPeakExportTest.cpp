// The seasonal peak-flow and antecedent-rainfall table: peaks stored on season records by
// hand, precipitation files written here with a few depths, every rainfall sum worked out
// by hand from those depths.
#include "statistics/SeasonalPeakExport.h"

#include "calc/statcal/SeriesFile.h"
#include "platform/db/Value.h"
#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace rainmere;
using namespace rainmere::statistics;
namespace fs = std::filesystem;

namespace {

// Hourly steps from 1 October 1990 00:00; records of 100 steps, so that a five-day window
// (120 steps) always crosses a record boundary.
constexpr std::int32_t Block = 100;
constexpr std::int64_t Steps = 480;
// (computed at first use: the date conversion's own constants are not ready before main)
OleDate Start()
{
    return db::OleDateFromCivil(1990, 10, 1);
}

// A step index file with the given depths (inches) at the given steps, 0 elsewhere.
void WriteStepIndex(const std::string& name, const std::map<std::int64_t, float>& depths)
{
    statcal::StepIndexFile file;
    ASSERT_TRUE(file.Open((settings::WorkingFolder::Path() / name).string(), statcal::FileMode::Create, Block));
    std::vector<std::int32_t> minutes(Block);
    std::vector<float> p(Block), e(Block, 0.0f);
    for (std::int64_t k = 1; k <= statcal::RecordCountForSteps(Steps, Block); ++k) {
        for (std::int32_t i = 0; i < Block; ++i) {
            const std::int64_t t = (k - 1) * Block + i + 1;
            minutes[static_cast<std::size_t>(i)] = t <= Steps ? 60 : 0;
            const auto d = depths.find(t);
            p[static_cast<std::size_t>(i)] = d == depths.end() ? 0.0f : d->second;
        }
        ASSERT_TRUE(file.WriteRecord(k, minutes, p, e));
    }
}

simulation::RunoffRunValues RunOn(const std::string& stepIndex)
{
    simulation::RunoffRunValues v;
    v.TimeStepMinutes = 60;
    v.SimStepCount = static_cast<std::int32_t>(Steps);
    v.TSBlockLength = Block;
    v.PPTEvapFileName = stepIndex;
    v.ExpandedStepIndexFileName = stepIndex;
    v.ExpandedStepCount = Steps;
    v.DateStart = Start();
    v.DateEnd = Start() + 20.0;
    return v;
}

struct Peak {
    float flow;
    std::int64_t step;  // the peak's time is the end of this step
};

void StorePeaks(SeasonStat& record, std::int32_t season, std::int16_t series, const std::vector<Peak>& peaks)
{
    std::vector<float> q, ranked(peaks.size()), position(peaks.size());
    std::vector<std::int32_t> y, m, d, h, mi;
    for (const Peak& p : peaks) {
        const db::CivilDateTime c = db::CivilFromOleDate(Start() + static_cast<double>(p.step) / 24.0);
        q.push_back(p.flow);
        y.push_back(c.year);
        m.push_back(c.month);
        d.push_back(c.day);
        h.push_back(c.hour);
        mi.push_back(c.minute);
    }
    record.SetFloodFrequencyAMS(season, series, static_cast<std::int32_t>(peaks.size()), q, y, m, d, h, mi, ranked,
                                position);
}

class SeasonalPeakExportTest : public ::testing::Test {
protected:
    SeasonalPeakExportTest()
    {
        fs::remove_all(folder);
        settings::WorkingFolder::Redirect(folder);
        using namespace std::chrono;
        SeasonActiveArray active{};
        SeasonDateArray start{}, end{};
        for (std::size_t s = 0; s < SeasonCount; ++s) {
            start[s] = year{1984} / October / 1;
            end[s] = year{1984} / September / 30;
        }
        active[0] = active[2] = 1;
        start[2] = year{1984} / November / 15;
        end[2] = year{1984} / February / 15;
        project.ProjectScenarios(2).SeasonStats().SetSeasons(active, start, end);
        project.ProjectScenarios(1).ScenarioName = "Predeveloped";
        project.ProjectScenarios(2).ScenarioName = "Postdeveloped";
    }

    // Scenario 1: link Lnk1 "Pond, East", outflow, season 1 with a peak at step 130 and
    // one at step 100. Scenario 2: subbasin Sub1, season 3, a peak at step 300, and a
    // record of a deleted link. Each scenario has its own climate file.
    void StoreTwoScenarios()
    {
        project.ProjectScenarios(1).Links().Add("Lnk1")->LinkName = "Pond, East";
        StorePeaks(*project.ProjectScenarios(1).SeasonStats().Add("Lnk1"), 1, 2, {{4.25f, 130}, {1.5f, 100}});
        project.ProjectScenarios(2).Subbasins().Add("Sub1")->SubbasinName = "Roofs";
        StorePeaks(*project.ProjectScenarios(2).SeasonStats().Add("Sub1"), 3, 2, {{0.0625f, 300}});
        StorePeaks(*project.ProjectScenarios(2).SeasonStats().Add("Lnk9"), 1, 1, {{2.0f, 480}});
        WriteStepIndex("PPTEvapFile.da", {{10, 0.50f}, {100, 0.25f}, {130, 1.00f}, {200, 0.10f}, {300, 2.00f}});
        WriteStepIndex("PPTEvapFilePost.da", {{200, 0.30f}, {300, 2.00f}, {361, 0.75f}, {480, 0.5f}});
    }

    const fs::path folder = fs::path(::testing::TempDir()) / "seasonal_peak_export";
    Project project;
    std::array<simulation::RunoffRunValues, 2> runs{RunOn("PPTEvapFile.da"), RunOn("PPTEvapFilePost.da")};
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SeasonalPeakExportTest, EachPeakWithTheRainOfTheFiveDaysEndingAtItFromItsScenariosRun)
{
    StoreTwoScenarios();
    const PeakTable table = SeasonalPeakRows(project, runs);
    ASSERT_TRUE(table.error.empty()) << table.error;
    const fs::path file = folder / "peaks.csv";
    const PeakExportResult r = WriteSeasonalPeakTable(table, file);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.rows, 4);
    // Step 130 ends on 10/06/1990 10:00; its window is steps 11..130: 0.25 + 1.00 (step
    // 10's 0.50 is just outside). Step 100's window would start at step -19: empty.
    // Scenario 2, its own file: step 300 (10/13/1990 12:00) over steps 181..300: 0.30 +
    // 2.00; step 480 (10/21/1990 00:00) over 361..480: 0.75 + 0.5.
    EXPECT_EQ(ReadAll(file),
              "Seasonal Peak Flow and Antecedent Rainfall\n"
              "Rainfall: simulated precipitation (in) of the 5 days (120 hours) ending at the peak; empty where the "
              "simulation starts within them\n"
              "Scenario,ID,Name,Series,Season,Season Start,Season End,Peak Date,Peak Flow (cfs),Rainfall 5 Days to "
              "Peak (in)\n"
              "Predeveloped,Lnk1,\"Pond, East\",Outflow,1,10/01,09/30,10/06/1990 10:00,4.2500,1.250\n"
              "Predeveloped,Lnk1,\"Pond, East\",Outflow,1,10/01,09/30,10/05/1990 04:00,1.5000,\n"
              "Postdeveloped,Sub1,Roofs,Runoff,3,11/15,02/15,10/13/1990 12:00,0.0625,2.300\n"
              "Postdeveloped,Lnk9,,Inflow,1,10/01,09/30,10/21/1990 00:00,2.0000,1.250\n");
}

TEST_F(SeasonalPeakExportTest, APeakOffTheRunsStepsHasNoRainfall)
{
    StoreTwoScenarios();
    runs[1].ExpandedStepCount = 479;             // step 480 lies beyond the run
    runs[0].DateStart = Start() + 1.0 / 1440.0;  // a minute off: no peak ends a step
    const PeakTable table = SeasonalPeakRows(project, runs);
    ASSERT_TRUE(table.error.empty()) << table.error;
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_FALSE(table.rows[0].precipitation);
    EXPECT_FALSE(table.rows[1].precipitation);
    ASSERT_TRUE(table.rows[2].precipitation);
    EXPECT_NEAR(*table.rows[2].precipitation, 2.30, 1e-6);
    EXPECT_FALSE(table.rows[3].precipitation);
}

struct FailureCase {
    const char* name;
    bool peaks;
    std::function<void(std::array<simulation::RunoffRunValues, 2>&)> setUp;
    const char* errorPart;
};

class SeasonalPeakExportFailure : public SeasonalPeakExportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SeasonalPeakExportFailure, NoTableAndNoFileWhenItCannotBeMadeWhole)
{
    const FailureCase& c = GetParam();
    if (c.peaks)
        StoreTwoScenarios();
    c.setUp(runs);
    const PeakTable table = SeasonalPeakRows(project, runs);
    EXPECT_NE(table.error.find(c.errorPart), std::string::npos) << table.error;
    const fs::path file = folder / "never.csv";
    const PeakExportResult r = WriteSeasonalPeakTable(table, file);
    EXPECT_EQ(r.error, table.error);
    EXPECT_FALSE(fs::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonalPeakExportFailure,
    ::testing::Values(FailureCase{"NoSeasonalPeaks", false, [](auto&) {}, "No Seasonal Peak Flows Found."},
                      FailureCase{"NoRun", true, [](auto& runs) { runs[1] = {}; },
                                  "Postdeveloped have no run behind them"},
                      FailureCase{"NoPrecipitationFile", true,
                                  [](auto&) { fs::remove(settings::WorkingFolder::Path() / "PPTEvapFile.da"); },
                                  "Error reading the precipitation file PPTEvapFile.da"},
                      // Three whole records and a few bytes: the window of the peak at step 480 fails.
                      FailureCase{"ShortPrecipitationFile", true,
                                  [](auto&) {
                                      fs::resize_file(settings::WorkingFolder::Path() / "PPTEvapFilePost.da",
                                                      12 * Block * 3 + 7);
                                  },
                                  "Error reading the precipitation file PPTEvapFilePost.da"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
