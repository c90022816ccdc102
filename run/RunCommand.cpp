#include "run/RunCommand.h"

#include "routing/OptimizerInterface.h"
#include "routing/RoutingDriver.h"
#include "statistics/DurationCompliance.h"
#include "statistics/DurationStats.h"
#include "statistics/FacilityVolumeStats.h"
#include "statistics/FloodStats.h"
#include "statistics/LP3Stats.h"
#include "statistics/SeasonalStats.h"
#include "statistics/WaterLevelStats.h"
#include "statistics/WaterQuality.h"

#include "model/Project.h"
#include "outside/serstore/SerstoreFace.h"
#include "shell/DateText.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"
#include "platform/tasks/TaskPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace rainmere::run {

namespace fs = std::filesystem;

namespace {

// Thrown from the progress relay when the window asks to cancel; it is no std::exception,
// so the drivers' own failure handlers let it pass to the run.
struct RunCancelled {};

void IgnoreErrors(const std::function<void(std::error_code&)>& step)
{
    std::error_code error;
    step(error);
}

// Every runoff file of both scenarios, the step index file and the contents of both link
// folders; the recharge files and the compressed step index file stay (the drivers write
// over them). Each deletion ignores its own failure.
void DeleteRunoffWorkFiles(std::int16_t scenarioCount)
{
    const fs::path work = settings::WorkingFolder::Path();
    for (std::int16_t n = 1; n <= scenarioCount; ++n)
        IgnoreErrors([&](std::error_code& e) { fs::remove(work / ("TSRunoff" + std::to_string(n) + ".da"), e); });
    for (std::int16_t n = 1; n <= scenarioCount; ++n)
        IgnoreErrors([&](std::error_code& e) { fs::remove(work / ("TSRunoff" + std::to_string(n) + "VTS.da"), e); });
    IgnoreErrors([&](std::error_code& e) { fs::remove(work / "PPTEvapFile.da", e); });
    for (const char* folder : {"LinkDAComp", "LinkDA"})
        IgnoreErrors([&](std::error_code& e) { fs::create_directories(work / folder, e); });
    for (const char* folder : {"LinkDAComp", "LinkDA"}) {
        std::error_code e;
        for (fs::directory_iterator it(work / folder, e), end; !e && it != end; it.increment(e))
            if (it->is_regular_file(e))
                IgnoreErrors([&](std::error_code& r) { fs::remove(it->path(), r); });
    }
}

// The series store's units of the runoff and recharge files of both scenarios.
void CloseStoreUnits()
{
    try {
        auto* close = libbind::Bind<serstore::TSSCLOSEFunction>("Serstore", "TSSCLOSE");
        for (std::int16_t unit : {1, 2, 11, 12}) {
            std::int16_t status = 0;
            close(&unit, &status);
        }
    } catch (const std::exception&) {
        // No store library: nothing of it is open either.
    }
}

bool RunValuesCurrent(const simulation::RunoffRunValues& v, const ProjectSettings& s, std::int32_t minutes)
{
    return v.SimStepCount > 0 && v.TimeStepMinutes == minutes && v.DateStart == s.DateStart && v.DateEnd == s.DateEnd;
}

bool Call(const StatisticsProcedures::IdSelector& p, statistics::StatsContext& c, const std::string& id,
          std::int16_t selector, std::int16_t& f)
{
    if (p)
        p(c, id, selector, f);
    return f == 99;
}

void Call(const StatisticsProcedures::IdOnly& p, statistics::StatsContext& c, const std::string& id, std::int16_t& f)
{
    if (p)
        p(c, id, f);
}

}  // namespace

// What the routings on the pool show, gathered for the waiting thread: the last status
// label and every scenario's bar, shown as one bar over all the work under way. A cancel
// asked for in the window reaches every routing at its next link (its next refresh).
class WorkerProgressHub {
public:
    // direct: the routings run on the waiting thread itself (a pool of one), which then
    // shows their progress at every refresh.
    WorkerProgressHub(routing::RoutingProgress& window, bool direct) : window_(window), direct_(direct) {}
    bool Direct() const { return direct_; }
    std::size_t AddBar()
    {
        bars_.push_back(Bar{});
        return bars_.size() - 1;
    }
    void Label(const std::string& text)
    {
        std::lock_guard lock(mutex_);
        labels_.push_back(text);
    }
    void SetBar(std::size_t bar, int minimum, int maximum, int value)
    {
        std::lock_guard lock(mutex_);
        bars_[bar] = Bar{minimum, maximum, value};
    }
    void SetValue(std::size_t bar, int value)
    {
        std::lock_guard lock(mutex_);
        bars_[bar].value = value;
    }
    bool Cancelled() const { return cancelled_.load(); }

