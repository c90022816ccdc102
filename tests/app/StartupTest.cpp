// The program's start: the splash alone first, then a missing or damaged flow standards
// file ends the program with its message and exit code before any main window; a good one
// opens the main window.
#include "app/Startup.h"

#include "../shell/ui/UiTestSupport.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace rainmere;

namespace {

struct Case {
    const char* name;
    int lines;  // lines of the shipped file kept; -1: no file at all
    const char* title;
    const char* textPart;
};

class StartupTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartupTest, BadFlowStandardsFileEndsTheProgram)
{
    const Case c = GetParam();
    testing_ui::App app;
    const fs::path folder = fs::path(testing::TempDir()) / c.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (c.lines >= 0) {
        std::ifstream in(libbind::ProgramFolder() / "FlowStandardsDefine.txt", std::ios::binary);
        std::ofstream out(folder / "FlowStandardsDefine.txt", std::ios::binary);
        std::string line;
        for (int i = 0; i < c.lines && std::getline(in, line); ++i)
            out << line << "\n";
    }
    Project project;
    settings::SettingsStore store(folder / "settings");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    // While the splash shows, nothing has been said yet.
    bool splashAlone = false;
    app::Started started = app::StartRainmere(project, store, prompter, seams, folder, [&](QWidget& splash) {
        splashAlone = splash.isVisible() && prompter.Messages().empty();
    });
    EXPECT_TRUE(splashAlone);
    EXPECT_FALSE(started.window);
    EXPECT_EQ(started.exitCode, app::ExitFlowStandards);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, c.title);
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
    EXPECT_NE(prompter.Messages()[0].text.find(c.textPart), std::string::npos) << prompter.Messages()[0].text;
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupTest,
    ::testing::Values(Case{"Missing", -1, "Duration Standards File Missing", "FlowStandardsDefine.txt Not Found"},
                      // Ten lines: the second LID line is missing; the tenth is the last read.
                      Case{"TenLines", 10, "Error Reading Duration Standards File", "Last Line Read: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, TheSplashShowsAloneAndClosesBeforeTheMainWindowShows)
{
    testing_ui::App app;
    Project project;
    settings::SettingsStore store(fs::path(testing::TempDir()) / "good");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    auto visibleWindows = [] {
        std::vector<std::string> names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                names.push_back(w->objectName().toStdString());
        return names;
    };
    std::vector<std::string> duringTheWait;
    app::Started started =
        app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), [&](QWidget& splash) {
            duringTheWait = visibleWindows();
            EXPECT_EQ(splash.size(), QSize(7455 / 15, 4635 / 15));
            testing_ui::SaveScreenshot(splash, "Splash");
            // The flow standards are read after the wait.
            EXPECT_EQ(project.Settings.FlowStandards[0].Name, "");
        });
    EXPECT_EQ(duringTheWait, std::vector<std::string>{"frmSplash"});
    ASSERT_TRUE(started.window);
    EXPECT_TRUE(started.window->isVisible());
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{started.window->objectName().toStdString()});
    EXPECT_NE(project.Settings.FlowStandards[0].Name, "");
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(project.Settings.ProgramVersion, 4.66f);
}

// The program's wait: window events are handled while it waits, and it returns only once
// the clock has run its time.
TEST(Startup, TheSplashWaitHandlesEventsUntilItsTimeIsUp)
{
    testing_ui::App app;
    QWidget splash;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    app::WaitOnClock(30)(splash);
    EXPECT_TRUE(handled);
    EXPECT_GE(clock.elapsed(), 30);
}

}  // namespace

namespace {

// The file commands with the windows the program registers: editors and the report open
// while a project is saved, replaced, read again and the program closed.
TEST(Startup, FileCommandsWithTheRegisteredWindows)
{
    testing_ui::App app;
    const fs::path folder = fs::path(testing::TempDir()) / "withWindows";
    fs::remove_all(folder);
    fs::create_directories(folder);
    Project project;
    settings::SettingsStore store(folder / "settings");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    app::Started started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), {});
    ASSERT_TRUE(started.window);
    shell::ui::MainWindow& main = *started.window;
    auto open = [&main] {
        for (int sc = 1; sc <= 2; ++sc)
            if (shell::ui::NetworkView* editor = main.NetworkEditor(sc))
                editor->Widget()->show();
        main.ViewReport();
        QApplication::processEvents();
    };
    open();
    const std::string path = (folder / "Site.rnm").string();
    seams.saveAnswers.push_back(path);
    prompter.Expect("Create New Project Directory?", prompt::Answer::No);
    main.FileSaveAs();
    ASSERT_EQ(project.Settings.ProjectFileOpen, VbTrue);
    open();
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    main.FileNew();
    open();
    seams.openAnswers.push_back(path);
    main.FileOpen();
    EXPECT_EQ(project.Settings.ProjectFilePath, path);
    open();
    prompter.Expect("Exit Program?", prompt::Answer::Yes);
    EXPECT_TRUE(main.close());
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(prompter.ScriptDone());
    // The questions above and no message besides.
    EXPECT_EQ(prompter.Titles(), (std::vector<std::string>{"Create New Project Directory?", "Save Current Project File",
                                                           "Exit Program?"}));
}

}  // namespace
