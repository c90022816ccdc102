// What the optimiser makes of the start values and the record it is given, routed through
// the real library: codes for start values that describe no pond, a record too short to
// judge and a predeveloped site without flow; a low orifice below the floor sized as any
// other; a standard on the adjusted 50-year flow judged in the trials as the run judges it.
#include "OptimizerFixture.h"

using namespace rainmere;
using namespace rainmere::optimizertest;

namespace {

const std::string Plot = "\r\nClick OK to Plot Performance";

class OptimizerStartValues : public OptimizerFixture {
protected:
    // The pond's start values: floor 100 ft, 3:1 sides unless given, option 0.
    void SetStart(float invert, float riserCrest, float ratio, float sideSlope = 3.0f)
    {
        const SideSlopeArray slopes{0.0f, sideSlope, sideSlope, sideSlope, sideSlope};
        Pond().SetOptimizeParms(100.0f, invert, riserCrest, 0, slopes, ratio, 0.0f, 0.0f, 0, 0, 0.0f, 0, 0, 0.0f, 0);
    }
    std::int32_t Devices()
    {
        std::int32_t devices = 0, prismatic = 0;
        DeviceTypeArray types{};
        SandFilterArray sand{};
        DeviceParameterArray parameters{};
        RiserParameterArray riser{};
        float crest = 0.0f;
        Pond().GetDeviceParameters(devices, types, sand, parameters, riser, crest, prismatic);
        return devices;
    }
    // The optimiser sizes the pond; routed again, it passes on the values the optimiser
    // reported.
    void ExpectSizedPondPasses()
    {
        prompter.Clear();
        ASSERT_EQ(RouteBoth(true), 0);
        ASSERT_FALSE(prompter.Messages().empty());
        EXPECT_EQ(prompter.Messages().front().text, "Pond Optimization Complete!" + Plot);
        const auto reported = project.ComplianceResults.ExcursionStats;
        ASSERT_EQ(RouteBoth(false), 0);
        EXPECT_EQ(Verdict(), statistics::Verdict::Pass) << "the pond of " << PondLength() << " ft";
        const auto& stored = project.ComplianceResults.ExcursionStats;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(reported[i], stored[i], 0.01) << "excursion " << i + 1;
    }
};

}  // namespace

TEST_F(OptimizerStartValues, StartValuesThatDescribeNoPondGetTheirCodeAndLeaveTheRecord)
{
    struct Case {
        const char* name;
        float riserCrest, ratio, sideSlope;
        std::string text;
    };
    const Case cases[] = {
        {"a ratio of 0", 105.0f, 0.0f, 3.0f, "Invalid Pond Length to Width Ratio"},
        {"a ratio below 0", 105.0f, -2.0f, 3.0f, "Invalid Pond Length to Width Ratio"},
        {"a negative side slope", 105.0f, 2.0f, -1.0f, "Invalid Pond SideSlope"},
        {"the riser crest at the floor", 100.0f, 2.0f, 3.0f, "Invalid Pond Length Value"},
        {"the riser crest below the floor", 98.0f, 2.0f, 3.0f, "Invalid Pond Length Value"},
    };
    WriteRunoff();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPond(20.0f, 0.5f, 0);
        SetStart(c.riserCrest < 100.0f ? c.riserCrest : 100.0f, c.riserCrest, c.ratio, c.sideSlope);
        prompter.Clear();
        ASSERT_EQ(RouteBoth(true), 0) << "the pond as the user left it routes";
        ASSERT_FALSE(prompter.Messages().empty());
        EXPECT_EQ(prompter.Messages().front().title, "Optimization");
        EXPECT_EQ(prompter.Messages().front().text, c.text + Plot);
        EXPECT_EQ(PondLength(), 20.0f);
        EXPECT_EQ(Devices(), 2);
    }
}

TEST_F(OptimizerStartValues, ALowOrificeBelowTheFloorIsSizedAsTheRunRoutesIt)
{
    WriteRunoff();
    SetPond(20.0f, 0.5f, 0);
    SetStart(99.0f, 105.0f, 2.0f);
    ExpectSizedPondPasses();
}

TEST_F(OptimizerStartValues, ARecordUnderFiveYearsIsRefusedWithItsOwnCode)
{
    WriteRunoff(4);
    SetPond(20.0f, 0.5f, 0);
    prompter.Clear();
    RouteBoth(true);
    const auto& boxes = prompter.Messages();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Error in Optimization Routine");
    EXPECT_EQ(boxes.back().text, "No Valid Solution Found, Infiltration Rate may be too large or\r\n"
                                 "Computed Runoff Length May be too Short.\r\nError No. 500");
    EXPECT_EQ(PondLength(), 20.0f);
}

TEST_F(OptimizerStartValues, APredevelopedSiteWithoutFlowGetsItsNoticeWithAPondThatRoutes)
{
    WriteRunoff();
    std::vector<float> pre(static_cast<std::size_t>(steps), 0.0f), post(pre.size());
    for (std::size_t t = 0; t < post.size(); ++t)
        post[t] = t % 500 == 100 ? 4.0f : 0.02f;
    WriteSeries(pre, post);
    SetPond(20.0f, 0.5f, 0);
    prompter.Clear();
    ASSERT_EQ(RouteBoth(true), 0) << "the pond applied routes";
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(prompter.Messages().front().title, "Optimization");
    EXPECT_EQ(prompter.Messages().front().text, "Subroutine Flow Volume, All flows are zero or near zero" + Plot);
}

TEST_F(OptimizerStartValues, AStandardOnTheAdjustedFiftyYearFlowIsJudgedInTheTrialsAsInTheRun)
{
    project.Settings.FlowStandards[2] = FlowStandard{"Adjusted 50-Year Flow", 9, 1.0f};
    WriteRunoff();
    SetPond(20.0f, 0.5f, 0);
    ExpectSizedPondPasses();
}