    // On the waiting thread: the label and the bar as they stand, then the window's refresh,
    // where a cancel may be asked for (it stops the routings too).
    void Show()
    {
        std::vector<std::string> labels;
        int total = 0, done = 0;
        {
            std::lock_guard lock(mutex_);
            labels.swap(labels_);
            for (const Bar& b : bars_) {
                total += b.maximum - b.minimum;
                done += b.value - b.minimum;
            }
        }
        // Every label in the order the routings wrote them, so that the window has named
        // every subbasin and link it routed.
        for (const std::string& label : labels)
            window_.SetStatusLabel(label);
        if (total != shownTotal_) {
            window_.ShowProgress(0, total, done);
            shownTotal_ = total;
        } else if (done != shownDone_) {
            window_.SetProgressValue(done);
        }
        shownDone_ = done;
        try {
            window_.RefreshWindow();
        } catch (...) {
            cancelled_ = true;
            throw;
        }
    }

private:
    struct Bar {
        int minimum = 0, maximum = 0, value = 0;
    };
    routing::RoutingProgress& window_;
    bool direct_ = false;
    std::mutex mutex_;
    std::vector<Bar> bars_;
    std::vector<std::string> labels_;  // not yet shown
    int shownTotal_ = -1, shownDone_ = -1;
    std::atomic<bool> cancelled_{false};
};

// One routing's progress on the pool, through the hub.
class WorkerProgress : public routing::RoutingProgress {
public:
    WorkerProgress(WorkerProgressHub& hub, std::size_t bar) : hub_(hub), bar_(bar) {}
    void SetStatusLabel(const std::string& text) override { hub_.Label(text); }
    void ShowProgress(int minimum, int maximum, int value) override { hub_.SetBar(bar_, minimum, maximum, value); }
    void SetProgressValue(int value) override { hub_.SetValue(bar_, value); }
    void RefreshWindow() override
    {
        if (hub_.Direct())
            hub_.Show();
        else if (hub_.Cancelled())
            throw RunCancelled{};
    }

private:
    WorkerProgressHub& hub_;
    std::size_t bar_;
};

// The prompter as the drivers see it: it counts what they show, so that a driver failure
// that showed nothing can still be reported.
class RunCommand::CountingPrompter : public prompt::Prompter {
public:
    explicit CountingPrompter(prompt::Prompter& inner) : inner_(inner) {}
    using Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        ++shown;
        return inner_.Ask(message);
    }
    int shown = 0;

private:
    prompt::Prompter& inner_;
};

StatisticsProcedures LibraryProcedures()
{
    StatisticsProcedures p;
    p.SubbasinFloodStats = statistics::SubbasinFloodStats;
    p.LinkFloodStats = statistics::LinkFloodStats;
    p.SubbasinLP3Stats = statistics::SubbasinLP3Stats;
    p.LinkLP3Stats = statistics::LinkLP3Stats;
    p.SubbasinDurStatsPre = statistics::SubbasinDurStatsPre;
    p.SubbasinDurStatsPost = statistics::SubbasinDurStatsPost;
    p.LinkDurStatsPre = statistics::LinkDurStatsPre;
    p.LinkDurStatsPost = statistics::LinkDurStatsPost;
    p.LinkWSELStats = statistics::LinkWSELStats;
    p.LinkInfiltStats = statistics::LinkInfiltStats;
    p.LinkCompstripStats = statistics::LinkCompstripStats;
    p.WQDailyVolume91 = statistics::WQDailyVolume91;
    p.WQDesignDischarge = statistics::WQDesignDischarge;
    p.WQInfiltTime = statistics::WQInfiltTime;
    p.WQ2YearFlow = statistics::WQ2YearFlow;
    p.SubbasinSeasonFloodStats = statistics::SubbasinSeasonFloodStats;
    p.SubbasinSeasonLP3Stats = statistics::SubbasinSeasonLP3Stats;
    p.SubbasinSeasonDurStatsPre = statistics::SubbasinSeasonDurStatsPre;
    p.SubbasinSeasonDurStatsPost = statistics::SubbasinSeasonDurStatsPost;
    p.LinkSeasonFloodStats = statistics::LinkSeasonFloodStats;
    p.LinkSeasonLP3Stats = statistics::LinkSeasonLP3Stats;
    p.LinkSeasonDurStatsPre = statistics::LinkSeasonDurStatsPre;
    p.LinkSeasonDurStatsPost = statistics::LinkSeasonDurStatsPost;
    p.DurationCompliance = statistics::DurationCompliance;
    return p;
}

