// The main window offscreen: placement, New, the recent-file menu, Open, Save As, the
// exit question and the entries of windows that other folders register.
#include "shell/ui/MainWindow.h"
#include "shell/ui/ToolbarIcons.h"

#include "UiTestSupport.h"

#include "shell/FileCommands.h"
#include "shell/ProjectDefaults.h"
#include "shell/RecentFiles.h"
#include "shell/StartUp.h"

#include "projectfile/reader/ProjectReader.h"

#include "model/Project.h"
#include "platform/db/Database.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;
using namespace rainmere::shell::ui;
using prompt::Answer;

namespace {

// A scenario window of the test: a tab strip named as the real one.
class FakeScenario : public QWidget, public ScenarioView {
public:
    explicit FakeScenario(MainWindow& main) : main_(main)
    {
        setObjectName("frmScenario");
        tabs = new QTabWidget(this);
        tabs->setObjectName("TabStripNav");
        for (const char* t : {"Project Location", "Scenario", "Simulate", "Graphs", "Tools"})
            tabs->addTab(new QWidget, t);
        graphs = new QLineEdit(tabs->widget(3));
        graphs->setObjectName("Graphs1");
        (new QVBoxLayout(this))->addWidget(tabs);
        // The real window's load applies the defaults while no file is open.
        if (main.project().Settings.ProjectFileOpen == VbFalse)
            SetProjectDefaults(main.project(), main.store());
        ++loads;
    }
    QWidget* Widget() override { return this; }
    void ShowTab(int tab) override { tabs->setCurrentIndex(tab); }
    void FocusTabStrip() override { tabs->setFocus(); }
    void FocusGraphs() override { graphs->setFocus(); }

