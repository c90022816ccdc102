#include "routing/RoutingDriver.h"

#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"
#include "routing/SSDTables.h"

#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"
#include "simulation/LinkExpansion.h"

#include "calc/storwalk/LinkRecords.h"
#include "platform/tasks/TaskPool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>

namespace rainmere::routing {

namespace fs = std::filesystem;

void ProgressBar::Show(int minimum, int maximum, int value)
{
    minimum_ = minimum;
    maximum_ = maximum < minimum ? minimum : maximum;
    value_ = value < minimum_ ? minimum_ : (value > maximum_ ? maximum_ : value);
    progress_.ShowProgress(minimum_, maximum_, value_);
}

void ProgressBar::Step(int delta)
{
    const int value = value_ + delta;
    const int kept = value < minimum_ ? minimum_ : (value > maximum_ ? maximum_ : value);
    if (kept == value_)
        return;
    value_ = kept;
    progress_.SetProgressValue(value_);
}

bool FindOptimizeLink(const RoutingContext& context, std::int16_t scenarioNo)
{
    const std::string& id = context.project.OptimizerLinkID;
    return !id.empty() && context.project.ProjectScenarios(scenarioNo).Links().Contains(id);
}

bool OptimizeLinkHasInflow(const RoutingContext& context, std::int16_t scenarioNo)
{
    const std::string& id = context.project.OptimizerLinkID;
    const RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    for (const Link& link : scenario.Links()) {
        DownstreamArray downstream;
        link.GetDownstreamConnections(downstream);
        for (const std::string& entry : downstream)
            if (!id.empty() && entry == id)
                return true;
    }
    for (const Subbasin& subbasin : scenario.Subbasins())
        if (!id.empty() && subbasin.SubbasintoLink == id)
            return true;
    return false;
}

bool CopyComplyPostFile(const RoutingContext& context, std::int16_t scenarioNo)
{
    const auto link = context.project.ProjectScenarios(scenarioNo).Links().Item(context.project.OptimizerLinkID);
    const DownstreamArray downstream = DownstreamInUse(*link);
    std::string source = TemplateFileName(context);
    if (!downstream[0].empty()) {
        if (!IsFileSafeLinkId(downstream[0]))
            return false;
        source = LinkFileName(context, scenarioNo, downstream[0]);
    }
    std::error_code error;
    fs::copy_file(LocalPath(source), LocalPath(context.ComplyPostFileName), fs::copy_options::overwrite_existing,
                  error);
    return !error;
}

namespace {

// The stage-storage-discharge table of every link of the scenario; a failure is shown by
// the builder and leaves the flag above 0.
void BuildTables(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    SSDTableRun run;
    run.TimeStepMinutes = context.run.TimeStepMinutes;
    BuildSSDTables(context.project.ProjectScenarios(scenarioNo), run, context.prompter, flag);
}

void FailureEnd(RoutingContext& context)
{
    context.progress.HideStatusFrame();
    context.progress.RefreshWindow();
}

// The start of a scenario's routing: the status frame, the links' order and the folder of its
// link files. False (the flag set, the frame put away) when the links cannot be ordered.
bool StartRouting(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    flag = 0;
    context.volumes.clear();
    context.progress.ShowStatusFrame();
    context.progress.SetStatusLabel("Initializing Data Files...");
    OrderLinks(context, scenarioNo, flag);
    if (flag > 0) {
        FailureEnd(context);
        return false;
    }
    const bool compressed = context.run.Compression == 2;
    context.LinkFileFolder = compressed ? "LinkDAComp\\" : "LinkDA\\";
    context.ComplyPostFileName = context.LinkFileFolder + "ComplyPostFile.da";
    context.RouteStepCount = context.run.SimStepCount;
    return true;
}

// The work files live in the working folder; the libraries' names are relative to it. False
// (the message shown, the flag set, the frame put away) when it cannot be made current.
bool EnterWorkingFolder(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    std::error_code error;
    fs::current_path(settings::WorkingFolder::Path(), error);
    if (!error)
        return true;
    context.prompter.Show("Scenario: " + context.project.ProjectScenarios(scenarioNo).ScenarioName +
                              "\r\nError Creating or Setting Up Link Direct Access File",
                          "Direct Access Data File Error", prompt::Icon::Critical);
    flag = 1;
    FailureEnd(context);
    return false;
}

// The first half of an optimisation run: the network above the optimised link, the compliance
// copy and the optimiser, then the work files afresh for the second pass. The mode of the
// second pass, or -1 when routing stopped (flag above 0).
std::int16_t OptimiserPass(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    if (!OptimizeLinkHasInflow(context, scenarioNo)) {
        context.prompter.Show("No Subbasins or Links are Connected to Link to be Optimized\r\n"
                              "Inflow to Link is zero, cannot Optimize",
                              "Optimize Error", prompt::Icon::Critical);
        context.MsgAnswer = 1;
        flag = 1;
        return -1;
    }
    RouteLinks(context, scenarioNo, 1, flag);
    if (flag > 0)
        return -1;
    if (!CopyComplyPostFile(context, scenarioNo)) {
        context.prompter.Show("Scenario: " + context.project.ProjectScenarios(scenarioNo).ScenarioName +
                                  "\r\nError Creating or Setting Up Link Direct Access File",
                              "Direct Access Data File Error", prompt::Icon::Critical);
        flag = 1;
        return -1;
    }
    const RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    const auto optimised = scenario.Links().Item(context.project.OptimizerLinkID);
    if (context.run.Compression == 2) {
        simulation::ExpansionView none;
        simulation::ExpansionView& view = context.expansion ? *context.expansion : none;
        simulation::ExpandLinkSeries(context.project, context.prompter, view, context.run, scenarioNo, optimised->ID());
        simulation::ExpandComplianceSeries(context.prompter, context.run);
        const DownstreamArray downstream = DownstreamInUse(*optimised);
        if (!downstream[0].empty())
            simulation::ExpandLinkSeries(context.project, context.prompter, view, context.run, scenarioNo,
                                         downstream[0]);
    }
    context.optimizer->UseRouting(context);
    const std::int16_t code = context.optimizer->OptimizeStructure(1, 2);
    // The second pass starts from fresh work files and routes the whole network again, so
    // that every inflow reaches each link once: a link routed in the first pass has already
    // added its outflow downstream, and routing it again onto the same files would add it a
    // second time. After a rebuild (112 to 114) the facility's new size is in its record and
    // every table is built again; otherwise the optimiser has stored the target's new table.
    context.bar.Show(context.bar.Minimum(), context.bar.Maximum(), 0);
    SetupLinkDAFiles(context, scenarioNo, flag);
    if (flag > 0)
        return -1;
    if (code >= 112 && code <= 114) {
        BuildTables(context, scenarioNo, flag);
        if (flag > 0)
            return -1;
    }
    int maximum = scenario.Links().Count();
    for (const Subbasin& subbasin : scenario.Subbasins())
        if (!subbasin.SubbasintoLink.empty())
            ++maximum;
    context.bar.Show(0, maximum, 0);
    return 3;
}

}  // namespace

void RouteNetwork(RoutingContext& context, std::int16_t scenarioNo, std::int32_t& flag)
{
    if (!StartRouting(context, scenarioNo, flag) || !EnterWorkingFolder(context, scenarioNo, flag))
        return;

    SetupLinkDAFiles(context, scenarioNo, flag);
    if (flag > 0) {
        FailureEnd(context);
        return;
    }
    BuildTables(context, scenarioNo, flag);
    if (flag > 0) {
        FailureEnd(context);
        return;
    }

    std::int16_t mode = 0;
    if (scenarioNo == 2 && context.project.Settings.OptimizeFlag == 1 && context.optimizer != nullptr &&
        FindOptimizeLink(context, scenarioNo)) {
        mode = OptimiserPass(context, scenarioNo, flag);
        if (mode < 0) {
            FailureEnd(context);
            return;
        }
        context.progress.ShowStatusFrame();
        context.progress.SetStatusLabel("Routing Downstream Links...");
    }

    RouteLinks(context, scenarioNo, mode, flag);
    context.progress.RefreshWindow();
}

namespace {

// The progress of one link routed beside others: its label and refresh go to its scenario's
// progress, its one step of the bar steps the scenario's bar.
class LinkProgress : public RoutingProgress {
public:
    LinkProgress(RoutingContext& scenario, std::mutex& barMutex) : scenario_(scenario), barMutex_(barMutex) {}
    void SetStatusLabel(const std::string& text) override { scenario_.progress.SetStatusLabel(text); }
    void SetProgressValue(int /*value*/) override
    {
        std::lock_guard lock(barMutex_);
        scenario_.bar.Step(1);
    }
    void RefreshWindow() override { scenario_.progress.RefreshWindow(); }

private:
    RoutingContext& scenario_;
    std::mutex& barMutex_;
};

// How far each link of a pass routed side by side has come: the records of its files it has
// written, all of them once it has ended (routed, stopped early or failed). A link waits for
// the links it shares files with before each record (level-pool links) or before it starts
// (the others), so that every record of every file is read and written in the order of a
// pass one link at a time, while a chain of ponds routes record after record in a pipeline.
//
// Waiting inside a task cannot hold the pass up: every link's task is queued at once in pass
// order and the pool takes them in that order, so a link only ever waits for links that are
// already running or done; on one thread each waits for links already ended.
class RecordHandOver {
public:
    explicit RecordHandOver(std::size_t links) : written_(links, 0) {}

