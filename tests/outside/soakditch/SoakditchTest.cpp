// Trench tables: void storage and infiltration of the rock fill, the overflow of a side-slope
// trench and the Manning flow of the ditch above a ditch trench.
#include "Soakditch.h"
#include "SoakditchFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rainmere::soakditch {
namespace {

TrenchInput Trench(int16_t option)
{
    TrenchInput in;
    in.optionTrench = option;
    in.bottomElevation = 100.0f;
    in.length = 100.0f;
    in.depth = 4.0f;
    in.width = 3.0f;
    in.porosity = 30.0f;
    in.sideSlopeLeft = 3.0f;
    in.sideSlopeRight = 3.0f;
    in.bedSlope = 0.02f;
    in.roughness = 0.024f;
    in.infiltration.infiltOption = 1;
    in.infiltration.infiltConst = 2.0f;
    return in;
}

TEST(SoakditchTest, RockVoidsHoldTheWaterAndFloorAndWallsInfiltrate)
{
    const TrenchTable t = Soakditch(Trench(31));
    ASSERT_EQ(t.status, SoakditchOk);
    ASSERT_EQ(t.rowCount, 100);
    EXPECT_FLOAT_EQ(t.stage[0], 100.0f);
    EXPECT_FLOAT_EQ(t.storage[0], 0.0f);
    EXPECT_FLOAT_EQ(t.infiltration[0], 0.0f);
    EXPECT_FLOAT_EQ(t.stage[59], 104.0f);
    for (int r = 1; r < 60; ++r) {
        const double h = t.stage[r] - 100.0;
        // 30 % of 100 x 3 x h; 2 in/hr through 300 sq ft of floor and 2 (100 + 3) h of walls.
        EXPECT_NEAR(t.storage[r] * 43560.0, 0.3 * 300.0 * h, 1e-3);  // stages are single precision
        EXPECT_NEAR(t.infiltration[r], 2.0 * (300.0 + 206.0 * h) / 43200.0, 1e-6);
        EXPECT_FLOAT_EQ(t.discharge[r], 0.0f);
    }
    // Full: 360 cu ft of voids; above the rock a broad crest 100 ft long.
    for (int r = 60; r < 100; ++r) {
        const double e = t.stage[r] - 104.0;
        // e from a single-precision stage near 104 ft: about 4e-6 ft of rounding.
        const double q = 3.09 * 100.0 * std::pow(e, 1.5);
        EXPECT_NEAR(t.discharge[r], q, 1.5 * 3.09 * 100.0 * std::sqrt(e) * 1e-5 + 1e-4 * q);
        EXPECT_NEAR(t.storage[r] * 43560.0, 360.0 + 300.0 * e, 1e-3 * (360.0 + 300.0 * e));
        EXPECT_NEAR(t.infiltration[r], 2.0 * (300.0 + 206.0 * 4.0) / 43200.0, 1e-6);
    }
    EXPECT_NEAR(t.stage[99], 106.0, 1e-4);
    EXPECT_FLOAT_EQ(t.baseRate, 2.0f);
}

TEST(SoakditchTest, TheDitchAboveATrenchFlowsByManning)
{
    const TrenchTable t = Soakditch(Trench(41));
    ASSERT_EQ(t.status, SoakditchOk);
    // 3 ft deep in a ditch 3 ft wide at the bottom with 3:1 sides: A = 36 sq ft,
    // P = 3 + 6 sqrt(10) = 21.974 ft, Q = 1.486 / 0.024 x 36 x 1.63832^(2/3) x sqrt(0.02) = 438.09 cfs.
    EXPECT_NEAR(t.stage[99], 107.0, 1e-4);
    EXPECT_NEAR(t.discharge[99], 438.09, 0.05);
    EXPECT_NEAR(t.storage[99] * 43560.0, 360.0 + 36.0 * 100.0, 0.5);
    EXPECT_NEAR(t.area[99] * 43560.0, 100.0 * (3.0 + 18.0), 0.01);
    for (int r = 61; r < 100; ++r)
        EXPECT_GT(t.discharge[r], t.discharge[r - 1]);
}

TEST(SoakditchTest, TheExportedFaceRefusesWhatCannotMakeATable)
{
    auto* face = libbind::Bind<SoakditchFunction>("Soakditch", "Soakditch");
    struct Case {
        int16_t option;
        float porosity, roughness;
        int32_t status;
    };
    for (const Case c : {Case{31, 30.0f, 0.0f, SoakditchOk}, Case{41, 30.0f, 0.0f, BadDitch},
                         Case{31, 0.0f, 0.024f, BadPorosity}, Case{41, 30.0f, 0.024f, SoakditchOk}}) {
        const TrenchInput in = Trench(c.option);
        const float k = 0.0f, wt = 10.0f;
        const int16_t bio = 0, maint = 1, option = 1, user = 0, mass = 0;
        const float infiltConst = 2.0f, userGrad = 1.0f;
        float base = 0.0f, stage[100] = {}, area[100] = {}, storage[100] = {}, infil[100] = {}, q[100] = {};
        int32_t rows = -1, status = -1;
        face(&c.option, &k, &wt, &bio, &maint, &in.bottomElevation, &in.length, &in.depth, &in.width, &c.porosity,
             &in.sideSlopeLeft, &in.sideSlopeRight, &in.bedSlope, &c.roughness, &base, &rows, stage, area, storage,
             infil, q, &option, &infiltConst, &user, &userGrad, &mass, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(rows, c.status == SoakditchOk ? 100 : 0);
    }
}

}  // namespace
}  // namespace rainmere::soakditch
