// Optimize: sizes the optimiser's target facility, a pond (bottom length, the width from the
// length-to-width ratio, and its outlet orifices under a riser) or an infiltration trench
// (the one dimension its option code names), so that the flow-duration standard holds at
// the point of compliance with the least facility. A pond's option code names its kind and
// the search: 0 a detention pond searched in full, 1 a detention pond whose search ends at
// its first passing candidate (status 115), 2 an infiltration pond, whose only outlet is its
// riser and which lets the rest of its water into the soil, sized by its length alone.
//
// Every trial does what the routing and the statistics would do with that facility, in
// memory: it builds the facility's stage-storage-discharge table with the same table
// routines the routing uses (basin volume, outlet rating, joining, floor infiltration),
// routes the target's inflow through it by level pool (Storwalk's router), forms the
// compliance series (the outflow, plus the other inflow of the downstream link when the
// point of compliance lies there), takes its annual maxima and flood quantiles and its two
// duration curves as the flood and duration statistics do, and compares them with the
// predeveloped curve by the duration comparison the compliance verdict uses. A trial whose
// table cannot be built, or whose routing rises above its table or its stage above the
// facility's top (a pond's dam crest), is a failed trial: it counts as failing the
// standard, never as an error.
//
// The series are read once from the files the input file names and stay in memory for
// every trial. The standard is the flow-duration standard of the run's standards file, its
// three levels each a flood quantile times a fraction, written into the input file by the
// interface; a file without them means the shipped standard: half the predeveloped 2-year
// flow up to the 2-year flow (no excursion), the 2-year up to the 50-year flow (at most
// 10 % excursion, at most half the levels above), and no higher post-developed 50-year
// flow. The limits are those of the run's verdict, which no file changes.
//
// Search: NLopt's COBYLA (Powell's constrained optimisation by linear approximations) over
// the design variables scaled to [0, 1] with bounds: the objective is the facility's size
// and the four excursions are inequality constraints. COBYLA is chosen because it is the
// derivative-free method among NLopt's that takes nonlinear inequality constraints
// directly; the excursions are step-like in the design (duration curves count steps), so
// no gradient exists, and BOBYQA, which takes only bounds, would need a penalty that is
// not smooth at the very boundary the search must find. A coarse scan of the size with the
// start outlet, narrowed once the step from failing to passing is bracketed, gives COBYLA a
// start at that boundary, and a narrowing of the size alone, with the outlet of the best
// design held, closes the last gap. The scan and the narrowings evaluate their points four
// at a time, in parallel. The smallest passing trial of all is the result; when none
// passes, the trial nearest to passing (NearerToPassing) is returned (status 112): one the
// record can be routed through whenever any was, so that the design handed back routes; when
// no trial routed the record, no design is handed back (status 500).
#pragma once

#include "DurationCurve.h"
#include "PondInfiltration.h"
#include "Soakditch.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rainmere::optimize {

inline constexpr int32_t Levels = stats::CurveLevels;  // 201
using Curve = std::array<float, Levels>;
inline constexpr int32_t MaxAnnualMaxima = 250;
inline constexpr int32_t TableRows = 100;
inline constexpr int32_t MaxOrifices = 3;
// The orifices a detention pond's search sizes under its riser, quick or full.
inline constexpr int32_t DetentionOrifices = 2;

