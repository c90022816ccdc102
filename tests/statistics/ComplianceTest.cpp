// The duration compliance comparison: its outcomes on curves built here, the verdict of
// the standards, and a whole statistics pass over a small project whose verdict is
// checked against the standards evaluated here straight from the series.
#include "StatsFixture.h"

#include "statistics/DurationCompliance.h"
#include "statistics/DurationStats.h"
#include "statistics/FloodStats.h"
#include "statistics/LP3Stats.h"

#include <algorithm>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

// A curve on levels i x step with -log10 of the exceedance probability rising by `slope`
// per level (the probability 10^(-slope i)).
void StoreCurve(FlowStatistics& e, int16_t series, float step, float slope, bool second)
{
    DurationArray levels{}, probabilities{};
    for (int i = 0; i < DurationLevels; ++i) {
        levels[static_cast<std::size_t>(i)] = step * static_cast<float>(i);
        probabilities[static_cast<std::size_t>(i)] = std::pow(10.0f, -slope * static_cast<float>(i));
    }
    e.SetDurStats(series, step, levels, probabilities);
    if (second)
        e.SetDurStats2(series, step, levels, probabilities);
}

void StoreQuantiles(FlowStatistics& e, int16_t series, float q2, float q50, float flowMax)
{
    e.SetFloodPeakValues(
        series, QuantileArray{0.5f * q2, q2, 1.5f * q2, 2 * q2, 2.5f * q2, q50, 99999.0f, 99999.0f, 0, 0}, flowMax);
}

struct Built {
    StatsProject p{"compliance_built", 1949, 6};
    std::shared_ptr<Subbasin> pre = p.project.ProjectScenarios(1).Subbasins().Add("Sub1");
    std::shared_ptr<Link> post = p.project.ProjectScenarios(2).Links().Add("Lnk4");
    Built(float postSlope, float preMax, float postMax)
    {
        post->POCStatus = 2;
        StoreCurve(*pre, 2, 0.05f, 0.02f, false);
        StoreCurve(*post, 2, 0.05f, postSlope, true);
        StoreQuantiles(*pre, 2, 2.0f, 8.0f, preMax);
        StoreQuantiles(*post, 2, 2.0f, 8.0f, postMax);
    }
    int16_t Compare(int16_t selector)
    {
        int16_t flag = -5;
        DurationCompliance(p.context, "Sub1", "Lnk4", selector, flag);
        return flag;
    }
};

}  // namespace

TEST(DurationCompliance, ThresholdsAndElementsOfTheRecord)
{
    Built b(0.025f, 10.0f, 10.0f);  // post exceeded less often at every flow
    ClearComplianceResults(b.p.project.ComplianceResults);
    EXPECT_EQ(b.Compare(0), 0);
    const ComplianceResults& r = b.p.project.ComplianceResults;
    EXPECT_EQ(r.Q2halfPre, 1.0f);
    EXPECT_EQ(r.Q2Pre, 2.0f);
    EXPECT_EQ(r.Q50Pre, 8.0f);
    // Level 20 is 1.0 cfs, exceeded with 10^-0.4; level 160 is 8 cfs.
    EXPECT_NEAR(r.Q2halfpreFRQ, std::pow(10.0f, -0.4f), 1e-5f);
    EXPECT_NEAR(r.Q50preFRQ, std::pow(10.0f, -3.2f), 1e-6f);
    EXPECT_EQ(r.DCSubLinkIDPre, "Sub1");
    EXPECT_EQ(r.DCSubLinkIDPost, "Lnk4");
    EXPECT_EQ(r.DCLinkSubIOPre, 2);
    EXPECT_EQ(r.DCLinkSubIOPost, 2);
    EXPECT_LT(r.ExcursionStats[0], 0.0f);
    EXPECT_EQ(FlowDurationVerdict(r), Verdict::Pass);
    EXPECT_EQ(LIDVerdict(r), Verdict::NotComputed) << "the flow-duration call leaves the LID values";

    // A post-developed curve exceeded more often fails.
    Built worse(0.015f, 10.0f, 10.0f);
    worse.Compare(0);
    EXPECT_GT(worse.p.project.ComplianceResults.ExcursionStats[0], 0.0f);
    EXPECT_EQ(FlowDurationVerdict(worse.p.project.ComplianceResults), Verdict::Fail);
}

