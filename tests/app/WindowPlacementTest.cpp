// Where the program's windows open and who has the focus, on a 1280 x 800 screen with
// the main window not maximised, through the program as main starts it: the network
// editors open at the main window's corner and stay where the user puts them, element
// editors open over the network editor and give it the focus back, every window fits
// the work area (title bar included) or scrolls, the file dialogs start in the user's
// folders, and unsaved work of a new document is not dropped by New, Open or Exit.
#include "AssembledProgram.h"

#include "model/Project.h"
#include "model/Subbasins.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "projectfile/reader/ProjectReader.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace rainmere;

namespace {

QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class WindowPlacement : public testing_app::AssembledProgram {
protected:
    // The whole window, with the title bar a window manager puts above its frame, lies in
    // the work area.
    void ExpectOnWorkArea(const QWidget& w, const std::string& what)
    {
        const QRect frame = w.frameGeometry();
        const QRect withTitle = frame.adjusted(0, -testing_app::TitleBarHeight, 0, 0);
        EXPECT_TRUE(WorkArea().contains(withTitle))
            << what << " at " << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height();
    }
};

TEST_F(WindowPlacement, NetworkEditorsOpenAtTheMainWindowAndLaterOnlyComeToTheFront)
{
    ASSERT_TRUE(started.window);
    ASSERT_FALSE(Main().isMaximized());
    ExpectOnWorkArea(Main(), "main window");
    Screenshot("placement_first_start");
    // Where the user put the main window.
    Main().resize(900, 600);
    Main().move(120, 60);
    QApplication::processEvents();
    const QPoint corner = Main().frameGeometry().topLeft();
    ASSERT_EQ(corner, QPoint(120, 60));

    network::ui::NetworkWindow& pre = OpenSchematic(1);
    EXPECT_EQ(pre.frameGeometry().topLeft(), corner);
    ExpectOnWorkArea(pre, "predeveloped editor");
    EXPECT_EQ(QApplication::activeWindow(), &pre);
    Screenshot("placement_network_editor_at_main_window");

    // The user puts it elsewhere and works in the main window; the next press only
    // brings it to the front.
    pre.move(400, 250);
    QApplication::processEvents();
    const QPoint moved = pre.frameGeometry().topLeft();
    Main().activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(&OpenSchematic(1), &pre);
    EXPECT_EQ(pre.frameGeometry().topLeft(), moved);
    EXPECT_EQ(QApplication::activeWindow(), &pre);
    EXPECT_EQ(TopWindow(), &pre);

    // A main window near the screen's lower right corner: the editor opened at its
    // corner would run past the screen, so it goes just far enough to fit.
    Main().move(700, 400);
    QApplication::processEvents();
    network::ui::NetworkWindow& post = OpenSchematic(2);
    ExpectOnWorkArea(post, "post-developed editor");
    EXPECT_EQ(post.frameGeometry().right(), WorkArea().right());
    EXPECT_EQ(post.frameGeometry().bottom(), WorkArea().bottom());
    Screenshot("placement_editor_kept_on_screen");

    // A main window at the top of the screen: the editor's title bar stays on it too.
    Main().move(10, 0);
    post.close();
    QApplication::processEvents();
    ExpectOnWorkArea(OpenSchematic(2), "post-developed editor under a main window at the top");

    // A minimised editor comes back at the next press.
    pre.showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(&OpenSchematic(1), &pre);
    EXPECT_FALSE(pre.isMinimized());
    EXPECT_EQ(pre.frameGeometry().topLeft(), moved);

    // A maximised editor, hidden and shown again, stays maximised.
    pre.showMaximized();
    QApplication::processEvents();
    pre.hide();
    QApplication::processEvents();
    EXPECT_EQ(&OpenSchematic(1), &pre);
    EXPECT_TRUE(pre.isMaximized());
    pre.showNormal();

    // A maximised main window stays maximised when windows open over it.
    Main().showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(Main().isMaximized());
    Main().activateWindow();  // the user goes to its Options menu
    QApplication::processEvents();
    ActOnModal([&] { Main().ShowOptions(); }, [](QDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Main().isMaximized());
    EXPECT_EQ(QApplication::activeWindow(), &Main());
}

TEST_F(WindowPlacement, ElementEditorsOpenOverTheNetworkEditorAndGiveItTheFocusBack)
{
    ASSERT_TRUE(started.window);
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t sub = Drop(post, network::PaletteSubbasin, {80, 80});
    const int32_t pond = Drop(post, LinkTypeStructure, {260, 120});
    ASSERT_GT(sub, 0);
    ASSERT_GT(pond, 0);
    post.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &post);

    struct Case {
        const char* what;
        int32_t node;
    };
    for (const Case c : {Case{"land_use", sub}, Case{"pond", pond}}) {
        SCOPED_TRACE(c.what);
        QWidget* parent = nullptr;
        QWindow* transient = nullptr;
        const bool came = OpenEditor(post, c.node, [&](QDialog& dialog) {
            parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
            transient = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
            ExpectOnWorkArea(dialog, c.what);
            Screenshot(std::string("placement_") + c.what + "_over_network_editor");
            dialog.reject();
        });
        ASSERT_TRUE(came);
        // Over the network editor, not the main window, so that the window system keeps
        // the editor in front of the main window while the dialog is open.
        EXPECT_EQ(parent, &post);
        EXPECT_EQ(transient, post.windowHandle());
        // Closed: the network editor has the focus again and is in front of the main window.
        EXPECT_EQ(QApplication::activeWindow(), &post);
        EXPECT_EQ(TopWindow(), &post);
        Screenshot(std::string("placement_") + c.what + "_closed");
    }
}

TEST_F(WindowPlacement, EveryElementEditorOpensWhollyOnTheSmallScreen)
{
    ASSERT_TRUE(started.window);
    // The network editor at the lower right, so that editors opened at its corner must be
    // moved to fit.
    Main().move(500, 300);
    QApplication::processEvents();
    network::ui::NetworkWindow& post = OpenSchematic(2);
    std::vector<std::pair<int16_t, int32_t>> nodes{{network::PaletteSubbasin, 0}};
    for (int16_t kind = 0; kind <= 10; ++kind)
        nodes.emplace_back(kind, 0);
    int column = 0;
    for (auto& [kind, node] : nodes) {
        node = Drop(post, kind, {40 + 50 * (column % 8), 40 + 60 * (column / 8)});
        ++column;
        ASSERT_GT(node, 0) << kind;
    }
    for (const auto& [kind, node] : nodes) {
        SCOPED_TRACE(kind);
        QSize size;
        const bool came = OpenEditor(post, node, [&](QDialog& dialog) {
            ExpectOnWorkArea(dialog, dialog.objectName().toStdString());
            size = dialog.frameGeometry().size();
            // Only the body scrolls: Ok and Cancel stay in view below it.
            if (auto* scroller = dialog.findChild<QScrollArea*>("EditorScroller"))
                for (const char* name : {"CmdOk", "CmdCancel"})
                    if (auto* button = dialog.findChild<QPushButton*>(name)) {
                        EXPECT_FALSE(scroller->isAncestorOf(button)) << name;
                        EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())))
                            << name;
                    }
            if (kind == LinkTypeOpenChannel || kind == LinkTypeFilterStrip)
                Screenshot("placement_editor_scrolls_" + dialog.objectName().toStdString());
            dialog.reject();
        });
        EXPECT_TRUE(came);
        EXPECT_LE(size.width(), WorkArea().width());
        EXPECT_LE(size.height() + testing_app::TitleBarHeight, WorkArea().height());
        EXPECT_EQ(QApplication::activeWindow(), &post);
    }
}

