// The graph panel after a whole run of the two-scenario project: the flow-duration graph at
// the points of compliance with its compliance lines, the flood frequency, the water-level
// frequency and a year of hydrographs read from the work files; copy and save. Each graph is
// saved as a screenshot in the test artifacts.
#include "RunProject.h"

#include "graphs/ui/Graphs.h"
#include "run/RunCommand.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <gtest/gtest.h>

#include <filesystem>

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
    SaveScreenshot(panel, "graph_flood_frequency");

    // Water levels of the pond: statistics of series 7 put on it as the water-level
    // statistics leave them.
    Link& pond = *project.ProjectScenarios(2).Links().Item("Lnk1");
    QuantileArray levels{};
    for (int i = 0; i < QuantileCount; ++i)
        levels[i] = 2.0f + 0.4f * static_cast<float>(i);
    pond.SetFloodPeakValues(7, levels, 6.5f);
    std::vector<float> peaks{2.1f, 2.6f, 3.0f, 3.9f, 5.2f, 6.5f}, plot{1.1f, 1.5f, 2.1f, 3.4f, 6.2f, 20.0f};
    std::vector<std::int32_t> zero(6);
    pond.SetFloodFrequencyAMS(7, 6, peaks, zero, zero, zero, zero, peaks, plot);
    pond.StatsComputedWSEL = true;
    type = WSELFrequency;
    panel.SetGraphOpt(type);
    EXPECT_EQ(panel.DevelopedList()->count(), 2);  // the pond and the empty entry
    panel.DevelopedList()->setCurrentIndex(0);
    panel.CmdGraphDraw_Click();
    EXPECT_EQ(panel.Drawn().curves.size(), 2u);
    SaveScreenshot(panel, "graph_wsel_frequency");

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
    const fs::path png = ArtifactFolder() / "graph_saved.png";
    EXPECT_TRUE(panel.SaveImage(QString::fromStdString(png.string())));
    EXPECT_GT(fs::file_size(png), 1000u);
}

}  // namespace
}  // namespace rainmere::graphs