TEST(DurationCompliance, OutcomesWithoutFlow)
{
    struct Case {
        const char* what;
        float preMax, postMax;
        Verdict verdict;
    };
    for (const Case& c : {Case{"no post-developed flow: every excursion 0, a pass", 10.0f, 0.0001f, Verdict::Pass},
                          Case{"no flow at all", 0.0001f, 0.0001f, Verdict::Pass},
                          Case{"no predeveloped flow: nothing to compare", 0.0001f, 10.0f, Verdict::NotComputed}}) {
        Built b(0.02f, c.preMax, c.postMax);
        ClearComplianceResults(b.p.project.ComplianceResults);
        EXPECT_EQ(b.Compare(0), 0) << c.what;
        EXPECT_EQ(b.Compare(-1), 0) << c.what;
        EXPECT_EQ(FlowDurationVerdict(b.p.project.ComplianceResults), c.verdict) << c.what;
        EXPECT_EQ(LIDVerdict(b.p.project.ComplianceResults), c.verdict) << c.what;
    }
}

TEST(DurationCompliance, LidLevelsFromThePredevelopedCurve)
{
    Built b(0.025f, 10.0f, 10.0f);
    b.p.project.Settings.VurirazLIDDefault = VbFalse;
    b.p.project.ComplianceResults.ExcursionStats = {1, 2, 3, 4};
    EXPECT_EQ(b.Compare(-1), 0);
    const ComplianceResults& r = b.p.project.ComplianceResults;
    // -log10 P = 0.02 i reaches 1 at level 50 (2.5 cfs) and 2 at level 100 (5 cfs).
    EXPECT_NEAR(r.LIDLevel1Q, 2.5f, 1e-4f);
    EXPECT_NEAR(r.LIDLevel2Q, 5.0f, 1e-4f);
    EXPECT_EQ(r.LIDLevel1FRQ, 0.1f);
    EXPECT_EQ(r.LIDLevel2FRQ, 0.01f);
    EXPECT_EQ(LIDVerdict(r), Verdict::Pass);
    EXPECT_EQ(r.ExcursionStats[3], 4.0f) << "the LID call leaves the flow-duration values";

    // A curve that never falls to 0.01 has no second level: not compared, never a pass.
    Built flat(0.025f, 10.0f, 10.0f);
    StoreCurve(*flat.pre, 2, 0.05f, 0.005f, false);
    flat.p.project.Settings.VurirazLIDDefault = VbFalse;
    EXPECT_EQ(flat.Compare(-1), 0);
    EXPECT_EQ(flat.p.project.ComplianceResults.LIDExcursionStats[1], 99999.0f);
    EXPECT_EQ(LIDVerdict(flat.p.project.ComplianceResults), Verdict::NotComputed);
}

TEST(DurationCompliance, SeriesOfALinkFollowsItsPointOfComplianceStatus)
{
    StatsProject p("compliance_series", 1949, 6);
    auto pre = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    auto post = p.project.ProjectScenarios(2).Subbasins().Add("Sub2");
    pre->POCStatus = 1;
    StoreCurve(*pre, 1, 0.05f, 0.02f, false);
    StoreCurve(*post, 2, 0.05f, 0.02f, true);
    // The 2-year flow is missing (beyond the record): the largest flow stands in.
    pre->SetFloodPeakValues(1, QuantileArray{1, 99999.0f, 3, 4, 5, 6, 7, 8, 9, 10}, 7.0f);
    StoreQuantiles(*post, 2, 2.0f, 8.0f, 10.0f);
    int16_t flag = 0;
    DurationCompliance(p.context, "Lnk1", "Sub2", 0, flag);
    const ComplianceResults& r = p.project.ComplianceResults;
    EXPECT_EQ(r.DCLinkSubIOPre, 1);
    EXPECT_EQ(r.DCLinkSubIOPost, 2);
    EXPECT_EQ(r.Q2Pre, 7.0f);
    EXPECT_EQ(r.Q2halfPre, 3.5f);
    pre->POCStatus = 0;
    pre->SetFloodPeakValues(2, QuantileArray{}, 0.0f);
    DurationCompliance(p.context, "Lnk1", "Sub2", 0, flag);
    EXPECT_EQ(r.DCLinkSubIOPre, 2);
}

