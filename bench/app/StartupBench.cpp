// The start of the program up to the main window shown and painted (no splash): the
// settings, the flow standards file, the main window's load with its new document.
// Run from the program folder after the build (QT_QPA_PLATFORM=offscreen without a
// display).
#include "app/Startup.h"

#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/UiSeams.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

namespace {

class SilentPrompter : public rainmere::prompt::Prompter {
public:
    using Prompter::Ask;
    rainmere::prompt::Answer Ask(const rainmere::prompt::Message&) override { return rainmere::prompt::Answer::OK; }
};

void BM_StartToMainWindowShown(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "StartupBench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const auto settings = std::filesystem::temp_directory_path() / "rainmere_startup_bench";
    for (auto _ : state) {
        rainmere::Project project;
        rainmere::settings::SettingsStore store(settings);
        SilentPrompter prompter;
        rainmere::shell::ui::QtUiSeams seams;
        rainmere::app::Started started =
            rainmere::app::StartRainmere(project, store, prompter, seams, rainmere::libbind::ProgramFolder(), {});
        QApplication::processEvents();
        benchmark::DoNotOptimize(started.window.get());
        state.PauseTiming();
        started.window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(settings);
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace
