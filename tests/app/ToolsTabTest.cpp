// The scenario window's Tools tab as the program wires it: the season and wetland windows
// open modally through their doors, the seasonal peak export writes its table after a run,
// and the element statistics of the network editors, the wetland window and the run work
// on one statistics context, so that after a compressed run a link the run did not expand
// is expanded with that run's values.
#include "app/Startup.h"

#include "../shell/ui/ScenarioWindowFixture.h"
#include "../shell/ui/UiTestSupport.h"
#include "AssembledProgram.h"
#include "RunProject.h"

#include "model/Project.h"
#include "network/ui/NetworkWindow.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using namespace rainmere;

namespace {

// Counts how often the expansion's wait window was shown and painted.
class WaitWindowWatch : public QObject {
public:
    WaitWindowWatch() { qApp->installEventFilter(this); }
    ~WaitWindowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object->objectName() == "frmTSExpandWait") {
            shows += event->type() == QEvent::Show;
            paints += event->type() == QEvent::Paint;
        }
        return false;
    }
    static bool Open()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmTSExpandWait")
                return true;
        return false;
    }
    int shows = 0, paints = 0;
};

// The program's windows in a main window of the test's own: the scenario window made by
// the registered factory, with its doors set as at start-up.
class ToolsTabTest : public testing_ui::ScenarioWindowFixture {
protected:
    ToolsTabTest()
    {
        app::RegisterWindows(main);
        ShowMain();
        if (shell::ui::ScenarioView* view = main.ScenarioWindow())
            window = qobject_cast<shell::ui::ScenarioWindow*>(view->Widget());
    }
    ~ToolsTabTest() override { main.UnloadChildForms(); }

    QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
};

// Before any run the export lists are empty: each export of the Tools tab says so, and no
// save dialog opens.
TEST_F(ToolsTabTest, BeforeARunEveryExportAsksForTheRoute)
{
    ASSERT_NE(window, nullptr);
    for (const char* name : {"CmdExportQ", "cmdExportAllHydrographs", "cmdExportSingleSubbasin"}) {
        prompter.Clear();
        Button(name)->click();
        ASSERT_EQ(prompter.Messages().size(), 1u) << name;
        EXPECT_TRUE(prompter.Messages()[0].text.starts_with("Route the project before exporting"))
            << name << ": " << prompter.Messages()[0].text;
    }
    EXPECT_TRUE(seams.saveStarts.empty());
    prompter.Clear();
    Button("CmdExportQ")->click();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "Route the project before exporting a time series.");
    EXPECT_EQ(prompter.Messages()[0].title, "Export Error");
}

TEST_F(ToolsTabTest, TheSeasonAndWetlandButtonsOpenTheirWindowsModally)
{
    ASSERT_NE(window, nullptr);
    window->ShowTab(4);
    QApplication::processEvents();
    testing_ui::SaveScreenshot(main, "scenario_window_tools_tab");
    for (const char* name : {"cmdWLHydroperiod", "cmdSeasonalFrqDur", "cmdExportPeakPPT"}) {
        ASSERT_NE(Button(name), nullptr) << name;
        EXPECT_TRUE(Button(name)->isVisibleTo(window)) << name;
    }

    // The season window: "Enable Seasonal Analysis" ticked and OK store the switch.
    project.Settings.ReportUptoDate = VbTrue;
    const bool seasonsCame = testing_app::AssembledProgram::ActOnModal(
        [this] { Button("cmdSeasonalFrqDur")->click(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "frmSeasonalFrqDurSettings");
            EXPECT_TRUE(dialog.isModal());
            testing_ui::SaveScreenshot(dialog, "tools_tab_season_window");
            dialog.findChild<QCheckBox*>("chkEnableSeasonalFrqDur")->setChecked(true);
            dialog.findChild<QPushButton*>("cmdClose")->click();
        });
    EXPECT_TRUE(seasonsCame);
    EXPECT_EQ(project.ProjectScenarios(2).SeasonStats().SeasonsActive, 1);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);

    // The wetland window on an unrouted project: its lists, then Close.
    const bool wetlandCame = testing_app::AssembledProgram::ActOnModal(
        [this] { Button("cmdWLHydroperiod")->click(); },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "frmWetlandHydroperiod");
            EXPECT_NE(dialog.findChild<QComboBox*>("CmboHydroPerPredeveloped"), nullptr);
            dialog.findChild<QPushButton*>("CmdClose")->click();
        });
    EXPECT_TRUE(wetlandCame);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The peak export before any run: said so, no save dialog.
    Button("cmdExportPeakPPT")->click();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Export Error");
    EXPECT_NE(prompter.Messages()[0].text.find("No Seasonal Peak Flows Found."), std::string::npos);
    EXPECT_TRUE(seams.saveStarts.empty());
}

