// One trial of a facility: its table, the routing of the record through it, the
// statistics of the compliance series and the comparison with the predeveloped curve.
#include "Optimize.h"

#include "Basinvol.h"
#include "Crestrate.h"
#include "ExceedMatch.h"
#include "Outworks.h"
#include "Peakfill.h"
#include "Pondtable.h"
#include "SeasonWindows.h"
#include "Soakpond.h"
#include "StatCalendar.h"
#include "Storwalk.h"

#include <algorithm>
#include <cmath>

namespace rainmere::optimize {

namespace {

constexpr float NoQuantile = 99999.0f;
constexpr float NotCompared = 99999.0f;

float Usable(float quantile, float flowMax)
{
    return quantile == NoQuantile ? flowMax : quantile;
}

// Levels as the post-developed duration curves have them: 200 equal classes of `width`
// with the first four held below fractions of the 2-year flow.
void PostLevels(Curve& levels, float width, float q2)
{
    static constexpr float caps[4] = {0.04f, 0.08f, 0.5f, 1.0f};
    for (int32_t i = 0; i < 200; ++i)
        levels[i] = static_cast<float>(i) * width;
    for (int32_t i = 1; i <= 4; ++i)
        levels[i] = std::min(levels[i], caps[i - 1] * q2);
    levels[200] = 200.0f * width;
}

// Both curves' class counts in one pass over the series; `aboveB` counts the values above
// curve B's top level.
void CountClasses(std::span<const float> series, const Curve& levelsA, const Curve& levelsB, stats::ClassCounts& a,
                  stats::ClassCounts& b, int64_t& aboveB)
{
    a.fill(0);
    b.fill(0);
    aboveB = 0;
    const stats::DurationClassifier classA(levelsA), classB(levelsB);
    const float topB = levelsB[200];
    for (const float value : series) {
        const float v = std::max(0.0f, value);
        aboveB += v > topB;
        ++a[static_cast<std::size_t>(classA(v))];
        ++b[static_cast<std::size_t>(classB(v))];
    }
}

}  // namespace

bool Passes(const Excursions& e)
{
    const auto& x = e.x;
    if (!e.compared || (x[0] == NotCompared && x[1] == NotCompared && x[2] == NotCompared))
        return false;
    return x[0] <= 0.0f && x[1] <= 0.0f && x[2] <= 10.0f && x[3] <= 50.0f;
}

std::array<double, 4> Constraints(const Excursions& e)
{
    std::array<double, 4> g{10.0, 10.0, 10.0, 10.0};
    if (!e.compared)
        return g;
    static constexpr std::array<double, 4> limits{0.0, 0.0, 10.0, 50.0};
    for (std::size_t i = 0; i < 4; ++i)
        g[i] = std::clamp((static_cast<double>(e.x[i]) - limits[i]) / 100.0, -2.0, 10.0);
    return g;
}

namespace {

constexpr std::array<double, 4> Limits{0.0, 0.0, 10.0, 50.0};

bool IsPercentage(float value)
{
    return std::isfinite(value) && value != NotCompared;
}

// -1 when a is nearer to passing than b, 1 when b is, 0 when the rule cannot tell them apart
// but by their sizes.
int CompareNearness(const Trial& a, const Trial& b)
{
    if (a.built != b.built)
        return a.built ? -1 : 1;
    if (!a.built)
        return 0;
    const int32_t failedA = LimitsFailed(a.excursions), failedB = LimitsFailed(b.excursions);
    if (failedA != failedB)
        return failedA < failedB ? -1 : 1;
    const double excessA = ExcessOverLimits(a.excursions), excessB = ExcessOverLimits(b.excursions);
    if (excessA != excessB)
        return excessA < excessB ? -1 : 1;
    return 0;
}

}  // namespace

int32_t LimitsFailed(const Excursions& e)
{
    int32_t failed = 0;
    for (std::size_t i = 0; i < 4; ++i)
        failed += !(static_cast<double>(e.x[i]) <= Limits[i]) || !IsPercentage(e.x[i]);
    return failed;
}

double ExcessOverLimits(const Excursions& e)
{
    double excess = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        const double over = static_cast<double>(e.x[i]) - Limits[i];
        if (IsPercentage(e.x[i]) && over > 0.0)
            excess += over;
    }
    return excess;
}

