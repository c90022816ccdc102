// Duration-curve comparison on curves built to pass, to fail and to give no
// comparison (101 to 103); the excursion at Qlow on its bracketing segment; the
// probability excursions of the lower and upper ranges.
#include "ExceedMatch.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rainmere;
using exceedmatch::CompareInput;
using exceedmatch::CompareResult;

namespace {

// Predeveloped curve: levels 0, 1, ..., 199, 200 cfs with log10 probability -level/50;
// curves A and B start as copies of it.
CompareInput MatchingCurves()
{
    CompareInput in;
    for (int k = 0; k < exceedmatch::Levels; ++k) {
        in.p[k] = static_cast<float>(k);
        in.ep[k] = std::pow(10.0f, -static_cast<float>(k) / 50.0f);
    }
    in.a = in.b = in.p;
    in.ea = in.eb = in.ep;
    in.qlow = 10.0f;
    in.qmid = 50.0f;
    in.qsub = 30.0f;
    in.qtop = 100.0f;
    in.qtopPost = 100.0f;
    in.preMax = 200.0f;
    in.postMax = 200.0f;
    return in;
}

TEST(ExceedMatch, IdenticalCurvesShowNoExcursion)
{
    const CompareInput in = MatchingCurves();
    CompareResult r;
    EXPECT_EQ(exceedmatch::CompareDurationCurves(in, r), 0);
    EXPECT_NEAR(r.lambdaLow, -0.2f, 1e-6);
    EXPECT_NEAR(r.lambdaSub, -0.6f, 1e-6);
    EXPECT_NEAR(r.lambdaTop, -2.0f, 1e-6);
    // Points 10 to 100 are compared; the last one compared holds both extremes.
    EXPECT_NEAR(r.greatest[0], 0.0f, 1e-3);
    EXPECT_NEAR(r.greatest[1], -1.8f, 1e-5);
    EXPECT_NEAR(r.smallest[1], -1.8f, 1e-5);
    EXPECT_NEAR(r.meanExcursion, 0.0f, 1e-3);
    EXPECT_NEAR(r.meanToSub, 0.0f, 1e-3);
    EXPECT_NEAR(r.atLow[0], 0.0f, 1e-3);
    EXPECT_NEAR(r.probabilityAtLow, 0.0f, 1e-3);
    EXPECT_NEAR(r.lowerRange, 0.0f, 1e-3);
    EXPECT_NEAR(r.upperRange, 0.0f, 1e-3);
    EXPECT_EQ(r.upperShare, 0.0f);
}

TEST(ExceedMatch, PostFlowsTwentyPercentHigherFail)
{
    CompareInput in = MatchingCurves();
    for (int k = 0; k < exceedmatch::Levels; ++k)
        in.a[k] = 1.2f * in.p[k];
    CompareResult r;
    exceedmatch::CompareDurationCurves(in, r);
    EXPECT_NEAR(r.greatest[0], 20.0f, 1e-3);
    EXPECT_NEAR(r.meanExcursion, 20.0f, 1e-3);
    EXPECT_NEAR(r.meanToSub, 20.0f, 1e-3);
    EXPECT_EQ(r.sharePositive, 100.0f);
    EXPECT_EQ(r.smallest[0], 0.0f);  // only excursions of 0 or less
    EXPECT_NEAR(r.atLow[0], 20.0f, 1e-3);
}

TEST(ExceedMatch, ExcursionAtQlowUsesTheSegmentThatBracketsItsProbability)
{
    CompareInput in = MatchingCurves();
    for (int k = 0; k < exceedmatch::Levels; ++k)
        in.a[k] = 0.01f * static_cast<float>(k * k);  // curve A bends: neighbouring segments differ
    in.qlow = 10.5f;                                  // log10 probability -0.21, between points 10 and 11 of curve A
    CompareResult r;
    exceedmatch::CompareDurationCurves(in, r);
    const double qa = 1.0 + 0.5 * (1.21 - 1.0);  // on segment 10..11: 1.105 cfs
    EXPECT_NEAR(r.atLow[0], 100.0 * (qa - 10.5) / 10.5, 1e-3);
}

TEST(ExceedMatch, TenTimesMoreOftenInTheUpperRange)
{
    CompareInput in = MatchingCurves();
    for (int k = 50; k < exceedmatch::Levels; ++k)
        in.eb[k] = 10.0f * in.ep[k];
    CompareResult r;
    exceedmatch::CompareDurationCurves(in, r);
    EXPECT_NEAR(r.upperRange, 900.0f, 0.01f);
    EXPECT_EQ(r.upperShare, 100.0f);
    EXPECT_NEAR(r.lowerRange, 900.0f, 0.01f);  // Qmid itself is in both ranges

    // A difference of 5 or more in log10 probability is never the greatest.
    for (int k = 50; k < exceedmatch::Levels; ++k)
        in.eb[k] = 1.0e6f * in.ep[k];
    in.eb[70] = 10.0f * in.ep[70];
    exceedmatch::CompareDurationCurves(in, r);
    EXPECT_NEAR(r.upperRange, 900.0f, 0.01f);

    // A post-developed Qtop above the predeveloped one marks the upper range.
    in.qtopPost = 120.0f;
    exceedmatch::CompareDurationCurves(in, r);
    EXPECT_EQ(r.upperRange, 99999.0f);
}

TEST(ExceedMatch, QlowBeyondTheCurves)
{
    CompareInput in = MatchingCurves();
    in.qlow = 199.5f;
    CompareResult r;
    exceedmatch::CompareDurationCurves(in, r);
    EXPECT_EQ(r.atLow[0], -999.0f);
    EXPECT_EQ(r.atLow[1], -99999.0f);
    EXPECT_EQ(r.probabilityAtLow, -99999.0f);
}

TEST(ExceedMatch, OutcomesWithoutFlow)
{
    struct Case {
        float preMax, postMax;
        int16_t outcome;
    };
    for (const Case c : {Case{0.0001f, 1.0f, 101}, Case{1.0f, 0.0002f, 102}, Case{0.0001f, 0.0001f, 103}}) {
        CompareInput in = MatchingCurves();
        in.preMax = c.preMax;
        in.postMax = c.postMax;
        CompareResult r;
        EXPECT_EQ(exceedmatch::CompareDurationCurves(in, r), c.outcome);
        EXPECT_EQ(r.greatest[0], 999.0f);
        EXPECT_EQ(r.greatest[1], 99999.0f);
        EXPECT_EQ(r.meanToSub, 999.0f);
        EXPECT_EQ(r.atLow[1], 99999.0f);
        EXPECT_EQ(r.probabilityAtLow, 99999.0f);
        EXPECT_EQ(r.upperShare, 100.0f);
    }
}

TEST(ExceedMatchFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    CompareInput in = MatchingCurves();
    in.preMax = in.postMax = 0.0001f;
    auto* face =
        libbind::Bind<void(float*, float*, float*, float*, float*, float*, float*, float*, float*, float*, float*,
                           float*, float*, float*, float*, float*, float*, float*, float*, float*, float*, float*,
                           float*, float*, float*, float*, int16_t*, int32_t*)>("ExceedMatch", "CompareDurationCurves");
    float lambdaLow = 7, lambdaSub = 7, lambdaTop = 7, greatest[2], smallest[2], share, mean, meanSub, atLow[2];
    float probLow, lower, upper, upperShare;
    int16_t outcome = -1;
    int32_t status = -1;
    face(in.p.data(), in.ep.data(), in.a.data(), in.ea.data(), in.b.data(), in.eb.data(), &in.qlow, &in.qmid, &in.qsub,
         &in.qtop, &in.qtopPost, &in.preMax, &in.postMax, &lambdaLow, &lambdaSub, &lambdaTop, greatest, smallest,
         &share, &mean, &meanSub, atLow, &probLow, &lower, &upper, &upperShare, &outcome, &status);
    EXPECT_EQ(outcome, 103);
    EXPECT_EQ(status, 103);
    EXPECT_EQ(lambdaLow, 7.0f);  // written only when compared
    EXPECT_EQ(smallest[0], 999.0f);
    EXPECT_EQ(lower, 99999.0f);
    EXPECT_EQ(upperShare, 100.0f);

    in.preMax = in.postMax = 200.0f;
    face(in.p.data(), in.ep.data(), in.a.data(), in.ea.data(), in.b.data(), in.eb.data(), &in.qlow, &in.qmid, &in.qsub,
         &in.qtop, &in.qtopPost, &in.preMax, &in.postMax, &lambdaLow, &lambdaSub, &lambdaTop, greatest, smallest,
         &share, &mean, &meanSub, atLow, &probLow, &lower, &upper, &upperShare, &outcome, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(lambdaLow, -0.2f, 1e-6);
}

}  // namespace
