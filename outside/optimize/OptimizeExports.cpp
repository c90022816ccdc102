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

using namespace rainmere;
using namespace rainmere::optimize;

namespace {

float Usable(float q, float flowMax)
{
    return q == 99999.0f ? flowMax : q;
}

// The flow-duration standard on the predeveloped flows: half the 2-year flow, the 2-year
// flow, the first quantile from the 5-year up to the 25-year that reaches the 2-year flow
// (else halfway to the 50-year flow), and the 50-year flow.
Standard StandardOf(const float* quantiles, float q2, float flowMax, float q50, float step, const float* levels,
                    const float* probabilities)
{
    Standard s;
    std::copy_n(levels, Levels, s.preLevels.begin());
    std::copy_n(probabilities, Levels, s.preProbabilities.begin());
    s.classWidth = step;
    s.qmid = Usable(q2, flowMax);
    s.qlow = 0.5f * s.qmid;
    s.qtop = Usable(q50, flowMax);
    s.qsub = s.qmid + (s.qtop - s.qmid) / 2.0f;
    for (int p = 3; p < 6; ++p) {
        const float q = Usable(quantiles[p - 1], flowMax);
        if (q >= s.qmid) {
            s.qsub = q;
            break;
        }
    }
    s.preMax = flowMax;
    return s;
}

void WriteReport(const PondResult& r, const InputValues& v, double seconds)
{
    std::ofstream out("OptimizationReport.trk", std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    char line[256];
    out << "Rainmere pond optimisation\r\n";
    out << "Search: scan of the length, COBYLA (NLopt) over length and outlet, bisection of the length\r\n";
    std::snprintf(line, sizeof line, "Trials: %d in %.2f s (%.1f ms per trial)\r\n", r.trials, seconds,
                  r.trials > 0 ? 1000.0 * seconds / r.trials : 0.0);
    out << line;
    std::snprintf(line, sizeof line, "Status: %d\r\nBottom length: %.2f ft, width %.2f ft\r\n", r.status,
                  r.design.length, r.design.length / v.pond.lengthWidthRatio);
    out << line;
    for (int i = 0; i < r.design.orifices; ++i) {
        std::snprintf(line, sizeof line, "Orifice %d: diameter %.3f in, invert %.2f ft\r\n", i + 1,
                      12.0f * r.design.diameter[static_cast<std::size_t>(i)],
                      r.design.invert[static_cast<std::size_t>(i)]);
        out << line;
    }
    const auto& x = r.trial.excursions.x;
    std::snprintf(line, sizeof line, "Excursions: %.2f %.2f %.2f %.2f (%s)\r\n", x[0], x[1], x[2], x[3],
                  r.trial.passes ? "passes" : "fails");
    out << line;
}

int32_t RunPond(int32_t option, int32_t stepMinutes, const Standard& standard, PondResult& result, InputValues& v)
{
    const auto keys = ReadInputFile("Input_Pond.txt");
    if (!keys || !PondInputValues(*keys, v))
        return InputFileError;
    v.pond.orifices = option + 1;
    PondSettings& p = v.pond;
    if (!(p.lengthWidthRatio > 0.0f) || !(p.depth > 0.0f) ||
        std::any_of(p.sideSlope.begin(), p.sideSlope.end(), [](float z) { return !(z >= 0.0f); }) ||
        p.invertElevation < p.floorElevation || p.invertElevation >= p.floorElevation + p.depth)
        return BadPond;
    if (v.recordMax < 1 || (v.optionOptimize != 1 && v.optionOptimize != 2))
        return BadArguments;
    Record record;
    record.stepMinutes = stepMinutes;
    record.firstWaterYear = v.waterYear;
    if (!ReadSeries(v.postInflowFile, v.recordMax, record.inflow))
        return SeriesReadError;
    if (v.optionOptimize == 2 && !ReadSeries(v.complianceFile, v.recordMax, record.otherInflow))
        return SeriesReadError;
    if (*std::max_element(record.inflow.begin(), record.inflow.end()) <= 0.0002f)
        return AllFlowsNearZero;
    result = OptimizePond(p, record, standard);
    return result.status;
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
    if (status == nullptr)
        return;
    try {
        *status = Complete;
        (void)trenchDimension;
        (void)trenchBaseRate;
        if (*timeStep < 1 || *timeStep > 1440) {
            *status = BadArguments;
            return;
        }
        if (*option < 0 || *option > 2) {
            // Trenches are not sized by this library: nothing is returned to apply.
            *status = BadArguments;
            return;
        }
        const Standard standard =
            StandardOf(preQuantiles, *preQ2, *preFlowMax, *preQ50, *preFlowStep, preLevels, preProbabilities);
        PondResult r;
        InputValues v;
        const auto start = std::chrono::steady_clock::now();
        const int32_t code = RunPond(*option, *timeStep, standard, r, v);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        *status = code;
        if (code != Complete && code != NoPassingDesign)
            return;
        WriteReport(r, v, seconds);

        const Outlet o = OutletOf(v.pond, r.design);
        *pondLength = r.design.length;
        *pondWidth = r.design.length / v.pond.lengthWidthRatio;
        const FacilityTable& t = r.trial.table;
        *pondBaseRate = t.baseRate;
        std::copy_n(t.infiltration.begin(), TableRows, infiltration);
        std::copy_n(t.stage.begin(), TableRows, stage);
        std::copy_n(t.storageCubicFeet.begin(), TableRows, storage);
        std::copy_n(t.discharge.begin(), TableRows, discharge);
        *devices = o.devices;
        std::copy(o.type.begin(), o.type.end(), deviceTypes);
        std::copy(o.parameter.begin(), o.parameter.end(), deviceParameters);
        std::copy(o.riser.begin(), o.riser.end(), riser);
        *damCrest = o.damCrest;
        *trials = static_cast<float>(r.trials);

        const SeriesStatistics& s = r.trial.statistics;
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
        const Excursions& e = r.trial.excursions;
        std::fill(compliance, compliance + 13, 0.0f);
        std::copy(e.x.begin(), e.x.end(), compliance + 4);
        compliance[8] = standard.qlow;
        compliance[9] = e.lowProbability;
        compliance[10] = standard.qmid;
        compliance[11] = standard.qtop;
        compliance[12] = e.topProbability;
    } catch (const std::exception&) {
        *status = BadArguments;
    }
}