bool NearerToPassing(const Trial& a, double sizeA, const Trial& b, double sizeB)
{
    const int order = CompareNearness(a, b);
    return order != 0 ? order < 0 : sizeA > sizeB;
}

bool Improves(const Trial& a, const Trial& b)
{
    return CompareNearness(a, b) < 0;
}

Outlet OutletOf(const PondSettings& pond, const PondDesign& d)
{
    Outlet o;
    const float crest = pond.floorElevation + pond.depth;
    const int32_t n = std::clamp(d.orifices, 0, MaxOrifices);
    for (int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        o.type[k] = outworks::CircularOrifice;
        o.parameter[0 * 8 + k] = d.invert[k];
        o.parameter[1 * 8 + k] = d.diameter[k];
        // Parameters 3 and 4 stay 0: a plain orifice with the sharp-edged coefficient.
    }
    o.type[static_cast<std::size_t>(n)] = outworks::CircularRiser;
    o.devices = n + 1;
    o.riser = {crest, d.riserDiameter, 0.0f, 0.0f, 0.0f, 1.0f};
    o.damCrest = crest + 1.0f;
    return o;
}

namespace {

constexpr double Pi = 3.141592653589793;

double RiserWeir(double d, double h)
{
    const double r = h / (d / 2.0);
    const double c = 3.3811 - 0.1163 * r + 0.8312 * r * r - 4.772 * r * r * r + 2.6597 * r * r * r * r;
    return c * Pi * d * h * std::sqrt(h);
}

double RiserOrifice(double d, double h)
{
    return 0.5 * Pi / 4.0 * d * d * std::sqrt(2.0 * 32.2 * h);
}

}  // namespace

double RiserCapacity(double d, double h)
{
    if (!(d > 0.0) || !(h > 0.0))
        return 0.0;
    return h <= d / 2.0 ? RiserWeir(d, h) : RiserOrifice(d, h);
}

float RiserDiameterFor(float peak)
{
    // The rating passes less as an orifice just above half the diameter than as a weir just
    // below it: the smaller of the two forms at the design head keeps the riser passing the
    // peak at every head up to the dam crest.
    for (int k = 2; k <= 24; ++k) {
        const double d = 0.5 * k;
        const double h = RiserDesignHead;
        if (std::min(RiserWeir(d, h), RiserOrifice(d, h)) >= peak)
            return static_cast<float>(d);
    }
    return 12.0f;
}

