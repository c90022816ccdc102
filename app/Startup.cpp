#include "app/Startup.h"

#include "app/SessionEnd.h"

#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/UiSeams.h"

#include "editors/ui/EditorDoors.h"
#include "editors/ui/LandUseDoors.h"
#include "graphs/ui/Graphs.h"
#include "model/Project.h"
#include "network/NetworkContext.h"
#include "network/StatisticsProcedures.h"
#include "network/ui/NetworkWindow.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/WorkingFolder.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/WindowPlacement.h"
#include "report/ui/FrmReport.h"
#include "shell/StartUp.h"
#include "statistics/ui/FrmSeasonalFrqDurSettings.h"
#include "statistics/ui/FrmTSExpandWait.h"
#include "statistics/ui/FrmWQInput.h"
#include "statistics/ui/FrmWetlandHydroperiod.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace rainmere::app {

namespace {
// The summary report window as the main window reaches it.
class ReportWindow : public report::ui::FrmReport, public shell::ui::ReportView {
public:
    explicit ReportWindow(shell::ui::MainWindow& main) : FrmReport(main.project(), main.prompter()) {}
    QWidget* Widget() override { return this; }
    bool HasSelection() override { return FrmReport::HasSelection(); }
    void Print(QPrinter& printer, bool selectionOnly) override { FrmReport::Print(printer, selectionOnly); }
};

// A network editor as the main window reaches it: loaded when made; closing it brings
// the main window to the front.
class NetworkEditorWindow : public network::ui::NetworkWindow, public shell::ui::NetworkView {
public:
    NetworkEditorWindow(network::NetworkContext& context, int scenarioNo, shell::ui::MainWindow& main)
        : NetworkWindow(context, static_cast<int16_t>(scenarioNo))
    {
        ImportFolder = [&main] { return main.DialogFolder(); };
        QObject::connect(this, &NetworkWindow::Closed, &main, [&main] {
            main.raise();
            main.activateWindow();
        });
        Load();
    }
    QWidget* Widget() override { return this; }
    void PrintDiagram() override { PrintSchematic(); }
    void SetOpenPosition(int leftPos1, int topPos1) override
    {
        LeftPos1 = leftPos1;
        TopPos1 = topPos1;
    }
};
// One statistics context for the program: the run's, of the scenario window that is open.
// The network editors' element statistics, the water-quality window of a link and the
// wetland window work on it, so that what they compute after a run rests on that run (its
// run values expand a compressed run's link series) and shows on the scenario window's
// status controls. Before any scenario window exists a context of their own, without run
// values, stands in.
struct SharedStatistics : network::ElementEditor, network::ElementStatistics {
    explicit SharedStatistics(shell::ui::MainWindow& main)
        : standIn(main.project(), main.prompter(), display, expansion), parent(&main)
    {}
    statistics::StatsContext& Context() { return scenario ? scenario->Run().Statistics() : standIn; }
    network::StatisticsProcedures Procedures() { return network::StatisticsProcedures(Context()); }

    // The water-quality window of the network editors' current link.
    void Show(int32_t, int32_t) override
    {
        const placement::DialogOpener opener(parent);
        statistics::ui::FrmWQInput window(Context(), opener.Parent());
        window.exec();
    }
    void SubbasinFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().SubbasinFloodStats(scenarioNo, id, series, flag);
    }
    void SubbasinDurStatsPre(const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().SubbasinDurStatsPre(id, series, flag);
    }
    void SubbasinDurStatsPost(const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().SubbasinDurStatsPost(id, series, flag);
    }
    void LinkFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().LinkFloodStats(scenarioNo, id, series, flag);
    }
    void LinkDurStatsPre(const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().LinkDurStatsPre(id, series, flag);
    }
    void LinkDurStatsPost(const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().LinkDurStatsPost(id, series, flag);
    }
    bool HasWaterLevelStatistics() const override { return true; }
    void LinkWSELStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) override
    {
        Procedures().LinkWSELStats(scenarioNo, id, series, flag);
    }

    statistics::StatsDisplay display;
    statistics::ui::WindowExpansionView expansion;
    statistics::StatsContext standIn;
    QPointer<QWidget> parent;
    QPointer<shell::ui::ScenarioWindow> scenario;
};

// What the network editors show on the scenario window that is open: the area totals after
// every change of a network or an element, and after an element's statistics the graph
// panel's location list and the storm-export lists; during an import, what it is doing on
// the tools status label. With no scenario window open there is nothing to refresh; the
// window fills them when it loads.
struct ScenarioHost : network::NetworkHost {
    void AreaTotalsChanged() override
    {
        if (scenario)
            scenario->PrePostAreaCompute();
    }
    void SetPreDevList(int16_t graphType) override
    {
        if (scenario)
            scenario->Graphs1()->SetPreDevList(graphType);
    }
    void SetPostDevList(int16_t graphType) override
    {
        if (scenario)
            scenario->Graphs1()->SetPostDevList(graphType);
    }
    void LoadcmboEXTRANObject() override
    {
        if (scenario)
            scenario->LoadcmboEXTRANObject();
    }
    void LoadcmboExtranSubLinkDates() override
    {
        if (scenario)
            scenario->LoadcmboExtranSubLinkDates();
    }
    void ShowImportStatus(const std::string& text) override
    {
        if (scenario)
            scenario->ShowToolsStatus(text);
    }

    QPointer<shell::ui::ScenarioWindow> scenario;
};

