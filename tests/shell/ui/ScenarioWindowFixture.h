// The program started in a settings folder of the test's own and its main window, for
// the tests of the scenario window in the main window's frame: the test registers the
// scenario window, sets `window` from it and shows the main window with ShowMain.
#pragma once

#include "UiTestSupport.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace rainmere::testing_ui {

class ScenarioWindowFixture : public ::testing::Test {
protected:
    ScenarioWindowFixture() { EXPECT_TRUE(started); }

    // Loads the main window and shows it at the size of the pictures.
    void ShowMain()
    {
        main.Load();
        main.resize(1280, 860);
        main.show();
        QApplication::processEvents();
    }

    App app;
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    settings::SettingsStore store{root / "settings"};
    prompt::ScriptedPrompter prompter;
    ScriptedSeams seams;
    Project project;
    const bool started = shell::StartProgram(project.Settings, store, libbind::ProgramFolder(), prompter);
    shell::ui::MainWindow main{project, store, prompter, seams};
    shell::ui::ScenarioWindow* window = nullptr;
};

}  // namespace rainmere::testing_ui