TEST_F(WindowPlacement, TheScenarioWindowsDialogsOpenWhollyOnTheScreenAndHandTheFocusBack)
{
    ASSERT_TRUE(started.window);
    Main().activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &Main());
    struct Case {
        const char* button;  // on the scenario window; nullptr: the Options menu
        int tab;
    };
    for (const Case c : {Case{"cmdSeasonalFrqDur", 4}, Case{"cmdWLHydroperiod", 4}, Case{nullptr, 0}}) {
        SCOPED_TRACE(c.button ? c.button : "Options");
        Scenario().ShowTab(c.tab);
        QApplication::processEvents();
        QPushButton* button = c.button ? Control<QPushButton>(c.button) : nullptr;
        if (c.button && !button)
            continue;
        QWidget* parent = nullptr;
        const bool came = ActOnModal(
            [&] {
                if (button)
                    button->click();
                else
                    Main().ShowOptions();
            },
            [&](QDialog& dialog) {
                parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
                ExpectOnWorkArea(dialog, dialog.objectName().toStdString());
                dialog.reject();
            });
        ASSERT_TRUE(came);
        EXPECT_EQ(parent, &Main());
        EXPECT_EQ(QApplication::activeWindow(), &Main());
    }
    // The HSPF parameter window (modeless) opens on the screen too.
    Scenario().ShowTab(1);
    if (auto* hspf = Control<QPushButton>("CmdHSPFParms")) {
        hspf->click();
        QApplication::processEvents();
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "FrmHSPFParms") {
                ++shown;
                ExpectOnWorkArea(*w, "HSPF parameters");
            }
        EXPECT_EQ(shown, 1);
        Screenshot("placement_hspf_parameters");
    }
}

