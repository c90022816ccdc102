// The statistics frame: the span check against the table of worked windows, the base
// step, the scope of a procedure, the series files and the clear before a run.
#include "StatsFixture.h"

#include "statistics/DurationCompliance.h"

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

TEST(StatsTimeSpan, WindowsOfTheWorkedTable)
{
    struct Case {
        const char* what;
        double start, end;
        float delt60;
        int32_t firstWaterYear, firstStep, stepCount;
    };
    const double jan1990 = Ole(1990, 1, 1);
    const Case cases[] = {
        {"61 water years at 15 minutes", Ole(1948, 10, 1), Ole(2009, 10, 1), 0.25f, 1949, 1, 2138880},
        {"a January start, hourly", jan1990, Ole(1995, 1, 1), 1.0f, 1991, 6553, 35064},
        {"a start after 1 October", Ole(1948, 10, 2), Ole(1953, 10, 1), 0.25f, 1950, 34945, 140256},
        {"1,824 days", jan1990, Ole(1994, 12, 30), 0.25f, 1234, -99, -99},
        {"exactly 1,825 days: four water years", jan1990, jan1990 + 1825.0, 1.0f, 1991, 6553, 35064},
        {"1,824.9 days", jan1990, jan1990 + 1824.9, 1.0f, 1234, -99, -99},
        {"DELT60 of 1/12 hour is 5 minutes", Ole(1948, 10, 1), Ole(1953, 10, 1), 1.0f / 12.0f, 1949, 1, 525888},
    };
    for (const Case& c : cases) {
        ProjectSettings s;
        s.DateStart = c.start;
        s.DateEnd = c.end;
        s.DELT60 = c.delt60;
        StatsWindowValues w;
        w.FirstWaterYear = 1234;
        EXPECT_EQ(StatsTimeSpan(s, w), c.firstStep != -99) << c.what;
        EXPECT_EQ(w.FirstWaterYear, c.firstWaterYear) << c.what;
        EXPECT_EQ(w.FirstStep, c.firstStep) << c.what;
        EXPECT_EQ(w.StepCount, c.stepCount) << c.what;
    }
}

TEST(StatsTimeSpan, BaseStepRoundsHalvesToEven)
{
    EXPECT_EQ(BaseStepMinutes(0.25f), 15);
    EXPECT_EQ(BaseStepMinutes(1.0f / 12.0f), 5);
    EXPECT_EQ(BaseStepMinutes(1.0f / 24.0f), 2);  // 2.5 minutes
    EXPECT_EQ(BaseStepMinutes(24.0f), 1440);
}

TEST(StatsTimeSpan, ShortPeriodShowsTheMessageAndFlags99)
{
    StatsProject p("span_short", 1990, 4);
    int16_t flag = 7;
    EXPECT_FALSE(CheckTimeSpan(p.context, flag));
    EXPECT_EQ(flag, 99);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    const prompt::Message& m = p.prompter.Messages()[0];
    EXPECT_EQ(m.title, "Invalid Timespan");
    EXPECT_EQ(m.text, "Simulated Flow Timespan Too Short to Compute Statistics\r\nFlow Record Must be 5-Years or "
                      "Greater in Length");
    EXPECT_EQ(m.icon, prompt::Icon::Critical);
}

TEST(StatsScope, EmptyIdCoversTheScopesScenariosInCollectionOrder)
{
    Project project;
    project.ProjectScenarios(1).Subbasins().Add("Sub2");
    project.ProjectScenarios(1).Subbasins().Add("Sub1");
    project.ProjectScenarios(2).Subbasins().Add("Sub7");
    auto ids = [](const std::vector<ScopedElement<Subbasin>>& v) {
        std::string text;
        for (const auto& e : v)
            text += std::to_string(e.scenarioNo) + e.element->ID() + " ";
        return text;
    };
    EXPECT_EQ(ids(SubbasinsInScope(project, "", Scope::BothScenarios)), "1Sub2 1Sub1 2Sub7 ");
    EXPECT_EQ(ids(SubbasinsInScope(project, "", Scope::Predeveloped)), "1Sub2 1Sub1 ");
    EXPECT_EQ(ids(SubbasinsInScope(project, "", Scope::Postdeveloped)), "2Sub7 ");
    project.Settings.CurrentScenarioNo = 2;
    EXPECT_EQ(ids(SubbasinsInScope(project, "Sub7", Scope::BothScenarios)), "2Sub7 ");
    EXPECT_EQ(ids(SubbasinsInScope(project, "Sub1", Scope::Predeveloped)), "1Sub1 ");
    EXPECT_TRUE(LinksInScope(project, "", Scope::BothScenarios).empty());
}

