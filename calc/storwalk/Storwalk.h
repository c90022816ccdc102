// Level-pool routing: the inflow series of one link through a storage facility given
// by a stage-storage-discharge-infiltration table, by the storage-indication (modified
// Puls) method with an adaptive internal sub-step.
//
// Volume accounting: every sub-step moves exactly the water its storage-indication
// equation says, totals are summed in double, every step is routed over its whole
// length, and no sub-step lets out (or evaporates) more water than the facility holds
// plus what arrives in it. So inflow - outflow - lost infiltration = change of storage
// holds to rounding over any record.
#pragma once

#include "LevelPool.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace rainmere::levelpool {
struct RecordGate;  // LinkRecords.h
}

namespace rainmere::storwalk {

inline constexpr int32_t StatusOk = 0;
// A routed storage indication or outflow beyond the top of the table. Routing goes on
// along the table's last interval, so the caller sees the whole run.
inline constexpr int32_t StatusAboveTable = 202;
inline constexpr int32_t StatusOpenFailed = levelpool::StatusOpenFailed;      // 205
inline constexpr int32_t StatusReadFailed = levelpool::StatusReadFailed;      // 206
inline constexpr int32_t StatusWriteFailed = levelpool::StatusWriteFailed;    // 207
inline constexpr int32_t StatusBadArguments = levelpool::StatusBadArguments;  // 208

// r rows (2 .. 100): stage ft, surface area acres, storage acre-ft, discharge cfs,
// infiltration cfs. Stage strictly increasing, storage and discharge + infiltration
// non-decreasing.
struct PondTable {
    std::span<const float> stage, area, storage, discharge, infiltration;

    int Rows() const { return static_cast<int>(stage.size()); }
    // Row count within 2 .. 100 and every column as long as the stage column.
    bool Valid() const;
};

struct PondOptions {
    float startStage = 0.0f;
    float collectedPercent = 0.0f;        // share of the infiltration column joining the outflow
    bool precipitationOnSurface = false;  // precipitation less evaporation on the water surface
    float stopStage = 9999.0f;            // routing ends after the first step above it
};

// The series one step writes to the link file.
struct PondStep {
    float outflow;    // 2: discharge plus the collected share of infiltration
    float netInflow;  // 4: inflow plus precipitation less evaporation on the surface
    float collected;  // 5: collected share of infiltration
    float lost;       // 6: infiltration into the native soil
    float stage;      // 7: water-surface elevation
};

// Volume totals, acre-ft.
struct PondVolumes {
    double inflow = 0.0;     // net inflow, precipitation and evaporation included
    double outflow = 0.0;    // to the downstream link, collected share included
    double lost = 0.0;       // infiltrated into the native soil
    double collected = 0.0;  // the collected share of infiltration (part of outflow)
};

// Peaks as the library hands them over: elements 0-2 the step numbers (1-based
// within the run) of elements 3-5, the largest net inflow, stage and outflow.
struct PeakRecord {
    std::array<float, 6> values{0.0f, 0.0f, 0.0f, -99.0f, -99.0f, -99.0f};

    // Replaces peak k (0 net inflow, 1 stage, 2 outflow) when value is strictly larger.
    void Track(int k, float value, int64_t step)
    {
        if (value > values[3 + k]) {
            values[3 + k] = value;
            values[k] = static_cast<float>(step);
        }
    }
};

// Routes one facility step by step. The table is copied; the router allocates nothing.
class LevelPoolRouter {
public:
    // `table` must be Valid().
    LevelPoolRouter(const PondTable& table, const PondOptions& options);

    // The first step of the run sets the starting state from the starting stage.
    PondStep First(float inflow, int32_t minutes);
    // Every further step: inflow (cfs) at its end, its length and its precipitation
    // and evaporation depths (inches).
    PondStep Next(float inflow, int32_t minutes, float precipitation, float evaporation);

    bool StopStageExceeded() const { return stopped_; }
    bool AboveTable() const { return aboveTable_; }
    const PondVolumes& Volumes() const { return volumes_; }
    double Storage() const { return state_.storage; }  // acre-ft, end of the last step
    int64_t Steps() const { return steps_; }
    int64_t SubSteps() const { return subSteps_; }  // attempts redone included

private:
    struct State {
        double storage = 0.0;       // acre-ft
        double outflow = 0.0;       // total outflow rate, cfs
        double infiltration = 0.0;  // infiltration part of the outflow rate, cfs
        double inflow = 0.0;        // net inflow rate, cfs
    };