    void Written(std::size_t link, std::int64_t record)
    {
        {
            std::lock_guard lock(mutex_);
            written_[link] = std::max(written_[link], record);
        }
        changed_.notify_all();
    }
    void Ended(std::size_t link) { Written(link, Everything); }
    void Await(const std::vector<std::size_t>& links, std::int64_t record)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return std::all_of(links.begin(), links.end(), [&](std::size_t l) { return written_[l] >= record; });
        });
    }
    void AwaitEnd(const std::vector<std::size_t>& links) { Await(links, Everything); }

private:
    static constexpr std::int64_t Everything = std::numeric_limits<std::int64_t>::max();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::int64_t> written_;
};

// One link's place in the hand-over, as the level-pool library's record gate calls it.
struct LinkHandOver {
    LinkHandOver(RecordHandOver& handOver_, std::size_t index_, std::vector<std::size_t> after_)
        : handOver(handOver_), index(index_), after(std::move(after_))
    {
        gate.owner = this;
        gate.awaitRecord = [](void* owner, std::int64_t record) {
            auto* self = static_cast<LinkHandOver*>(owner);
            self->handOver.Await(self->after, record);
        };
        gate.recordWritten = [](void* owner, std::int64_t record) {
            auto* self = static_cast<LinkHandOver*>(owner);
            self->handOver.Written(self->index, record);
        };
    }
    RecordHandOver& handOver;
    std::size_t index;               // within the pass
    std::vector<std::size_t> after;  // the links it waits for
    levelpool::RecordGate gate;
};

