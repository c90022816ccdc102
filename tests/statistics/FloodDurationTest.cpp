// Flood frequency and flow-duration procedures on work files written here: what they
// store against values worked out from the series, and how a failure ends a pass.
#include "StatsFixture.h"

#include "statistics/DurationStats.h"
#include "statistics/FloodStats.h"

#include <algorithm>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

// Steps of each water year from firstWaterYear (hourly, from 1 October).
std::vector<std::int64_t> WaterYearSteps(int firstWaterYear, int years)
{
    std::vector<std::int64_t> steps;
    for (int y = firstWaterYear; y < firstWaterYear + years; ++y)
        steps.push_back(static_cast<std::int64_t>(std::llround((Ole(y, 10, 1) - Ole(y - 1, 10, 1)) * 24.0)));
    return steps;
}

std::vector<float> AnnualMaxima(const std::vector<float>& q, const std::vector<std::int64_t>& yearSteps)
{
    std::vector<float> maxima;
    std::int64_t at = 0;
    for (std::int64_t n : yearSteps) {
        maxima.push_back(*std::max_element(q.begin() + at, q.begin() + at + n));
        at += n;
    }
    return maxima;
}

// The 2-year flow of ranked maxima on Gringorten positions (n + 0.12) / (m - 0.44),
// interpolated in log flow against log return period.
float TwoYearFlow(std::vector<float> maxima)
{
    std::sort(maxima.begin(), maxima.end(), std::greater<>());
    const double n = static_cast<double>(maxima.size());
    for (std::size_t m = 1; m < maxima.size(); ++m) {
        const double t0 = (n + 0.12) / (static_cast<double>(m) + 1.0 - 0.44);  // rank m + 1
        const double t1 = (n + 0.12) / (static_cast<double>(m) - 0.44);        // rank m
        if (t0 <= 2.0 && 2.0 <= t1) {
            const double w = (std::log(2.0) - std::log(t0)) / (std::log(t1) - std::log(t0));
            return static_cast<float>(
                std::exp(std::log(maxima[m]) + w * (std::log(maxima[m - 1]) - std::log(maxima[m]))));
        }
    }
    return 0.0f;
}

}  // namespace

TEST(FloodStats, AnnualMaximaOfTheWaterYearsAndTheirQuantiles)
{
    StatsProject p("flood_subbasins", 1949, 20);
    const auto pre = StormSeries(p.steps, 11);
    const auto post = StormSeries(p.steps, 12, 1.5f);
    p.WriteFile("TSRunoff1.da", {pre});
    p.WriteFile("TSRunoff2.da", {post});
    auto sub1 = p.project.ProjectScenarios(1).Subbasins().Add("Sub1");
    sub1->DAFileFieldNo = 1;
    p.project.ProjectScenarios(2).Subbasins().Add("Sub1")->DAFileFieldNo = 1;
    p.project.ProjectScenarios(2).Subbasins().Item("Sub1")->SubbasinName = "Developed site";

    int16_t flag = 3;
    SubbasinFloodStats(p.context, "", 2, flag);
    EXPECT_EQ(flag, 3) << "success leaves the flag";
    EXPECT_TRUE(p.prompter.Messages().empty());

    const auto yearSteps = WaterYearSteps(1949, 20);
    for (int16_t n : {1, 2}) {
        auto sub = p.project.ProjectScenarios(n).Subbasins().Item("Sub1");
        const auto expected = AnnualMaxima(n == 1 ? pre : post, yearSteps);
        EXPECT_TRUE(sub->StatsComputedOutflow1);
        const StoredAnnualMaxima stored = AnnualMaximaOf(*sub, 2);
        const auto& [count, ams, ranked, plot, year, month, day, hour] = stored;
        ASSERT_EQ(count, 20);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(ams[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)])
                << "water year " << 1949 + i;
            const int wy = month[static_cast<std::size_t>(i)] >= 10 ? year[static_cast<std::size_t>(i)] + 1
                                                                    : year[static_cast<std::size_t>(i)];
            // The last hour of a water year ends at 00:00 on 1 October.
            const bool endOfYear = month[static_cast<std::size_t>(i)] == 10 && day[static_cast<std::size_t>(i)] == 1 &&
                                   hour[static_cast<std::size_t>(i)] == 0;
            EXPECT_EQ(endOfYear ? wy - 1 : wy, 1949 + i);
        }
        int32_t peaks = -1;
        std::vector<float> pds(2000), rankedPds(2000), plotPds(2000);
        std::vector<int32_t> py(2000), pm(2000), pd(2000);
        sub->GetFloodFrequencyPDS(2, peaks, pds, py, pm, pd, rankedPds, plotPds);
        EXPECT_EQ(peaks, 0);
        QuantileArray q{};
        float flowMax = 0.0f;
        sub->GetFloodPeakValues(2, q, flowMax);
        EXPECT_EQ(flowMax, *std::max_element(expected.begin(), expected.end()));
        EXPECT_NEAR(q[1], TwoYearFlow(expected), 1e-4f * q[1]);
        // 20 maxima reach 35.9 years: 50 to 200 years are beyond the record.
        EXPECT_EQ(q[5], 99999.0f);
        EXPECT_EQ(q[7], 99999.0f);
        EXPECT_NE(q[4], 99999.0f);
    }
    const auto& calls = p.display.calls;
    EXPECT_EQ(calls.front(), "bar:Computing Subbasin Stats...");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "tools:Computing Stats Developed  ..."), calls.end());
    EXPECT_EQ(calls.back(), "bar:");
}

