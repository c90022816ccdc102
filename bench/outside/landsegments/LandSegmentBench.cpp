// The land-segment engines as the runoff driver steps them: 11 pervious and 1 impervious land
// types through 150 years of 15-minute steps (5.26 million steps) of synthetic climate, one call
// of each engine per step through its exported face bound from LIB/. Counter: land-type steps
// per second; the climate record is made before the clock starts.
//   BM_EnginesThroughTheirFaces      the 11 types in one call per step (the driver on one thread)
//   BM_RegionTypesThroughTheirFaces  the shipped region 1 parameters and start states, all types in
//                                    one call per step, or one call per type and step (/1: the
//                                    driver's lanes when the run has a thread per type)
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

// The counters of a run over `steps` climate steps, each stepping every pervious type and the
// impervious one; totalOut keeps the engines' work from being optimised away.
void CountLandTypeSteps(benchmark::State& state, std::size_t steps, double totalOut)
{
    benchmark::DoNotOptimize(totalOut);
    const double landTypeSteps = static_cast<double>(steps) * (PerviousTypes + 1);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["landTypeSteps/s"] =
        benchmark::Counter(landTypeSteps * state.iterations(), benchmark::Counter::kIsRate);
}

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
    CountLandTypeSteps(state, climate.size(), totalOut);
}
BENCHMARK(BM_EnginesThroughTheirFaces)->Unit(benchmark::kSecond)->Iterations(1);

// Region 1 of data/tables/regions/Hspf.tbl: LZSN, INFILT, LSUR, SLSUR, KVARY, AGWRC, DEEPFR,
// INFEXP, INFILD, BASETP, AGWETP, CEPSC, UZSN, NSUR, INTFW, IRC, LZETP, and the start states
// CEPS, SURS, UZS, IFWS, LZS, AGWS, GWVS of its 11 pervious types.
constexpr float RegionTypes[PerviousTypes][17] = {
    {4.5f, 0.08f, 400, 0.05f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.2f, 0.5f, 0.35f, 6, 0.5f, 0.7f},
    {4.5f, 0.08f, 400, 0.1f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.2f, 0.5f, 0.35f, 6, 0.5f, 0.7f},
    {4.5f, 0.06f, 400, 0.05f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.15f, 0.4f, 0.3f, 6, 0.5f, 0.4f},
    {4.5f, 0.06f, 400, 0.1f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.15f, 0.4f, 0.3f, 6, 0.5f, 0.4f},
    {4.5f, 0.03f, 400, 0.05f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.1f, 0.25f, 0.25f, 6, 0.5f, 0.25f},
    {4.5f, 0.03f, 400, 0.1f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.1f, 0.25f, 0.25f, 6, 0.5f, 0.25f},
    {4.5f, 0.03f, 400, 0.15f, 0.5f, 0.96f, 0, 2, 2, 0, 0, 0.1f, 0.25f, 0.25f, 4, 0.5f, 0.25f},
    {5, 0.45f, 400, 0.05f, 0.3f, 0.99f, 0, 2, 2, 0, 0, 0.2f, 0.5f, 0.35f, 1, 0.7f, 0.7f},
    {5, 0.4f, 400, 0.05f, 0.3f, 0.99f, 0, 2, 2, 0, 0, 0.15f, 0.5f, 0.3f, 1, 0.7f, 0.4f},
    {5, 0.35f, 400, 0.05f, 0.3f, 0.99f, 0, 2, 2, 0, 0, 0.1f, 0.5f, 0.25f, 1, 0.7f, 0.25f},
    {4, 0.01f, 100, 0.001f, 0.5f, 0.9f, 0, 2, 2, 0, 0.2f, 0.1f, 2, 0.5f, 1, 0.7f, 0.8f},
};
constexpr float RegionStates[PerviousTypes][7] = {
    {0, 0, 0.15f, 0, 4.05f, 0.5f, 0},  {0, 0, 0.15f, 0, 4.05f, 0.5f, 0},  {0, 0, 0.12f, 0, 4.05f, 0.5f, 0},
    {0, 0, 0.12f, 0, 4.05f, 0.5f, 0},  {0, 0, 0.075f, 0, 4.05f, 0.5f, 0}, {0, 0, 0.075f, 0, 4.05f, 0.5f, 0},
    {0, 0, 0.075f, 0, 4.05f, 0.5f, 0}, {0, 0, 0.15f, 0, 4.5f, 1, 0},      {0, 0, 0.15f, 0, 4.5f, 1, 0},
    {0, 0, 0.15f, 0, 4.5f, 1, 0},      {0, 0, 0.6f, 0, 3.5f, 1, 0},
};

