// The graph data without a window: decimation of long series, the location lists and the
// selection of an element in them, and the curves taken from the statistics on elements.
#include "graphs/GraphData.h"

#include "model/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rainmere::graphs {
namespace {

TEST(Decimate, KeepsEveryColumnsExtremesInOrder)
{
    // 12 values in 3 columns of 4: column extremes by hand.
    const std::vector<float> y{1, 5, 0, 2, /**/ 3, 3, 3, 3, /**/ 9, 1, 4, 8};
    const auto p = Decimate(y, 10.0, 0.5, 3);
    ASSERT_EQ(p.size(), 5u);
    // column 1: max 5 at i = 1 before min 0 at i = 2
    EXPECT_DOUBLE_EQ(p[0].x, 10.5);
    EXPECT_EQ(p[0].y, 5);
    EXPECT_DOUBLE_EQ(p[1].x, 11.0);
    EXPECT_EQ(p[1].y, 0);
    // column 2: constant, one point
    EXPECT_DOUBLE_EQ(p[2].x, 12.0);
    EXPECT_EQ(p[2].y, 3);
    // column 3: max 9 at i = 8, min 1 at i = 9
    EXPECT_EQ(p[3].y, 9);
    EXPECT_EQ(p[4].y, 1);
    EXPECT_DOUBLE_EQ(p[4].x, 14.5);
    // Short series are returned whole.
    EXPECT_EQ(Decimate(std::vector<float>{1, 2, 3}, 0, 1, 2).size(), 3u);
}

TEST(Decimate, SixtyOneYearsAtFifteenMinutesToThePixels)
{
    const std::size_t n = 2138880;
    std::vector<float> y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = static_cast<float>(std::sin(static_cast<double>(i) * 0.001));
    y[1234567] = 50.0f;  // one storm peak of one step
    y[7] = -3.0f;
    const auto p = Decimate(y, 0, 1, 1000);
    EXPECT_LE(p.size(), 2000u);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.x < b.x; }));
    const auto peak = std::max_element(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    EXPECT_EQ(peak->y, 50.0f);
    EXPECT_EQ(peak->x, 1234567.0);
    EXPECT_EQ(std::min_element(p.begin(), p.end(), [](const Point& a, const Point& b) { return a.y < b.y; })->y, -3.0f);
}

class GraphProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        RainmereClass& pre = project.ProjectScenarios(1);
        auto s1 = pre.Subbasins().Add("");  // Sub1
        s1->SubbasinName = "Forest";
        s1->StatsComputedOutflow1 = true;
        auto s2 = pre.Subbasins().Add("");  // Sub2, no statistics
        s2->SubbasinName = "Field";
        auto l1 = pre.Links().Add("");  // Lnk1
        l1->LinkName = "Ditch";
        l1->StatsComputedInflow = true;
        l1->StatsComputedOutflow1 = true;
        RainmereClass& post = project.ProjectScenarios(2);
        auto sub = post.Subbasins().Add("");
        sub->SubbasinName = "Lots";
        for (int i = 0; i < 3; ++i)
            post.Links().Add("")->LinkName = "Pond " + std::to_string(i + 1);
        post.Links().Item("Lnk3")->StatsComputedOutflow1 = true;
        post.Links().Item("Lnk3")->StatsComputedWSEL = true;
    }
    Project project;
};

