#include "simulation/RunoffDriver.h"

#include "simulation/ClimateReader.h"
#include "simulation/RunTime.h"
#include "simulation/RunoffChecks.h"

#include "model/Project.h"
#include "outside/imprunner/ImprunnerFace.h"
#include "outside/perrunner/PerrunnerFace.h"
#include "outside/serstore/SerstoreFace.h"
#include "shell/ReferenceDatabase.h"

#include "platform/db/DbError.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"

#include "platform/tasks/TaskPool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace rainmere::simulation {

namespace {

namespace fs = std::filesystem;

using ExpandROTSFunction = void(const char*, const char*, const char*, const char*, const std::int32_t*,
                                const std::int32_t*, const std::int16_t*, const std::int32_t*, float*, float*,
                                std::int32_t*);

libbind::BoundFunction<perrunner::PWATERVTSFunction>& Pwater()
{
    static libbind::BoundFunction<perrunner::PWATERVTSFunction> f{"Perrunner", "PWATERVTS"};
    return f;
}
libbind::BoundFunction<imprunner::IWATERFunction>& Iwater()
{
    static libbind::BoundFunction<imprunner::IWATERFunction> f{"Imprunner", "IWATER"};
    return f;
}
libbind::BoundFunction<serstore::SERSTOREVTSFunction>& StoreBlock()
{
    static libbind::BoundFunction<serstore::SERSTOREVTSFunction> f{"Serstore", "SERSTOREVTS"};
    return f;
}
libbind::BoundFunction<serstore::TSSCLOSEFunction>& StoreClose()
{
    static libbind::BoundFunction<serstore::TSSCLOSEFunction> f{"Serstore", "TSSCLOSE"};
    return f;
}
libbind::BoundFunction<ExpandROTSFunction>& ExpandRunoff()
{
    static libbind::BoundFunction<ExpandROTSFunction> f{"Stepfill", "ExpandROTS"};
    return f;
}

// A file name in the libraries' 60-character field, blank-padded and ended by a NUL.
using NameField = std::array<char, 61>;
NameField Field(const std::string& name)
{
    if (name.size() > 60)
        throw std::invalid_argument("The work file name \"" + name + "\" is longer than 60 characters.");
    NameField field;
    field.fill(' ');
    std::copy(name.begin(), name.end(), field.begin());
    field[60] = '\0';
    return field;
}

std::string Padded60(const std::string& name)
{
    std::string s = name;
    if (s.size() < 60)
        s.append(60 - s.size(), ' ');
    return s;
}

constexpr const char* RunoffErrorTitle = "Runoff Error";

// A reference table the run needs is missing or short: the run stops here, so the
// message must not say that the program carries on without the data.
void ShowRunStoppedOnReferenceData(prompt::Prompter& prompter, const std::exception& error)
{
    prompter.Show(std::string(error.what()) + "\r\nThe runoff was not computed.", shell::ReferenceErrorTitle,
                  prompt::Icon::Critical);
}

// A block's subbasin flows in the caller's layout (subbasin fastest):
// sums[pos * count + col] += (unit_row[pos] * factor[pos]) * weights[row * count + col] for
// every listed row, in the order listed, skipping the steps whose scaled unit value is 0. Each
// element so gets its terms in the same order as a step-by-step walk over the rows; the steps
// go in tiles that keep their part of `sums` in the cache while every row adds to it, and the
// inner loop runs over contiguous columns without aliasing, so that it vectorises. The tiles
// are set to 0 just before they are summed (in the cache, not in a pass of their own); the
// steps after `steps` are set to 0 as well, as the record is written whole.
// unitOf(row) gives the row's unit outflows over the block's steps.
template <class UnitOf>
void SumWeightedRows(float* __restrict sums, std::size_t count, std::size_t blockLength, std::size_t steps,
                     const float* __restrict factor, const float* __restrict weights,
                     const std::vector<std::uint16_t>& rows, UnitOf unitOf)
{
    // About 16 KB of sums per tile.
    const std::size_t tile = std::max<std::size_t>(8, 4096 / std::max<std::size_t>(count, 1));
    for (std::size_t p0 = 0; p0 < steps; p0 += tile) {
        const std::size_t p1 = std::min(p0 + tile, steps);
        std::fill(sums + p0 * count, sums + p1 * count, 0.0f);
        // Two rows at a time where both add to a step: each sum is read and written once for
        // both terms, added in the rows' order.
        std::size_t i = 0;
        for (; i + 1 < rows.size(); i += 2) {
            const float* __restrict unitA = unitOf(rows[i]);
            const float* __restrict unitB = unitOf(rows[i + 1]);
            const float* __restrict wA = weights + rows[i] * count;
            const float* __restrict wB = weights + rows[i + 1] * count;
            for (std::size_t pos = p0; pos < p1; ++pos) {
                const float uA = unitA[pos] * factor[pos];
                const float uB = unitB[pos] * factor[pos];
                float* __restrict out = sums + pos * count;
                if (uA != 0.0f && uB != 0.0f) {
                    for (std::size_t col = 0; col < count; ++col)
                        out[col] = out[col] + uA * wA[col] + uB * wB[col];
                } else if (uA != 0.0f) {
                    for (std::size_t col = 0; col < count; ++col)
                        out[col] += uA * wA[col];
                } else if (uB != 0.0f) {
                    for (std::size_t col = 0; col < count; ++col)
                        out[col] += uB * wB[col];
                }
            }
        }
        for (; i < rows.size(); ++i) {
            const float* __restrict unit = unitOf(rows[i]);
            const float* __restrict w = weights + rows[i] * count;
            for (std::size_t pos = p0; pos < p1; ++pos) {
                const float u = unit[pos] * factor[pos];
                if (u == 0.0f)
                    continue;
                float* __restrict out = sums + pos * count;
                for (std::size_t col = 0; col < count; ++col)
                    out[col] += u * w[col];
            }
        }
    }
    std::fill(sums + steps * count, sums + blockLength * count, 0.0f);
}

// cfs of one inch over one acre within a step of `hours`.
float CfsPerInchAcre(float hours)
{
    const double cf = 43560.0 / static_cast<double>(hours) / 12.0 / 3600.0;
    return static_cast<float>(cf);
}

// One scenario's part of a run.
struct ScenarioRun {
    std::int16_t No = 0;
    std::int16_t Count = 0;                            // subbasins = series of its files
    std::vector<std::shared_ptr<Subbasin>> Subbasins;  // in column order
    // Weights of the step's unit outflows, one row per outflow and the subbasin column
    // fastest: rows 0..nP-1 surface, nP..2nP-1 interflow, 2nP..3nP-1 groundwater (area
    // times switch), then one row per impervious type (area times switch). Recharge: one
    // row per pervious type (plain area).
    std::vector<float> WFlow, WRecharge;
    // The rows that have a weight above 0 in some column (the others add nothing).
    std::vector<std::uint16_t> FlowRows, RechargeRows;
    // The sums of the blocks of a window (subbasin fastest), one per block.
    std::vector<std::vector<float>> RunoffSlots, RechargeSlots;
    std::int32_t Counter = 0;          // record counter of the runoff file
    std::int32_t RechargeCounter = 0;  // and of the recharge file
    std::string RunoffName, RechargeName;
    NameField RunoffField{}, RechargeField{};
};

// The steps of one block of the record: lengths (minutes, 0 after the last step), depths
// over the step (inches) and step hours; End is the minute the last step ends.
struct BlockSteps {
    std::int32_t Count = 0;
    std::vector<std::int32_t> Minutes;
    std::vector<float> Precip, Evap, Hours;
    std::vector<float> Factor;  // cfs of one inch over one acre within the step
    RunMinute End = 0;
};

// The unit-area outflows of one block (inches over the step), a run of steps per land type
// in the order of the active lists.
struct BlockOutflows {
    std::vector<float> Suro, Ifwo, Agwo, Gwi;  // pervious types
    std::vector<float> Suroi;                  // impervious types
};

// Pervious land types stepped together, apart from the other lanes: a copy of the driver's
// state of which only the lane's own types change, their step coefficients and the
// engine's outputs. A type's numbers do not depend on the types it shares a call with.
struct PerviousLane {
    LandSegmentStorage State;
    std::vector<std::size_t> Indexes;              // positions of its types in the active list
    std::array<std::int16_t, MaxPerlnds> Types{};  // their type numbers
    std::int16_t Count = 0;
    float LastHours = -1.0f;
    std::array<float, MaxPerlnds> InfiltStep{}, Kgw{}, Suro{}, Ifwo{}, Agwo{}, Gwi{};
    std::array<float, 3> OutA{}, OutB{}, OutC{};     // arguments the engine does not use
    std::array<double, MaxPerlnds> RechargeTotal{};  // inches over the run, by type
};

// Every impervious land type in use, stepped together (one engine call a step).
struct ImperviousLane {
    LandSegmentStorage State;
    std::array<float, MaxImplnds> Suro{};
};

}  // namespace

