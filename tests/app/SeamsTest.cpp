// The seams between the program's windows, reached through the program as it starts: what
// the network editors refresh on the scenario window, the graph panel's dates in a save,
// the grid lookup, the year boxes and the station region's controls.
#include "AssembledProgram.h"

#include "graphs/ui/Graphs.h"
#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/libbind/LibraryBinder.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <optional>
#include <tuple>

using namespace rainmere;

namespace {

class Seams : public testing_app::AssembledProgram {
protected:
    std::string Text(const char* label) { return Control<QLabel>(label)->text().toStdString(); }
    static bool Lists(const QComboBox* box, const QString& part)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).contains(part))
                return true;
        return false;
    }
    // `acres` of the first land segment typed in the subbasin's land-use dialog.
    void LandUse(network::ui::NetworkWindow& window, int32_t node, double acres)
    {
        EXPECT_TRUE(OpenEditor(window, node, [&](QDialog& d) { EnterLandUse(d, {{1, acres}}); }));
    }
    // The first year of the record as the window shows it after a load.
    int FirstYear() { return Control<QLineEdit>("TxtStart")->text().toInt(); }
    // A period of six water years from the record's start, the coarsest step.
    void ShortRun()
    {
        Scenario().ShowTab(2);
        const int first = FirstYear();
        TypeAndLeave(Control<QLineEdit>("TxtStart"), QString::number(first));
        TypeAndLeave(Control<QLineEdit>("TxtEnd"), QString::number(first + 6));
        auto* steps = Control<QComboBox>("cmboTS");
        steps->setCurrentIndex(steps->count() - 1);
    }
    // Save As into the documents folder (no folder of its own).
    std::string SaveAs(const char* name)
    {
        const std::string path = (documents / name).string();
        seams.saveAnswers.push_back(path);
        prompter.Expect("Create New Project Directory?", prompt::Answer::No);
        Main().FileSaveAs();
        EXPECT_EQ(project.Settings.ProjectFilePath, path);
        return path;
    }
    void Reopen(const std::string& path)
    {
        prompter.Expect("Save Current Project File", prompt::Answer::No);
        New();
        seams.openAnswers.push_back(path);
        Main().FileOpen();
        QApplication::processEvents();
        EXPECT_EQ(project.Settings.ProjectFilePath, path);
    }
};

// The area totals on the Simulate tab follow a land-use OK, a paste and a delete in a
// network editor at once, while the editor stays the window the user works in.
TEST_F(Seams, AreaTotalsFollowTheNetworkEditorsAtOnce)
{
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t a = Drop(pre, network::PaletteSubbasin, {100, 100});
    LandUse(pre, a, 12.5);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Item("Sub1")->AreaTot(), 12.5f);
    EXPECT_EQ(Text("lblAreaPreSubbasin"), "12.500") << "after the land-use dialog's OK";
    EXPECT_EQ(Text("lblAreaPreTotal"), "12.500");

    MenuCommand(pre, a, "mnuCopy");
    MenuCommandAt(pre, {320, 260}, "mnuPaste");
    ASSERT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 2);
    EXPECT_EQ(Text("lblAreaPreSubbasin"), "25.000") << "after a paste";

    MenuCommand(pre, a, "mnuDelete");
    ASSERT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    EXPECT_EQ(Text("lblAreaPreSubbasin"), "12.500") << "after a delete";

    // Porous pavement 100 ft by 43.56 ft at a gradient of 0.01:
    // 100 x 43.56 x cos(atan(0.01)) / 43560 = 0.099995 ac.
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t pavement = Drop(post, LinkTypePermapave, {200, 160});
    ASSERT_NE(pavement, 0);
    EXPECT_TRUE(OpenEditor(post, pavement, [&](QDialog& d) {
        ASSERT_EQ(d.objectName(), "frmPermapave");
        TypeAndLeave(d.findChild<QLineEdit*>("TxtGeom(1)"), "100");
        TypeAndLeave(d.findChild<QLineEdit*>("TxtGeom(2)"), "43.56");
        TypeAndLeave(d.findChild<QLineEdit*>("TxtGeom(3)"), "0.01");
        d.findChild<QPushButton*>("CmdOk")->click();
    }));
    EXPECT_EQ(Text("lblAreaPostLink"), "0.100") << "after the porous pavement editor's OK";
    EXPECT_EQ(Text("lblAreaPostTotal"), "0.100");
    Scenario().ShowTab(2);
    Screenshot("seams_area_totals");
}