// Statuses (the interface's table of codes decides how each is shown).
inline constexpr int32_t Complete = 0;
inline constexpr int32_t InputFileError = 102;    // the input file is missing or lacks a key
inline constexpr int32_t BadArguments = 103;      // an argument the call cannot use (time step, option, counts)
inline constexpr int32_t BadPond = 104;           // ratio, depth or side slopes that describe no pond
inline constexpr int32_t BadTrench = 105;         // trench values that describe no trench
inline constexpr int32_t SeriesReadError = 110;   // a series file that cannot be read over the record
inline constexpr int32_t SearchFailure = 120;     // the search itself failed (no memory, no thread)
inline constexpr int32_t NoPassingDesign = 112;   // best parameter set returned for manual iterations
inline constexpr int32_t QuickCandidate = 115;    // the quick search's first passing candidate
inline constexpr int32_t AllFlowsNearZero = 124;  // the target's inflow is (nearly) zero throughout
inline constexpr int32_t NoPreFlowStatus = 145;   // the predeveloped flows are zero: nothing to match
inline constexpr int32_t BadPondDepth = 161;      // the riser crest at or below the pond's floor
inline constexpr int32_t BadPondRatio = 162;      // a length-to-width ratio at or below 0
inline constexpr int32_t BadPondSideSlope = 163;  // a negative side slope
inline constexpr int32_t RecordTooShort = 500;    // no complete water years to judge: the record is too short
inline constexpr int32_t NoRoutedDesign = 500;    // every trial overflowed or topped its facility: nothing to return

// One level of the flow-duration standard: the flood quantile at `position` (1-based, 1 to
// 10) times `fraction`, taken of the predeveloped quantiles for the thresholds and of the
// compliance series' own for the comparison's post-developed side.
struct DurationLevel {
    int32_t position = 2;
    float fraction = 1.0f;
};
inline constexpr int32_t DurationLevelCount = 3;
using DurationLevels = std::array<DurationLevel, DurationLevelCount>;
// The shipped standard: half the 2-year, the 2-year and the 50-year flow.
inline constexpr DurationLevels ShippedLevels{{{2, 0.5f}, {2, 1.0f}, {6, 1.0f}}};
inline constexpr int32_t QuantileCount = 10;

// The predeveloped side of the comparison and the thresholds of the standard (cfs).
struct Standard {
    DurationLevels levels = ShippedLevels;
    // The predeveloped point of compliance's flood quantiles (99999 beyond the record).
    std::array<float, QuantileCount> preQuantiles{};
    Curve preLevels{}, preProbabilities{};
    float classWidth = 0.0f;  // of the predeveloped levels
    float qlow = 0.0f, qmid = 0.0f, qsub = 0.0f, qtop = 0.0f;
    float preMax = 0.0f;
    // The predeveloped point of compliance's 2-, 5- and 50-year flows (its largest flow in
    // place of one beyond the record): the post-developed duration curves hold their first
    // levels below fractions of its 2-year flow and have these three flows fitted in, as the
    // run's duration statistics build them, so that a trial is judged on the same curves.
    float designQ2 = 0.0f, designQ5 = 0.0f, designQ50 = 0.0f;
};

// Sets the standard's levels and its four thresholds on the predeveloped flood quantiles
// (99999, beyond the record, counts as `preMax`) as the run's duration comparison takes
// them: each level's quantile times its fraction, and as intermediate threshold the first
// quantile between the second and the third level's positions that reaches the second
// threshold, else halfway from the second to the third. False when a level names no
// quantile or no positive fraction (nothing is changed then).
// `standard.preMax` must be set first.
bool SetLevels(Standard& standard, const DurationLevels& levels, std::span<const float, QuantileCount> preQuantiles);

// The series every trial routes, at the base step, from the start of the run to the end of
// the complete water years. A run that starts on another day than 1 October puts the first
// of them past step 1: the steps before `firstStep` are routed (they fill the facility as
// the run does) but take no part in the statistics.
struct Record {
    std::vector<float> inflow;       // the target's inflow
    std::vector<float> otherInflow;  // what else reaches the compliance point; empty when the target is it
    int32_t stepMinutes = 15;
    int32_t firstWaterYear = 0;  // named by the calendar year in which it ends
    int64_t firstStep = 1;       // the step that begins at 00:00 on 1 October before the first water year
};

// A pond's fixed values: everything but its length and outlet.
struct PondSettings {
    float lengthWidthRatio = 1.0f;
    float floorElevation = 0.0f;
    float depth = 0.0f;            // floor to riser crest (ft)
    float invertElevation = 0.0f;  // of the lowest orifice
    std::array<float, 5> sideSlope{};
    soakpond::InfiltrationSettings infiltration;
    int32_t orifices = 1;  // 0 (an infiltration pond: the riser alone) to 3 under the riser
};

