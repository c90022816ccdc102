#pragma once
// The Route command without a window: one call runs the whole project, from the data model
// to the results on the model. It checks the project (period, subbasins, points of
// compliance), asks about the optimiser, empties the work files when the runoff must be
// computed again, has the runoff of both scenarios computed when it is stale, routes every
// scenario whose network is stale, runs the statistics of the points of compliance or of
// every element, compares the duration curves and stamps the run date. It owns the run
// status of both scenarios (SimUpdateStatus):
//   0 runoff to compute; 1 or 2 runoff current, network to route; 3 routed and current.
// A run with nothing stale still routes the post-developed scenario again.
//
// The scenario window is a thin caller: it implements RunWindow (progress, the network
// editors, its export lists, the graph panel) and passes the selected time step and
// statistics scope. Questions and messages go through the prompter. A run cannot be
// entered again while one is under way; a window may cancel a run between blocks of the
// runoff or between links of the routing, which leaves the statuses so that the next
// Route repeats what is needed.

#include "routing/RoutingContext.h"
#include "simulation/LinkExpansion.h"
#include "simulation/RunoffDriver.h"
#include "statistics/StatsFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::tasks {
class TaskPool;
}

namespace rainmere::run {

// What the graph panel is told after a run: the graph type (2, flow duration) and the
// elements of the compliance record; draw is false when the statistics stopped early.
struct ComplianceGraph {
    std::int16_t GraphType = 2;
    std::string PreId, PostId;
    std::int16_t PreSeries = 0, PostSeries = 0;
    bool draw = true;
};

// The scenario window as the run drives it. Every member does nothing by default, so a
// caller without a window passes RunWindow{}.
class RunWindow : public routing::RoutingProgress {
public:
    // The predeveloped (1) or post-developed (2) network editor, shown modeless.
    virtual void ShowNetworkEditor(std::int16_t /*scenarioNo*/) {}
    // The export object list (after routing) and the element and date lists of the
    // series export (after the statistics) are filled again from the new results.
    virtual void LoadScenarioExportList() {}
    virtual void LoadExtranLists() {}
    // The navigation tab of the graph panel is shown and the panel is given the graph.
    virtual void ShowComplianceGraph(const ComplianceGraph& /*graph*/) {}
    // Asked after every block of the runoff and every link of the routing.
    virtual bool CancelRequested() { return false; }
    // Whether a cancel asked for now still stops the run: from the start of a run to the end
    // of its routing; not for the statistics, which run to their end.
    virtual void SetCancelEnabled(bool /*enabled*/) {}
    // The status display of the statistics and the series expansion of compressed runs.
    virtual statistics::StatsDisplay& StatsStatus() { return statsStatus_; }
    virtual simulation::ExpansionView& Expansion() { return expansion_; }
    // The program's view of its windows for the expansion, set once the window is made
    // (the run's statistics already hold Expansion()); until then no window counts as
    // loaded and no wait window is drawn.
    void UseExpansionView(simulation::ExpansionView& view) { expansion_.view = &view; }

private:
    struct ForwardedExpansion : simulation::ExpansionView {
        bool AnalysisWindowLoaded() const override { return view && view->AnalysisWindowLoaded(); }
        void ShowWaitWindow() override
        {
            if (view)
                view->ShowWaitWindow();
        }
        void UnloadWaitWindow() override
        {
            if (view)
                view->UnloadWaitWindow();
        }
        simulation::ExpansionView* view = nullptr;
    };
    statistics::StatsDisplay statsStatus_;
    ForwardedExpansion expansion_;
};

// The two controls of the scenario window the run reads.
struct RunOptions {
    std::int32_t TimeStepMinutes = 15;  // item data of the selected time step: 5, 10, 15, 30 or 60
    bool StatsAll = false;              // statistics of every subbasin and link, else the points of compliance
};

// Every statistics procedure the run calls, by name, so that a test can record the order of
// the calls. Procedures left empty are not called.
struct StatisticsProcedures {
    using IdSelector = std::function<void(statistics::StatsContext&, const std::string&, std::int16_t, std::int16_t&)>;
    using IdOnly = std::function<void(statistics::StatsContext&, const std::string&, std::int16_t&)>;
    using Compare = std::function<void(statistics::StatsContext&, const std::string&, const std::string&, std::int16_t,
                                       std::int16_t&)>;
    IdSelector SubbasinFloodStats, LinkFloodStats, SubbasinLP3Stats, LinkLP3Stats;
    IdSelector SubbasinDurStatsPre, SubbasinDurStatsPost, LinkDurStatsPre, LinkDurStatsPost;
    IdSelector LinkWSELStats;
    IdOnly LinkInfiltStats, LinkCompstripStats;
    IdOnly WQDailyVolume91, WQDesignDischarge, WQInfiltTime, WQ2YearFlow;
    IdSelector SubbasinSeasonFloodStats, SubbasinSeasonLP3Stats, SubbasinSeasonDurStatsPre, SubbasinSeasonDurStatsPost;
    IdSelector LinkSeasonFloodStats, LinkSeasonLP3Stats, LinkSeasonDurStatsPre, LinkSeasonDurStatsPost;
    Compare DurationCompliance;
};

// The procedures of statistics/, every one.
StatisticsProcedures LibraryProcedures();

// How a run ended.
enum class RunOutcome {
    Complete,      // routed, statistics computed, run date stamped
    StatsStopped,  // routed, the record is too short for statistics (flag 99); run date stamped
    Checked,       // a check or the optimiser question ended it before any file was touched
    Failed,        // the runoff or the routing failed, or a step threw (its message shown)
    Cancelled,     // the window cancelled it
    Busy,          // a run was under way: nothing was done
};

class RunCommand {
public:
    RunCommand(Project& project, prompt::Prompter& prompter, RunWindow& window);
    ~RunCommand();
    RunCommand(const RunCommand&) = delete;
    RunCommand& operator=(const RunCommand&) = delete;

