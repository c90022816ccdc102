// The scenario window in the main window's frame: a two-scenario project built in code,
// the period and time step set through the window's controls, Route pressed; the runoff
// and link files, the statistics and the compliance record on the model and the
// flow-duration graph drawn. Screenshots of each tab after the run.
#include "RunProject.h"
#include "ScenarioWindowFixture.h"
#include "UiTestSupport.h"

#include "graphs/ui/Graphs.h"
#include "model/Subbasin.h"
#include "shell/AreaSummary.h"
#include "shell/StartUp.h"
#include "shell/ui/DrawingView.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"
#include "statistics/DurationCompliance.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/WorkingFolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

namespace rainmere::shell::ui {
namespace {

namespace fs = std::filesystem;

// The scenario window registered and the main window shown.
class ScenarioWindowTest : public testing_ui::ScenarioWindowFixture {
protected:
    ScenarioWindowTest()
    {
        main.RegisterScenarioWindow([this](MainWindow& m) {
            window = new ScenarioWindow(m);
            return window;
        });
        ShowMain();
    }
};

TEST_F(ScenarioWindowTest, RouteRunsTheProjectAndDrawsTheFlowDurationGraph)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Tabs()->currentIndex(), 0);
    EXPECT_EQ(window->Tabs()->count(), 5);
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;

    runtest::AddTwoScenarioNetworks(project, runtest::ProjectShape{});
    // Six water years at one hour, typed into the window.
    auto* start = window->findChild<QLineEdit*>("TxtStart");
    auto* end = window->findChild<QLineEdit*>("TxtEnd");
    start->setText("1948");
    emit start->editingFinished();
    end->setText("1954");
    emit end->editingFinished();
    auto* steps = window->findChild<QComboBox*>("cmboTS");
    const int hour = steps->findData(60);
    ASSERT_GE(hour, 0);
    steps->setCurrentIndex(hour);
    EXPECT_NEAR(project.Settings.DateEnd - project.Settings.DateStart, 6 * 365 + 1, 1e-9);

