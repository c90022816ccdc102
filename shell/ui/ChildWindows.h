#pragma once
// What the main window needs of the windows that other folders build, and how those
// windows join it.
//
// A folder that builds one of these windows implements the view below on its window
// class and registers a factory with MainWindow (app/ does the wiring, one line per
// window, before the main window loads):
//
//   main.RegisterScenarioWindow([](MainWindow& m) { return new ScenarioWindow(m, ...); });
//
// Until a factory is registered, the menu entries and toolbar buttons that open that
// window are present and disabled. The main window owns every window it creates
// through a factory: it closes them all when a new document starts or a file is read
// (UnloadChildForms), and a closed window is deleted.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace rainmere::projectfile {
class GraphDateSource;
}

namespace rainmere::shell::ui {

class MainWindow;

// The scenario window: the only child inside the main window's frame (QMdiArea).
class ScenarioView {
public:
    virtual ~ScenarioView() = default;
    // The window's widget; the main window puts it into a child window of its frame.
    virtual QWidget* Widget() = 0;
    // The tab strip `TabStripNav` goes to the tab (0 "Project Location", 1 "Scenario",
    // 2 "Simulate", 3 "Graphs", 4 "Tools"); the window takes the focus.
    virtual void ShowTab(int tab) = 0;
    // Moves the focus to the tab strip, so that a text box being edited is validated.
    virtual void FocusTabStrip() = 0;
    // Gives the keyboard focus to the graph panel `Graphs1`.
    virtual void FocusGraphs() = 0;
    // The graph panel's hydrograph dates, which an ordinary save takes first; nothing:
    // the project's own dates.
    virtual projectfile::GraphDateSource* GraphDates() { return nullptr; }
};

// The summary report window (a separate, modeless window).
class ReportView {
public:
    virtual ~ReportView() = default;
    virtual QWidget* Widget() = 0;
    // Whether the report's text box has selected text.
    virtual bool HasSelection() = 0;
    // Prints the selection (selectionOnly) or the whole report.
    virtual void Print(QPrinter& printer, bool selectionOnly) = 0;
};

// A network editor (one per scenario, a separate, modeless window).
class NetworkView {
public:
    virtual ~NetworkView() = default;
    virtual QWidget* Widget() = 0;
    // The editor's "Print..." button (`cmdPrint`).
    virtual void PrintDiagram() = 0;
    // Where the editor opens (`LeftPos1`, `TopPos1`, twips of the screen): taken at its
    // first showing; an editor already shown stays where the user put it.
    virtual void SetOpenPosition(int leftPos1, int topPos1)
    {
        (void)leftPos1;
        (void)topPos1;
    }
};

// Each factory creates its window (loaded, not yet shown) with the main window as the
// place to find the project and the other windows.
using ScenarioWindowFactory = std::function<ScenarioView*(MainWindow&)>;
using ReportWindowFactory = std::function<ReportView*(MainWindow&)>;
using NetworkWindowFactory = std::function<NetworkView*(MainWindow&, int scenarioNo)>;

}  // namespace rainmere::shell::ui
