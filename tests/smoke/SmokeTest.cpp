#include "app/Startup.h"

#include "../shell/ui/UiTestSupport.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>

// The main window as the program starts it, drawn offscreen; its picture is kept as
// Smoke_MainWindow.png among the build folder's test artifacts.
TEST(Smoke, MainWindowShowsAndDraws)
{
    rainmere::testing_ui::App app;
    rainmere::Project project;
    rainmere::settings::SettingsStore store(std::filesystem::path(testing::TempDir()) / "settings");
    rainmere::prompt::ScriptedPrompter prompter;
    rainmere::testing_ui::ScriptedSeams seams;
    auto started =
        rainmere::app::StartRainmere(project, store, prompter, seams, rainmere::libbind::ProgramFolder(), {});
    ASSERT_TRUE(started.window) << "exit code " << started.exitCode;
    QApplication::processEvents();
    EXPECT_EQ(started.window->objectName(), "frmMain");
    // The frame's maximised scenario window adds its caption: "Rainmere - [New Document]".
    EXPECT_EQ(started.window->windowTitle(), "Rainmere - [New Document]");
    EXPECT_TRUE(started.window->isVisible());
    rainmere::testing_ui::SaveScreenshot(*started.window, "Smoke_MainWindow");
    EXPECT_TRUE(prompter.Messages().empty());
}