TEST(ComplianceVerdict, LimitsOfTheStandards)
{
    struct Case {
        std::array<float, 4> flow;
        std::array<float, 2> lid;
        Verdict flowVerdict, lidVerdict;
    };
    const Case cases[] = {
        {{0, 0, 10, 50}, {0, 0}, Verdict::Pass, Verdict::Pass},
        {{0.01f, -5, 0, 0}, {0.01f, 0}, Verdict::Fail, Verdict::Fail},
        {{-1, 0.01f, 0, 0}, {0, 0.01f}, Verdict::Fail, Verdict::Fail},
        {{-1, -1, 10.01f, 0}, {-1, -1}, Verdict::Fail, Verdict::Pass},
        {{-1, -1, 5, 50.01f}, {-1, -1}, Verdict::Fail, Verdict::Pass},
        {{-1, -1, 99999.0f, 40}, {-1, 99999.0f}, Verdict::Fail, Verdict::Fail},
        {{-99999.0f, -99999.0f, -99999.0f, 0}, {-99999.0f, -99999.0f}, Verdict::Pass, Verdict::Pass},
        {{99999.0f, 99999.0f, 99999.0f, 100}, {99999.0f, 99999.0f}, Verdict::NotComputed, Verdict::NotComputed},
    };
    for (const Case& c : cases) {
        ComplianceResults r;
        r.DCSubLinkIDPre = "Sub1";
        r.DCSubLinkIDPost = "Lnk1";
        r.ExcursionStats = c.flow;
        r.LIDExcursionStats = c.lid;
        EXPECT_EQ(FlowDurationVerdict(r), c.flowVerdict) << c.flow[0] << " " << c.flow[1] << " " << c.flow[2];
        EXPECT_EQ(LIDVerdict(r), c.lidVerdict) << c.lid[0] << " " << c.lid[1];
        r.DCSubLinkIDPost.clear();
        EXPECT_EQ(FlowDurationVerdict(r), Verdict::NotComputed);
    }
}

namespace {

// The standards evaluated straight from two series: exceedance fractions at flows
// spread evenly in logarithm over each range, the excursion (post / pre - 1) x 100.
struct Evaluation {
    Verdict flow, lid;
};

double Exceedance(const std::vector<float>& q, double level)
{
    return static_cast<double>(std::count_if(q.begin(), q.end(), [&](float v) { return v > level; })) /
           static_cast<double>(q.size());
}

std::vector<double> Excursions(const std::vector<float>& pre, const std::vector<float>& post, double low, double high)
{
    std::vector<double> x;
    for (int k = 0; k <= 60; ++k) {
        const double level = low * std::pow(high / low, k / 60.0);
        const double fp = Exceedance(pre, level);
        if (fp > 0.0)
            x.push_back((Exceedance(post, level) / fp - 1.0) * 100.0);
    }
    return x;
}

Evaluation Evaluate(const std::vector<float>& pre, const std::vector<float>& post, float q2, float q50)
{
    const auto low = Excursions(pre, post, 0.5 * q2, q2);
    const auto high = Excursions(pre, post, q2, q50);
    const double share =
        100.0 * static_cast<double>(std::count_if(high.begin(), high.end(), [](double v) { return v > 0.0; })) /
        static_cast<double>(high.size());
    const bool flowPass = low.front() <= 0.0 && *std::max_element(low.begin(), low.end()) <= 0.0 &&
                          *std::max_element(high.begin(), high.end()) <= 10.0 && share <= 50.0;
    const auto lid = Excursions(pre, post, 0.1 * q2, 0.5 * q2);
    const bool lidPass = lid.front() <= 0.0 && *std::max_element(lid.begin(), lid.end()) <= 0.0;
    return {flowPass ? Verdict::Pass : Verdict::Fail, lidPass ? Verdict::Pass : Verdict::Fail};
}

}  // namespace

