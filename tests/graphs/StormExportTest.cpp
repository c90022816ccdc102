// The storm-hydrograph exports over work files written by hand: ten days at an hour, records
// of one day (so windows cross records), every value telling its step (subbasin s of scenario
// n: n * 100000 + s * 1000 + step; a link's series k: n * 100000 + k * 10000 + step), so each
// line of a file can be checked by counting hours.
#include "HandSeries.h"
#include "RecordingExpansion.h"
#include "TextLines.h"

#include "graphs/StormExport.h"

#include "shell/DateText.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace rainmere::graphs {
namespace {

namespace fs = std::filesystem;
using shell::DateSerial;

constexpr int Steps = 240;
constexpr int Block = 24;

using testing_export::Lines;

// The ten days of every series of `file`.
void WriteSeries(const fs::path& file, int seriesCount, const std::function<float(int series, int step)>& value)
{
    testing_export::WriteSeries(file, seriesCount, Steps, Block, value);
}

class StormExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        work = fs::path(::testing::TempDir()) / "storm-export-work";
        fs::remove_all(work);
        settings::WorkingFolder::Redirect(work);
        fs::create_directories(work / "LinkDA");
        out = fs::path(::testing::TempDir()) / "storm-export-out";
        fs::remove_all(out);
        fs::create_directories(out);

        run.TimeStepMinutes = 60;
        run.SimStepCount = Steps;
        run.ExpandedStepCount = Steps;
        run.TSBlockLength = Block;
        run.DateStart = start;
        run.DateEnd = start + 10;
        for (std::int16_t n = 1; n <= 2; ++n) {
            RainmereClass& scenario = project.ProjectScenarios(n);
            scenario.SimUpdateStatus = 3;
            const int subbasins = n == 1 ? 2 : 1;
            for (int s = 1; s <= subbasins; ++s) {
                auto sub = scenario.Subbasins().Add("");
                sub->SubbasinName = s == 1 ? "Forest " : "Lots";
                sub->DAFileFieldNo = s;
            }
            scenario.Links().Add("")->LinkName = "Pond";
            WriteSeries(work / ("TSRunoff" + std::to_string(n) + ".da"), subbasins,
                        [n](int s, int t) { return float(n * 100000 + s * 1000 + t); });
            WriteSeries(work / "LinkDA" / ("Scn" + std::to_string(n) + "Lnk1.da"), 7,
                        [n](int k, int t) { return float(n * 100000 + k * 10000 + t); });
        }
        source.runValues = [this](std::int16_t) -> const simulation::RunoffRunValues& { return run; };
        source.chooseFile = [this]() -> std::optional<fs::path> {
            ++dialogs;
            return chosen;
        };
    }

    // Annual peaks of Sub1 of scenario 1: out of date order, one of them without flow.
    void SetStormPeaks()
    {
        const float peak[4] = {7.0f, 5.0f, 0.0f, 6.0f};
        const std::int32_t year[4] = {1950, 1950, 1950, 1950}, month[4] = {10, 10, 10, 10};
        const std::int32_t day[4] = {7, 3, 5, 8}, hour[4] = {18, 6, 12, 6};
        const float ranked[4] = {7, 6, 5, 0}, position[4] = {4, 3, 2, 1};
        project.ProjectScenarios(1).Subbasins().Item("Sub1")->SetFloodFrequencyAMS(2, 4, peak, year, month, day, hour,
                                                                                   ranked, position);
    }

    const OleDate start = DateSerial(1950, 10, 1);
    fs::path work, out;
    Project project;
    prompt::ScriptedPrompter prompter;
    simulation::RunoffRunValues run;
    StormExportSource source;
    std::optional<fs::path> chosen;
    int dialogs = 0;
};

