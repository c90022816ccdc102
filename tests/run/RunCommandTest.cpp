// The Route command without a window: a two-scenario project run from the data model to the
// results on the model, the run-status table, every check message, the optimiser question,
// a failed routing, a cancelled run, re-entry and the order of the statistics calls.
#include "RunProject.h"

#include "routing/OptimizerInterface.h"
#include "routing/RoutingContext.h"
#include "run/RunCommand.h"
#include "statistics/DurationCompliance.h"

#include "../platform/tasks/ThreadRefusal.h"
#include "SeriesFile.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace rainmere::runtest {
namespace {

namespace fs = std::filesystem;
using prompt::Answer;
using run::RunOutcome;

class RecordingWindow : public run::RunWindow {
public:
    void ShowStatusFrame() override { frameShown = true; }
    void HideStatusFrame() override { frameShown = false; }
    void SetStatusLabel(const std::string& t) override { labels.push_back(t); }
    void SetStatusBarText(const std::string& t) override { statusBar = t; }
    void RefreshWindow() override
    {
        ++refreshes;
        if (onRefresh)
            onRefresh();
    }
    void ShowNetworkEditor(std::int16_t n) override { editors.push_back(n); }
    void LoadScenarioExportList() override { calls.push_back("exports"); }
    void LoadExtranLists() override { calls.push_back("extran"); }
    void ShowComplianceGraph(const run::ComplianceGraph& g) override
    {
        calls.push_back("graph");
        graph = g;
    }
    bool CancelRequested() override { return cancelAfter >= 0 && refreshes > cancelAfter; }

    // Whether scenario n was routed: its routing names it in the status label.
    bool Routed(int n) const
    {
        const std::string prefix = "Scenario: " + std::to_string(n) + ", Routing";
        return std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    }
    bool RunoffComputed() const { return std::find(labels.begin(), labels.end(), "Initializing....") != labels.end(); }

    std::vector<std::string> labels, calls;
    std::vector<std::int16_t> editors;
    std::string statusBar = "busy";
    bool frameShown = false;
    int refreshes = 0;
    int cancelAfter = -1;
    std::function<void()> onRefresh;
    run::ComplianceGraph graph;
};

class RunCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        work = fs::path(::testing::TempDir()) / ("run-" + name);
        ASSERT_TRUE(BuildTwoScenarioProject(project, prompter, work, work.string() + "_settings", shape));
        prompter.Clear();
    }
    void TearDown() override { fs::current_path(fs::path(::testing::TempDir())); }

    RunOutcome Route(std::int32_t minutes = 60, bool all = false)
    {
        window = RecordingWindow{};
        return command.Route(run::RunOptions{minutes, all});
    }
    std::int32_t Status(std::int16_t n) { return project.ProjectScenarios(n).SimUpdateStatus; }
    void SetStatuses(std::int32_t a, std::int32_t b)
    {
        project.ProjectScenarios(1).SimUpdateStatus = a;
        project.ProjectScenarios(2).SimUpdateStatus = b;
    }
    std::shared_ptr<Link> Pond() { return Scenario2Link("Lnk1"); }
    std::shared_ptr<Link> Scenario2Link(const std::string& id) { return project.ProjectScenarios(2).Links().Item(id); }

    ProjectShape shape;
    fs::path work;
    Project project;
    prompt::ScriptedPrompter prompter;
    RecordingWindow window;
    run::RunCommand command{project, prompter, window};
};

std::vector<float> ReadColumn(const fs::path& file, int seriesCount, int column, std::int64_t steps)
{
    statcal::SeriesFile f;
    EXPECT_TRUE(f.Open(file.string(), statcal::FileMode::Read, seriesCount));
    std::vector<float> record(f.RecordValues()), out;
    const std::int64_t n = statcal::SeriesBlockLength;
    for (std::int64_t rec = 1; static_cast<std::int64_t>(out.size()) < steps; ++rec) {
        EXPECT_TRUE(f.ReadRecord(rec, record));
        for (std::int64_t p = 0; p < n && static_cast<std::int64_t>(out.size()) < steps; ++p)
            out.push_back(record[static_cast<std::size_t>((column - 1) * n + p)]);
    }
    return out;
}