// "Statistics..." on a subbasin the run left without statistics: the graph panel's
// predeveloped list and both storm-export lists offer it at once.
TEST_F(Seams, ElementStatisticsReachTheGraphAndExportLists)
{
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t poc = Drop(pre, network::PaletteSubbasin, {100, 100});
    const int32_t other = Drop(pre, network::PaletteSubbasin, {300, 100});
    LandUse(pre, poc, 10.0);
    LandUse(pre, other, 4.0);
    network::ui::NetworkWindow& post = OpenSchematic(2);
    LandUse(post, Drop(post, network::PaletteSubbasin, {100, 100}), 14.0);
    ShortRun();
    Route();
    ASSERT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3)
        << (prompter.Messages().empty() ? "" : prompter.Messages().back().text);
    ASSERT_FALSE(project.ProjectScenarios(1).Subbasins().Item("Sub2")->StatsComputedOutflow1);

    graphs::Graphs& panel = *Scenario().Graphs1();
    const QString name = QString::fromStdString(project.ProjectScenarios(1).Subbasins().Item("Sub2")->SubbasinName);
    EXPECT_FALSE(Lists(panel.PredevelopedList(), name));
    prompter.Expect("Compute Statistics", prompt::Answer::Yes);
    MenuCommand(pre, other, "mnuSubStats");
    EXPECT_TRUE(prompter.ScriptDone());
    ASSERT_TRUE(project.ProjectScenarios(1).Subbasins().Item("Sub2")->StatsComputedOutflow1);
    EXPECT_TRUE(Lists(panel.PredevelopedList(), name)) << "graph panel's predeveloped list";
    EXPECT_TRUE(Lists(Control<QComboBox>("cmboEXTRANObject"), "Scn: 1, Sub: " + name));
    EXPECT_TRUE(Lists(Control<QComboBox>("cmboExtranSubLinkDates"), "Scn: 1, Sub: " + name));
    Scenario().ShowTab(4);
    Screenshot("seams_statistics_export_lists");
}

// Save takes the hydrograph dates typed in the graph panel, drawn or not; they come back
// with the file. A box left with no date gets back the date it held, so a save never fails
// on it.
TEST_F(Seams, SaveTakesTheHydrographDatesOfTheGraphPanel)
{
    const std::string path = SaveAs("Dates.rnm");
    Scenario().ShowTab(3);
    graphs::Graphs& panel = *Scenario().Graphs1();
    for (QRadioButton* option : panel.findChildren<QRadioButton*>())
        if (option->text() == "Hydrographs")
            option->click();
    const QList<QLineEdit*> boxes = panel.findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 2);
    TypeAndLeave(boxes[0], "01/15/1951");
    TypeAndLeave(boxes[1], "03/01/1951");
    Main().FileSave();
    EXPECT_EQ(project.Settings.GraphStartDate, db::OleDateFromCivil(1951, 1, 15));
    EXPECT_EQ(project.Settings.GraphEndDate, db::OleDateFromCivil(1951, 3, 1));
    // What the file holds (the panel fits the dates into a run's span when it shows them).
    std::optional<db::Database> file = db::Database::Open(path, db::Mode::ReadOnly);
    for (const auto& [table, startField, endField] : {std::tuple{"ProjInfo", "GraphStart", "GraphEnd"},
                                                      std::tuple{"GraphsDat", "GraphStartDate", "GraphEndDate"}}) {
        db::Recordset rows = file->OpenRecordset(table);
        ASSERT_FALSE(rows.Eof()) << table;
        EXPECT_EQ(rows.Field(startField).AsDate(), db::OleDateFromCivil(1951, 1, 15)) << table;
        EXPECT_EQ(rows.Field(endField).AsDate(), db::OleDateFromCivil(1951, 3, 1)) << table;
    }

    file.reset();

    // Mended: a box left with a text that is no date kept it, and every save failed on it
    // ("The hydrograph start or end date is not a date."), also at Exit. Leaving the box
    // now puts back the date it held, and a later date typed and left is taken.
    struct Entry {
        QLineEdit* box;
        const char* typed;
        const char* shown;
    };
    for (const Entry& e : {Entry{boxes[0], "13/45/1951", "01/15/1951"}, Entry{boxes[1], "March", "03/01/1951"},
                           Entry{boxes[0], "", "01/15/1951"}, Entry{boxes[1], "02/30/1951", "03/01/1951"},
                           Entry{boxes[1], "04/02/1951", "04/02/1951"}, Entry{boxes[1], "1951", "04/02/1951"}}) {
        TypeAndLeave(e.box, e.typed);
        EXPECT_EQ(e.box->text().toStdString(), e.shown) << e.typed;
    }
    Screenshot(panel, "seams_hydrograph_date_put_back");
    prompter.Clear();
    Main().FileSave();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().text;
    {
        db::Database again = db::Database::Open(path, db::Mode::ReadOnly);
        EXPECT_EQ(again.OpenRecordset("ProjInfo").Field("GraphStart").AsDate(), db::OleDateFromCivil(1951, 1, 15));
        EXPECT_EQ(again.OpenRecordset("ProjInfo").Field("GraphEnd").AsDate(), db::OleDateFromCivil(1951, 4, 2));
    }

    // A save while a box still holds a text that is no date (not left: a shortcut saves)
    // takes the date the box held and shows it again.
    Activate(Main());
    boxes[0]->setFocus(Qt::TabFocusReason);
    boxes[0]->selectAll();
    QTest::keyClicks(boxes[0], "soon");
    Main().FileSave();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().text;
    EXPECT_EQ(boxes[0]->text().toStdString(), "01/15/1951");
    db::Database again = db::Database::Open(path, db::Mode::ReadOnly);
    EXPECT_EQ(again.OpenRecordset("ProjInfo").Field("GraphStart").AsDate(), db::OleDateFromCivil(1951, 1, 15));
}