struct PondDesign {
    float length = 0.0f;                        // bottom length (ft); width = length / ratio
    int32_t orifices = 1;                       // 0: the riser is the only outlet
    std::array<float, MaxOrifices> diameter{};  // ft
    std::array<float, MaxOrifices> invert{};    // elevation (ft); orifice 1 at the pond's invert
    float riserDiameter = 1.0f;                 // ft
};

// The outlet as the structure record keeps it.
struct Outlet {
    int32_t devices = 0;
    std::array<int32_t, 8> type{};
    std::array<float, 40> parameter{};  // parameter-major: parameter k of device i at (k-1)*8 + (i-1)
    std::array<float, 6> riser{};
    float damCrest = 0.0f;
};

struct FacilityTable {
    int32_t rows = 0;
    std::array<float, TableRows> stage{}, storageCubicFeet{}, discharge{}, infiltration{};
    std::array<float, TableRows> storageAcreFeet{};  // as the routing's table holds it
    float baseRate = 0.0f;                           // floor infiltration rate (in/hr)
    float top = 0.0f;                                // the facility's top (ft): a pond's dam crest, a trench's last row
};

// What the statistics of one compliance series would hold.
struct SeriesStatistics {
    int32_t annualCount = 0;
    std::array<float, MaxAnnualMaxima> annualMaxima{}, ranked{};
    std::array<int32_t, MaxAnnualMaxima> year{}, month{}, day{};
    std::array<float, 5> lMoments{};
    std::array<float, 10> quantiles{};  // 99999 beyond the record
    float flowMax = 0.0f;
    Curve levelsA{}, probabilitiesA{};  // on its own levels
    Curve levelsB{}, probabilitiesB{};  // on the predeveloped levels
};

// The comparison's four values (flow excursion at the low threshold, greatest probability
// excursions below and above the 2-year flow, share of levels above exceeded more often),
// with the thresholds' predeveloped probabilities.
struct Excursions {
    std::array<float, 4> x{99999.0f, 99999.0f, 99999.0f, 100.0f};
    float lowProbability = 0.0f, topProbability = 0.0f;
    bool compared = false;
};

bool Passes(const Excursions& e);
// Scaled distances from the limits, each clamped to [-2, 10]; all at or below 0 = passes.
std::array<double, 4> Constraints(const Excursions& e);
// How many of the four values fail their limits (0, 0, 10 and 50); the marker 99999 (not
// compared, or a post-developed 50-year flow above the predeveloped) fails.
int32_t LimitsFailed(const Excursions& e);
// How far the values that are real percentages lie beyond their limits: the sum of each
// one's excess over its limit, in percent, nothing capped; 0 when every value is within its
// limit. A marker (99999) is no percentage and adds nothing: LimitsFailed counts it.
double ExcessOverLimits(const Excursions& e);

struct Trial {
    bool built = false;  // the table was built and the inflow stayed within it
    FacilityTable table;
    SeriesStatistics statistics;
    Excursions excursions;
    bool passes = false;
    // Of a failed trial whose table was built, the share of the record routed before the
    // water rose above it or the facility's top; it leads COBYLA toward larger facilities.
    double held = 0.0;
};

// The rule by which a search keeps, of the trials that fail, the one nearest to passing, for
// ponds and trenches alike: a trial that routed the whole record ranks above one that did not
// (its table overflowed, its water topped it, or no table could be built); of two that routed,
// the one that fails fewer of the four limits (LimitsFailed), then the one whose real
// percentages lie less beyond their limits (ExcessOverLimits); of equals, and of two that did
// not route, the larger facility. `size` is what the search varies: a pond's length, a
// trench's solved dimension (ft).
bool NearerToPassing(const Trial& a, double sizeA, const Trial& b, double sizeB);
// Whether `a` is nearer to passing than `b` by the rule above without the sizes: a trial
// that improves on `b`, which a tie does not.
bool Improves(const Trial& a, const Trial& b);