void BM_RegionTypesThroughTheirFaces(benchmark::State& state)
{
    auto* pwater = rainmere::libbind::Bind<rainmere::perrunner::PWATERVTSFunction>("Perrunner", "PWATERVTS");
    auto* iwater = rainmere::libbind::Bind<rainmere::imprunner::IWATERFunction>("Imprunner", "IWATER");
    const auto& climate = Climate();
    const bool typeByType = state.range(0) == 1;
    const float hours = 0.25f;
    std::int16_t perviousList[PerviousTypes];
    for (int j = 0; j < PerviousTypes; ++j)
        perviousList[j] = static_cast<std::int16_t>(j + 1);
    const std::int16_t allTypes = PerviousTypes, oneType = 1, imperviousCount = 1, imperviousList[1] = {1};
    double totalOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PerviousArrays a;
        for (int j = 0; j < PerviousTypes; ++j) {
            const float* t = RegionTypes[j];
            // The face's order: LZSN, INFILT * h, LSUR, SLSUR, KVARY, AGWRC, DEEPFR, KGW, INFEXP,
            // INFILD, BASETP, AGWETP, CEPSC, UZSN, NSUR, INTFW, IRC, LZETP.
            const float values[18] = {t[0], t[1] * hours, t[2],  t[3],  t[4],  t[5],  t[6],  0,     t[7],
                                      t[8], t[9],         t[10], t[11], t[12], t[13], t[14], t[15], t[16]};
            for (int k = 0; k < 18; ++k)
                a.par[k][j] = values[k];
            a.par[7][j] = static_cast<float>(1.0 - std::pow(static_cast<double>(t[5]), hours / 24.0));
            for (int k = 0; k < 7; ++k)
                a.st[k][j] = RegionStates[j][k];
        }
        std::vector<float> ia(50, 0), ib(50, 0), lsur(50, 400), slsur(50, 0.02f), nsur(50, 0.1f), retsc(50, 0.1f),
            rets(50, 0), surs(50, 0), suro(50, 0), w1(50, 0), w2(50, 0);
        std::int16_t result = 0, work = 0;
        float o1[3], o2[3], o3[3];
        const std::int32_t one = 1;
        state.ResumeTiming();
        for (const auto& c : climate) {
            const int calls = typeByType ? PerviousTypes : 1;
            for (int call = 0; call < calls; ++call) {
                result = 0;
                pwater(&one, &c.Precipitation, &c.Pet, a.k1.data(), a.k2.data(), a.cHours.data(), a.cIrc.data(),
                       a.day.data(), &hours, a.work[0].data(), a.work[1].data(), a.work[2].data(), a.work[3].data(),
                       a.work[4].data(), a.par[0].data(), a.par[1].data(), a.par[2].data(), a.par[3].data(),
                       a.par[4].data(), a.par[5].data(), a.par[6].data(), a.par[7].data(), a.par[8].data(),
                       a.par[9].data(), a.par[10].data(), a.par[11].data(), a.par[12].data(), a.par[13].data(),
                       a.par[14].data(), a.par[15].data(), a.par[16].data(), a.par[17].data(), a.st[0].data(),
                       a.st[1].data(), a.st[2].data(), a.st[3].data(), a.st[4].data(), a.st[5].data(), a.st[6].data(),
                       typeByType ? &oneType : &allTypes, perviousList + call, &result, &work, o1, o2, o3,
                       a.out[0].data(), a.out[1].data(), a.out[2].data(), a.out[3].data());
            }
            iwater(&one, &imperviousCount, imperviousList, &c.Precipitation, &c.Pet, ia.data(), ib.data(), &hours,
                   lsur.data(), slsur.data(), nsur.data(), retsc.data(), rets.data(), surs.data(), suro.data(),
                   w1.data(), w2.data());
            totalOut += a.out[0][0] + suro[0];
        }
    }
    CountLandTypeSteps(state, climate.size(), totalOut);
}
BENCHMARK(BM_RegionTypesThroughTheirFaces)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