    QTabWidget* tabs;
    QLineEdit* graphs;
    static inline int loads = 0;

private:
    MainWindow& main_;
};

class FakeReport : public QWidget, public ReportView {
public:
    FakeReport() { setObjectName("FrmReport"); }
    QWidget* Widget() override { return this; }
    bool HasSelection() override { return false; }
    void Print(QPrinter&, bool selectionOnly) override { printed.push_back(selectionOnly); }
    static inline std::vector<bool> printed;
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
        : root_(fs::path(testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name()),
          store_(root_ / "settings")
    {
        fs::remove_all(root_);
        fs::create_directories(root_ / "projects");
        data_ = WithTrailingSeparator(root_ / "projects");
        store_.SaveSetting(AppTitle, "Startup", "DataDir", data_);
    }

    void Start(bool withWindows = true)
    {
        ASSERT_TRUE(StartProgram(project_.Settings, store_, libbind::ProgramFolder(), prompter_));
        main_ = std::make_unique<MainWindow>(project_, store_, prompter_, seams_);
        if (withWindows) {
            main_->RegisterScenarioWindow([](MainWindow& m) { return new FakeScenario(m); });
            main_->RegisterReportWindow([](MainWindow&) { return new FakeReport; });
        }
        main_->Load();
        main_->show();
        QApplication::processEvents();
    }

    QAction* Action(const char* name) { return main_->findChild<QAction*>(name); }
    QAction* Tool(const char* key) { return main_->findChild<QToolBar*>("tbToolBar")->findChild<QAction*>(key); }

    // A project saved by Save As at `path` (a new name, no folder question asked when
    // `answer` is No).
    void SaveAsNew(const std::string& path, Answer folderAnswer = Answer::No)
    {
        seams_.saveAnswers.push_back(path);
        prompter_.Expect(NewFolderTitle, folderAnswer);
        main_->FileSaveAs();
    }

    std::vector<std::string> RecentMenu()
    {
        std::vector<std::string> shown;
        for (int i = 1; i <= 6; ++i) {
            QAction* a = Action(("mnuFileRecentFile" + std::to_string(i)).c_str());
            if (a->isVisible())
                shown.push_back(a->text().toStdString());
        }
        return shown;
    }

    testing_ui::App app_;
    fs::path root_;
    std::string data_;
    settings::SettingsStore store_;
    prompt::ScriptedPrompter prompter_;
    testing_ui::ScriptedSeams seams_;
    Project project_;
    std::unique_ptr<MainWindow> main_;
};

TEST(MainPlacement, StaysOnAScreenOrComesBackToTheFirst)
{
    const std::vector<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    const QRect onSecond(1400, 100, 725, 543);
    EXPECT_EQ(BringOntoScreen(onSecond, screens), onSecond);
    const QRect partly(-600, 10, 725, 543);  // 125 pixels of its title on the first screen
    EXPECT_EQ(BringOntoScreen(partly, screens), partly);
    // Beyond every screen, above them, or too large for the first one.
    EXPECT_EQ(BringOntoScreen(QRect(5000, 3000, 725, 543), screens), QRect(66, 66, 725, 543));
    EXPECT_EQ(BringOntoScreen(QRect(100, -2000, 725, 543), screens), QRect(66, 66, 725, 543));
    EXPECT_EQ(BringOntoScreen(QRect(-9000, 0, 3000, 2000), screens), QRect(0, 0, 1280, 800));
    // A size of nothing (or less than a usable window) takes the default size.
    EXPECT_EQ(BringOntoScreen(QRect(200, 100, 0, -40), screens), QRect(200, 100, 725, 543));
}

TEST_F(MainWindowTest, StartsWithDefaultPlacementAndANewDocument)
{
    store_.DeleteSetting(AppTitle, "Startup", "DataDir");
    Start();
    // The frame's caption, with the maximised child's as the desktop shows it.
    EXPECT_EQ(main_->windowTitle(), "Rainmere - [New Document]");
    EXPECT_EQ(main_->pos(), QPoint(1000 / 15, 1000 / 15));
    EXPECT_EQ(main_->size(), QSize(10875 / 15, 8150 / 15));
    EXPECT_EQ(project_.Settings.DataDir, project_.Settings.ProgramFolder);
    EXPECT_TRUE(RecentMenu().empty());
    // The menus as the program shows them.
    std::vector<std::string> file;
    for (QAction* a : main_->findChild<QMenu*>("mnuFile")->actions())
        if (!a->isSeparator() && a->isVisible())
            file.push_back(a->text().toStdString());
    EXPECT_EQ(file, (std::vector<std::string>{"&New", "&Open", "&Save", "Save &As...", "View Report",
                                              "&Print Report ...", "E&xit"}));
    EXPECT_EQ(Action("mnuFilePrint")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_FALSE(Action("mnuEditUndo")->isEnabled());
    // The scenario window in the frame, maximised, as "New Document".
    ASSERT_EQ(main_->Frame()->subWindowList().size(), 1);
    QMdiSubWindow* sub = main_->Frame()->subWindowList().front();
    EXPECT_EQ(sub->windowTitle(), "New Document");
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(project_.ProjectScenarios(1).ScenarioName, "Predeveloped");
    EXPECT_EQ(project_.ProjectScenarios(2).ScenarioName, "Postdeveloped");
    EXPECT_FALSE(Tool("Print")->isEnabled());
    testing_ui::SaveScreenshot(*main_, "MainWindow");
}

TEST_F(MainWindowTest, StoredPlacementOffEveryScreenComesBack)
{
    for (const auto& [k, v] :
         {std::pair{"MainLeft", "-90000"}, {"MainTop", "70000"}, {"MainWidth", "9000"}, {"MainHeight", "6000"}})
        store_.SaveSetting(AppTitle, "Settings", k, v);
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QRect(main_->pos(), QSize(100, 30)))) << main_->pos().x() << "," << main_->pos().y();
    EXPECT_EQ(main_->size(), QSize(600, 400));
}

TEST_F(MainWindowTest, EntriesOfWindowsNotYetBuiltAreDisabled)
{
    Start(false);
    EXPECT_FALSE(Action("mnuFileViewReport")->isEnabled());
    EXPECT_FALSE(Action("mnuFilePrint")->isEnabled());
    for (const char* key : {"Print", "SubbasinAreas", "ComputeRunoff", "Tools", "Graphs", "ViewReport"})
        EXPECT_FALSE(Tool(key)->isEnabled()) << key;
    for (const char* key : {"Open", "Save", "Cut", "Copy", "Paste"})
        EXPECT_TRUE(Tool(key)->isEnabled()) << key;
    // No scenario window: the new document still gets its defaults, and the rules of the
    // scenario window's load (parameters and program options from the region database).
    EXPECT_TRUE(main_->Frame()->subWindowList().isEmpty());
    EXPECT_EQ(project_.ProjectScenarios(1).ScenarioName, "Predeveloped");
    EXPECT_EQ(project_.Settings.TitleDur, "Flow Duration Plot");
    EXPECT_GT(project_.Settings.PerlndParms.LZSN[0], 0.0f);
    EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(MainWindowTest, NewAsksWhileAFileIsOpenAndStartsAfresh)
{
    Start();
    SaveAsNew(data_ + "First.rnm");
    ASSERT_EQ(project_.Settings.ProjectFileOpen, VbTrue);
    EXPECT_TRUE(Tool("Print")->isEnabled());
    EXPECT_EQ(main_->Frame()->subWindowList().front()->windowTitle(), "First.rnm");
    project_.Settings.LP3Enabled = VbTrue;

    prompter_.Expect("Save Current Project File", Answer::Cancel, "Save Current File?");
    main_->FileNew();
    EXPECT_EQ(project_.Settings.ProjectFileOpen, VbTrue);

    prompter_.Expect("Save Current Project File", Answer::No);
    main_->FileNew();
    EXPECT_EQ(project_.Settings.ProjectFileOpen, VbFalse);
    EXPECT_EQ(project_.Settings.LP3Enabled, VbFalse);
    EXPECT_EQ(project_.ProjectScenarios(1).ScenarioName, "Predeveloped");
    EXPECT_EQ(project_.ProjectScenarios(2).ScenarioName, "Postdeveloped");
    EXPECT_FALSE(Tool("Print")->isEnabled());
    ASSERT_EQ(main_->Frame()->subWindowList().size(), 1);
    EXPECT_EQ(main_->Frame()->subWindowList().front()->windowTitle(), "New Document");
    // With no file open, New asks nothing.
    main_->ToolbarKey("New");
    EXPECT_TRUE(prompter_.ScriptDone());
}

TEST_F(MainWindowTest, RecentFileMenuShowsSixNewestFirstAndReportsAMissingFile)
{
    const std::string longPath = "/" + std::string(50, 'd') + "/Nine.rnm";  // 60 characters
    for (int i = 1; i <= 6; ++i)
        store_.SaveSetting(AppTitle, "RecentFiles", "File" + std::to_string(i),
                           i == 2 ? longPath : data_ + "Old" + std::to_string(i) + ".rnm");
    Start();
    // The menu shows the list, newest first.
    auto list = [this] {
        std::vector<std::string> l(project_.Settings.RecentFileList.begin(), project_.Settings.RecentFileList.end());
        std::vector<std::string> labels;
        labels.reserve(l.size());
        for (const std::string& p : l)
            labels.push_back(RecentFileMenuLabel(p));
        EXPECT_EQ(RecentMenu(), labels);
        return l;
    };
    std::vector<std::string> before = list();
    EXPECT_EQ(before[0], data_ + "Old1.rnm");
    EXPECT_EQ(RecentMenu()[1], "..." + longPath.substr(longPath.size() - 47));

    // A file that no longer exists: the message, and the list stays.
    main_->OpenRecentFile(3);
    ASSERT_EQ(prompter_.Titles(), std::vector<std::string>{RecentFileErrorTitle});
    EXPECT_NE(prompter_.Messages()[0].text.find(RecentFileErrorText), std::string::npos);
    EXPECT_EQ(list(), before);

    // Save As puts the new file first and pushes the oldest out; opening the third
    // entry moves it to the top.
    SaveAsNew(data_ + "Fresh.rnm");
    std::vector<std::string> after = list();
    EXPECT_EQ(after[0], data_ + "Fresh.rnm");
    EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
              std::vector<std::string>(before.begin(), before.end() - 1));
    SaveAsNew(data_ + "Second.rnm");
    ASSERT_EQ(list()[2], data_ + "Old1.rnm");
    prompter_.Expect("Save File", Answer::No, "Click Ok to Save the Current File");
    main_->OpenRecentFile(2);
    EXPECT_EQ(project_.Settings.ProjectFilePath, data_ + "Fresh.rnm");
    after = list();
    EXPECT_EQ(after[0], data_ + "Fresh.rnm");
    EXPECT_EQ(after[1], data_ + "Second.rnm");
    EXPECT_EQ(after[2], data_ + "Old1.rnm");
    EXPECT_EQ(store_.GetSetting(AppTitle, "RecentFiles", "File1"), data_ + "Fresh.rnm");
    EXPECT_EQ(store_.GetSetting(AppTitle, "RecentFiles", "File2"), data_ + "Second.rnm");
    // Only the listed path opens: "SECOND.RNM" gone, "Second.rnm" beside it is another
    // project and stays closed.
    project_.Settings.RecentFileList[0] = data_ + "SECOND.RNM";
    const RecentFileArray listed = project_.Settings.RecentFileList;
    prompter_.Clear();
    main_->OpenRecentFile(1);
    ASSERT_EQ(prompter_.Titles(), std::vector<std::string>{RecentFileErrorTitle});
    EXPECT_NE(prompter_.Messages()[0].text.find(data_ + "SECOND.RNM"), std::string::npos);
    EXPECT_EQ(project_.Settings.ProjectFilePath, data_ + "Fresh.rnm");
    EXPECT_EQ(project_.Settings.RecentFileList, listed);
}

TEST_F(MainWindowTest, OpenReadsAGoodFileAndKeepsTheProjectOnARefusedOrDamagedOne)
{
    Start();
    project_.Settings.ProjectName = "Good project";
    SaveAsNew(data_ + "Good.rnm");
    prompter_.Expect("Save Current Project File", Answer::No);
    main_->FileNew();
    EXPECT_TRUE(project_.Settings.ProjectName.empty());

    // A good file.
    seams_.openAnswers.push_back(data_ + "Good.rnm");
    main_->FileOpen();
    EXPECT_EQ(project_.Settings.ProjectFileOpen, VbTrue);
    EXPECT_EQ(project_.Settings.ProjectName, "Good project");
    EXPECT_EQ(project_.Settings.ProjectFileTitle, "Good.rnm");
    EXPECT_EQ(main_->Frame()->subWindowList().front()->windowTitle(), "Good.rnm");
    EXPECT_TRUE(Tool("Print")->isEnabled());

    // A file of a version below 3.0 is refused.
    const std::string old = data_ + "Old.rnm";
    {
        db::Database d = db::Database::Create(old);
        db::TableDef def;
        def.name = "ProgVersion";
        def.Add(db::Field{"ProgVersion", db::Type::Single});
        d.CreateTable(def);
        db::Recordset rs = d.OpenRecordset("ProgVersion");
        rs.AddNew();
        rs.Set("ProgVersion", 2.0f);
        rs.Update();
    }
    const auto oldSize = fs::file_size(old);
    seams_.openAnswers.push_back(old);
    prompter_.Expect("Save File", Answer::No);
    main_->FileOpen();
    EXPECT_EQ(prompter_.Titles().back(), "Warning");
    // A damaged file.
    const std::string junk = data_ + "Junk.rnm";
    std::ofstream(junk, std::ios::binary) << std::string(3000, 'x');
    seams_.openAnswers.push_back(junk);
    prompter_.Expect("Save File", Answer::No);
    main_->FileOpen();
    EXPECT_EQ(prompter_.Titles().back(), std::string(projectfile::OpenErrorTitle));

    // Neither took the open project's place: Save writes the file it came from, and Save
    // As offers that file, never the refused one.
    EXPECT_EQ(project_.Settings.ProjectFilePath, data_ + "Good.rnm");
    EXPECT_EQ(project_.Settings.ProjectName, "Good project");
    main_->FileSave();
    seams_.saveAnswers.push_back(std::nullopt);
    main_->FileSaveAs();
    EXPECT_EQ(seams_.saveStarts.back(), data_ + "|Good.rnm");
    EXPECT_EQ(fs::file_size(old), oldSize);
    EXPECT_EQ(fs::file_size(junk), 3000u);
    // A cancelled open dialog changes nothing and asks nothing.
    seams_.openAnswers.push_back(std::nullopt);
    main_->FileOpen();
    EXPECT_TRUE(prompter_.ScriptDone());
}

TEST_F(MainWindowTest, SaveAsChoosesTheProjectFolder)
{
    Start();
    // A subfolder of the base name: into it without asking.
    fs::create_directories(data_ + "Site");
    seams_.saveAnswers.push_back(data_ + "Site.rnm");
    main_->FileSaveAs();
    EXPECT_TRUE(fs::exists(data_ + "Site/Site.rnm"));
    EXPECT_EQ(project_.Settings.ProjectFilePath, data_ + "Site/Site.rnm");
    EXPECT_EQ(project_.Settings.DataDir, data_ + "Site/");
    EXPECT_EQ(seams_.saveStarts.back(), data_ + "|");

    // A new name: Yes makes the folder, No keeps the chosen one; a name without the
    // extension gets it.
    SaveAsNew(data_ + "North", Answer::Yes);
    EXPECT_TRUE(fs::exists(data_ + "North/North.rnm"));
    EXPECT_EQ(project_.Settings.ProjectFileTitle, "North.rnm");
    EXPECT_EQ(seams_.saveStarts.back(), data_ + "Site/|Site.rnm");
    SaveAsNew(data_ + "South.rnm", Answer::No);
    EXPECT_TRUE(fs::exists(data_ + "South.rnm"));
    EXPECT_FALSE(fs::exists(data_ + "South"));

    // Onto an existing file, after the replace question: the same database, written
    // again, no folder question.
    project_.Settings.ProjectName = "Rewritten";
    seams_.saveAnswers.push_back(data_ + "South.rnm");
    prompter_.Expect(ReplaceFileTitle, Answer::Yes);
    main_->FileSaveAs();
    Project read;
    prompt::ScriptedPrompter quiet;
    ASSERT_EQ(projectfile::ReadFile(read, data_ + "South.rnm", projectfile::ReadFileServices{quiet}),
              projectfile::ReadFileResult::Opened);
    EXPECT_EQ(read.Settings.ProjectName, "Rewritten");
    EXPECT_TRUE(prompter_.ScriptDone());
}

TEST_F(MainWindowTest, ExitQuestionHasThreeAnswers)
{
    Start();
    SaveAsNew(data_ + "Exit.rnm");
    main_->move(120, 90);

    prompter_.Expect("Exit Program?", Answer::Cancel, "Save File and Exit?");
    EXPECT_FALSE(main_->close());
    EXPECT_TRUE(main_->isVisible());

    project_.Settings.ProjectName = "Not kept";
    prompter_.Expect("Exit Program?", Answer::No);
    EXPECT_TRUE(main_->close());
    Project read;
    prompt::ScriptedPrompter quiet;
    projectfile::ReadFile(read, data_ + "Exit.rnm", projectfile::ReadFileServices{quiet});
    EXPECT_EQ(read.Settings.ProjectName, "");
    EXPECT_EQ(store_.GetSetting(AppTitle, "Settings", "MainLeft"), "1800");
    EXPECT_EQ(store_.GetSetting(AppTitle, "Settings", "MainTop"), "1350");

    main_->show();
    project_.Settings.ProjectName = "Kept";
    prompter_.Expect("Exit Program?", Answer::Yes);
    main_->FileExit();
    EXPECT_FALSE(main_->isVisible());
    projectfile::ReadFile(read, data_ + "Exit.rnm", projectfile::ReadFileServices{quiet});
    EXPECT_EQ(read.Settings.ProjectName, "Kept");
}

TEST_F(MainWindowTest, ClosingANewDocumentAsksNothingAndMinimisedKeepsPlacement)
{
    store_.SaveSetting(AppTitle, "Settings", "MainLeft", "1500");
    Start();
    main_->move(300, 200);
    main_->showMinimized();
    EXPECT_TRUE(main_->close());
    EXPECT_EQ(store_.GetSetting(AppTitle, "Settings", "MainLeft"), "1500");
    EXPECT_TRUE(prompter_.Messages().empty());
}

// The toolbar: the buttons in order with their tool tips, and a drawn picture on each,
// painted at 24 and at 48 pixels (a 2x screen gets the 48-pixel drawing, not the 24 one
// enlarged), every picture its own.
TEST_F(MainWindowTest, ToolbarButtonsCarryTheirTipsAndDrawnPictures)
{
    Start();
    auto* bar = main_->findChild<QToolBar*>("tbToolBar");
    ASSERT_NE(bar, nullptr);
    const std::vector<std::pair<QString, QString>> expected = {{"Open", "Open"},
                                                               {"Save", "Save"},
                                                               {"Print", "Print Report"},
                                                               {"", ""},
                                                               {"Cut", "Cut"},
                                                               {"Copy", "Copy"},
                                                               {"Paste", "Paste"},
                                                               {"Undo", "Undo"},
                                                               {"Redo", "Redo"},
                                                               {"", ""},
                                                               {"SubbasinAreas", "Scenarios"},
                                                               {"ComputeRunoff", "ComputeRunoff"},
                                                               {"Tools", "Tools"},
                                                               {"Graphs", "Graphs"},
                                                               {"ViewReport", "View Report"}};
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    std::vector<QImage> pictures;
    QImage sheet(48 * 13 + 8 * 14, 64, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QAction* a = actions[static_cast<qsizetype>(i)];
        const auto& [key, tip] = expected[i];
        if (key.isEmpty()) {
            EXPECT_TRUE(a->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(a->objectName(), key);
        EXPECT_EQ(a->toolTip(), tip) << key.toStdString();
        const QIcon icon = a->icon();
        ASSERT_FALSE(icon.isNull()) << key.toStdString();
        EXPECT_TRUE(icon.availableSizes().contains(QSize(24, 24))) << key.toStdString();
        EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48))) << key.toStdString();
        const QPixmap twice = icon.pixmap(QSize(24, 24), 2.0);
        EXPECT_EQ(twice.size(), QSize(48, 48)) << key.toStdString();
        EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.5).size(), QSize(36, 36)) << key.toStdString();
        const QImage drawn = ToolbarIcon(key).pixmap(QSize(48, 48)).toImage();
        EXPECT_EQ(twice.toImage().convertToFormat(drawn.format()), drawn) << key.toStdString();
        // A picture, not an empty square: a fair share of the square is painted.
        qsizetype painted = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                painted += qAlpha(drawn.pixel(x, y)) > 128;
        EXPECT_GT(painted, 48 * 48 / 8) << key.toStdString();
        const QImage small = icon.pixmap(QSize(24, 24)).toImage();
        for (const QImage& other : pictures)
            EXPECT_NE(small, other) << key.toStdString() << " looks like another button";
        pictures.push_back(small);
        sheetPainter.drawPixmap(8 + static_cast<int>(pictures.size() - 1) * 56, 8, icon.pixmap(QSize(48, 48)));
    }
    sheetPainter.end();
    sheet.save(QString::fromStdString((testing_ui::ArtifactFolder() / "toolbar_icons@2x.png").string()));
    testing_ui::SaveScreenshot(*bar, "toolbar");
}

