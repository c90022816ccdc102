// The program's start: a missing or damaged flow standards file ends it with its
// message and exit code before any main window; a good one opens the main window.
#include "app/Startup.h"

#include "../shell/ui/UiTestSupport.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <fstream>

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
    app::Started started = app::StartRainmere(project, store, prompter, seams, folder, 50);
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

TEST(Startup, GoodStartShowsTheMainWindowWithTheSplashAboveIt)
{
    testing_ui::App app;
    Project project;
    settings::SettingsStore store(fs::path(testing::TempDir()) / "good");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    // A splash time no loaded machine outlasts before the look below.
    app::Started started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), 600000);
    ASSERT_TRUE(started.window);
    EXPECT_TRUE(started.window->isVisible());
    QWidget* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash")
            splash = w;
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(7455 / 15, 4635 / 15));
    testing_ui::SaveScreenshot(*splash, "Splash");
    splash->close();
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(project.Settings.ProgramVersion, 4.66f);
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
    app::Started started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), 0);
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