TEST(FloodStats, ARunStartingInFebruaryTakesItsWaterYearsFromFirstOctober)
{
    // From 1 February 1990 to 1 February 1996: water years 1991 to 1995, with 242 days
    // before them and 123 after. Larger flows there belong to no water year.
    StatsProject p("flood_february", 1991, 5);
    p.SetPeriod(1990, 2, 1, 1996, 2, 1);
    std::vector<float> q(static_cast<std::size_t>(p.steps), 0.5f);
    q[p.StepEndingAt(1990, 3, 1, 12)] = 99.0f;
    q[p.StepEndingAt(1995, 11, 15, 12)] = 88.0f;
    for (int wy = 1991; wy <= 1995; ++wy)
        q[p.StepEndingAt(wy, 2, 15, 6)] = static_cast<float>(wy - 1981);  // 10 to 14
    p.WriteFile("TSRunoff1.da", {q});
    auto sub = p.project.ProjectScenarios(1).Subbasins().Add("Sub1");
    sub->DAFileFieldNo = 1;

    int16_t flag = 0;
    SubbasinFloodStats(p.context, "", 2, flag);
    EXPECT_EQ(flag, 0);
    const StoredAnnualMaxima stored = AnnualMaximaOf(*sub, 2);
    ASSERT_EQ(stored.count, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored.ams[i], 10.0f + static_cast<float>(i));
        EXPECT_EQ(stored.year[i], 1991 + static_cast<int>(i));
        EXPECT_EQ(stored.month[i], 2);
        EXPECT_EQ(stored.day[i], 15);
        EXPECT_EQ(stored.hour[i], 6);
    }

    // The duration curve on levels up to the largest maximum counts the same steps: no
    // flow above its top.
    SubbasinDurStatsPre(p.context, "", 2, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(sub->StatsComputedOutflow1);
}

TEST(FloodStats, AFailureStopsThePassAndKeepsWhatWasDone)
{
    StatsProject p("flood_failure", 1949, 6);
    const auto q = StormSeries(p.steps, 3);
    std::vector<std::vector<float>> file(7, std::vector<float>(p.steps, 0.0f));
    file[0] = q;
    p.WriteFile("LinkDA/Scn1Lnk1.da", file);
    auto lnk1 = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    auto lnk2 = p.project.ProjectScenarios(1).Links().Add("Lnk2");  // no work file
    auto lnk3 = p.project.ProjectScenarios(2).Links().Add("Lnk3");
    int16_t flag = 0;
    LinkFloodStats(p.context, "", 1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(lnk1->StatsComputedInflow);
    EXPECT_FALSE(lnk2->StatsComputedInflow);
    EXPECT_FALSE(lnk3->StatsComputedInflow);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Flow Peak Routine");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Error reading Flow Timeseries File");
    // The status display ended before the message.
    EXPECT_EQ(p.display.calls.back(), "frame hidden");

    // A selector without a computed flag stores and flags nothing.
    p.prompter.Clear();
    flag = 0;
    p.project.Settings.CurrentScenarioNo = 1;
    LinkFloodStats(p.context, "Lnk1", 4, flag);
    EXPECT_EQ(flag, 0);
    int32_t count = 0;
    std::vector<float> a(250), r(250), pp(250);
    std::vector<int32_t> y(250), m(250), d(250), h(250);
    lnk1->GetFloodFrequencyAMS(4, count, a, y, m, d, h, r, pp);
    EXPECT_EQ(count, 6);
}

