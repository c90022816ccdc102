// Seasonal flood frequency, log-Pearson and flow duration on runoff files written here:
// each active season's maxima come from its own window, the results go to the season
// record of the scenario computed, and they are cleared with the statistics.
#include "StatsFixture.h"

#include "statistics/SeasonalStats.h"

#include <algorithm>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

// Seasons 1 (the whole water year) and 3 (15 November to 15 February) active.
void DefineSeasons(Project& project)
{
    using namespace std::chrono;
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    for (std::size_t s = 0; s < 12; ++s) {
        start[s] = year{1984} / October / 1;
        end[s] = year{1984} / September / 30;
    }
    active[0] = 1;
    active[2] = 1;
    start[2] = year{1984} / November / 15;
    end[2] = year{1984} / February / 15;
    project.ProjectScenarios(2).SeasonStats().SetSeasons(active, start, end);
}

// Hourly runoff of `years` water years: 0.01 cfs, a peak on 20 December and a larger one
// on 10 July of every water year, growing from year to year.
std::vector<float> WinterAndSummerPeaks(int firstWaterYear, int years, std::int64_t steps, float scale)
{
    std::vector<float> q(static_cast<std::size_t>(steps), 0.01f);
    const double start = Ole(firstWaterYear - 1, 10, 1);
    for (int k = 0; k < years; ++k) {
        const int y = firstWaterYear - 1 + k;
        const auto at = [&](double date) { return static_cast<std::size_t>(std::llround((date - start) * 24.0)) + 12; };
        q[at(Ole(y, 12, 20))] = scale * (1.0f + 0.1f * static_cast<float>(k));
        q[at(Ole(y + 1, 7, 10))] = scale * (5.0f + 0.3f * static_cast<float>(k));
    }
    return q;
}

}  // namespace