PointOfCompliance FindPointOfCompliance(const Project& project, std::int16_t scenarioNo)
{
    const RainmereClass& scenario = project.ProjectScenarios(scenarioNo);
    const std::string& subbasinId = project.POCSubbasinID[scenarioNo];
    const std::string& linkId = project.POCLinkID[scenarioNo];
    if (!subbasinId.empty())
        for (const Subbasin& s : scenario.Subbasins())
            if (s.ID() == subbasinId)
                return {subbasinId, true};
    if (!linkId.empty())
        for (const Link& l : scenario.Links())
            if (l.ID() == linkId)
                return {linkId, false};
    return {};
}

void RemoveLinkFiles(std::int16_t scenarioNo)
{
    const fs::path work = settings::WorkingFolder::Path();
    const std::string prefix = "Scn" + std::to_string(scenarioNo) + "Lnk";
    for (const char* folder : {"LinkDAComp", "LinkDA"}) {
        std::error_code e;
        for (fs::directory_iterator it(work / folder, e), end; !e && it != end; it.increment(e)) {
            const std::string name = it->path().filename().string();
            if (name.starts_with(prefix) && name.ends_with(".da"))
                IgnoreErrors([&](std::error_code& r) { fs::remove(it->path(), r); });
        }
    }
}

// The window's progress as the drivers are given it: every call passes on, and after each
// repaint a cancel the window asked for ends the run.
class RunCommand::Relay : public routing::RoutingProgress {
public:
    explicit Relay(RunWindow& window) : window_(window) {}
    void ShowStatusFrame() override { window_.ShowStatusFrame(); }
    void HideStatusFrame() override { window_.HideStatusFrame(); }
    void SetStatusLabel(const std::string& text) override { window_.SetStatusLabel(text); }
    void SetStatusBarText(const std::string& text) override { window_.SetStatusBarText(text); }
    void ShowProgress(int minimum, int maximum, int value) override { window_.ShowProgress(minimum, maximum, value); }
    void SetProgressValue(int value) override { window_.SetProgressValue(value); }
    void ShowSubbasinAreaPage() override { window_.ShowSubbasinAreaPage(); }
    void RefreshWindow() override
    {
        window_.RefreshWindow();
        if (cancellable && window_.CancelRequested())
            throw RunCancelled{};
    }
    bool cancellable = false;

private:
    RunWindow& window_;
};

// The statistics procedures of this run as the optimiser interface calls them (each with a
// result flag of its own that nobody examines).
class RunCommand::OptimizerProcedures : public routing::OptimizerStatistics {
public:
    OptimizerProcedures(statistics::StatsContext& context, const StatisticsProcedures& procedures)
        : context_(context), p_(procedures)
    {}
    void SubbasinFloodStats(const std::string& id, std::int16_t s) override { Run(p_.SubbasinFloodStats, id, s); }
    void LinkFloodStats(const std::string& id, std::int16_t s) override { Run(p_.LinkFloodStats, id, s); }
    void SubbasinDurStatsPre(const std::string& id, std::int16_t s) override { Run(p_.SubbasinDurStatsPre, id, s); }
    void LinkDurStatsPre(const std::string& id, std::int16_t s) override { Run(p_.LinkDurStatsPre, id, s); }
    void LinkDurStatsPost(const std::string& id, std::int16_t s) override { Run(p_.LinkDurStatsPost, id, s); }
    void SetStatsWindowStepCount(std::int32_t steps) override { context_.StatsWindow.StepCount = steps; }
    std::int32_t StatsWindowStepCount() const override { return context_.StatsWindow.StepCount; }
    std::int32_t StatsWindowFirstStep() const override { return context_.StatsWindow.FirstStep; }
    std::int32_t StatsWindowFirstWaterYear() const override { return context_.StatsWindow.FirstWaterYear; }

private:
    void Run(const StatisticsProcedures::IdSelector& procedure, const std::string& id, std::int16_t selector)
    {
        std::int16_t flag = 0;
        if (procedure)
            procedure(context_, id, selector, flag);
    }
    statistics::StatsContext& context_;
    const StatisticsProcedures& p_;
};