TEST_F(WindowPlacement, EveryWindowFitsTheSmallScreenAndTheScenarioWindowScrolls)
{
    ASSERT_TRUE(started.window);
    // The main window can be made as small as the screen (title bar and frame included),
    // and at the start it shows the scenario window's whole width.
    const QSize frame = Main().frameGeometry().size() - Main().size();
    const QSize smallest = Main().minimumSizeHint().expandedTo(Main().minimumSize()) + frame;
    EXPECT_LE(smallest.width(), WorkArea().width());
    EXPECT_LE(smallest.height() + testing_app::TitleBarHeight, WorkArea().height());
    ExpectOnWorkArea(Main(), "main window");
    auto* scroller = ScenarioWidget()->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);

    // Saved and opened again, in a main window made as small as it goes: "Open
    // Schematic" can be scrolled to.
    const std::string file = (documents / "Site.rnm").string();
    seams.saveAnswers.push_back(file);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().FileSaveAs();
    ASSERT_TRUE(fs::exists(file));
    seams.openAnswers.push_back(file);
    prompter.Expect("Save File", prompt::Answer::No);
    Main().FileOpen();
    QApplication::processEvents();
    ASSERT_TRUE(prompter.ScriptDone());
    ASSERT_EQ(project.Settings.ProjectFilePath, file);
    Main().resize(Main().minimumSizeHint());
    Scenario().ShowTab(1);
    QApplication::processEvents();
    ExpectOnWorkArea(Main(), "main window after open");
    auto* schematic = Control<QPushButton>("cmdSchematicPost");
    ASSERT_NE(schematic, nullptr);
    scroller = ScenarioWidget()->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    scroller->ensureWidgetVisible(schematic);
    QApplication::processEvents();
    const QRect shown(schematic->mapTo(scroller->viewport(), QPoint(0, 0)), schematic->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));
    Screenshot(Main(), "placement_smallest_main_window_after_open");

    // The report window and the climate maps open wholly on the screen.
    Main().ViewReport();
    QApplication::processEvents();
    int reports = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "FrmReport") {
            ++reports;
            ExpectOnWorkArea(*w, "report window");
        }
    EXPECT_EQ(reports, 1);
    Scenario().ShowTab(0);
    auto* maps = Control<QPushButton>("CmdClimateMap");
    ASSERT_NE(maps, nullptr);
    maps->click();
    QApplication::processEvents();
    int viewers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->property("rainmereMapViewer").toBool()) {
            ++viewers;
            ExpectOnWorkArea(*w, w->objectName().toStdString());
        }
    EXPECT_GT(viewers, 0);
    Screenshot("placement_report_and_maps");
}

TEST_F(WindowPlacement, AStoredMainWindowLargerThanTheScreenOpensWithinIt)
{
    ASSERT_TRUE(started.window);
    ReloadPlacedOnALargerScreen();
    QApplication::processEvents();
    ExpectOnWorkArea(Main(), "main window from a larger screen");
    EXPECT_EQ(Main().frameGeometry().width(), WorkArea().width());
    Screenshot("placement_main_window_from_a_larger_screen");
}

