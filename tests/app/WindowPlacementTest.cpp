// Where the program's windows open and who has the focus, on a 1280 x 800 screen with
// the main window not maximised, through the program as main starts it: the network
// editors open at the main window's corner and stay where the user puts them, element
// editors open over the network editor and give it the focus back, every window fits
// the work area or scrolls, the file dialogs start in the user's folders, and unsaved
// work of a new document is not dropped by Open.
#include "app/Startup.h"

#include "../shell/ui/UiTestSupport.h"

#include "editors/ui/FrmStructures.h"
#include "editors/ui/LandUseDialogs.h"
#include "model/Project.h"
#include "model/Subbasins.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/WorkingFolder.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using namespace rainmere;

namespace {

// The screen of these tests: 1280 x 800, as a small laptop shows it.
fs::path ScreenConfig()
{
    const fs::path file = fs::path(testing::TempDir()) / "WindowPlacementScreen.json";
    std::ofstream(file) << R"({"windowFrameMargins": true, "screens": [{"name": "Small", "x": 0, "y": 0,)"
                        << R"("width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return file;
}

// An application on that screen.
struct SmallScreenApp {
    std::string platform = "offscreen:configfile=" + ScreenConfig().string();
    int argc = 3;
    char name[24] = "WindowPlacementTest";
    char flag[12] = "-platform";
    char* argv[4] = {name, flag, platform.data(), nullptr};
    QApplication app{argc, argv};
};

// The open dialog's starting folder is kept too.
class Seams : public testing_ui::ScriptedSeams {
public:
    std::vector<std::string> openStarts;
    std::optional<std::string> OpenFileName(QWidget* parent, const std::string& folder) override
    {
        openStarts.push_back(folder);
        return ScriptedSeams::OpenFileName(parent, folder);
    }
};

// Runs `act` on the modal dialog that `open` brings up, once it is shown (`open` waits
// in its exec()); `act` closes it, or it is rejected afterwards.
bool ActOnModal(const std::function<void()>& open, const std::function<void(QDialog&)>& act)
{
    bool came = false;
    QTimer poll;
    poll.setInterval(5);
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if ((!dialog || !dialog->isVisible()) && ++tries < 1000)
            return;
        poll.stop();
        if (dialog) {
            came = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    poll.start();
    open();
    poll.stop();
    QApplication::processEvents();
    return came;
}

// A picture of the whole screen as the user sees it: the main window, then the other
// open windows, the active one and then a modal dialog last (on top), each at its place.
void SaveScreen(const std::string& name)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QImage image(screen.size(), QImage::Format_RGB32);
    image.fill(QColor(40, 60, 90));
    QPainter painter(&image);
    std::vector<QWidget*> order;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "frmMain")
            order.push_back(w);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() != "frmMain" && w != QApplication::activeWindow() &&
            w != QApplication::activeModalWidget() && w->windowType() != Qt::Popup)
            order.push_back(w);
    for (QWidget* w : {QApplication::activeWindow(), QApplication::activeModalWidget()})
        if (w && w->isVisible() && std::find(order.begin(), order.end(), w) == order.end())
            order.push_back(w);
    for (QWidget* w : order) {
        const QRect frame = w->frameGeometry();
        painter.fillRect(frame, QColor(90, 90, 90));
        painter.fillRect(QRect(frame.topLeft(), QSize(frame.width(), 2)), QColor(200, 200, 200));
        painter.drawPixmap(w->geometry().topLeft() - screen.topLeft(), w->grab());
    }
    painter.end();
    EXPECT_TRUE(image.save(QString::fromStdString((testing_ui::ArtifactFolder() / (name + ".png")).string())));
}

QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The program as main starts it, with a home of its own (settings, work files and the
// documents folder inside it) on the small screen; the main window at its default place,
// not maximised.
class WindowPlacement : public ::testing::Test {
protected:
    WindowPlacement()
    {
        fs::remove_all(home_);
        fs::create_directories(home_ / "Documents");
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        settings::WorkingFolder::Redirect(home_ / "work");
        started_ = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), 0);
        if (started_.window) {
            main = started_.window.get();
            QApplication::processEvents();
        }
    }
    ~WindowPlacement() override
    {
        if (main)
            main->UnloadChildForms();
    }

    QPushButton* ScenarioButton(const char* name)
    {
        shell::ui::ScenarioView* view = main->ScenarioWindow();
        return view ? view->Widget()->findChild<QPushButton*>(name) : nullptr;
    }
    network::ui::NetworkWindow* Editor(int scenarioNo)
    {
        shell::ui::NetworkView* view = main->NetworkEditor(scenarioNo);
        return view ? qobject_cast<network::ui::NetworkWindow*>(view->Widget()) : nullptr;
    }
    // "Open Schematic" of the scenario.
    network::ui::NetworkWindow* OpenSchematic(int scenarioNo)
    {
        QPushButton* button = ScenarioButton(scenarioNo == 1 ? "cmdSchematicPre" : "cmdSchematicPost");
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        button->click();
        QApplication::processEvents();
        return Editor(scenarioNo);
    }
    void ExpectOnWorkArea(const QWidget& w, const char* what)
    {
        EXPECT_TRUE(WorkArea().contains(w.frameGeometry()))
            << what << " at " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
            << w.frameGeometry().width() << " x " << w.frameGeometry().height();
    }

    SmallScreenApp app_;
    const fs::path home_ = fs::path(testing::TempDir()) / "WindowPlacementHome";
    Project project;
    settings::SettingsStore store{home_ / "settings"};
    prompt::ScriptedPrompter prompter;
    Seams seams;
    app::Started started_;
    shell::ui::MainWindow* main = nullptr;
};

TEST_F(WindowPlacement, NetworkEditorsOpenAtTheMainWindowAndLaterOnlyComeToTheFront)
{
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->isMaximized());
    // Where the user put the main window.
    main->resize(900, 600);
    main->move(120, 60);
    QApplication::processEvents();
    const QPoint corner = main->frameGeometry().topLeft();
    ASSERT_EQ(corner, QPoint(120, 60));

    network::ui::NetworkWindow* pre = OpenSchematic(1);
    ASSERT_NE(pre, nullptr);
    EXPECT_TRUE(pre->isVisible());
    EXPECT_EQ(pre->frameGeometry().topLeft(), corner);
    ExpectOnWorkArea(*pre, "predeveloped editor");
    EXPECT_EQ(QApplication::activeWindow(), pre);
    testing_ui::SaveScreenshot(*pre, "placement_network_editor_pre");
    SaveScreen("placement_screen_network_editor_at_main_window");

    // The user puts it elsewhere and works in the main window; the next press only
    // brings it to the front.
    pre->move(400, 250);
    QApplication::processEvents();
    const QPoint moved = pre->frameGeometry().topLeft();
    main->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(OpenSchematic(1), pre);
    EXPECT_EQ(pre->frameGeometry().topLeft(), moved);
    EXPECT_EQ(QApplication::activeWindow(), pre);

    // A main window near the screen's lower right corner: the editor opened at its
    // corner would run past the screen, so it is moved just inside.
    main->move(700, 400);
    QApplication::processEvents();
    network::ui::NetworkWindow* post = OpenSchematic(2);
    ASSERT_NE(post, nullptr);
    ExpectOnWorkArea(*post, "post-developed editor");
    EXPECT_EQ(post->frameGeometry().right(), WorkArea().right());
    EXPECT_EQ(post->frameGeometry().bottom(), WorkArea().bottom());
    SaveScreen("placement_screen_editor_kept_on_screen");
}

