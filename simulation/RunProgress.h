#pragma once
// What the runoff drivers show while they run: the status frame of the scenario window
// with its label and its progress bar (counted in simulation years), and the first
// panel of the main window's status bar. The scenario window implements it; between
// blocks of steps the drivers call RefreshWindow, where the window repaints and may
// handle pending events so that it stays responsive. Nothing is called inside the
// step loop itself.
//
// Every member does nothing by default, so a caller without a window passes
// RunProgress{} (or derives and overrides what it records).

#include <string>

namespace rainmere::simulation {

class RunProgress {
public:
    virtual ~RunProgress() = default;

    // FramStatus becomes visible.
    virtual void ShowStatusFrame() {}
    // LblStatus caption, repainted at once.
    virtual void SetStatusLabel(const std::string& /*text*/) {}
    // Text of the first panel of sbStatusBar.
    virtual void SetStatusBarText(const std::string& /*text*/) {}
    // ProgressRun visible with these limits and value (years).
    virtual void ShowProgress(int /*minimum*/, int /*maximum*/, int /*value*/) {}
    // New value of ProgressRun (within its limits).
    virtual void SetProgressValue(int /*value*/) {}
    // The scenario window shows its subbasin area page (navigation tab 1).
    virtual void ShowSubbasinAreaPage() {}
    // The scenario window is repainted; pending events may be handled here.
    virtual void RefreshWindow() {}
};

}  // namespace rainmere::simulation