// The editor of an area-type facility (compost strip, filter strip, both bioretention kinds,
// porous pavement), whose OK may change an area: the scenario window's totals follow as soon
// as it closes.
struct AreaRefreshingEditor : network::ElementEditor {
    AreaRefreshingEditor(std::shared_ptr<network::ElementEditor> e, std::shared_ptr<network::NetworkHost> h)
        : editor(std::move(e)), host(std::move(h))
    {}
    void Show(int32_t leftPos, int32_t topPos) override
    {
        editor->Show(leftPos, topPos);
        host->AreaTotalsChanged();
    }
    std::shared_ptr<network::ElementEditor> editor;
    std::shared_ptr<network::NetworkHost> host;
};
}  // namespace

void RegisterWindows(shell::ui::MainWindow& main)
{
    // One HSPF parameter window at a time, closed with the project like every adopted window.
    auto hspf = std::make_shared<rainmere::editors::ui::HSPFParmsDoor>(main.project(), main.prompter(),
                                                                       [&main](QWidget* w) { main.AdoptWindow(w); });
    auto shared = std::make_shared<SharedStatistics>(main);
    auto host = std::make_shared<ScenarioHost>();
    main.RegisterScenarioWindow([hspf, shared, host](shell::ui::MainWindow& m) {
        auto* window = new shell::ui::ScenarioWindow(m);
        window->OpenHSPFParms = [hspf] { hspf->Open(); };
        window->OpenSeasonalFrqDur = [&m, window] {
            const placement::DialogOpener opener(window);
            statistics::ui::FrmSeasonalFrqDurSettings seasons(m.project(), m.prompter(), opener.Parent());
            seasons.exec();
        };
        window->OpenWetlandHydroperiod = [shared, window] {
            const placement::DialogOpener opener(window);
            statistics::ui::FrmWetlandHydroperiod wetland(shared->Context(), opener.Parent());
            wetland.exec();
        };
        window->UseExpansionView(shared->expansion);
        shared->scenario = window;
        host->scenario = window;
        return window;
    });
    main.RegisterReportWindow([](shell::ui::MainWindow& m) { return new ReportWindow(m); });
    // Both network editors share one selection state and copy buffer for the program.
    auto editors = std::make_shared<network::NetworkContext>(main.project(), main.prompter());
    rainmere::editors::ui::RegisterStructureEditors(*editors, &main);
    rainmere::editors::ui::RegisterLandUseEditor(*editors, &main);
    editors->Statistics = shared.get();
    editors->RegisterEditor(network::EditorWaterQuality, shared);
    // The land-use dialog tells the host itself; the area-type facility editors do not.
    for (const int kind :
         {LinkTypeCompstrip, LinkTypeFilterStrip, LinkTypeBioRetention, LinkTypePermapave, LinkTypeBioRetentionVAD})
        if (std::shared_ptr<network::ElementEditor> editor = editors->Registered(kind))
            editors->RegisterEditor(kind, std::make_shared<AreaRefreshingEditor>(editor, host));
    editors->Host = host.get();
    main.RegisterNetworkEditor([editors](shell::ui::MainWindow& m, int scenarioNo) {
        return new NetworkEditorWindow(*editors, scenarioNo, m);
    });
}

SplashWait WaitOnClock(int milliseconds)
{
    return [milliseconds](QWidget&) {
        QElapsedTimer clock;
        clock.start();
        for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
            loop.exec();
        }
    };
}

Started StartRainmere(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter,
                      shell::ui::UiSeams& seams, const std::filesystem::path& programFolder,
                      const SplashWait& splashWait)
{
    // The splash first, alone on the screen for its time; whatever the start has to say
    // (a missing or damaged flow standards file) comes after it.
    {
        QPointer<shell::ui::SplashWindow> splash = new shell::ui::SplashWindow;
        splash->show();
        QApplication::processEvents();
        if (splashWait)
            splashWait(*splash);
        delete splash.data();
    }

    Started started;
    // The process's current folder stays as it was: libraries bind from LIB/ by absolute
    // path and work files go to this program's working folder.
    if (!shell::StartProgram(project.Settings, store, programFolder, prompter)) {
        started.exitCode = ExitFlowStandards;
        return started;
    }
    // This program's own work folder, taken at the start, which also clears away the
    // folders of programs that have ended. Should it fail, the first run that needs the
    // folder tries again and reports it.
    try {
        settings::WorkingFolder::Path();
    } catch (const std::exception&) {
    }

    // Every window the program opens keeps inside the work area of its screen.
    if (!qApp->findChild<QObject*>(placement::WorkAreaKeeper::Name, Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new placement::WorkAreaKeeper(qApp));
    started.window = std::make_unique<shell::ui::MainWindow>(project, store, prompter, seams);
    RegisterWindows(*started.window);
    started.window->Load();
    started.window->show();
    // Logout, shutdown and a closed terminal close the main window as File Exit does.
    new SessionEnd(*started.window);
    return started;
}

int RunRainmere(QApplication& app, const SplashWait& splashWait)
{
    // One project, one settings store, one prompter for the life of the program; every
    // window and rule gets them by reference.
    Project project;
    settings::SettingsStore store;
    prompt::QtPrompter prompter;
    shell::ui::QtUiSeams seams;
    Started started = StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), splashWait);
    if (!started.window)
        return started.exitCode;
    prompter.SetParent(started.window.get());
    const int code = app.exec();
    prompter.SetParent(nullptr);
    return code;
}

}  // namespace rainmere::app
