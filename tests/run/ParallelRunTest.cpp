// A whole run on one thread and on four gives the same bytes: every work file (runoff,
// recharge, step index, link files), the saved project with every statistic of every
// element, and the report. The project is a smaller sibling of the benchmark's (11 land
// types, a chain of ponds, several blocks of the record), so that land types, blocks,
// scenarios and links all run side by side in the four-thread run.
#include "RunProject.h"

#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"
#include "report/ReportBuilder.h"
#include "report/RtfWriter.h"
#include "run/RunCommand.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace rainmere::runtest {
namespace {

namespace fs = std::filesystem;

// The run's bar as the window sees it: its last limits and value.
class BarWindow : public run::RunWindow {
public:
    void ShowProgress(int minimum, int maximum, int value) override
    {
        this->minimum = minimum;
        this->maximum = maximum;
        this->value = value;
    }
    void SetProgressValue(int value) override { this->value = value; }
    void RefreshWindow() override { ++refreshes; }
    void SetStatusLabel(const std::string& text) override { labels.push_back(text); }
    bool CancelRequested() override { return cancelAfter >= 0 && refreshes > cancelAfter; }
    int minimum = -1, maximum = -1, value = -1;
    int refreshes = 0;
    int cancelAfter = -1;  // a cancel asked for after this many refreshes
    std::vector<std::string> labels;
};

struct RunResult {
    run::RunOutcome outcome = run::RunOutcome::Failed;
    int barMaximum = -1, barValue = -1;
    std::size_t messages = 0;
    std::map<std::string, std::string> workFiles;
    std::string projectFile, report;
};

// separateClimates: the post-developed scenario on a climate of its own (another region's
// series of the generated database). cancelledFirst: a first Route is cancelled during its
// runoff, and must leave both scenarios to be computed again.
RunResult RunWithThreads(unsigned threads, const fs::path& root, bool separateClimates = false,
                         bool cancelledFirst = false)
{
    RunResult result;
    Project project;
    prompt::ScriptedPrompter prompter;
    const fs::path work = root / "work";
    if (!BuildTwoScenarioProject(project, prompter, work, root / "settings", ProjectShape{6, 11, 3, 6})) {
        ADD_FAILURE() << "the generated region database is missing";
        return result;
    }
    prompter.Clear();
    if (separateClimates) {
        ProjectSettings& s = project.Settings;
        s.DualClimate = 1;
        s.PrecipTSTablePost =
            s.PrecipTSTable == "PrecipSynUpland15min" ? "PrecipSynCentral15min" : "PrecipSynUpland15min";
        s.EvapTSTablePost = s.EvapTSTable == "EvapSynUplandDaily" ? "EvapSynCentralDaily" : "EvapSynUplandDaily";
    }
    BarWindow window;
    run::RunCommand command(project, prompter, window);
    command.SetThreads(threads);
    EXPECT_EQ(command.Threads(), threads);
    if (cancelledFirst) {
        window.cancelAfter = 2;
        EXPECT_EQ(command.Route(run::RunOptions{15, true}), run::RunOutcome::Cancelled);
        EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
        EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 0);
        EXPECT_EQ(prompter.Messages().size(), 1u);
        // It came while the runoff went, before any routing.
        EXPECT_EQ(window.labels.back(), "Computing Runoff...");  // both scenarios at once
        prompter.Clear();
        window.cancelAfter = -1;
    }
    // Every element's statistics, then a second run that routes the post-developed scenario
    // again over the runoff of the first.
    result.outcome = command.Route(run::RunOptions{15, true});
    result.barMaximum = window.maximum - window.minimum;
    result.barValue = window.value - window.minimum;
    if (result.outcome == run::RunOutcome::Complete)
        result.outcome = command.Route(run::RunOptions{15, true});
    result.messages = prompter.Messages().size();
    result.workFiles = FilesBelow(work);

    // The run stamps the date it ran; the rest of the project is the run's.
    project.Settings.ProjectRunDate = 40000.0;
    const fs::path file = root / "Parallel.rnm";
    fs::remove(file);
    projectfile::CreateProjectFile(file);
    project.Settings.ProjectFilePath = file.string();
    EXPECT_TRUE(projectfile::FileWrite(project, 0, projectfile::FileWriteServices{prompter}));
    result.projectFile = FileBytes(file);

    report::ReportDocument document;
    report::ReportWriter writer(document);
    report::BuildReport(project, writer, 40000.5);
    result.report = report::WriteRtf(document);
    return result;
}

