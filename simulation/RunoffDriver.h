#pragma once
// The land-segment runoff driver: steps the outside HSPF engines (PWATERVTS of
// Perrunner, IWATER of Imprunner) once per time step through the climate record for
// every land type in use, turns their unit-area outflows into subbasin flows (cfs,
// area-weighted, with each subbasin's runoff-component switches) and writes, block by
// block through the series store (SERSTOREVTS of Serstore), the runoff file of each
// scenario, its groundwater-recharge file and the step index file of step lengths,
// precipitation and evaporation. A compressed climate record is finally expanded to the
// base step (ExpandROTS of Stepfill). The recharge totals go onto the subbasins.
//
// The land types of a block step at once on the run's task pool (each type on its own,
// shared by every subbasin that has it), while the climate of the next block is read and
// the scenarios of the previous one are summed and written; the files are the same
// whatever the pool's size. Without a pool the driver runs on the calling thread.
//
// ComputeRunoff serves both scenarios from one climate; ComputeRunoffScenario computes
// one scenario from the climate tables it is given (separate climates) and writes no
// recharge file; ComputeRunoffSeparateClimates computes both such scenarios at once. The
// shared and the separate climates each keep their own land-type state, which stays in
// the driver between runs.
//
// Work files are written in this program's working folder, which the driver makes the
// current folder before it calls the libraries (their file names are relative to it).
// Failures are shown through the prompter; the failure flag is above 0 then.

#include "simulation/LandSegmentStorage.h"
#include "simulation/RunProgress.h"
#include "simulation/RunoffRunValues.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::tasks {
class TaskPool;
}

namespace rainmere::simulation {

class RunoffDriver {
public:
    RunoffDriver(Project& project, prompt::Prompter& prompter, RunProgress& progress, tasks::TaskPool* pool = nullptr);
    ~RunoffDriver();
    RunoffDriver(const RunoffDriver&) = delete;
    RunoffDriver& operator=(const RunoffDriver&) = delete;

    // Both scenarios from the climate tables PrecipTSTable / EvapTSTable of the project
    // settings, with their Compression. timeStepMinutes is the base step (the item data
    // of the selected time step). flag: 0, or above 0 when the run failed.
    void ComputeRunoff(std::int32_t timeStepMinutes, std::int32_t& flag);

    // One scenario from the given tables, read under the given compression code.
    void ComputeRunoffScenario(std::int16_t scenarioNo, const std::string& precipTable, const std::string& evapTable,
                               std::int16_t compression, std::int32_t timeStepMinutes, std::int32_t& flag);

    // Both scenarios from climates of their own: what ComputeRunoffScenario for scenario 1
    // and then, when that reported no failure, for scenario 2 gives (every file, message,
    // run value and state), with both scenarios computed at once on the run's pool.
    void ComputeRunoffSeparateClimates(const std::string& precipPre, const std::string& evapPre,
                                       const std::string& precipPost, const std::string& evapPost,
                                       std::int16_t compression, std::int32_t timeStepMinutes, std::int32_t& flag);

    // The values of the last call, and those that describe scenario n's files.
    const RunoffRunValues& RunValues() const { return last_; }
    const RunoffRunValues& ScenarioRunValues(std::int16_t scenarioNo) const;

    // The land-type state of each driver (what the engines left after the last run).
    const LandSegmentStorage& SharedClimateState() const { return shared_; }
    const LandSegmentStorage& SeparateClimateState() const { return separate_; }

    struct Plan;
    struct Job;
    class Deferred;

private:
    // A call is set up (checks, messages, files, climate), computed with the calls under way
    // beside it, then finished (states, totals, run values, expansion).
    void Run(const Plan& plan, LandSegmentStorage& storage, std::int32_t& flag);
    Plan ScenarioPlan(std::int16_t scenarioNo, const std::string& precipTable, const std::string& evapTable,
                      std::int16_t compression, std::int32_t timeStepMinutes) const;
    // How far a set-up went: the initial states loaded into the storage, the carry values
    // preset, the point where the call's subbasin totals and run values are reset.
    struct SetUpReach {
        bool loaded = false;
        bool preset = false;
        bool begun = false;
    };
    // beginNow: the totals and run values are reset where the set-up reaches that point (else
    // the caller does it when the call's turn comes).
    std::unique_ptr<Job> Prepare(const Plan& plan, LandSegmentStorage& storage, prompt::Prompter& prompter,
                                 RunProgress& progress, std::int32_t& flag, bool beginNow, SetUpReach& reach);
    static void PresetCarries(LandSegmentStorage& storage);
    void Begin(const Plan& plan);
    void Compute(const std::vector<Job*>& jobs);
    bool Conclude(Job& job, prompt::Prompter& prompter, std::int32_t& flag);
    void Finish(Job& job, prompt::Prompter& prompter, std::int32_t& flag);
    // keepRecharge: a recharge file the call writes again is written over in place, and cut
    // to the call's records by CutRecharge once they are written (or the call stopped).
    void RemoveFiles(const Job& job, bool keepRecharge) const;
    void CutRecharge(const Job& job) const;
    void Abandon(Job& job);
    tasks::TaskPool& Pool();

    Project& project_;
    prompt::Prompter& prompter_;
    RunProgress& progress_;
    tasks::TaskPool* pool_ = nullptr;
    std::unique_ptr<tasks::TaskPool> ownPool_;
    LandSegmentStorage shared_;
    LandSegmentStorage separate_;
    RunoffRunValues last_;
    std::array<RunoffRunValues, 2> scenario_;
};

}  // namespace rainmere::simulation