    // The sub-steps of a step: how many, their length h (s), K = 43,560 / h, h in acre-ft
    // per cfs, and the table's storage indications and outflow slopes for that K. Steps of
    // one length with one largest sub-step share it (most of a record), so it is worked out
    // again only when either changes; every value is what the step would compute itself.
    struct SubStepPlan {
        double seconds = -1.0, maxSubStep = -1.0;  // what it was worked out for
        int64_t count = 0;
        double h = 0.0, k = 0.0, toVolume = 0.0;
        double indication[levelpool::MaxTableRows];  // storage_[i] K + outflow_[i] / 2
        double slope[levelpool::MaxTableRows];       // of outflow over indication, per interval
    };
    const SubStepPlan& PlanFor(double seconds)
    {
        if (plan_.seconds == seconds && plan_.maxSubStep == maxSubStep_)
            return plan_;
        return NewPlan(seconds);
    }
    const SubStepPlan& NewPlan(double seconds);

    double InfiltrationAt(double outflow)
    {
        // A facility without infiltration (most ponds and vaults) skips the search: its share
        // is 0 at every outflow.
        if (!infiltrates_ || outflow <= 0.0)
            return 0.0;
        return InfiltrationInTable(outflow);
    }
    double InfiltrationInTable(double outflow);
    double TimeConstantAt(double storage);
    // FineSubStep(TimeConstantAt(storage)), looked up as the time constant is.
    double FineSubStepAt(double storage)
    {
        const int i =
            levelpool::LocateInterval(storageCursor_, rows_, storage, [this](int row) { return storage_[row]; });
        return fineSubStep_[i];
    }
    void SubStep(double inflowEnd, const SubStepPlan& plan);
    PondStep Written(double netInflow) const;
    double StageAt(double indication, const SubStepPlan& plan);

    int rows_;
    double stage_[levelpool::MaxTableRows];
    double area_[levelpool::MaxTableRows];
    double storage_[levelpool::MaxTableRows];
    double outflow_[levelpool::MaxTableRows];  // discharge + infiltration
    double infiltration_[levelpool::MaxTableRows];
    double timeConstant_[levelpool::MaxTableRows];       // rows_ - 1 intervals
    double fineSubStep_[levelpool::MaxTableRows];        // FineSubStep of each interval's
    double infiltrationSlope_[levelpool::MaxTableRows];  // of infiltration over outflow, per interval
    bool infiltrates_ = false;                           // a row of the infiltration column not 0
    double collected_;                                   // f
    bool precipitation_;
    double stopStage_;
    double startStage_;

    State state_;
    double surfaceArea_ = 0.0;  // acres, at the stage reached at the end of the last step (with precipitation)
    double currentStage_ = 0.0;
    double maxSubStep_ = 1.0;  // seconds
    PondVolumes volumes_;
    bool stopped_ = false;
    bool aboveTable_ = false;
    int64_t steps_ = 0;
    int64_t subSteps_ = 0;
    int indicationCursor_ = 0, outflowCursor_ = 0, storageCursor_ = 0, stageCursor_ = 0;
    SubStepPlan plan_;
};

// ---- Whole runs -------------------------------------------------------------------

struct PondResult {
    int32_t status = StatusOk;
    int64_t stepsRouted = 0;
    PondVolumes volumes;
    PeakRecord peaks;
    double finalStorage = 0.0;  // acre-ft
};

// In-memory series of n steps. Precipitation and evaporation may be empty (none).
struct PondSeriesIn {
    std::span<const float> inflow;
    std::span<const int32_t> minutes;
    std::span<const float> precipitation, evaporation;
};
// Each output span holds at least n values.
struct PondSeriesOut {
    std::span<float> outflow, netInflow, collected, lost, stage;
};

// Routes a whole in-memory record; stops after the first step above the stop stage.
PondResult RoutePond(const PondTable& table, const PondOptions& options, const PondSeriesIn& in,
                     const PondSeriesOut& out);

// How the outflow reaches the downstream file: 0 added to its inflow; 1 and 2 its
// inflow set to the compliance file's inflow plus the outflow (2: the peak follows that
// sum); any other value leaves the downstream file alone.
struct LinkRun {
    std::string linkFile, downstreamFile, complianceFile, stepIndexFile;
    int32_t firstStep = 1;
    int32_t stepCount = 0;
    int32_t downstreamMode = 0;
    int32_t blockLength = 10000;
    // Routed beside the links it shares files with: their hand-over of records (none: alone).
    const levelpool::RecordGate* gate = nullptr;
};

// Routes a link through its files record by record: reads series 1 of the link file,
// writes series 2 and 4 to 7, and passes the outflow on to the downstream file.
PondResult RouteLink(const LinkRun& run, const PondTable& table, const PondOptions& options);

}  // namespace rainmere::storwalk
