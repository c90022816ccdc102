// The graph panel after a whole run of the two-scenario project: the flow-duration graph at
// the points of compliance with its compliance lines, the flood frequency, the water-level
// frequency and a year of hydrographs read from the work files; copy and save. Each graph is
// saved as a screenshot in the test artifacts.
#include "../RecordingExpansion.h"
#include "RunProject.h"

#include "graphs/ProbabilityScale.h"
#include "graphs/ui/GraphLegend.h"
#include "graphs/ui/Graphs.h"
#include "run/RunCommand.h"
#include "shell/DateText.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <boost/math/distributions/normal.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace rainmere::graphs {
namespace {

namespace fs = std::filesystem;

struct App {
    int argc = 1;
    char name[16] = "GraphsTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

fs::path ArtifactFolder()
{
    const fs::path folder(RAINMERE_ARTIFACT_DIR);
    fs::create_directories(folder);
    return folder;
}

void SaveScreenshot(QWidget& w, const std::string& name)
{
    const QImage image = w.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString((ArtifactFolder() / (name + ".png")).string())));
}

std::size_t DrawnPoints(QChartView* view)
{
    std::size_t n = 0;
    for (QAbstractSeries* s : view->chart()->series())
        n += static_cast<std::size_t>(static_cast<QXYSeries*>(s)->count());
    return n;
}

QCategoryAxis* PeriodAxis(QChartView* view)
{
    const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Horizontal);
    return axes.size() == 1 ? qobject_cast<QCategoryAxis*>(axes.front()) : nullptr;
}

// The return-period axis after layout: each label at the deviate of its period, and no two
// neighbouring labels overlapping.
void ExpectReadablePeriods(QChartView* view)
{
    QApplication::processEvents();
    QCategoryAxis* axis = PeriodAxis(view);
    ASSERT_NE(axis, nullptr);
    const QStringList labels = axis->categoriesLabels();
    ASSERT_GE(labels.size(), 3);
    const QFontMetricsF metrics(axis->labelsFont());
    const double width = view->chart()->plotArea().width();
    ASSERT_GT(width, 100);
    double previous = -1e9, previousHalf = 0;
    for (const QString& label : labels) {
        const double z = axis->endValue(label);
        const std::optional<double> expected = ReturnPeriodPosition(label.toDouble());
        ASSERT_TRUE(expected) << label.toStdString();
        // Labels such as "1.11" stand for 1/0.9 years, "1.01" for 1/0.99.
        EXPECT_NEAR(z, *expected, 0.006) << label.toStdString();
        const double pixel = (z - axis->min()) / (axis->max() - axis->min()) * width;
        const double half = metrics.horizontalAdvance(label) / 2;
        EXPECT_GE(pixel - previous, previousHalf + half + 4) << label.toStdString();
        previous = pixel;
        previousHalf = half;
    }
    for (const char* main : {"2", "10", "100"})
        EXPECT_TRUE(labels.contains(main)) << main;
}

// Whether some series of the chart has the point (x, y).
bool HasPoint(QChartView* view, double x, double y)
{
    for (QAbstractSeries* s : view->chart()->series()) {
        const QList<QPointF> points = static_cast<QXYSeries*>(s)->points();
        if (std::any_of(points.begin(), points.end(),
                        [&](const QPointF& p) { return std::abs(p.x() - x) < 1e-5 && std::abs(p.y() - y) < 1e-5; }))
            return true;
    }
    return false;
}