TEST(StatisticsPass, SmallProjectVerdictMatchesTheStandards)
{
    struct Case {
        const char* what;
        float scale;
    };
    for (const Case& c : {Case{"post-developed flows 0.8 of predeveloped", 0.8f},
                          Case{"post-developed flows 1.25 of predeveloped", 1.25f}}) {
        StatsProject p("compliance_pass", 1949, 12);
        p.project.Settings.LP3Enabled = VbTrue;
        const auto pre = StormSeries(p.steps, 21);
        std::vector<float> post(pre);
        for (float& v : post)
            v *= c.scale;
        p.WriteFile("TSRunoff1.da", {pre});
        p.WriteFile("TSRunoff2.da", {StormSeries(p.steps, 22)});
        std::vector<std::vector<float>> link(7, std::vector<float>(p.steps, 0.0f));
        link[0] = StormSeries(p.steps, 22);
        link[1] = post;
        p.WriteFile("LinkDA/Scn2Lnk1.da", link);
        p.project.ProjectScenarios(1).Subbasins().Add("Sub1")->DAFileFieldNo = 1;
        p.project.ProjectScenarios(2).Subbasins().Add("Sub1")->DAFileFieldNo = 1;
        auto outlet = p.project.ProjectScenarios(2).Links().Add("Lnk1");
        outlet->POCStatus = 2;
        p.project.POCSubbasinID[1] = "Sub1";
        p.project.POCLinkID[2] = "Lnk1";

        // The statistics of a run, in the run's order.
        ClearAllStats(p.project, 1);
        ClearAllStats(p.project, 2);
        int16_t flag = 0;
        SubbasinFloodStats(p.context, "", 2, flag);
        SubbasinLP3Stats(p.context, "", 2, flag);
        LinkFloodStats(p.context, "", 1, flag);
        LinkFloodStats(p.context, "", 2, flag);
        LinkLP3Stats(p.context, "", 2, flag);
        ASSERT_EQ(flag, 0) << c.what;
        SubbasinDurStatsPre(p.context, "Sub1", 2, flag);
        ASSERT_EQ(flag, 0) << c.what;
        LinkDurStatsPost(p.context, "Lnk1", 2, flag);
        ASSERT_EQ(flag, 0) << c.what;
        DurationCompliance(p.context, "Sub1", "Lnk1", 0, flag);
        ASSERT_EQ(flag, 0) << c.what;
        DurationCompliance(p.context, "Sub1", "Lnk1", -1, flag);
        ASSERT_EQ(flag, 0) << c.what;
        EXPECT_TRUE(p.prompter.Messages().empty()) << c.what;
        EXPECT_TRUE(outlet->StatsLP3Computed);
        EXPECT_TRUE(outlet->StatsComputedOutflow1);

        QuantileArray q{};
        float flowMax = 0.0f;
        p.project.ProjectScenarios(1).Subbasins().Item("Sub1")->GetFloodPeakValues(2, q, flowMax);
        const float q50 = UsableQuantile(q[5], flowMax);
        const ComplianceResults& r = p.project.ComplianceResults;
        EXPECT_EQ(r.Q2Pre, q[1]);
        EXPECT_EQ(r.Q2halfPre, 0.5f * q[1]);
        EXPECT_EQ(r.Q50Pre, q50);
        const Evaluation expected = Evaluate(pre, post, q[1], q50);
        EXPECT_EQ(FlowDurationVerdict(r), expected.flow) << c.what;
        EXPECT_EQ(LIDVerdict(r), expected.lid) << c.what;
        EXPECT_EQ(expected.flow, c.scale < 1.0f ? Verdict::Pass : Verdict::Fail) << c.what;
    }
}