TEST(ParallelRun, OneThreadAndFourThreadsWriteTheSameBytes)
{
    const fs::path root = fs::path(::testing::TempDir()) / "parallel-run";
    const RunResult one = RunWithThreads(1, root / "one");
    const RunResult four = RunWithThreads(4, root / "four");
    fs::current_path(fs::path(::testing::TempDir()));
    ASSERT_EQ(one.outcome, run::RunOutcome::Complete);
    ASSERT_EQ(four.outcome, run::RunOutcome::Complete);
    EXPECT_EQ(one.messages, 0u);
    EXPECT_EQ(four.messages, 0u);
    // The first run's routing bar ends full over both scenarios: every link and every
    // draining subbasin (1 + 6 predeveloped, 3 + 6 post-developed), whichever thread
    // stepped it.
    for (const RunResult* r : {&one, &four}) {
        EXPECT_EQ(r->barMaximum, 16);
        EXPECT_EQ(r->barValue, 16);
    }

    // The runoff files of both scenarios, the step index file and every link file.
    for (const char* name : {"TSRunoff1.da", "TSRunoff2.da", "TSGWRecharge1.da", "TSGWRecharge2.da", "PPTEvapFile.da",
                             "LinkDA/Dummy.da", "LinkDA/Scn1Lnk1.da", "LinkDA/Scn2Lnk1.da", "LinkDA/Scn2Lnk3.da"})
        EXPECT_TRUE(one.workFiles.contains(name)) << name;
    ASSERT_EQ(one.workFiles.size(), four.workFiles.size());
    for (const auto& [name, bytes] : one.workFiles) {
        ASSERT_TRUE(four.workFiles.contains(name)) << name;
        EXPECT_GT(bytes.size(), 0u) << name;
        EXPECT_TRUE(bytes == four.workFiles.at(name)) << name << " differs";
    }
    EXPECT_GT(one.projectFile.size(), 0u);
    EXPECT_TRUE(one.projectFile == four.projectFile) << "the saved projects differ";
    EXPECT_GT(one.report.size(), 0u);
    EXPECT_TRUE(one.report == four.report) << "the reports differ";
}

// The same with separate climates: both scenarios' runoff computed at once, each from its
// own series, writes the same bytes on one thread and on four (and no recharge file).
TEST(ParallelRun, SeparateClimatesOnOneThreadAndOnFourWriteTheSameBytes)
{
    const fs::path root = fs::path(::testing::TempDir()) / "parallel-run-separate";
    const RunResult one = RunWithThreads(1, root / "one", true);
    const RunResult four = RunWithThreads(4, root / "four", true);
    fs::current_path(fs::path(::testing::TempDir()));
    ASSERT_EQ(one.outcome, run::RunOutcome::Complete);
    ASSERT_EQ(four.outcome, run::RunOutcome::Complete);
    EXPECT_EQ(one.messages, 0u);
    EXPECT_EQ(four.messages, 0u);
    for (const char* name : {"TSRunoff1.da", "TSRunoff2.da", "PPTEvapFile1.da", "PPTEvapFile.da", "LinkDA/Scn2Lnk3.da"})
        EXPECT_TRUE(one.workFiles.contains(name)) << name;
    for (const auto& [name, bytes] : one.workFiles)
        EXPECT_NE(name.rfind("TSGWRecharge", 0), 0u) << name;
    // Each scenario from its own climate.
    EXPECT_FALSE(one.workFiles.at("PPTEvapFile1.da") == one.workFiles.at("PPTEvapFile.da"));
    ASSERT_EQ(one.workFiles.size(), four.workFiles.size());
    for (const auto& [name, bytes] : one.workFiles) {
        ASSERT_TRUE(four.workFiles.contains(name)) << name;
        EXPECT_TRUE(bytes == four.workFiles.at(name)) << name << " differs";
    }
    EXPECT_TRUE(one.projectFile == four.projectFile) << "the saved projects differ";
    EXPECT_TRUE(one.report == four.report) << "the reports differ";

    // A run cancelled while both scenarios' runoff goes leaves them to be computed again; the
    // next Route writes the same bytes as a run never cancelled.
    const RunResult again = RunWithThreads(4, root / "cancelled", true, true);
    ASSERT_EQ(again.outcome, run::RunOutcome::Complete);
    EXPECT_EQ(again.messages, 0u);
    ASSERT_EQ(again.workFiles.size(), four.workFiles.size());
    for (const auto& [name, bytes] : four.workFiles) {
        ASSERT_TRUE(again.workFiles.contains(name)) << name;
        EXPECT_TRUE(bytes == again.workFiles.at(name)) << name << " differs after the cancelled run";
    }
    EXPECT_TRUE(again.projectFile == four.projectFile) << "the saved projects differ after the cancelled run";
}

}  // namespace
}  // namespace rainmere::runtest