TEST_F(MainWindowTest, ToolbarKeysSwitchTheScenarioWindowAndUnloadClosesEveryWindow)
{
    Start();
    auto* tabs = main_->findChild<QTabWidget*>("TabStripNav");
    ASSERT_NE(tabs, nullptr);
    for (const auto& [key, tab] : {std::pair{"ComputeRunoff", 2}, {"Tools", 4}, {"SubbasinAreas", 1}, {"Graphs", 3}}) {
        main_->ToolbarKey(key);
        EXPECT_EQ(tabs->currentIndex(), tab) << key;
    }
    main_->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), main_->findChild<QLineEdit*>("Graphs1"));
    main_->ToolbarKey("Network");
    EXPECT_EQ(tabs->currentIndex(), 1);

    // An adopted window and the report close with the document.
    QPointer<QWidget> viewer = new QWidget;
    main_->AdoptWindow(viewer);
    viewer->show();
    main_->ViewReport();
    QPointer<QWidget> report = main_->findChild<QWidget*>("FrmReport");
    auto* reportWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FrmReport")
                return w;
        return static_cast<QWidget*>(nullptr);
    }();
    ASSERT_NE(reportWindow, nullptr);
    EXPECT_TRUE(reportWindow->isVisible());
    report = reportWindow;
    main_->NewDocument();
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(report.isNull());
    EXPECT_EQ(main_->Frame()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, PrintReportOnlyWithAFileOpen)
{
    Start();
    FakeReport::printed.clear();
    main_->PrintReport();  // never saved: nothing, not even the dialog
    EXPECT_TRUE(FakeReport::printed.empty());
    SaveAsNew(data_ + "Printed.rnm");
    seams_.printAnswers.push_back(std::nullopt);  // cancelled
    main_->PrintReport();
    seams_.printAnswers.push_back(false);
    main_->PrintReport();
    EXPECT_EQ(FakeReport::printed, std::vector<bool>{false});
}