    window->findChild<QPushButton*>("CmdRoute")->click();
    ASSERT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].title << ": " << prompter.Messages()[0].text;
    const fs::path work = settings::WorkingFolder::Path();
    EXPECT_TRUE(fs::exists(work / "TSRunoff1.da"));
    EXPECT_TRUE(fs::exists(work / "TSRunoff2.da"));
    EXPECT_TRUE(fs::exists(work / "LinkDA" / "Scn2Lnk1.da"));
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    EXPECT_TRUE(project.ProjectScenarios(2).Links().Item("Lnk1")->StatsComputedOutflow1);
    EXPECT_EQ(project.ComplianceResults.DCSubLinkIDPost, "Lnk1");
    EXPECT_NE(statistics::FlowDurationVerdict(project.ComplianceResults), statistics::Verdict::NotComputed);
    // The run ends on the graph tab with the flow-duration graph of the points of compliance.
    EXPECT_EQ(window->Tabs()->currentIndex(), 3);
    EXPECT_EQ(window->Graphs1()->SelectedType(), 2);
    EXPECT_GE(window->Graphs1()->Drawn().curves.size(), 2u);
    EXPECT_FALSE(window->findChild<QGroupBox*>("FramStatus")->isVisible());
    EXPECT_GT(window->findChild<QComboBox*>("cmboScenarioExport")->count(), 0);

    // The series export of the Tools tab: the first entry, daily averages, to the file the
    // save dialog names.
    fs::create_directories(root);
    const fs::path exported = root / "daily.plt";
    seams.saveAnswers.push_back(exported.string());
    window->findChild<QRadioButton*>("OptExportFreq2")->click();
    window->findChild<QRadioButton*>("OptAverage")->click();
    window->findChild<QPushButton*>("CmdExportQ")->click();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;
    ASSERT_TRUE(fs::exists(exported));
    EXPECT_GT(fs::file_size(exported), 2000u * 20u);  // a line for each of 2,192 days
    EXPECT_FALSE(window->findChild<QRadioButton*>("OptExportFreq0")->isVisibleTo(window));  // hourly base step
    EXPECT_EQ(seams.saveFilters.back(), "Export Files (*.plt)");

    // The storm exports: 3-day hydrographs of every element around the annual peaks of the
    // first element with statistics, then one element's around a typed date.
    auto* length = window->findChild<QLineEdit*>("txtNoTSEXTRANExport");
    auto* dates = window->findChild<QComboBox*>("cmboExtranSubLinkDates");
    auto* objects = window->findChild<QComboBox*>("cmboEXTRANObject");
    ASSERT_GT(dates->count(), 0);
    ASSERT_GT(objects->count(), 0);
    EXPECT_EQ(dates->itemText(0), "Scn: 1, Sub: Forest 1");
    length->setText("3");
    emit length->editingFinished();
    EXPECT_EQ(project.Settings.NoTSEXTRANExport, 3);
    seams.saveAnswers.push_back((root / "Storms.dat").string());
    window->findChild<QPushButton*>("cmdExportAllHydrographs")->click();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Information) << prompter.Messages()[0].text;
    EXPECT_EQ(seams.saveFilters.back(), "EPA SWMM Time Series Files (*.dat)");
    const fs::path first = root / "Storms_Scn1_Sub1.dat";
    ASSERT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(root / "Storms_Scn2_Lnk1.dat"));
    std::ifstream in(first);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "EPASWMM Time Series Data");
    prompter.Clear();

    auto* date = window->findChild<QLineEdit*>("txtEXTRANSubbasinDate");
    date->setText("2/9/1951 12:00");
    emit date->editingFinished();
    EXPECT_EQ(date->text(), "02/09/1951 12:00");
    seams.saveAnswers.push_back((root / "flood.dat").string());
    window->findChild<QPushButton*>("cmdExportSingleSubbasin")->click();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;
    std::ifstream flood(root / "flood.dat");
    int lines = 0;
    for (std::string l; std::getline(flood, l);)
        ++lines;
    EXPECT_EQ(lines, 2 + 72);  // three days at an hour
    // A length beyond 100 days is refused before the save dialog.
    length->setText("150");
    window->findChild<QPushButton*>("cmdExportSingleSubbasin")->click();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "Enter a hydrograph length of 1 to 100 days.");
    EXPECT_EQ(length->text(), "150");
    EXPECT_TRUE(seams.saveAnswers.empty());
    prompter.Clear();
    length->setText("7");
    emit length->editingFinished();

    const char* const names[5] = {"location", "scenario", "simulate", "graphs", "tools"};
    for (int tab = 0; tab < 5; ++tab) {
        window->ShowTab(tab);
        QApplication::processEvents();
        testing_ui::SaveScreenshot(main, std::string("scenario_window_tab") + std::to_string(tab) + "_" + names[tab]);
    }

    // The statistics scope lowers the statuses to 1: the next Route keeps the runoff.
    window->findChild<QRadioButton*>("OptStatsAll")->click();
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 1);
    window->CmdRoute_Click();
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    EXPECT_TRUE(project.ProjectScenarios(1).Links().Item("Lnk1")->StatsComputedOutflow1);
    main.UnloadChildForms();
}

// The area editors are windows of their own and total the areas into the model only: the
// scenario window behind them shows the new sums once the user comes back to it.
TEST_F(ScenarioWindowTest, TheAreaSummaryIsCurrentWhenTheUserComesBackToTheWindow)
{
    ASSERT_NE(window, nullptr);
    QGroupBox* summary = nullptr;
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->title() == "Predevelopment/Post Development Area Summary")
            summary = box;
    }
    ASSERT_NE(summary, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(summary->layout());
    ASSERT_NE(grid, nullptr);
    // Rows 1 subbasin, 2 facility, 3 total; columns 1 predeveloped, 2 post developed.
    const auto cell = [grid](int row, int column) {
        return qobject_cast<QLabel*>(grid->itemAtPosition(row, column)->widget())->text().toStdString();
    };
    runtest::AddTwoScenarioNetworks(project, runtest::ProjectShape{});

    QWidget editor;
    editor.setWindowTitle("Subbasin Area");
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // What the area editor's OK does: new areas, then the totals of the model.
    for (std::int16_t n = 1; n <= 2; ++n) {
        for (Subbasin& sub : project.ProjectScenarios(n).Subbasins()) {
            std::array<float, MaxPerlnds> perv{};
            std::array<float, MaxImplnds> imp{};
            perv[0] = 1.25f;
            imp[0] = n == 2 ? 0.5f : 0.0f;
            sub.SetArea(perv, imp);
        }
    }
    shell::PrePostAreaCompute(project);
    EXPECT_EQ(cell(1, 1), "0.000");  // still what the window last showed

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(cell(1, 1), "2.500");  // two subbasins of 1.25 ac
    EXPECT_EQ(cell(1, 2), "3.500");  // two of 1.25 + 0.5 ac
    EXPECT_EQ(cell(3, 1), "2.500");  // no facility takes rain before development
    window->ShowTab(2);
    QApplication::processEvents();
    testing_ui::SaveScreenshot(main, "scenario_window_area_summary_after_edit");
    main.UnloadChildForms();
}

