#pragma once
// The facility optimiser interface: sizes the post-developed pond or trench marked as
// optimiser target. It gathers the flood and duration statistics of the predeveloped point
// of compliance and of the target's inflow, writes the optimiser's input file, calls the
// Optimize library, shows its result and, for every code that is not an error, applies it:
// the new outlet and pond geometry or trench dimensions, the target's stage-storage-
// discharge table, the statistics of the compliance series and the flow-duration part of
// the compliance record. An error code changes nothing on the model.
//
// The statistics procedures sit above routing; the run wires them in through
// OptimizerStatistics. The optimiser's report "OptimizationReport.trk" stays in the working
// folder beside the other work files.

#include "routing/OptimizerInputFile.h"
#include "routing/RoutingContext.h"

#include "outside/optimize/OptimizeFace.h"

#include <cstdint>
#include <string>

namespace rainmere::routing {

// The statistics procedures the interface calls (each with its result flag set to 0 and
// not examined) and the statistics window they share.
class OptimizerStatistics {
public:
    virtual ~OptimizerStatistics() = default;
    virtual void SubbasinFloodStats(const std::string& id, std::int16_t selector) = 0;
    virtual void LinkFloodStats(const std::string& id, std::int16_t selector) = 0;
    virtual void SubbasinDurStatsPre(const std::string& id, std::int16_t selector) = 0;
    virtual void LinkDurStatsPre(const std::string& id, std::int16_t selector) = 0;
    virtual void LinkDurStatsPost(const std::string& id, std::int16_t selector) = 0;
    // StatsWindow.StepCount.
    virtual void SetStatsWindowStepCount(std::int32_t steps) = 0;
    virtual std::int32_t StatsWindowStepCount() const = 0;
    // StatsWindow.FirstStep (the base step of 1 October before the first water year, -99
    // after a failed span check) and StatsWindow.FirstWaterYear.
    virtual std::int32_t StatsWindowFirstStep() const = 0;
    virtual std::int32_t StatsWindowFirstWaterYear() const = 0;
};

// How the interface answers an optimiser code.
struct OptimizerOutcome {
    std::string text;  // the whole text of the box
    std::string title;
    bool applied = false;  // a result box, after which the result is applied
};
OptimizerOutcome OptimizerMessage(std::int32_t code);

// Returned when the interface stopped before it called the optimiser (its message shown).
inline constexpr std::int16_t OptimizerNotRun = -1;

// Serves the routing that calls it (UseRouting): its project, prompter, progress and run
// values.
class OptimizerInterface : public FacilityOptimizer {
public:
    // `call` stands in for the library's export (tests); none binds LIB/Optimize.
    explicit OptimizerInterface(OptimizerStatistics& statistics, optimize::OptimizeFunction* call = nullptr)
        : statistics_(statistics), call_(call)
    {}
    void UseRouting(RoutingContext& context) override { context_ = &context; }
    // OptimizerNotRun before any routing was named.
    std::int16_t OptimizeStructure(std::int16_t preScenario, std::int16_t postScenario) override;

private:
    RoutingContext* context_ = nullptr;
    OptimizerStatistics& statistics_;
    optimize::OptimizeFunction* call_;
};

}  // namespace rainmere::routing
