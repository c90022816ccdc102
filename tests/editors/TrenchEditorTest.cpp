#include "editors/TrenchEditor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rainmere::editors {
namespace {

TrenchRateInput Mounding(float k, float d)
{
    TrenchRateInput in;
    in.conductivity = k;
    in.depthWaterTable = d;
    return in;
}

// Hand values: K 6 in/hr is 12 ft/day; (10 / 78) / 12^0.05 = 0.113235, x 0.9 x 12 / 2.
TEST(TrenchRate, MoundingGradientMatchesHandValues)
{
    EXPECT_NEAR(TrenchEffectiveRate(Mounding(6.0f, 10.0f)), 0.9 * 12.0 * (10.0 / 78.0) / std::pow(12.0, 0.05) / 2.0,
                1e-5);
    EXPECT_EQ(std::round(TrenchEffectiveRate(Mounding(6.0f, 10.0f)) * 1000.0f), 611.0f);
    // D 100 ft: the gradient reaches its cap of 1, 0.9 x 12 / 2.
    EXPECT_NEAR(TrenchEffectiveRate(Mounding(6.0f, 100.0f)), 5.4, 1e-5);
    EXPECT_NEAR(TrenchEffectiveRate(Mounding(6.0f, 250.0f)), 5.4, 1e-5);
    EXPECT_EQ(TrenchEffectiveRate(Mounding(0.0f, 100.0f)), 0.0f);
    // Shown in ft/day: 12.00 in the box gives the same rate.
    auto feetPerDay = Mounding(12.0f, 100.0f);
    feetPerDay.kSatFlag = 1;
    EXPECT_NEAR(TrenchEffectiveRate(feetPerDay), 5.4, 1e-5);
}

TEST(TrenchRate, FactorsAndUserGradient)
{
    struct Case {
        bool low, maintained;
        double factor;
    } cases[] = {{true, true, 0.9}, {true, false, 0.8}, {false, true, 0.75}, {false, false, 0.6}};
    for (const auto& c : cases) {
        auto in = Mounding(6.0f, 100.0f);
        in.lowBioFouling = c.low;
        in.averageMaintenance = c.maintained;
        EXPECT_NEAR(TrenchEffectiveRate(in), c.factor * 6.0, 1e-5);
    }
    auto user = Mounding(6.0f, 100.0f);
    user.userGradientSelected = true;
    user.userGradient = 0.5f;
    user.includeFactors = false;
    user.lowBioFouling = false;
    EXPECT_NEAR(TrenchEffectiveRate(user), 12.0 * 0.5 / 2.0, 1e-5);
    user.includeFactors = true;
    EXPECT_NEAR(TrenchEffectiveRate(user), 0.75 * 12.0 * 0.5 / 2.0, 1e-5);
}

TEST(TrenchRules, DeviceAndOptimiserPanels)
{
    EXPECT_EQ(TrenchDeviceRule(2, 0.0f), "Value Must Greater Than Zero.");
    EXPECT_EQ(TrenchOptimiserRule(2, 0.0f), std::nullopt);
    EXPECT_EQ(TrenchOptimiserRule(2, -1.0f), "Value Must Not be Negative");
    EXPECT_EQ(TrenchDeviceRule(1, -0.01f), "Value Must Not be Negative");
    EXPECT_EQ(TrenchDeviceRule(1, 0.0f), std::nullopt);
    for (float slope : {0.1f, 1500.0f})
        EXPECT_EQ(TrenchDeviceRule(8, slope), "Side Slopes Must be between 0.2 and 1000");
    for (float slope : {0.2f, 1000.0f})
        EXPECT_EQ(TrenchDeviceRule(9, slope), std::nullopt);
    EXPECT_EQ(TrenchDeviceRule(12, -5.0f), std::nullopt);
    EXPECT_EQ(TrenchBoxCorrection(13, 1.7f), 1.0f);
    EXPECT_EQ(TrenchBoxCorrection(13, -0.3f), 0.0f);
}

TEST(TrenchRules, OptimiserCodeAndCheck)
{
    EXPECT_EQ(TrenchOptimiserCode(false, TrenchSolveFor::Length), 31);
    EXPECT_EQ(TrenchOptimiserCode(true, TrenchSolveFor::Depth), 43);
    EXPECT_EQ(TrenchCodeSolvesFor(41), TrenchSolveFor::Length);
    EXPECT_EQ(TrenchCodeSolvesFor(57), TrenchSolveFor::Width);
    EXPECT_FALSE(IsTrenchOptimiserCode(34));

    TrenchPanel o;
    o.boxes[2] = 0.0f;
    o.boxes[3] = 4.0f;
    o.boxes[4] = 0.004f;  // shows 0.00
    EXPECT_EQ(TrenchOptimiserCheck(TrenchSolveFor::Width, o), "Optimization Input Length and Depth must be >0");
    EXPECT_EQ(TrenchOptimiserCheck(TrenchSolveFor::Length, o), "Optimization Input Width and Depth must be >0");
    EXPECT_EQ(TrenchOptimiserCheck(TrenchSolveFor::Depth, o), "Optimization Input Length and Width must be >0");
    o.boxes[2] = 300.0f;
    EXPECT_EQ(TrenchOptimiserCheck(TrenchSolveFor::Width, o), std::nullopt);
}

TEST(TrenchWorkingCopy, LoadThenSaveLeavesTheRecordUnchanged)
{
    for (int16_t kSat : {0, 1}) {
        InfiltTrench record;
        record.LinkName = "Trench A";
        record.SetOptParameters(42, 7.5f, 99.0f, 250.0f, 0.0f, 3.5f, 33.0f, 2.0f, 2.5f, 0.01f, 0.03f, 50.0f, 1, 0, 1.5f,
                                1, 1, 0.4f, 0);
        InfiltTrench before = record;
        auto w = LoadTrench(record, true, kSat);
        EXPECT_FLOAT_EQ(w.device.boxes[6], kSat == 1 ? 12.0f : 6.0f);
        EXPECT_EQ(w.optimiserCode, 42);
        EXPECT_FLOAT_EQ(w.optimiser.boxes[6], kSat == 1 ? 15.0f : 7.5f);
        EXPECT_EQ(FirstBrokenTrenchRule(w.device, false), std::nullopt);
        SaveTrench(w, record, true, kSat);
        auto a = LoadTrench(before, true, 0);
        auto b = LoadTrench(record, true, 0);
        EXPECT_EQ(a.device.boxes, b.device.boxes);
        EXPECT_EQ(a.optimiser.boxes, b.optimiser.boxes);
        EXPECT_EQ(b.optimiser.bioFoul, 1);
        EXPECT_EQ(b.optimiser.optHydGradUserMass, 0);
        EXPECT_EQ(record.LinkName, "Trench A");
    }
}

TEST(TrenchWorkingCopy, PredevelopedLeavesTheOptimiserGroupAndCodesAreNormalised)
{
    InfiltTrench record;
    record.SetOptParameters(99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 12, 0, 0, 0.5f, 0);
    record.SetDeviceParameters(0, 100, 300, 4, 3, 30, 6, 100, 3, 3, 0.02f, 0.024f, 0, 1, 2, 0, 0, 0, 1);
    auto w = LoadTrench(record, false, 0);
    EXPECT_EQ(w.trenchCode, 31);
    w.optimiser.boxes[2] = 777.0f;
    SaveTrench(w, record, false, 0);
    auto after = LoadTrench(record, true, 0);
    EXPECT_EQ(after.optimiserCode, 99);
    EXPECT_FLOAT_EQ(after.optimiser.boxes[2], 3.0f);
    EXPECT_EQ(after.trenchCode, 31);
}

TEST(TrenchWorkingCopy, OkFindsAValueItsBoxRefused)
{
    InfiltTrench record;
    auto w = LoadTrench(record, true, 0);
    w.device.boxes[3] = 0.0f;  // refused when its box was left, still in the working copy
    auto broken = FirstBrokenTrenchRule(w.device, false);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->box, 3);
    EXPECT_EQ(broken->message, "Value Must Greater Than Zero.");
    EXPECT_EQ(FirstBrokenTrenchRule(w.optimiser, true), std::nullopt);  // width 0 is a start value there
}

}  // namespace
}  // namespace rainmere::editors