TEST_F(WindowPlacement, FileDialogsStartInTheUsersFoldersNeverInTheProgramFolder)
{
    ASSERT_TRUE(started.window);
    const std::string docs = documents.string() + "/";
    // A first start: the documents folder, for Save As and for Open.
    seams.saveAnswers.push_back(std::nullopt);
    Main().FileSaveAs();
    ASSERT_EQ(seams.saveStarts.size(), 1u);
    EXPECT_EQ(seams.saveStarts[0], docs + "|");
    seams.openAnswers.push_back(std::nullopt);
    Main().FileOpen();
    ASSERT_EQ(seams.openStarts.size(), 1u);
    EXPECT_EQ(seams.openStarts[0], docs);

    // Saved into a folder of its own; after New both dialogs start in that folder.
    fs::create_directories(root / "home" / "Projects");
    const std::string projects = (root / "home" / "Projects").string() + "/";
    seams.saveAnswers.push_back(projects + "Creek.rnm");
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().FileSaveAs();
    ASSERT_TRUE(fs::exists(projects + "Creek.rnm"));
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    New();
    ASSERT_EQ(project.Settings.ProjectFileOpen, VbFalse);
    seams.openAnswers.push_back(std::nullopt);
    Main().FileOpen();
    ASSERT_EQ(seams.openStarts.size(), 2u);
    EXPECT_EQ(seams.openStarts[1], projects);
    seams.saveAnswers.push_back(std::nullopt);
    Main().FileSaveAs();
    ASSERT_EQ(seams.saveStarts.size(), 3u);
    EXPECT_EQ(seams.saveStarts[2], projects + "|");
    for (const std::string& start : seams.saveStarts)
        EXPECT_NE(start.substr(0, start.find('|')), project.Settings.ProgramFolder);
    for (const std::string& start : seams.openStarts)
        EXPECT_NE(start, project.Settings.ProgramFolder);
    // The network editors' import starts there too.
    EXPECT_EQ(OpenSchematic(1).ImportStartFolder().toStdString(), projects);
}

TEST_F(WindowPlacement, OpeningAnotherProjectAsksBeforeDroppingTheWorkOfANewDocument)
{
    ASSERT_TRUE(started.window);
    // A project on disk to open, first in the recent list.
    const std::string other = (documents / "Other.rnm").string();
    seams.saveAnswers.push_back(other);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().FileSaveAs();
    ASSERT_TRUE(fs::exists(other));
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    New();
    ASSERT_EQ(project.Settings.RecentFileList[0], other);

    // Work drawn in the new document.
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    ASSERT_GT(Drop(pre, network::PaletteSubbasin, {60, 60}), 0);
    ASSERT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);

    // Cancel keeps it, from a recent file and from Open.
    prompter.Expect("Save File", prompt::Answer::Cancel, "Save Current File?");
    Main().OpenRecentFile(1);
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);
    seams.openAnswers.push_back(other);
    prompter.Expect("Save File", prompt::Answer::Cancel);
    Main().FileOpen();
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);

    // Yes saves it through Save As; a cancelled Save As keeps it in memory.
    prompter.Expect("Save File", prompt::Answer::Yes);
    seams.saveAnswers.push_back(std::nullopt);
    Main().OpenRecentFile(1);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);

    // Yes and a file name: the work is in that file, then the other project is open.
    const std::string kept = (documents / "Kept.rnm").string();
    prompter.Expect("Save File", prompt::Answer::Yes);
    seams.saveAnswers.push_back(kept);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    Main().OpenRecentFile(1);
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(project.Settings.ProjectFilePath, other);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 0);

    // What was saved comes back.
    seams.openAnswers.push_back(kept);
    prompter.Expect("Save File", prompt::Answer::No);
    Main().FileOpen();
    EXPECT_EQ(project.Settings.ProjectFilePath, kept);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);

    // A new document without work opens another project without a question.
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    New();
    seams.openAnswers.push_back(other);
    Main().FileOpen();
    EXPECT_EQ(project.Settings.ProjectFilePath, other);
}

