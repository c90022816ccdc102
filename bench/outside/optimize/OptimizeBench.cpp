// Sizing a pond against a 61-year record on one core: three orifices under the riser at
// 15-minute steps (2,137,248 steps), one orifice at 60-minute steps, and one trial (table,
// routing, statistics, comparison). The search runs on one thread, so the process CPU time
// is the time on one core; the counters give the trial count and the CPU time per trial.
#include "Optimize.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace rainmere::optimize;

namespace {

constexpr int Years = 61;
constexpr int FirstWaterYear = 1949;

// Steps of water years 1949 .. 2009.
int64_t Steps(int stepMinutes)
{
    int64_t days = 0;
    for (int y = FirstWaterYear; y < FirstWaterYear + Years; ++y)
        days += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
    return days * (1440 / stepMinutes);
}

struct Problem {
    Record record;
    Standard standard;
    PondSettings pond;
};

// The predeveloped and post-developed runoff of one storm sequence (a storm every four days
// on average, decaying in hours after the site is built, in days before); the predeveloped
// curve and thresholds from the predeveloped series' own statistics.
Problem MakeProblem(int stepMinutes, int orifices)
{
    Problem p;
    const int64_t n = Steps(stepMinutes);
    const double perHour = 60.0 / stepMinutes;
    std::mt19937 random(61u);
    std::exponential_distribution<float> size(0.5f);
    std::bernoulli_distribution starts(0.01 / perHour);
    std::vector<float> pre(static_cast<std::size_t>(n));
    p.record.inflow.resize(pre.size());
    const auto slowDecay = static_cast<float>(std::pow(0.97, 1.0 / perHour));
    const auto quickDecay = static_cast<float>(std::pow(0.8, 1.0 / perHour));
    float slow = 0.0f, quick = 0.0f;
    for (std::size_t t = 0; t < pre.size(); ++t) {
        const float storm = starts(random) ? size(random) : 0.0f;
        slow = slowDecay * slow + 0.15f * storm;
        quick = quickDecay * quick + 1.3f * storm;
        pre[t] = 0.02f + slow;
        p.record.inflow[t] = 0.02f + quick;
    }
    p.record.stepMinutes = stepMinutes;
    p.record.firstWaterYear = FirstWaterYear;

    // Predeveloped levels of 200 equal classes up to its largest flow.
    Standard first;
    float largest = 0.0f;
    for (float v : pre)
        largest = std::max(largest, v);
    first.classWidth = largest / 200.0f;
    SeriesStatistics s;
    ComputeStatistics(pre, p.record, first, s);
    Standard& st = p.standard;
    st.classWidth = first.classWidth;
    st.preLevels = s.levelsB;
    st.preProbabilities = s.probabilitiesB;
    const auto usable = [&](float q) { return q == 99999.0f ? s.flowMax : q; };
    st.qmid = st.designQ2 = usable(s.quantiles[1]);
    st.qlow = 0.5f * st.qmid;
    st.qsub = st.designQ5 = usable(s.quantiles[2]);
    st.qtop = st.designQ50 = usable(s.quantiles[5]);
    st.preMax = s.flowMax;

    p.pond.lengthWidthRatio = 2.0f;
    p.pond.floorElevation = 100.0f;
    p.pond.depth = 5.0f;
    p.pond.invertElevation = 100.0f;
    p.pond.sideSlope = {0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
    p.pond.orifices = orifices;
    return p;
}

void SizePond(benchmark::State& state, int stepMinutes, int orifices)
{
    const Problem p = MakeProblem(stepMinutes, orifices);
    PondResult result;
    for (auto _ : state) {
        result = OptimizePond(p.pond, p.record, p.standard, 80, 1);
        benchmark::DoNotOptimize(result);
    }
    state.counters["trials"] = result.trials;
    state.counters["passes"] = result.trial.passes ? 1 : 0;
    state.counters["length_ft"] = result.design.length;
    state.counters["s_per_trial"] =
        benchmark::Counter(static_cast<double>(result.trials),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SizeThreeOrificePond15Minutes(benchmark::State& state)
{
    SizePond(state, 15, 3);
}
BENCHMARK(SizeThreeOrificePond15Minutes)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

void SizeOneOrificePond60Minutes(benchmark::State& state)
{
    SizePond(state, 60, 1);
}
BENCHMARK(SizeOneOrificePond60Minutes)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

void OneTrial(benchmark::State& state)
{
    static const Problem p = MakeProblem(15, 2);
    PondDesign d;
    d.length = 300.0f;
    d.orifices = 2;
    d.diameter = {0.3f, 0.3f, 0.0f};
    d.invert = {100.0f, 102.5f, 0.0f};
    d.riserDiameter = 2.0f;
    std::vector<float> scratch;
    for (auto _ : state) {
        Trial t = EvaluatePond(p.pond, d, p.record, p.standard, scratch);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(OneTrial)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
