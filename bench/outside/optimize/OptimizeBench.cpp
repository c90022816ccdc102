// Sizing one pond against a 61-year record at 15-minute steps (2,137,248 steps), on one
// core: the whole search, and one trial (table, routing, statistics, comparison). The
// counters give the trial count and the time per trial.
#include "Optimize.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace rainmere::optimize;

namespace {

constexpr int Years = 61;
constexpr int FirstWaterYear = 1949;

// Days of water years 1949 .. 2009.
int64_t Steps()
{
    int64_t days = 0;
    for (int y = FirstWaterYear; y < FirstWaterYear + Years; ++y)
        days += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
    return days * 96;
}

struct Problem {
    Record record;
    Standard standard;
    PondSettings pond;
};

// The predeveloped and post-developed runoff of one storm sequence; the predeveloped
// curve and thresholds from the predeveloped series' own statistics.
const Problem& TheProblem()
{
    static const Problem problem = [] {
        Problem p;
        const int64_t n = Steps();
        std::mt19937 random(61u);
        std::exponential_distribution<float> size(0.5f);
        std::bernoulli_distribution starts(0.0025);
        std::vector<float> pre(static_cast<std::size_t>(n));
        p.record.inflow.resize(pre.size());
        float slow = 0.0f, quick = 0.0f;
        for (std::size_t t = 0; t < pre.size(); ++t) {
            const float storm = starts(random) ? size(random) : 0.0f;
            slow = 0.9924f * slow + 0.15f * storm;
            quick = 0.9457f * quick + 1.3f * storm;
            pre[t] = 0.02f + slow;
            p.record.inflow[t] = 0.02f + quick;
        }
        p.record.stepMinutes = 15;
        p.record.firstWaterYear = FirstWaterYear;

        // Predeveloped levels of 200 equal classes up to its largest flow.
        Standard first;
        SeriesStatistics s;
        float largest = 0.0f;
        for (float v : pre)
            largest = std::max(largest, v);
        first.classWidth = largest / 200.0f;
        ComputeStatistics(pre, p.record, first, s);
        Standard& st = p.standard;
        st.classWidth = first.classWidth;
        st.preLevels = s.levelsB;
        st.preProbabilities = s.probabilitiesB;
        const auto usable = [&](float q) { return q == 99999.0f ? s.flowMax : q; };
        st.qmid = usable(s.quantiles[1]);
        st.qlow = 0.5f * st.qmid;
        st.qsub = usable(s.quantiles[2]);
        st.qtop = usable(s.quantiles[5]);
        st.preMax = s.flowMax;

        p.pond.lengthWidthRatio = 2.0f;
        p.pond.floorElevation = 100.0f;
        p.pond.depth = 5.0f;
        p.pond.invertElevation = 100.0f;
        p.pond.sideSlope = {0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
        p.pond.orifices = 2;
        return p;
    }();
    return problem;
}

void SizeOnePond(benchmark::State& state)
{
    const Problem& p = TheProblem();
    PondResult result;
    for (auto _ : state) {
        result = OptimizePond(p.pond, p.record, p.standard);
        benchmark::DoNotOptimize(result);
    }
    state.counters["trials"] = result.trials;
    state.counters["passes"] = result.trial.passes ? 1 : 0;
    state.counters["length_ft"] = result.design.length;
    state.counters["s_per_trial"] =
        benchmark::Counter(static_cast<double>(result.trials),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SizeOnePond)->Unit(benchmark::kSecond)->Iterations(1);

void OneTrial(benchmark::State& state)
{
    const Problem& p = TheProblem();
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
BENCHMARK(OneTrial)->Unit(benchmark::kMillisecond);

}  // namespace