TEST_F(GraphProject, LocationListsOfEachGraphType)
{
    auto texts = [](const std::vector<LocationEntry>& l) {
        std::vector<std::string> t;
        t.reserve(l.size());
        for (const auto& e : l)
            t.push_back(e.text + "#" + std::to_string(e.itemData));
        return t;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(texts(LocationList(project, 1, FloodFrequency)),
              (V{"Sub: Forest#1", "Lnk Inflow: Ditch#1", "Lnk Outflow: Ditch#1"}));
    EXPECT_EQ(texts(LocationList(project, 1, FlowDuration)), texts(LocationList(project, 1, FloodFrequency)));
    EXPECT_EQ(texts(LocationList(project, 2, FlowDuration)), (V{"Lnk Outflow: Pond 3#3"}));
    EXPECT_EQ(texts(LocationList(project, 2, WSELFrequency)), (V{"Lnk WSEL: Pond 3#3", "#0"}));
    EXPECT_EQ(texts(LocationList(project, 1, WSELFrequency)), (V{"#0"}));
    EXPECT_EQ(texts(LocationList(project, 1, Hydrographs)),
              (V{"Sub: Forest#1", "Sub: Field#2", "Lnk Inflow: Ditch#1", "Lnk Outflow: Ditch#1"}));
    EXPECT_TRUE(LocationList(project, 1, 5).empty());
}

TEST_F(GraphProject, FindLocationByIdAndSeries)
{
    const auto pre = LocationList(project, 1, FlowDuration);
    struct Case {
        std::string id;
        std::int16_t selector, type;
        int expected;
    };
    const Case cases[] = {
        {"Sub1", 2, 2, 0},  {"Lnk1", 1, 2, 1},  {"Lnk1", 2, 2, 2},
        {"Lnk1", 0, 2, 2},  {"Sub2", 2, 2, -1},  // no statistics, not listed
        {"Lnk9", 2, 2, -1}, {"Lnk1", 1, 3, -1},  // above type 2 only water-level entries match
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindLocation(pre, c.id, c.selector, c.type), c.expected) << c.id << " " << c.selector;
    EXPECT_EQ(FindLocation(LocationList(project, 2, WSELFrequency), "Lnk3", 2, 3), 0);
}

TEST_F(GraphProject, DurationCurvesInPercentWithTheComplianceLines)
{
    DurationArray levels{}, probability{};
    for (int i = 0; i < DurationLevels; ++i) {
        levels[i] = 0.05f * static_cast<float>(i);
        probability[i] = i < 150 ? std::pow(10.0f, -0.02f * static_cast<float>(i)) : 0.0f;  // beyond: never
    }
    project.ProjectScenarios(1).Subbasins().Item("Sub1")->SetDurStats(2, 0.05f, levels, probability);
    project.ProjectScenarios(2).Links().Item("Lnk3")->SetDurStats(2, 0.05f, levels, probability);
    project.ComplianceResults.Q2halfPre = 1.5f;
    project.ComplianceResults.Q50Pre = 6.0f;
    const auto pre = LocationList(project, 1, FlowDuration);
    const auto post = LocationList(project, 2, FlowDuration);
    const GraphData g = DurationGraph(project, pre[0], post[0], true, false);
    ASSERT_EQ(g.curves.size(), 4u);
    EXPECT_TRUE(g.logX);
    ASSERT_EQ(g.curves[0].points.size(), 150u);  // levels never exceeded are not on a log axis
    EXPECT_DOUBLE_EQ(g.curves[0].points[0].x, 100.0);
    EXPECT_NEAR(g.curves[0].points[100].x, 1.0, 1e-5);  // 10^-2 of the time = 1 %
    EXPECT_FLOAT_EQ(static_cast<float>(g.curves[0].points[100].y), 5.0f);
    EXPECT_TRUE(g.curves[2].dashed);
    EXPECT_DOUBLE_EQ(g.curves[2].points[0].y, 1.5);
    EXPECT_DOUBLE_EQ(g.curves[3].points[1].y, 6.0);
    EXPECT_EQ(DurationGraph(project, pre[0], post[0], false, false).curves.size(), 2u);
    // Nothing computed: no curves and a reason.
    const GraphData none = DurationGraph(project, LocationEntry{}, LocationEntry{}, true, true);
    EXPECT_TRUE(none.curves.empty());
    EXPECT_FALSE(none.message.empty());
}

TEST_F(GraphProject, FrequencyCurveAtTheQuantilesReturnPeriods)
{
    QuantileArray q{};
    for (int i = 0; i < QuantileCount; ++i)
        q[i] = static_cast<float>(i + 1);
    q[7] = 99999.0f;  // the 200-year flow is beyond the record
    project.ProjectScenarios(1).Subbasins().Item("Sub1")->SetFloodPeakValues(2, q, 12.0f);
    const auto pre = LocationList(project, 1, FloodFrequency);
    const GraphData g = FrequencyGraph(project, pre[0], LocationEntry{}, FloodFrequency);
    ASSERT_EQ(g.curves.size(), 1u);
    const std::vector<Point>& p = g.curves[0].points;
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].x, 2.0);  // quantile 2 is the 2-year flow
    EXPECT_EQ(p[0].y, 2.0);
    EXPECT_EQ(p[5].x, 100.0);
    EXPECT_EQ(p[6].x, 500.0);  // quantile 10
    EXPECT_EQ(p[6].y, 10.0);
    EXPECT_TRUE(g.logX && g.logY);
}

