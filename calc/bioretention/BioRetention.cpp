#include "BioRetention.h"

#include "LinkRecords.h"

#include <cstddef>
#include <initializer_list>

namespace rainmere::bioretention {

using levelpool::SquareFeetPerAcre;
using levelpool::TableLookup;

namespace {

// Splits a rate into parts in the proportions of `parts` (all to the first part when
// they are all zero).
template <std::size_t Count>
void Split(double rate, const double (&parts)[Count], double* out[Count])
{
    double sum = 0.0;
    for (double p : parts)
        sum += p;
    for (std::size_t i = 0; i < Count; ++i)
        *out[i] = sum > 0.0 ? rate * parts[i] / sum : (i == 0 ? rate : 0.0);
}

}  // namespace

namespace {

// 2 .. maxRows rows, every column as long as the first.
bool ValidTable(std::size_t rows, int maxRows, std::initializer_list<std::size_t> columnSizes)
{
    if (rows < 2 || rows > static_cast<std::size_t>(maxRows))
        return false;
    for (std::size_t size : columnSizes) {
        if (size != rows)
            return false;
    }
    return true;
}

}  // namespace

bool SurfaceTable::Valid() const
{
    return ValidTable(depth.size(), MaxSurfaceRows, {area.size(), volume.size(), q1.size(), q2.size(), q3.size()});
}

bool SoilTable::Valid() const
{
    return ValidTable(depth.size(), MaxSoilRows, {area.size(), volume.size(), q1.size(), q2.size()});
}

BioRetentionRouter::BioRetentionRouter(const SurfaceTable& surface, const SoilTable& soil, const CellOptions& options)
    : rows_(surface.Rows()), soilRows_(soil.Rows()), startDepth_(options.startDepth),
      precipitation_(options.precipitationOnCell)
{
    for (int i = 0; i < rows_; ++i) {
        depth_[i] = surface.depth[i];
        area_[i] = surface.area[i];
        volume_[i] = surface.volume[i];
        q1_[i] = surface.q1[i];
        q2_[i] = surface.q2[i];
        q3_[i] = surface.q3[i];
    }
    for (int i = 0; i < soilRows_; ++i) {
        soilArea_[i] = soil.area[i];
        soilVolume_[i] = soil.volume[i];
        soilDown_[i] = soil.q1[i];
        soilUnderdrain_[i] = soil.q2[i];
        soilOutflow_[i] = soilDown_[i] + soilUnderdrain_[i];
    }
    levelpool::IntervalTimeConstants(soilRows_, soilVolume_, soilOutflow_, soilTimeConstant_);
}

// The soil takes at most what it drains when full, or what fills its remaining room
// within one sub-step.
double BioRetentionRouter::PercolationCap(double k, double soilStorage) const
{
    return std::max(soilDown_[soilRows_ - 1], (soilVolume_[soilRows_ - 1] - soilStorage) * k);
}

double BioRetentionRouter::SurfaceTimeConstant(double storage, double cap)
{
    const int i = levelpool::LocateInterval(volumeCursor_, rows_, storage, [this](int r) { return volume_[r]; });
    return levelpool::IntervalTimeConstant(volume_[i + 1] - volume_[i],
                                           SurfaceColumn(i + 1, cap) - SurfaceColumn(i, cap));
}

double BioRetentionRouter::SoilTimeConstant(double storage)
{
    const int i =
        levelpool::LocateInterval(soilVolumeCursor_, soilRows_, storage, [this](int r) { return soilVolume_[r]; });
    return soilTimeConstant_[i];
}

CellStep BioRetentionRouter::Written(double netInflow)
{
    const double depth = TableLookup(surface_.storage, volume_, depth_, rows_, volumeCursor_);
    return CellStep{static_cast<float>(surface_.outlet + soil_.underdrain), static_cast<float>(netInflow),
                    static_cast<float>(soil_.inflow), static_cast<float>(surface_.infiltration + soil_.down),
                    static_cast<float>(depth)};
}

CellStep BioRetentionRouter::First(float inflow, int32_t minutes)
{
    steps_ = 1;
    int cursor = 0;
    const double d0 = startDepth_;
    const double storage = TableLookup(d0, depth_, volume_, rows_, cursor);
    surfaceArea_ = TableLookup(d0, depth_, area_, rows_, cursor);
    const double i0 = std::max(0.0, static_cast<double>(inflow));
    const double k = SquareFeetPerAcre / (std::max(1, minutes) * 60.0);
    const double cap = PercolationCap(k, 0.0);
    const double outlet = TableLookup(d0, depth_, q1_, rows_, cursor);
    const double infiltration = TableLookup(d0, depth_, q3_, rows_, cursor);
    const double total = outlet + infiltration + std::min(TableLookup(d0, depth_, q2_, rows_, cursor), cap);
    // An empty cell lets out no more than it receives.
    const double share = storage <= 0.0 && total > i0 ? i0 / total : 1.0;

    // The outflow carried into the first routed step is 0; the soil starts empty.
    surface_ = Surface{storage, 0.0, 0.0, 0.0, i0};
    soil_ = Soil{};
    volumes_ = CellVolumes{};
    maxSubStep_ = levelpool::CoarseSubStep(std::min(SurfaceTimeConstant(storage, cap), SoilTimeConstant(0.0)));
    return CellStep{static_cast<float>(outlet * share), static_cast<float>(i0), 0.0f,
                    static_cast<float>(infiltration * share), 0.0f};
}

// One sub-step of both zones. `evaporationPerAcre` is the soil zone's evaporation
// rate (cfs) per acre of its area.
bool BioRetentionRouter::SubStep(double inflowEnd, double k, double seconds, double evaporationPerAcre)
{
    ++subSteps_;
    const double cap = PercolationCap(k, soil_.storage);
    // The percolation carried in from the sub-step before is held to what the soil can
    // take now, so that the soil never receives more than its room over the sub-step.
    Surface a = surface_;
    a.percolation = std::min(a.percolation, cap);

    // ---- Surface zone.
    const double held = a.storage * k;  // storage as a rate over the sub-step
    const double inflowMean = 0.5 * (a.inflow + inflowEnd);
    const double indication = held - 0.5 * a.Outflow() + inflowMean;
    if (indication > SurfaceIndication(rows_ - 1, k, cap))
        return false;
    const int i = levelpool::LocateInterval(surfaceCursor_, rows_, indication,
                                            [this, k, cap](int r) { return SurfaceIndication(r, k, cap); });
    const double lo = SurfaceIndication(i, k, cap);
    const double width = SurfaceIndication(i + 1, k, cap) - lo;
    const double slope = width > 0.0 ? (SurfaceColumn(i + 1, cap) - SurfaceColumn(i, cap)) / width : 0.0;
    double outflowEnd;
    if (slope >= 1.999) {
        outflowEnd = inflowEnd;  // storage hardly grows here: the inflow passes through
    } else {
        outflowEnd = std::max(SurfaceColumn(0, cap), SurfaceColumn(i, cap) + (indication - lo) * slope);
        if (outflowEnd > SurfaceColumn(rows_ - 1, cap))
            return false;
    }
    double heldEnd = indication - 0.5 * outflowEnd;
    const bool emptied = heldEnd < 0.0;
    if (emptied) {
        // The table asks for more than there is: the surface empties, passing on at most
        // what arrives.
        heldEnd = 0.0;
        outflowEnd = std::min(outflowEnd, inflowEnd);
    }
    Surface b;
    b.storage = heldEnd / k;
    b.inflow = inflowEnd;
    const double shares[3] = {TableLookup(b.storage, volume_, q1_, rows_, volumeCursor_),
                              std::min(TableLookup(b.storage, volume_, q2_, rows_, volumeCursor_), cap),
                              TableLookup(b.storage, volume_, q3_, rows_, volumeCursor_)};
    double* ends[3] = {&b.outlet, &b.percolation, &b.infiltration};
    Split(outflowEnd, shares, ends);
    double outletMean, percolationMean, infiltrationMean;
    if (!emptied) {
        outletMean = 0.5 * (a.outlet + b.outlet);
        percolationMean = 0.5 * (a.percolation + b.percolation);
        infiltrationMean = 0.5 * (a.infiltration + b.infiltration);
    } else {
        // Everything held and arriving leaves, in the shares of the sub-step's rates.
        const double available = held + inflowMean;
        double parts[3] = {a.outlet + b.outlet, a.percolation + b.percolation, a.infiltration + b.infiltration};
        if (parts[0] + parts[1] + parts[2] <= 0.0) {
            parts[0] = q1_[0];
            parts[1] = std::min(q2_[0], cap);
            parts[2] = q3_[0];
        }
        double* means[3] = {&outletMean, &percolationMean, &infiltrationMean};
        Split(available, parts, means);
    }

    // ---- Soil zone: receives what the surface percolated, loses evaporation.
    const Soil sa = soil_;
    const double heldSoil = sa.storage * k;
    const double evaporationRate = evaporationPerAcre * sa.area;
    const double evaporated = std::clamp(evaporationRate, 0.0, heldSoil + percolationMean);
    const double soilInflowMean = percolationMean - evaporated;
    const double soilInflowEnd = b.percolation - evaporationRate;
    const double soilIndication = heldSoil - 0.5 * sa.Outflow() + soilInflowMean;
    // Above the table the last interval is extended.
    const int j = levelpool::LocateInterval(soilCursor_, soilRows_, soilIndication,
                                            [this, k](int r) { return SoilIndication(r, k); });
    const double soilLo = SoilIndication(j, k);
    const double soilWidth = SoilIndication(j + 1, k) - soilLo;
    const double soilSlope = soilWidth > 0.0 ? (soilOutflow_[j + 1] - soilOutflow_[j]) / soilWidth : 0.0;
    double soilOutflowEnd = soilSlope >= 1.999
                                ? std::max(0.0, soilInflowEnd)
                                : std::max(soilOutflow_[0], soilOutflow_[j] + (soilIndication - soilLo) * soilSlope);
    double heldSoilEnd = soilIndication - 0.5 * soilOutflowEnd;
    const bool soilEmptied = heldSoilEnd < 0.0;
    if (soilEmptied) {
        heldSoilEnd = 0.0;
        soilOutflowEnd = std::min(soilOutflowEnd, std::max(0.0, soilInflowEnd));
    }
    Soil sb;
    sb.storage = heldSoilEnd / k;
    sb.inflow = soilInflowEnd;
    sb.area = TableLookup(sb.storage, soilVolume_, soilArea_, soilRows_, soilVolumeCursor_);
    const double soilShares[2] = {TableLookup(sb.storage, soilVolume_, soilDown_, soilRows_, soilVolumeCursor_),
                                  TableLookup(sb.storage, soilVolume_, soilUnderdrain_, soilRows_, soilVolumeCursor_)};
    double* soilEnds[2] = {&sb.down, &sb.underdrain};
    Split(soilOutflowEnd, soilShares, soilEnds);
    double downMean, underdrainMean;
    if (!soilEmptied) {
        downMean = 0.5 * (sa.down + sb.down);
        underdrainMean = 0.5 * (sa.underdrain + sb.underdrain);
    } else {
        double parts[2] = {sa.down + sb.down, sa.underdrain + sb.underdrain};
        if (parts[0] + parts[1] <= 0.0) {
            parts[0] = soilDown_[0];
            parts[1] = soilUnderdrain_[0];
        }
        double* means[2] = {&downMean, &underdrainMean};
        Split(heldSoil + soilInflowMean, parts, means);
    }

    const double toVolume = seconds / SquareFeetPerAcre;
    volumes_.inflow += inflowMean * toVolume;
    volumes_.outflow += (outletMean + underdrainMean) * toVolume;
    volumes_.infiltration += (infiltrationMean + downMean) * toVolume;
    volumes_.filtered += soilInflowMean * toVolume;
    volumes_.underdrain += underdrainMean * toVolume;
    volumes_.soilInfiltration += downMean * toVolume;
    volumes_.soilEvaporation += evaporated * toVolume;
    surface_ = b;
    soil_ = sb;
    return true;
}

bool BioRetentionRouter::Next(float inflow, int32_t minutes, float precipitation, float evaporation, CellStep& step)
{
    ++steps_;
    const double seconds = static_cast<double>(minutes) * 60.0;
    double inflowEnd = inflow;
    if (seconds <= 0.0) {
        // A step of no length moves no water.
        surface_.inflow = std::max(0.0, inflowEnd);
        step = Written(inflowEnd);
        return true;
    }
    double evaporationPerAcre = 0.0;
    if (precipitation_) {
        inflowEnd += (precipitation - 0.25 * evaporation) * surfaceArea_ * levelpool::CubicFeetPerAcreInch / seconds;
        evaporationPerAcre = 0.75 * evaporation * levelpool::CubicFeetPerAcreInch / seconds;
    }
    const double routedEnd = std::max(0.0, inflowEnd);

    const Surface surfaceStart = surface_;
    const Soil soilStart = soil_;
    const CellVolumes volumesStart = volumes_;
    for (;;) {
        const int64_t count = levelpool::SubStepCount(seconds, maxSubStep_);
        const double h = seconds / static_cast<double>(count);
        const double k = SquareFeetPerAcre / h;
        const double rise = (inflowEnd - surfaceStart.inflow) / static_cast<double>(count);
        for (int64_t n = 1; n <= count; ++n) {
            const double end = n == count ? routedEnd : std::max(0.0, surfaceStart.inflow + rise * n);
            if (!SubStep(end, k, h, evaporationPerAcre))
                return false;
        }
        const double fit = levelpool::CoarseSubStep(std::min(
            SurfaceTimeConstant(surface_.storage, PercolationCap(k, soil_.storage)), SoilTimeConstant(soil_.storage)));
        if (h > fit) {
            surface_ = surfaceStart;
            soil_ = soilStart;
            volumes_ = volumesStart;
            maxSubStep_ = fit;
            continue;
        }
        maxSubStep_ = fit;
        break;
    }
    surfaceArea_ = TableLookup(surface_.storage, volume_, area_, rows_, volumeCursor_);
    step = Written(inflowEnd);
    return true;
}

// ---- Whole runs -------------------------------------------------------------------

namespace {

CellResult Finish(CellResult result, const BioRetentionRouter& router)
{
    result.volumes = router.Volumes();
    result.surfaceStorage = router.SurfaceStorage();
    result.soilStorage = router.SoilStorage();
    return result;
}

}  // namespace

CellResult RouteCell(const SurfaceTable& surface, const SoilTable& soil, const CellOptions& options,
                     const CellSeriesIn& in, const CellSeriesOut& out)
{
    CellResult result;
    const std::size_t n = in.inflow.size();
    const bool climate = !in.precipitation.empty();
    if (!surface.Valid() || !soil.Valid() || in.minutes.size() < n ||
        (climate && (in.precipitation.size() < n || in.evaporation.size() < n)) || out.outflow.size() < n ||
        out.netInflow.size() < n || out.soilInflow.size() < n || out.infiltration.size() < n || out.depth.size() < n) {
        result.status = StatusBadArguments;
        return result;
    }
    if (n == 0)
        return result;
    BioRetentionRouter router(surface, soil, options);
    for (std::size_t t = 0; t < n; ++t) {
        CellStep step;
        if (t == 0) {
            step = router.First(in.inflow[0], in.minutes[0]);
        } else if (!router.Next(in.inflow[t], in.minutes[t], climate ? in.precipitation[t] : 0.0f,
                                climate ? in.evaporation[t] : 0.0f, step)) {
            result.status = StatusAboveTable;
            break;
        }
        out.outflow[t] = step.outflow;
        out.netInflow[t] = step.netInflow;
        if (t > 0)
            out.soilInflow[t] = step.soilInflow;
        out.infiltration[t] = step.infiltration;
        out.depth[t] = step.depth;
        result.stepsRouted = static_cast<int64_t>(t) + 1;
    }
    return Finish(result, router);
}

CellResult RouteCellLink(const CellLinkRun& run, const SurfaceTable& surface, const SoilTable& soil,
                         const CellOptions& options)
{
    CellResult result;
    if (!surface.Valid() || !soil.Valid() || run.blockLength < 1) {
        result.status = StatusBadArguments;
        return result;
    }
    levelpool::LinkRecords files;
    result.status = files.Open({run.linkFile, run.downstreamFile, {}, run.stepIndexFile}, false, run.blockLength);
    if (result.status != StatusOk || run.stepCount < 1)
        return result;

    if ((result.status = files.Start(run.firstStep)) != StatusOk)
        return result;

    BioRetentionRouter router(surface, soil, options);
    float* inflow = files.LinkSeries(1);
    float* outflow = files.LinkSeries(2);
    float* netInflow = files.LinkSeries(4);
    float* soilInflow = files.LinkSeries(5);
    float* infiltration = files.LinkSeries(6);
    float* depth = files.LinkSeries(7);
    float* downstream = files.DownstreamSeries(1);
    const int32_t* minutes = files.Minutes();
    const float* precipitation = files.Precipitation();
    const float* evaporation = files.Evaporation();

    for (int64_t n = 1; n <= run.stepCount; ++n) {
        if (n > 1 && (result.status = files.Advance(true)) != StatusOk)
            return Finish(result, router);
        const int32_t position = files.Position();
        CellStep step;
        if (n == 1) {
            step = router.First(inflow[position], minutes[position]);
        } else if (!router.Next(inflow[position], minutes[position], precipitation[position], evaporation[position],
                                step)) {
            // Beyond the surface table: the record in progress is not written.
            result.status = StatusAboveTable;
            return Finish(result, router);
        } else {
            soilInflow[position] = step.soilInflow;
        }
        outflow[position] = step.outflow;
        netInflow[position] = step.netInflow;
        infiltration[position] = step.infiltration;
        depth[position] = step.depth;
        downstream[position] += step.outflow;
        result.stepsRouted = n;
    }
    result.status = files.WriteCurrent(true);
    return Finish(result, router);
}

}  // namespace rainmere::bioretention
