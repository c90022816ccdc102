#pragma once
// What the steps of one scenario's routing share: the project, the prompter and the window's
// progress, the run values of the scenario's runoff files, and the values the routing driver
// sets at the start of each scenario's routing (link-file folder, compliance file name, step
// count). The driver, the link order, the work-file set-up, the table builders and the link
// router all take it by reference; nothing of it outlives the run command that made it.

#include "simulation/RunProgress.h"
#include "simulation/RunoffRunValues.h"

#include <cstdint>
#include <map>
#include <string>

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::simulation {
class ExpansionView;
}
namespace rainmere::levelpool {
struct RecordGate;
}

namespace rainmere::routing {

// The scenario window as routing drives it: the runoff drivers' status frame, label and
// progress bar (ProgressRun), and the frame hidden again after a failure.
class RoutingProgress : public simulation::RunProgress {
public:
    virtual void HideStatusFrame() {}
};

// ProgressRun as the routing steps it: its limits and value are kept here, every change is
// shown through the progress interface, and a step never leaves the bar's limits.
class ProgressBar {
public:
    explicit ProgressBar(RoutingProgress& progress) : progress_(progress) {}
    void Show(int minimum, int maximum, int value);
    void Step(int delta);  // value + delta, kept within minimum .. maximum
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Value() const { return value_; }

private:
    RoutingProgress& progress_;
    int minimum_ = 0, maximum_ = 0, value_ = 0;
};

// The facility optimiser as the routing driver calls it between its two passes. Returns the
// optimiser's code: 112 to 114 when the facility was rebuilt and the whole network must be
// routed again, any other code when routing goes on below the optimised link.
struct RoutingContext;
class FacilityOptimizer {
public:
    virtual ~FacilityOptimizer() = default;
    // The routing that is about to call OptimizeStructure (the driver calls it first).
    virtual void UseRouting(RoutingContext& /*context*/) {}
    virtual std::int16_t OptimizeStructure(std::int16_t preScenario, std::int16_t postScenario) = 0;
};

// The volumes (acre-ft) a routing library reported for one link over the run: what entered
// it (precipitation less evaporation on it included), what it passed downstream and what
// infiltrated.
struct RoutedVolumes {
    double inflow = 0.0;
    double outflow = 0.0;
    double infiltration = 0.0;
};

struct RoutingContext {
    RoutingContext(Project& project_, prompt::Prompter& prompter_, RoutingProgress& progress_)
        : project(project_), prompter(prompter_), progress(progress_), bar(progress_)
    {}

    Project& project;
    prompt::Prompter& prompter;
    RoutingProgress& progress;
    ProgressBar bar;

    // The run values of the runoff files of the scenario being routed (with separate
    // climates each scenario has its own). Set by the caller before each scenario.
    simulation::RunoffRunValues run;

    // Set by the routing driver at the start of each scenario's routing.
    std::string LinkFileFolder = "LinkDA\\";  // "LinkDAComp\" for a compressed record
    std::string ComplyPostFileName = "LinkDA\\ComplyPostFile.da";
    // The template and outlet sink within the folder; a scenario routed beside another
    // that shares the folder keeps a sink of its own (see RouteNetworksAtOnce).
    std::string TemplateName = "Dummy.da";
    std::int32_t RouteStepCount = 0;

    // The facility optimiser of an optimisation run; none routes every scenario normally.
    FacilityOptimizer* optimizer = nullptr;
    // The program's view of its windows for the expansion of the optimiser's series in a
    // compressed run (the wait window, the open analysis windows); none: no window counts as
    // loaded and no wait window is drawn.
    simulation::ExpansionView* expansion = nullptr;

    // A link routed beside the links it shares files with: the hand-over of its files' records
    // with them, for the libraries that route record by record (none: the link is routed
    // alone, or after every link it waits for has ended).
    const levelpool::RecordGate* recordGate = nullptr;

    // The reported volumes of every link routed since the driver started the scenario, by
    // link ID, for the libraries that report them (level pool and layered bioretention).
    std::map<std::string, RoutedVolumes> volumes;

    // Answer of the last message box whose answer is not used.
    std::int16_t MsgAnswer = 0;
};

}  // namespace rainmere::routing