struct RunoffDriver::Plan {
    std::vector<std::int16_t> Scenarios;
    std::int16_t NumberScenario = 0;  // 0: columns of every scenario
    std::string PrecipTable, EvapTable;
    std::int16_t Compression = 1;
    std::int32_t TimeStepMinutes = 0;
    bool WithRecharge = true;
    std::string ComputingLabel;
    std::string StepIndexBase;  // "PPTEvapFile" or "PPTEvapFile1"
};

RunoffDriver::RunoffDriver(Project& project, prompt::Prompter& prompter, RunProgress& progress, tasks::TaskPool* pool)
    : project_(project), prompter_(prompter), progress_(progress), pool_(pool)
{}

RunoffDriver::~RunoffDriver() = default;

tasks::TaskPool& RunoffDriver::Pool()
{
    if (pool_ != nullptr)
        return *pool_;
    if (!ownPool_)
        ownPool_ = std::make_unique<tasks::TaskPool>(1);
    return *ownPool_;
}

const RunoffRunValues& RunoffDriver::ScenarioRunValues(std::int16_t scenarioNo) const
{
    if (scenarioNo < 1 || scenarioNo > 2)
        throw std::out_of_range("scenario number must be 1 or 2");
    return scenario_[static_cast<std::size_t>(scenarioNo - 1)];
}

void RunoffDriver::ComputeRunoff(std::int32_t timeStepMinutes, std::int32_t& flag)
{
    Plan plan;
    for (std::int16_t s = 1; s <= project_.Settings.ScenarioCount && s <= 2; ++s)
        plan.Scenarios.push_back(s);
    plan.PrecipTable = project_.Settings.PrecipTSTable;
    plan.EvapTable = project_.Settings.EvapTSTable;
    plan.Compression = project_.Settings.Compression;
    plan.TimeStepMinutes = timeStepMinutes;
    plan.WithRecharge = true;
    plan.ComputingLabel = "Computing Runoff...";
    plan.StepIndexBase = "PPTEvapFile";
    Run(plan, shared_, flag);
}

void RunoffDriver::ComputeRunoffScenario(std::int16_t scenarioNo, const std::string& precipTable,
                                         const std::string& evapTable, std::int16_t compression,
                                         std::int32_t timeStepMinutes, std::int32_t& flag)
{
    flag = 0;
    if (scenarioNo < 1 || scenarioNo > 2) {
        prompter_.Show("The runoff can only be computed for scenario 1 or 2.", RunoffErrorTitle,
                       prompt::Icon::Critical);
        flag = 1;
        return;
    }
    Run(ScenarioPlan(scenarioNo, precipTable, evapTable, compression, timeStepMinutes), separate_, flag);
}

// One call's run from its set-up to its files: what the set-up decided, the climate cursors,
// the land-type lanes, the blocks of a window in flight and the counters of the record.
struct RunoffDriver::Job {
    Plan plan;
    LandSegmentStorage* storage = nullptr;  // the driver's state the engines' state goes back to
    std::int16_t fullRecordRun = 0;
    bool compressed = false;
    std::int32_t ts = 0;
    std::int32_t blockLength = 0;
    std::size_t bl = 0;
    std::string pptName, expandedPptName;
    NameField pptField{};
    std::optional<db::Database> climate;
    std::optional<ClimateCursor> precip, evap;
    int nP = 0;
    int nI = 0;
    std::array<std::int16_t, MaxPerlnds> activeP{};
    std::array<std::int16_t, MaxImplnds> activeI{};
    std::int16_t countI = 0;
    perrunner::PWATERVTSFunction* pwater = nullptr;
    imprunner::IWATERFunction* iwater = nullptr;
    serstore::SERSTOREVTSFunction* storeBlock = nullptr;
    serstore::TSSCLOSEFunction* storeClose = nullptr;
    const PerlndParameterSet* pp = nullptr;
    const ImplndParameterSet* ip = nullptr;
    float scale = 1.0f;
    float scaleEvap = 1.0f;
    std::vector<ScenarioRun> runs;
    RunMinute start = 0;
    RunMinute end = 0;
    RunMinute current = 0;
    int firstYear = 0;
    int lastYear = 0;
    int progressValue = 0;
    std::int32_t blockCount = 0;
    std::int64_t simSteps = 0;
    std::int64_t totalMinutes = 0;
    std::vector<PerviousLane> lanes;
    ImperviousLane impLane;
    std::vector<BlockSteps> steps;
    std::vector<BlockOutflows> outflows;

    // While the record goes.
    std::atomic<std::int32_t> writeFailure{0};  // the store's first failure
    std::atomic<bool> stopped{false};           // tasks not yet begun do nothing
    std::mutex errorMutex;
    std::exception_ptr error;  // what stopped the first task that threw
    bool recordDone = false;
    bool firstBlock = true;
    bool abandoned = false;  // an earlier call failed: this one is not a run at all

