#pragma once

#include <filesystem>
#include <functional>
#include <memory>

class QApplication;
class QWidget;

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

// How the start waits while the splash shows, given the splash (shown and painted). The
// program waits SplashMilliseconds on the clock; tests that start the program pass a wait
// of their own, or none (an empty function: the splash closes at once).
using SplashWait = std::function<void(QWidget& splash)>;
inline constexpr int SplashMilliseconds = 3000;
// Returns once the clock has run `milliseconds` from the call, handling window events
// meanwhile.
SplashWait WaitOnClock(int milliseconds);

// The whole start but the event loop, in the program's order: the splash shown, the wait,
// the splash closed; then the shell's start-up rules (file state, version, the flow
// standards file, whose failure ends the program after its message); then the main window
// with its windows registered, loaded and shown, and closed as File Exit closes it when the
// session ends the program (SIGTERM, SIGHUP, the session manager: SessionEnd).
Started StartRainmere(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter,
                      shell::ui::UiSeams& seams, const std::filesystem::path& programFolder,
                      const SplashWait& splashWait);

// The program: one project, the user's settings store, the Qt message boxes and
// dialogs, StartRainmere, then the event loop. Returns the program's exit code.
int RunRainmere(QApplication& app, const SplashWait& splashWait = WaitOnClock(SplashMilliseconds));

}  // namespace rainmere::app
