#pragma once
// The scenario window `frmTimeseries`: the child of the main window's frame in which the
// user sets up and runs a project. Five tabs (TabStripNav): 0 "Project Location" (project
// texts, climate source and region, site value), 1 "Scenario" (scenario names, the network
// editors), 2 "Simulate" (time step, period, status, statistics scope, Route, area summary),
// 3 "Graphs" (the graph panel Graphs1), 4 "Tools" (parameter region, export lists).
//
// A thin view: the climate, region, period and time-step rules are shell::ScenarioSettings,
// the run is run::RunCommand, the graphs are graphs::Graphs. The window implements the run's
// window interface (status frame, progress in years, the network editors, its export lists
// and the graph panel) and keeps itself painted while a run is under way; Route is refused
// while one runs, and the status frame's Cancel stops it between blocks.

#include "shell/ScenarioSettings.h"
#include "shell/ui/ChildWindows.h"

#include "run/RunCommand.h"

#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rainmere::graphs {
class Graphs;
struct StormExportSource;
}  // namespace rainmere::graphs

namespace rainmere::shell::ui {

class ScenarioWindow : public QWidget, public ScenarioView, public run::RunWindow {
    Q_OBJECT
public:
    explicit ScenarioWindow(MainWindow& main);
    ~ScenarioWindow() override;

    // Form_Load: the rules' load, then every control filled from the settings.
    void Load();

    // The size that shows every tab whole (the window scrolls when it gets less).
    QSize sizeHint() const override;

    // ScenarioView
    QWidget* Widget() override { return this; }
    void ShowTab(int tab) override;
    void FocusTabStrip() override;
    void FocusGraphs() override;
    // The hydrograph dates typed in the graph panel, which a save takes.
    projectfile::GraphDateSource* GraphDates() override;

    // The Route button.
    void CmdRoute_Click();
    run::RunCommand& Run() { return *run_; }
    graphs::Graphs* Graphs1() const { return graphs_; }
    QTabWidget* Tabs() const { return tabs_; }

    // Part of the run's window interface.
    void ShowStatusFrame() override;
    void HideStatusFrame() override;
    void SetStatusLabel(const std::string& text) override;
    void SetStatusBarText(const std::string& text) override;
    void ShowProgress(int minimum, int maximum, int value) override;
    void SetProgressValue(int value) override;
    void ShowSubbasinAreaPage() override;
    void RefreshWindow() override;
    void ShowNetworkEditor(std::int16_t scenarioNo) override;
    void LoadScenarioExportList() override;
    void LoadExtranLists() override;
    void ShowComplianceGraph(const run::ComplianceGraph& graph) override;
    bool CancelRequested() override { return cancel_; }
    void SetCancelEnabled(bool enabled) override;
    statistics::StatsDisplay& StatsStatus() override;

    // The tools status label LblStatusTools shows `text` in its frame FramStatusTools,
    // painted at once (work that reports here does not return to the event loop between
    // its steps); an empty text clears the label and hides the frame.
    void ShowToolsStatus(const std::string& text);
    // The area summary of both scenarios (PrePostAreaCompute), shown on tab 2.
    void PrePostAreaCompute();
    // The two storm-export lists of the Tools tab, filled from the statistics computed.
    void LoadcmboEXTRANObject();
    void LoadcmboExtranSubLinkDates();
    // "Export Simulated Timeseries to ASCII File": the selected element's series to the
    // file the save dialog names.
    void CmdExportQ_Click();
    // "Export Storm Hydrographs": every subbasin's and link's hydrographs around the annual
    // peaks of the element picked for the storm dates, and the flood hydrograph of one
    // element around the typed date, to the files the save dialog names.
    void cmdExportAllHydrographs_Click();
    void cmdExportSingleSubbasin_Click();

