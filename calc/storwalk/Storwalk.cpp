#include "Storwalk.h"

#include "LinkRecords.h"

#include <algorithm>

namespace rainmere::storwalk {

using levelpool::SquareFeetPerAcre;

bool PondTable::Valid() const
{
    return levelpool::ValidTable(stage.size(), {area.size(), storage.size(), discharge.size(), infiltration.size()});
}

LevelPoolRouter::LevelPoolRouter(const PondTable& table, const PondOptions& options)
    : rows_(table.Rows()), collected_(options.collectedPercent / 100.0), precipitation_(options.precipitationOnSurface),
      stopStage_(options.stopStage), startStage_(options.startStage)
{
    for (int i = 0; i < rows_; ++i) {
        stage_[i] = table.stage[i];
        area_[i] = table.area[i];
        storage_[i] = table.storage[i];
        outflow_[i] = static_cast<double>(table.discharge[i]) + table.infiltration[i];
        infiltration_[i] = table.infiltration[i];
        infiltrates_ = infiltrates_ || infiltration_[i] != 0.0;
    }
    levelpool::IntervalTimeConstants(rows_, storage_, outflow_, timeConstant_);
    for (int i = 0; i + 1 < rows_; ++i)
        fineSubStep_[i] = levelpool::FineSubStep(timeConstant_[i]);
    for (int i = 0; i + 1 < rows_; ++i) {
        const double width = outflow_[i + 1] - outflow_[i];
        infiltrationSlope_[i] = width > 0.0 ? (infiltration_[i + 1] - infiltration_[i]) / width : 0.0;
    }
}

// Infiltration part of a total outflow rate. Below the first row's outflow (an empty
// facility passing on only part of what its floor could take) the first row's shares
// hold; the infiltration never exceeds the outflow it is part of.
double LevelPoolRouter::InfiltrationInTable(double outflow)
{
    if (outflow < outflow_[0])
        return outflow * infiltration_[0] / outflow_[0];
    // Over the outflow column with the interval slopes worked out once.
    const int i = levelpool::LocateInterval(outflowCursor_, rows_, outflow, [this](int row) { return outflow_[row]; });
    const double f = infiltration_[i] + infiltrationSlope_[i] * (outflow - outflow_[i]);
    return std::clamp(f, 0.0, outflow);
}

// Time constant of the interval holding a storage; below the table the first
// interval's, above it the last one's (the interval the routing extends).
double LevelPoolRouter::TimeConstantAt(double storage)
{
    const int i = levelpool::LocateInterval(storageCursor_, rows_, storage, [this](int row) { return storage_[row]; });
    return timeConstant_[i];
}

const LevelPoolRouter::SubStepPlan& LevelPoolRouter::NewPlan(double seconds)
{
    SubStepPlan& p = plan_;
    p.seconds = seconds;
    p.maxSubStep = maxSubStep_;
    p.count = levelpool::SubStepCount(seconds, maxSubStep_);
    p.h = seconds / static_cast<double>(p.count);
    const double k = SquareFeetPerAcre / p.h;
    p.toVolume = p.h / SquareFeetPerAcre;
    if (k != p.k) {
        p.k = k;
        for (int i = 0; i < rows_; ++i)
            p.indication[i] = storage_[i] * k + 0.5 * outflow_[i];
        for (int i = 0; i + 1 < rows_; ++i) {
            const double width = p.indication[i + 1] - p.indication[i];
            p.slope[i] = width > 0.0 ? (outflow_[i + 1] - outflow_[i]) / width : 0.0;
        }
    }
    return p;
}

inline double LevelPoolRouter::StageAt(double indication, const SubStepPlan& plan)
{
    const double* rowIndication = plan.indication;
    const double first = rowIndication[0];
    if (indication <= first)
        return stage_[0];
    const int i = levelpool::LocateInterval(indicationCursor_, rows_, indication,
                                            [rowIndication](int row) { return rowIndication[row]; });
    const double lo = rowIndication[i];
    const double width = rowIndication[i + 1] - lo;
    if (width <= 0.0)
        return stage_[i];
    return stage_[i] + (stage_[i + 1] - stage_[i]) * (indication - lo) / width;
}

PondStep LevelPoolRouter::Written(double netInflow) const
{
    const double lost = (1.0 - collected_) * state_.infiltration;
    if (netInflow < 0.0 && state_.storage <= 0.0)
        netInflow = 0.0;
    return PondStep{static_cast<float>(std::max(0.0, state_.outflow - lost)), static_cast<float>(netInflow),
                    static_cast<float>(collected_ * state_.infiltration), static_cast<float>(lost),
                    static_cast<float>(currentStage_)};
}

PondStep LevelPoolRouter::First(float inflow, int32_t minutes)
{
    (void)minutes;  // the first step only sets the starting state
    steps_ = 1;
    const double z0 = startStage_;
    const double s0 = levelpool::TableLookup(z0, stage_, storage_, rows_, stageCursor_);
    double o0 = levelpool::TableLookup(z0, stage_, outflow_, rows_, stageCursor_);
    surfaceArea_ = levelpool::TableLookup(z0, stage_, area_, rows_, stageCursor_);
    const double i0 = std::max(0.0, static_cast<double>(inflow));
    // An empty facility lets out no more than it receives, whatever its floor could take.
    if (s0 <= 0.0 && o0 > i0)
        o0 = i0;
    state_ = State{s0, o0, InfiltrationAt(o0), i0};
    currentStage_ = z0;
    aboveTable_ = z0 > stage_[rows_ - 1];
    maxSubStep_ = TimeConstantAt(s0);
    volumes_ = PondVolumes{};
    stopped_ = z0 > stopStage_;
    return Written(i0);
}

// One sub-step of the plan's h seconds (K = 43,560 / h) from the current state, the net
// inflow rising linearly to `inflowEnd`.
inline void LevelPoolRouter::SubStep(double inflowEnd, const SubStepPlan& plan)
{
    ++subSteps_;
    const State a = state_;
    const double* rowIndication = plan.indication;
    const double held = a.storage * plan.k;  // storage as a rate over the sub-step
    double inflowMean = 0.5 * (a.inflow + inflowEnd);
    // Evaporation takes at most what is stored and what arrives.
    if (held + inflowMean < 0.0)
        inflowMean = -held;
    const double indication = held - 0.5 * a.outflow + inflowMean;

    const int i = levelpool::LocateInterval(indicationCursor_, rows_, indication,
                                            [rowIndication](int row) { return rowIndication[row]; });
    const double lo = rowIndication[i];
    if (indication > rowIndication[rows_ - 1])
        aboveTable_ = true;  // beyond the top: the last interval is extended
    const double slope = plan.slope[i];
    double outflowEnd;
    if (slope >= 1.999) {
        // Storage hardly grows over this interval: the inflow passes straight through.
        outflowEnd = std::max(0.0, inflowEnd);
    } else {
        outflowEnd = outflow_[i] + (indication - lo) * slope;
        if (outflowEnd < outflow_[0])
            outflowEnd = outflow_[0];
        if (outflowEnd > outflow_[rows_ - 1])
            aboveTable_ = true;
    }

    double heldEnd = indication - 0.5 * outflowEnd;
    double outflowMean;  // rates averaged over the sub-step
    double infiltrationMean;
    double infiltrationEnd = InfiltrationAt(outflowEnd);
    if (heldEnd < 0.0) {
        // The table asks for more than there is: everything held and arriving leaves,
        // shared as the table would have shared it, and the facility ends empty,
        // passing on what arrives up to what the table lets out.
        const double available = held + inflowMean;
        const double asked = a.outflow + outflowEnd;
        const double share = asked > 0.0 ? (a.infiltration + infiltrationEnd) / asked : 0.0;
        outflowMean = available;
        infiltrationMean = share * available;
        heldEnd = 0.0;
        outflowEnd = std::min(outflowEnd, std::max(0.0, inflowEnd));
        infiltrationEnd = InfiltrationAt(outflowEnd);
    } else {
        outflowMean = 0.5 * (a.outflow + outflowEnd);
        infiltrationMean = 0.5 * (a.infiltration + infiltrationEnd);
    }

    const double toVolume = plan.toVolume;
    const double lostMean = (1.0 - collected_) * infiltrationMean;
    volumes_.inflow += inflowMean * toVolume;
    volumes_.outflow += (outflowMean - lostMean) * toVolume;
    volumes_.lost += lostMean * toVolume;
    volumes_.collected += collected_ * infiltrationMean * toVolume;
    state_ = State{heldEnd * toVolume, outflowEnd, infiltrationEnd, inflowEnd};
}

PondStep LevelPoolRouter::Next(float inflow, int32_t minutes, float precipitation, float evaporation)
{
    ++steps_;
    const double seconds = static_cast<double>(minutes) * 60.0;
    double inflowEnd = inflow;
    if (seconds <= 0.0) {
        // A step of no length moves no water.
        state_.inflow = inflowEnd;
        return Written(inflowEnd);
    }
    if (precipitation_)
        inflowEnd += (static_cast<double>(precipitation) - evaporation) * surfaceArea_ *
                     levelpool::CubicFeetPerAcreInch / seconds;

    const State start = state_;
    const PondVolumes startVolumes = volumes_;
    const bool startAbove = aboveTable_;
    const SubStepPlan* plan;
    for (;;) {
        plan = &PlanFor(seconds);
        const int64_t count = plan->count;
        if (count > 1) {
            const double rise = (inflowEnd - start.inflow) / static_cast<double>(count);
            for (int64_t j = 1; j < count; ++j)
                SubStep(start.inflow + rise * static_cast<double>(j), *plan);
        }
        SubStep(inflowEnd, *plan);
        // The end state decides whether the sub-step was fine enough.
        const double fit = FineSubStepAt(state_.storage);
        if (plan->h > fit) {
            state_ = start;
            volumes_ = startVolumes;
            aboveTable_ = startAbove;
            maxSubStep_ = fit;
            continue;
        }
        maxSubStep_ = fit;
        break;
    }
    currentStage_ = StageAt(state_.storage * plan->k + 0.5 * state_.outflow, *plan);
    // Only the precipitation and evaporation on the water surface need the area.
    if (precipitation_)
        surfaceArea_ = levelpool::TableLookup(currentStage_, stage_, area_, rows_, stageCursor_);
    if (currentStage_ > stopStage_)
        stopped_ = true;
    return Written(inflowEnd);
}

// ---- Whole runs -------------------------------------------------------------------

namespace {

void TrackPeaks(PeakRecord& peaks, const PondStep& step, int64_t n)
{
    peaks.Track(0, step.netInflow, n);
    peaks.Track(1, step.stage, n);
}

PondResult Finish(PondResult result, const LevelPoolRouter& router)
{
    result.volumes = router.Volumes();
    result.finalStorage = router.Storage();
    result.stepsRouted = router.Steps();
    if (result.status == StatusOk && router.AboveTable())
        result.status = StatusAboveTable;
    return result;
}

}  // namespace

PondResult RoutePond(const PondTable& table, const PondOptions& options, const PondSeriesIn& in,
                     const PondSeriesOut& out)
{
    PondResult result;
    const std::size_t n = in.inflow.size();
    const bool climate = !in.precipitation.empty();
    if (!table.Valid() || in.minutes.size() < n ||
        (climate && (in.precipitation.size() < n || in.evaporation.size() < n)) || out.outflow.size() < n ||
        out.netInflow.size() < n || out.collected.size() < n || out.lost.size() < n || out.stage.size() < n) {
        result.status = StatusBadArguments;
        return result;
    }
    if (n == 0)
        return result;
    LevelPoolRouter router(table, options);
    for (std::size_t t = 0; t < n; ++t) {
        const PondStep step = t == 0 ? router.First(in.inflow[0], in.minutes[0])
                                     : router.Next(in.inflow[t], in.minutes[t], climate ? in.precipitation[t] : 0.0f,
                                                   climate ? in.evaporation[t] : 0.0f);
        out.outflow[t] = step.outflow;
        out.netInflow[t] = step.netInflow;
        out.collected[t] = step.collected;
        out.lost[t] = step.lost;
        out.stage[t] = step.stage;
        const auto stepNo = static_cast<int64_t>(t) + 1;
        TrackPeaks(result.peaks, step, stepNo);
        result.peaks.Track(2, step.outflow, stepNo);
        if (router.StopStageExceeded())
            break;
    }
    return Finish(result, router);
}

PondResult RouteLink(const LinkRun& run, const PondTable& table, const PondOptions& options)
{
    PondResult result;
    if (!table.Valid() || run.blockLength < 1) {
        result.status = StatusBadArguments;
        return result;
    }
    const bool compliance = run.downstreamMode >= 1;
    levelpool::LinkRecords files;
    result.status = files.Open({run.linkFile, run.downstreamFile, run.complianceFile, run.stepIndexFile}, compliance,
                               run.blockLength, run.gate);
    if (result.status != StatusOk || run.stepCount < 1)
        return result;

    if ((result.status = files.Start(run.firstStep)) != StatusOk)
        return result;
    const bool writeDownstream = run.downstreamMode >= 0 && run.downstreamMode <= 2;

    LevelPoolRouter router(table, options);
    float* inflow = files.LinkSeries(1);
    float* outflow = files.LinkSeries(2);
    float* netInflow = files.LinkSeries(4);
    float* collected = files.LinkSeries(5);
    float* lost = files.LinkSeries(6);
    float* stage = files.LinkSeries(7);
    float* downstream = files.DownstreamSeries(1);
    const float* complianceInflow = compliance ? files.ComplianceSeries(1) : nullptr;
    const int32_t* minutes = files.Minutes();
    const float* precipitation = files.Precipitation();
    const float* evaporation = files.Evaporation();

    for (int64_t n = 1; n <= run.stepCount; ++n) {
        if (n > 1 && (result.status = files.Advance(writeDownstream)) != StatusOk)
            return result;
        const int32_t position = files.Position();
        const PondStep step =
            n == 1 ? router.First(inflow[position], minutes[position])
                   : router.Next(inflow[position], minutes[position], precipitation[position], evaporation[position]);
        outflow[position] = step.outflow;
        netInflow[position] = step.netInflow;
        collected[position] = step.collected;
        lost[position] = step.lost;
        stage[position] = step.stage;
        TrackPeaks(result.peaks, step, n);
        switch (run.downstreamMode) {
        case 0:
            downstream[position] += step.outflow;
            result.peaks.Track(2, step.outflow, n);
            break;
        case 1:
            downstream[position] = complianceInflow[position] + step.outflow;
            result.peaks.Track(2, step.outflow, n);
            break;
        case 2:
            downstream[position] = complianceInflow[position] + step.outflow;
            result.peaks.Track(2, downstream[position], n);
            break;
        default:
            result.peaks.Track(2, step.outflow, n);
            break;
        }
        if (router.StopStageExceeded())
            break;
    }
    result.status = files.WriteCurrent(writeDownstream);
    return Finish(result, router);
}

}  // namespace rainmere::storwalk
