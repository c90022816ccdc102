// What the interface does with each optimiser code: the box it shows and whether the
// result is applied (one table of cases), what applying writes on the model, and the
// interface's own refusals before the optimiser is called.
#include "OptimizerDoubles.h"
#include "OptimizerFixture.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace rainmere;
using namespace rainmere::optimizertest;

namespace {

struct CodeCase {
    std::int32_t code;
    std::string text;
    std::string title;
    bool applied;
};

const std::string Plot = "\r\nClick OK to Plot Performance";
const std::string ErrorTitle = "Error in Optimization Routine";

const CodeCase Cases[] = {
    {0, "Pond Optimization Complete!" + Plot, "Optimization", true},
    {101, "Pond Optimization Complete!" + Plot, "Optimization", true},
    {201, "Pond Optimization Complete!" + Plot, "Optimization", true},
    {1, "Error in Optimization Routine\r\nError Code:  1\r\nError No. 1", ErrorTitle, false},
    {109, "Error in Optimization Routine\r\nError Code:  109\r\nError No. 109", ErrorTitle, false},
    {110, "Read Error Direct Access File - from Subroutines\r\nError No. 110", ErrorTitle, false},
    {111,
     "Negative Storage Volume Computed in Optimizer\r\n"
     "Possible Postdeveloped Runoff Volume Less Than Predeveloped Runoff Volume,\r\n"
     "Pond Infiltration Too High, Pond Depth is Excessively Large, or \r\n"
     "High Degree of Upstream Attenuation Present. \r\n"
     "Returning Last Solution Found\r\nError No. 111",
     ErrorTitle, false},
    {112, "No Valid Candidate Solution Found, Returning Best Parameter Set for Manual Iterations" + Plot,
     "Optimization", true},
    {113, "No Final Solution Found, Returning Best Parameter Set for Manual Iterations" + Plot, "Optimization", true},
    {114, "No Final Solution Found, Returning Best Parameter Set for Manual Iterations" + Plot, "Optimization", true},
    {115, "Returning Candidate Solution per Quick Optimization Option" + Plot, "Optimization", true},
    {116, "Error in Optimization Routine\r\nError Code 116\r\nError No. 116", ErrorTitle, false},
    {118, "Out of Bounds Subroutine InterpolateFlowDurationCurve" + Plot, "Optimization", true},
    {122, "File Read Error, Subroutine FlowDurationCurve" + Plot, "Optimization", true},
    {124, "All Flows are at or very near zero" + Plot, "Optimization", true},
    {133, "File Read Error, Subroutine Crestrate" + Plot, "Optimization", true},
    {134, "All Flows are at or very near zero" + Plot, "Optimization", true},
    {135, "Pond Optimization Complete!" + Plot, "Optimization", true},
    {141, "Subroutine Flow Volume, Annual Maxima Greater Than 250 Values" + Plot, "Optimization", true},
    {142, "Subroutine Flow Volume, Duration Less Than TimeStep" + Plot, "Optimization", true},
    {143, "Subroutine Flow Volume, Error Reading Input File" + Plot, "Optimization", true},
    {144, "Subroutine Flow Volume, Variable HiLo Not Equal to 'HI' or 'LO'" + Plot, "Optimization", true},
    {145, "Subroutine Flow Volume, All flows are zero or near zero" + Plot, "Optimization", true},
    {161, "Invalid Pond Length Value" + Plot, "Optimization", true},
    {162, "Invalid Pond Length to Width Ratio" + Plot, "Optimization", true},
    {163, "Invalid Pond SideSlope" + Plot, "Optimization", true},
    {500,
     "No Valid Solution Found, Infiltration Rate may be too large or\r\nComputed Runoff Length May be too "
     "Short.\r\nError No. 500",
     ErrorTitle, false},
    {999, "Error in Optimization Routine\r\nError Code 999\r\nError No. 999", ErrorTitle, false},
};

class OptimizerCodes : public OptimizerFixture {
protected:
    void SetUp() override
    {
        OptimizerFixture::SetUp();
        project.Settings.StrSizeCheck = 0;
        SetPond(20.0f, 0.2f, 1);
        ClearTable();
    }
    void ClearTable()
    {
        SSDColumn none{};
        Scenario(2).Links().Item("Lnk1")->SetSSDTable(0, none, none, none, none, none);
    }
    std::int16_t Run(const FakeResult& result)
    {
        Fake() = result;
        NoStatistics statistics(52584);
        routing::OptimizerInterface optimizer(statistics, FakeOptimize);
        optimizer.UseRouting(context);
        return optimizer.OptimizeStructure(1, 2);
    }
    std::int32_t TableRows()
    {
        std::int32_t rows = 0;
        SSDColumn a{}, b{}, c{}, d{}, e{};
        Scenario(2).Links().Item("Lnk1")->GetSSDTable(rows, a, b, c, d, e);
        return rows;
    }
};

}  // namespace