TEST(StormExportRules, ListEntriesAndWindows)
{
    const auto in = StormElementOf({"Scn: 2, Inf Lnk: Pond", 4});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->scenarioNo, 2);
    EXPECT_EQ(in->id, "Lnk4");
    EXPECT_EQ(in->series, 1);
    EXPECT_EQ(StormElementOf({"Scn: 1, Out Lnk: Pond", 4})->series, 2);
    EXPECT_EQ(StormElementOf({"Scn: 1, Sub: Lots", 12})->id, "Sub12");
    EXPECT_FALSE(StormElementOf({"Scn: 1, Lnk: Pond", 4}));  // the series export's form
    EXPECT_FALSE(StormElementOf({"Scn: 3, Sub: Lots", 1}));

    simulation::RunoffRunValues run;
    run.TimeStepMinutes = 60;
    run.SimStepCount = Steps;
    run.DateStart = DateSerial(1950, 10, 1);
    const auto windows = [&](const std::vector<double>& hours, int days) {
        std::vector<OleDate> dates;
        dates.reserve(hours.size());
        for (double h : hours)
            dates.push_back(run.DateStart + h / 24.0);
        std::string s;
        for (const StepRun& r : StormWindows(dates, days, run))
            s += std::to_string(r.first) + "+" + std::to_string(r.count) + " ";
        return s;
    };
    EXPECT_EQ(windows({54}, 1), "42+24 ");  // the peak step 54 and 12 hours before it
    EXPECT_EQ(windows({54}, 2), "30+48 ");
    EXPECT_EQ(windows({2.4}, 1), "1+13 ");        // clipped at the start
    EXPECT_EQ(windows({480}, 1), "228+13 ");      // a date past the end: the last steps
    EXPECT_EQ(windows({100, 110}, 1), "88+34 ");  // overlapping windows are joined
    EXPECT_EQ(windows({100, 124}, 1), "88+48 ");  // and touching ones
    EXPECT_EQ(windows({54, 100, 125}, 1), "42+24 88+24 113+24 ");
    run.TimeStepMinutes = 15;
    run.SimStepCount = Steps * 4;
    EXPECT_EQ(windows({54}, 1), "168+96 ");
}

TEST_F(StormExportTest, FloodHydrographAroundTheTypedDate)
{
    chosen = out / "flood.dat";
    const shell::ListEntry sub{"Scn: 1, Sub: Lots", 2};
    StormExportResult r = ExportFloodHydrograph(project, prompter, source, &sub, "1", "10/03/1950 06:00");
    ASSERT_TRUE(r.written) << (prompter.Messages().empty() ? "" : prompter.Messages()[0].text);
    EXPECT_TRUE(prompter.Messages().empty());
    auto lines = Lines(*chosen);
    ASSERT_EQ(lines.size(), 2u + 24u);
    EXPECT_EQ(lines[0], "EPASWMM Time Series Data");
    EXPECT_EQ(lines[1], ";Scn: 1, Sub: Lots, flow (cfs), 1-day hydrograph around 10/03/1950 06:00");
    // Step 54 ends at 06:00 of 3 October; the window runs from step 42 (ending 18:00 of 2 October).
    EXPECT_EQ(lines[2], "10/02/1950 18:00 102042.000000");
    EXPECT_EQ(lines[2 + 12], "10/03/1950 06:00 102054.000000");
    EXPECT_EQ(lines[25], "10/03/1950 17:00 102065.000000");

    // A link's inflow and outflow, across the day records; the date 12:00 of the first day
    // keeps the window inside the run.
    const shell::ListEntry inflow{"Scn: 2, Inf Lnk: Pond", 1}, outflow{"Scn: 2, Out Lnk: Pond", 1};
    chosen = out / "inflow.dat";
    ASSERT_TRUE(ExportFloodHydrograph(project, prompter, source, &inflow, "2", "10/01/1950 12:00").written);
    lines = Lines(*chosen);
    ASSERT_EQ(lines.size(), 2u + 35u);  // steps 1 to 35: the 12 hours before are not in the run
    EXPECT_EQ(lines[2], "10/01/1950 01:00 210001.000000");
    EXPECT_EQ(lines.back(), "10/02/1950 11:00 210035.000000");
    chosen = out / "outflow.dat";
    ASSERT_TRUE(ExportFloodHydrograph(project, prompter, source, &outflow, "1", "10/11/1950 00:00").written);
    lines = Lines(*chosen);
    ASSERT_EQ(lines.size(), 2u + 13u);
    EXPECT_EQ(lines[2], "10/10/1950 12:00 220228.000000");
    EXPECT_EQ(lines.back(), "10/11/1950 00:00 220240.000000");
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_FALSE(fs::exists(out / "outflow.dat.part"));
}

