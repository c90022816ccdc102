#pragma once

#include <filesystem>
#include <memory>

class QApplication;

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::settings {
class SettingsStore;
}
namespace rainmere::shell::ui {
class MainWindow;
class UiSeams;
}  // namespace rainmere::shell::ui

namespace rainmere::app {

// The exit code of a start that the flow standards file ended (missing or unreadable).
inline constexpr int ExitFlowStandards = 1;

// The windows of the other folders join the main window here, one line each.
void RegisterWindows(shell::ui::MainWindow& main);

struct Started {
    std::unique_ptr<shell::ui::MainWindow> window;  // none: the program ends with exitCode
    int exitCode = 0;
};

// The whole start but the event loop: the shell's start-up rules (file state, version,
// the flow standards file, whose failure ends the program after its message), the main
// window with its windows registered, loaded and shown. The splash shows for
// `splashMilliseconds` from the start (0: none), above the main window once that is
// open, so that the program is usable at once.
Started StartRainmere(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter,
                      shell::ui::UiSeams& seams, const std::filesystem::path& programFolder, int splashMilliseconds);

// The program: one project, the user's settings store, the Qt message boxes and
// dialogs, StartRainmere, then the event loop. Returns the program's exit code.
int RunRainmere(QApplication& app);

}  // namespace rainmere::app
