#include "routing/RoutingDriver.h"

#include "routing/LinkFiles.h"
#include "routing/LinkOrder.h"
#include "routing/LinkRouter.h"
#include "routing/SSDTables.h"

#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"
#include "simulation/LinkExpansion.h"

#include <filesystem>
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
    flag = 0;
    context.volumes.clear();
    context.progress.ShowStatusFrame();
    context.progress.SetStatusLabel("Initializing Data Files...");

    OrderLinks(context, scenarioNo, flag);
    if (flag > 0) {
        FailureEnd(context);
        return;
    }

    const bool compressed = context.run.Compression == 2;
    context.LinkFileFolder = compressed ? "LinkDAComp\\" : "LinkDA\\";
    context.ComplyPostFileName = context.LinkFileFolder + "ComplyPostFile.da";
    context.RouteStepCount = context.run.SimStepCount;

    // The work files live in the working folder; the libraries' names are relative to it.
    std::error_code error;
    fs::current_path(settings::WorkingFolder::Path(), error);
    if (error) {
        context.prompter.Show("Scenario: " + context.project.ProjectScenarios(scenarioNo).ScenarioName +
                                  "\r\nError Creating or Setting Up Link Direct Access File",
                              "Direct Access Data File Error", prompt::Icon::Critical);
        flag = 1;
        FailureEnd(context);
        return;
    }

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

}  // namespace rainmere::routing
