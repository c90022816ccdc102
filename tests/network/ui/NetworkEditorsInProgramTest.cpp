// The network editors as the program's main window reaches them.

#include "../../platform/ui/ActOnModal.h"
#include "../../shell/ui/UiTestSupport.h"

#include "network/ui/NetworkWindow.h"

#include "app/Startup.h"
#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <filesystem>

using namespace rainmere;

TEST(NetworkEditorsInProgram, LoadedByTheMainWindowPrintedByPrintReportClosedByNew)
{
    testing_ui::App app;
    Project project;
    settings::SettingsStore store(std::filesystem::path(testing::TempDir()) / "settings");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    auto started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), {});
    ASSERT_TRUE(started.window);
    shell::ui::MainWindow& main = *started.window;

    shell::ui::NetworkView* view = main.NetworkEditor(2);
    ASSERT_NE(view, nullptr);
    auto* window = qobject_cast<network::ui::NetworkWindow*>(view->Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmZunNetworkPost");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Scenario 2 : " + project.ProjectScenarios(2).ScenarioName);  // loaded, not shown
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(project.Settings.CurrentScenarioNo, 2);
    window->Editor().Drop(LinkTypeStructure, 40, 40);

    // Print Report prints the schematic of each scenario the user says Yes to.
    project.Settings.ProjectFileOpen = VbTrue;
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "program";
    std::filesystem::create_directories(dir);
    project.Settings.ProjectFilePath = (dir / "site.rnm").string();
    const std::filesystem::path pdf = dir / "schematic.pdf";
    window->PrintToPdf = QString::fromStdString(pdf.string());
    seams.printAnswers.push_back(false);
    prompter.Expect("Print Schematic?", prompt::Answer::No, "Print Pre Developed Watershed Schematic?");
    prompter.Expect("Print Schematic?", prompt::Answer::Yes, "Print Post Developed Watershed Schematic?");
    main.PrintReport();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(main.NetworkEditor(2), view);

    // A new document closes the editors; the copy buffer of the old project is empty.
    window->Editor().WebView1().Nodes()[0]->Selected = true;
    window->Editor().Copy();
    QPointer<QWidget> before = window;
    main.NewDocument();
    EXPECT_TRUE(before.isNull());
    auto* fresh = qobject_cast<network::ui::NetworkWindow*>(main.NetworkEditor(2)->Widget());
    fresh->Editor().Paste();
    EXPECT_EQ(project.ProjectScenarios(2).Links().Count(), 0);
}

TEST(NetworkEditorsInProgram, ALinksWaterQualityItemOpensItsWindowAndWaterLevelsAreOffered)
{
    testing_ui::App app;
    Project project;
    settings::SettingsStore store(std::filesystem::path(testing::TempDir()) / "settings-wq");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    auto started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), {});
    ASSERT_TRUE(started.window);
    auto* window = qobject_cast<network::ui::NetworkWindow*>(started.window->NetworkEditor(2)->Widget());
    ASSERT_NE(window, nullptr);
    network::NetworkEditor& editor = window->Editor();
    const int32_t node = editor.Drop(LinkTypeStructure, 40, 40);
    ASSERT_EQ(project.ProjectScenarios(2).Links().Count(), 1);
    const Link& pond = *project.ProjectScenarios(2).Links().Item(1);
    ASSERT_EQ(pond.IconID, node);
    editor.RightPress(node);
    editor.OnMouseUp(true, false);
    EXPECT_TRUE(editor.Menu("mnuLinkWQStats")->Enabled);
    EXPECT_TRUE(editor.Menu("mnuLinkWSELStats")->Enabled);

    // The item opens the link's water-quality window modally; it closes when the user does.
    std::string caption;
    EXPECT_TRUE(testing_ui::ActOnModal([&] { editor.LinkWQStats(); },
                                       [&](QDialog& open) {
                                           caption = open.windowTitle().toStdString();
                                           testing_ui::SaveScreenshot(open, "frmWQInputFromNetworkEditor");
                                           open.close();
                                       },
                                       [](const QDialog& open) { return open.objectName() == "frmWQInput"; }));
    EXPECT_EQ(caption, "Water Quality Data - " + pond.LinkName);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
