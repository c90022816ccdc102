// The user's road through the program as it starts: a new project, the networks drawn in
// both network editors, the run, the graphs, the report, Save and Open.
#include "AssembledProgram.h"

#include "graphs/ui/Graphs.h"
#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "report/ui/FrmReport.h"
#include "shell/ui/DrawingView.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

using namespace rainmere;

namespace {

class UserRoad : public testing_app::AssembledProgram {};

TEST_F(UserRoad, TheProgramStartsOnTheUsersScreenInAHomeOfItsOwn)
{
    ASSERT_TRUE(started.window);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_FALSE(Main().isMaximized());
    // The settings of this run are in the private home, nowhere else.
    EXPECT_EQ(store->Folder(), root / "home" / ".config" / "Rainmere");

    // Both network editors, each with an element dropped; a subbasin connected to a pond.
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t preSub = Drop(pre, network::PaletteSubbasin, {120, 120});
    EXPECT_NE(preSub, 0);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t postSub = Drop(post, network::PaletteSubbasin, {120, 100});
    const int32_t pond = Drop(post, LinkTypeStructure, {300, 260});
    Connect(post, postSub, pond);
    EXPECT_EQ(project.ProjectScenarios(2).Subbasins().Item("Sub1")->SubbasintoLink, "Lnk1");
    Screenshot("assembled_program_post_network");
    EXPECT_TRUE(prompter.Messages().empty());
}

}  // namespace

namespace {

class UserRoadWalk : public testing_app::AssembledProgram {
protected:
    static QString ReportText(shell::ui::MainWindow& main);
    // Draws graph `caption` ("Flood Frequency" ...) with the locations as the panel offers
    // them (hydrographs: from `from` to `to`, "mm/dd/yyyy"); returns the number of points
    // drawn over all curves. No message may come.
    std::size_t Draw(const char* caption, const std::string& picture, const QString& from = {}, const QString& to = {})
    {
        Scenario().ShowTab(3);
        graphs::Graphs& panel = *Scenario().Graphs1();
        for (QRadioButton* option : panel.findChildren<QRadioButton*>())
            if (option->text() == caption)
                option->click();
        for (QComboBox* list : {panel.PredevelopedList(), panel.DevelopedList()})
            if (list->currentIndex() < 0 && list->count() > 0)
                list->setCurrentIndex(0);
        if (!from.isEmpty()) {
            const QList<QLineEdit*> dates = panel.findChildren<QLineEdit*>();
            EXPECT_EQ(dates.size(), 2);
            if (dates.size() == 2) {
                TypeAndLeave(dates[0], from);
                TypeAndLeave(dates[1], to);
            }
        }
        const std::size_t messages = prompter.Messages().size();
        panel.findChild<QPushButton*>("CmdGraphDraw")->click();
        for (std::size_t m = messages; m < prompter.Messages().size(); ++m)
            ADD_FAILURE() << caption << ": " << prompter.Messages()[m].title << ": " << prompter.Messages()[m].text;
        QApplication::processEvents();
        Screenshot(Main(), picture);  // the main window alone: the graph behind the editors
        std::size_t points = 0;
        for (const graphs::Curve& curve : panel.Drawn().curves)
            points += curve.points.size();
        return points;
    }
    static bool Lists(const QComboBox* box, const QString& part)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).contains(part))
                return true;
        return false;
    }
};

QString UserRoadWalk::ReportText(shell::ui::MainWindow& main)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* report = dynamic_cast<report::ui::FrmReport*>(w))
            if (report->isVisible())
                return report->TxtReport()->toPlainText();
    (void)main;
    return {};
}

