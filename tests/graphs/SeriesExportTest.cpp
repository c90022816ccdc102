// The time-series export over the work files of a whole run: the entries of the export list,
// the base-step rows, and the daily and monthly values against the runoff file read directly.
#include "RunProject.h"

#include "HandSeries.h"
#include "RecordingExpansion.h"
#include "TextLines.h"

#include "graphs/SeriesExport.h"
#include "run/RunCommand.h"
#include "shell/AreaSummary.h"
#include "shell/DateText.h"

#include "SeriesFile.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace rainmere::graphs {
namespace {

namespace fs = std::filesystem;

using testing_export::Lines;

double ValueOf(const std::string& line)
{
    return std::stod(line.substr(line.find(',') + 1));
}

TEST(SeriesExport, EntriesNameTheirElements)
{
    const auto a = ExportRequestOf({"Scn: 2, GW Inf, Sub: Lots", 3});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->scenarioNo, 2);
    EXPECT_EQ(a->id, "Sub3");
    EXPECT_TRUE(a->groundwater);
    EXPECT_EQ(ExportRequestOf({"Scn: 1, Lnk: Pond", 12})->id, "Lnk12");
    EXPECT_FALSE(ExportRequestOf({"Scn: 3, Sub: X", 1}));
    EXPECT_FALSE(ExportRequestOf({"Sub: X", 1}));
}

TEST(SeriesExport, StepDailyAndMonthlyValuesOfARun)
{
    Project project;
    prompt::ScriptedPrompter prompter;
    const fs::path work = fs::path(::testing::TempDir()) / "export-run";
    ASSERT_TRUE(runtest::BuildTwoScenarioProject(project, prompter, work, work.string() + "_settings", {}));
    run::RunWindow window;
    run::RunCommand command{project, prompter, window};
    ASSERT_EQ(command.Route(run::RunOptions{60, false}), run::RunOutcome::Complete);
    const auto list = shell::LoadcmboScenarioExport(project);
    ASSERT_FALSE(list.empty());
    const auto sub = ExportRequestOf(list[0]);  // "Scn: 1, Sub: Forest 1"
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->id, "Sub1");

    // The runoff column read directly: the first 31 days (October 1948) hour by hour.
    statcal::SeriesFile f;
    ASSERT_TRUE(f.Open((work / "TSRunoff1.da").string(), statcal::FileMode::Read, 2));
    std::vector<float> record(f.RecordValues());
    ASSERT_TRUE(f.ReadRecord(1, record));
    const auto q = [&](int hour) { return double(record[static_cast<std::size_t>(hour)]); };  // column 1

    const fs::path step = work / "step.plt";
    ExportResult r =
        ExportTimeSeries(project, *sub, command.RunValues(1), ExportFrequency::Step, ExportValue::Maximum, step);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.rows, command.RunValues(1).SimStepCount);
    auto lines = Lines(step);
    EXPECT_EQ(lines[0], "Scn: 1, Sub: Forest 1");
    EXPECT_EQ(lines[2].substr(0, 16), "10/01/1948 01:00");  // the first step ends an hour in
    EXPECT_NEAR(ValueOf(lines[2 + 5]), q(5), 1e-6);

    const fs::path daily = work / "daily.plt";
    r = ExportTimeSeries(project, *sub, command.RunValues(1), ExportFrequency::Daily, ExportValue::Average, daily);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.rows, 6 * 365 + 1);
    lines = Lines(daily);
    EXPECT_EQ(lines[1], "Date/Time,Average");
    EXPECT_EQ(lines[3].substr(0, 16), "10/02/1948 00:00");
    double day2 = 0, dayMax = 0;
    for (int h = 24; h < 48; ++h) {
        day2 += q(h);
        dayMax = std::max(dayMax, q(h));
    }
    EXPECT_NEAR(ValueOf(lines[3]), day2 / 24.0, 1e-5);
    r = ExportTimeSeries(project, *sub, command.RunValues(1), ExportFrequency::Daily, ExportValue::Maximum, daily);
    EXPECT_NEAR(ValueOf(Lines(daily)[3]), dayMax, 1e-6);

    const fs::path monthly = work / "monthly.plt";
    r = ExportTimeSeries(project, *sub, command.RunValues(1), ExportFrequency::Monthly, ExportValue::Minimum, monthly);
    EXPECT_EQ(r.rows, 72);
    double octoberMin = q(0);
    for (int h = 0; h < 31 * 24; ++h)
        octoberMin = std::min(octoberMin, q(h));
    EXPECT_NEAR(ValueOf(Lines(monthly)[2]), octoberMin, 1e-6);

    // A link's outflow; a file that cannot be written is refused.
    const auto link =
        std::find_if(list.begin(), list.end(), [](const auto& e) { return e.text == "Scn: 2, Lnk: Pond 1"; });
    ASSERT_NE(link, list.end());
    r = ExportTimeSeries(project, *ExportRequestOf(*link), command.RunValues(2), ExportFrequency::Yearly,
                         ExportValue::Maximum, work / "pond.plt");
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.rows, 7);  // calendar years 1948 to 1954
    r = ExportTimeSeries(project, *sub, command.RunValues(1), ExportFrequency::Daily, ExportValue::Average,
                         work / "missing" / "x.plt");
    EXPECT_FALSE(r.error.empty());
}