TEST_F(StormExportTest, AllHydrographsAroundTheAnnualPeaks)
{
    SetStormPeaks();
    const std::vector<OleDate> dates = StormDates(project, *StormElementOf({"Scn: 1, Sub: Forest", 1}));
    ASSERT_EQ(dates.size(), 3u);  // the year without flow is no storm
    EXPECT_DOUBLE_EQ(dates[0], DateSerial(1950, 10, 3) + 6 / 24.0);
    EXPECT_DOUBLE_EQ(dates[2], DateSerial(1950, 10, 8) + 6 / 24.0);

    chosen = out / "Storms.dat";
    const shell::ListEntry from{"Scn: 1, Sub: Forest", 1};
    const StormExportResult r = ExportAllHydrographs(project, prompter, source, &from, "1");
    ASSERT_TRUE(r.written) << prompter.Messages()[0].text;
    EXPECT_EQ(r.storms, 3);
    const char* const names[5] = {"Storms_Scn1_Sub1.dat", "Storms_Scn1_Sub2.dat", "Storms_Scn1_Lnk1.dat",
                                  "Storms_Scn2_Sub1.dat", "Storms_Scn2_Lnk1.dat"};
    ASSERT_EQ(r.files.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.files[static_cast<std::size_t>(i)], out / names[i]);
    EXPECT_FALSE(fs::exists(out / "Storms.dat"));

    // Storms at steps 54, 162 and 174: windows 42-65 and 150-185 (the last two joined).
    const auto lines = Lines(out / "Storms_Scn1_Lnk1.dat");
    ASSERT_EQ(lines.size(), 2u + 24u + 36u);
    EXPECT_EQ(lines[0], "EPASWMM Time Series Data");
    EXPECT_EQ(lines[1],
              ";Scn: 1, Out Lnk: Pond, flow (cfs), 1-day hydrographs around the 3 annual peaks of Scn: 1, Sub: Forest");
    EXPECT_EQ(lines[2], "10/02/1950 18:00 120042.000000");
    EXPECT_EQ(lines[25], "10/03/1950 17:00 120065.000000");
    EXPECT_EQ(lines[26], "10/07/1950 06:00 120150.000000");
    EXPECT_EQ(lines[26 + 12], "10/07/1950 18:00 120162.000000");
    EXPECT_EQ(lines.back(), "10/08/1950 17:00 120185.000000");
    EXPECT_EQ(Lines(out / "Storms_Scn2_Sub1.dat")[2], "10/02/1950 18:00 201042.000000");
    EXPECT_EQ(Lines(out / "Storms_Scn1_Sub2.dat").back(), "10/08/1950 17:00 102185.000000");

    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "5 hydrograph files of 3 storms written in " + out.string() +
                                               ", from Storms_Scn1_Sub1.dat to Storms_Scn2_Lnk1.dat.");
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Information);

    // An unrouted scenario is left out.
    prompter.Clear();
    project.ProjectScenarios(2).SimUpdateStatus = 1;
    chosen = out / "Scn1Only.dat";
    EXPECT_EQ(ExportAllHydrographs(project, prompter, source, &from, "1").files.size(), 3u);
}