// Route pressed while the end year is still being typed (from the keyboard, the box not
// left): the run covers the period the box shows, and its results stay current.
TEST_F(Seams, RouteTakesAYearStillBeingTyped)
{
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    LandUse(pre, Drop(pre, network::PaletteSubbasin, {100, 100}), 10.0);
    network::ui::NetworkWindow& post = OpenSchematic(2);
    LandUse(post, Drop(post, network::PaletteSubbasin, {100, 100}), 10.0);
    Scenario().ShowTab(2);
    auto* steps = Control<QComboBox>("cmboTS");
    steps->setCurrentIndex(steps->count() - 1);
    const int first = FirstYear();
    auto* end = Control<QLineEdit>("TxtEnd");
    Activate(Main());
    end->setFocus(Qt::TabFocusReason);
    end->selectAll();
    QTest::keyClicks(end, QString::number(first + 6));
    ASSERT_TRUE(end->hasFocus());
    Control<QPushButton>("CmdRoute")->click();  // as the keyboard presses it: the box keeps the focus
    QApplication::processEvents();
    for (const auto& m : prompter.Messages())
        ADD_FAILURE() << m.title << ": " << m.text;
    ASSERT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    EXPECT_EQ(end->text(), QString::number(first + 6));
    EXPECT_EQ(project.Settings.DateEnd, db::OleDateFromCivil(first + 6, 10, 1));
    EXPECT_EQ(project.Settings.RunoffDateEnd, db::OleDateFromCivil(first + 6, 10, 1)) << "the period the run took";
    // Leaving the box afterwards is no new edit: the results stay current.
    Control<QComboBox>("cmboTS")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
}

// The grid lookup's results are the window's: picking a region keeps the mean annual
// precipitation, and the station site value and factor survive the next redraw and Enter.
TEST_F(Seams, GridLookupResultsStayWhatTheWindowShows)
{
    auto* lookup = Control<QPushButton>("CmdGridload");
    lookup->click();
    ASSERT_EQ(project.Settings.GridloadMAPUpToDate, VbTrue)
        << (prompter.Messages().empty() ? "" : prompter.Messages().back().text);
    const std::string map = Text("LblPPTCalc");
    EXPECT_FALSE(map.empty());
    auto* regions = Control<QComboBox>("CmboClimeDefault");
    ASSERT_GE(regions->count(), 2);
    regions->setCurrentIndex(1);
    EXPECT_EQ(Text("LblPPTCalc"), map) << "the region picked after the lookup";

    Control<QRadioButton>("OptStaData")->click();
    const int ashcombe = regions->findText("Ashcombe", Qt::MatchContains);
    ASSERT_GE(ashcombe, 0);
    regions->setCurrentIndex(ashcombe);
    lookup->click();
    ProjectSettings& s = project.Settings;
    ASSERT_EQ(s.Gridload2524UpToDate, VbTrue);
    ASSERT_GT(s.Region25yr24hr, 0.0f);
    ASSERT_GT(std::fabs(s.Gridload2524 - s.Region25yr24hr), 0.01f) << "the lookup must differ from the station";
    const QString site = QString::number(s.Gridload2524, 'f', 2);
    const QString factor = QString::number(s.Gridload2524 / s.Region25yr24hr, 'f', 3) + " ";
    auto* siteBox = Control<QLineEdit>("TxtSite25yr24hr");
    EXPECT_EQ(siteBox->text(), site);
    // Another control's rule redraws the window.
    Scenario().ShowTab(2);
    TypeAndLeave(Control<QLineEdit>("TxtStart"), Control<QLineEdit>("TxtStart")->text());
    Scenario().ShowTab(0);
    EXPECT_EQ(siteBox->text(), site);
    EXPECT_EQ(Text("LblPPTScaleFact"), factor.toStdString());
    // Enter in the site box stores what it shows.
    TypeAndLeave(siteBox, siteBox->text());
    EXPECT_NEAR(s.Site25yr24hr, s.Gridload2524, 0.005);
    EXPECT_NEAR(s.PrecipScaleFactor, s.Gridload2524 / s.Region25yr24hr, 0.001);
    Screenshot("seams_grid_lookup_station");
}