TEST_F(ToolsTabTest, AfterACompressedRunEveryToolWorksOnTheRunsStatistics)
{
    ASSERT_NE(window, nullptr);
    // Two ponds after each other: the first (Lnk1) is no point of compliance, so the run
    // does not expand it; nor the predeveloped outfall (Lnk1 of scenario 1).
    runtest::AddTwoScenarioNetworks(project, runtest::ProjectShape{2, 3, 2, 6});
    window->findChild<QRadioButton*>("OptStaData")->click();
    auto* climate = window->findChild<QComboBox*>("CmboClimeDefault");
    const int compressed = climate->findText("Brackwater", Qt::MatchContains);
    ASSERT_GE(compressed, 0);
    climate->setCurrentIndex(compressed);
    auto* start = window->findChild<QLineEdit*>("TxtStart");
    auto* end = window->findChild<QLineEdit*>("TxtEnd");
    start->setText("1948");
    emit start->editingFinished();
    end->setText("1954");
    emit end->editingFinished();
    auto* steps = window->findChild<QComboBox*>("cmboTS");
    ASSERT_GE(steps->findData(60), 0);
    steps->setCurrentIndex(steps->findData(60));
    ASSERT_EQ(project.Settings.Compression, 2);
    // Seasons: the whole water year and 15 November to 15 February.
    {
        using namespace std::chrono;
        SeasonActiveArray active{};
        SeasonDateArray from{}, to{};
        from.fill(year{1984} / October / 1);
        to.fill(year{1984} / September / 30);
        active[0] = active[1] = 1;
        from[1] = year{1984} / November / 15;
        to[1] = year{1984} / February / 15;
        project.ProjectScenarios(2).SeasonStats().SetSeasons(active, from, to);
        project.ProjectScenarios(2).SeasonStats().SeasonsActive = 1;
    }
    WaitWindowWatch wait;
    Button("CmdRoute")->click();
    ASSERT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].title << ": " << prompter.Messages()[0].text;
    // The run's statistics expanded the points of compliance under the wait window.
    EXPECT_GT(wait.shows, 0);
    EXPECT_GE(wait.paints, wait.shows);
    EXPECT_FALSE(WaitWindowWatch::Open());
    ASSERT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    ASSERT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    Link& outfall = *project.ProjectScenarios(1).Links().Item("Lnk1");
    ASSERT_FALSE(outfall.TSExpanded);
    ASSERT_FALSE(outfall.StatsComputedOutflow1);
    const int shownByRun = wait.shows;

    // The network editor's "outflow statistics" of the outfall: expanded with the run's
    // values, computed, nothing shown.
    auto* editor = dynamic_cast<network::ui::NetworkWindow*>(main.NetworkEditor(1)->Widget());
    ASSERT_NE(editor, nullptr);
    editor->Editor().CurrentLinkID() = "Lnk1";
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    editor->Editor().LinkStatsOutflow();
    EXPECT_TRUE(prompter.ScriptDone());
    ASSERT_EQ(prompter.Messages().size(), 1u)
        << prompter.Messages().back().title << ": " << prompter.Messages().back().text;
    EXPECT_TRUE(outfall.TSExpanded);
    EXPECT_TRUE(outfall.StatsComputedOutflow1);
    EXPECT_EQ(wait.shows, shownByRun + 1) << "the editor's statistics expand under the wait window";
    EXPECT_FALSE(WaitWindowWatch::Open());
    QuantileArray quantiles{};
    float largest = 0.0f;
    outfall.GetFloodPeakValues(2, quantiles, largest);
    EXPECT_GT(largest, 0.0f);

    // The wetland window: the outfall's outflow against the first pond's, which it
    // expands in turn.
    const bool wetlandCame = testing_app::AssembledProgram::ActOnModal(
        [this] { Button("cmdWLHydroperiod")->click(); },
        [](QDialog& dialog) {
            auto* pre = dialog.findChild<QComboBox*>("CmboHydroPerPredeveloped");
            auto* post = dialog.findChild<QComboBox*>("CmboHydroPerDeveloped");
            pre->setCurrentIndex(pre->findText("Lnk1: Outfall, Outflow"));
            post->setCurrentIndex(post->findText("Lnk1: Pond 1, Outflow"));
            dialog.findChild<QPushButton*>("CmdWetlandHydroperiod")->click();
            EXPECT_EQ(dialog.findChild<QLabel*>("lblStatus")->text(), "Finished");
            testing_ui::SaveScreenshot(dialog, "tools_tab_wetland_window");
            dialog.findChild<QPushButton*>("CmdClose")->click();
        });
    EXPECT_TRUE(wetlandCame);
    EXPECT_EQ(wait.shows, shownByRun + 1) << "the wetland window shows its own status";
    EXPECT_EQ(prompter.Messages().size(), 1u) << prompter.Messages().back().text;
    EXPECT_EQ(project.WetlandResults.WH_Flag, 1);
    EXPECT_EQ(project.WetlandResults.WH_DescrPost, "Pond 1, Outflow");
    EXPECT_TRUE(project.ProjectScenarios(2).Links().Item("Lnk1")->TSExpanded);
    double monthly = 0.0;
    for (float q : project.WetlandResults.MonthlyQPost)
        monthly += q;
    EXPECT_GT(monthly, 0.0);

    // The seasonal peaks of both points of compliance, six water years in each of the two
    // seasons, with the rain of the five days before each peak.
    const fs::path file = root / "peaks.csv";
    fs::create_directories(root);
    seams.saveAnswers.push_back(file.string());
    Button("cmdExportPeakPPT")->click();
    EXPECT_EQ(prompter.Messages().size(), 1u) << prompter.Messages().back().text;
    ASSERT_EQ(seams.saveFilters.size(), 1u);
    EXPECT_EQ(seams.saveFilters[0], "CSV (Comma Delimited) (*.csv)");
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u + 2u * 2u * 6u);
    EXPECT_EQ(lines[0], "Seasonal Peak Flow and Antecedent Rainfall");
    EXPECT_TRUE(lines[3].starts_with(project.ProjectScenarios(1).ScenarioName + ",Sub1,Forest 1,Runoff,1,10/01,09/30,"))
        << lines[3];
    EXPECT_TRUE(
        lines.back().starts_with(project.ProjectScenarios(2).ScenarioName + ",Lnk2,Pond 2,Outflow,2,11/15,02/15,"))
        << lines.back();
    int withRain = 0;
    for (std::size_t i = 3; i < lines.size(); ++i)
        withRain += lines[i].back() != ',' && lines[i].substr(lines[i].rfind(',') + 1) != "0.000";
    EXPECT_GT(withRain, 12);
    window->ShowTab(4);
    QApplication::processEvents();
    testing_ui::SaveScreenshot(main, "scenario_window_tools_tab_after_run");
}

}  // namespace