    // The button `CmdHSPFParms` ("..." beside "Edit HSPF Parameters") opens the HSPF
    // parameter window through this door, which app/ sets.
    std::function<void()> OpenHSPFParms;
    // The "..." buttons `cmdSeasonalFrqDur` and `cmdWLHydroperiod` show the season window
    // and the wetland window modally through these doors, which app/ sets.
    std::function<void()> OpenSeasonalFrqDur;
    std::function<void()> OpenWetlandHydroperiod;
    // "Export Seasonal Peak Flow and Antecedent Rainfall": the seasonal peaks of the last
    // run with the rainfall before each, to the .csv file the save dialog names.
    void cmdExportPeakPPT_Click();

protected:
    // The editors change areas while this window waits behind them: coming back to it
    // (its window activated, or shown again) fills the area summary anew.
    bool event(QEvent* e) override;
    // The year boxes' rule runs whenever the focus leaves them.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The rule of the start (or end) year box for the text it holds, then the window shown.
    void LeaveYearBox(bool start);
    class Status;
    class PanelDates;
    QWidget* BuildLocationTab();
    QWidget* BuildScenarioTab();
    QWidget* BuildSimulateTab();
    QWidget* BuildToolsTab();
    void BuildSeasonWetlandFrames(QWidget* page, QGridLayout* grid);
    // Every control that shows a rule's state, filled again from it (signals blocked).
    void ShowRules();
    // The tools status "Computing..." shown and painted before an export's long work.
    void ShowToolsComputing();
    // The rules of the storm length and storm date boxes on leaving them, their text as the
    // rules left it.
    void LeaveStormLengthBox();
    void LeaveStormDateBox();
    // Both storm exports: the boxes' rules, then the export with the run values and the
    // save dialog of the storm files, the tools status shown while it writes.
    void RunStormExport(const std::function<void(const graphs::StormExportSource&)>& exportFiles);

    MainWindow& main_;
    Project& project_;
    std::unique_ptr<ScenarioSettings> rules_;
    std::unique_ptr<Status> status_;  // before run_, which takes it
    std::unique_ptr<run::RunCommand> run_;
    std::unique_ptr<PanelDates> graphDates_;
    bool cancel_ = false;

    QTabWidget* tabs_ = nullptr;
    // Tab 0
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
    QPlainTextEdit* txtComments_ = nullptr;
    QRadioButton* optExtended_ = nullptr;
    QRadioButton* optStaData_ = nullptr;
    QRadioButton* optUserData_ = nullptr;
    QCheckBox* chkDualClimate_ = nullptr;
    QGroupBox* framClimateRegion_ = nullptr;
    QComboBox* cmboClimeDefault_ = nullptr;
    QLabel* lblSelectClimateRegion_ = nullptr;
    QGroupBox* framClimateRegionPost_ = nullptr;
    QComboBox* cmboClimePost_ = nullptr;
    QGroupBox* framPPTCalc_ = nullptr;
    QLineEdit* txtLat_ = nullptr;
    QLineEdit* txtLong_ = nullptr;
    QLabel* lblComputedPPT_ = nullptr;
    QLabel* lblPPTCalc_ = nullptr;
    QGroupBox* framStaScaleData_ = nullptr;
    QLineEdit* txtSite_ = nullptr;
    QLabel* lblFile24hr25Yr_ = nullptr;
    QLabel* lblPPTScaleFact_ = nullptr;
    QLabel* lblPrecipSta_ = nullptr;
    QLabel* lblEvapSta_ = nullptr;
    QLabel* lblPPTSpan_ = nullptr;
    QLabel* lblEvapSpan_ = nullptr;
    // Tab 1
    QLineEdit* txtScenario_[2] = {nullptr, nullptr};
    // Tab 2
    QComboBox* cmboTS_ = nullptr;
    QLabel* lblPrecipDescript_ = nullptr;
    QLabel* lblEvapDescript_ = nullptr;
    QLineEdit* txtStart_ = nullptr;
    QLineEdit* txtEnd_ = nullptr;
    QLabel* lblNoSimDays_ = nullptr;
    QLabel* lblFileStart_ = nullptr;
    QLabel* lblFileEnd_ = nullptr;
    QGroupBox* framStatus_ = nullptr;
    QProgressBar* progressRun_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QRadioButton* optStatsComplyOnly_ = nullptr;
    QRadioButton* optStatsAll_ = nullptr;
    QPushButton* cmdRoute_ = nullptr;
    QLabel* areaLabels_[2][3] = {};
    // Tab 3
    graphs::Graphs* graphs_ = nullptr;
    // Tab 4
    QComboBox* cmboROParm_ = nullptr;
    QGroupBox* framStatusTools_ = nullptr;
    QLabel* lblStatusTools_ = nullptr;
    QComboBox* cmboScenarioExport_ = nullptr;
    std::vector<ListEntry> exportEntries_;
    QRadioButton* optExportFreq_[5] = {};
    QRadioButton* optMax_ = nullptr;
    QRadioButton* optMin_ = nullptr;
    QRadioButton* optAverage_ = nullptr;
    QComboBox* cmboExtranSubLinkDates_ = nullptr;
    QComboBox* cmboEXTRANObject_ = nullptr;
    QLineEdit* txtNoTSEXTRANExport_ = nullptr;
    QLineEdit* txtEXTRANSubbasinDate_ = nullptr;
    std::vector<ListEntry> extranObjectEntries_, extranDateEntries_;
};

}  // namespace rainmere::shell::ui