    bool Failed() const { return writeFailure.load() > 0 || error != nullptr; }
    bool Running() const { return !recordDone && !Failed() && !abandoned; }
    // The first failure of a task; `stop`: every task not yet begun does nothing.
    void Keep(std::exception_ptr e, bool stop = true)
    {
        std::lock_guard lock(errorMutex);
        if (!error)
            error = std::move(e);
        if (stop)
            stopped = true;
    }
    void KeepWriteFailure(std::int32_t status)
    {
        std::int32_t none = 0;
        writeFailure.compare_exchange_strong(none, status);
        stopped = true;
    }

    // Reads the steps of the next block (while a whole base step still fits before the end of
    // the period); positions after its last step hold no step at all.
    void ReadBlock(BlockSteps& b)
    {
        std::fill(b.Minutes.begin(), b.Minutes.end(), 0);
        std::fill(b.Precip.begin(), b.Precip.end(), 0.0f);
        std::fill(b.Evap.begin(), b.Evap.end(), 0.0f);
        b.Count = 0;
        ClimateCursor& p = *precip;
        ClimateCursor& e = *evap;
        while (b.Count < blockLength && current + ts <= end) {
            std::int32_t length = ts;
            float depth = 0.0f;
            if (!compressed) {
                while (!p.Eof() && p.Minute() <= current) {
                    depth = p.Value() * scale + depth;
                    p.MoveNext();
                }
                current += ts;
            } else {
                if (p.Eof())
                    throw shell::ReferenceDataError("The precipitation table \"" + p.Table() +
                                                    "\" ends before the last step of the run.");
                const std::int32_t recordLength = p.StepLength();
                current += ts;
                if (recordLength < ts) {
                    while (!p.Eof() && p.Minute() <= current) {
                        depth = p.Value() * scale + depth;
                        p.MoveNext();
                    }
                } else {
                    // A record of at least one base step is one step of its own length;
                    // its depth is scaled like every other depth of the series.
                    length = recordLength;
                    depth = p.Value() * scale;
                    current = p.Minute();
                    p.MoveNext();
                }
            }
            const std::size_t pos = static_cast<std::size_t>(b.Count);
            ++b.Count;
            b.Minutes[pos] = length;
            b.Precip[pos] = depth;
            totalMinutes += length;
            const float hours = static_cast<float>(length) / 60.0f;
            b.Hours[pos] = hours;
            b.Factor[pos] = CfsPerInchAcre(hours);
            // Evaporation: the day record whose day holds the step's end (a step ending at
            // midnight takes the day that begins then).
            while ((current - e.Minute()) * 1000 > 999 * MinutesPerDay && e.HasNext())
                e.MoveNext();
            b.Evap[pos] = e.Value() * (scaleEvap * hours / 24.0f);
        }
        b.End = current;
    }

    void StepPervious(PerviousLane& lane, const BlockSteps& b, BlockOutflows& out)
    {
        LandSegmentStorage& s = lane.State;
        const PerlndParameterSet& q = *pp;
        const std::int32_t one = 1;
        for (std::int32_t pos = 0; pos < b.Count; ++pos) {
            float p = b.Precip[pos];
            float pet = b.Evap[pos];
            const float hours = b.Hours[pos];
            if (hours != lane.LastHours) {
                for (std::int16_t t = 0; t < lane.Count; ++t) {
                    const int j = lane.Types[t] - 1;
                    lane.InfiltStep[j] = q.INFILT[j] * hours;
                    lane.Kgw[j] = static_cast<float>(
                        1.0 - std::pow(static_cast<double>(q.AGWRC[j]), static_cast<double>(hours) / 24.0));
                }
                lane.LastHours = hours;
            }
            std::int16_t result = 0;
            pwater(&one, &p, &pet, s.CarryZero1.data(), s.CarryZero2.data(), s.CarryUndefined1.data(),
                   s.CarryUndefined2.data(), s.CarryMinutes.data(), &hours, s.Work1.data(), s.Work2.data(),
                   s.Work3.data(), s.Work4.data(), s.Work5.data(), q.LZSN.data(), lane.InfiltStep.data(), q.LSUR.data(),
                   q.SLSUR.data(), q.KVARY.data(), q.AGWRC.data(), q.DEEPFR.data(), lane.Kgw.data(), q.INFEXP.data(),
                   q.INFILD.data(), q.BASETP.data(), q.AGWETP.data(), q.CEPSC.data(), q.UZSN.data(), q.NSUR.data(),
                   q.INTFW.data(), q.IRC.data(), q.LZETP.data(), s.CEPS.data(), s.SURS.data(), s.UZS.data(),
                   s.IFWS.data(), s.LZS.data(), s.AGWS.data(), s.GWVS.data(), &lane.Count, lane.Types.data(), &result,
                   &s.WorkValue, lane.OutA.data(), lane.OutB.data(), lane.OutC.data(), lane.Suro.data(),
                   lane.Ifwo.data(), lane.Agwo.data(), lane.Gwi.data());
            for (std::int16_t t = 0; t < lane.Count; ++t) {
                const int j = lane.Types[t] - 1;
                const std::size_t at = lane.Indexes[t] * bl + static_cast<std::size_t>(pos);
                out.Suro[at] = lane.Suro[j];
                out.Ifwo[at] = lane.Ifwo[j];
                out.Agwo[at] = lane.Agwo[j];
                out.Gwi[at] = lane.Gwi[j];
                lane.RechargeTotal[j] += lane.Gwi[j];
            }
        }
    }

    void StepImpervious(const BlockSteps& b, BlockOutflows& out)
    {
        LandSegmentStorage& s = impLane.State;
        const ImplndParameterSet& q = *ip;
        const std::int32_t one = 1;
        for (std::int32_t pos = 0; pos < b.Count; ++pos) {
            float p = b.Precip[pos];
            float pet = b.Evap[pos];
            const float hours = b.Hours[pos];
            iwater(&one, &countI, activeI.data(), &p, &pet, s.ImpCarry1.data(), s.ImpCarry2.data(), &hours,
                   q.LSURi.data(), q.SLSURi.data(), q.NSURi.data(), q.RETSC.data(), s.RETS.data(), s.SURSi.data(),
                   impLane.Suro.data(), s.ImpWork1.data(), s.ImpWork2.data());
            for (int b2 = 0; b2 < nI; ++b2)
                out.Suroi[static_cast<std::size_t>(b2) * bl + static_cast<std::size_t>(pos)] =
                    impLane.Suro[activeI[b2] - 1];
        }
    }