TEST_F(RunCommandTest, WholeRunLeavesRunoffLinkFilesStatisticsAndComplianceOnTheModel)
{
    const OleDate before = project.Settings.ProjectRunDate;
    EXPECT_EQ(Route(), RunOutcome::Complete) << (prompter.Messages().empty() ? "" : prompter.Messages()[0].text);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(Status(1), 3);
    EXPECT_EQ(Status(2), 3);
    EXPECT_TRUE(fs::exists(work / "TSRunoff1.da"));
    EXPECT_TRUE(fs::exists(work / "TSRunoff2.da"));
    EXPECT_TRUE(fs::exists(work / "LinkDA" / "Scn1Lnk1.da"));
    EXPECT_TRUE(fs::exists(work / "LinkDA" / "Scn2Lnk1.da"));
    EXPECT_EQ(project.Settings.ReportUptoDate, VbTrue);
    EXPECT_GT(project.Settings.ProjectRunDate, before);
    EXPECT_FLOAT_EQ(project.Settings.DELT60, 1.0f);
    EXPECT_EQ(project.Settings.RunoffDateEnd, project.Settings.DateEnd);

    // The routed pond's inflow is the sum of its subbasins' runoff columns, step by step.
    const auto& v = command.RunValues(2);
    const std::int64_t steps = v.SimStepCount;
    EXPECT_EQ(steps, 6 * 8760 + 24);  // six water years with one leap day (1952), hourly
    const auto a = ReadColumn(work / "TSRunoff2.da", 2, 1, steps);
    const auto b = ReadColumn(work / "TSRunoff2.da", 2, 2, steps);
    const auto inflow = ReadColumn(work / "LinkDA" / "Scn2Lnk1.da", 7, 1, steps);
    double worst = 0.0, volume = 0.0;
    for (std::int64_t t = 0; t < steps; ++t) {
        worst = std::max(worst, std::abs(double(inflow[t]) - (a[t] + b[t])));
        volume += inflow[t];
    }
    EXPECT_LT(worst, 1e-4);
    EXPECT_GT(volume, 0.0);

    // Statistics at both points of compliance and the comparison between them.
    const Subbasin& sub = *project.ProjectScenarios(1).Subbasins().Item("Sub1");
    EXPECT_TRUE(sub.StatsComputedOutflow1);
    EXPECT_TRUE(Pond()->StatsComputedOutflow1);
    EXPECT_TRUE(Pond()->StatsComputedWSEL);  // the pond's water levels
    const ComplianceResults& r = project.ComplianceResults;
    EXPECT_EQ(r.DCSubLinkIDPre, "Sub1");
    EXPECT_EQ(r.DCSubLinkIDPost, "Lnk1");
    EXPECT_EQ(r.DCLinkSubIOPost, 2);
    EXPECT_NE(statistics::FlowDurationVerdict(r), statistics::Verdict::NotComputed);

    // The window: export list after routing, series lists and the flow-duration graph at
    // the points of compliance after the statistics, its status cleared.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"exports", "extran", "graph"}));
    EXPECT_TRUE(window.graph.draw);
    EXPECT_EQ(window.graph.GraphType, 2);
    EXPECT_EQ(window.graph.PreId, "Sub1");
    EXPECT_EQ(window.graph.PostId, "Lnk1");
    EXPECT_EQ(window.statusBar, "");
    EXPECT_FALSE(window.frameShown);
}

// The run-status table: what the run does with the statuses (scenario 1, scenario 2).
TEST_F(RunCommandTest, RunStatusTable)
{
    ASSERT_EQ(Route(), RunOutcome::Complete);
    struct Case {
        std::int32_t pre, post;
        bool runoff, routes1, routes2;
    };
    const Case cases[] = {
        {0, 3, true, true, true},    // either 0: runoff of both, both routed
        {3, 0, true, true, true},    //
        {1, 2, false, true, true},   // both 1 or 2: both routed
        {2, 1, false, true, true},   //
        {3, 1, false, false, true},  // one at 3: only the other is routed
        {2, 3, false, true, false},  // ... also when the one at 3 is scenario 2
        {3, 3, false, false, true},  // both 3: scenario 2 is routed again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("before (" + std::to_string(c.pre) + ", " + std::to_string(c.post) + ")");
        SetStatuses(c.pre, c.post);
        EXPECT_EQ(Route(), RunOutcome::Complete);
        EXPECT_EQ(window.RunoffComputed(), c.runoff);
        EXPECT_EQ(window.Routed(1), c.routes1);
        EXPECT_EQ(window.Routed(2), c.routes2);
        EXPECT_EQ(Status(1), 3);
        EXPECT_EQ(Status(2), 3);
        EXPECT_TRUE(prompter.Messages().empty());
    }
}

// A project opened with its statuses at "current" has no runoff files of this program
// instance: the run computes them before it routes.
TEST_F(RunCommandTest, CurrentStatusesWithoutRunoffOfThisRunComputeIt)
{
    SetStatuses(3, 3);
    EXPECT_EQ(Route(), RunOutcome::Complete);
    EXPECT_TRUE(window.RunoffComputed());
    EXPECT_TRUE(window.Routed(1));
    // A changed time step too.
    EXPECT_EQ(Route(30), RunOutcome::Complete);
    EXPECT_TRUE(window.RunoffComputed());
    EXPECT_EQ(command.RunValues(1).TimeStepMinutes, 30);
}

