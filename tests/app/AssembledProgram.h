// The program as `main` assembles it, for the tests that walk the user's road through the
// real windows: app::StartRainmere with the real program folder, LIB/ and reference data,
// the user's settings store of a private home, a scripted prompter and scripted file
// dialogs (nothing else is faked), on an offscreen screen of 1280 x 800 with the main
// window not maximised (or, under cmake/desktop-launcher.sh, on a virtual X display of that
// size with a window manager).
//
//   class MyTest : public testing_app::AssembledProgram {};
//   TEST_F(MyTest, Road)
//   {
//       network::ui::NetworkWindow& post = OpenSchematic(2);
//       const int32_t sub = Drop(post, network::PaletteSubbasin, {80, 80});
//       const int32_t pond = Drop(post, 1, {260, 220});
//       Connect(post, sub, pond);
//       Screenshot("road_post_network");
//   }
//
// Each test process gets a fresh home (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME below the
// test's temporary folder), so settings, recent files and work files are the test's own.
#pragma once

#include "../platform/ui/ActOnModal.h"
#include "../shell/ui/UiTestSupport.h"

#include "app/Startup.h"
#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QLineEdit;

namespace rainmere::shell::ui {
class MainWindow;
class ScenarioWindow;
}  // namespace rainmere::shell::ui
namespace rainmere::network::ui {
class NetworkWindow;
}

namespace rainmere::testing_app {

// The size of the offscreen screen (pixels, 96 dpi).
inline constexpr int ScreenWidth = 1280;
inline constexpr int ScreenHeight = 800;
// The title bar a window manager draws above a window's frame (the offscreen platform has none).
inline constexpr int TitleBarHeight = 24;

// When set, the data folder (XDG_DATA_HOME) PrepareProcess gives the process in place of
// its home's own: a copy of the program started beside another one.
inline constexpr const char* SharedDataHomeVariable = "RAINMERE_TEST_SHARED_DATA_HOME";

// Points the process at a fresh home below `root` and the offscreen platform at a screen of
// ScreenWidth x ScreenHeight; must run before the QApplication is made.
void PrepareProcess(const std::filesystem::path& root);

class AssembledProgram : public ::testing::Test {
public:
    // Runs `trigger`, which opens a modal dialog, and `act` on that dialog once it is up
    // (testing_ui::ActOnModal for any dialog; a test that means a box of one kind names it
    // there). False when the trigger returned without one.
    static bool ActOnModal(const std::function<void()>& trigger, const std::function<void(QDialog&)>& act);

protected:
    AssembledProgram();
    ~AssembledProgram() override;

    shell::ui::MainWindow& Main() { return *started.window; }
    // The scenario window in the main window's frame (made if none is open).
    shell::ui::ScenarioWindow& Scenario();
    QWidget* ScenarioWidget();
    // A control of the scenario window by objectName; fails the test when missing.
    template <typename T>
    T* Control(const char* name);

    // "New" of the File menu (a test scripts the save question where there is one).
    void New();
    // The "Open Schematic" button of scenario 1 ("Predeveloped") or 2 ("Post Developed") on
    // the scenario window's "Scenario" tab; returns the network editor it shows.
    network::ui::NetworkWindow& OpenSchematic(int scenarioNo);
    // A drag of the palette entry `kind` (network::PaletteSubbasin or a link type 0..10)
    // released over the diagram at `at` (viewport pixels). Returns the new node's number
    // (0: none was made).
    int32_t Drop(network::ui::NetworkWindow& window, int16_t kind, QPoint at);
    // The viewport point at the centre of node `nodeId`.
    QPoint NodePoint(network::ui::NetworkWindow& window, int32_t nodeId);
    // A right click on node `nodeId`: the context menu as it leaves it (hidden again).
    void RightClick(network::ui::NetworkWindow& window, int32_t nodeId);
    // Triggers the context menu item `action` (objectName, "mnuPOC2") of node `nodeId`.
    void MenuCommand(network::ui::NetworkWindow& window, int32_t nodeId, const char* action);
    // The same after a right click at `at` (viewport pixels), on a node or on empty area.
    void MenuCommandAt(network::ui::NetworkWindow& window, QPoint at, const char* action);
    // "Link Connection Primary..." of node `from`, then `to` picked in the downstream picker.
    void Connect(network::ui::NetworkWindow& window, int32_t from, int32_t to);
    // A double click on node `nodeId` opens its editor modally; `act` works on it while it
    // is open (and closes it; it is rejected if still open). False when no editor came.
    bool OpenEditor(network::ui::NetworkWindow& window, int32_t nodeId, const std::function<void(QDialog&)>& act);
    // Land use set in code, for tests about what follows it: `pervAcres` of the pervious
    // type `pervType` (0-based) and `impAcres` of the first impervious type, with every
    // component of both counted.
    static void SetLandInCode(Subbasin& sub, int pervType, float pervAcres, float impAcres);
    // The run's period from `firstYear` to `lastYear` set in the year boxes of the
    // "Simulate" tab (each box's leave rule run) and the step of `minutes` picked.
    void SetPeriod(int firstYear, int lastYear, int minutes);
    // The same with the hourly step.
    void SetHourlyPeriod(int firstYear, int lastYear) { SetPeriod(firstYear, lastYear, 60); }
    // The Route button of the "Simulate" tab; returns once the run has ended.
    void Route();

    // The user's typing into `box` of an active window: its text replaced by `text` (an empty
    // `text` deletes it), then Tab leaves the box, so that its own focus-out rule runs.
    static void TypeAndLeave(QLineEdit* box, const QString& text);
    // In the land-use dialog (frmSubbasinArea, open): `acres` typed into the area cell of each
    // land-segment row (1 = first row as on screen), then OK.
    static void EnterLandUse(QDialog& dialog, const std::vector<std::pair<int, double>>& acres);
    // The main window loaded again (hidden, Load, shown) as at a start after it was placed
    // last on a larger screen: 1600 x 1000 pixels at (40, 30).
    void ReloadPlacedOnALargerScreen();
    // Makes `window` the active window and waits until it is.
    static void Activate(QWidget& window);

    // A picture of the whole 1280 x 800 screen: every visible top-level window at its place
    // in its stacking order, under a title bar of TitleBarHeight pixels drawn above its
    // frame as a window manager puts it (on an X display: the screen itself); saved as
    // <name>.png in the test artifacts.
    std::filesystem::path Screenshot(const std::string& name);
    // A picture of one window, as testing_ui::SaveScreenshot.
    static std::filesystem::path Screenshot(QWidget& window, const std::string& name);

    // The top-level windows from the bottom up, as a window manager stacks them: a window
    // goes on top when it is shown or activated.
    class Stacking;
    std::unique_ptr<Stacking> stacking;
    // The visible top-level window on top of that order (nullptr: none).
    QWidget* TopWindow() const;

    const std::filesystem::path root;       // the test's own folder; the private home is below it
    const std::filesystem::path documents;  // the home's documents folder (exists)
    std::unique_ptr<testing_ui::App> app;
    Project project;
    std::unique_ptr<settings::SettingsStore> store;
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    app::Started started;
};

template <typename T>
T* AssembledProgram::Control(const char* name)
{
    T* control = ScenarioWidget()->template findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

}  // namespace rainmere::testing_app