// A runoff file that ends half-way through the run: the read error is returned, no partial
// file is left and an earlier export of the same name stays as it was; a complete export
// then replaces it.
TEST(SeriesExport, AFailedReadLeavesAnEarlierFileAsItWas)
{
    const fs::path work = fs::path(::testing::TempDir()) / "export-partial";
    fs::remove_all(work);
    fs::create_directories(work);
    settings::WorkingFolder::Redirect(work);
    Project project;
    auto sub = project.ProjectScenarios(1).Subbasins().Add("");
    sub->SubbasinName = "Forest";
    sub->DAFileFieldNo = 1;
    // Ten days at an hour in records of a day; the file holds only the first five.
    simulation::RunoffRunValues run;
    run.TimeStepMinutes = 60;
    run.SimStepCount = 240;
    run.TSBlockLength = 24;
    run.DateStart = shell::DateSerial(1950, 10, 1);
    run.DateEnd = run.DateStart + 10;
    testing_export::WriteSeries(work / "TSRunoff1.da", 1, 120, 24, [](int, int t) { return float(t); });
    const ExportRequest request{1, "Sub1", false, "Scn: 1, Sub: Forest"};
    const fs::path file = work / "runoff.plt";
    std::ofstream(file) << "earlier\n";

    ExportResult r = ExportTimeSeries(project, request, run, ExportFrequency::Step, ExportValue::Maximum, file);
    EXPECT_EQ(r.error.rfind("Error reading TSRunoff1.da (status ", 0), 0u) << r.error;
    EXPECT_EQ(Lines(file), std::vector<std::string>{"earlier"});
    EXPECT_FALSE(fs::exists(work / "runoff.plt.part"));

    testing_export::WriteSeries(work / "TSRunoff1.da", 1, 240, 24, [](int, int t) { return float(t); });
    r = ExportTimeSeries(project, request, run, ExportFrequency::Step, ExportValue::Maximum, file);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.rows, 240);
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 242u);
    EXPECT_EQ(lines[0], "Scn: 1, Sub: Forest");
    EXPECT_EQ(lines[121], "10/06/1950 00:00,120.000000");
    EXPECT_EQ(lines.back(), "10/11/1950 00:00,240.000000");
    EXPECT_FALSE(fs::exists(work / "runoff.plt.part"));
}

// Only a compressed run's link whose base-step copy is not yet made is expanded, under the
// view it is given: the wait window around it, none while an analysis window is open.
TEST(SeriesExport, ACompressedRunsLinkIsExpandedUnderTheGivenView)
{
    const fs::path work = fs::path(::testing::TempDir()) / "export-expansion";
    fs::remove_all(work);
    fs::create_directories(work);
    settings::WorkingFolder::Redirect(work);
    Project project;
    project.ProjectScenarios(1).Subbasins().Add("");
    project.ProjectScenarios(1).Links().Add("");
    project.ProjectScenarios(1).Links().Add("")->TSExpanded = true;
    const struct {
        std::int16_t compression;
        const char* id;
        bool analysisLoaded;
        bool expanded;  // the result; the link files are missing, so an expansion fails
        std::vector<std::string> calls;
    } cases[] = {
        {1, "Lnk1", false, true, {}},
        {2, "Sub1", false, true, {}},
        {2, "Lnk2", false, true, {}},  // already expanded in this run
        {2, "Lnk1", false, false, {"show", "unload"}},
        {2, "Lnk1", true, false, {"unload"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " compression " + std::to_string(c.compression));
        prompt::ScriptedPrompter prompter;
        testing_export::RecordingExpansion view;
        view.analysisLoaded = c.analysisLoaded;
        simulation::RunoffRunValues run;
        run.Compression = c.compression;
        EXPECT_EQ(ExpandLinkForExport(project, prompter, view, run, 1, c.id), c.expanded);
        EXPECT_EQ(view.calls, c.calls);
        ASSERT_EQ(prompter.Messages().size(), c.expanded ? 0u : 1u);
        if (!c.expanded) {
            EXPECT_EQ(prompter.Messages()[0].title, "Error Expanding File");
        }
    }
}

}  // namespace
}  // namespace rainmere::graphs