// Every check: its message, its title and icon, the editor it opens, and what it leaves.
TEST_F(RunCommandTest, ChecksStopTheRunWithTheirMessages)
{
    struct Case {
        const char* what;
        std::function<void(Project&)> change;
        std::string text, title;
        std::vector<std::int16_t> editors;
    };
    const Case cases[] = {
        {"end equals start",
         [](Project& p) { p.Settings.DateEnd = p.Settings.DateStart; },
         "Invalid Simulation Starting and/or End Date",
         "Invalid Simulation Time Span",
         {}},
        {"end before start, no subbasins either",
         [](Project& p) {
             p.Settings.DateEnd = p.Settings.DateStart - 1;
             p.ReplaceScenario(1);
         },
         "Invalid Simulation Starting and/or End Date",
         "Invalid Simulation Time Span",
         {}},
        {"both scenarios empty",
         [](Project& p) {
             p.ReplaceScenario(1);
             p.ReplaceScenario(2);
         },
         "No Subbasins Found in Predeveloped Scenario\r\nA minimum of one Subbasin is required.",
         "Predeveloped Input",
         {1}},
        {"post-developed empty",
         [](Project& p) { p.ReplaceScenario(2); },
         "No Subbasins Found in Post Developed Scenario\r\nA minimum of one Subbasin is required.",
         "Post Developed Input",
         {2}},
        {"no predeveloped point of compliance",
         [](Project& p) { p.POCSubbasinID[1].clear(); },
         "Point of Compliance not Set for Predeveloped Scenario\r\nPlease Set POC and Retry",
         "Prdeveloped Input",
         {1}},
        {"post-developed point of compliance deleted",
         [](Project& p) { p.ProjectScenarios(2).Links().Delete("Lnk1"); },
         "Point of Compliance not Set for Post Developed Scenario\r\nPlease Set POC and Retry",
         "Post Developed Input",
         {2}},
        {"point of compliance ID differs in case",
         [](Project& p) { p.POCSubbasinID[1] = "sub1"; },
         "Point of Compliance not Set for Predeveloped Scenario\r\nPlease Set POC and Retry",
         "Prdeveloped Input",
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        prompt::ScriptedPrompter quiet;
        ASSERT_TRUE(BuildTwoScenarioProject(p, quiet, work, work.string() + "_settings", shape));
        c.change(p);
        prompt::ScriptedPrompter messages;
        RecordingWindow w;
        run::RunCommand cmd{p, messages, w};
        EXPECT_EQ(cmd.Route(run::RunOptions{60, false}), RunOutcome::Checked);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.text);
        EXPECT_EQ(messages.Messages()[0].title, c.title);
        EXPECT_EQ(messages.Messages()[0].icon, prompt::Icon::Critical);
        EXPECT_EQ(w.editors, c.editors);
        EXPECT_FALSE(fs::exists(work / "LinkDA"));
        EXPECT_EQ(p.Settings.ReportUptoDate, VbFalse);
    }
}

TEST_F(RunCommandTest, OptimizerQuestionAtShortAndLongSteps)
{
    project.OptimizerLinkID = "Lnk1";
    Pond()->LinkName = "North Pond";
    const std::string lead = "Structure: North Pond\r\nSelected for Optimization on Post Developed Scenario.\r\n";
    // 10 minutes: Yes, No, Cancel; Cancel and No end the run before any file is touched.
    for (Answer answer : {Answer::Cancel, Answer::No}) {
        prompter.Expect("Warning", answer, "Time Step Must be Greater than 10-minutes");
        EXPECT_EQ(Route(10), RunOutcome::Checked);
        EXPECT_EQ(prompter.Messages().back().text,
                  lead + "Time Step Must be Greater than 10-minutes for Optimizer to Work.\r\nWould you Like to "
                         "Continue without Optimizing Struture?");
        EXPECT_EQ(prompter.Messages().back().buttons, prompt::Buttons::YesNoCancel);
        EXPECT_FALSE(fs::exists(work / "TSRunoff1.da"));
        EXPECT_EQ(project.Settings.OptimizeFlag, 0);
        EXPECT_NEAR(project.Settings.DELT60, 10.0f / 60.0f, 1e-7);
        EXPECT_EQ(window.statusBar, "");
    }
    // 60 minutes: Yes or No, both go on; with Yes and no optimiser the run says so and
    // routes without it.
    prompter.Expect("Optimizer Warning", Answer::No, "Would you Like to Optimize this Structure?");
    EXPECT_EQ(Route(60), RunOutcome::Complete);
    EXPECT_EQ(prompter.Messages().size(), 3u);
    EXPECT_EQ(prompter.Messages().back().buttons, prompt::Buttons::YesNo);
    EXPECT_EQ(prompter.Messages().back().icon, prompt::Icon::None);
    EXPECT_EQ(prompter.Messages().back().text,
              lead + "Would you Like to Optimize this Structure?\r\nClick Yes to Route flows and Optimize, No to "
                     "Route flows Without Optimizing.");
    command.SetOptimizer(nullptr);
    prompter.Expect("Optimizer Warning", Answer::Yes);
    EXPECT_EQ(Route(60), RunOutcome::Complete);
    ASSERT_EQ(prompter.Messages().size(), 5u);
    EXPECT_NE(prompter.Messages().back().text.find("No optimization target is set"), std::string::npos);
    EXPECT_EQ(project.Settings.OptimizeFlag, 0);
    // A target that names no post-developed link asks nothing.
    project.OptimizerLinkID = "Lnk9";
    EXPECT_EQ(Route(60), RunOutcome::Complete);
    EXPECT_EQ(prompter.Messages().size(), 5u);
}

