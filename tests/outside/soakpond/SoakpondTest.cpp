// Pond infiltration: the Mounding gradient, the user's gradient and the constant rate, and
// the wetted area of a prismatic pond, against hand calculations.
#include "Soakpond.h"
#include "PondInfiltration.h"
#include "SoakpondFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace rainmere::soakpond {
namespace {

InfiltrationSettings Mounding(float k, float waterTable)
{
    InfiltrationSettings s;
    s.hydraulicConductivity = k;
    s.depthWaterTable = waterTable;
    s.bioFoul = 0;
    s.maintenance = 1;
    return s;
}

TEST(PondInfiltrationTest, RatesOfEachOption)
{
    // K = 1 in/hr = 2 ft/day, water table 10 ft down, 2 ft of water, F = 0.9, floor L/W = 2.
    // Floor 100 x 50 (0.115 ac): CF_size = min(1, 0.73 x 0.115^-0.76) = 1;
    // i = 12 / (138.62 x 2^0.1) = 0.080770; f = 0.080770 x 1.02 x 0.9 = 0.074147 in/hr.
    const InfiltrationSettings s = Mounding(1.0f, 10.0f);
    EXPECT_NEAR(InfiltrationRate(s, 2.0, 5000.0, 2.0), 0.074147, 2e-6);
    // Floor 1000 x 500 (11.478 ac): CF_size = 0.73 x 11.478^-0.76 = 0.114238, i = 0.0092271,
    // f = 0.0084705.
    EXPECT_NEAR(InfiltrationRate(s, 2.0, 500000.0, 2.0), 0.0084705, 2e-7);
    // The gradient is at most 1: a water table 1000 ft down is taken as 100 ft, i = 1 in a
    // small pond; the aspect factor is at most 1.4.
    EXPECT_NEAR(InfiltrationRate(Mounding(1.0f, 1000.0f), 2000.0, 100.0, 50.0), 1.0 * 1.4 * 0.9, 1e-9);

    InfiltrationSettings user = s;
    user.optHydGradUser = 1;
    user.userHydGrad = 0.5f;
    EXPECT_NEAR(InfiltrationRate(user, 2.0, 5000.0, 2.0), 0.5, 1e-9);
    user.optHydGradUserMass = 1;
    EXPECT_NEAR(InfiltrationRate(user, 2.0, 5000.0, 2.0), 0.45, 1e-7);
    user.userHydGrad = 3.0f;
    EXPECT_NEAR(InfiltrationRate(user, 2.0, 5000.0, 2.0), 0.9, 1e-7);

    InfiltrationSettings constant;
    constant.infiltOption = 1;
    constant.infiltConst = 2.5f;
    EXPECT_FLOAT_EQ(static_cast<float>(InfiltrationRate(constant, 1.0, 10.0, 1.0)), 2.5f);
}

TEST(PondInfiltrationTest, SettingsThatCannotGiveARateAreRefused)
{
    InfiltrationSettings s = Mounding(1.0f, 0.0f);
    EXPECT_EQ(CheckSettings(s), WaterTableNotBelow);
    s.depthWaterTable = 5.0f;
    s.bioFoul = 2;
    EXPECT_EQ(CheckSettings(s), BadFoulingSwitch);
    s.bioFoul = 1;
    s.hydraulicConductivity = -1.0f;
    EXPECT_EQ(CheckSettings(s), NegativeRate);
    // With a user gradient and no factor neither the water table nor the switches matter.
    InfiltrationSettings user = Mounding(1.0f, 0.0f);
    user.bioFoul = 7;
    user.optHydGradUser = 1;
    user.userHydGrad = 1.0f;
    EXPECT_EQ(CheckSettings(user), SoakOk);
}

TEST(SoakpondTest, WettedFloorAndSidesOfAPrismaticPond)
{
    // Floor 100 x 50, all sides 3:1, 5 ft deep: each face is d sqrt(10) = 15.8114 ft across;
    // the ends (50 to 80 ft) 1027.74 sq ft each, the sides (100 to 130 ft) 1818.31 each.
    const PrismaticPond pond{100.0f, 100.0f, 50.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}};
    EXPECT_NEAR(WettedArea(pond, 5.0), 5000.0 + 2.0 * 1027.740 + 2.0 * 1818.310, 0.01);
    EXPECT_NEAR(WettedArea(pond, 0.0), 5000.0, 1e-9);

    InfiltrationSettings constant;
    constant.infiltOption = 1;
    constant.infiltConst = 2.0f;
    const std::vector<float> stages{99.0f, 100.0f, 105.0f};
    const InfiltrationColumn c = Soakpond(constant, pond, stages);
    ASSERT_EQ(c.status, SoakOk);
    EXPECT_FLOAT_EQ(c.infiltration[0], 0.0f);  // below the floor
    EXPECT_FLOAT_EQ(c.infiltration[1], 0.0f);  // no water
    EXPECT_NEAR(c.infiltration[2], 2.0 * 10692.10 / 43200.0, 1e-5);
    EXPECT_FLOAT_EQ(c.infiltration[3], 0.0f);
    EXPECT_FLOAT_EQ(c.baseRate, 2.0f);
}

TEST(SoakpondTest, TheExportedFaceFillsTheColumnOrRefuses)
{
    auto* face = libbind::Bind<SoakpondFunction>("Soakpond", "Soakpond");
    const float k = 1.0f, floor = 100.0f, length = 100.0f, width = 50.0f, infiltConst = 0.0f, userGrad = 1.0f;
    const float slopes[5] = {0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
    const int16_t bioFoul = 0, maintenance = 1, option = 0, user = 0, mass = 0;
    const float stages[3] = {100.0f, 102.0f, 104.0f};
    for (const float waterTable : {10.0f, 0.0f}) {
        const int32_t rows = 3;
        float base = -1.0f, column[100];
        std::fill(std::begin(column), std::end(column), -1.0f);
        int32_t status = -1;
        face(&k, &waterTable, &bioFoul, &maintenance, &floor, &length, &width, slopes, &rows, stages, &base, column,
             &option, &infiltConst, &user, &userGrad, &mass, &status);
        if (waterTable > 0.0f) {
            EXPECT_EQ(status, SoakOk);
            const PrismaticPond pond{100.0f, 100.0f, 50.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}};
            EXPECT_NEAR(column[1], 0.074147 * WettedArea(pond, 2.0) / 43200.0, 1e-7);
            EXPECT_FLOAT_EQ(column[99], 0.0f);
        } else {
            EXPECT_EQ(status, WaterTableNotBelow);
            EXPECT_FLOAT_EQ(column[1], -1.0f);
        }
    }
}

}  // namespace
}  // namespace rainmere::soakpond
