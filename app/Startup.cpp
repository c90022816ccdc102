#include "app/Startup.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/QtPrompter.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QMainWindow>

namespace rainmere::app {

std::unique_ptr<QMainWindow> CreateMainWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName("frmMain");
    window->setWindowTitle("Rainmere");
    window->resize(725, 543);
    return window;
}

int RunRainmere(QApplication& app)
{
    // One project, one settings store, one prompter for the life of the program; every
    // window and rule gets them by reference.
    Project project;
    settings::SettingsStore store;
    prompt::QtPrompter prompter;
    if (!shell::StartProgram(project.Settings, store, libbind::ProgramFolder(), prompter))
        return 0;

    auto window = CreateMainWindow();
    prompter.SetParent(window.get());
    window->show();
    return app.exec();
}

}  // namespace rainmere::app