bool BuildPondTable(const PondSettings& pond, const PondDesign& d, FacilityTable& t)
{
    t = FacilityTable{};
    const Outlet o = OutletOf(pond, d);
    const float width = d.length / pond.lengthWidthRatio;

    basinvol::BasinInput basin;
    basin.lengthPond = d.length;
    basin.lengthWidthRatio = pond.lengthWidthRatio;
    basin.floorElevation = pond.floorElevation;
    basin.depthMax = o.damCrest - pond.floorElevation;
    basin.sideSlope = pond.sideSlope;
    const basinvol::BasinTable volume = basinvol::Basinvolume(basin);
    if (volume.status != basinvol::BasinvolOk || volume.rowCount < 2)
        return false;

    outworks::OutletRatingInput in;
    in.numberDevices = o.devices;
    in.pondFloorElevation = pond.floorElevation;
    in.topElevation = o.damCrest;
    in.deviceType = o.type;
    in.lengthPond = d.length;
    in.widthPond = width;
    in.deviceParameter = o.parameter;
    in.riserParameter = o.riser;
    const outworks::OutletRating rating = outworks::DischargeRatingCurve(in);
    if (rating.status != outworks::RatingOk || rating.rowCount < 2 || rating.rowCount > TableRows)
        return false;

    const auto rows = static_cast<std::size_t>(rating.rowCount);
    const pondtable::PondTable joined = pondtable::JoinTables(
        std::span<const float>(rating.stage.data(), rows), std::span<const float>(rating.discharge.data(), rows), 1,
        std::span<const float>(volume.stage.data(), static_cast<std::size_t>(volume.rowCount)),
        std::span<const float>(volume.volume.data(), static_cast<std::size_t>(volume.rowCount)), o.riser[0]);
    if (joined.status != pondtable::PondtableOk || joined.rowCount < 2 || joined.rowCount > TableRows)
        return false;
    t.rows = joined.rowCount;
    std::copy_n(joined.stage.begin(), t.rows, t.stage.begin());
    std::copy_n(joined.storage.begin(), t.rows, t.storageCubicFeet.begin());
    std::copy_n(joined.discharge.begin(), t.rows, t.discharge.begin());
    // The interface stores the cubic feet over 43,560 as the link's table, and the run
    // routes that table: the trial routes the same numbers.
    for (int32_t r = 0; r < t.rows; ++r)
        t.storageAcreFeet[static_cast<std::size_t>(r)] = t.storageCubicFeet[static_cast<std::size_t>(r)] / 43560.0f;
    t.top = std::min(o.damCrest, t.stage[static_cast<std::size_t>(t.rows - 1)]);

    const auto& s = pond.infiltration;
    if ((s.hydraulicConductivity > 0.0f && s.infiltOption == 0) || (s.infiltConst > 0.0f && s.infiltOption == 1)) {
        soakpond::PrismaticPond prism{pond.floorElevation, d.length, width, pond.sideSlope};
        const soakpond::InfiltrationColumn c =
            soakpond::Soakpond(s, prism, std::span<const float>(t.stage.data(), static_cast<std::size_t>(t.rows)));
        if (c.status != soakpond::SoakOk)
            return false;
        t.baseRate = c.baseRate;
        std::copy_n(c.infiltration.begin(), t.rows, t.infiltration.begin());
    }
    return true;
}

