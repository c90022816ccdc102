// Imprunner: the IWATER engine by hand, its water balance over long synthetic records, and one
// call through LIB/ as the runoff driver binds it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "../common/SurfaceRoot.h"
#include "../common/SyntheticClimate.h"
#include "Imprunner.h"
#include "ImprunnerFace.h"
#include "OverlandFlow.h"
#include "platform/libbind/LibraryBinder.h"

namespace {

using namespace rainmere::imprunner;
using rainmere::testing::SyntheticClimate;

const ImperviousParameters Roof{100, 0.05f, 0.011f, 0.1f};
const ImperviousParameters Pavement{400, 0.01f, 0.1f, 0.05f};

TEST(ImprunnerProcess, RetentionFillsSpillsAndEvaporates)
{
    ImperviousStorages s{0, 0};
    ImperviousFluxes f;
    // Fills: 0.04 inch with 0.01 inch of demand leaves 0.03 in retention, nothing runs off.
    ASSERT_TRUE(IwaterStep(Roof, 0.25, 0.04, 0.01, s, f));
    EXPECT_NEAR(s.RETS, 0.03f, 1e-8);
    EXPECT_NEAR(f.IMPEV, 0.01, 1e-8);
    EXPECT_DOUBLE_EQ(f.SURO, 0.0);
    // Spills: 0.2 inch more fills RETSC 0.1; 0.13 inch reaches the surface, where it is routed.
    ASSERT_TRUE(IwaterStep(Roof, 0.25, 0.2, 0.0, s, f));
    EXPECT_NEAR(f.RETO, 0.13, 1e-7);
    EXPECT_FLOAT_EQ(s.RETS, 0.1f);
    // The retention outflow is routed by the end-of-step detention: SURO = 0.25 SRC (FACT (0.13 -
    // SURO))^1.667 with SRC = 1020 sqrt(0.05) / 1.1 and DEC = 0.00982 (1.1 / sqrt(0.05))^0.6.
    const double src = 1020 * std::sqrt(0.05) / 1.1, dec = 0.00982 * std::pow(1.1 / std::sqrt(0.05), 0.6);
    const double root = rainmere::testing::SurfaceOutflowRoot(0.13, 0.0, 0.25, dec, src);
    EXPECT_NEAR(f.SURO, root, 1e-3 * root);  // the solve stops on a change below 1 %
    EXPECT_NEAR(s.SURS, 0.13 - f.SURO, 1e-7);
    // Evaporates: a dry day with more demand than storage empties the retention, no more.
    ImperviousStorages dry{0.06f, 0};
    ASSERT_TRUE(IwaterStep(Roof, 24, 0, 0.2, dry, f));
    EXPECT_NEAR(f.IMPEV, 0.06, 1e-8);
    EXPECT_FLOAT_EQ(dry.RETS, 0.0f);
}

TEST(ImprunnerProcess, DetentionDrainsWithoutNewSupply)
{
    ImperviousStorages s{0.05f, 0.02f};
    ImperviousFluxes f;
    ASSERT_TRUE(IwaterStep(Pavement, 0.25, 0, 0, s, f));
    // No supply: FACT 1.6 on the end detention, SURO = 0.25 SRC (1.6 (0.02 - SURO))^1.667 with
    // SRC = 1020 * 0.1 / 40 = 2.55.
    const double root = rainmere::testing::SurfaceOutflowRoot(0.02, 0.02, 0.25, 0.00982 * std::pow(400.0, 0.6), 2.55);
    EXPECT_NEAR(f.SURO, root, 1e-3 * root);  // the solve stops on a change below 1 %
    EXPECT_NEAR(f.SURO, 0.25 * 2.55 * std::pow(1.6 * (0.02 - f.SURO), 1.667), 1e-3 * root);
    EXPECT_FLOAT_EQ(s.RETS, 0.05f);  // no demand: retention holds
    EXPECT_FALSE(IwaterStep(Pavement, 0.0, 0.1, 0, s, f));
}

class ImprunnerBalance : public ::testing::TestWithParam<int> {};

TEST_P(ImprunnerBalance, ClosesAtEveryStepAndOverTwentyYears)
{
    const int minutes = GetParam();
    SyntheticClimate climate(99u + static_cast<unsigned>(minutes));
    const auto record = minutes > 0 ? climate.Fixed(20, minutes) : climate.Compressed(20);
    for (const auto& p : {Roof, Pavement}) {
        ImperviousStorages s{0, 0};
        double sumP = 0, sumOut = 0, worst = 0, variance = 0;
        for (const auto& c : record) {
            const double before = double(s.RETS) + s.SURS;
            ImperviousFluxes f;
            ASSERT_TRUE(IwaterStep(p, c.Minutes / 60.0, c.Precipitation, c.Pet, s, f));
            const double after = double(s.RETS) + s.SURS;
            worst = std::max(worst, std::fabs(c.Precipitation - f.IMPEV - f.SURO - (after - before)));
            sumP += c.Precipitation;
            sumOut += f.IMPEV + f.SURO;
            const double half = std::ldexp(after, -24);
            variance += half * half / 3;
        }
        const double runError = sumP - sumOut - (double(s.RETS) + s.SURS);
        EXPECT_LT(worst, 1e-7);  // storages of a tenth of an inch round to 1e-8
        EXPECT_LT(std::fabs(runError), 6 * std::sqrt(variance) + 1e-9);
        EXPECT_GT(sumOut, 0.8 * sumP);  // an impervious surface sheds most of its rain
    }
}

INSTANTIATE_TEST_SUITE_P(StepLengths, ImprunnerBalance, ::testing::Values(15, 60, 0), [](const auto& info) {
    return info.param == 0 ? std::string("Compressed") : "Fixed" + std::to_string(info.param) + "min";
});

TEST(ImprunnerFace, StepsTheActiveTypesAsTheCoreDoes)
{
    auto* iwater = rainmere::libbind::Bind<IWATERFunction>("Imprunner", "IWATER");
    constexpr int N = 50;
    std::vector<float> carryA(N, 0), carryB(N, 0), lsur(N, 0), slsur(N, 0), nsur(N, 0), retsc(N, 0);
    std::vector<float> rets(N, 0), surs(N, 0), suro(N, -1), evap(N, -1), reto(N, -1);
    const ImperviousParameters params[] = {Roof, Pavement};
    const int types[] = {2, 50};
    for (int i = 0; i < 2; ++i) {
        const int j = types[i] - 1;
        lsur[j] = params[i].LSUR;
        slsur[j] = params[i].SLSUR;
        nsur[j] = params[i].NSUR;
        retsc[j] = params[i].RETSC;
        rets[j] = 0.02f;
    }
    const std::int32_t one = 1;
    const std::int16_t count = 2;
    const std::int16_t active[2] = {2, 50};
    const float precipitation = 0.3f, pet = 0.001f, hours = 0.25f;
    iwater(&one, &count, active, &precipitation, &pet, carryA.data(), carryB.data(), &hours, lsur.data(), slsur.data(),
           nsur.data(), retsc.data(), rets.data(), surs.data(), suro.data(), evap.data(), reto.data());
    for (int i = 0; i < 2; ++i) {
        const int j = types[i] - 1;
        ImperviousStorages s{0.02f, 0};
        ImperviousFluxes f;
        ASSERT_TRUE(IwaterStep(params[i], hours, precipitation, pet, s, f));
        EXPECT_EQ(suro[j], float(f.SURO));
        EXPECT_EQ(rets[j], s.RETS);
        EXPECT_EQ(surs[j], s.SURS);
        EXPECT_EQ(evap[j], float(f.IMPEV));
        EXPECT_GT(suro[j], 0.0f);
    }
    EXPECT_EQ(suro[0], -1);  // type 1 is not active
    EXPECT_EQ(rets[0], 0);
}

}  // namespace