    // Scenario r's subbasin flows of a block into `sums`, and its recharge; then each is
    // written as a record of its file (the store writes the units of different files at
    // once). Rows 0..nP-1 of the flow weights take the surface outflows, then interflow,
    // groundwater and the impervious surface outflows.
    void SumRunoff(const ScenarioRun& r, const BlockSteps& b, const BlockOutflows& out, float* sums) const
    {
        const std::size_t perv = static_cast<std::size_t>(nP);
        SumWeightedRows(sums, static_cast<std::size_t>(r.Count), bl, static_cast<std::size_t>(b.Count), b.Factor.data(),
                        r.WFlow.data(), r.FlowRows, [&](std::size_t row) {
                            if (row < perv)
                                return out.Suro.data() + row * bl;
                            if (row < 2 * perv)
                                return out.Ifwo.data() + (row - perv) * bl;
                            if (row < 3 * perv)
                                return out.Agwo.data() + (row - 2 * perv) * bl;
                            return out.Suroi.data() + (row - 3 * perv) * bl;
                        });
    }
    void SumRecharge(const ScenarioRun& r, const BlockSteps& b, const BlockOutflows& out, float* sums) const
    {
        SumWeightedRows(sums, static_cast<std::size_t>(r.Count), bl, static_cast<std::size_t>(b.Count), b.Factor.data(),
                        r.WRecharge.data(), r.RechargeRows, [&](std::size_t row) { return out.Gwi.data() + row * bl; });
    }
    // The record of scenario r's runoff file (or recharge file, unit scenario + 10, under the
    // same record number).
    void Store(ScenarioRun& r, bool recharge, const BlockSteps& b, const std::vector<float>& sums)
    {
        if (writeFailure.load() > 0)
            return;
        const std::int16_t unit = static_cast<std::int16_t>(recharge ? r.No + 10 : r.No);
        std::int32_t status = 0;
        storeBlock(&unit, recharge ? r.RechargeField.data() : r.RunoffField.data(), pptField.data(), &blockLength,
                   recharge ? &r.RechargeCounter : &r.Counter, &r.Count, sums.data(), b.Minutes.data(), b.Precip.data(),
                   b.Evap.data(), &status);
        if (status > 0)
            KeepWriteFailure(status);
    }

    // The tasks of one window of blocks (see Compute).
    void AddWindow(tasks::TaskGroup& group)
    {
        const std::size_t window = steps.size();
        // A task's failure is this call's: it stops this call's later tasks, no other call's.
        auto guarded = [this](auto&& body) {
            return [this, body] {
                try {
                    body();
                } catch (...) {
                    Keep(std::current_exception());
                }
            };
        };
        std::size_t previousClimate = 0;
        std::vector<std::size_t> previousLane(lanes.size() + 1, 0), previousFile(2 * runs.size(), 0);
        for (std::size_t k = 0; k < window; ++k) {
            BlockSteps& b = steps[k];
            BlockOutflows& out = outflows[k];
            // Read only while the block before it was full: the walk ends at a short block.
            const BlockSteps* before = k == 0 ? nullptr : &steps[k - 1];
            const bool first = firstBlock && k == 0;
            std::vector<std::size_t> afterClimate;
            if (k > 0)
                afterClimate.push_back(previousClimate);
            // A climate that cannot be read ends the record at this block, as the serial walk
            // ends it: the blocks before it are still computed and written, none after it.
            const std::size_t climateTask = group.Add(
                [this, &b, before, first] {
                    b.Count = -1;  // not read
                    if (stopped.load())
                        return;
                    if (before != nullptr && before->Count != blockLength)
                        return;
                    try {
                        ReadBlock(b);
                    } catch (...) {
                        b.Count = -1;
                        Keep(std::current_exception(), false);
                        return;
                    }
                    if (b.Count == 0 && !first)
                        b.Count = -1;  // nothing more to write
                },
                afterClimate);
            previousClimate = climateTask;
            std::vector<std::size_t> lanesDone;
            for (std::size_t l = 0; l <= lanes.size(); ++l) {
                if (l == lanes.size() && nI == 0)
                    continue;
                std::vector<std::size_t> after{climateTask};
                if (k > 0)
                    after.push_back(previousLane[l]);
                const std::size_t t = group.Add(guarded([this, &b, &out, l] {
                                                    if (b.Count <= 0 || stopped.load())
                                                        return;
                                                    if (l < lanes.size())
                                                        StepPervious(lanes[l], b, out);
                                                    else
                                                        StepImpervious(b, out);
                                                }),
                                                after);
                previousLane[l] = t;
                lanesDone.push_back(t);
            }
            for (std::size_t f = 0; f < 2 * runs.size(); ++f) {
                ScenarioRun& r = runs[f / 2];
                const bool recharge = f % 2 == 1;
                if (recharge && !plan.WithRecharge)
                    continue;
                std::vector<std::size_t> after = lanesDone;
                after.push_back(climateTask);
                std::vector<float>& sums = recharge ? r.RechargeSlots[k] : r.RunoffSlots[k];
                const std::size_t summed = group.Add(guarded([this, &r, &b, &out, &sums, recharge] {
                                                         if (b.Count < 0 || stopped.load())
                                                             return;
                                                         if (recharge)
                                                             SumRecharge(r, b, out, sums.data());
                                                         else
                                                             SumRunoff(r, b, out, sums.data());
                                                     }),
                                                     after);
                std::vector<std::size_t> afterSum{summed};
                if (k > 0)
                    afterSum.push_back(previousFile[f]);
                previousFile[f] = group.Add(guarded([this, &r, &b, &sums, recharge] {
                                                if (b.Count < 0 || stopped.load())
                                                    return;
                                                Store(r, recharge, b, sums);
                                            }),
                                            afterSum);
            }
        }
    }
};

// What the set-up of a later call shows while an earlier call still computes: its messages
// are kept, to be shown once the earlier call has finished (as the one-after-the-other run
// shows them), or never when the earlier call fails; of its window calls only the subbasin
// area page is kept (the status frame, label and bar are the earlier call's meanwhile).
class RunoffDriver::Deferred : public prompt::KeptMessages, public RunProgress {
public:
    void ShowSubbasinAreaPage() override { areaPage = true; }
    void ShowTo(prompt::Prompter& prompter, RunProgress& progress) const
    {
        KeptMessages::ShowTo(prompter);
        if (areaPage)
            progress.ShowSubbasinAreaPage();
    }
    bool areaPage = false;
};

namespace {

// The message of a failure of a run, and its flag (1); what is no failure of the run (a
// cancel) goes on to the caller.
void ShowFailure(const std::exception_ptr& failure, prompt::Prompter& prompter, std::int32_t& flag)
{
    try {
        std::rethrow_exception(failure);
    } catch (const shell::ReferenceDataError& error) {
        ShowRunStoppedOnReferenceData(prompter, error);
    } catch (const db::DbError& error) {
        ShowRunStoppedOnReferenceData(prompter, error);
    } catch (const std::exception& error) {
        prompter.Show(std::string("The runoff could not be computed.\r\n") + error.what(), RunoffErrorTitle,
                      prompt::Icon::Critical);
    }
    flag = 1;
}

}  // namespace

void RunoffDriver::Run(const Plan& plan, LandSegmentStorage& st, std::int32_t& flag)
{
    flag = 0;
    SetUpReach reach;
    std::unique_ptr<Job> job = Prepare(plan, st, prompter_, progress_, flag, true, reach);
    if (!job)
        return;
    try {
        Compute({job.get()});
    } catch (...) {
        CutRecharge(*job);  // a cancel: the recharge files hold this run's records only
        throw;
    }
    if (Conclude(*job, prompter_, flag))
        Finish(*job, prompter_, flag);
    else
        CutRecharge(*job);
}