void ComputeStatistics(std::span<const float> series, const Record& record, const Standard& standard,
                       SeriesStatistics& out)
{
    // The steps before the first water year are read past; `n` counts the steps analysed.
    const int64_t firstStep = std::clamp<int64_t>(record.firstStep, 1, static_cast<int64_t>(series.size()) + 1);
    const int64_t lastStep = static_cast<int64_t>(series.size());
    const auto n = lastStep - firstStep + 1;
    const std::span<const float> years = series.subspan(static_cast<std::size_t>(firstStep - 1));
    const stats::WindowDates window = stats::WaterYearWindow;
    const int32_t mode = stats::WindowMode(window);
    const int32_t baseDay = statcal::DateToDay(1, 10, record.firstWaterYear - 1);

    // Annual maxima of the water years, as the flood statistics take them.
    int32_t count = 0;
    float largestFlow = 0.0f;
    for (int32_t year = record.firstWaterYear; count < MaxAnnualMaxima; ++year) {
        const stats::StepRange w = stats::WindowSteps(window, mode, year, baseDay, record.stepMinutes, firstStep);
        if (w.first > lastStep)
            break;
        const int64_t last = std::min(w.last, lastStep);
        float maximum = -999.0f;
        int64_t at = 0;
        for (int64_t t = w.first; t <= last; ++t) {
            const float v = series[static_cast<std::size_t>(t - 1)];
            if (v > maximum) {
                maximum = v;
                at = t;
            }
        }
        if (at == 0)
            continue;
        out.annualMaxima[static_cast<std::size_t>(count)] = maximum;
        const int32_t dayNo =
            baseDay + static_cast<int32_t>((at - firstStep) * static_cast<int64_t>(record.stepMinutes) / 1440);
        statcal::DayToDate(dayNo, out.day[static_cast<std::size_t>(count)], out.month[static_cast<std::size_t>(count)],
                           out.year[static_cast<std::size_t>(count)]);
        largestFlow = std::max(largestFlow, maximum);
        ++count;
    }
    out.annualCount = count;
    std::copy_n(out.annualMaxima.begin(), count, out.ranked.begin());
    std::sort(out.ranked.begin(), out.ranked.begin() + count);
    std::array<float, MaxAnnualMaxima> positions{};
    for (int32_t i = 0; i < count; ++i)
        positions[static_cast<std::size_t>(i)] = statcal::GringortenReturnPeriod(count, i + 1);
    out.quantiles.fill(0.0f);
    peakfill::InterpolatePeakFlow(std::span<const float>(out.ranked.data(), static_cast<std::size_t>(count)),
                                  std::span<const float>(positions.data(), static_cast<std::size_t>(count)),
                                  std::span<float, 10>(out.quantiles.data(), 10));
    // Position 9, the adjusted 50-year flow, is the flood statistics' second GEV fit.
    const std::span<const float> ranked(out.ranked.data(), static_cast<std::size_t>(count));
    if (count > 0 && out.ranked[static_cast<std::size_t>(count - 1)] > 0.00005f)
        out.quantiles[8] = crestrate::AdjustedFiftyYearFlow(crestrate::FitAnnualMaxima(ranked));
    int32_t status = 0;
    out.lMoments.fill(0.0f);
    if (count > 0)
        statcal::LMomentStats(out.ranked.data(), count, out.lMoments.data(), status);
    out.flowMax = largestFlow;

    // The two duration curves, as the post-developed duration statistics make them: on the
    // predeveloped point of compliance's design flows, up to the series' own largest flow.
    const float q2 = standard.designQ2;
    const float q5 = standard.designQ5;
    const float q50 = standard.designQ50;
    const float qtop = std::max(0.00001f, out.flowMax);
    PostLevels(out.levelsA, qtop / 200.0f, q2);
    out.levelsA[200] = qtop;
    PostLevels(out.levelsB, standard.classWidth, q2);
    if (out.flowMax <= 0.00001f) {
        std::fill(out.levelsA.begin(), out.levelsA.begin() + 200, 0.0f);
        std::fill(out.levelsB.begin(), out.levelsB.begin() + 200, 0.0f);
        out.levelsA[200] = out.levelsB[200] = qtop;
        stats::AllZeroProbabilities(out.probabilitiesA, n);
        stats::AllZeroProbabilities(out.probabilitiesB, n);
        return;
    }
    stats::ClassCounts countsA{}, countsB{};
    int64_t above = 0;
    CountClasses(years, out.levelsA, out.levelsB, countsA, countsB, above);
    stats::ExceedanceProbabilities(countsA, static_cast<double>(n), out.probabilitiesA);
    if (countsA[200] > 0)
        out.probabilitiesA[200] = 1.0f / static_cast<float>(n);
    stats::ExceedanceProbabilities(countsB, static_cast<double>(n), out.probabilitiesB);
    out.probabilitiesB[200] =
        countsB[200] + above > 0
            ? static_cast<float>(static_cast<double>(countsB[200] + above) / static_cast<double>(n))
            : stats::FloorProbability;

    const stats::CurveValues logA = stats::LogProbabilities(out.probabilitiesA);
    const stats::CurveValues logB = stats::LogProbabilities(out.probabilitiesB);
    const float design[4] = {q50, q5, q2, 0.5f * q2};
    stats::DurationCurve a{out.levelsA, out.probabilitiesA};
    for (const float v : design)
        if (v < out.flowMax && v < a.levels[199])
            stats::FitDesignFlow(a, logA, v, 6, 200);
    stats::DurationCurve b{out.levelsB, out.probabilitiesB};
    int32_t nB = Levels;
    for (int32_t k = 0; k < Levels; ++k)
        if (b.probabilities[k] <= stats::FloorProbability) {
            nB = k;
            break;
        }
    if (nB >= 2) {
        const std::span<const float> tableB(logB.data(), static_cast<std::size_t>(nB));
        for (const float v : design)
            if (v < out.flowMax && v < b.levels[nB - 2])
                stats::FitDesignFlow(b, tableB, v, 6, nB - 1);
    }
    out.levelsA = a.levels;
    out.probabilitiesA = a.probabilities;
    out.levelsB = b.levels;
    out.probabilitiesB = b.probabilities;
}