TEST_F(WindowPlacement, ElementEditorsOpenOverTheNetworkEditorAndGiveItTheFocusBack)
{
    ASSERT_NE(main, nullptr);
    network::ui::NetworkWindow* post = OpenSchematic(2);
    ASSERT_NE(post, nullptr);
    const int32_t sub = post->Editor().Drop(network::PaletteSubbasin, 60, 60);
    const int32_t pond = post->Editor().Drop(LinkTypeStructure, 260, 60);
    ASSERT_GT(sub, 0);
    ASSERT_GT(pond, 0);
    post->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), post);

    struct Case {
        const char* what;
        int32_t node;
        const char* screenshot;
    };
    for (const Case c :
         {Case{"land use", sub, "placement_land_use_over_editor"}, Case{"pond", pond, "placement_pond_over_editor"}}) {
        SCOPED_TRACE(c.what);
        QWidget* parent = nullptr;
        QWindow* transient = nullptr;
        bool inside = false;
        const bool came = ActOnModal(
            [&] {
                const QPoint at = post->frameGeometry().topLeft();
                post->Editor().OnNodeDoubleClick(c.node, at.x() * 15, at.y() * 15);
            },
            [&](QDialog& dialog) {
                parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
                transient = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
                inside = WorkArea().contains(dialog.frameGeometry());
                testing_ui::SaveScreenshot(dialog, c.screenshot);
                SaveScreen(std::string(c.screenshot) + "_screen");
                dialog.reject();
            });
        ASSERT_TRUE(came);
        // Over the network editor, not the main window, so that the window system keeps
        // the editor in front of the main window while the dialog is open.
        EXPECT_EQ(parent, post);
        EXPECT_EQ(transient, post->windowHandle());
        EXPECT_TRUE(inside);
        // Closed: the network editor has the focus again.
        EXPECT_EQ(QApplication::activeWindow(), post);
        SaveScreen(std::string(c.screenshot) + "_closed_screen");
    }
}

TEST_F(WindowPlacement, EveryWindowFitsTheSmallScreenAndTheScenarioWindowScrolls)
{
    ASSERT_NE(main, nullptr);
    // The main window can be made as small as the screen (title bar and frame included).
    const QSize frame = main->frameGeometry().size() - main->size();
    const QSize smallest = main->minimumSizeHint().expandedTo(main->minimumSize()) + frame;
    EXPECT_LE(smallest.width(), WorkArea().width());
    EXPECT_LE(smallest.height(), WorkArea().height());
    ExpectOnWorkArea(*main, "main window");
    // At the start it shows as much of the scenario window as the screen has room for:
    // here its whole width.
    auto* startScroller = main->ScenarioWindow()->Widget()->findChild<QScrollArea*>();
    ASSERT_NE(startScroller, nullptr);
    EXPECT_EQ(startScroller->horizontalScrollBar()->maximum(), 0);
    testing_ui::SaveScreenshot(*main, "placement_main_window_new");
    SaveScreen("placement_screen_first_start");

    // Saved and opened again: the scenario window stays inside the main window's frame
    // and "Open Schematic" can be scrolled to.
    const std::string file = (home_ / "Documents" / "Site.rnm").string();
    seams.saveAnswers.push_back(file);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    main->FileSaveAs();
    ASSERT_TRUE(fs::exists(file));
    seams.openAnswers.push_back(file);
    prompter.Expect("Save File", prompt::Answer::No);
    main->FileOpen();
    QApplication::processEvents();
    ASSERT_TRUE(prompter.ScriptDone());
    main->resize(main->minimumSizeHint());
    QApplication::processEvents();
    ExpectOnWorkArea(*main, "main window after open");
    QPushButton* schematic = ScenarioButton("cmdSchematicPost");
    ASSERT_NE(schematic, nullptr);
    main->ToolbarKey("SubbasinAreas");
    QApplication::processEvents();
    auto* scroller = main->ScenarioWindow()->Widget()->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    scroller->ensureWidgetVisible(schematic);
    QApplication::processEvents();
    const QRect shown(schematic->mapTo(scroller->viewport(), QPoint(0, 0)), schematic->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));
    testing_ui::SaveScreenshot(*main, "placement_main_window_smallest_after_open");

    // The report window and the climate maps open wholly on the screen.
    main->ViewReport();
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "FrmReport") {
            ExpectOnWorkArea(*w, "report window");
            testing_ui::SaveScreenshot(*w, "placement_report_window");
        }
    QPushButton* maps = ScenarioButton("CmdClimateMap");
    ASSERT_NE(maps, nullptr);
    main->ToolbarKey("SubbasinAreas");
    maps->click();
    QApplication::processEvents();
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->property("rainmereMapViewer").toBool()) {
            ++viewers;
            ExpectOnWorkArea(*w, w->objectName().toUtf8().constData());
        }
    EXPECT_GT(viewers, 0);
    SaveScreen("placement_screen_report_and_maps");
}