// Outlet of a design: its orifices (circular, no tailwater) and a circular riser open on
// top at the riser crest, the dam crest a foot above it.
Outlet OutletOf(const PondSettings& pond, const PondDesign& design);

// Head on the riser (ft) at which it must pass the record's largest inflow; the dam crest
// stands a foot above the riser crest, so half a foot of freeboard is left above it.
inline constexpr float RiserDesignHead = 0.5f;
// What a circular riser of diameter d (ft) open on top passes at head h (ft) above its
// crest, by the outlet rating's riser equation (a weir up to half the diameter, an orifice
// above).
double RiserCapacity(double diameter, double head);
// The least riser, in steps of 6 inches from 1 ft to 12 ft, that passes `peak` (cfs) at
// the design head; 12 ft when none does.
float RiserDiameterFor(float peak);

// The table the routing would build for the pond; false when it cannot be built.
bool BuildPondTable(const PondSettings& pond, const PondDesign& design, FacilityTable& table);

// The statistics of a compliance series over the record's complete water years: its steps
// from `record.firstStep` to its end.
void ComputeStatistics(std::span<const float> series, const Record& record, const Standard& standard,
                       SeriesStatistics& out);

// The comparison of a compliance series' statistics with the predeveloped curve.
Excursions Compare(const Standard& standard, const SeriesStatistics& post);

// One trial: table, routing, statistics, comparison. `scratch` holds the routed series.
Trial EvaluatePond(const PondSettings& pond, const PondDesign& design, const Record& record, const Standard& standard,
                   std::vector<float>& scratch);

struct PondResult {
    int32_t status = Complete;
    PondDesign design;
    Trial trial;
    int32_t trials = 0;
};

// The search; maxTrials bounds the count of trials. Trials the search can make together
// (at most four) run on up to `threads` threads, 0 for the machine's cores: the result and
// the trials made do not depend on the count. A `quick` search returns the first passing
// candidate it bracketed (QuickCandidate) without searching the outlet further. A pond
// without orifices is sized by its length alone.
PondResult OptimizePond(const PondSettings& pond, const Record& record, const Standard& standard,
                        int32_t maxTrials = 80, int32_t threads = 0, bool quick = false);

// A trench or ditch: the table the routing would build for it (its last dry row first);
// false when it cannot be built.
bool BuildTrenchTable(const soakditch::TrenchInput& trench, FacilityTable& table);
Trial EvaluateTrench(const soakditch::TrenchInput& trench, const Record& record, const Standard& standard,
                     std::vector<float>& scratch);

// The dimension an option code solves for: 1 length (31, 41), 2 width (32, 42), 3 depth
// (33, 43), 0 none (the trench is only evaluated).
int32_t TrenchDimensionOf(int32_t optionCode);
// The range the search gives a dimension (ft): 1 to 3000 for a length, 0.5 to 300 for a
// width, 0.25 to 20 for a depth.
struct DimensionRange {
    double least = 0.0, largest = 0.0;
};
DimensionRange TrenchDimensionRange(int32_t dimension);
// The trench's value of a dimension (1 length, 2 width, otherwise depth).
float& TrenchDimension(soakditch::TrenchInput& trench, int32_t dimension);

struct TrenchResult {
    int32_t status = Complete;
    soakditch::TrenchInput trench;  // as sized
    float dimension = 0.0f;         // the solved dimension (ft)
    Trial trial;
    int32_t trials = 0;
};

// The least value of the option's dimension that passes, the other two held: the
// dimension is scanned on a logarithmic scale from the least to the largest bound and the
// step from failing to passing narrowed. A single variable whose larger values only add
// storage and infiltration needs no more than that. When none passes, the start trench
// comes back unless a trial improves on it (Improves).
// The points are evaluated in batches on up to `threads` threads (0: the machine's cores),
// which change no result.
TrenchResult OptimizeTrench(const soakditch::TrenchInput& start, const Record& record, const Standard& standard,
                            int32_t threads = 0);

}  // namespace rainmere::optimize