void RunoffDriver::ComputeRunoffSeparateClimates(const std::string& precipPre, const std::string& evapPre,
                                                 const std::string& precipPost, const std::string& evapPost,
                                                 std::int16_t compression, std::int32_t timeStepMinutes,
                                                 std::int32_t& flag)
{
    flag = 0;
    const Plan pre = ScenarioPlan(1, precipPre, evapPre, compression, timeStepMinutes);
    const Plan post = ScenarioPlan(2, precipPost, evapPost, compression, timeStepMinutes);
    // The set-up of both calls first, in their order: the checks of the second repeat those
    // of the first and pass alike, its messages (a post-developed table that is missing, say)
    // are held until the first call has finished.
    SetUpReach reach;
    std::unique_ptr<Job> first = Prepare(pre, separate_, prompter_, progress_, flag, true, reach);
    if (!first)
        return;
    // The second call's set-up numbers its scenario's columns; a second call that never
    // comes (the first one failed) leaves them as they were.
    std::vector<std::pair<std::shared_ptr<Subbasin>, std::int16_t>> columns;
    for (const auto& sub : project_.ProjectScenarios(2).Subbasins().NewEnum())
        columns.emplace_back(sub, sub->DAFileFieldNo);
    Deferred deferred;
    std::int32_t secondFlag = 0;
    SetUpReach secondReach;
    std::unique_ptr<Job> second = Prepare(post, separate_, deferred, deferred, secondFlag, false, secondReach);
    auto neverComes = [&] {
        if (second)
            Abandon(*second);
        for (const auto& [sub, column] : columns)
            sub->DAFileFieldNo = column;
    };
    // While both compute, the label names neither scenario alone.
    if (second)
        progress_.SetStatusLabel("Computing Runoff...");
    try {
        if (second)
            Compute({first.get(), second.get()});
        else
            Compute({first.get()});
    } catch (...) {
        // A cancel: neither call's files are complete.
        neverComes();
        throw;
    }
    if (!Conclude(*first, prompter_, flag)) {
        neverComes();
        return;
    }
    Finish(*first, prompter_, flag);
    if (flag != 0) {
        neverComes();
        return;
    }
    // The second call's turn: what its set-up did to the separate climate's state and to its
    // scenario, now after the first call's end as in the one-after-the-other run.
    try {
        if (secondReach.loaded)
            LoadInitialStates(project_.Settings, project_.Context().NoPerlnds, project_.Context().NoImplnds, separate_);
        if (secondReach.preset)
            PresetCarries(separate_);
    } catch (const std::exception&) {
        if (second)
            Abandon(*second);
        ShowFailure(std::current_exception(), prompter_, flag);
        return;
    }
    if (secondReach.begun)
        Begin(post);
    if (!second) {
        // Its set-up failed: its messages, and its flag.
        deferred.ShowTo(prompter_, progress_);
        flag = secondFlag;
        return;
    }
    progress_.SetStatusLabel(post.ComputingLabel);
    if (Conclude(*second, prompter_, flag))
        Finish(*second, prompter_, flag);
}

RunoffDriver::Plan RunoffDriver::ScenarioPlan(std::int16_t scenarioNo, const std::string& precipTable,
                                              const std::string& evapTable, std::int16_t compression,
                                              std::int32_t timeStepMinutes) const
{
    Plan plan;
    plan.Scenarios = {scenarioNo};
    plan.NumberScenario = scenarioNo;
    plan.PrecipTable = precipTable;
    plan.EvapTable = evapTable;
    plan.Compression = compression;
    plan.TimeStepMinutes = timeStepMinutes;
    plan.WithRecharge = false;
    plan.ComputingLabel = scenarioNo == 1 ? "Computing Runoff Predeveloped..." : "Computing Runoff Post-Developed...";
    // The predeveloped step index file is a file of its own, so that the post-developed
    // run does not write its climate over it.
    plan.StepIndexBase = scenarioNo == 1 ? "PPTEvapFile1" : "PPTEvapFile";
    return plan;
}