// The area summary's captions and labels, the totals bold (also when red); the Tools tab's
// buttons carry their captions themselves.
TEST_F(ScenarioWindowTest, TheAreaSummaryAndTheToolsButtonsCarryTheirCaptions)
{
    ASSERT_NE(window, nullptr);
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const char* caption : {"Total Subbasin Area (ac)", "Area of Links That Include Precipitation/Evaporation (ac)",
                                "Total (ac)", "Predeveloped", "Post Developed"})
        EXPECT_TRUE(texts.contains(caption)) << caption;
    runtest::AddTwoScenarioNetworks(project, runtest::ProjectShape{});
    for (std::int16_t n = 1; n <= 2; ++n) {
        for (Subbasin& sub : project.ProjectScenarios(n).Subbasins()) {
            std::array<float, MaxPerlnds> perv{};
            std::array<float, MaxImplnds> imp{};
            perv[0] = n == 1 ? 1.0f : 1.25f;
            sub.SetArea(perv, imp);
        }
    }
    window->PrePostAreaCompute();
    struct Area {
        const char* name;
        const char* text;
        bool bold;
    } areas[] = {
        {"lblAreaPreSubbasin", "2.000", false}, {"lblAreaPostSubbasin", "2.500", false},
        {"lblAreaPreLink", "0.000", false},     {"lblAreaPostLink", "0.000", false},
        {"lblAreaPreTotal", "2.000", true},     {"lblAreaPostTotal", "2.500", true},
    };
    for (const Area& a : areas) {
        auto* label = window->findChild<QLabel*>(a.name);
        ASSERT_NE(label, nullptr) << a.name;
        EXPECT_EQ(label->text(), a.text) << a.name;
        label->ensurePolished();
        EXPECT_EQ(label->font().bold(), a.bold) << a.name;
        // The totals differ by more than 0.0009 ac: both drawn red.
        if (a.bold)
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red)) << a.name;
    }
    window->ShowTab(2);
    QApplication::processEvents();
    testing_ui::SaveScreenshot(main, "scenario_window_area_summary_captions");

    struct Button {
        const char* name;
        const char* caption;
    } buttons[] = {{"CmdHSPFParms", "Edit HSPF Parameters"},
                   {"cmdWLHydroperiod", "Wetland Inflow Statistical Analysis Input"},
                   {"cmdSeasonalFrqDur", "Seasonal Frequency and Duration Input"},
                   {"cmdExportPeakPPT", "Export Seasonal Peak Flow and Antecedent Rainfall"}};
    for (const Button& b : buttons) {
        auto* button = window->findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_FALSE(texts.contains(b.caption)) << b.caption << " is no label beside a button";
    }
    window->ShowTab(4);
    QApplication::processEvents();
    testing_ui::SaveScreenshot(main, "scenario_window_tools_captions");
    main.UnloadChildForms();
}

TEST_F(ScenarioWindowTest, TheGridButtonLooksUpThePrecipitationAtTheTypedLocation)
{
    ASSERT_NE(window, nullptr);
    auto* lat = window->findChild<QLineEdit*>("TxtLat");
    auto* lon = window->findChild<QLineEdit*>("TxtLong");
    ASSERT_NE(lat, nullptr);
    ASSERT_NE(lon, nullptr);
    EXPECT_EQ(lat->text(), "41.5000");
    EXPECT_EQ(lon->text(), "93.6000");

    // Station series: the 25-year, 24-hour value becomes the site value.
    window->findChild<QRadioButton*>("OptStaData")->click();
    QApplication::processEvents();
    lat->setText("40.70");
    lon->setText("91.35");
    window->findChild<QPushButton*>("CmdGridload")->click();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;
    EXPECT_FLOAT_EQ(project.Settings.GridloadLat, 40.70f);
    EXPECT_GT(project.Settings.Site25yr24hr, 4.0f);
    EXPECT_LT(project.Settings.Site25yr24hr, 7.0f);
    EXPECT_EQ(window->findChild<QLabel*>("LblPPTCalc")->text(),
              QString::number(project.Settings.Gridload2524, 'f', 2) + " ");
    EXPECT_FALSE(window->findChild<QLineEdit*>("TxtSite25yr24hr")->text().isEmpty());

    // Outside the grid: reported, nothing changes.
    const float site = project.Settings.Site25yr24hr;
    lat->setText("47.6");
    lon->setText("122.3");
    window->findChild<QPushButton*>("CmdGridload")->click();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "Latitude or Longitude out of Bounds");
    EXPECT_FLOAT_EQ(project.Settings.Site25yr24hr, site);
    testing_ui::SaveScreenshot(main, "scenario_window_grid_lookup");

    // Leaving a location box: the same place keeps the grid result shown, another one clears it.
    lat->setText("40.70");
    lon->setText("91.35");
    window->findChild<QPushButton*>("CmdGridload")->click();
    const QString shown = window->findChild<QLabel*>("LblPPTCalc")->text();
    ASSERT_FALSE(shown.isEmpty());
    lat->setText("40.7");
    emit lat->editingFinished();
    EXPECT_EQ(lat->text(), "40.7000");
    EXPECT_EQ(window->findChild<QLabel*>("LblPPTCalc")->text(), shown);
    lon->setText("west");
    emit lon->editingFinished();
    EXPECT_EQ(lon->text(), "91.3500");  // the stored longitude of the last lookup
    EXPECT_EQ(window->findChild<QLabel*>("LblPPTCalc")->text(), shown);
    lon->setText("91.5");
    emit lon->editingFinished();
    EXPECT_EQ(lon->text(), "91.5000");
    EXPECT_TRUE(window->findChild<QLabel*>("LblPPTCalc")->text().isEmpty());
    EXPECT_EQ(project.Settings.Gridload2524UpToDate, VbFalse);
    EXPECT_FLOAT_EQ(project.Settings.GridloadLong, 91.5f);
    main.UnloadChildForms();
}