TEST(DurationStats, NegativeAndZeroFlows)
{
    StatsProject p("duration_statuses", 1949, 6);
    auto negative = StormSeries(p.steps, 5);
    negative[1000] = -1.0f;
    std::vector<std::vector<float>> file(7, std::vector<float>(p.steps, 0.0f));
    p.WriteFile("LinkDA/Scn1Lnk1.da", file);  // no flow at all
    file[1] = negative;
    p.WriteFile("LinkDA/Scn1Lnk2.da", file);
    auto dry = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    auto bad = p.project.ProjectScenarios(1).Links().Add("Lnk2");

    int16_t flag = 0;
    LinkDurStatsPre(p.context, "Lnk1", 2, flag);
    EXPECT_EQ(flag, 124);
    EXPECT_TRUE(dry->StatsComputedOutflow1);
    EXPECT_TRUE(p.prompter.Messages().empty());

    p.project.Settings.CurrentScenarioNo = 1;
    LinkFloodStats(p.context, "Lnk2", 2, flag);
    ASSERT_EQ(flag, 124) << "the flood statistics leave the flag";
    bad->StatsComputedOutflow1 = true;
    LinkDurStatsPre(p.context, "Lnk2", 2, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(bad->StatsComputedOutflow1);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Predeveloped Flow Duration Routine");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Streamflows < Zero");
}