std::unique_ptr<RunoffDriver::Job> RunoffDriver::Prepare(const Plan& plan, LandSegmentStorage& st,
                                                         prompt::Prompter& prompter, RunProgress& progress,
                                                         std::int32_t& flag, bool beginNow, SetUpReach& reach)
{
    flag = 0;
    reach = SetUpReach{};
    ProjectSettings& settings = project_.Settings;
    auto job = std::make_unique<Job>();
    Job& j = *job;
    j.plan = plan;
    j.storage = &st;
    j.compressed = plan.Compression == 2;
    j.ts = plan.TimeStepMinutes;
    j.blockLength = settings.TSBlockLength;
    j.pptName = plan.StepIndexBase + (j.compressed ? "VTS.da" : ".da");
    j.expandedPptName = plan.StepIndexBase + ".da";
    const bool compressed = j.compressed;
    const std::int32_t ts = j.ts;
    const std::int32_t blockLength = j.blockLength;

    try {
        if (ts <= 0 || ts > 1440)
            throw std::invalid_argument("The time step must be 1 to 1440 minutes.");
        if (blockLength <= 0)
            throw std::invalid_argument("The block length must be above 0.");

        // Checks and initial states.
        if (CheckSubbasinAreas(project_, prompter, st, plan.NumberScenario) == -1) {
            flag = 1;
            progress.ShowSubbasinAreaPage();
            return nullptr;
        }
        if (CheckRunDates(settings, prompter, j.fullRecordRun) == 1) {
            flag = 1;
            return nullptr;
        }

        j.nP = static_cast<int>(st.ActivePerlnds.size());
        j.nI = static_cast<int>(st.ActiveImplnds.size());
        const int nP = j.nP;
        const int nI = j.nI;
        std::copy(st.ActivePerlnds.begin(), st.ActivePerlnds.end(), j.activeP.begin());
        std::copy(st.ActiveImplnds.begin(), st.ActiveImplnds.end(), j.activeI.begin());
        j.countI = static_cast<std::int16_t>(nI);

        // The status frame comes up before the climate is read: on a long record the read takes
        // a noticeable moment, and the user should see at once that the run has begun.
        progress.ShowStatusFrame();
        progress.SetStatusLabel("Initializing....");
        progress.SetStatusBarText("Initializing....");
        progress.RefreshWindow();

        // Climate database and tables.
        const shell::ReferenceDb climateDb =
            settings.UserClimateDB == 1 ? shell::ReferenceDb::User : shell::ReferenceDb::Regions;
        j.climate.emplace(shell::OpenReference(settings, climateDb));
        // With threads to spare, the long precipitation series is read in parts side by side
        // (split over the run's period) before the walk, so that reading it does not hold up
        // the blocks; on one thread it streams.
        const int climateParts = static_cast<int>(std::min(Pool().Size(), 8u));
        if (climateParts > 1)
            j.precip.emplace(*j.climate, shell::ReferencePath(settings, climateDb), plan.PrecipTable, "Precip",
                             compressed, settings.DateStart, settings.DateEnd, Pool(), climateParts);
        else
            j.precip.emplace(*j.climate, plan.PrecipTable, "Precip", compressed);
        j.evap.emplace(*j.climate, plan.EvapTable, "Evap", false);

        LoadInitialStates(settings, project_.Context().NoPerlnds, project_.Context().NoImplnds, st);
        reach.loaded = true;

        // Bind everything before the first file is touched.
        j.pwater = Pwater().Get();
        j.iwater = Iwater().Get();
        j.storeBlock = StoreBlock().Get();
        j.storeClose = StoreClose().Get();

        // The work files live in the working folder; the library names are relative to it.
        fs::current_path(settings::WorkingFolder::Path());

        PresetCarries(st);
        reach.preset = true;

        // Scenarios of the run: columns, weights, blocks, files.
        std::array<float, MaxPerlnds> pervArea{};
        std::array<float, MaxImplnds> impArea{};
        std::array<PerlndComponentRow, MaxPerlnds> perComp{};
        std::array<float, MaxImplnds> impComp{};
        for (std::int16_t s : plan.Scenarios) {
            ScenarioRun r;
            r.No = s;
            for (const auto& sub : project_.ProjectScenarios(s).Subbasins().NewEnum())
                r.Subbasins.push_back(sub);
            // Columns are the subbasins' DAFileFieldNo, numbered 1.. in this order.
            std::stable_sort(r.Subbasins.begin(), r.Subbasins.end(),
                             [](const auto& a, const auto& b) { return a->DAFileFieldNo < b->DAFileFieldNo; });
            if (r.Subbasins.size() > 32767)
                throw std::length_error("Too many subbasins in one scenario.");
            r.Count = static_cast<std::int16_t>(r.Subbasins.size());
            if (r.Count == 0)
                continue;
            const std::size_t c = static_cast<std::size_t>(r.Count);
            r.WFlow.assign(c * (3 * nP + nI), 0.0f);
            r.WRecharge.assign(c * nP, 0.0f);
            for (std::size_t col = 0; col < c; ++col) {
                const Subbasin& sub = *r.Subbasins[col];
                pervArea.fill(0.0f);
                impArea.fill(0.0f);
                perComp.fill(PerlndComponentRow{});
                impComp.fill(0.0f);
                sub.GetArea(pervArea, impArea);
                sub.GetPerlndComponents(perComp);
                sub.GetImplndComponents(impComp);
                for (int a = 0; a < nP; ++a) {
                    const int k = st.ActivePerlnds[a] - 1;
                    for (int component = 0; component < 3; ++component)
                        r.WFlow[(component * nP + a) * c + col] = pervArea[k] * perComp[k][component];
                    r.WRecharge[a * c + col] = pervArea[k];
                }
                for (int b = 0; b < nI; ++b) {
                    const int k = st.ActiveImplnds[b] - 1;
                    r.WFlow[(3 * nP + b) * c + col] = impArea[k] * impComp[k];
                }
            }
            auto usedRows = [c](const std::vector<float>& weights) {
                std::vector<std::uint16_t> rows;
                for (std::size_t row = 0; row * c < weights.size(); ++row)
                    if (std::any_of(weights.begin() + row * c, weights.begin() + (row + 1) * c,
                                    [](float w) { return w != 0.0f; }))
                        rows.push_back(static_cast<std::uint16_t>(row));
                return rows;
            };
            r.FlowRows = usedRows(r.WFlow);
            r.RechargeRows = usedRows(r.WRecharge);
            const std::string n = std::to_string(s);
            r.RunoffName = "TSRunoff" + n + (compressed ? "VTS.da" : ".da");
            r.RunoffField = Field(r.RunoffName);
            if (plan.WithRecharge) {
                r.RechargeName = "TSGWRecharge" + n + (compressed ? "VTS.da" : ".da");
                r.RechargeField = Field(r.RechargeName);
            }
            j.runs.push_back(std::move(r));
        }
        j.pptField = Field(j.pptName);

        reach.begun = true;
        if (beginNow)
            Begin(plan);
        // Files of an earlier run are replaced whole, so no record of it outlives this run.
        RemoveFiles(j, true);

        // Start of the record.
        j.start = ToRunMinute(settings.DateStart);
        j.end = ToRunMinute(settings.DateEnd);
        ClimateCursor& precip = *j.precip;
        ClimateCursor& evap = *j.evap;
        // A fixed-step record is stamped at its start, a compressed one at its end: a
        // compressed record that ends at the start of the run lies wholly before it and
        // would otherwise become its first step (its rain taken in, every later step
        // shifted by its length).
        if (compressed)
            while (!precip.Eof() && precip.Minute() <= j.start)
                precip.MoveNext();
        else
            while (!precip.Eof() && precip.Minute() < j.start)
                precip.MoveNext();
        if (evap.Eof())
            throw shell::ReferenceDataError("The evaporation table \"" + evap.Table() + "\" holds no record.");
        while (evap.Minute() < j.start && evap.HasNext())
            evap.MoveNext();
        j.current = j.start;

        progress.SetStatusBarText("Computing Runoff Using HSPF Routine...");
        progress.SetStatusLabel(plan.ComputingLabel);
        j.firstYear = YearOfMinute(j.start);
        j.lastYear = YearOfMinute(j.end);
        j.progressValue = j.firstYear;
        progress.ShowProgress(j.firstYear, j.lastYear, j.firstYear);

        j.pp = &settings.PerlndParms;
        j.ip = &settings.ImplndParms;
        j.scale = settings.PrecipScaleFactor;
        j.scaleEvap = settings.ScaleEvap;
        j.bl = static_cast<std::size_t>(blockLength);
        const std::size_t bl = j.bl;

        // One lane per pervious land type in use, one for the impervious types: each with
        // the engine's state of its own types only, so that lanes share no memory they write.
        // As many lanes as the pool has threads (one call a step for all types on one thread).
        const std::size_t laneCount = std::min<std::size_t>(static_cast<std::size_t>(nP), Pool().Size());
        j.lanes.resize(laneCount);
        for (std::size_t a = 0; a < static_cast<std::size_t>(nP); ++a) {
            PerviousLane& lane = j.lanes[a % laneCount];
            lane.Indexes.push_back(a);
            lane.Types[static_cast<std::size_t>(lane.Count++)] = j.activeP[a];
        }
        for (PerviousLane& lane : j.lanes)
            lane.State = st;
        j.impLane.State = st;

        const std::size_t window = Pool().Size() > 1 ? 16 : 1;
        // Each file's sums of every block of a window, so that blocks are summed side by side.
        for (ScenarioRun& r : j.runs) {
            r.RunoffSlots.assign(window, std::vector<float>(static_cast<std::size_t>(r.Count) * bl, 0.0f));
            if (plan.WithRecharge)
                r.RechargeSlots.assign(window, std::vector<float>(static_cast<std::size_t>(r.Count) * bl, 0.0f));
        }
        j.steps.resize(window);
        for (BlockSteps& b : j.steps) {
            b.Minutes.assign(bl, 0);
            b.Precip.assign(bl, 0.0f);
            b.Evap.assign(bl, 0.0f);
            b.Hours.assign(bl, 0.0f);
            b.Factor.assign(bl, 0.0f);
        }
        j.outflows.resize(window);
        for (BlockOutflows& o : j.outflows) {
            o.Suro.assign(static_cast<std::size_t>(nP) * bl, 0.0f);
            o.Ifwo.assign(o.Suro.size(), 0.0f);
            o.Agwo.assign(o.Suro.size(), 0.0f);
            o.Gwi.assign(o.Suro.size(), 0.0f);
            o.Suroi.assign(static_cast<std::size_t>(nI) * bl, 0.0f);
        }
    } catch (const shell::ReferenceDataError&) {
        ShowFailure(std::current_exception(), prompter, flag);
        return nullptr;
    } catch (const db::DbError&) {
        ShowFailure(std::current_exception(), prompter, flag);
        return nullptr;
    } catch (const std::exception&) {
        ShowFailure(std::current_exception(), prompter, flag);
        return nullptr;
    }
    return job;
}