TEST_F(MainWindowTest, EditCommandsActOnTheFocusedControl)
{
    Start();
    auto* box = new QLineEdit("Subbasin 1");
    auto* list = new QListWidget;
    list->addItems({"Lnk1", "Lnk2"});
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(box);
    layout->addWidget(list);
    host.show();
    host.activateWindow();
    box->setFocus();
    QApplication::processEvents();
    box->setSelection(0, 8);
    main_->EditCut();
    EXPECT_EQ(QApplication::clipboard()->text(), "Subbasin");
    EXPECT_EQ(box->text(), " 1");
    box->setCursorPosition(0);
    main_->EditPaste();
    EXPECT_EQ(box->text(), "Subbasin 1");

    list->setFocus();
    QApplication::processEvents();
    list->setCurrentRow(1);
    main_->EditCut();
    EXPECT_EQ(QApplication::clipboard()->text(), "Lnk2");
    EXPECT_EQ(list->count(), 1);
}

// The desktop's viewer as the program starts it: xdg-open, which tells by its exit status
// alone that nothing on the desktop shows the page (here one of the test's own, first on
// the path).
TEST(DesktopViewer, APageNothingShowsIsReportedOnceTheViewerHasSaidSo)
{
    testing_ui::App app;
    const fs::path bin = fs::path(::testing::TempDir()) / "viewer-bin";
    fs::create_directories(bin);
    const fs::path asked = bin / "asked";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << asked.string() << "'\nexit 3\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    qputenv("PATH", QByteArray(bin.c_str()) + ":" + qgetenv("PATH"));
    const QString page = QString::fromStdString((bin / "index.html").string());

    QtUiSeams seams;
    bool failed = false;
    EXPECT_TRUE(seams.OpenUrl(QUrl::fromLocalFile(page), [&] { failed = true; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 20000));
    std::ifstream in(asked);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), page.toStdString());
}