    // The whole run.
    RunOutcome Route(const RunOptions& options);

    // Threads of the run's task pool: one per hardware thread of the machine unless set
    // here (0 goes back to the machine's). The files and results do not depend on it.
    void SetThreads(unsigned threads);
    unsigned Threads() const;
    bool Running() const { return running_; }

    // The facility optimiser of an optimisation run: the program's optimiser interface over
    // this run's statistics unless another is set (none: the run routes without it).
    void SetOptimizer(routing::FacilityOptimizer* optimizer) { optimizer_ = optimizer; }
    void SetProcedures(StatisticsProcedures procedures) { procedures_ = std::move(procedures); }

    // What the runoff driver left for scenario n (1 or 2): the run values its files hold.
    const simulation::RunoffRunValues& RunValues(std::int16_t scenarioNo) const;
    statistics::StatsContext& Statistics() { return *stats_; }
    const simulation::RunoffDriver& Runoff() const { return *runoff_; }

    // Seconds spent in the runoff, the routing and the statistics of the last run.
    struct Timings {
        double runoff = 0, routing = 0, statistics = 0;
    };
    const Timings& LastTimings() const { return timings_; }

    class Relay;
    class CountingPrompter;
    class OptimizerProcedures;

private:
    RunOutcome Run(const RunOptions& options);
    bool Checks();
    bool AskOptimizer(std::int32_t minutes);
    bool ComputeRunoffWhenStale(std::int32_t minutes);
    bool RouteStale();
    bool RouteStaleOneAfterTheOther();
    std::int16_t ComputeStatistics(const RunOptions& options);
    void PointOfComplianceStatistics(std::int16_t scenarioNo, std::int32_t minutes, std::int16_t& f);
    void AllElementStatistics(std::int32_t minutes, std::int16_t& f);
    void ShowResults(std::int16_t f);
    void EndDisplay();

    Project& project_;
    prompt::Prompter& prompter_;
    RunWindow& window_;
    std::unique_ptr<tasks::TaskPool> pool_;
    std::unique_ptr<Relay> relay_;
    std::unique_ptr<CountingPrompter> counting_;
    std::unique_ptr<simulation::RunoffDriver> runoff_;
    std::unique_ptr<statistics::StatsContext> stats_;
    StatisticsProcedures procedures_;
    std::unique_ptr<OptimizerProcedures> optimizerStatistics_;
    std::unique_ptr<routing::FacilityOptimizer> optimizerInterface_;
    routing::FacilityOptimizer* optimizer_ = nullptr;
    Timings timings_;
    bool running_ = false;
    std::string stage_;  // what the run is doing, for the message of a failure no step handled
};

// The element that is scenario n's point of compliance: its subbasin when POCSubbasinID
// names one of the scenario's subbasins, else its link when POCLinkID names one; the ID
// is empty when neither does.
struct PointOfCompliance {
    std::string id;
    bool subbasin = false;
};
PointOfCompliance FindPointOfCompliance(const Project& project, std::int16_t scenarioNo);

// Deletes the work files of scenario n's links ("LinkDA\Scn" + n + "*.da" and the same in
// "LinkDAComp"), so that no reader takes a file of an earlier routing for this one.
void RemoveLinkFiles(std::int16_t scenarioNo);

}  // namespace rainmere::run