// A new project from start to end as a user walks it, each step pictured on the screen.
TEST_F(UserRoadWalk, NewProjectTwoNetworksRouteGraphsReportSaveAndOpen)
{
    ASSERT_TRUE(started.window);
    New();
    EXPECT_TRUE(prompter.Messages().empty());

    // The scenario window's settings: the project's texts, the scenario names, a short
    // period at the hourly step.
    Scenario().ShowTab(0);
    TypeAndLeave(Control<QLineEdit>("TxtName"), "Millbrook Commons");
    TypeAndLeave(Control<QLineEdit>("TxtTitle"), "Detention pond sizing");
    EXPECT_EQ(project.Settings.ProjectName, "Millbrook Commons");
    Screenshot("road_01_project_location");
    Scenario().ShowTab(1);
    TypeAndLeave(Control<QLineEdit>("txtScenario1"), "Meadow");
    TypeAndLeave(Control<QLineEdit>("txtScenario2"), "Commons");
    EXPECT_EQ(project.ProjectScenarios(2).ScenarioName, "Commons");
    Scenario().ShowTab(2);
    auto* start = Control<QLineEdit>("TxtStart");
    const int first = start->text().toInt();
    TypeAndLeave(Control<QLineEdit>("TxtEnd"), QString::number(first + 8));
    auto* steps = Control<QComboBox>("cmboTS");
    steps->setCurrentIndex(steps->findText("1 Hour"));
    ASSERT_EQ(steps->currentText(), "1 Hour");
    Screenshot("road_02_simulate_settings");

    // The predeveloped network: one subbasin, forest, through its land-use dialog.
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t preSub = Drop(pre, network::PaletteSubbasin, {160, 140});
    ASSERT_NE(preSub, 0);
    bool landUseShown = false;
    EXPECT_TRUE(OpenEditor(pre, preSub, [&](QDialog& d) {
        landUseShown = true;
        Screenshot("road_03_predeveloped_land_use");
        EnterLandUse(d, {{1, 20.0}});
    }));
    EXPECT_TRUE(landUseShown);
    EXPECT_FLOAT_EQ(project.ProjectScenarios(1).Subbasins().Item("Sub1")->AreaTot(), 20.0f);
    Screenshot("road_04_predeveloped_network");

    // The post-developed network: a subbasin, half of it impervious, into a pond whose
    // outflow is the point of compliance.
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t postSub = Drop(post, network::PaletteSubbasin, {140, 120});
    const int32_t pond = Drop(post, LinkTypeStructure, {340, 280});
    ASSERT_NE(pond, 0);
    const int impervious = project.Context().NoPerlnds + 1;
    EXPECT_TRUE(OpenEditor(post, postSub, [&](QDialog& d) { EnterLandUse(d, {{1, 10.0}, {impervious, 10.0}}); }));
    EXPECT_FLOAT_EQ(project.ProjectScenarios(2).Subbasins().Item("Sub1")->AreaTot(), 20.0f);
    Connect(post, postSub, pond);
    EXPECT_EQ(project.ProjectScenarios(2).Subbasins().Item("Sub1")->SubbasintoLink, "Lnk1");
    MenuCommand(post, pond, "mnuPOC2");
    EXPECT_EQ(project.POCLinkID[2], "Lnk1");
    // The pond through its editor: a name and a wider floor.
    EXPECT_TRUE(OpenEditor(post, pond, [&](QDialog& d) {
        ASSERT_EQ(d.objectName(), "FrmStructures");
        // The pond's plan and section stand beside its geometry, drawn, not described.
        auto* picture = d.findChild<shell::ui::DrawingView*>("ImgPond");
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        auto* name = d.findChild<QLineEdit*>("TxtStrName");
        ASSERT_NE(name, nullptr);
        TypeAndLeave(name, "Commons Pond");
        TypeAndLeave(d.findChild<QLineEdit*>("TxtPondGeom(7)"), "80");
        // 80 ft by 100 ft; to the crest 3 ft up at side slopes 3:
        // 100 x 80 x 3 + (100 + 80) x 3 x 3^2 + 4/3 x 3^2 x 3^3 = 29184 cu ft.
        EXPECT_EQ(d.findChild<QLabel*>("LblBottomArea")->text(), "8000. sq ft");
        EXPECT_TRUE(d.findChild<QLabel*>("LblVolRiser")->text().startsWith("29184. cu ft"));
        Screenshot("road_05_pond_editor");
        d.findChild<QPushButton*>("CmdOk")->click();
    }));
    EXPECT_EQ(QString::fromStdString(project.ProjectScenarios(2).Links().Item("Lnk1")->LinkName).trimmed(),
              "Commons Pond");
    Screenshot("road_06_post_developed_network");
    Scenario().ShowTab(2);
    EXPECT_EQ(Control<QLabel>("lblAreaPreTotal")->text(), "20.000");
    EXPECT_EQ(Control<QLabel>("lblAreaPostTotal")->text(), "20.000");

    // Route.
    Route();
    for (const auto& m : prompter.Messages())
        ADD_FAILURE() << "message during the road: " << m.title << ": " << m.text;
    ASSERT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    ASSERT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    Screenshot("road_07_after_route");

    // The graphs, each with data.
    EXPECT_GT(Draw("Flood Frequency", "road_08_graph_flood_frequency"), 0u);
    EXPECT_GT(Draw("Flow Duration", "road_09_graph_flow_duration"), 0u);
    EXPECT_GT(Draw("WSEL Frequency", "road_10_graph_wsel_frequency"), 0u);
    const QString year = QString::number(first + 2);
    EXPECT_GT(Draw("Hydrographs", "road_11_graph_hydrographs", "10/01/" + year, "12/01/" + year), 0u);
    EXPECT_TRUE(Scenario().Graphs1()->Drawn().dateX);

    // The pond's inflow statistics from the post-developed network editor.
    const Link& pondLink = *project.ProjectScenarios(2).Links().Item("Lnk1");
    ASSERT_FALSE(pondLink.StatsComputedInflow);
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    MenuCommand(post, pond, "mnuLinkStatsInflow");
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_TRUE(pondLink.StatsComputedInflow);
    EXPECT_TRUE(Lists(Scenario().Graphs1()->DevelopedList(), "Commons Pond"));
    EXPECT_TRUE(Lists(Control<QComboBox>("cmboEXTRANObject"), "Scn: 2, Inf Lnk: Commons Pond"));
    EXPECT_TRUE(Lists(Control<QComboBox>("cmboExtranSubLinkDates"), "Scn: 2, Inf Lnk: Commons Pond"));
    Scenario().ShowTab(4);
    Screenshot("road_12_export_lists");

    // Save As (the report is of a saved project), then the report.
    const std::string path = (documents / "Millbrook.rnm").string();
    seams.saveAnswers.push_back(path);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().FileSaveAs();
    ASSERT_EQ(project.Settings.ProjectFileOpen, VbTrue);
    Main().ViewReport();
    QApplication::processEvents();
    const QString report = ReportText(Main());
    ASSERT_FALSE(report.isEmpty()) << "no report window";
    EXPECT_TRUE(report.contains("Millbrook Commons"));
    EXPECT_TRUE(report.contains("Commons Pond"));
    Screenshot("road_13_report");

    // Close, Open: the same results back.
    QuantileArray quantiles{};
    float largest = 0.0f;
    pondLink.GetFloodPeakValues(2, quantiles, largest);
    const ComplianceResults compliance = project.ComplianceResults;
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    New();
    EXPECT_EQ(project.ProjectScenarios(2).Links().Count(), 0);
    seams.openAnswers.push_back(path);
    Main().FileOpen();
    QApplication::processEvents();
    ASSERT_EQ(project.Settings.ProjectFilePath, path);
    EXPECT_EQ(project.Settings.ProjectName, "Millbrook Commons");
    const std::shared_ptr<Link> reopened = project.ProjectScenarios(2).Links().Item("Lnk1");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(QString::fromStdString(reopened->LinkName).trimmed(), "Commons Pond");
    QuantileArray again{};
    float largestAgain = 0.0f;
    reopened->GetFloodPeakValues(2, again, largestAgain);
    EXPECT_EQ(again, quantiles);
    EXPECT_EQ(largestAgain, largest);
    EXPECT_GT(largest, 0.0f);
    EXPECT_EQ(project.ComplianceResults.ExcursionStats, compliance.ExcursionStats);
    EXPECT_EQ(project.ComplianceResults.Q2Pre, compliance.Q2Pre);
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk1");
    EXPECT_GT(Draw("Flow Duration", "road_14_reopened_flow_duration"), 0u);
    EXPECT_TRUE(prompter.ScriptDone());
}

}  // namespace