// Yes at the optimiser question hands the post-developed routing to the optimiser, with the
// run values of both scenarios' files on the statistics it computes with and the window's
// view for the expansion of its series.
TEST_F(RunCommandTest, OptimizerIsHandedThePostDevelopedRouting)
{
    struct Recorder : routing::FacilityOptimizer {
        void UseRouting(routing::RoutingContext& c) override
        {
            steps = c.run.SimStepCount;
            expansion = c.expansion;
        }
        std::int16_t OptimizeStructure(std::int16_t pre, std::int16_t post) override
        {
            calls.push_back(pre * 10 + post);
            return 0;  // nothing rebuilt: routing goes on below the target
        }
        std::vector<int> calls;
        std::int32_t steps = 0;
        simulation::ExpansionView* expansion = nullptr;
    } recorder;
    command.SetOptimizer(&recorder);
    project.OptimizerLinkID = "Lnk1";
    prompter.Expect("Optimizer Warning", Answer::Yes);
    EXPECT_EQ(Route(60), RunOutcome::Complete);
    EXPECT_EQ(recorder.calls, std::vector<int>{12});
    EXPECT_EQ(recorder.steps, command.RunValues(2).SimStepCount);
    // The routing expands the optimiser's series under the window's view, as the statistics do.
    EXPECT_EQ(recorder.expansion, &window.Expansion());
    EXPECT_EQ(command.Statistics().RunValues[0].SimStepCount, command.RunValues(1).SimStepCount);
    EXPECT_EQ(project.Settings.OptimizeFlag, 1);
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk1");
}

// A function of the signature of `f` that throws std::bad_alloc.
template <typename R, typename... A>
auto ThrowingLike(R (*)(A...)) -> R (*)(A...)
{
    return [](A...) -> R { throw std::bad_alloc(); };
}

// A throw from the optimiser's search thread, or from any step, ends the run and not the
// program: one box says what failed, the run is a failed one, the project stays as it was.
TEST_F(RunCommandTest, AThrowInTheOptimisersSearchEndsTheRunWithItsMessage)
{
    struct NoStatistics : routing::OptimizerStatistics {
        void SubbasinFloodStats(const std::string&, std::int16_t) override {}
        void LinkFloodStats(const std::string&, std::int16_t) override {}
        void SubbasinDurStatsPre(const std::string&, std::int16_t) override {}
        void LinkDurStatsPre(const std::string&, std::int16_t) override {}
        void LinkDurStatsPost(const std::string&, std::int16_t) override {}
        void SetStatsWindowStepCount(std::int32_t) override {}
        std::int32_t StatsWindowStepCount() const override { return 8760; }
        std::int32_t StatsWindowFirstStep() const override { return 1; }
        std::int32_t StatsWindowFirstWaterYear() const override { return 1949; }
    } statistics;
    // The library's face stands in for a search that runs out of memory on its thread.
    routing::OptimizerInterface optimizer(statistics, ThrowingLike(static_cast<optimize::OptimizeFunction*>(nullptr)));
    command.SetOptimizer(&optimizer);
    project.OptimizerLinkID = "Lnk1";
    // The rating-table pond with the optimiser values of a trench, so that the interface
    // reaches its call.
    project.ProjectScenarios(2).InfiltTrenches().Add("Lnk1");
    prompter.Expect("Optimizer Warning", Answer::Yes);
    RunOutcome outcome = RunOutcome::Complete;
    ASSERT_NO_THROW(outcome = Route(60));
    EXPECT_EQ(outcome, RunOutcome::Failed);
    ASSERT_FALSE(prompter.Messages().empty());
    const prompt::Message& last = prompter.Messages().back();
    EXPECT_EQ(last.title, "Run Error");
    EXPECT_EQ(last.icon, prompt::Icon::Critical);
    EXPECT_NE(last.text.find("routing the networks"), std::string::npos) << last.text;
    EXPECT_NE(last.text.find("The optimizer failed: "), std::string::npos) << last.text;
    // The post-developed network is not routed; nothing of the project was lost.
    EXPECT_LT(Status(2), 3);
    EXPECT_FALSE(fs::exists(work / "LinkDA" / "Scn2Lnk1.da"));
    EXPECT_EQ(project.OptimizerLinkID, "Lnk1");
    EXPECT_FALSE(window.frameShown);

    // The next run goes on as usual.
    prompter.Clear();
    prompter.Expect("Optimizer Warning", Answer::No);
    EXPECT_EQ(Route(60), RunOutcome::Complete);
}

// On a system that refuses the run's threads the run fails with its message, nothing is lost,
// and a run once threads come again computes everything.
TEST_F(RunCommandTest, ThreadsTheSystemRefusesEndTheRunWithItsMessage)
{
    if (!testing_tasks::ThreadRefusalAvailable)
        GTEST_SKIP() << "address-space limits break the sanitizers' shadow memory";
    EXPECT_TRUE(testing_tasks::InChildRefusingThreads([this] {
        command.SetThreads(64);
        if (Route(60) != RunOutcome::Failed || prompter.Messages().empty() ||
            prompter.Messages().back().icon != prompt::Icon::Critical || Status(1) == 3 || Status(2) == 3) {
            std::fprintf(stderr, "%s\n",
                         prompter.Messages().empty() ? "no message" : prompter.Messages().back().text.c_str());
            return false;
        }
        testing_tasks::LiftAddressSpaceLimit();
        return Route(60) == RunOutcome::Complete && Status(1) == 3 && Status(2) == 3;
    }));
}