RunCommand::RunCommand(Project& project, prompt::Prompter& prompter, RunWindow& window)
    : project_(project), prompter_(prompter), window_(window), pool_(std::make_unique<tasks::TaskPool>()),
      relay_(std::make_unique<Relay>(window)), counting_(std::make_unique<CountingPrompter>(prompter)),
      runoff_(std::make_unique<simulation::RunoffDriver>(project, *counting_, *relay_, pool_.get())),
      stats_(std::make_unique<statistics::StatsContext>(project, prompter, window.StatsStatus(), window.Expansion())),
      procedures_(LibraryProcedures()),
      optimizerStatistics_(std::make_unique<OptimizerProcedures>(*stats_, procedures_)),
      optimizerInterface_(std::make_unique<routing::OptimizerInterface>(*optimizerStatistics_))
{
    // The program's own optimiser over this run's statistics, until a caller sets another.
    optimizer_ = optimizerInterface_.get();
}

RunCommand::~RunCommand() = default;

void RunCommand::SetThreads(unsigned threads)
{
    pool_->Resize(threads);
}

unsigned RunCommand::Threads() const
{
    return pool_->Size();
}

const simulation::RunoffRunValues& RunCommand::RunValues(std::int16_t scenarioNo) const
{
    return runoff_->ScenarioRunValues(scenarioNo);
}

