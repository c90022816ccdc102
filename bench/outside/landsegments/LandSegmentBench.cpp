// The land-segment engines as the runoff driver steps them: 11 pervious and 1 impervious land
// types through 150 years of 15-minute steps (5.26 million steps) of synthetic climate, one call
// of each engine per step through its exported face bound from LIB/. Counter: land-type steps
// per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "../../../tests/outside/common/SyntheticClimate.h"
#include "ImprunnerFace.h"
#include "PerrunnerFace.h"
#include "platform/libbind/LibraryBinder.h"

namespace {

const std::vector<rainmere::testing::ClimateStep>& Climate()
{
    static const auto record = rainmere::testing::SyntheticClimate(150).Fixed(150, 15);
    return record;
}

constexpr int PerviousTypes = 11;

struct PerviousArrays {
    static constexpr int N = 100;
    std::vector<float> k1 = std::vector<float>(N, 0), k2 = std::vector<float>(N, 0);
    std::vector<float> cHours = std::vector<float>(N, -1.0E30f), cIrc = std::vector<float>(N, -1.0E30f);
    std::vector<std::int32_t> day = std::vector<std::int32_t>(N, 1440);
    std::vector<float> work[5];
    std::vector<float> par[18];
    std::vector<float> st[7];
    std::vector<float> out[4];
    PerviousArrays()
    {
        for (auto& v : work)
            v.assign(N, 0);
        for (auto& v : par)
            v.assign(N, 0);
        for (auto& v : st)
            v.assign(N, 0);
        for (auto& v : out)
            v.assign(N, 0);
        for (int j = 0; j < PerviousTypes; ++j) {
            // Till, outwash and saturated soils under forest, pasture and lawn.
            const float f = static_cast<float>(j) / (PerviousTypes - 1);
            const float values[18] = {4.5f + f,
                                      (0.03f + 2.0f * f * f) * 0.25f,
                                      400,
                                      0.05f + 0.1f * f,
                                      0.5f,
                                      0.996f,
                                      0.0f,
                                      2,
                                      2,
                                      0.0f,
                                      0.0f,
                                      0.1f + 0.1f * f,
                                      0.3f + 0.3f * f,
                                      0.3f,
                                      6.0f - 5 * f,
                                      0.5f + 0.2f * f,
                                      0.4f + 0.3f * f,
                                      0.0f};
            for (int k = 0; k < 18; ++k)
                par[k][j] = values[k];
            par[7][j] = static_cast<float>(1.0 - std::pow(0.996, 0.25 / 24.0));
            par[17][j] = 0.4f + 0.3f * f;  // LZETP
            st[2][j] = 0.3f;
            st[4][j] = 4.5f;
            st[5][j] = 0.5f;
        }
    }
};

void BM_EnginesThroughTheirFaces(benchmark::State& state)
{
    auto* pwater = rainmere::libbind::Bind<rainmere::perrunner::PWATERVTSFunction>("Perrunner", "PWATERVTS");
    auto* iwater = rainmere::libbind::Bind<rainmere::imprunner::IWATERFunction>("Imprunner", "IWATER");
    const auto& climate = Climate();
    std::int16_t perviousList[PerviousTypes];
    for (int j = 0; j < PerviousTypes; ++j)
        perviousList[j] = static_cast<std::int16_t>(j + 1);
    const std::int16_t perviousCount = PerviousTypes, imperviousCount = 1, imperviousList[1] = {1};
    double totalOut = 0;
    for (auto _ : state) {
        PerviousArrays a;
        std::vector<float> ia(50, 0), ib(50, 0), lsur(50, 400), slsur(50, 0.02f), nsur(50, 0.1f), retsc(50, 0.1f),
            rets(50, 0), surs(50, 0), suro(50, 0), w1(50, 0), w2(50, 0);
        std::int16_t result = 0, work = 0;
        float o1[3], o2[3], o3[3];
        const std::int32_t one = 1;
        const float hours = 0.25f;
        for (const auto& c : climate) {
            result = 0;
            pwater(&one, &c.Precipitation, &c.Pet, a.k1.data(), a.k2.data(), a.cHours.data(), a.cIrc.data(),
                   a.day.data(), &hours, a.work[0].data(), a.work[1].data(), a.work[2].data(), a.work[3].data(),
                   a.work[4].data(), a.par[0].data(), a.par[1].data(), a.par[2].data(), a.par[3].data(),
                   a.par[4].data(), a.par[5].data(), a.par[6].data(), a.par[7].data(), a.par[8].data(), a.par[9].data(),
                   a.par[10].data(), a.par[11].data(), a.par[12].data(), a.par[13].data(), a.par[14].data(),
                   a.par[15].data(), a.par[16].data(), a.par[17].data(), a.st[0].data(), a.st[1].data(), a.st[2].data(),
                   a.st[3].data(), a.st[4].data(), a.st[5].data(), a.st[6].data(), &perviousCount, perviousList,
                   &result, &work, o1, o2, o3, a.out[0].data(), a.out[1].data(), a.out[2].data(), a.out[3].data());
            iwater(&one, &imperviousCount, imperviousList, &c.Precipitation, &c.Pet, ia.data(), ib.data(), &hours,
                   lsur.data(), slsur.data(), nsur.data(), retsc.data(), rets.data(), surs.data(), suro.data(),
                   w1.data(), w2.data());
            totalOut += a.out[0][0] + suro[0];
        }
    }
    benchmark::DoNotOptimize(totalOut);
    const double landTypeSteps = static_cast<double>(climate.size()) * (PerviousTypes + 1);
    state.counters["steps"] = static_cast<double>(climate.size());
    state.counters["landTypeSteps/s"] =
        benchmark::Counter(landTypeSteps * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EnginesThroughTheirFaces)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