// The year boxes: an emptied start box means 1900 and shows the record's first year, an
// emptied end box its last, a part-typed year keeps the year before; the period the run
// takes is the one shown.
TEST_F(Seams, YearBoxesAreValidatedWhenLeftEmptyOrPartTyped)
{
    Scenario().ShowTab(2);
    auto* start = Control<QLineEdit>("TxtStart");
    auto* end = Control<QLineEdit>("TxtEnd");
    const int first = start->text().toInt();
    const int last = end->text().toInt();
    ASSERT_GT(last - first, 8);
    TypeAndLeave(start, QString::number(first + 5));
    EXPECT_EQ(project.Settings.DateStart, db::OleDateFromCivil(first + 5, 10, 1));

    TypeAndLeave(start, "");
    EXPECT_EQ(start->text(), QString::number(first)) << "an emptied start box";
    EXPECT_EQ(project.Settings.DateStart, db::OleDateFromCivil(first, 10, 1));

    TypeAndLeave(end, QString::number(last - 2));
    TypeAndLeave(end, "1x9");
    EXPECT_EQ(end->text(), QString::number(last - 2)) << "letters are not taken; 19 is no year";
    TypeAndLeave(end, "19");
    EXPECT_EQ(end->text(), QString::number(last - 2)) << "a part-typed year";
    EXPECT_EQ(project.Settings.DateEnd, db::OleDateFromCivil(last - 2, 10, 1));

    TypeAndLeave(end, "");
    EXPECT_EQ(end->text(), QString::number(last)) << "an emptied end box";
    EXPECT_EQ(project.Settings.DateEnd, db::OleDateFromCivil(last, 10, 1));
    Screenshot("seams_year_boxes");
}

// A station region whose own value is the factor: the site and station values go with
// their captions. A stored post-developed region that no row holds is shown as none, and
// picking the first entry then chooses it.
TEST_F(Seams, StationRegionControlsAndThePostDevelopedList)
{
    Control<QRadioButton>("OptStaData")->click();
    auto* regions = Control<QComboBox>("CmboClimeDefault");
    const int elton = regions->findText("Elton", Qt::MatchContains);
    ASSERT_GE(elton, 0);
    regions->setCurrentIndex(elton);
    ASSERT_EQ(project.Settings.ClimateMapKind, 2);
    auto* site = Control<QLineEdit>("TxtSite25yr24hr");
    auto* station = Control<QLabel>("LblFile24hr25Yr");
    auto* form = qobject_cast<QFormLayout*>(site->parentWidget()->layout());
    ASSERT_NE(form, nullptr);
    for (QWidget* field : {static_cast<QWidget*>(site), static_cast<QWidget*>(station)}) {
        EXPECT_FALSE(field->isVisibleTo(&Scenario())) << field->objectName().toStdString();
        ASSERT_NE(form->labelForField(field), nullptr);
        EXPECT_FALSE(form->labelForField(field)->isVisibleTo(&Scenario())) << field->objectName().toStdString();
    }
    EXPECT_TRUE(Control<QLabel>("LblPPTScaleFact")->isVisibleTo(&Scenario()));
    Screenshot("seams_station_region_elton");
    regions->setCurrentIndex(regions->findText("Ashcombe", Qt::MatchContains));
    EXPECT_TRUE(station->isVisibleTo(&Scenario()));
    EXPECT_TRUE(form->labelForField(station)->isVisibleTo(&Scenario()));

    // Back to the extended series, a post-developed region no row holds, saved and opened.
    Control<QRadioButton>("OptExtended")->click();
    project.Settings.RegionClimatePost = 999;
    const std::string path = SaveAs("PostRegion.rnm");
    Reopen(path);
    prompter.Clear();
    auto* dual = Control<QCheckBox>("chkDualClimate");
    ASSERT_TRUE(dual->isVisibleTo(&Scenario()));
    dual->click();
    auto* post = Control<QComboBox>("CmboClimePost");
    ASSERT_TRUE(post->isVisibleTo(&Scenario()));
    ASSERT_GE(post->count(), 1);
    EXPECT_EQ(post->currentIndex(), -1) << "no entry is the stored region";
    post->setCurrentIndex(0);
    EXPECT_EQ(project.Settings.RegionClimatePost, post->itemData(0).toInt());
    EXPECT_EQ(project.Settings.ClimateListNoPost, 1);
}