void RunoffDriver::PresetCarries(LandSegmentStorage& st)
{
    for (std::int16_t t : st.ActivePerlnds) {
        const int k = t - 1;
        st.CarryUndefined1[k] = -1.0E30f;
        st.CarryUndefined2[k] = -1.0E30f;
        st.CarryZero1[k] = 0.0f;
        st.CarryZero2[k] = 0.0f;
        st.CarryMinutes[k] = 1440;
    }
}

void RunoffDriver::Begin(const Plan& plan)
{
    // The recharge totals of the call's subbasins start at 0, and the run values of its
    // scenarios go with their files until this run has written its own.
    std::array<float, MaxPerlnds> zeroGwi{};
    for (std::int16_t s : plan.Scenarios) {
        for (const auto& sub : project_.ProjectScenarios(s).Subbasins().NewEnum()) {
            sub->SetGWI(zeroGwi);
            sub->GWITotal = 0.0f;
        }
        scenario_[static_cast<std::size_t>(s - 1)] = RunoffRunValues{};
    }
}

namespace {

// A recharge file of an earlier run that this run writes again is written over in place
// rather than deleted and made anew (its pages stay where the system keeps them, so the
// run's writes only copy), and cut to this run's records at the end, so that no record of
// the earlier run outlives this one. Only a plain file of one name that can be written is
// so kept; anything else goes as before.
bool WrittenOverInPlace(const std::string& name)
{
    std::error_code e;
    return fs::is_regular_file(name, e) && fs::hard_link_count(name, e) == 1 && ::access(name.c_str(), W_OK) == 0;
}

}  // namespace

void RunoffDriver::RemoveFiles(const Job& job, bool keepRecharge) const
{
    std::error_code ignored;
    for (const ScenarioRun& r : job.runs) {
        const std::string n = std::to_string(r.No);
        fs::remove("TSRunoff" + n + ".da", ignored);
        fs::remove("TSRunoff" + n + "VTS.da", ignored);
        if (job.plan.WithRecharge) {
            for (const std::string& name : {"TSGWRecharge" + n + ".da", "TSGWRecharge" + n + "VTS.da"})
                if (!(keepRecharge && name == r.RechargeName && WrittenOverInPlace(name)))
                    fs::remove(name, ignored);
        }
    }
    fs::remove(job.plan.StepIndexBase + ".da", ignored);
    fs::remove(job.plan.StepIndexBase + "VTS.da", ignored);
}

void RunoffDriver::CutRecharge(const Job& job) const
{
    if (!job.plan.WithRecharge)
        return;
    std::error_code ignored;
    for (const ScenarioRun& r : job.runs) {
        const std::uintmax_t recordBytes =
            std::uintmax_t{4} * static_cast<std::uintmax_t>(r.Count) * static_cast<std::uintmax_t>(job.blockLength);
        if (!r.RechargeName.empty() && fs::exists(r.RechargeName, ignored))
            fs::resize_file(r.RechargeName, static_cast<std::uintmax_t>(r.RechargeCounter) * recordBytes, ignored);
    }
}

void RunoffDriver::Abandon(Job& job)
{
    // What a call computed alongside an earlier one that failed or was cancelled is no run:
    // its units are closed and its files go, as the one-after-the-other run never wrote them.
    job.abandoned = true;
    for (const ScenarioRun& r : job.runs) {
        std::int16_t status = 0;
        const std::int16_t unit = r.No;
        job.storeClose(&unit, &status);
        if (job.plan.WithRecharge) {
            const std::int16_t rechargeUnit = static_cast<std::int16_t>(r.No + 10);
            job.storeClose(&rechargeUnit, &status);
        }
    }
    RemoveFiles(job, false);
}

void RunoffDriver::Compute(const std::vector<Job*>& jobs)
{
    // The record goes in windows of blocks, each window one group of tasks for every call
    // under way: a block's climate after the previous block's, each lane's block after its
    // climate and the lane's previous block, each file's block after every lane's and the
    // file's previous block. So the stages of different blocks (and of different calls)
    // overlap freely within a window, and threads meet only between windows. A block that
    // holds no step ends the record, except the first: a run in which no step fits still
    // writes one empty record, so that the files exist. On one thread a window is one block
    // (progress and cancel between blocks, as the serial walk has them).
    //
    // A call that fails stops there, and every later call with it (the one-after-the-other
    // run would not have begun them); an earlier call goes on to its end.
    auto shownYear = [&] {
        int year = INT_MAX;
        for (const Job* j : jobs)
            if (!j->Failed() && !j->abandoned)
                year = std::min(year, j->progressValue);
        return year;
    };
    // Progress between blocks: after each full block, the year its last step ends in, once
    // for every scenario written.
    auto showProgress = [&](Job& j, RunMinute written) {
        for (std::size_t r = 0; r < j.runs.size(); ++r) {
            const int year = YearOfMinute(written);
            while (j.progressValue < year && j.progressValue < j.lastYear)
                ++j.progressValue;
            progress_.SetProgressValue(shownYear());
            progress_.RefreshWindow();
        }
    };
    auto anyRunning = [&] { return std::any_of(jobs.begin(), jobs.end(), [](const Job* j) { return j->Running(); }); };
    while (anyRunning()) {
        tasks::TaskGroup group;
        std::vector<Job*> under;
        for (Job* j : jobs)
            if (j->Running()) {
                j->AddWindow(group);
                under.push_back(j);
            }
        // While a window runs, the window stays responsive; a cancel there stops every task
        // at its next block.
        group.Run(Pool(), [&] {
            try {
                progress_.RefreshWindow();
            } catch (...) {
                for (Job* j : jobs)
                    j->stopped = true;
                throw;
            }
        });
        for (std::size_t i = 0; i < jobs.size(); ++i)
            if (jobs[i]->Failed())
                for (std::size_t later = i + 1; later < jobs.size(); ++later)
                    jobs[later]->abandoned = true;
        const std::size_t window = under.front()->steps.size();
        for (std::size_t k = 0; k < window; ++k) {
            for (Job* jp : under) {
                Job& j = *jp;
                if (j.recordDone || j.Failed() || j.abandoned || k >= j.steps.size())
                    continue;
                const BlockSteps& b = j.steps[k];
                if (b.Count < 0) {
                    j.recordDone = true;
                    continue;
                }
                j.simSteps += b.Count;
                ++j.blockCount;
                if (b.Count == j.blockLength)
                    showProgress(j, b.End);
                else
                    j.recordDone = true;
            }
        }
        for (Job* j : under)
            j->firstBlock = false;
    }
}