// A click into a value box selects its text (the first 200 characters of a longer one), so
// that typing replaces it; the project's name, title and comments keep the clicked cursor.
TEST_F(ScenarioWindowTest, ValueBoxesSelectTheirTextWhenTheyGetTheFocus)
{
    ASSERT_NE(window, nullptr);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Shows the tab and the frame that hold the box, then clicks into it.
    const auto clickInto = [this](QWidget* box) {
        for (int tab = 0; tab < window->Tabs()->count(); ++tab) {
            if (window->Tabs()->widget(tab)->isAncestorOf(box))
                window->Tabs()->setCurrentIndex(tab);
        }
        for (QWidget* w = box->parentWidget(); w != window; w = w->parentWidget())
            w->setVisible(true);
        QApplication::processEvents();
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        QTest::mouseClick(plain ? plain->viewport() : box, Qt::LeftButton, {}, QPoint(4, 4));
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    };
    // Leaving a box can rewrite another one (a start year moves the end year), so the
    // selection is checked against what the box shows once it has the focus.
    const QString longName(250, QChar('s'));
    const std::pair<const char*, QString> selecting[] = {
        {"txtScenario1", "Predeveloped"},
        {"txtScenario2", longName},
        {"TxtLat", "41.5000"},
        {"TxtLong", "93.6000"},
        {"TxtSite25yr24hr", "5.10"},
        {"TxtStart", "1948"},
        {"TxtEnd", "1954"},
        {"txtNoTSEXTRANExport", "7"},
        {"txtEXTRANSubbasinDate", "02/09/1996 12:00"},
    };
    for (const auto& [name, text] : selecting) {
        SCOPED_TRACE(name);
        auto* box = window->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr);
        box->setText(text);
        box->deselect();
        clickInto(box);
        EXPECT_FALSE(box->text().isEmpty());
        EXPECT_EQ(box->selectionStart(), 0);
        EXPECT_EQ(box->selectedText(), box->text().left(200));
    }
    EXPECT_EQ(window->findChild<QLineEdit*>("txtScenario2")->text(), longName);  // 250, of which 200 were selected
    testing_ui::SaveScreenshot(main, "scenario_window_focus_selects_the_date");
    for (const char* name : {"TxtName", "TxtTitle"}) {
        SCOPED_TRACE(name);
        auto* box = window->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr);
        box->setText("Tributary pond");
        box->deselect();
        clickInto(box);
        EXPECT_FALSE(box->hasSelectedText());
    }
    auto* comments = window->findChild<QPlainTextEdit*>("TxtComments");
    ASSERT_NE(comments, nullptr);
    comments->setPlainText("Sized for the 1996 storm");
    clickInto(comments);
    EXPECT_FALSE(comments->textCursor().hasSelection());
    main.UnloadChildForms();
}