// A sandy layered cell (sand, sand and loamy sand over a native soil of 0.5 in/hr) on a roof
// upstream of the pond: every layer passes more than the native soil, so its subsurface table
// keeps all 101 depths, and the run routes it through the program's libraries.
TEST_F(RunCommandTest, ASandyLayeredCellWithAHundredAndOneSoilRowsIsRouted)
{
    RainmereClass& post = project.ProjectScenarios(2);
    const auto link = post.Links().Add("");
    link->LinkType = LinkTypeBioRetentionVAD;
    link->LinkName = "Sandy Cell";
    DownstreamArray entries{};
    entries[0] = "Lnk1";
    link->NoDownstreamLinks = 1;
    link->SetDownstreamConnections(entries);
    BioRetentionVAD& cell = *post.BioretentionVADs().Add(link->ID());
    // The shipped library's Sand and Loamy Sand (Carsel and Parrish).
    const BioSoil sand{1, "Sand (Carsel-Parrish)", 0.091f, 0.033f, 0.43f, 2.68f, 29.7f, 0.145f, 0.592f, 7.26f};
    const BioSoil loamySand{2,    "Loamy Sand (Carsel-Parrish)", 0.125f, 0.055f, 0.41f, 2.28f, 14.59f, 0.124f, 0.474f,
                            8.69f};
    std::vector<bool> defaults(3, true);
    std::vector<std::int16_t> idx;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
    for (const BioSoil* soil : {&sand, &sand, &loamySand}) {
        idx.push_back(soil->BioSoilIdx);
        names.push_back(soil->BioSoilName);
        moisture.push_back(soil->BiosoilMoisture);
        wilt.push_back(soil->BiosoilWiltPoint);
        porosity.push_back(soil->BioSoilPorosity);
        vgn.push_back(soil->BiosoilVGn);
        ksat.push_back(soil->BiosoilKsat);
        alpha.push_back(soil->BiosoilAlpha);
        lambda.push_back(soil->BiosoilLambda);
        bph.push_back(soil->BiosoilBPH);
    }
    cell.SetSoilParms(defaults, idx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    cell.NativeInfiltRate = 0.5f;
    // A quarter acre of roof drains into it.
    const auto roof = post.Subbasins().Add("");
    roof->SubbasinName = "Roof";
    roof->SubbasintoLink = link->ID();
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    imp[0] = 0.25f;
    roof->SetArea(perv, imp);
    std::array<PerlndComponentRow, MaxPerlnds> components;
    components.fill(PerlndComponentRow{1, 1, 0});
    std::array<float, MaxImplnds> impComponents;
    impComponents.fill(1.0f);
    roof->SetPerlndComponents(components);
    roof->SetImplndComponents(impComponents);

    ASSERT_EQ(Route(), RunOutcome::Complete) << (prompter.Messages().empty() ? "" : prompter.Messages()[0].text);
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(Status(2), 3);
    EXPECT_EQ(cell.NoRowsSubsurf, 101);
    ASSERT_TRUE(link->StatsComputedInfilt);
    float inflow = 0.0f, withPrecipitation = 0.0f, infiltrated = 0.0f, outflow = 0.0f, underdrain = 0.0f, ratio = 0.0f;
    link->GetInfiltStats(inflow, withPrecipitation, infiltrated, outflow, underdrain, ratio);
    // Six years of a quarter acre of roof: some acre-feet of water. The sandy cell over a
    // native soil of 0.5 in/hr lets most of it into the native soil (the rest evaporates from
    // the soil or leaves through the outlets), and makes none of it up.
    EXPECT_GT(withPrecipitation, 1.0f);
    EXPECT_GT(infiltrated, 0.5f * withPrecipitation);
    EXPECT_LE(infiltrated + outflow, withPrecipitation);
    // What left through the outlets was written as the cell's outflow series.
    const auto cellOut =
        ReadColumn(work / "LinkDA" / ("Scn2" + link->ID() + ".da"), 7, 2, command.RunValues(2).SimStepCount);
    EXPECT_NEAR(std::accumulate(cellOut.begin(), cellOut.end(), 0.0) * 3600.0 / 43560.0, outflow,
                1e-3 * withPrecipitation);
}

// A failed routing ends the run: earlier scenarios stay routed, the failed one below 3 with
// no link files left of it, the statistics and the compliance record cleared, the report
// and the run date untouched.
TEST_F(RunCommandTest, FailedRoutingLeavesNothingToJudgeOn)
{
    ASSERT_EQ(Route(), RunOutcome::Complete);
    ASSERT_TRUE(fs::exists(work / "LinkDA" / "Scn2Lnk1.da"));
    project.Settings.ReportUptoDate = VbFalse;
    const OleDate stamped = project.Settings.ProjectRunDate;
    const SSDColumn empty{};
    project.ProjectScenarios(2).UserRatingTables().Item("Lnk1")->SetRatingTable(0, 0.0f, empty, empty, empty, empty,
                                                                                empty);
    SetStatuses(1, 1);
    EXPECT_EQ(Route(), RunOutcome::Failed);
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(Status(1), 3);
    EXPECT_EQ(Status(2), 1);
    EXPECT_FALSE(fs::exists(work / "LinkDA" / "Scn2Lnk1.da"));
    EXPECT_TRUE(fs::exists(work / "LinkDA" / "Scn1Lnk1.da"));
    EXPECT_FALSE(project.ProjectScenarios(1).Subbasins().Item("Sub1")->StatsComputedOutflow1);
    EXPECT_EQ(statistics::FlowDurationVerdict(project.ComplianceResults), statistics::Verdict::NotComputed);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);
    EXPECT_EQ(project.Settings.ProjectRunDate, stamped);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(window.statusBar, "");
}