// One link's part of a scenario's set-up or routing pass, with a context of its own (what
// it shows is kept or passed on), and what it leaves until the pass is over.
struct LinkRun {
    LinkRun(RoutingContext& scenario, std::shared_ptr<Link> link_, std::mutex& barMutex)
        : link(std::move(link_)), prompter(std::make_unique<prompt::KeptMessages>()),
          progress(std::make_unique<LinkProgress>(scenario, barMutex)),
          context(std::make_unique<RoutingContext>(scenario.project, *prompter, *progress))
    {
        RoutingContext& c = *context;
        c.run = scenario.run;
        c.LinkFileFolder = scenario.LinkFileFolder;
        c.ComplyPostFileName = scenario.ComplyPostFileName;
        c.TemplateName = scenario.TemplateName;
        c.RouteStepCount = scenario.RouteStepCount;
        c.expansion = scenario.expansion;
        // Room for every step it takes (one per draining subbasin or per link): each
        // steps the scenario's bar.
        c.bar.Show(0, std::numeric_limits<int>::max() / 2, 0);
    }
    std::shared_ptr<Link> link;
    std::unique_ptr<prompt::KeptMessages> prompter;  // its messages, shown in the order of the pass
    std::unique_ptr<LinkProgress> progress;
    std::unique_ptr<RoutingContext> context;
    std::int32_t flag = 0;
    bool failed = false;
};

}  // namespace

