// The optimiser's trial verdict against the run's duration comparison: on the same curves
// and flood quantiles, a standard whose levels differ from the shipped ones must give the
// optimiser the thresholds, excursions and verdict the run's comparison stores.
#include "StatsFixture.h"

#include "statistics/DurationCompliance.h"

#include "Optimize.h"

#include <algorithm>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

constexpr float Step = 0.05f;  // cfs per level
constexpr float PreMax = 10.0f, PostMax = 10.0f;

// Predeveloped: exceeded with 10^(-0.02 i) at level i (i x 0.05 cfs). Post-developed: 10 %
// more often than that below 1.0 cfs (never above 1) (levels 0 to 19), 10 % less often from 1.0 cfs up, so
// only a standard whose low level lies below 1.0 cfs sees an excursion.
DurationArray PreProbabilities()
{
    DurationArray p{};
    for (int i = 0; i < DurationLevels; ++i)
        p[static_cast<std::size_t>(i)] = std::pow(10.0f, -0.02f * static_cast<float>(i));
    return p;
}

DurationArray PostProbabilities()
{
    DurationArray p = PreProbabilities();
    for (int i = 0; i < DurationLevels; ++i)
        p[static_cast<std::size_t>(i)] = std::min(1.0f, p[static_cast<std::size_t>(i)] * (i < 20 ? 1.1f : 0.9f));
    return p;
}

DurationArray CurveLevels()
{
    DurationArray l{};
    for (int i = 0; i < DurationLevels; ++i)
        l[static_cast<std::size_t>(i)] = Step * static_cast<float>(i);
    return l;
}

// 1.16-, 2-, 5-, 10-, 25-, 50-year flows; the 100- and 200-year beyond the record.
const QuantileArray Quantiles{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 8.0f, 99999.0f, 99999.0f, 0.0f, 0.0f};

struct Case {
    const char* name;
    std::array<FlowStandard, FlowStandardCount> lines;
    float low, mid, top;  // the thresholds: each level's quantile times its fraction
    Verdict verdict;
};

}  // namespace

TEST(TrialVerdict, TheOptimiserJudgesATrialAsTheRunsComparisonForAnyStandard)
{
    const Case cases[] = {
        {"shipped: half Q2, Q2, Q50",
         {FlowStandard{"Half 2-Year", 2, 0.5f}, FlowStandard{"2-Year", 2, 1.0f}, FlowStandard{"50-Year", 6, 1.0f}},
         1.0f,
         2.0f,
         8.0f,
         Verdict::Pass},
        {"0.4 Q2, Q2, Q25",
         {FlowStandard{"0.4 2-Year", 2, 0.4f}, FlowStandard{"2-Year", 2, 1.0f}, FlowStandard{"25-Year", 5, 1.0f}},
         0.8f,
         2.0f,
         5.0f,
         Verdict::Fail},
        {"half Q2, Q2, the 100-year beyond the record (the largest flow)",
         {FlowStandard{"Half 2-Year", 2, 0.5f}, FlowStandard{"2-Year", 2, 1.0f}, FlowStandard{"100-Year", 7, 1.0f}},
         1.0f,
         2.0f,
         PreMax,
         Verdict::Pass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run: the stored curves and quantiles of both points of compliance, compared.
        StatsProject p("trial_verdict", 1949, 6);
        p.project.Settings.FlowStandards = c.lines;
        const auto pre = p.project.ProjectScenarios(1).Subbasins().Add("Sub1");
        const auto post = p.project.ProjectScenarios(2).Links().Add("Lnk4");
        post->POCStatus = 2;
        pre->SetDurStats(2, Step, CurveLevels(), PreProbabilities());
        post->SetDurStats(2, Step, CurveLevels(), PostProbabilities());
        post->SetDurStats2(2, Step, CurveLevels(), PostProbabilities());
        pre->SetFloodPeakValues(2, Quantiles, PreMax);
        post->SetFloodPeakValues(2, Quantiles, PostMax);
        ComplianceResults& r = p.project.ComplianceResults;
        ClearComplianceResults(r);
        int16_t flag = -5;
        DurationCompliance(p.context, "Sub1", "Lnk4", 0, flag);
        ASSERT_EQ(flag, 0);
        EXPECT_FLOAT_EQ(r.Q2halfPre, c.low);
        EXPECT_FLOAT_EQ(r.Q2Pre, c.mid);
        EXPECT_FLOAT_EQ(r.Q50Pre, c.top);
        EXPECT_EQ(FlowDurationVerdict(r), c.verdict);

        // The optimiser's trial on the same statistics.
        optimize::Standard standard;
        std::copy_n(CurveLevels().begin(), DurationLevels, standard.preLevels.begin());
        std::copy_n(PreProbabilities().begin(), DurationLevels, standard.preProbabilities.begin());
        standard.classWidth = Step;
        standard.preMax = PreMax;
        std::copy_n(Quantiles.begin(), optimize::QuantileCount, standard.preQuantiles.begin());
        optimize::DurationLevels levels{};
        for (std::size_t i = 0; i < levels.size(); ++i)
            levels[i] = {c.lines[i].QuantileIndex, c.lines[i].Fraction};
        ASSERT_TRUE(optimize::SetLevels(standard, levels, standard.preQuantiles));
        EXPECT_FLOAT_EQ(standard.qlow, c.low);
        EXPECT_FLOAT_EQ(standard.qmid, c.mid);
        EXPECT_FLOAT_EQ(standard.qtop, c.top);

        optimize::SeriesStatistics trial;
        std::copy_n(CurveLevels().begin(), DurationLevels, trial.levelsA.begin());
        std::copy_n(PostProbabilities().begin(), DurationLevels, trial.probabilitiesA.begin());
        trial.levelsB = trial.levelsA;
        trial.probabilitiesB = trial.probabilitiesA;
        std::copy_n(Quantiles.begin(), trial.quantiles.size(), trial.quantiles.begin());
        trial.flowMax = PostMax;
        const optimize::Excursions e = optimize::Compare(standard, trial);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(e.x[i], r.ExcursionStats[i]) << "excursion " << i + 1;
        EXPECT_EQ(optimize::Passes(e), c.verdict == Verdict::Pass);
    }
}

TEST(TrialVerdict, ALevelThatNamesNoQuantileIsRefused)
{
    optimize::Standard standard;
    standard.preMax = PreMax;
    std::copy_n(Quantiles.begin(), optimize::QuantileCount, standard.preQuantiles.begin());
    const optimize::DurationLevels cases[] = {
        {{{0, 0.5f}, {2, 1.0f}, {6, 1.0f}}},
        {{{2, 0.5f}, {2, 1.0f}, {11, 1.0f}}},
        {{{2, 0.0f}, {2, 1.0f}, {6, 1.0f}}},
    };
    for (const auto& levels : cases) {
        EXPECT_FALSE(optimize::SetLevels(standard, levels, standard.preQuantiles));
        EXPECT_EQ(standard.levels[0].position, optimize::ShippedLevels[0].position) << "nothing is changed";
    }
}