TEST(StatsFrame, EmptyScenariosComputeNothingAfterTheSpanCheck)
{
    StatsProject p("empty_scenarios", 1949, 5);
    int16_t flag = 5;
    SubbasinFloodStats(p.context, "", 2, flag);
    LinkFloodStats(p.context, "", 1, flag);
    EXPECT_EQ(flag, 5);
    SubbasinDurStatsPre(p.context, "", 2, flag);
    EXPECT_EQ(flag, 0);
    flag = 5;
    LinkDurStatsPre(p.context, "", 2, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_EQ(p.context.StatsWindow.FirstWaterYear, 1949);
    EXPECT_EQ(p.context.StatsWindow.StepCount, static_cast<int32_t>(p.steps));
}

namespace {

class CountingExpansion : public simulation::ExpansionView {
public:
    void ShowWaitWindow() override { ++shown; }
    int shown = 0;
};

}  // namespace

TEST(FloodStats, CompressedRunExpandsALinkOnceBeforeReadingIt)
{
    StatsProject p("flood_compressed", 1949, 5);
    CountingExpansion expansion;
    StatsContext context(p.project, p.prompter, p.display, expansion);
    fs::create_directories(p.work / "LinkDAComp");
    fs::current_path(p.work);
    // A daily compressed record: flow 1 with a peak of 10 + y on day 100 of water year y.
    const auto yearSteps = WaterYearSteps(1949, 5);
    std::vector<std::int32_t> minutes(10000, 0);
    std::vector<float> zero(10000, 0.0f), link(70000, 0.0f);
    int day = 0;
    for (std::size_t y = 0; y < yearSteps.size(); ++y) {
        for (std::int64_t d = 0; d < yearSteps[y] / 24; ++d, ++day) {
            minutes[static_cast<std::size_t>(day)] = 1440;
            link[static_cast<std::size_t>(day)] = d == 100 ? 10.0f + static_cast<float>(y) : 1.0f;
        }
    }
    statcal::StepIndexFile index;
    ASSERT_TRUE(index.Open("PPTEvapFile1VTS.da", statcal::FileMode::Create));
    ASSERT_TRUE(index.WriteRecord(1, minutes, zero, zero));
    statcal::SeriesFile compressed;
    ASSERT_TRUE(compressed.Open("LinkDAComp/Scn1Lnk1.da", statcal::FileMode::Create, 7));
    ASSERT_TRUE(compressed.WriteRecord(1, link));
    compressed.Close();
    index.Close();
    simulation::RunoffRunValues& run = context.RunValues[0];
    run.PPTEvapFileName = "PPTEvapFile1VTS.da";
    run.TSBlockCount = 1;
    run.TimeStepMinutes = 60;
    run.SimStepCount = day;
    p.project.Settings.Compression = 2;
    auto lnk = p.project.ProjectScenarios(1).Links().Add("Lnk1");

    int16_t flag = 0;
    p.project.Settings.CurrentScenarioNo = 1;
    LinkFloodStats(context, "Lnk1", 1, flag);
    LinkFloodStats(context, "Lnk1", 1, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(lnk->TSExpanded);
    EXPECT_EQ(expansion.shown, 1) << "expanded once per run";
    int32_t count = 0;
    std::vector<float> a(250), r(250), pp(250);
    std::vector<int32_t> y(250), m(250), d(250), h(250);
    lnk->GetFloodFrequencyAMS(1, count, a, y, m, d, h, r, pp);
    ASSERT_EQ(count, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(a[static_cast<std::size_t>(i)], 10.0f + static_cast<float>(i), 1e-5f) << i;
}

TEST(FloodStats, ALinkWithoutFlowIsNoFailureAndTheDisplayIsEnded)
{
    StatsProject p("flood_dry_link", 1949, 5);
    p.WriteFile("LinkDA/Scn2Lnk7.da", std::vector<std::vector<float>>(7, std::vector<float>(p.steps, 0.0f)));
    auto dry = p.project.ProjectScenarios(2).Links().Add("Lnk7");
    dry->LinkName = "Outlet pond of the eastern subdivision";
    p.project.Settings.CurrentScenarioNo = 2;
    int16_t flag = 8;
    LinkFloodStats(p.context, "Lnk7", 1, flag);
    EXPECT_EQ(flag, 8);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(dry->StatsComputedInflow);
    QuantileArray q{};
    float flowMax = -1.0f;
    dry->GetFloodPeakValues(1, q, flowMax);
    EXPECT_EQ(flowMax, 0.0f);
    const std::vector<std::string> expected{"bar:Computing Link Stats...",
                                            "label:Computing Link Stats...",
                                            "tools shown",
                                            "frame shown",
                                            "tools:Computing Stats Outlet pon ...",
                                            "label:Computing Stats Outlet pon ...",
                                            "tools hidden",
                                            "bar:",
                                            "frame hidden"};
    EXPECT_EQ(p.display.calls, expected);
}

TEST(DurationStats, PostCurvesTakeTheReferencesSeriesAndStep)
{
    StatsProject p("duration_reference", 1949, 5);
    std::vector<std::vector<float>> file(7, std::vector<float>(p.steps, 0.0f));
    file[1] = StormSeries(p.steps, 9);
    p.WriteFile("LinkDA/Scn2Lnk2.da", file);
    auto reference = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    reference->POCStatus = 1;
    p.project.POCLinkID[1] = "Lnk1";
    const DurationArray none{};
    reference->SetFloodPeakValues(1, QuantileArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 12.0f);
    reference->SetDurStats(1, 0.06f, none, none);
    reference->SetDurStats(2, 0.5f, none, none);
    auto post = p.project.ProjectScenarios(2).Links().Add("Lnk2");
    post->SetFloodPeakValues(2, QuantileArray{}, *std::max_element(file[1].begin(), file[1].end()));

    int16_t flag = 0;
    LinkDurStatsPost(p.context, "Lnk2", 2, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(post->StatsComputedOutflow1);
    float step = 0.0f;
    DurationArray levels{}, probabilities{};
    post->GetDurStats2(2, step, levels, probabilities);
    EXPECT_EQ(step, 0.06f) << "the inflow's step of a reference at status 1";
    EXPECT_NEAR(levels[100], 6.0f, 1e-5f);
    post->GetDurStats(2, step, levels, probabilities);
    EXPECT_EQ(step, 0.06f);
}