TEST_F(WindowPlacement, FileDialogsStartInTheUsersFoldersNeverInTheProgramFolder)
{
    ASSERT_NE(main, nullptr);
    const std::string documents = (home_ / "Documents").string() + "/";
    // A first start: the documents folder.
    seams.saveAnswers.push_back(std::nullopt);
    main->FileSaveAs();
    ASSERT_EQ(seams.saveStarts.size(), 1u);
    EXPECT_EQ(seams.saveStarts[0], documents + "|");
    seams.openAnswers.push_back(std::nullopt);
    main->FileOpen();
    ASSERT_EQ(seams.openStarts.size(), 1u);
    EXPECT_EQ(seams.openStarts[0], documents);

    // Saved into a folder of its own; after New the dialogs start in that folder.
    fs::create_directories(home_ / "Projects");
    seams.saveAnswers.push_back((home_ / "Projects" / "Creek.rnm").string());
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    main->FileSaveAs();
    ASSERT_TRUE(fs::exists(home_ / "Projects" / "Creek.rnm"));
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    main->FileNew();
    seams.openAnswers.push_back(std::nullopt);
    main->FileOpen();
    ASSERT_EQ(seams.openStarts.size(), 2u);
    EXPECT_EQ(seams.openStarts[1], (home_ / "Projects").string() + "/");
    for (const std::string& start : seams.openStarts)
        EXPECT_NE(start, project.Settings.ProgramFolder);
}

TEST_F(WindowPlacement, OpeningAnotherProjectAsksBeforeDroppingTheWorkOfANewDocument)
{
    ASSERT_NE(main, nullptr);
    // A project on disk to open, in the recent list.
    const std::string other = (home_ / "Documents" / "Other.rnm").string();
    seams.saveAnswers.push_back(other);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    main->FileSaveAs();
    ASSERT_TRUE(fs::exists(other));
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    main->FileNew();
    ASSERT_EQ(project.Settings.RecentFileList[0], other);

    // Work drawn in the new document.
    network::ui::NetworkWindow* pre = OpenSchematic(1);
    ASSERT_NE(pre, nullptr);
    ASSERT_GT(pre->Editor().Drop(network::PaletteSubbasin, 50, 50), 0);
    ASSERT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);

    // Cancel keeps it, from a recent file and from Open.
    prompter.Expect("Save File", prompt::Answer::Cancel, "Save Current File?");
    main->OpenRecentFile(1);
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);
    seams.openAnswers.push_back(other);
    prompter.Expect("Save File", prompt::Answer::Cancel);
    main->FileOpen();
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);

    // Yes saves it through Save As; a cancelled Save As keeps it in memory.
    prompter.Expect("Save File", prompt::Answer::Yes);
    seams.saveAnswers.push_back(std::nullopt);
    main->OpenRecentFile(1);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);

    // Yes and a file name: the work is in that file, then the other project is open.
    const std::string kept = (home_ / "Documents" / "Kept.rnm").string();
    prompter.Expect("Save File", prompt::Answer::Yes);
    seams.saveAnswers.push_back(kept);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    main->OpenRecentFile(1);
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(project.Settings.ProjectFilePath, other);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 0);

    // What was saved comes back.
    seams.openAnswers.push_back(kept);
    prompter.Expect("Save File", prompt::Answer::No);
    main->FileOpen();
    EXPECT_EQ(project.Settings.ProjectFilePath, kept);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);

    // A new document without work opens another project without a question.
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    main->FileNew();
    seams.openAnswers.push_back(other);
    main->FileOpen();
    EXPECT_EQ(project.Settings.ProjectFilePath, other);
}

}  // namespace