namespace {

bool Names(const DurationLevel& level)
{
    return level.position >= 1 && level.position <= QuantileCount && level.fraction > 0.0f;
}

// Level `level` on quantiles `q` whose largest flow is `flowMax`.
float LevelFlow(const DurationLevel& level, std::span<const float, QuantileCount> q, float flowMax)
{
    return Usable(q[static_cast<std::size_t>(level.position - 1)], flowMax) * level.fraction;
}

}  // namespace

bool SetLevels(Standard& s, const DurationLevels& levels, std::span<const float, QuantileCount> q)
{
    if (!std::all_of(levels.begin(), levels.end(), Names))
        return false;
    s.levels = levels;
    s.qlow = LevelFlow(levels[0], q, s.preMax);
    s.qmid = LevelFlow(levels[1], q, s.preMax);
    s.qtop = LevelFlow(levels[2], q, s.preMax);
    s.qsub = s.qmid + (s.qtop - s.qmid) / 2.0f;
    for (int32_t p = levels[1].position + 1; p < levels[2].position; ++p) {
        const float flow = Usable(q[static_cast<std::size_t>(p - 1)], s.preMax);
        if (flow >= s.qmid) {
            s.qsub = flow;
            break;
        }
    }
    return true;
}

Excursions Compare(const Standard& s, const SeriesStatistics& post)
{
    exceedmatch::CompareInput in;
    in.p = s.preLevels;
    in.ep = s.preProbabilities;
    in.a = post.levelsA;
    in.ea = post.probabilitiesA;
    in.b = post.levelsB;
    in.eb = post.probabilitiesB;
    in.qlow = s.qlow;
    in.qmid = s.qmid;
    in.qsub = s.qsub;
    in.qtop = s.qtop;
    // The post-developed side stands on the series' own quantiles at the standard's levels.
    const std::span<const float, QuantileCount> postQuantiles(post.quantiles);
    const float postLow = LevelFlow(s.levels[0], postQuantiles, post.flowMax);
    const float postMid = LevelFlow(s.levels[1], postQuantiles, post.flowMax);
    const float postTop = LevelFlow(s.levels[2], postQuantiles, post.flowMax);
    in.qtopPost = postTop;
    in.preMax = s.preMax;
    in.postMax = post.flowMax;
    exceedmatch::CompareResult r;
    const int16_t outcome = exceedmatch::CompareDurationCurves(in, r);

    Excursions e;
    e.compared = true;
    auto& x = e.x;
    if (outcome == exceedmatch::Compared || outcome == exceedmatch::NoPreFlow)
        x = {r.probabilityAtLow, r.lowerRange, r.upperRange, r.upperShare};
    if (outcome == exceedmatch::Compared) {
        e.lowProbability = std::pow(10.0f, r.lambdaLow);
        e.topProbability = std::pow(10.0f, r.lambdaTop);
    } else if (outcome == exceedmatch::NoPreFlow) {
        if (postLow < s.qlow)
            x[0] = 0.0f;
        if (postMid < s.qmid)
            x[1] = 0.0f;
        if (postTop < s.qtop)
            x[2] = x[3] = 0.0f;
    } else {
        x = {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return e;
}

namespace {

// Routes the record through the trial's table and compares the compliance series.
void RouteAndCompare(Trial& trial, const Record& record, const Standard& standard, std::vector<float>& scratch)
{
    const FacilityTable& t = trial.table;
    const auto rows = static_cast<std::size_t>(t.rows);
    const std::array<float, TableRows> area{};
    storwalk::PondTable table{std::span<const float>(t.stage.data(), rows), std::span<const float>(area.data(), rows),
                              std::span<const float>(t.storageAcreFeet.data(), rows),
                              std::span<const float>(t.discharge.data(), rows),
                              std::span<const float>(t.infiltration.data(), rows)};
    if (!table.Valid())
        return;
    storwalk::PondOptions options;
    options.startStage = t.stage[0];
    storwalk::LevelPoolRouter router(table, options);

    const std::size_t n = record.inflow.size();
    scratch.resize(n);
    const bool other = !record.otherInflow.empty();
    for (std::size_t i = 0; i < n; ++i) {
        const storwalk::PondStep step = i == 0 ? router.First(record.inflow[0], record.stepMinutes)
                                               : router.Next(record.inflow[i], record.stepMinutes, 0.0f, 0.0f);
        scratch[i] = other ? record.otherInflow[i] + step.outflow : step.outflow;
        // A facility its inflow overflows, or whose water tops it, has failed: the rest of
        // the record is not routed.
        if (router.AboveTable() || step.stage > t.top) {
            trial.held = static_cast<double>(i) / static_cast<double>(n);
            return;
        }
    }
    trial.built = true;
    ComputeStatistics(scratch, record, standard, trial.statistics);
    trial.excursions = Compare(standard, trial.statistics);
    trial.passes = Passes(trial.excursions);
}

}  // namespace

Trial EvaluatePond(const PondSettings& pond, const PondDesign& design, const Record& record, const Standard& standard,
                   std::vector<float>& scratch)
{
    Trial trial;
    if (BuildPondTable(pond, design, trial.table))
        RouteAndCompare(trial, record, standard, scratch);
    return trial;
}

bool BuildTrenchTable(const soakditch::TrenchInput& trench, FacilityTable& t)
{
    t = FacilityTable{};
    const soakditch::TrenchTable lib = soakditch::Soakditch(trench);
    if (lib.status != soakditch::SoakditchOk || lib.rowCount < 2 || lib.rowCount > TableRows)
        return false;
    // The table starts at its last dry row, as the routing keeps it.
    int32_t firstWet = 0;
    while (firstWet < lib.rowCount && !(lib.storage[static_cast<std::size_t>(firstWet)] > 0.00001f))
        ++firstWet;
    if (firstWet == 0 || firstWet == lib.rowCount)
        return false;
    for (int32_t r = firstWet - 1; r < lib.rowCount; ++r, ++t.rows) {
        const auto from = static_cast<std::size_t>(r), to = static_cast<std::size_t>(t.rows);
        t.stage[to] = lib.stage[from];
        t.storageAcreFeet[to] = r == firstWet - 1 ? 0.0f : lib.storage[from];
        t.storageCubicFeet[to] = t.storageAcreFeet[to] * 43560.0f;
        t.discharge[to] = r == firstWet - 1 ? 0.0f : lib.discharge[from];
        t.infiltration[to] = r == firstWet - 1 ? 0.0f : lib.infiltration[from];
    }
    t.baseRate = lib.baseRate;
    t.top = t.stage[static_cast<std::size_t>(t.rows - 1)];
    return true;
}

Trial EvaluateTrench(const soakditch::TrenchInput& trench, const Record& record, const Standard& standard,
                     std::vector<float>& scratch)
{
    Trial trial;
    if (BuildTrenchTable(trench, trial.table))
        RouteAndCompare(trial, record, standard, scratch);
    return trial;
}

}  // namespace rainmere::optimize