TEST(GraphsPanel, FourGraphsAfterARun)
{
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    const fs::path work = fs::path(::testing::TempDir()) / "graphs-run";
    ASSERT_TRUE(runtest::BuildTwoScenarioProject(project, prompter, work, work.string() + "_settings", {}));
    run::RunWindow window;
    run::RunCommand command{project, prompter, window};
    ASSERT_EQ(command.Route(run::RunOptions{60, true}), run::RunOutcome::Complete);
    prompter.Clear();

    Graphs panel(project, prompter, [&](std::int16_t n) { return command.RunValues(n); });
    panel.resize(1000, 560);
    panel.show();

    // What the run does at its end: flow duration at the points of compliance.
    std::int16_t type = FlowDuration;
    panel.SetGraphOpt(type);
    ComplianceResults& r = project.ComplianceResults;
    std::int32_t flow = 1, lid = 1;
    panel.SetComplianceChecks(flow, lid);
    panel.SetSelectedLinkSub(r.DCSubLinkIDPre, r.DCSubLinkIDPost, r.DCLinkSubIOPre, r.DCLinkSubIOPost);
    EXPECT_EQ(panel.PredevelopedList()->currentText().toStdString(), "Sub: Forest 1");
    EXPECT_EQ(panel.DevelopedList()->currentText().toStdString(), "Lnk Outflow: Pond 1");
    panel.CmdGraphDraw_Click();
    EXPECT_EQ(panel.Drawn().title, project.Settings.TitleDur);
    EXPECT_GE(panel.Drawn().curves.size(), 4u);  // two curves and at least the two flow thresholds
    EXPECT_GT(DrawnPoints(panel.Chart()), 100u);
    SaveScreenshot(panel, "graph_flow_duration");

    type = FloodFrequency;
    panel.SetGraphOpt(type);
    panel.CmdGraphDraw_Click();
    EXPECT_EQ(panel.Drawn().curves.size(), 4u);  // quantiles and annual peaks of both
    // Return periods on the normal-probability scale: every point of every curve at the
    // deviate of its period, flows as they are.
    ExpectReadablePeriods(panel.Chart());
    const QList<QAbstractSeries*> drawnSeries = panel.Chart()->chart()->series();
    ASSERT_EQ(drawnSeries.size(), 4);
    for (std::size_t c = 0; c < 4; ++c) {
        const QList<QPointF> points = static_cast<QXYSeries*>(drawnSeries[static_cast<qsizetype>(c)])->points();
        const std::vector<Point>& data = panel.Drawn().curves[c].points;
        ASSERT_EQ(points.size(), static_cast<qsizetype>(data.size()));
        for (std::size_t i = 0; i < data.size(); ++i) {
            EXPECT_NEAR(points[static_cast<qsizetype>(i)].x(), *ReturnPeriodPosition(data[i].x), 1e-9);
            EXPECT_EQ(points[static_cast<qsizetype>(i)].y(), data[i].y);
        }
    }
    SaveScreenshot(panel, "graph_flood_frequency");

    // Water levels of the pond, put on it as the water-level statistics store them.
    Link& pond = *project.ProjectScenarios(2).Links().Item("Lnk1");
    QuantileArray levels{};
    for (int i = 0; i < QuantileCount; ++i)
        levels[i] = 2.0f + 0.4f * static_cast<float>(i);
    pond.SetWLQuantileStats(levels, 6.5f);
    std::vector<float> peaks{2.1f, 2.6f, 3.0f, 3.9f, 5.2f, 6.5f}, plot{1.1f, 1.5f, 2.1f, 3.4f, 6.2f, 20.0f};
    std::vector<std::int32_t> zero(6);
    pond.SetWLFrqStats(6, peaks, zero, zero, zero, peaks, plot);
    pond.StatsComputedWSEL = true;
    type = WSELFrequency;
    panel.SetGraphOpt(type);
    EXPECT_EQ(panel.DevelopedList()->count(), 2);  // the pond and the empty entry
    panel.DevelopedList()->setCurrentIndex(0);
    panel.CmdGraphDraw_Click();
    EXPECT_EQ(panel.Drawn().curves.size(), 2u);
    // The level quantiles of 2, 10 and 100 years at the published deviates 0, 1.281552 and
    // 2.326348, where the axis labels those periods; the peaks at their Gringorten periods.
    ExpectReadablePeriods(panel.Chart());
    QCategoryAxis* periods = PeriodAxis(panel.Chart());
    ASSERT_NE(periods, nullptr);
    const struct {
        const char* label;
        double z, level;
    } known[] = {{"2", 0.0, 3.2}, {"10", 1.281552, 4.4}, {"100", 2.326348, 5.6}};
    for (const auto& k : known) {
        EXPECT_NEAR(periods->endValue(k.label), k.z, 1e-6) << k.label;
        EXPECT_TRUE(HasPoint(panel.Chart(), periods->endValue(k.label), static_cast<float>(k.level))) << k.label;
    }
    EXPECT_TRUE(HasPoint(panel.Chart(), 1.644854, 6.5f));  // the highest peak, plotted at 20 years
    SaveScreenshot(panel, "graph_wsel_frequency");
    // A narrow panel keeps the main periods and drops what would overlap.
    const qsizetype wide = periods->categoriesLabels().size();
    panel.resize(620, 560);
    ExpectReadablePeriods(panel.Chart());
    EXPECT_LE(periods->categoriesLabels().size(), wide);
    SaveScreenshot(panel, "graph_wsel_frequency_narrow");
    panel.resize(1000, 560);

    // A lognormal record of 61 years lies on one straight line of log-probability paper: its
    // ranked peaks at their Gringorten periods and its quantiles at 2 to 500 years (at the
    // published deviates) fall on one line of pixels.
    {
        Subbasin& forest = *project.ProjectScenarios(1).Subbasins().Item(r.DCSubLinkIDPre);
        constexpr int n = 61;
        auto flow = [](double z) { return static_cast<float>(std::pow(10.0, 0.3 + 0.2 * z)); };
        const boost::math::normal unit;
        std::vector<float> ranked(n), plot(n);
        std::vector<std::int32_t> none(n);
        for (int i = 0; i < n; ++i) {
            plot[i] = static_cast<float>((n + 0.12) / (n - i - 0.44));  // rank n - i from the top
            ranked[i] = flow(quantile(unit, 1.0 - 1.0 / plot[i]));
        }
        forest.SetFloodFrequencyAMS(2, n, ranked, none, none, none, none, ranked, plot);
        QuantileArray q{};
        const std::pair<int, double> rows[] = {{2, 0.0},      {3, 0.841621}, {4, 1.281552}, {5, 1.750686},
                                               {6, 2.053749}, {7, 2.326348}, {8, 2.575829}, {10, 2.878162}};
        for (const auto& [row, z] : rows)
            q[row - 1] = flow(z);
        forest.SetFloodPeakValues(2, q, ranked.back());
        type = FloodFrequency;
        panel.SetGraphOpt(type);
        panel.PredevelopedList()->setCurrentText("Sub: Forest 1");
        panel.CmdGraphDraw_Click();
        ExpectReadablePeriods(panel.Chart());
        const QStringList labels = PeriodAxis(panel.Chart())->categoriesLabels();
        EXPECT_TRUE(labels.contains("1.01") && labels.contains("500")) << labels.join(" ").toStdString();
        QChart* chart = panel.Chart()->chart();
        std::vector<QPointF> pixels;
        for (QAbstractSeries* series : chart->series())
            if (series->name().startsWith(QString::fromStdString(project.Settings.LegendPreFrq)))
                for (const QPointF& p : static_cast<QXYSeries*>(series)->points())
                    pixels.push_back(chart->mapToPosition(p, series));
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(n + 8));
        const auto [left, right] =
            std::minmax_element(pixels.begin(), pixels.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
        const QPointF a = *left, d = *right - *left;
        ASSERT_GT(d.x(), 300);
        for (const QPointF& p : pixels)
            EXPECT_LT(std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / std::hypot(d.x(), d.y()), 1.0)
                << p.x() << ", " << p.y();
        SaveScreenshot(panel, "graph_flood_frequency_lognormal");
    }

    // A year of hourly hydrographs, read through Serfetch from the work files.
    project.Settings.GraphStartDate = project.Settings.DateStart + 365;
    project.Settings.GraphEndDate = project.Settings.DateStart + 730;
    type = Hydrographs;
    panel.SetGraphOpt(type);
    panel.PredevelopedList()->setCurrentIndex(0);
    panel.DevelopedList()->setCurrentIndex(3);  // Lnk Outflow: Pond 1
    panel.CmdGraphDraw_Click();
    EXPECT_TRUE(prompter.Messages().empty());
    ASSERT_EQ(panel.Drawn().curves.size(), 2u) << panel.Drawn().message;
    EXPECT_LE(panel.Drawn().curves[0].points.size(), 2u * static_cast<std::size_t>(panel.Chart()->width()) + 400u);
    SaveScreenshot(panel, "graph_hydrographs");

    QApplication::clipboard()->clear();
    panel.CopyToClipboard();
    EXPECT_FALSE(QApplication::clipboard()->pixmap().isNull());
    // Saved as a JPEG picture of the chart's size; a folder that does not exist leaves no file.
    const fs::path jpg = ArtifactFolder() / "graph_saved.jpg";
    EXPECT_TRUE(panel.SaveImage(QString::fromStdString(jpg.string())));
    const QImage saved(QString::fromStdString(jpg.string()), "JPG");
    EXPECT_EQ(saved.size(), panel.Chart()->size());
    const fs::path nowhere = ArtifactFolder() / "no such folder" / "graph.jpg";
    EXPECT_FALSE(panel.SaveImage(QString::fromStdString(nowhere.string())));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// The legend's rows: entries whole and side by side while they fit in the width, the next
// entry on a new row when it does not, none over another; only a name wider than the whole
// legend is shortened.
TEST(GraphLegend, RowsOfWholeNames)
{
    App app;
    GraphLegend legend;
    const QString longName = "Predeveloped flow at the outfall of the north basin, forested";
    legend.SetEntries({{"Predeveloped", Qt::green, GraphLegend::Sample::Line},
                       {"Predeveloped peaks", Qt::green, GraphLegend::Sample::Point},
                       {"Postdeveloped", Qt::red, GraphLegend::Sample::Line},
                       {"Postdeveloped peaks", Qt::red, GraphLegend::Sample::Point},
                       {"Lower Threshold", Qt::blue, GraphLegend::Sample::Dashed},
                       {longName, Qt::gray, GraphLegend::Sample::Line}});
    const QFontMetricsF metrics{QFont()};
    for (const double width : {1200.0, 400.0, 200.0}) {
        SCOPED_TRACE(width);
        const double height = legend.Arrange(width);
        std::set<double> rows;
        for (std::size_t i = 0; i < legend.Entries().size(); ++i) {
            const QRectF at = legend.EntryRect(i);
            rows.insert(at.top());
            EXPECT_GE(at.left(), 0.0);
            EXPECT_LE(at.right(), width + 1e-9);
            EXPECT_LE(at.bottom(), height + 1e-9);
            EXPECT_GE(legend.TextRect(i).width(), metrics.horizontalAdvance(legend.ShownText(i)) - 1e-9);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(at.intersects(legend.EntryRect(j))) << i << " " << j;
            if (legend.Entries()[i].text != longName)
                EXPECT_EQ(legend.ShownText(i), legend.Entries()[i].text);
        }
        const bool longFits = metrics.horizontalAdvance(longName) + 29 <= width;
        EXPECT_EQ(legend.ShownText(5) == longName, longFits);
        if (!longFits)
            EXPECT_TRUE(legend.ShownText(5).endsWith(QChar(0x2026)));
        // The wide legend holds its names in one or two rows, the narrower ones in more;
        // at 200 pixels no two entries fit side by side.
        if (width > 1000)
            EXPECT_LE(rows.size(), 2u);
        else if (width > 300)
            EXPECT_GT(rows.size(), 2u);
        else
            EXPECT_EQ(rows.size(), legend.Entries().size());
    }
}

// The hydrographs of a compressed run: each link series is expanded before it is read, under
// the view the panel was given (the scenario window's): a wait window around each expansion.
// The link files are missing, so both expansions fail with their message.
TEST(GraphsPanel, HydrographsOfACompressedRunExpandUnderTheGivenView)
{
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    for (std::int16_t n = 1; n <= 2; ++n)
        project.ProjectScenarios(n).Links().Add("")->LinkName = "Pond";
    ProjectSettings& s = project.Settings;
    s.RunoffDateStart = shell::DateSerial(1950, 10, 1);
    s.RunoffDateEnd = s.RunoffDateStart + 10;
    s.GraphStartDate = s.RunoffDateStart;
    s.GraphEndDate = s.RunoffDateEnd;
    Graphs panel(project, prompter, [](std::int16_t) {
        simulation::RunoffRunValues run;
        run.Compression = 2;
        return run;
    });
    testing_export::RecordingExpansion view;
    panel.UseExpansionView(view);
    EXPECT_EQ(&panel.Expansion(), &view);
    panel.resize(1000, 560);
    panel.show();
    std::int16_t type = Hydrographs;
    panel.SetGraphOpt(type);
    panel.CmdGraphDraw_Click();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show", "unload", "show", "unload"}));
    ASSERT_GE(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[0].title, "Error Expanding File");
    EXPECT_EQ(prompter.Messages()[1].title, "Error Expanding File");
    SaveScreenshot(panel, "graph_hydrographs_compressed_unexpanded");
}

}  // namespace
}  // namespace rainmere::graphs