// Leaving the year boxes marks both runs and the report out of date, changed or not; the
// site's 25-year value is the number typed and resets the runs only when it changed, while
// a box left untouched keeps the stored value.
TEST_F(ScenarioWindowTest, LeavingTheYearAndSiteBoxes)
{
    ASSERT_NE(window, nullptr);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    window->findChild<QRadioButton*>("OptStaData")->click();
    auto* regions = window->findChild<QComboBox*>("CmboClimeDefault");
    const int ashcombe = regions->findText("Ashcombe", Qt::MatchContains);
    ASSERT_GE(ashcombe, 0);
    regions->setCurrentIndex(ashcombe);
    auto* site = window->findChild<QLineEdit*>("TxtSite25yr24hr");
    ASSERT_TRUE(site->isVisibleTo(window));
    struct Case {
        const char* box;
        const char* typed;  // nullptr: focus in and out, nothing typed
        int status;         // of both scenarios, 3 before
        int16_t report;     // ReportUptoDate, True before
        float site;         // Site25yr24hr after (NaN: not looked at)
        const char* shown;  // the site box after
    } cases[] = {
        {"TxtStart", nullptr, 0, VbFalse, NAN, nullptr},
        {"TxtEnd", nullptr, 0, VbFalse, NAN, nullptr},
        {"TxtSite25yr24hr", "2.3456", 0, VbTrue, 2.3456f, "2.35"},
        {"TxtSite25yr24hr", nullptr, 3, VbTrue, 2.3456f, "2.35"},
        {"TxtSite25yr24hr", "2.35", 0, VbTrue, 2.35f, "2.35"},
        {"TxtSite25yr24hr", "2.35", 3, VbTrue, 2.35f, "2.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + (c.typed ? c.typed : "untouched"));
        auto* box = window->findChild<QLineEdit*>(c.box);
        for (int tab = 0; tab < window->Tabs()->count(); ++tab)
            if (window->Tabs()->widget(tab)->isAncestorOf(box))
                window->Tabs()->setCurrentIndex(tab);
        project.ProjectScenarios(1).SimUpdateStatus = 3;
        project.ProjectScenarios(2).SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = VbTrue;
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box->hasFocus());
        if (c.typed) {
            box->selectAll();
            QTest::keyClicks(box, c.typed);
        }
        // Another control of the same tab takes the focus.
        window->findChild<QPushButton*>(box == site ? "CmdClimateMap" : "CmdRoute")->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(box->hasFocus());
        EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, c.status);
        EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, c.status);
        EXPECT_EQ(project.Settings.ReportUptoDate, c.report);
        if (!std::isnan(c.site))
            EXPECT_EQ(project.Settings.Site25yr24hr, c.site);
        if (c.shown)
            EXPECT_EQ(site->text().toStdString(), c.shown);
    }
    main.UnloadChildForms();
}

// The graph panel expands a compressed run's link series under the window's own view (the one
// that forwards to the program's wait window and analysis windows once it is set).
TEST_F(ScenarioWindowTest, TheGraphPanelExpandsUnderTheWindowsView)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->Graphs1()->Expansion(), &window->Expansion());
}

// Under the time-step list the Simulate tab shows the guidance picture: a drawing, not
// a text, with a column for each step of the list, the run time that each step costs
// against hourly steps (60 / minutes) and the analyses that need particular steps.
TEST_F(ScenarioWindowTest, TheSimulateTabShowsTheTimeStepGuidancePicture)
{
    ASSERT_NE(window, nullptr);
    window->Tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    auto* guidance = window->findChild<DrawingView*>("PicTimeStepGuidance");
    ASSERT_NE(guidance, nullptr);
    EXPECT_TRUE(guidance->isVisible());
    EXPECT_GE(guidance->SmallestTextPixels(), 9.5);
    // The heading stands in the time-step frame, above the picture.
    auto* frame = window->findChild<QComboBox*>("cmboTS")->parentWidget();
    ASSERT_EQ(guidance->parentWidget(), frame);
    const QLabel* heading = nullptr;
    for (const QLabel* l : frame->findChildren<QLabel*>())
        if (l->text() == "Time Step Guidance")
            heading = l;
    ASSERT_NE(heading, nullptr);
    EXPECT_LT(heading->geometry().bottom(), guidance->geometry().top());

    QStringList labels;
    for (const QString& t : guidance->Texts())
        labels << QString(t).replace('\n', ' ');
    for (const char* expected : {"5 Min", "10 Min", "15 Min", "30 Min", "1 Hour", "12x", "6x", "4x", "2x", "1x",
                                 "Relative Run Time", "Optimizer", "Water Quality Design Flow"})
        EXPECT_TRUE(labels.contains(expected)) << expected << " not in: " << labels.join(" | ").toStdString();
    testing_ui::SaveScreenshot(main, "scenario_window_time_step_guidance");
    guidance->Render(2).save(
        QString::fromStdString((testing_ui::ArtifactFolder() / "time_step_guidance@2x.png").string()));
}

}  // namespace
}  // namespace rainmere::shell::ui