TEST_F(StormExportTest, RefusalsAndFailuresLeaveNoFile)
{
    SetStormPeaks();
    chosen = out / "x.dat";
    const shell::ListEntry sub{"Scn: 1, Sub: Lots", 2}, from{"Scn: 1, Sub: Forest", 1};
    const std::string unrouted = "Route the project before exporting storm hydrographs.";
    const std::string badLength = "Enter a hydrograph length of 1 to 100 days.";
    struct Case {
        bool all;
        const shell::ListEntry* entry;
        const char* length;
        const char* date;
        std::string message;
    };
    const Case cases[] = {
        {false, nullptr, "7", "10/03/1950 06:00", unrouted},
        {true, nullptr, "7", "", "No subbasin or link has flood statistics to give the storm dates."},
        {false, &sub, "0", "10/03/1950 06:00", badLength},
        {false, &sub, "101", "10/03/1950 06:00", badLength},
        {false, &sub, "-3", "10/03/1950 06:00", badLength},
        {true, &from, "days", "", badLength},
        {false, &sub, "7", "09/30/1950 23:00",
         "The date 09/30/1950 23:00 lies outside the simulated period 10/01/1950 00:00 - 10/11/1950 00:00."},
        {false, &sub, "7", "10/11/1950 01:00",
         "The date 10/11/1950 01:00 lies outside the simulated period 10/01/1950 00:00 - 10/11/1950 00:00."},
        {true, &sub, "7", "", "Scn: 1, Sub: Lots has no annual peaks to give storm dates."},
    };
    for (const Case& c : cases) {
        prompter.Clear();
        const StormExportResult r = c.all ? ExportAllHydrographs(project, prompter, source, c.entry, c.length)
                                          : ExportFloodHydrograph(project, prompter, source, c.entry, c.length, c.date);
        EXPECT_FALSE(r.written) << c.message;
        ASSERT_EQ(prompter.Messages().size(), 1u) << c.message;
        EXPECT_EQ(prompter.Messages()[0].text, c.message);
        EXPECT_EQ(prompter.Messages()[0].title, "Export Storm Hydrographs");
    }
    EXPECT_EQ(dialogs, 0);  // refused before the save dialog

    // Neither scenario routed.
    project.ProjectScenarios(1).SimUpdateStatus = 0;
    project.ProjectScenarios(2).SimUpdateStatus = 0;
    prompter.Clear();
    EXPECT_FALSE(ExportAllHydrographs(project, prompter, source, &from, "7").written);
    EXPECT_EQ(prompter.Messages()[0].text, unrouted);
    prompter.Clear();
    EXPECT_FALSE(ExportFloodHydrograph(project, prompter, source, &sub, "7", "10/03/1950 06:00").written);
    EXPECT_EQ(prompter.Messages()[0].text, unrouted);
    project.ProjectScenarios(1).SimUpdateStatus = 3;
    project.ProjectScenarios(2).SimUpdateStatus = 3;

    // Cancelled dialog: nothing written, nothing said.
    prompter.Clear();
    chosen.reset();
    EXPECT_FALSE(ExportAllHydrographs(project, prompter, source, &from, "7").written);
    EXPECT_TRUE(prompter.Messages().empty());

    // A folder that does not exist.
    chosen = out / "missing" / "x.dat";
    EXPECT_FALSE(ExportFloodHydrograph(project, prompter, source, &sub, "7", "10/03/1950 06:00").written);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "The file " + (out / "missing" / "x.dat").string() + " cannot be written.");

    // A series file missing half-way through: the files already written are removed and an
    // earlier export of the same name is kept as it was.
    chosen = out / "Storms.dat";
    {
        std::ofstream(out / "Storms_Scn1_Sub1.dat") << "earlier\n";
    }
    fs::remove(work / "LinkDA" / "Scn2Lnk1.da");
    prompter.Clear();
    EXPECT_FALSE(ExportAllHydrographs(project, prompter, source, &from, "7").written);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text.rfind("Error reading LinkDA\\Scn2Lnk1.da (status ", 0), 0u)
        << prompter.Messages()[0].text;
    EXPECT_EQ(Lines(out / "Storms_Scn1_Sub1.dat"), std::vector<std::string>{"earlier"});
    for (const auto& f : fs::directory_iterator(out))
        EXPECT_TRUE(f.path().filename() == "Storms_Scn1_Sub1.dat" || f.is_directory()) << f.path();
}

}  // namespace
}  // namespace rainmere::graphs

namespace rainmere::graphs {
namespace {

TEST_F(StormExportTest, ACompressedRunsLinkSeriesIsExpandedBeforeItIsRead)
{
    // The link's compressed series is missing: the expansion fails, and nothing is written
    // from the base-step file of an earlier run. The expansion draws the window's wait
    // window, none while an analysis window is open.
    run.Compression = 2;
    chosen = out / "pond.dat";
    const shell::ListEntry pond{"Scn: 1, Out Lnk: Pond", 1};
    testing_export::RecordingExpansion view;
    source.expansion = &view;
    EXPECT_FALSE(ExportFloodHydrograph(project, prompter, source, &pond, "1", "10/03/1950 06:00").written);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Error Expanding File");
    EXPECT_FALSE(fs::exists(*chosen));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show", "unload"}));
    view.calls.clear();
    view.analysisLoaded = true;
    prompter.Clear();
    EXPECT_FALSE(ExportFloodHydrograph(project, prompter, source, &pond, "1", "10/03/1950 06:00").written);
    EXPECT_EQ(view.calls, std::vector<std::string>{"unload"});
    // Expanded in this run: read as it stands.
    WriteSeries(work / "LinkDA" / "Scn1Lnk1.da", 7, [](int k, int t) { return float(100000 + k * 10000 + t); });
    project.ProjectScenarios(1).Links().Item("Lnk1")->TSExpanded = true;
    prompter.Clear();
    EXPECT_TRUE(ExportFloodHydrograph(project, prompter, source, &pond, "1", "10/03/1950 06:00").written);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(Lines(*chosen)[2], "10/02/1950 18:00 120042.000000");
}

}  // namespace
}  // namespace rainmere::graphs