// Cancelled in the runoff: both statuses 0, so the next run computes it again; cancelled in
// the routing: that scenario stays below 3. A second Route during a run does nothing.
TEST_F(RunCommandTest, CancelAndReentry)
{
    window.cancelAfter = 1;
    EXPECT_EQ(command.Route(run::RunOptions{60, false}), RunOutcome::Cancelled);
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(Status(2), 0);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Run Cancelled");

    EXPECT_EQ(Route(), RunOutcome::Complete);
    SetStatuses(1, 1);
    window = RecordingWindow{};
    window.onRefresh = [this] {
        if (window.Routed(1))
            window.cancelAfter = 0;
    };
    EXPECT_EQ(command.Route(run::RunOptions{60, false}), RunOutcome::Cancelled);
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 1);
    EXPECT_FALSE(fs::exists(work / "LinkDA" / "Scn1Lnk1.da"));

    std::vector<RunOutcome> inner;
    window = RecordingWindow{};
    window.onRefresh = [&] { inner.push_back(command.Route(run::RunOptions{60, false})); };
    EXPECT_EQ(command.Route(run::RunOptions{60, false}), RunOutcome::Complete);
    ASSERT_FALSE(inner.empty());
    EXPECT_TRUE(std::all_of(inner.begin(), inner.end(), [](RunOutcome o) { return o == RunOutcome::Busy; }));
    EXPECT_FALSE(command.Running());
}

// The window's expansion view, set after the run command is made, is the one the run's
// statistics ask; before it is set, nothing is loaded and no wait window is drawn.
TEST(RunWindowExpansion, TheViewSetLaterIsTheOneTheStatisticsAsk)
{
    class RecordingView : public simulation::ExpansionView {
    public:
        bool AnalysisWindowLoaded() const override { return loaded; }
        void ShowWaitWindow() override { calls.push_back("show"); }
        void UnloadWaitWindow() override { calls.push_back("unload"); }
        bool loaded = true;
        std::vector<std::string> calls;
    };
    Project project;
    prompt::ScriptedPrompter prompter;
    run::RunWindow window;
    run::RunCommand command(project, prompter, window);
    simulation::ExpansionView& asked = command.Statistics().expansion;
    EXPECT_FALSE(asked.AnalysisWindowLoaded());
    asked.ShowWaitWindow();
    asked.UnloadWaitWindow();

    RecordingView view;
    window.UseExpansionView(view);
    EXPECT_TRUE(asked.AnalysisWindowLoaded());
    view.loaded = false;
    EXPECT_FALSE(asked.AnalysisWindowLoaded());
    asked.ShowWaitWindow();
    asked.UnloadWaitWindow();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show", "unload"}));
}

// The statistics calls of both scopes, in order, recorded in place of the procedures.
class StatisticsOrderTest : public RunCommandTest {
protected:
    void Record(std::int16_t failWith99At = -1)
    {
        run::StatisticsProcedures p;
        auto sel = [this, failWith99At](const char* name) {
            return [this, name, failWith99At](statistics::StatsContext&, const std::string& id, std::int16_t s,
                                              std::int16_t& f) {
                calls.push_back(std::string(name) + "(" + id + "," + std::to_string(s) + ")");
                if (onCall)
                    onCall();
                if (static_cast<std::int16_t>(calls.size()) == failWith99At)
                    f = 99;
            };
        };
        auto one = [this](const char* name) {
            return [this, name](statistics::StatsContext&, const std::string& id, std::int16_t&) {
                calls.push_back(std::string(name) + "(" + id + ")");
            };
        };
        p.SubbasinFloodStats = sel("SubFlood");
        p.LinkFloodStats = sel("LinkFlood");
        p.SubbasinLP3Stats = sel("SubLP3");
        p.LinkLP3Stats = sel("LinkLP3");
        p.SubbasinDurStatsPre = sel("SubDurPre");
        p.SubbasinDurStatsPost = sel("SubDurPost");
        p.LinkDurStatsPre = sel("LinkDurPre");
        p.LinkDurStatsPost = sel("LinkDurPost");
        p.LinkWSELStats = sel("WSEL");
        p.LinkInfiltStats = one("Infilt");
        p.LinkCompstripStats = one("Compstrip");
        p.WQDailyVolume91 = one("WQVol91");
        p.WQDesignDischarge = one("WQDesign");
        p.WQInfiltTime = one("WQInfiltTime");
        p.WQ2YearFlow = one("WQ2Year");
        p.SubbasinSeasonFloodStats = sel("SSubFlood");
        p.SubbasinSeasonLP3Stats = sel("SSubLP3");
        p.SubbasinSeasonDurStatsPre = sel("SSubDurPre");
        p.SubbasinSeasonDurStatsPost = sel("SSubDurPost");
        p.LinkSeasonFloodStats = sel("SLinkFlood");
        p.LinkSeasonLP3Stats = sel("SLinkLP3");
        p.LinkSeasonDurStatsPre = sel("SLinkDurPre");
        p.LinkSeasonDurStatsPost = sel("SLinkDurPost");
        p.DurationCompliance = [this](statistics::StatsContext&, const std::string& a, const std::string& b,
                                      std::int16_t s, std::int16_t&) {
            calls.push_back("Compliance(" + a + "," + b + "," + std::to_string(s) + ")");
        };
        command.SetProcedures(p);
    }
    std::vector<std::string> calls;
    std::function<void()> onCall;  // after every recorded call with a series selector
};

