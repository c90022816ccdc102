// C face of Optimize: unpacks the 60 arguments, reads the input file and the series it
// names, runs the search and writes the outputs and the report. No exception leaves it.
#include "Optimize.h"
#include "OptimizeFace.h"
#include "OptimizeInput.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <type_traits>

using namespace rainmere;
using namespace rainmere::optimize;

namespace {

float Usable(float q, float flowMax)
{
    return q == 99999.0f ? flowMax : q;
}

// The predeveloped side of the comparison, with the shipped standard's thresholds until
// the input file names the run's.
Standard StandardOf(const float* quantiles, float q2, float flowMax, float q50, float step, const float* levels,
                    const float* probabilities)
{
    Standard s;
    std::copy_n(levels, Levels, s.preLevels.begin());
    std::copy_n(probabilities, Levels, s.preProbabilities.begin());
    s.classWidth = step;
    s.preMax = flowMax;
    std::copy_n(quantiles, QuantileCount, s.preQuantiles.begin());
    SetLevels(s, ShippedLevels, s.preQuantiles);
    s.designQ2 = Usable(q2, flowMax);
    s.designQ5 = Usable(quantiles[2], flowMax);
    s.designQ50 = Usable(q50, flowMax);
    return s;
}

// The report of the search, beside the input file.
void WriteReport(const char* facility, int32_t status, int32_t trials, double seconds, const Trial& trial,
                 const std::string& size)
{
    std::ofstream out("OptimizationReport.trk", std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    char line[256];
    out << "Rainmere " << facility << " optimisation\r\n";
    std::snprintf(line, sizeof line, "Trials: %d in %.2f s (%.1f ms per trial)\r\nStatus: %d\r\n", trials, seconds,
                  trials > 0 ? 1000.0 * seconds / trials : 0.0, status);
    out << line << size;
    const auto& x = trial.excursions.x;
    std::snprintf(line, sizeof line, "Excursions: %.3f %.3f %.3f %.3f (%s)\r\n", x[0], x[1], x[2], x[3],
                  trial.passes ? "passes" : "fails");
    out << line;
}

std::string PondSize(const PondResult& r, const PondSettings& pond)
{
    char line[160];
    std::snprintf(line, sizeof line, "Search: %s\r\nBottom length: %.2f ft, width %.2f ft\r\n",
                  r.design.orifices > 0
                      ? "scan of the length, COBYLA (NLopt) over length and outlet, bisection of the length"
                      : "scan and bisection of the length, the riser the only outlet",
                  r.design.length, r.design.length / pond.lengthWidthRatio);
    std::string text = line;
    for (int i = 0; i < r.design.orifices; ++i) {
        std::snprintf(line, sizeof line, "Orifice %d: diameter %.3f in, invert %.2f ft\r\n", i + 1,
                      12.0f * r.design.diameter[static_cast<std::size_t>(i)],
                      r.design.invert[static_cast<std::size_t>(i)]);
        text += line;
    }
    return text;
}

int32_t ReadRecord(const InputValues& v, int32_t stepMinutes, Record& record);

// A flow at or below this is no flow (cfs).
constexpr float NearZeroFlow = 0.0002f;

// The statuses that come back with a sized facility.
bool Sized(int32_t status)
{
    return status == Complete || status == NoPassingDesign || status == QuickCandidate || status == AllFlowsNearZero ||
           status == NoPreFlowStatus;
}

// A search against a predeveloped point of compliance without flow matches nothing: the
// facility it returns comes with that notice.
int32_t WithPreFlow(int32_t status, bool preFlow)
{
    return !preFlow && Sized(status) ? NoPreFlowStatus : status;
}

int32_t RunPond(int32_t option, int32_t stepMinutes, Standard& standard, PondResult& result, InputValues& v)
{
    const auto keys = ReadInputFile("Input_Pond.txt");
    if (!keys || !PondInputValues(*keys, v) || !SetLevels(standard, v.levels, standard.preQuantiles))
        return InputFileError;
    // An infiltration pond (2) has its riser alone; a detention pond is sized with its
    // orifices, in full (0) or up to its first passing candidate (1).
    const bool infiltrationPond = option == 2;
    PondSettings& p = v.pond;
    p.orifices = infiltrationPond ? 0 : DetentionOrifices;
    if (!(p.lengthWidthRatio > 0.0f))
        return BadPondRatio;
    if (std::any_of(p.sideSlope.begin(), p.sideSlope.end(), [](float z) { return !(z >= 0.0f); }))
        return BadPondSideSlope;
    if (!(p.depth > 0.0f))
        return BadPondDepth;
    // A low orifice below the floor lets the pond drain through it from the floor up; one at
    // or above the riser crest would never run. An infiltration pond has none.
    if (!infiltrationPond && !(p.invertElevation < p.floorElevation + p.depth))
        return BadPond;
    Record record;
    const int32_t status = ReadRecord(v, stepMinutes, record);
    if (status != Complete && status != AllFlowsNearZero)
        return status;
    // Without inflow any pond passes: the least one is returned with its notice.
    result = OptimizePond(p, record, standard, status == AllFlowsNearZero ? 1 : 80, 0, option == 1);
    // A design that no trial could route through would fail the run's own routing.
    if (!result.trial.built)
        return NoRoutedDesign;
    return status == AllFlowsNearZero ? status : result.status;
}

// The series of a call, once, from the start of the run to the end of the complete water
// years.
int32_t ReadRecord(const InputValues& v, int32_t stepMinutes, Record& record)
{
    // The statistics found no complete water years to analyse (a record under five years).
    if (v.recordMax < 1 || v.recordStart < 1)
        return RecordTooShort;
    if (v.optionOptimize != 1 && v.optionOptimize != 2)
        return BadArguments;
    record.stepMinutes = stepMinutes;
    record.firstWaterYear = v.waterYear;
    record.firstStep = v.recordStart;
    const int64_t steps = v.recordStart - 1 + v.recordMax;
    if (!ReadSeries(v.postInflowFile, steps, record.inflow))
        return SeriesReadError;
    if (v.optionOptimize == 2 && !ReadSeries(v.complianceFile, steps, record.otherInflow))
        return SeriesReadError;
    if (*std::max_element(record.inflow.begin(), record.inflow.end()) <= NearZeroFlow)
        return AllFlowsNearZero;
    return Complete;
}

int32_t RunTrench(int32_t option, int32_t stepMinutes, Standard& standard, TrenchResult& result, InputValues& v)
{
    const auto keys = ReadInputFile("Input_Trench.txt");
    if (!keys || !TrenchInputValues(*keys, v) || !SetLevels(standard, v.levels, standard.preQuantiles))
        return InputFileError;
    v.trench.optionTrench = static_cast<int16_t>(option);
    // The solved dimension's start value does not matter to the search (a new trench has a
    // width of 0): the check stands it at the least the search tries, so that only the
    // dimensions held must describe a trench.
    soakditch::TrenchInput least = v.trench;
    if (const int32_t which = TrenchDimensionOf(option); which != 0)
        TrenchDimension(least, which) = static_cast<float>(TrenchDimensionRange(which).least);
    FacilityTable check;
    if (!BuildTrenchTable(least, check))
        return BadTrench;
    Record record;
    const int32_t status = ReadRecord(v, stepMinutes, record);
    if (status != Complete && status != AllFlowsNearZero)
        return status;
    result = OptimizeTrench(v.trench, record, standard);
    if (!result.trial.built)
        return NoRoutedDesign;
    return status == AllFlowsNearZero ? status : result.status;
}

// The table, the compliance series' statistics and the comparison of the result.
void WriteTrial(const Trial& trial, const Standard& standard, float* infiltration, float* stage, float* storage,
                float* discharge, I* resultCount, float* resultMaxima, I* resultYear, I* resultMonth, I* resultDay,
                float* resultRanked, float* resultLMoments, float* resultQuantiles, float* resultQ2,
                float* resultFlowMax, float* resultLevels, float* resultProbabilities, float* compliance)
{
    const FacilityTable& t = trial.table;
    std::copy_n(t.infiltration.begin(), TableRows, infiltration);
    std::copy_n(t.stage.begin(), TableRows, stage);
    std::copy_n(t.storageCubicFeet.begin(), TableRows, storage);
    std::copy_n(t.discharge.begin(), TableRows, discharge);
    const SeriesStatistics& s = trial.statistics;
    *resultCount = s.annualCount;
    std::copy(s.annualMaxima.begin(), s.annualMaxima.end(), resultMaxima);
    std::copy(s.year.begin(), s.year.end(), resultYear);
    std::copy(s.month.begin(), s.month.end(), resultMonth);
    std::copy(s.day.begin(), s.day.end(), resultDay);
    std::copy(s.ranked.begin(), s.ranked.end(), resultRanked);
    std::copy(s.lMoments.begin(), s.lMoments.end(), resultLMoments);
    std::copy(s.quantiles.begin(), s.quantiles.end(), resultQuantiles);
    *resultQ2 = s.quantiles[1];
    *resultFlowMax = s.flowMax;
    std::copy(s.levelsB.begin(), s.levelsB.end(), resultLevels);
    std::copy(s.probabilitiesB.begin(), s.probabilitiesB.end(), resultProbabilities);
    const Excursions& e = trial.excursions;
    std::fill(compliance, compliance + 13, 0.0f);
    std::copy(e.x.begin(), e.x.end(), compliance + 4);
    compliance[8] = standard.qlow;
    compliance[9] = e.lowProbability;
    compliance[10] = standard.qmid;
    compliance[11] = standard.qtop;
    compliance[12] = e.topProbability;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void
Optimize(I* option, I* timeStep, float* pondLength, float* pondWidth, float* pondBaseRate, float* infiltration,
         float* trenchDimension, float* trenchBaseRate, I*, float*, I*, I*, I*, I*, float*, I*, I*, I*, float*, float*,
         float* preQuantiles, float* preQ2, float* preFlowMax, float*, float*, float*, float*, float*, I* resultCount,
         float* resultMaxima, I* resultYear, I* resultMonth, I* resultDay, float* resultRanked, float* resultLMoments,
         float* resultQuantiles, float* resultQ2, float* resultFlowMax, float* preQ50, float* preFlowStep, I* devices,
         I* deviceTypes, float* deviceParameters, float* riser, float* damCrest, float* stage, float* storage,
         float* discharge, float* trials, float* preLevels, float* preProbabilities, float*, float*,
         float* resultLevels, float* resultProbabilities, float* compliance, I*, float*, I*, I* status)
{
    static_assert(std::is_same_v<decltype(::Optimize), OptimizeFunction>);
    if (status == nullptr)
        return;
    try {
        *status = Complete;
        if (*timeStep < 1 || *timeStep > 1440) {
            *status = BadArguments;
            return;
        }
        Standard standard =
            StandardOf(preQuantiles, *preQ2, *preFlowMax, *preQ50, *preFlowStep, preLevels, preProbabilities);
        InputValues v;
        const auto start = std::chrono::steady_clock::now();
        auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        const Trial* trial = nullptr;
        PondResult pond;
        TrenchResult trench;
        const bool preFlow = *preFlowMax > NearZeroFlow;
        if (*option >= 0 && *option <= 2) {
            *status = WithPreFlow(RunPond(*option, *timeStep, standard, pond, v), preFlow);
            if (!Sized(*status))
                return;
            WriteReport("pond", *status, pond.trials, seconds(), pond.trial, PondSize(pond, v.pond));
            const Outlet o = OutletOf(v.pond, pond.design);
            *pondLength = pond.design.length;
            *pondWidth = pond.design.length / v.pond.lengthWidthRatio;
            *pondBaseRate = pond.trial.table.baseRate;
            *devices = o.devices;
            std::copy(o.type.begin(), o.type.end(), deviceTypes);
            std::copy(o.parameter.begin(), o.parameter.end(), deviceParameters);
            std::copy(o.riser.begin(), o.riser.end(), riser);
            *damCrest = o.damCrest;
            *trials = static_cast<float>(pond.trials);
            trial = &pond.trial;
        } else {
            *status = WithPreFlow(RunTrench(*option, *timeStep, standard, trench, v), preFlow);
            if (!Sized(*status))
                return;
            char size[96];
            std::snprintf(size, sizeof size, "Search: scan and bisection of the dimension\r\nDimension: %.3f ft\r\n",
                          trench.dimension);
            WriteReport("trench", *status, trench.trials, seconds(), trench.trial, size);
            *trenchDimension = trench.dimension;
            *trenchBaseRate = trench.trial.table.baseRate;
            *trials = static_cast<float>(trench.trials);
            trial = &trench.trial;
        }
        WriteTrial(*trial, standard, infiltration, stage, storage, discharge, resultCount, resultMaxima, resultYear,
                   resultMonth, resultDay, resultRanked, resultLMoments, resultQuantiles, resultQ2, resultFlowMax,
                   resultLevels, resultProbabilities, compliance);
    } catch (...) {
        *status = SearchFailure;
    }
}