RunOutcome RunCommand::Route(const RunOptions& options)
{
    if (running_)
        return RunOutcome::Busy;
    running_ = true;
    struct Reset {
        bool& flag;
        Relay& relay;
        ~Reset()
        {
            flag = false;
            relay.cancellable = false;
        }
    } reset{running_, *relay_};
    timings_ = {};
    window_.SetCancelEnabled(true);
    stage_ = "checking the project";
    // Whatever a step throws ends this run, not the program: the project and its edits stay.
    std::string what = "an unknown error";
    try {
        return Run(options);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    relay_->cancellable = false;
    CloseStoreUnits();
    prompter_.Show("The run failed while " + stage_ + ":\r\n" + what +
                       "\r\nThe project and its edits are kept; press Route again to compute what is not yet current.",
                   "Run Error", prompt::Icon::Critical);
    EndDisplay();
    return RunOutcome::Failed;
}

void RunCommand::EndDisplay()
{
    window_.SetStatusBarText("");
    window_.HideStatusFrame();
}

bool RunCommand::Checks()
{
    ProjectSettings& s = project_.Settings;
    if (s.DateEnd - s.DateStart <= 0) {
        prompter_.Show("Invalid Simulation Starting and/or End Date", "Invalid Simulation Time Span",
                       prompt::Icon::Critical);
        return false;
    }
    static const char* const noSubbasin[2] = {"No Subbasins Found in Predeveloped Scenario",
                                              "No Subbasins Found in Post Developed Scenario"};
    static const char* const inputTitle[2] = {"Predeveloped Input", "Post Developed Input"};
    for (std::int16_t n = 1; n <= 2; ++n)
        if (project_.ProjectScenarios(n).Subbasins().Count() == 0) {
            prompter_.Show(std::string(noSubbasin[n - 1]) + "\r\nA minimum of one Subbasin is required.",
                           inputTitle[n - 1], prompt::Icon::Critical);
            window_.ShowNetworkEditor(n);
            return false;
        }
    bool found[2] = {false, false};
    for (std::int16_t n = 1; n <= s.ScenarioCount && n <= 2; ++n) {
        RainmereClass& scenario = project_.ProjectScenarios(n);
        for (const Subbasin& sub : scenario.Subbasins())
            if (!found[n - 1] && !project_.POCSubbasinID[n].empty() && sub.ID() == project_.POCSubbasinID[n])
                found[n - 1] = true;
        for (const Link& link : scenario.Links())
            if (!found[n - 1] && !project_.POCLinkID[n].empty() && link.ID() == project_.POCLinkID[n])
                found[n - 1] = true;
    }
    for (std::int16_t n = 1; n <= 2; ++n) {
        for (Subbasin& sub : project_.ProjectScenarios(n).Subbasins())
            sub.TSExpanded = false;
        for (Link& link : project_.ProjectScenarios(n).Links())
            link.TSExpanded = false;
    }
    static const char* const noPoc[2] = {"Point of Compliance not Set for Predeveloped Scenario",
                                         "Point of Compliance not Set for Post Developed Scenario"};
    static const char* const pocTitle[2] = {"Prdeveloped Input", "Post Developed Input"};
    for (std::int16_t n = 1; n <= 2; ++n)
        if (!found[n - 1]) {
            prompter_.Show(std::string(noPoc[n - 1]) + "\r\nPlease Set POC and Retry", pocTitle[n - 1],
                           prompt::Icon::Critical);
            window_.ShowNetworkEditor(n);
            return false;
        }
    return true;
}

bool RunCommand::AskOptimizer(std::int32_t minutes)
{
    ProjectSettings& s = project_.Settings;
    s.OptimizeFlag = 0;
    const std::string& targetId = project_.OptimizerLinkID;
    // A target that names no post-developed link is no target.
    if (targetId.empty() || !project_.ProjectScenarios(2).Links().Contains(targetId))
        return true;
    const std::string lead = "Structure: " + project_.ProjectScenarios(2).Links().Item(targetId)->LinkName +
                             "\r\nSelected for Optimization on Post Developed Scenario.";
    if (minutes >= 15) {
        const prompt::Answer a = prompter_.Ask(lead + "\r\nWould you Like to Optimize this Structure?"
                                                      "\r\nClick Yes to Route flows and Optimize, No to Route flows "
                                                      "Without Optimizing.",
                                               "Optimizer Warning", prompt::Buttons::YesNo, prompt::Icon::None);
        if (a == prompt::Answer::Yes)
            s.OptimizeFlag = 1;
    } else {
        const prompt::Answer a =
            prompter_.Ask(lead + "\r\nTime Step Must be Greater than 10-minutes for Optimizer to "
                                 "Work.\r\nWould you Like to Continue without Optimizing Struture?",
                          "Warning", prompt::Buttons::YesNoCancel, prompt::Icon::None);
        if (a != prompt::Answer::Yes) {
            EndDisplay();
            return false;
        }
    }
    if (s.OptimizeFlag == 1 && optimizer_ == nullptr) {
        prompter_.Show(lead + "\r\nNo optimization target is set: the optimizer is not available.\r\nThe flows are "
                              "routed without optimizing.",
                       "Optimizer Warning", prompt::Icon::Information);
        s.OptimizeFlag = 0;
    }
    return true;
}

bool RunCommand::ComputeRunoffWhenStale(std::int32_t minutes)
{
    ProjectSettings& s = project_.Settings;
    RainmereClass& pre = project_.ProjectScenarios(1);
    RainmereClass& post = project_.ProjectScenarios(2);
    // Runoff files this program instance did not write (a project opened with its statuses
    // at "current") or written for another step or period are stale as well.
    bool stale = pre.SimUpdateStatus == 0 || post.SimUpdateStatus == 0;
    for (std::int16_t n = 1; n <= 2; ++n)
        if (!RunValuesCurrent(runoff_->ScenarioRunValues(n), s, minutes))
            stale = true;
    if (!stale)
        return true;

    const auto started = std::chrono::steady_clock::now();
    DeleteRunoffWorkFiles(s.ScenarioCount);
    pre.SimUpdateStatus = 0;
    post.SimUpdateStatus = 0;

    const int shownBefore = counting_->shown;
    std::int32_t flag = 0;
    relay_->cancellable = true;
    if (s.DualClimate != 0) {
        // Scenario 1, then scenario 2 when the first reported no failure, computed at once.
        runoff_->ComputeRunoffSeparateClimates(s.PrecipTSTable, s.EvapTSTable, s.PrecipTSTablePost, s.EvapTSTablePost,
                                               s.Compression, minutes, flag);
    } else {
        runoff_->ComputeRunoff(minutes, flag);
    }
    relay_->cancellable = false;
    timings_.runoff = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (flag != 0) {
        if (counting_->shown == shownBefore)
            prompter_.Show("The runoff could not be computed (status " + std::to_string(flag) +
                               ").\r\nThe runoff files are incomplete; press Route again after correcting the input.",
                           "Runoff Error", prompt::Icon::Critical);
        EndDisplay();
        return false;
    }
    pre.SimUpdateStatus = 1;
    post.SimUpdateStatus = 1;
    s.RunoffDateStart = s.DateStart;
    s.RunoffDateEnd = s.DateEnd;
    return true;
}

bool RunCommand::RouteStale()
{
    if (project_.Settings.OptimizeFlag == 1 && optimizer_ != nullptr)
        return RouteStaleOneAfterTheOther();
    const auto started = std::chrono::steady_clock::now();
    const auto finish = [&] {
        timings_.routing = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    std::vector<std::int16_t> stale;
    for (std::int16_t n = 1; n <= project_.Settings.ScenarioCount && n <= 2; ++n)
        if (project_.ProjectScenarios(n).SimUpdateStatus < 3)
            stale.push_back(n);
    if (stale.empty()) {
        finish();
        return true;
    }

    // Each scenario's routing runs on the pool with a prompter that keeps its messages and a
    // progress that the waiting thread shows, all scenarios' bars as one.
    WorkerProgressHub hub(*relay_, pool_->Size() <= 1);
    std::vector<std::unique_ptr<prompt::KeptMessages>> kept;  // shown by the run in order
    std::vector<std::unique_ptr<WorkerProgress>> progress;
    std::vector<std::unique_ptr<routing::RoutingContext>> contexts;
    std::vector<routing::ScenarioRouting> scenarios;
    for (const std::int16_t n : stale) {
        kept.push_back(std::make_unique<prompt::KeptMessages>());
        progress.push_back(std::make_unique<WorkerProgress>(hub, hub.AddBar()));
        contexts.push_back(std::make_unique<routing::RoutingContext>(project_, *kept.back(), *progress.back()));
        contexts.back()->run = runoff_->ScenarioRunValues(n);
        contexts.back()->expansion = &window_.Expansion();
        scenarios.push_back(routing::ScenarioRouting{contexts.back().get(), n, 0});
    }
    relay_->cancellable = true;
    window_.ShowStatusFrame();
    try {
        routing::RouteNetworksAtOnce(scenarios, *pool_, [&] { hub.Show(); });
        // The last of it, where a cancel asked for while the last links ran still counts.
        hub.Show();
    } catch (...) {
        // What the routings wrote so far must not be read as their result.
        for (const std::int16_t n : stale)
            RemoveLinkFiles(n);
        throw;
    }
    relay_->cancellable = false;

    // One scenario after the other, as they would have ended one after the other: the
    // first that failed ends the run, and those after it keep their statuses.
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const std::int16_t n = scenarios[i].scenarioNo;
        RainmereClass& scenario = project_.ProjectScenarios(n);
        const int shownBefore = counting_->shown;
        kept[i]->ShowTo(*counting_);
        if (scenarios[i].flag != 0) {
            if (counting_->shown == shownBefore)
                prompter_.Show("Scenario: " + scenario.ScenarioName +
                                   "\r\nThe network could not be routed: a table library reported a failure.",
                               "Routing Error", prompt::Icon::Critical);
            RemoveLinkFiles(n);
            EndDisplay();
            finish();
            return false;
        }
        scenario.SimUpdateStatus = 3;
    }
    finish();
    return true;
}

bool RunCommand::RouteStaleOneAfterTheOther()
{
    const auto started = std::chrono::steady_clock::now();
    for (std::int16_t n = 1; n <= project_.Settings.ScenarioCount && n <= 2; ++n) {
        RainmereClass& scenario = project_.ProjectScenarios(n);
        if (scenario.SimUpdateStatus >= 3)
            continue;
        routing::RoutingContext context(project_, *counting_, *relay_);
        context.run = runoff_->ScenarioRunValues(n);
        context.expansion = &window_.Expansion();
        if (n == 2 && project_.Settings.OptimizeFlag == 1) {
            // The optimiser computes statistics of both scenarios' files as it sizes.
            stats_->RunValues = {runoff_->ScenarioRunValues(1), runoff_->ScenarioRunValues(2)};
            context.optimizer = optimizer_;
        }
        const int shownBefore = counting_->shown;
        std::int32_t flag = 0;
        relay_->cancellable = true;
        try {
            routing::RouteNetwork(context, n, flag);
        } catch (...) {
            // What this scenario's routing wrote so far must not be read as its result.
            RemoveLinkFiles(n);
            throw;
        }
        relay_->cancellable = false;
        if (flag != 0) {
            if (counting_->shown == shownBefore)
                prompter_.Show("Scenario: " + scenario.ScenarioName +
                                   "\r\nThe network could not be routed: a table library reported a failure.",
                               "Routing Error", prompt::Icon::Critical);
            RemoveLinkFiles(n);
            EndDisplay();
            timings_.routing = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            return false;
        }
        scenario.SimUpdateStatus = 3;
    }
    timings_.routing = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return true;
}

void RunCommand::PointOfComplianceStatistics(std::int16_t n, std::int32_t minutes, std::int16_t& f)
{
    StatisticsProcedures& p = procedures_;
    statistics::StatsContext& c = *stats_;
    const bool seasons = project_.ProjectScenarios(2).SeasonStats().SeasonsActive == 1;
    const bool wq = minutes == 15 || minutes == 60;
    const bool pre = n == 1;
    project_.Settings.CurrentScenarioNo = n;
    const PointOfCompliance poc = FindPointOfCompliance(project_, n);
    const std::string& id = poc.id;
    if (poc.subbasin) {
        const auto& dur = pre ? p.SubbasinDurStatsPre : p.SubbasinDurStatsPost;
        const auto& seasonDur = pre ? p.SubbasinSeasonDurStatsPre : p.SubbasinSeasonDurStatsPost;
        if (pre) {
            Call(p.SubbasinFloodStats, c, id, 2, f);
            if (Call(p.SubbasinLP3Stats, c, id, 2, f))
                return;
        } else {
            if (Call(p.SubbasinFloodStats, c, id, 2, f))
                return;
            Call(p.SubbasinLP3Stats, c, id, 2, f);
        }
        Call(dur, c, id, 2, f);
        if (seasons) {
            Call(p.SubbasinSeasonFloodStats, c, id, 2, f);
            Call(p.SubbasinSeasonLP3Stats, c, id, 2, f);
            Call(seasonDur, c, id, 2, f);
        }
        return;
    }
    auto link = project_.ProjectScenarios(n).Links().Item(id);
    // The series compared is the inflow at status 1 and the outflow otherwise, as the
    // compliance comparison reads it.
    const std::int16_t s = link->POCStatus == 1 ? 1 : 2;
    if (Call(p.LinkFloodStats, c, id, s, f))
        return;
    Call(p.LinkLP3Stats, c, id, s, f);
    Call(pre ? p.LinkDurStatsPre : p.LinkDurStatsPost, c, id, s, f);
    Call(p.LinkWSELStats, c, id, 7, f);
    Call(p.LinkInfiltStats, c, id, f);
    Call(p.LinkCompstripStats, c, id, f);
    Call(p.WQ2YearFlow, c, id, f);
    if (wq)
        Call(p.WQDesignDischarge, c, id, f);
    if (!pre && link->LinkType == 1) {
        Call(p.WQDailyVolume91, c, id, f);
        Call(p.WQInfiltTime, c, id, f);
    }
    // In an optimisation run the post-developed seasonal statistics are the optimiser's
    // target's (its ID was checked when the run asked about optimising), on the point of
    // compliance's series; the target's water levels are those of its final routing.
    const std::string& seasonId = !pre && project_.Settings.OptimizeFlag == 1 ? project_.OptimizerLinkID : id;
    if (seasonId != id)
        Call(p.LinkWSELStats, c, seasonId, 7, f);
    if (seasons) {
        Call(p.LinkSeasonFloodStats, c, seasonId, s, f);
        Call(p.LinkSeasonLP3Stats, c, seasonId, s, f);
        Call(pre ? p.LinkSeasonDurStatsPre : p.LinkSeasonDurStatsPost, c, seasonId, s, f);
    }
}

void RunCommand::AllElementStatistics(std::int32_t minutes, std::int16_t& f)
{
    StatisticsProcedures& p = procedures_;
    statistics::StatsContext& c = *stats_;
    ProjectSettings& settings = project_.Settings;
    const std::string all;
    f = 0;
    Call(p.SubbasinFloodStats, c, all, 2, f);
    if (Call(p.SubbasinLP3Stats, c, all, 2, f))
        return;
    if (Call(p.LinkFloodStats, c, all, 1, f))
        return;
    Call(p.LinkLP3Stats, c, all, 1, f);
    if (Call(p.LinkFloodStats, c, all, 2, f))
        return;
    Call(p.LinkLP3Stats, c, all, 2, f);
    // Durations, water levels, infiltration and filter strips of the predeveloped scenario, then
    // of the post-developed one.
    for (const bool pre : {true, false}) {
        settings.CurrentScenarioNo = pre ? 1 : 2;
        Call(pre ? p.SubbasinDurStatsPre : p.SubbasinDurStatsPost, c, all, 2, f);
        const auto& linkDur = pre ? p.LinkDurStatsPre : p.LinkDurStatsPost;
        Call(linkDur, c, all, 1, f);
        Call(linkDur, c, all, 2, f);
        Call(p.LinkWSELStats, c, all, 7, f);
        Call(p.LinkInfiltStats, c, all, f);
        Call(p.LinkCompstripStats, c, all, f);
    }
    if (project_.ProjectScenarios(2).SeasonStats().SeasonsActive == 1) {
        Call(p.SubbasinSeasonFloodStats, c, all, 2, f);
        Call(p.SubbasinSeasonLP3Stats, c, all, 2, f);
        Call(p.SubbasinSeasonDurStatsPre, c, all, 2, f);
        Call(p.SubbasinSeasonDurStatsPost, c, all, 2, f);
        Call(p.LinkSeasonFloodStats, c, all, 1, f);
        Call(p.LinkSeasonFloodStats, c, all, 2, f);
        Call(p.LinkSeasonLP3Stats, c, all, 1, f);
        Call(p.LinkSeasonLP3Stats, c, all, 2, f);
        Call(p.LinkSeasonDurStatsPre, c, all, 1, f);
        Call(p.LinkSeasonDurStatsPost, c, all, 1, f);
        Call(p.LinkSeasonDurStatsPre, c, all, 2, f);
        Call(p.LinkSeasonDurStatsPost, c, all, 2, f);
    }
    const bool wq = minutes == 15 || minutes == 60;
    for (std::int16_t n = 1; n <= settings.ScenarioCount && n <= 2; ++n) {
        settings.CurrentScenarioNo = n;
        for (const Link& link : project_.ProjectScenarios(n).Links()) {
            const std::string id = link.ID();
            if (link.LinkType == 1) {
                Call(p.WQDailyVolume91, c, id, f);
                Call(p.WQInfiltTime, c, id, f);
            }
            Call(p.WQ2YearFlow, c, id, f);
            if (wq)
                Call(p.WQDesignDischarge, c, id, f);
        }
    }
}

std::int16_t RunCommand::ComputeStatistics(const RunOptions& options)
{
    const auto started = std::chrono::steady_clock::now();
    statistics::StatsContext& c = *stats_;
    c.RunValues = {runoff_->ScenarioRunValues(1), runoff_->ScenarioRunValues(2)};
    std::int16_t f = 0;
    if (options.StatsAll) {
        AllElementStatistics(options.TimeStepMinutes, f);
    } else {
        PointOfComplianceStatistics(1, options.TimeStepMinutes, f);
        if (f != 99)
            PointOfComplianceStatistics(2, options.TimeStepMinutes, f);
    }
    if (f != 99 && procedures_.DurationCompliance) {
        const std::string pre = FindPointOfCompliance(project_, 1).id;
        const std::string post = FindPointOfCompliance(project_, 2).id;
        procedures_.DurationCompliance(c, pre, post, 0, f);
        procedures_.DurationCompliance(c, pre, post, -1, f);
    }
    timings_.statistics = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return f;
}

void RunCommand::ShowResults(std::int16_t f)
{
    ProjectSettings& s = project_.Settings;
    window_.LoadExtranLists();
    s.GraphType = 2;
    const ComplianceResults& r = project_.ComplianceResults;
    window_.ShowComplianceGraph(ComplianceGraph{s.GraphType, r.DCSubLinkIDPre, r.DCSubLinkIDPost, r.DCLinkSubIOPre,
                                                r.DCLinkSubIOPost, f != 99});
    s.ProjectRunDate = shell::NowOleDate();
    EndDisplay();
    window_.RefreshWindow();
}

RunOutcome RunCommand::Run(const RunOptions& options)
{
    if (!Checks())
        return RunOutcome::Checked;
    const std::int32_t minutes = options.TimeStepMinutes;
    project_.Settings.DELT60 = static_cast<float>(minutes) / 60.0f;
    if (!AskOptimizer(minutes))
        return RunOutcome::Checked;
    IgnoreErrors([](std::error_code& e) { fs::current_path(settings::WorkingFolder::Path(), e); });

    try {
        stage_ = "computing the runoff";
        if (!ComputeRunoffWhenStale(minutes))
            return RunOutcome::Failed;
        RainmereClass& pre = project_.ProjectScenarios(1);
        RainmereClass& post = project_.ProjectScenarios(2);
        if (pre.SimUpdateStatus == 3 && post.SimUpdateStatus == 3)
            post.SimUpdateStatus = 2;
        statistics::ClearAllStats(project_, 1);
        statistics::ClearAllStats(project_, 2);
        stage_ = "routing the networks";
        if (!RouteStale())
            return RunOutcome::Failed;
    } catch (const RunCancelled&) {
        relay_->cancellable = false;
        CloseStoreUnits();
        // Runoff cancelled: its files are incomplete, and both statuses are still 0 (the
        // runoff step lowered them before it started), so the next run computes it again.
        // Routing cancelled: that scenario stays below 3 and its link files are removed.
        prompter_.Show("The run was cancelled.\r\nPress Route to compute what is not yet current.", "Run Cancelled",
                       prompt::Icon::Information);
        EndDisplay();
        return RunOutcome::Cancelled;
    }

    window_.SetCancelEnabled(false);
    CloseStoreUnits();
    project_.Settings.ReportUptoDate = VbTrue;
    window_.LoadScenarioExportList();
    simulation::ResetLinkExpansion(project_, 1);
    simulation::ResetLinkExpansion(project_, 2);

    stage_ = "computing the statistics";
    const std::int16_t f = ComputeStatistics(options);
    ShowResults(f);
    return f == 99 ? RunOutcome::StatsStopped : RunOutcome::Complete;
}

}  // namespace rainmere::run