TEST(StatsSeriesFiles, NamesCountsAndColumns)
{
    Project project;
    project.ProjectScenarios(2).Subbasins().Add("Sub1");
    auto sub = project.ProjectScenarios(2).Subbasins().Add("Sub4");
    sub->DAFileFieldNo = 2;
    const SeriesFileRef runoff = SubbasinSeriesFile(project, 2, *sub);
    EXPECT_EQ(runoff.name, "TSRunoff2.da");
    EXPECT_EQ(runoff.seriesCount, 2);
    EXPECT_EQ(runoff.column, 2);
    const auto link = LinkSeriesFile(2, "Lnk3", 1);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->name, "LinkDA\\Scn2Lnk3.da");
    EXPECT_EQ(link->seriesCount, 7);
    EXPECT_EQ(link->column, 1);
    for (const char* unsafe : {"Lnk", "Lnk3/../../x", "Sub3", "Lnk12345678901"})
        EXPECT_FALSE(LinkSeriesFile(1, unsafe, 1)) << unsafe;
    const auto field = NameField("TSRunoff1.da");
    EXPECT_EQ(std::string(field.data(), 60), std::string("TSRunoff1.da") + std::string(48, ' '));
}

TEST(ClearAllStats, EmptiesTheScenarioAndTheComplianceRecord)
{
    Project project;
    RainmereClass& s = project.ProjectScenarios(2);
    auto sub = s.Subbasins().Add("Sub1");
    auto link = s.Links().Add("Lnk1");
    sub->StatsComputedOutflow1 = true;
    sub->StatsLP3Computed = true;
    link->StatsComputedInflow = true;
    sub->SetFloodPeakValues(2, QuantileArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11.0f);
    s.SeasonStats().Add("Sub1");
    s.SeasonStats().Add("Lnk1");
    s.SeasonStats().SeasonsActive = 1;
    project.ComplianceResults.ExcursionStats = {-5.0f, -3.0f, 2.0f, 10.0f};
    project.ComplianceResults.DCSubLinkIDPre = "Sub1";
    project.ComplianceResults.DCSubLinkIDPost = "Sub1";
    ASSERT_EQ(FlowDurationVerdict(project.ComplianceResults), Verdict::Pass);

    ClearAllStats(project, 2);
    EXPECT_FALSE(sub->StatsComputedOutflow1);
    EXPECT_TRUE(sub->StatsLP3Computed) << "the log-Pearson flag outlasts a clear";
    EXPECT_FALSE(link->StatsComputedInflow);
    QuantileArray q{};
    float flowMax = -1.0f;
    sub->GetFloodPeakValues(2, q, flowMax);
    EXPECT_EQ(q[5], 0.0f);
    EXPECT_EQ(flowMax, 0.0f);
    EXPECT_EQ(s.SeasonStats().Count(), 0);
    EXPECT_EQ(s.SeasonStats().SeasonsActive, 1);
    // The old verdict does not outlive the statistics it was drawn from.
    EXPECT_EQ(FlowDurationVerdict(project.ComplianceResults), Verdict::NotComputed);
    EXPECT_EQ(LIDVerdict(project.ComplianceResults), Verdict::NotComputed);
    EXPECT_EQ(project.ComplianceResults.ExcursionStats[0], 99999.0f);
    EXPECT_TRUE(project.ComplianceResults.DCSubLinkIDPre.empty());
}