// The water-level graph draws the link's water-level statistics (what the level statistics
// store and the report prints), not flood statistics of series 7: the ranked maximum
// levels at their return periods and the ten level quantiles at 1.05 to 100 years, the
// levels the library could not compute left out; a linear level axis that does not start
// at 0 ft. Every curve carries its scenario.
TEST_F(GraphProject, WaterLevelCurvesFromTheLevelStatistics)
{
    Link& pond = *project.ProjectScenarios(2).Links().Item("Lnk3");
    // Three maxima: Gringorten return periods (n + 0.12) / (n - i + 1 - 0.44) by hand.
    const std::array<float, 3> levels{103.5f, 101.0f, 102.25f}, ranked{101.0f, 102.25f, 103.5f};
    const std::array<float, 3> periods{3.12f / 2.56f, 3.12f / 1.56f, 3.12f / 0.56f};
    const std::array<std::int32_t, 3> year{1991, 1992, 1993}, month{1, 2, 3}, day{4, 5, 6};
    pond.SetWLFrqStats(3, levels, year, month, day, ranked, periods);
    QuantileArray q{};
    for (int i = 0; i < QuantileCount; ++i)
        q[i] = 100.5f + 0.25f * static_cast<float>(i);
    q[0] = q[8] = q[9] = LevelNotComputed;
    pond.SetWLQuantileStats(q, 103.5f);
    QuantileArray flood{};
    flood.fill(5.0f);
    pond.SetFloodPeakValues(7, flood, 5.0f);  // flood statistics of series 7 are no water levels
    const auto post = LocationList(project, 2, WSELFrequency);
    const GraphData g = FrequencyGraph(project, LocationEntry{}, post[0], WSELFrequency);
    ASSERT_EQ(g.curves.size(), 2u) << g.message;
    const Curve& fit = g.curves[0];
    const Curve& maxima = g.curves[1];
    EXPECT_FALSE(fit.markers);
    ASSERT_EQ(fit.points.size(), 7u);
    EXPECT_DOUBLE_EQ(fit.points[0].x, 1.11);
    EXPECT_FLOAT_EQ(static_cast<float>(fit.points[0].y), 100.75f);
    EXPECT_DOUBLE_EQ(fit.points[2].x, 2.0);
    EXPECT_FLOAT_EQ(static_cast<float>(fit.points[2].y), 101.25f);
    EXPECT_DOUBLE_EQ(fit.points[6].x, 25.0);
    EXPECT_FLOAT_EQ(static_cast<float>(fit.points[6].y), 102.25f);
    EXPECT_TRUE(maxima.markers);
    ASSERT_EQ(maxima.points.size(), 3u);
    EXPECT_NEAR(maxima.points[2].x, 5.571429, 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(maxima.points[2].y), 103.5f);
    EXPECT_EQ(fit.scenario, 2);
    EXPECT_EQ(maxima.scenario, 2);
    EXPECT_FALSE(g.logY);
    EXPECT_FALSE(g.yFromZero);
    EXPECT_EQ(g.yTitle, "Water Surface Elevation (ft)");
}

}  // namespace
}  // namespace rainmere::graphs

namespace rainmere::graphs {
namespace {

// The hydrograph window is fitted into the last run's span only once a run has left
// series; the window a project was saved with stays until then.
TEST(HydrographWindow, FittedIntoTheRunOnlyOnceThereIsOne)
{
    simulation::RunoffRunValues none, run;
    run.TimeStepMinutes = 60;
    run.SimStepCount = 24;
    EXPECT_FALSE(RunGivesBounds(none, none));
    EXPECT_TRUE(RunGivesBounds(none, run));
    EXPECT_TRUE(RunGivesBounds(run, none));

    struct Case {
        bool run;
        OleDate start, end;  // the window before
        OleDate fittedStart, fittedEnd;
    };
    // A run from day 100 to day 200.
    const Case cases[] = {
        {false, 50, 60, 50, 60},     // no run: left alone, even outside any span
        {true, 50, 60, 100, 100},    // before the run: both at its start
        {true, 120, 150, 120, 150},  // inside: unchanged
        {true, 150, 250, 150, 200},  // the end beyond the run: at its end
        {true, 150, 120, 150, 150},  // the end before the start: at the start
    };
    for (const Case& c : cases) {
        ProjectSettings s;
        s.RunoffDateStart = 100;
        s.RunoffDateEnd = 200;
        s.GraphStartDate = c.start;
        s.GraphEndDate = c.end;
        FitHydrographWindow(s, c.run);
        EXPECT_EQ(s.GraphStartDate, c.fittedStart) << c.start << " " << c.end << " " << c.run;
        EXPECT_EQ(s.GraphEndDate, c.fittedEnd) << c.start << " " << c.end << " " << c.run;
    }
    // Before any run a hydrograph says to route first and draws nothing.
    Project project;
    const GraphData g = HydrographGraph(project, LocationEntry{}, LocationEntry{}, none, none, 50, 60, 400);
    EXPECT_EQ(g.message, RouteFirstText);
    EXPECT_TRUE(g.curves.empty());
}

}  // namespace
}  // namespace rainmere::graphs
