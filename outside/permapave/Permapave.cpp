#include "Permapave.h"

#include "LinkFileIO.h"

#include <algorithm>
#include <cmath>

namespace rainmere::permapave {

namespace {

constexpr double SquareFeetPerAcre = 43560.0;
constexpr double MaxSubStepSeconds = 300.0;
constexpr double InchesPerHourToFeetPerSecond = 1.0 / (12.0 * 3600.0);

bool Positive(double x)
{
    return std::isfinite(x) && x > 0.0;
}
bool NotNegative(double x)
{
    return std::isfinite(x) && x >= 0.0;
}

}  // namespace

bool PavementParameters::Valid() const
{
    return Positive(length) && Positive(width) && NotNegative(slope) && NotNegative(surfaceRate) &&
           Positive(cellLength) && Positive(cellDepth) && Positive(cellWidth) && cells >= 1 && cells <= MaxCells &&
           NotNegative(bedSlope) && Positive(porosityPercent) && porosityPercent <= 100.0 &&
           NotNegative(nativeConductivity);
}

bool PavementParameters::CellsTooLong() const
{
    return bedSlope > 0.0 && bedSlope * cellLength > cellDepth * (1.0 + 1e-6);
}

PavementRouter::PavementRouter(const PavementParameters& parameters)
    : p_(parameters), planArea_(parameters.length * parameters.width * std::cos(std::atan(parameters.slope))),
      porosity_(parameters.porosityPercent / 100.0),
      surfaceRate_(parameters.surfaceRate * InchesPerHourToFeetPerSecond),
      soilRate_(parameters.nativeConductivity * InchesPerHourToFeetPerSecond),
      cells_(static_cast<std::size_t>(parameters.cells), 0.0)
{
    const double s = p_.bedSlope, lc = p_.cellLength, dc = p_.cellDepth, wc = p_.cellWidth;
    wedgeFull_ = porosity_ * wc * s * lc * lc / 2.0;
    if (s > 0.0 && dc <= s * lc)
        capacity_ = porosity_ * wc * dc * dc / (2.0 * s);
    else
        capacity_ = porosity_ * wc * (lc * dc - s * lc * lc / 2.0);
}

// Length of cell bottom under water when the cell holds `volume` ft3.
double PavementRouter::WettedLength(double volume) const
{
    if (volume <= 0.0)
        return 0.0;
    if (p_.bedSlope <= 0.0 || volume >= wedgeFull_)
        return p_.cellLength;
    return std::sqrt(2.0 * volume / (porosity_ * p_.cellWidth * p_.bedSlope));
}

// Depth of water at the cell's check dam.
double PavementRouter::Depth(double volume) const
{
    if (volume <= 0.0)
        return 0.0;
    const double s = p_.bedSlope;
    if (s > 0.0 && volume < wedgeFull_)
        return s * WettedLength(volume);
    return volume / (porosity_ * p_.cellWidth * p_.cellLength) + s * p_.cellLength / 2.0;
}

PavementStep PavementRouter::Step(float inflow, std::int32_t minutes, float precipitation, float evaporation)
{
    PavementStep step;
    if (minutes <= 0) {
        double deepest = 0.0;
        for (double v : cells_)
            deepest = std::max(deepest, Depth(v));
        step.level = static_cast<float>(deepest);
        return step;
    }
    const double seconds = 60.0 * minutes;
    const double runOn = std::max(0.0, static_cast<double>(inflow)) * seconds;
    const double rain = std::max(0.0, static_cast<double>(precipitation)) / 12.0 * planArea_;
    const double evaporated = std::min(rain, std::max(0.0, static_cast<double>(evaporation)) / 12.0 * planArea_);
    const double supply = runOn + rain - evaporated;

    const auto subSteps = static_cast<int>(std::ceil(seconds / MaxSubStepSeconds - 1e-9));
    const double h = seconds / subSteps;
    const double supplyPerSubStep = supply / subSteps;
    const double surfaceCapacity = surfaceRate_ * planArea_ * h;
    const double share = 1.0 / static_cast<double>(cells_.size());
    const double soilCapacityPerLength = soilRate_ * p_.cellWidth * h;
    double surfaceRunoff = 0.0, spilled = 0.0, infiltrated = 0.0;
    for (int j = 0; j < subSteps; ++j) {
        const double intoGravel = std::min(supplyPerSubStep, surfaceCapacity);
        surfaceRunoff += supplyPerSubStep - intoGravel;
        double spill = 0.0;
        for (double& v : cells_) {
            v += intoGravel * share + spill;
            const double f = std::min(v, soilCapacityPerLength * WettedLength(v));
            v -= f;
            infiltrated += f;
            spill = std::max(0.0, v - capacity_);
            v -= spill;
        }
        spilled += spill;
    }
    double deepest = 0.0;
    for (double v : cells_)
        deepest = std::max(deepest, Depth(v));

    volumes_.inflow += runOn;
    volumes_.precipitation += rain;
    volumes_.evaporation += evaporated;
    volumes_.surfaceRunoff += surfaceRunoff;
    volumes_.outflow += surfaceRunoff + spilled;
    volumes_.infiltration += infiltrated;

    step.outflow = static_cast<float>((surfaceRunoff + spilled) / seconds);
    step.netInflow = static_cast<float>(supply / seconds);
    step.infiltration = static_cast<float>(infiltrated / seconds);
    step.level = static_cast<float>(deepest);
    return step;
}

PavementVolumes PavementRouter::Volumes() const
{
    PavementVolumes v = volumes_;
    for (double* x : {&v.inflow, &v.precipitation, &v.evaporation, &v.surfaceRunoff, &v.outflow, &v.infiltration})
        *x /= SquareFeetPerAcre;
    return v;
}

double PavementRouter::Storage() const
{
    double total = 0.0;
    for (double v : cells_)
        total += v;
    return total / SquareFeetPerAcre;
}

using linkfileio::OpenExisting;

PavementResult RoutePavement(const PavementRun& run, const PavementParameters& parameters)
{
    PavementResult result;
    if (!parameters.Valid()) {
        result.status = PermapaveBadParameters;
        return result;
    }
    if (run.firstStep < 1 || run.recordCount < 0 || run.blockLength < 1 ||
        linkfileio::SameFile(run.linkFile, run.downstreamFile)) {
        result.status = PermapaveBadArguments;
        return result;
    }
    statcal::SeriesFile link, downstream;
    statcal::StepIndexFile steps;
    if (!OpenExisting(link, run.linkFile, run.blockLength) ||
        !OpenExisting(downstream, run.downstreamFile, run.blockLength) ||
        !steps.Open(run.stepIndexFile, statcal::FileMode::Read, run.blockLength)) {
        result.status = PermapaveOpenFailed;
        return result;
    }
    PavementRouter router(parameters);
    const auto n = static_cast<std::size_t>(run.blockLength);
    std::vector<float> own(link.RecordValues()), down(downstream.RecordValues());
    std::vector<std::int32_t> minutes(n);
    std::vector<float> precipitation(n), evaporation(n);
    const std::int64_t firstRecord = statcal::RecordOfStep(run.firstStep, run.blockLength);
    const std::int64_t lastStep = std::int64_t{run.recordCount} * run.blockLength;
    for (std::int64_t k = firstRecord; k <= run.recordCount; ++k) {
        if (!link.ReadRecord(k, own) || !downstream.ReadRecord(k, down) ||
            !steps.ReadRecord(k, minutes, precipitation, evaporation)) {
            result.status = PermapaveReadFailed;
            return result;
        }
        const auto [from, to] = linkfileio::StepsInRecord(k, run.firstStep, lastStep, run.blockLength);
        for (std::size_t i = from; i < to; ++i) {
            const PavementStep step = router.Step(own[i], minutes[i], precipitation[i], evaporation[i]);
            own[n + i] = step.outflow;
            own[3 * n + i] = step.netInflow;
            own[5 * n + i] = step.infiltration;
            own[6 * n + i] = step.level;
            down[i] += step.outflow;
        }
        if (!link.WriteRecord(k, own) || !downstream.WriteRecord(k, down)) {
            result.status = PermapaveWriteFailed;
            return result;
        }
    }
    result.volumes = router.Volumes();
    result.finalStorage = router.Storage();
    if (parameters.CellsTooLong())
        result.status = PermapaveCellsTooLong;
    return result;
}

}  // namespace rainmere::permapave
