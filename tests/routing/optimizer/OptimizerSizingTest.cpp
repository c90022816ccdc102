// The optimiser sizes the pond of a small project: an undersized pond is enlarged until the
// flow-duration standard holds, an oversized one shrinks, and each result is confirmed by
// routing the whole network again from the pond's record and running the statistics.
#include "OptimizerFixture.h"

#include "routing/RoutingDriver.h"

#include "network/Elements.h"

#include <random>

using namespace rainmere;
using namespace rainmere::optimizertest;

namespace {

class OptimizerSizing : public OptimizerFixture {
protected:
    // The verdict of the pond as it stands, then the optimiser's run, then the verdict of
    // the record it left, routed afresh.
    void Size(float length, float orifice, statistics::Verdict before)
    {
        WriteRunoff();
        SetPond(length, orifice, 0);
        ASSERT_EQ(RouteBoth(false), 0);
        ASSERT_EQ(Verdict(), before);

        prompter.Clear();
        ASSERT_EQ(RouteBoth(true), 0);
        ASSERT_FALSE(prompter.Messages().empty());
        EXPECT_EQ(prompter.Messages().front().title, "Optimization");
        EXPECT_EQ(prompter.Messages().front().text, "Pond Optimization Complete!\r\nClick OK to Plot Performance");
        EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk1");
        sized = PondLength();
        const auto reported = project.ComplianceResults.ExcursionStats;

        ASSERT_EQ(RouteBoth(false), 0);
        EXPECT_EQ(Verdict(), statistics::Verdict::Pass) << "the pond of " << sized << " ft must pass when routed again";
        ExpectSameExcursions(reported);
        EXPECT_TRUE(fs::exists("OptimizationReport.trk")) << "the report stays in the working folder";
    }
    // What the optimiser reported is what the run's comparison of the routed record stores.
    void ExpectSameExcursions(const std::array<float, 4>& reported)
    {
        const auto& stored = project.ComplianceResults.ExcursionStats;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(reported[i], stored[i], 0.01) << "excursion " << i + 1;
    }
    float sized = 0.0f;
};

}  // namespace

TEST_F(OptimizerSizing, UndersizedPondIsEnlargedUntilItPasses)
{
    Size(20.0f, 0.5f, statistics::Verdict::Fail);
    EXPECT_GT(sized, 20.0f);
}

TEST_F(OptimizerSizing, OversizedPondShrinksAndStillPasses)
{
    Size(600.0f, 0.3f, statistics::Verdict::Pass);
    EXPECT_LT(sized, 600.0f);
}

TEST_F(OptimizerSizing, ShortTrenchIsLengthenedUntilItPasses)
{
    WriteRunoff();
    const auto link = Scenario(2).Links().Item("Lnk1");
    link->LinkType = LinkTypeInfiltTrench;
    network::WithFacilities(Scenario(2), LinkTypeInfiltTrench, [](auto& records) { records.Add("Lnk1"); });
    InfiltTrench& trench = *Scenario(2).InfiltTrenches().Item("Lnk1");
    // A trench 30 ft wide and 10 ft deep in rock of 30 % voids over soil of 20 in/hr.
    trench.SetOptParameters(31, 20.0f, 100.0f, 10.0f, 30.0f, 10.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 0, 1, 0.0f, 0,
                            0, 0.0f, 0);
    trench.SetDeviceParameters(31, 100.0f, 10.0f, 10.0f, 30.0f, 30.0f, 20.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1, 0.0f,
                               0, 0, 0.0f, 0);
    ASSERT_EQ(RouteBoth(false), 0);
    ASSERT_EQ(Verdict(), statistics::Verdict::Fail);

    prompter.Clear();
    ASSERT_EQ(RouteBoth(true), 0);
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(prompter.Messages().front().title, "Optimization");
    std::int16_t option = 0, bioFoul = 0, maintenance = 0, infiltOption = 0, hydGrad = 0, hydGradMass = 0;
    float bottom = 0, length = 0, depth = 0, width = 0, porosity = 0, conductivity = 0, waterTable = 0;
    float left = 0, right = 0, bedSlope = 0, roughness = 0, infiltConst = 0, userHydGrad = 0;
    trench.GetDeviceParameters(option, bottom, length, depth, width, porosity, conductivity, waterTable, left, right,
                               bedSlope, roughness, bioFoul, maintenance, infiltConst, infiltOption, hydGrad,
                               userHydGrad, hydGradMass);
    EXPECT_GT(length, 10.0f);
    EXPECT_EQ(width, 30.0f);
    EXPECT_EQ(depth, 10.0f);
    const auto reported = project.ComplianceResults.ExcursionStats;

    ASSERT_EQ(RouteBoth(false), 0);
    EXPECT_EQ(Verdict(), statistics::Verdict::Pass) << "the trench of " << length << " ft must pass when routed again";
    ExpectSameExcursions(reported);
}