TEST(SeasonalStats, EachActiveSeasonFromItsOwnWindowInItsScenariosRecords)
{
    StatsProject p("season_flood", 1961, 12);
    DefineSeasons(p.project);
    const auto pre = WinterAndSummerPeaks(1961, 12, p.steps, 1.0f);
    p.WriteFile("TSRunoff1.da", {pre, pre});
    p.WriteFile("TSRunoff2.da", {WinterAndSummerPeaks(1961, 12, p.steps, 2.0f)});
    for (int16_t n : {1, 2})
        p.project.ProjectScenarios(n).Subbasins().Add("Sub1")->DAFileFieldNo = 1;
    p.project.ProjectScenarios(1).Subbasins().Add("Sub2")->DAFileFieldNo = 2;

    int16_t flag = 0;
    SubbasinSeasonFloodStats(p.context, "", 2, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    for (int16_t n : {1, 2}) {
        const float scale = n == 1 ? 1.0f : 2.0f;
        const auto record = p.project.ProjectScenarios(n).SeasonStats().Item("Sub1");
        ASSERT_TRUE(record);
        EXPECT_TRUE(p.project.ProjectScenarios(n).Subbasins().Item("Sub1")->StatsSeasonComputedOutflow1);
        for (int32_t season : {1, 3}) {
            int32_t count = 0;
            std::vector<float> ams(250), ranked(250), plot(250);
            std::vector<int32_t> y(250), m(250), d(250), h(250), mi(250);
            record->GetFloodFrequencyAMS(season, 2, count, ams, y, m, d, h, mi, ranked, plot);
            ASSERT_EQ(count, 12) << "season " << season;
            for (int k = 0; k < 12; ++k) {
                const float expected = season == 1 ? 5.0f + 0.3f * static_cast<float>(k)   // July
                                                   : 1.0f + 0.1f * static_cast<float>(k);  // December
                EXPECT_NEAR(ams[static_cast<std::size_t>(k)], scale * expected, 1e-5f);
                EXPECT_EQ(m[static_cast<std::size_t>(k)], season == 1 ? 7 : 12);
            }
            QuantileArray q{};
            float flowMax = 0.0f;
            record->GetFloodPeakValues(season, 2, q, flowMax);
            EXPECT_NEAR(flowMax, scale * (season == 1 ? 8.3f : 2.1f), 1e-5f);
        }
        int32_t none = -1;
        std::vector<float> a(250), r(250), pp(250);
        std::vector<int32_t> y(250), m(250), d(250), h(250), mi(250);
        record->GetFloodFrequencyAMS(2, 2, none, a, y, m, d, h, mi, r, pp);
        EXPECT_EQ(none, 0) << "an inactive season computes nothing";
    }

    // The log-Pearson fit of each season rests on its own maxima.
    p.project.Settings.LP3Enabled = VbTrue;
    p.project.ProjectScenarios(1).SeasonStats().Delete("Sub2");
    flag = 9;
    SubbasinSeasonLP3Stats(p.context, "", 2, flag);
    EXPECT_TRUE(p.project.ProjectScenarios(2).Subbasins().Item("Sub1")->StatsLP3SeasonComputed);
    EXPECT_FALSE(p.project.ProjectScenarios(1).Subbasins().Item("Sub2")->StatsLP3SeasonComputed) << "no season record";
    LP3Array aep{}, plot{}, winter{}, summer{}, upper{}, lower{};
    float low = 0, truncated = 0;
    const auto record = p.project.ProjectScenarios(2).SeasonStats().Item("Sub1");
    record->GetLP3Stats(3, 2, aep, plot, winter, upper, lower, low, truncated);
    record->GetLP3Stats(1, 2, aep, plot, summer, upper, lower, low, truncated);
    EXPECT_GT(winter[6], 0.0f);
    EXPECT_LT(winter[6], summer[6]);

    // Post-developed duration curves of each season, on the season's own levels.
    flag = 5;
    SubbasinSeasonDurStatsPost(p.context, "", 0, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(p.prompter.Messages().empty());
    DurationArray levels{}, probabilities{};
    record->GetDurStats(3, 2, levels, probabilities);
    EXPECT_GT(levels[200], 0.0f);
    EXPECT_GT(probabilities[0], probabilities[100]);

    // Cleared with the statistics; the definitions stay.
    ClearAllStats(p.project, 1);
    ClearAllStats(p.project, 2);
    EXPECT_EQ(p.project.ProjectScenarios(1).SeasonStats().Count(), 0);
    EXPECT_EQ(p.project.ProjectScenarios(2).SeasonStats().Count(), 0);
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    p.project.ProjectScenarios(2).SeasonStats().GetSeasons(active, start, end);
    EXPECT_EQ(active[2], 1);
}

TEST(SeasonalStats, LinkSeriesAndTheirFlagsAndAShortPeriod)
{
    StatsProject p("season_links", 1961, 6);
    DefineSeasons(p.project);
    std::vector<std::vector<float>> file(7, std::vector<float>(static_cast<std::size_t>(p.steps), 0.0f));
    file[2] = WinterAndSummerPeaks(1961, 6, p.steps, 1.0f);
    p.WriteFile("LinkDA/Scn1Lnk1.da", file);
    auto link = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    p.project.Settings.CurrentScenarioNo = 1;
    int16_t flag = 0;
    LinkSeasonFloodStats(p.context, "Lnk1", 3, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(link->StatsSeasonComputed);
    EXPECT_TRUE(link->StatsSeasonComputedOutflow2);
    EXPECT_FALSE(link->StatsSeasonComputedOutflow1);
    QuantileArray q{};
    float flowMax = 0.0f;
    p.project.ProjectScenarios(1).SeasonStats().Item("Lnk1")->GetFloodPeakValues(3, 3, q, flowMax);
    EXPECT_NEAR(flowMax, 1.5f, 1e-5f);

    LinkSeasonDurStatsPre(p.context, "Lnk1", 3, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(link->StatsSeasonComputedOutflow2);

    // The water level has no seasonal counterpart.
    LinkSeasonFloodStats(p.context, "Lnk1", 7, flag);
    EXPECT_TRUE(p.prompter.Messages().empty());

    p.project.Settings.DateEnd = p.project.Settings.DateStart + 1824.0;
    LinkSeasonFloodStats(p.context, "", 1, flag);
    EXPECT_EQ(flag, 99);
    EXPECT_EQ(p.prompter.Messages().back().title, "Invalid Timespan");
}

TEST(SeasonalStats, TheStepOfAPostDevelopedSeasonalCurve)
{
    EXPECT_FLOAT_EQ(SeasonFlowStep(1.0f), 0.005f);
    EXPECT_FLOAT_EQ(SeasonFlowStep(0.03f), 0.0002f);
    EXPECT_FLOAT_EQ(SeasonFlowStep(0.04f), 0.0002f);
}