TEST_F(StatisticsOrderTest, PointsOfComplianceWithSeasonsAndWaterQuality)
{
    project.ProjectScenarios(2).SeasonStats().SeasonsActive = 1;
    Pond()->POCStatus = 1;
    // Routed as a rating table, judged as a pond: its water-quality volume and drain time.
    onCall = [this] { Pond()->LinkType = LinkTypeStructure; };
    Record();
    ASSERT_EQ(Route(60), RunOutcome::Complete);
    const std::vector<std::string> expected = {
        "SubFlood(Sub1,2)",        "SubLP3(Sub1,2)",     "SubDurPre(Sub1,2)",    "SSubFlood(Sub1,2)",
        "SSubLP3(Sub1,2)",         "SSubDurPre(Sub1,2)", "LinkFlood(Lnk1,1)",    "LinkLP3(Lnk1,1)",
        "LinkDurPost(Lnk1,1)",     "WSEL(Lnk1,7)",       "Infilt(Lnk1)",         "Compstrip(Lnk1)",
        "WQ2Year(Lnk1)",           "WQDesign(Lnk1)",     "WQVol91(Lnk1)",        "WQInfiltTime(Lnk1)",
        "SLinkFlood(Lnk1,1)",      "SLinkLP3(Lnk1,1)",   "SLinkDurPost(Lnk1,1)", "Compliance(Sub1,Lnk1,0)",
        "Compliance(Sub1,Lnk1,-1)"};
    EXPECT_EQ(calls, expected);

    // At 30 minutes without seasons: no design discharge and no seasonal statistics.
    calls.clear();
    Pond()->LinkType = LinkTypeUserRatingTable;
    project.ProjectScenarios(2).SeasonStats().SeasonsActive = 0;
    ASSERT_EQ(Route(30), RunOutcome::Complete);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "WQDesign(Lnk1)"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "WQVol91(Lnk1)"), 1);
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c[0] == 'S' && c[1] != 'u'; }), 0);
}

// Two ponds in a chain, the second the point of compliance at its outflow, the first the
// optimiser's target, for an optimiser that leaves it as it is.
class PondChainTest : public StatisticsOrderTest {
protected:
    PondChainTest() { shape.ponds = 2; }
    void SetUp() override
    {
        StatisticsOrderTest::SetUp();
        command.SetOptimizer(&optimizer);
        project.OptimizerLinkID = "Lnk1";
        ASSERT_EQ(project.POCLinkID[2], "Lnk2");
    }
    struct Unchanged : routing::FacilityOptimizer {
        std::int16_t OptimizeStructure(std::int16_t, std::int16_t) override { return 0; }
    } optimizer;
};

// In an optimisation run the post-developed seasonal statistics are those of the optimiser's
// target, on the point of compliance's series; everything else stays on the point of
// compliance. Without optimising they are the point of compliance's.
TEST_F(PondChainTest, SeasonalStatisticsOfAnOptimisationRunAreTheTargets)
{
    project.ProjectScenarios(2).SeasonStats().SeasonsActive = 1;
    Record();
    auto postDeveloped = [this] {
        const auto first = std::find(calls.begin(), calls.end(), "LinkFlood(Lnk2,2)");
        return std::vector<std::string>(first, calls.end());
    };
    struct Case {
        Answer answer;
        std::int16_t optimizeFlag;
        const char* seasonal;  // the element of the seasonal statistics
    };
    for (const Case c : {Case{Answer::Yes, 1, "Lnk1"}, Case{Answer::No, 0, "Lnk2"}}) {
        calls.clear();
        prompter.Expect("Optimizer Warning", c.answer);
        ASSERT_EQ(Route(60), RunOutcome::Complete);
        EXPECT_EQ(project.Settings.OptimizeFlag, c.optimizeFlag);
        const std::string s = c.seasonal;
        std::vector<std::string> expected = {"LinkFlood(Lnk2,2)",
                                             "LinkLP3(Lnk2,2)",
                                             "LinkDurPost(Lnk2,2)",
                                             "WSEL(Lnk2,7)",
                                             "Infilt(Lnk2)",
                                             "Compstrip(Lnk2)",
                                             "WQ2Year(Lnk2)",
                                             "WQDesign(Lnk2)",
                                             "SLinkFlood(" + s + ",2)",
                                             "SLinkLP3(" + s + ",2)",
                                             "SLinkDurPost(" + s + ",2)",
                                             "Compliance(Sub1,Lnk2,0)",
                                             "Compliance(Sub1,Lnk2,-1)"};
        // The target's water levels as well, once it is routed.
        if (c.optimizeFlag == 1)
            expected.insert(expected.begin() + 8, "WSEL(Lnk1,7)");
        EXPECT_EQ(postDeveloped(), expected) << "optimise: " << (c.answer == Answer::Yes);
    }
}

