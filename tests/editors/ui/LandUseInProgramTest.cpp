// The land-segment dialogs as the program reaches them: the scenario window's button
// "Edit HSPF Parameters" and a double click on a subbasin of a network editor.

#include "../../platform/ui/ActOnModal.h"
#include "../../shell/ui/UiTestSupport.h"

#include "editors/ui/LandUseDialogs.h"
#include "network/ui/NetworkWindow.h"

#include "app/Startup.h"
#include "model/Project.h"
#include "model/Subbasin.h"
#include "model/Subbasins.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <filesystem>

using namespace rainmere;

namespace {
editors::ui::FrmHSPFParms* OpenHSPFWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<editors::ui::FrmHSPFParms*>(w); f && f->isVisible())
            return f;
    return nullptr;
}
}  // namespace

TEST(LandUseInProgram, TheScenarioWindowAndTheNetworkEditorOpenTheDialogs)
{
    testing_ui::App app;
    Project project;
    settings::SettingsStore store(std::filesystem::path(testing::TempDir()) / "settings");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    auto started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), {});
    ASSERT_TRUE(started.window);
    shell::ui::MainWindow& main = *started.window;

    shell::ui::ScenarioView* scenario = main.ScenarioWindow();
    ASSERT_NE(scenario, nullptr);
    auto* button = scenario->Widget()->findChild<QPushButton*>("CmdHSPFParms");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Edit HSPF Parameters");
    button->click();
    QPointer<editors::ui::FrmHSPFParms> hspf = OpenHSPFWindow();
    ASSERT_FALSE(hspf.isNull());
    button->click();  // the same window, brought to the front
    EXPECT_EQ(OpenHSPFWindow(), hspf.data());
    EXPECT_EQ(hspf->Grid().Grid().NoPerlnds(), project.Context().NoPerlnds);

    // "Edit..." (here a double click) on a subbasin opens the land-use dialog; its OK
    // renames the node.
    auto* network = qobject_cast<network::ui::NetworkWindow*>(main.NetworkEditor(1)->Widget());
    ASSERT_NE(network, nullptr);
    const int32_t node = network->Editor().Drop(network::PaletteSubbasin, 40, 40);
    ASSERT_GT(node, 0);
    QString title;
    EXPECT_TRUE(testing_ui::ActOnModal<editors::ui::FrmSubbasinArea>(
        [&] { network->Editor().OnNodeDoubleClick(node, 1500, 1500); },
        [&](editors::ui::FrmSubbasinArea& dialog) {
            title = dialog.windowTitle();
            dialog.findChild<QLineEdit*>("TxtSubName")->setText(" Upper Reach ");
            dialog.findChild<QPushButton*>("cmdOK")->click();
        }));
    EXPECT_TRUE(title.startsWith("Subbasin Land Use - "));
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Item(1)->SubbasinName, " Upper Reach ");  // as typed
    EXPECT_EQ(network->Editor().WebView1().GetNodeByID(node)->Text, "Upper Reach");

    // A new document closes the HSPF window without storing.
    main.NewDocument();
    QApplication::processEvents();
    EXPECT_TRUE(hspf.isNull());
}