TEST_F(MainWindowTest, HelpAndAbout)
{
    Start();
    EXPECT_EQ(main_->HelpFile().toStdString(),
              (fs::path(project_.Settings.ProgramFolder) / "help/index.html").string());
    ASSERT_TRUE(fs::exists(main_->HelpFile().toStdString()));
    main_->HelpContents();
    ASSERT_EQ(seams_.openedUrls.size(), 1u);
    EXPECT_EQ(seams_.openedUrls[0].toLocalFile(), main_->HelpFile());
    EXPECT_TRUE(prompter_.Messages().empty());
    // A viewer that cannot be started, one that finds nothing to show the page with once
    // started, and a program folder without the help: a message that names the page.
    const std::string notShown =
        "The help viewer could not be started to show " + main_->HelpFile().toStdString() + ".";
    seams_.urlFailsLater = true;
    main_->HelpContents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prompter_.Messages().empty(); }));
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, notShown);
    EXPECT_EQ(prompter_.Messages()[0].title, main_->windowTitle().toStdString());
    prompter_.Clear();
    seams_.urlOpens = false;
    main_->HelpContents();
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, notShown);
    main_.reset();
    project_.Settings.ProgramFolder = WithTrailingSeparator(root_);
    MainWindow bare(project_, store_, prompter_, seams_);
    bare.Load();  // (without reference databases there: their messages)
    prompter_.Clear();
    bare.HelpContents();
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].title, bare.windowTitle().toStdString());
    EXPECT_EQ(prompter_.Messages()[0].text.substr(0, std::string(NoHelpText).size()), NoHelpText);
    EXPECT_EQ(prompter_.Messages()[0].icon, prompt::Icon::Information);
    bare.HelpAbout();
    EXPECT_EQ(prompter_.Messages().back().title, "Rainmere");
    EXPECT_EQ(prompter_.Messages().back().text.substr(0, 24), "Rainmere Version - 4.66\r");
}

}  // namespace