TEST_F(OptimizerSizing, PondAboveThePointOfComplianceIsSizedOnTheDownstreamInflow)
{
    // The pond drains into the copy link Lnk2, the point of compliance at its inflow, into
    // which a second subbasin drains too: the compliance series is the pond's outflow and
    // that subbasin's runoff.
    const auto pond = Scenario(2).Links().Item("Lnk1");
    pond->NoDownstreamLinks = 1;
    pond->SetDownstreamConnections(DownstreamArray{"Lnk2"});
    pond->POCStatus = 0;
    const auto poc = Scenario(2).Links().Add("Lnk2");
    poc->LinkType = LinkTypeCopy;
    poc->POCStatus = 1;
    project.POCLinkID[2] = "Lnk2";
    const auto other = Scenario(2).Subbasins().Add("Sub2");
    other->DAFileFieldNo = 2;
    other->SubbasintoLink = "Lnk2";
    WriteRunoff();
    SetPond(20.0f, 0.5f, 1);
    ASSERT_EQ(RouteBoth(false), 0);
    ASSERT_EQ(Verdict("Lnk2", 1), statistics::Verdict::Fail);

    prompter.Clear();
    ASSERT_EQ(RouteBoth(true), 0);
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(prompter.Messages().front().title, "Optimization");
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk2");
    EXPECT_EQ(project.ComplianceResults.DCLinkSubIOPost, 1);
    const float sized = PondLength();
    EXPECT_GT(sized, 20.0f);
    const auto reported = project.ComplianceResults.ExcursionStats;

    ASSERT_EQ(RouteBoth(false), 0);
    EXPECT_EQ(Verdict("Lnk2", 1), statistics::Verdict::Pass) << "the pond of " << sized << " ft must pass";
    ExpectSameExcursions(reported);
}

TEST_F(OptimizerSizing, AnInfiltratingPondIsJudgedOnTheTableTheRunRoutes)
{
    // Native soil of 0.5 in/hr, the water table 10 ft below the floor.
    WriteRunoff();
    SetPond(20.0f, 0.5f, 1);
    const SideSlopeArray slopes{0.0f, 3.0f, 3.0f, 3.0f, 3.0f};
    Pond().SetOptimizeParms(100.0f, 100.0f, 105.0f, 1, slopes, 2.0f, 0.5f, 10.0f, 1, 0, 0.0f, 0, 0, 0.0f, 0);
    prompter.Clear();
    ASSERT_EQ(RouteBoth(true), 0);
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(prompter.Messages().front().title, "Optimization");
    EXPECT_GT(Pond().NewPondBaseRate, 0.0f);
    const auto reported = project.ComplianceResults.ExcursionStats;

    ASSERT_EQ(RouteBoth(false), 0);
    EXPECT_EQ(Verdict(), statistics::Verdict::Pass);
    ExpectSameExcursions(reported);
}

TEST_F(OptimizerSizing, WithoutAPassingPondTheNearestIsAppliedAndJudgedAsTheRunJudgesIt)
{
    // A steady 3 cfs of base flow after development fills even the largest pond within
    // months and then leaves it above the predeveloped site's half 2-year flow nearly all
    // the time; the predeveloped site has no base flow. No pond passes: the nearest one is
    // applied with code 112, every table is built again from the records, and what the
    // optimiser reported is what the run's comparison stores.
    WriteRunoff();
    std::mt19937 random(20261228u);
    std::exponential_distribution<float> size(0.5f);
    std::bernoulli_distribution starts(0.01);
    std::vector<float> pre(static_cast<std::size_t>(steps)), post(pre.size());
    float slow = 0.0f, quick = 0.0f;
    for (std::size_t t = 0; t < pre.size(); ++t) {
        const float storm = starts(random) ? size(random) : 0.0f;
        slow = 0.97f * slow + 0.15f * storm;
        quick = 0.8f * quick + 1.3f * storm;
        pre[t] = slow;
        post[t] = 3.0f + quick;
    }
    WriteSeries(pre, post);
    SetPond(20.0f, 0.5f, 1);

    prompter.Clear();
    ASSERT_EQ(RouteBoth(true), 0);
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(prompter.Messages().front().title, "Optimization");
    EXPECT_EQ(prompter.Messages().front().text,
              "No Valid Candidate Solution Found, Returning Best Parameter Set for Manual Iterations\r\n"
              "Click OK to Plot Performance");
    EXPECT_GT(PondLength(), 20.0f);
    const auto reported = project.ComplianceResults.ExcursionStats;
    EXPECT_GT(reported[0], 0.0f);

    ASSERT_EQ(RouteBoth(false), 0);
    EXPECT_EQ(Verdict(), statistics::Verdict::Fail);
    ExpectSameExcursions(reported);
}
