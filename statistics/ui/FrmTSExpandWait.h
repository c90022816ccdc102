#pragma once
// The wait window shown while a compressed run's link series is expanded, and the view of
// the program's windows that the expansion asks: the water-quality and wetland windows
// report their own progress, so while either is loaded no wait window is drawn.

#include "simulation/LinkExpansion.h"

#include <QWidget>

#include <memory>

namespace rainmere::statistics::ui {

// "Decompressing Time Series...": borderless, centred on the screen, kept out of the task
// bar, without owner. It has nothing to click; the expansion closes it.
class FrmTSExpandWait : public QWidget {
    Q_OBJECT
public:
    FrmTSExpandWait();
};

// The expansion's view of the program's windows. Loaded windows are found by their names
// ("frmWQInput", "frmWetlandHydroperiod") among the application's windows, so a window of
// either kind opened from anywhere counts.
class WindowExpansionView : public simulation::ExpansionView {
public:
    WindowExpansionView();
    ~WindowExpansionView() override;
    WindowExpansionView(const WindowExpansionView&) = delete;
    WindowExpansionView& operator=(const WindowExpansionView&) = delete;

    bool AnalysisWindowLoaded() const override;
    // Shows the wait window and paints it at once, before the expansion takes the thread.
    void ShowWaitWindow() override;
    void UnloadWaitWindow() override;

private:
    std::unique_ptr<FrmTSExpandWait> wait_;
};

}  // namespace rainmere::statistics::ui