void RouteNetworksAtOnce(std::vector<ScenarioRouting>& scenarios, tasks::TaskPool& pool,
                         const std::function<void()>& idle)
{
    // Order, folders and the current folder, one scenario after the other.
    std::vector<bool> foldersSeen;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        ScenarioRouting& s = scenarios[i];
        RoutingContext& context = *s.context;
        if (!StartRouting(context, s.scenarioNo, s.flag))
            continue;
        context.TemplateName = "Dummy.da";
        // Every scenario but the last one of a folder keeps a sink of its own.
        for (std::size_t later = i + 1; later < scenarios.size(); ++later)
            if (scenarios[later].context->run.Compression == context.run.Compression)
                context.TemplateName = "DummyScn" + std::to_string(s.scenarioNo) + ".da";
        EnterWorkingFolder(context, s.scenarioNo, s.flag);
    }
    const auto removeOwnSinks = [&] {
        for (ScenarioRouting& s : scenarios)
            if (s.context->TemplateName != "Dummy.da") {
                std::error_code ignored;
                fs::remove(LocalPath(TemplateFileName(*s.context)), ignored);
            }
    };

    try {
        std::mutex barMutex;
        // The work files of every scenario at once, in parts of the record: each part reads
        // its records of the runoff file once and writes them whole into every file.
        {
            constexpr std::int64_t RecordsPerPart = 16;
            std::vector<ScenarioLinkSetUp> setups(scenarios.size());
            std::vector<std::vector<std::int32_t>> partStatus(scenarios.size());
            tasks::TaskGroup group;
            for (std::size_t i = 0; i < scenarios.size(); ++i) {
                ScenarioRouting& s = scenarios[i];
                if (s.flag > 0)
                    continue;
                if (const std::int32_t status = setups[i].Prepare(*s.context, s.scenarioNo); status > 0) {
                    partStatus[i].push_back(status);
                    continue;
                }
                const std::int64_t records = setups[i].Records();
                partStatus[i].assign(static_cast<std::size_t>((records + RecordsPerPart - 1) / RecordsPerPart), 0);
                for (std::size_t part = 0; part < partStatus[i].size(); ++part) {
                    const std::int64_t first = static_cast<std::int64_t>(part) * RecordsPerPart + 1;
                    const std::int64_t last = std::min(records, first + RecordsPerPart - 1);
                    std::int32_t* status = &partStatus[i][part];
                    const ScenarioLinkSetUp* setup = &setups[i];
                    group.Add([setup, status, first, last] { *status = setup->WriteRecords(first, last); });
                }
            }
            group.Run(pool, idle);
            for (std::size_t i = 0; i < scenarios.size(); ++i) {
                ScenarioRouting& s = scenarios[i];
                if (s.flag > 0)
                    continue;
                for (const std::int32_t status : partStatus[i])
                    if (status > 0) {
                        ShowSetupFailure(*s.context, s.scenarioNo, status, s.flag);
                        break;
                    }
            }
        }
        for (ScenarioRouting& s : scenarios) {
            if (s.flag > 0) {
                FailureEnd(*s.context);
                continue;
            }
            BuildTables(*s.context, s.scenarioNo, s.flag);
            if (s.flag > 0)
                FailureEnd(*s.context);
        }

        // Every link of every network, each record of a level-pool link (each other link)
        // once the links it waits for have written it (have ended).
        std::vector<std::vector<LinkRun>> runs(scenarios.size());
        std::vector<std::vector<PlannedLink>> plans(scenarios.size());
        std::size_t passLinks = 0;
        for (std::size_t i = 0; i < scenarios.size(); ++i)
            if (scenarios[i].flag <= 0) {
                plans[i] = PlanLinkPass(*scenarios[i].context, scenarios[i].scenarioNo);
                passLinks += plans[i].size();
            }
        RecordHandOver handOver(passLinks);
        std::vector<std::unique_ptr<LinkHandOver>> places;
        places.reserve(passLinks);
        tasks::TaskGroup group;
        for (std::size_t i = 0; i < scenarios.size(); ++i) {
            ScenarioRouting& s = scenarios[i];
            if (s.flag > 0)
                continue;
            RoutingContext& scenario = *s.context;
            const std::vector<PlannedLink>& plan = plans[i];
            std::vector<LinkRun>& links = runs[i];
            links.reserve(plan.size());
            const std::size_t first = places.size();
            for (const PlannedLink& p : plan) {
                std::vector<std::size_t> after;
                for (const std::size_t a : p.after)
                    after.push_back(first + a);
                places.push_back(std::make_unique<LinkHandOver>(handOver, places.size(), std::move(after)));
                links.emplace_back(scenario, p.link, barMutex);
            }
            for (std::size_t k = 0; k < plan.size(); ++k) {
                LinkRun* r = &links[k];
                LinkHandOver* place = places[first + k].get();
                const bool byRecord = RoutedRecordByRecord(*r->link);
                if (byRecord)
                    r->context->recordGate = &place->gate;
                const std::int16_t n = s.scenarioNo;
                group.Add([r, n, place, byRecord] {
                    // Ended whatever happens, a cancel included, so that no link waits for it
                    // in vain.
                    struct EndOnExit {
                        LinkHandOver& place;
                        ~EndOnExit() { place.handOver.Ended(place.index); }
                    } end{*place};
                    if (!byRecord)
                        place->handOver.AwaitEnd(place->after);
                    r->failed = !RouteOneLink(*r->context, n, *r->link, r->flag);
                });
            }
        }
        group.Run(pool, idle);

        // What a pass one link at a time would have shown and kept: every link's messages
        // up to the first one that failed, whose flag becomes the scenario's.
        for (std::size_t i = 0; i < scenarios.size(); ++i) {
            ScenarioRouting& s = scenarios[i];
            if (s.flag > 0)
                continue;
            RoutingContext& scenario = *s.context;
            for (LinkRun& r : runs[i]) {
                r.prompter->ShowTo(scenario.prompter);
                if (!r.prompter->messages.empty())
                    scenario.MsgAnswer = r.context->MsgAnswer;
                for (const auto& [id, volumes] : r.context->volumes)
                    scenario.volumes[id] = volumes;
                if (r.failed) {
                    s.flag = r.flag > 0 ? r.flag : 1;
                    break;
                }
            }
            scenario.progress.RefreshWindow();
        }
    } catch (...) {
        removeOwnSinks();
        throw;
    }
    removeOwnSinks();
}

}  // namespace rainmere::routing
