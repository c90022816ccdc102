#pragma once

#include <memory>

class QApplication;
class QMainWindow;

namespace rainmere::app {

// The program's main window as start-up shows it. Kept apart from main() so that the
// smoke test builds exactly the window the program shows.
std::unique_ptr<QMainWindow> CreateMainWindow();

// The whole start: the user's settings store, the message-box service, the shell's
// start-up rules (which may end the program after their message), then the main window
// and the event loop. Returns the program's exit code.
int RunRainmere(QApplication& app);

}  // namespace rainmere::app
