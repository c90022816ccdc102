// The report window as the program's main window opens and prints it.

#include "../ReportFixture.h"

#include "../../shell/ui/UiTestSupport.h"

#include "app/Startup.h"
#include "model/Project.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTextEdit>

#include <filesystem>

using namespace rainmere;

TEST(ReportMenu, ViewReportOpensTheBuiltReportAndPrintReportPrintsIt)
{
    testing_ui::App app;
    Project project;
    settings::SettingsStore store(std::filesystem::path(testing::TempDir()) / "settings");
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    auto started = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), 0);
    ASSERT_TRUE(started.window);
    shell::ui::MainWindow& main = *started.window;
    QAction* view = main.findChild<QAction*>("mnuFileViewReport");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isEnabled());

    // A project as if saved: the report is built when the window loads.
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "menu";
    std::filesystem::create_directories(dir);
    project.Settings.ProjectFileOpen = VbTrue;
    project.Settings.ProjectFilePath = (dir / "site.rnm").string();
    project.Settings.ProjectName = "Menu Project";
    main.ViewReport();
    QApplication::processEvents();
    QPointer<QWidget> report;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FrmReport" && w->isVisible())
            report = w;
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->findChild<QTextEdit*>("TxtReport")->toPlainText().contains("Project Name:    \tMenu Project"));
    EXPECT_TRUE(std::filesystem::exists(dir / "siteRPT.RTF"));

    seams.printAnswers.push_back(false);
    // After the report, the schematics of the network editors are offered.
    prompter.Expect("Print Schematic?", prompt::Answer::No);
    prompter.Expect("Print Schematic?", prompt::Answer::No);
    main.PrintReport();
    EXPECT_TRUE(std::filesystem::exists(testing_ui::ArtifactFolder() / "print.pdf"));
    EXPECT_EQ(prompter.Titles(), (std::vector<std::string>{"Print Schematic?", "Print Schematic?"}));
    delete report.data();
}