bool RunoffDriver::Conclude(Job& job, prompt::Prompter& prompter, std::int32_t& flag)
{
    if (job.writeFailure.load() > 0) {
        prompter.Show("Error Writing to Runoff Direct Access File.\r\nPlease Save your Work and Restart the Program.",
                      "Error Writing to Direct Access File", prompt::Icon::Critical);
        flag = job.writeFailure.load();
        return false;
    }
    if (job.error) {
        ShowFailure(job.error, prompter, flag);
        return false;
    }
    return true;
}

void RunoffDriver::Finish(Job& job, prompt::Prompter& prompter, std::int32_t& flag)
{
    ProjectSettings& settings = project_.Settings;
    LandSegmentStorage& st = *job.storage;
    const int nP = job.nP;
    const int nI = job.nI;
    try {
        for (ScenarioRun& r : job.runs) {
            std::int16_t status = 0;
            const std::int16_t unit = r.No;
            job.storeClose(&unit, &status);
            if (job.plan.WithRecharge) {
                const std::int16_t rechargeUnit = static_cast<std::int16_t>(r.No + 10);
                job.storeClose(&rechargeUnit, &status);
            }
        }
        CutRecharge(job);
        // The engines' state goes back to the driver: each lane's own types.
        std::vector<double> rechargeTotal(static_cast<std::size_t>(nP), 0.0);
        for (const PerviousLane& lane : job.lanes)
            for (std::int16_t t = 0; t < lane.Count; ++t) {
                const std::size_t k = static_cast<std::size_t>(lane.Types[t] - 1);
                rechargeTotal[lane.Indexes[t]] = lane.RechargeTotal[k];
                const LandSegmentStorage& s = lane.State;
                for (auto member :
                     {&LandSegmentStorage::CEPS, &LandSegmentStorage::SURS, &LandSegmentStorage::UZS,
                      &LandSegmentStorage::IFWS, &LandSegmentStorage::LZS, &LandSegmentStorage::AGWS,
                      &LandSegmentStorage::GWVS, &LandSegmentStorage::CarryZero1, &LandSegmentStorage::CarryZero2,
                      &LandSegmentStorage::CarryUndefined1, &LandSegmentStorage::CarryUndefined2,
                      &LandSegmentStorage::Work1, &LandSegmentStorage::Work2, &LandSegmentStorage::Work3,
                      &LandSegmentStorage::Work4, &LandSegmentStorage::Work5})
                    (st.*member)[k] = (s.*member)[k];
                st.CarryMinutes[k] = s.CarryMinutes[k];
            }
        for (int b2 = 0; b2 < nI; ++b2) {
            const std::size_t k = static_cast<std::size_t>(job.activeI[b2] - 1);
            for (auto member :
                 {&LandSegmentStorage::RETS, &LandSegmentStorage::SURSi, &LandSegmentStorage::ImpCarry1,
                  &LandSegmentStorage::ImpCarry2, &LandSegmentStorage::ImpWork1, &LandSegmentStorage::ImpWork2})
                (st.*member)[k] = (job.impLane.State.*member)[k];
        }

        // Recharge totals (acre-feet per pervious type and in all), over the pervious areas
        // the recharge weights hold.
        for (ScenarioRun& r : job.runs) {
            const std::size_t c = static_cast<std::size_t>(r.Count);
            for (std::size_t col = 0; col < c; ++col) {
                std::array<float, MaxPerlnds> gwiOut{};
                double total = 0.0;
                for (int a = 0; a < nP; ++a) {
                    const double volume = rechargeTotal[a] * r.WRecharge[a * c + col] / 12.0;
                    gwiOut[job.activeP[a] - 1] = static_cast<float>(volume);
                    total += volume;
                }
                r.Subbasins[col]->SetGWI(gwiOut);
                r.Subbasins[col]->GWITotal = static_cast<float>(total);
            }
        }
        job.climate->Close();
        progress_.SetStatusBarText("");

        // Run values.
        if (job.simSteps > INT32_MAX)
            throw std::length_error("The run has more steps than a 32-bit count holds.");
        const std::int32_t ts = job.ts;
        const std::int32_t blockLength = job.blockLength;
        const std::int64_t expandedSteps = job.compressed ? job.totalMinutes / ts : job.simSteps;
        for (const ScenarioRun& r : job.runs) {
            RunoffRunValues& v = scenario_[static_cast<std::size_t>(r.No - 1)];
            v = RunoffRunValues{};
            v.TimeStepMinutes = ts;
            v.SimStepCount = static_cast<std::int32_t>(job.simSteps);
            v.TSBlockCount = job.blockCount;
            v.TSBlockLength = blockLength;
            v.Compression = job.plan.Compression;
            v.FullRecordRun = job.fullRecordRun;
            v.RunoffFileName = r.RunoffName;
            v.RechargeFileName = r.RechargeName;
            v.PPTEvapFileName = job.pptName;
            v.ExpandedStepIndexFileName = job.compressed ? job.expandedPptName : job.pptName;
            v.ExpandedStepCount = expandedSteps;
            v.ExpandedBlockCount = static_cast<std::int32_t>((expandedSteps + blockLength - 1) / blockLength);
            if (v.ExpandedBlockCount == 0)
                v.ExpandedBlockCount = 1;
            v.DateStart = settings.DateStart;
            v.DateEnd = settings.DateEnd;
            last_ = v;
        }
        settings.PPTEvapFileName = Padded60(job.pptName);

        // Compressed record: the files at the base step beside the compressed ones.
        if (job.compressed) {
            auto* expand = ExpandRunoff().Get();
            const NameField expandedPpt = Field(job.expandedPptName);
            for (const ScenarioRun& r : job.runs) {
                const std::string n = std::to_string(r.No);
                std::vector<float> work1(static_cast<std::size_t>(r.Count) * blockLength);
                std::vector<float> work2(work1.size());
                auto expandOne = [&](const std::string& base) {
                    const NameField in = Field(base + n + "VTS.da");
                    const NameField out = Field(base + n + ".da");
                    std::int32_t status = 0;
                    expand(in.data(), job.pptField.data(), out.data(), expandedPpt.data(), &blockLength,
                           &job.blockCount, &r.Count, &ts, work1.data(), work2.data(), &status);
                    // The first failure is kept: a later success must not hide it.
                    if (flag <= 0)
                        flag = status;
                };
                expandOne("TSRunoff");
                if (job.plan.WithRecharge)
                    expandOne("TSGWRecharge");
            }
        }
    } catch (const std::exception&) {
        ShowFailure(std::current_exception(), prompter, flag);
    }
}

}  // namespace rainmere::simulation