TEST_F(OptimizerCodes, EachCodeShowsItsBoxAndIsAppliedOnlyWhenNoError)
{
    for (const CodeCase& c : Cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        SetPond(20.0f, 0.2f, 1);
        ClearTable();
        project.ComplianceResults = ComplianceResults{};
        prompter.Clear();
        FakeResult result;
        result.code = c.code;
        EXPECT_EQ(Run(result), c.code);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        const prompt::Message& box = prompter.Messages()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, c.applied ? prompt::Icon::None : prompt::Icon::Critical);
        EXPECT_EQ(PondLength(), c.applied ? 100.0f : 20.0f);
        EXPECT_EQ(TableRows(), c.applied ? 3 : 0);
        EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, c.applied ? "Lnk1" : "");
    }
}

TEST_F(OptimizerCodes, ApplyingAPondWritesOutletGeometryTableStatisticsAndCompliance)
{
    EXPECT_EQ(Run(FakeResult{}), 0);
    Structure& st = Pond();
    std::int32_t devices = 0, prismatic = 0;
    DeviceTypeArray types{};
    SandFilterArray sand{};
    DeviceParameterArray parameters{};
    RiserParameterArray riser{};
    float riserCrest = 0;
    st.GetDeviceParameters(devices, types, sand, parameters, riser, riserCrest, prismatic);
    EXPECT_EQ(devices, 2);
    EXPECT_EQ(types[0], 3) << "option code 1 makes the first device a circular orifice";
    EXPECT_EQ(types[1], 9);
    EXPECT_EQ(parameters[0][1], 0.25f);
    EXPECT_EQ(riserCrest, 105.0f) << "the riser crest of the start values";
    EXPECT_EQ(prismatic, 1);
    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    st.GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    EXPECT_EQ(length, 100.0f);
    EXPECT_EQ(width, 50.0f);
    EXPECT_EQ(depth, 4.0f) << "returned riser crest 104 less the floor 100";
    EXPECT_EQ(crest, 105.0f);
    EXPECT_EQ(st.NewPondBaseRate, 0.75f);

    // Stages 100, 101, 102, then 0: three rows, storage in acre-feet, no area.
    const auto link = Scenario(2).Links().Item("Lnk1");
    std::int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    link->GetSSDTable(rows, stage, area, storage, discharge, infiltration);
    ASSERT_EQ(rows, 3);
    EXPECT_EQ(stage[2], 102.0f);
    EXPECT_EQ(storage[2], 2.0f);
    EXPECT_EQ(discharge[1], 1.0f);
    EXPECT_EQ(infiltration[0], 0.1f);
    EXPECT_EQ(area[1], 0.0f);

    // The compliance series' statistics, from the optimiser's own annual maxima.
    std::int32_t count = 0;
    std::array<float, MaxAMSRows> maxima{}, ranked{}, positions{};
    std::array<std::int32_t, MaxAMSRows> year{}, month{}, day{}, hour{};
    link->GetFloodFrequencyAMS(2, count, maxima, year, month, day, hour, ranked, positions);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(maxima[1], 5.0f);
    EXPECT_EQ(year[1], 1950);
    // Gringorten: T = (n + 0.12) / (n - i + 0.56) for rank i of n, smallest first.
    EXPECT_NEAR(positions[1], 2.12f / 0.56f, 1e-4f);
    EXPECT_NEAR(positions[0], 2.12f / 1.56f, 1e-4f);

    const ComplianceResults& r = project.ComplianceResults;
    EXPECT_EQ(r.DCSubLinkIDPre, "Sub1");
    EXPECT_EQ(r.DCLinkSubIOPre, 2);
    EXPECT_EQ(r.DCSubLinkIDPost, "Lnk1");
    EXPECT_EQ(r.DCLinkSubIOPost, 2);
    EXPECT_EQ(r.Q2halfPre, 0.6f);
    EXPECT_EQ(r.Q2halfpreFRQ, 0.05f);
    EXPECT_EQ(r.Q50Pre, 4.5f);
    EXPECT_EQ(r.Q50preFRQ, 0.001f);
    EXPECT_EQ(r.ExcursionStats, (std::array<float, 4>{-5.0f, -4.0f, 3.0f, 20.0f}));
}

