#pragma once
// The main window `frmMain`: the frame of the scenario window (a QMdiArea), the menus,
// the toolbar `tbToolBar`, the status bar `sbStatusBar` and the file commands New,
// Open, the recent files, Save, Save As, View Report, Print Report and Exit, the Edit
// commands, Options, Help Contents and About.
//
// The rules it follows are in shell/ (FileCommands, StartUp, RecentFiles,
// ProjectDefaults); the project file reader and writer do the reading and writing.
// Windows of other folders join through the factories of ChildWindows.h.

#include "shell/ui/ChildWindows.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <array>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::settings {
class SettingsStore;
}
namespace rainmere::shell {
enum class SaveQuestionFor;
}

namespace rainmere::shell::ui {

class UiSeams;

// The placement in pixels (15 twips make one pixel) kept on one of the screens: when
// less than a usable part of its title area (100 by 30 pixels) lies on any screen, it
// goes to the first screen at the default position, no larger than that screen. A
// size below 100 by 50 pixels takes the default size.
QRect BringOntoScreen(const QRect& stored, const std::vector<QRect>& screens);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter, UiSeams& seams,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Registration of the windows other folders build (before Load). A registered
    // factory enables the entries that open its window.
    void RegisterScenarioWindow(ScenarioWindowFactory factory);
    void RegisterReportWindow(ReportWindowFactory factory);
    void RegisterNetworkEditor(NetworkWindowFactory factory);

    // The window's load: placement from the settings store (kept on a screen), the
    // help file, the recent-file entries and a new document.
    void Load();

    Project& project() { return project_; }
    prompt::Prompter& prompter() { return prompter_; }
    settings::SettingsStore& store() { return store_; }
    UiSeams& seams() { return seams_; }

    // ---- Commands (menus and toolbar) ----------------------------------------------
    void FileNew();
    void FileOpen();
    void OpenRecentFile(int position);  // 1 to 6
    void FileSave();
    void FileSaveAs();
    void ViewReport();
    void PrintReport();
    void FileExit();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void ShowOptions();
    void HelpContents();
    void HelpAbout();
    // The toolbar's action by key (also "New" and "Network", which no button carries).
    void ToolbarKey(const QString& key);

    // ---- Used by the project file reader and by other windows ---------------------
    void NewDocument();
    // Closes every window the main window holds but itself: the frame's children and
    // every adopted window.
    void UnloadChildForms();
    void RecentFileMenuUpdate();
    // A panel of the status bar (1 to 3; 1 and 2 carry progress texts).
    void SetStatusText(int panel, const QString& text);

    // A window of the frame (QMdiArea); the frame owns it.
    QMdiSubWindow* AddMdiChild(QWidget* widget);
    // A separate top-level window that closes with the project (map viewers, editors);
    // deleted when closed.
    void AdoptWindow(QWidget* window);

    // The scenario window, loaded when it is not (nullptr while none is registered).
    ScenarioView* ScenarioWindow();
    // The network editor of the scenario, loaded (not shown) when it is not; nullptr
    // while none is registered.
    NetworkView* NetworkEditor(int scenarioNo);

    // The folder in which the project and export dialogs start (never the program
    // folder): the open or last project's folder, else the user's documents folder.
    std::string DialogFolder() const;

    QMdiArea* Frame() { return frame_; }
    QString HelpFile() const { return helpFile_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void UpdateCommandStates();
    void SetPrintEnabled(bool enabled);
    void SetHelpFile();
    void OpenScenarioWindow(const QString& caption);
    void SetScenarioCaption(const QString& caption);
    void ShowScenarioTab(int tab);
    void FocusScenarioTabStrip();
    ReportView* LoadReportWindow();
    // Closes the report window as its own Close does, so that it asks about text the
    // user changed in it; false when it stays open (the user cancelled).
    bool CloseReportWindow();
    // The project written into its file (the writer tells the user of a failure).
    // `intoNewFile`: the file there is replaced by a new one written beside it (Save As
    // onto a file the user agreed to replace, whatever that file holds).
    bool WriteProject(bool intoNewFile = false);
    // The save question of `command` before the project in memory is replaced or dropped
    // (New, Open, a recent file, Exit): an open file is written into itself, a new
    // document with work in it is saved through Save As. False when the command ends
    // (Cancel, or that Save As was not completed).
    bool OfferSaveBeforeReplacing(SaveQuestionFor command);
    // Save As; false when it was cancelled or its file could not be made or written.
    bool SaveAs();
    void ReadProject(const std::string& path);
    void SavePlacement();
    // At load: a stored (or the default) size too small for the scenario window grows
    // to show it whole, as far as the work area allows; the window scrolls beyond that.
    void GrowToShowScenarioWindow();

    class FileHost;

    Project& project_;
    settings::SettingsStore& store_;
    prompt::Prompter& prompter_;
    UiSeams& seams_;
    std::unique_ptr<FileHost> fileHost_;

    ScenarioWindowFactory scenarioFactory_;
    ReportWindowFactory reportFactory_;
    NetworkWindowFactory networkFactory_;

    QMdiArea* frame_ = nullptr;
    QPointer<QMdiSubWindow> scenarioSub_;
    ScenarioView* scenario_ = nullptr;  // valid while scenarioSub_ is
    QPointer<QWidget> reportWidget_;
    ReportView* report_ = nullptr;  // valid while reportWidget_ is
    std::array<QPointer<QWidget>, 2> networkWidgets_;
    std::array<NetworkView*, 2> networks_{};
    std::vector<QPointer<QWidget>> adopted_;

    QAction* mnuFileNew_ = nullptr;
    QAction* mnuFileViewReport_ = nullptr;
    QAction* mnuFilePrint_ = nullptr;
    std::array<QAction*, 6> recentActions_{};
    QToolBar* toolBar_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QString helpFile_;
    bool printEnabled_ = false;
    bool closing_ = false;
};

}  // namespace rainmere::shell::ui