// The toolbar's tab keys switch the program's scenario window, "Graphs" gives the graph
// panel the focus; Save first takes a name still being typed.
TEST_F(Seams, ToolbarKeysAndSaveReachTheScenarioWindow)
{
    Activate(Main());
    for (const auto& [key, tab] : {std::pair{"ComputeRunoff", 2}, {"Tools", 4}, {"SubbasinAreas", 1}, {"Graphs", 3}}) {
        Main().ToolbarKey(key);
        EXPECT_EQ(Scenario().Tabs()->currentIndex(), tab) << key;
    }
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == Scenario().Graphs1() || Scenario().Graphs1()->isAncestorOf(focus)))
        << (focus ? focus->objectName().toStdString() : "no focus");

    const std::string path = SaveAs("Typed.rnm");
    Scenario().ShowTab(0);
    auto* name = Control<QLineEdit>("TxtName");
    Activate(Main());
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(name, "Harbor View");
    ASSERT_TRUE(name->hasFocus());
    EXPECT_NE(project.Settings.ProjectName, "Harbor View") << "taken only when the box is left";
    Main().FileSave();
    EXPECT_EQ(project.Settings.ProjectName, "Harbor View");
    Reopen(path);
    EXPECT_EQ(project.Settings.ProjectName, "Harbor View");
    EXPECT_EQ(Control<QLineEdit>("TxtName")->text(), "Harbor View");
}

// Help, Contents opens the help page of the program folder with the desktop's viewer; where
// the viewer finds nothing to show it with, the user is told which page to open.
TEST_F(Seams, HelpContentsNamesThePageNothingOnTheDesktopShows)
{
    auto* contents = Main().findChild<QAction*>("mnuHelpContents");
    ASSERT_NE(contents, nullptr);
    seams.urlFailsLater = true;
    contents->trigger();
    ASSERT_EQ(seams.openedUrls.size(), 1u);
    const std::string page = seams.openedUrls[0].toLocalFile().toStdString();
    EXPECT_EQ(page, (libbind::ProgramFolder() / "help" / "index.html").string());
    EXPECT_TRUE(std::filesystem::exists(page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.Messages().empty(); }));
    EXPECT_EQ(prompter.Messages().back().text, "The help viewer could not be started to show " + page + ".");
    EXPECT_EQ(prompter.Messages().back().title, Main().windowTitle().toStdString());
}

// The HSPF parameter window open with its evaporation scale still being edited when a new
// document unloads it: the window goes without running the box's rule on its remains
// (the sanitizer build sees what a plain build may not).
TEST_F(Seams, ANewDocumentWhileTheParameterWindowIsBeingEdited)
{
    Scenario().ShowTab(4);
    Control<QPushButton>("CmdHSPFParms")->click();
    QApplication::processEvents();
    QWidget* parameters = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "FrmHSPFParms")
            parameters = w;
    ASSERT_NE(parameters, nullptr);
    auto* scale = parameters->findChild<QLineEdit*>("TxtScaleEvap");
    ASSERT_NE(scale, nullptr);
    Activate(*parameters);
    scale->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(scale, "9");
    ASSERT_TRUE(scale->hasFocus());
    const QPointer<QWidget> watch(parameters);
    New();
    EXPECT_TRUE(watch.isNull()) << "the window goes with the document";
}

// The program as main runs it, event loop and all: it starts in a home of its own, shows
// its main window and ends with code 0 once the user closes it.
TEST(RunRainmere, StartsAndEndsWhenTheMainWindowCloses)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "run-rainmere";
    testing_app::PrepareProcess(root);
    testing_ui::App app;
    bool mainShown = false;
    // The user closes the main window once it is up and the event loop runs, however long the
    // start takes: a close before that would end nothing.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<shell::ui::MainWindow*>(w) && w->isVisible()) {
                mainShown = true;
                watch.stop();
                // Closing it deletes the windows it owns: the list is not read again.
                w->close();
                return;
            }
    });
    watch.start();
    EXPECT_EQ(app::RunRainmere(app.app, app::SplashWait{}), 0);  // the splash closes at once
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(std::filesystem::exists(root / "home" / ".config" / "Rainmere")) << "the settings of the run";
}

}  // namespace
