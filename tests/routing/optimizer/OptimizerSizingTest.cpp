// The optimiser sizes the pond of a small project: an undersized pond is enlarged until the
// flow-duration standard holds, an oversized one shrinks, and each result is confirmed by
// routing the whole network again from the pond's record and running the statistics.
#include "OptimizerFixture.h"

#include "routing/RoutingDriver.h"

using namespace rainmere;
using namespace rainmere::optimizertest;

namespace {

float PondLength(const Structure& st)
{
    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    st.GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    return length;
}

class OptimizerSizing : public OptimizerFixture {
protected:
    // The verdict of the pond as it stands, then the optimiser's run, then the verdict of
    // the record it left, routed afresh.
    void Size(float length, float orifice, statistics::Verdict before)
    {
        WriteRunoff();
        SetPond(length, orifice, 1);
        ASSERT_EQ(RouteBoth(false), 0);
        ASSERT_EQ(Verdict(), before);

        prompter.Clear();
        ASSERT_EQ(RouteBoth(true), 0);
        ASSERT_FALSE(prompter.Messages().empty());
        EXPECT_EQ(prompter.Messages().front().title, "Optimization");
        EXPECT_EQ(prompter.Messages().front().text, "Pond Optimization Complete!\r\nClick OK to Plot Performance");
        EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk1");
        sized = PondLength(Pond());

        ASSERT_EQ(RouteBoth(false), 0);
        EXPECT_EQ(Verdict(), statistics::Verdict::Pass) << "the pond of " << sized << " ft must pass when routed again";
        EXPECT_TRUE(fs::exists("OptimizationReport.trk")) << "the report stays in the working folder";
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