// New, Exit and the main window's close box ask the save question of an open file before
// they drop a new document that holds work: Yes saves it through Save As (a cancelled
// Save As keeps it, and the program), Cancel keeps it, No goes on without it.
enum class DropCommand { New, Exit, CloseBox };
enum class SaveAsAnswer { None, Cancelled, File };
struct DropCase {
    const char* name;
    DropCommand command;
    bool work;              // a subbasin drawn in the predeveloped network
    prompt::Answer answer;  // to the save question, when there is work
    SaveAsAnswer saveAs;    // the Save As dialog after Yes
    bool keeps;             // the work stays in memory, the program open
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class DroppingANewDocument : public testing_app::AssembledProgram, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppingANewDocument, AsksAsForAnOpenFileAndKeepsTheWorkUnlessToldOtherwise)
{
    const DropCase& c = GetParam();
    ASSERT_TRUE(started.window);
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    if (c.work)
        ASSERT_GT(Drop(pre, network::PaletteSubbasin, {60, 60}), 0);
    const int subbasins = c.work ? 1 : 0;
    ASSERT_EQ(project.ProjectScenarios(1).Subbasins().Count(), subbasins);

    const bool exits = c.command != DropCommand::New;
    std::vector<std::string> titles;
    if (c.work) {
        if (exits)
            prompter.Expect("Exit Program?", c.answer, "Save File and Exit?");
        else
            prompter.Expect("Save Current Project File", c.answer, "Save Current File?");
        titles.push_back(exits ? "Exit Program?" : "Save Current Project File");
    }
    const std::string file = (documents / "Kept.rnm").string();
    if (c.saveAs == SaveAsAnswer::Cancelled)
        seams.saveAnswers.push_back(std::nullopt);
    if (c.saveAs == SaveAsAnswer::File) {
        seams.saveAnswers.push_back(file);
        prompter.Expect("Create New Project Directory?", prompt::Answer::No);
        titles.push_back("Create New Project Directory?");
    }

    switch (c.command) {
    case DropCommand::New:
        Main().findChild<QAction*>("mnuFileNew")->trigger();
        break;
    case DropCommand::Exit:
        Main().findChild<QAction*>("mnuFileExit")->trigger();
        break;
    case DropCommand::CloseBox:
        Main().close();
        break;
    }
    QApplication::processEvents();
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(prompter.Titles(), titles);

    if (c.keeps) {
        EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), subbasins);
        EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);
        EXPECT_TRUE(Main().isVisible());
        EXPECT_TRUE(pre.isVisible()) << "the network editor holding the work stays open";
        if (c.command == DropCommand::Exit && c.answer == prompt::Answer::Cancel)
            Screenshot("new_document_kept_after_exit_cancel");
    } else if (exits) {
        EXPECT_FALSE(Main().isVisible());
    } else {
        EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 0) << "a new, empty document";
        EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);
    }
    EXPECT_EQ(fs::exists(file), c.saveAs == SaveAsAnswer::File);
    if (c.saveAs == SaveAsAnswer::File) {
        Project read;
        prompt::ScriptedPrompter quiet;
        ASSERT_EQ(projectfile::ReadFile(read, file, projectfile::ReadFileServices{quiet}),
                  projectfile::ReadFileResult::Opened);
        EXPECT_EQ(read.ProjectScenarios(1).Subbasins().Count(), 1) << "the work is in the file";
        EXPECT_EQ(project.Settings.RecentFileList[0], file);
    }
}

using prompt::Answer;
INSTANTIATE_TEST_SUITE_P(
    NewAndExit, DroppingANewDocument,
    ::testing::Values(
        DropCase{"NewWithoutWork", DropCommand::New, false, Answer::No, SaveAsAnswer::None, false},
        DropCase{"NewCancel", DropCommand::New, true, Answer::Cancel, SaveAsAnswer::None, true},
        DropCase{"NewNo", DropCommand::New, true, Answer::No, SaveAsAnswer::None, false},
        DropCase{"NewYesSaveAsCancelled", DropCommand::New, true, Answer::Yes, SaveAsAnswer::Cancelled, true},
        DropCase{"NewYesSaved", DropCommand::New, true, Answer::Yes, SaveAsAnswer::File, false},
        DropCase{"ExitWithoutWork", DropCommand::Exit, false, Answer::No, SaveAsAnswer::None, false},
        DropCase{"ExitCancel", DropCommand::Exit, true, Answer::Cancel, SaveAsAnswer::None, true},
        DropCase{"ExitNo", DropCommand::Exit, true, Answer::No, SaveAsAnswer::None, false},
        DropCase{"ExitYesSaveAsCancelled", DropCommand::Exit, true, Answer::Yes, SaveAsAnswer::Cancelled, true},
        DropCase{"ExitYesSaved", DropCommand::Exit, true, Answer::Yes, SaveAsAnswer::File, false},
        DropCase{"CloseBoxCancel", DropCommand::CloseBox, true, Answer::Cancel, SaveAsAnswer::None, true},
        DropCase{"CloseBoxYesSaved", DropCommand::CloseBox, true, Answer::Yes, SaveAsAnswer::File, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

}  // namespace