TEST_F(OptimizerCodes, ANarrowPondIsStoredFiveFeetWideAndSmallOrificesAreWarnedOf)
{
    project.Settings.StrSizeCheck = 1;
    project.Settings.StrOrificeCircMinDia = 0.5f;
    FakeResult result;
    result.width = 0.5f;
    result.orificeDiameter = 0.04f;
    EXPECT_EQ(Run(result), 0);
    EXPECT_EQ(PondLength(), 10.0f) << "5 ft times the start ratio of 2";
    ASSERT_EQ(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[1].title, "Warning");
    EXPECT_EQ(prompter.Messages()[1].text,
              "The Optimizer Returned the following structures which are smaller than default minimums:\r\n"
              "Structure No. 1 Diameter = 0.48 < 0.50 inches");
}

TEST_F(OptimizerCodes, RefusalsBeforeTheOptimiserChangeNothing)
{
    // A predeveloped point of compliance at a link whose status is 0.
    project.POCSubbasinID[1] = "";
    project.POCLinkID[1] = "Lnk9";
    Scenario(1).Links().Add("Lnk9");
    EXPECT_EQ(Run(FakeResult{}), routing::OptimizerNotRun);
    EXPECT_EQ(prompter.Titles(), std::vector<std::string>{"Point of Compliance not Set"});

    // A target that is not the point of compliance and drains nowhere.
    project.POCSubbasinID[1] = "Sub1";
    project.POCLinkID[2] = "Lnk7";
    prompter.Clear();
    EXPECT_EQ(Run(FakeResult{}), routing::OptimizerNotRun);
    EXPECT_EQ(prompter.Titles(), std::vector<std::string>{"Optimize Error"});
    EXPECT_EQ(Fake().calls, 0);
    EXPECT_EQ(PondLength(), 20.0f);
    EXPECT_EQ(TableRows(), 0);
}

// A target the interface cannot size says why in one box, and the optimiser is not called.
TEST_F(OptimizerCodes, ATargetWithoutItsRecordOrWithAnIdNoFileTakesIsRefusedWithItsReason)
{
    struct Refusal {
        std::function<void()> make;
        std::string text;
    };
    const std::vector<Refusal> refusals = {
        {[&] { Scenario(2).Structures().Delete("Lnk1"); },
         "No Structure Data Found for the Link to be Optimized: " + Scenario(2).Links().Item("Lnk1")->LinkName +
             ", cannot Optimize"},
        {[&] {
             Scenario(2).Links().Add("Lnk1.da")->LinkType = LinkTypeStructure;
             Scenario(2).Structures().Add("Lnk1.da");
             project.OptimizerLinkID = project.POCLinkID[2] = "Lnk1.da";
         },
         "The ID of the Link to be Optimized (Lnk1.da) cannot name its Data File, cannot Optimize"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        r.make();
        prompter.Clear();
        EXPECT_EQ(Run(FakeResult{}), routing::OptimizerNotRun);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].title, "Optimize Error");
        EXPECT_EQ(prompter.Messages()[0].text, r.text);
        EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
        EXPECT_EQ(Fake().calls, 0);
    }
}

// The search runs beside the run's thread, which repaints the windows while it waits; a
// cancel asked for meanwhile ends the run once the optimiser has returned, with nothing
// applied.
TEST_F(OptimizerCodes, TheWindowsArePaintedWhileTheOptimiserSearchesAndACancelAppliesNothing)
{
    auto waitForRefreshes = [this](int count) {
        const int until = progress.refreshes + count;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (progress.refreshes < until && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    FakeResult painted;
    painted.whileRunning = [&] { waitForRefreshes(3); };
    const int before = progress.refreshes;
    EXPECT_EQ(Run(painted), 0);
    EXPECT_GE(progress.refreshes - before, 3 + 2) << "three while it ran, besides the steps' own";
    EXPECT_EQ(PondLength(), 100.0f);

    SetPond(20.0f, 0.2f, 1);
    prompter.Clear();
    FakeResult cancelled;
    cancelled.whileRunning = [&] {
        progress.cancel = true;
        waitForRefreshes(1);
    };
    EXPECT_THROW(Run(cancelled), Cancelled);
    progress.cancel = false;
    EXPECT_EQ(Fake().calls, 1);
    EXPECT_EQ(PondLength(), 20.0f);
    EXPECT_TRUE(prompter.Messages().empty());
}