// The same with the statistics procedures themselves and one season, the whole water year:
// the seasonal record is the target's, and its annual maxima are those of the target's
// outflow as its link file holds it, water year by water year.
TEST_F(PondChainTest, TheSeasonOfAnOptimisationRunIsComputedOnTheTargetsSeries)
{
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    for (std::size_t k = 0; k < start.size(); ++k) {
        start[k] = std::chrono::year{1984} / std::chrono::October / 1;
        end[k] = std::chrono::year{1984} / std::chrono::September / 30;
    }
    active[0] = 1;
    SeasonStats& seasons = project.ProjectScenarios(2).SeasonStats();
    seasons.SetSeasons(active, start, end);
    seasons.SeasonsActive = 1;
    prompter.Expect("Optimizer Warning", Answer::Yes);
    ASSERT_EQ(Route(60), RunOutcome::Complete);
    EXPECT_EQ(prompter.Messages().size(), 1u) << prompter.Messages().back().text;
    EXPECT_FALSE(seasons.Contains("Lnk2"));
    ASSERT_TRUE(seasons.Contains("Lnk1"));
    EXPECT_TRUE(Scenario2Link("Lnk1")->StatsSeasonComputedOutflow1);

    // Water years 1949 to 1954 at hourly steps; 1952 has 29 February.
    std::vector<std::int64_t> yearSteps;
    for (int y = 1949; y <= 1954; ++y)
        yearSteps.push_back(24 * (y == 1952 ? 366 : 365));
    const std::int64_t steps = std::accumulate(yearSteps.begin(), yearSteps.end(), std::int64_t{0});
    const std::vector<float> outflow = ReadColumn(work / "LinkDA" / "Scn2Lnk1.da", 7, 2, steps);
    std::int32_t count = 0;
    std::vector<float> ams(250), ranked(250), plot(250);
    std::vector<std::int32_t> y(250), m(250), d(250), h(250), mi(250);
    seasons.Item("Lnk1")->GetFloodFrequencyAMS(1, 2, count, ams, y, m, d, h, mi, ranked, plot);
    ASSERT_EQ(count, 6);
    auto first = outflow.begin();
    for (std::size_t k = 0; k < yearSteps.size(); ++k) {
        const auto last = first + yearSteps[k];
        EXPECT_FLOAT_EQ(ams[k], *std::max_element(first, last)) << "water year " << 1949 + k;
        first = last;
    }
}

TEST_F(StatisticsOrderTest, EveryElementAt15Minutes)
{
    Record();
    ASSERT_EQ(Route(15, true), RunOutcome::Complete);
    const std::vector<std::string> expected = {"SubFlood(,2)",
                                               "SubLP3(,2)",
                                               "LinkFlood(,1)",
                                               "LinkLP3(,1)",
                                               "LinkFlood(,2)",
                                               "LinkLP3(,2)",
                                               "SubDurPre(,2)",
                                               "LinkDurPre(,1)",
                                               "LinkDurPre(,2)",
                                               "WSEL(,7)",
                                               "Infilt()",
                                               "Compstrip()",
                                               "SubDurPost(,2)",
                                               "LinkDurPost(,1)",
                                               "LinkDurPost(,2)",
                                               "WSEL(,7)",
                                               "Infilt()",
                                               "Compstrip()",
                                               "WQ2Year(Lnk1)",
                                               "WQDesign(Lnk1)",
                                               "WQ2Year(Lnk1)",
                                               "WQDesign(Lnk1)",
                                               "Compliance(Sub1,Lnk1,0)",
                                               "Compliance(Sub1,Lnk1,-1)"};
    EXPECT_EQ(calls, expected);
}

// A record too short for statistics (99 from the first flood frequency): the rest and both
// comparisons are skipped, the lists are refilled and the run date stamped, no graph drawn.
TEST_F(StatisticsOrderTest, TooShortRecordStopsTheStatistics)
{
    const OleDate before = project.Settings.ProjectRunDate;
    Record(1);
    EXPECT_EQ(Route(60), RunOutcome::StatsStopped);
    EXPECT_EQ(calls, (std::vector<std::string>{"SubFlood(Sub1,2)", "SubLP3(Sub1,2)"}));
    EXPECT_EQ(window.calls, (std::vector<std::string>{"exports", "extran", "graph"}));
    EXPECT_FALSE(window.graph.draw);
    EXPECT_GT(project.Settings.ProjectRunDate, before);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbTrue);
}

}  // namespace
}  // namespace rainmere::runtest
