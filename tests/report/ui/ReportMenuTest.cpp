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
#include <fstream>
#include <iterator>

using namespace rainmere;

namespace {

// The program as it starts, with a project as if saved in a folder of the test's own:
// the report is built when its window loads.
class ReportMenu : public testing::Test {
protected:
    void SetUp() override
    {
        started_ = app::StartRainmere(project, store, prompter, seams, libbind::ProgramFolder(), {});
        ASSERT_TRUE(started_.window);
        std::filesystem::create_directories(dir);
        project.Settings.ProjectFileOpen = VbTrue;
        project.Settings.ProjectFilePath = (dir / "site.rnm").string();
    }
    shell::ui::MainWindow& Main() { return *started_.window; }
    // View Report; the report window it shows.
    QPointer<QWidget> ViewReport()
    {
        Main().ViewReport();
        QApplication::processEvents();
        QPointer<QWidget> report;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FrmReport" && w->isVisible())
                report = w;
        return report;
    }

    testing_ui::App app;
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("menu_" + name);
    Project project;
    settings::SettingsStore store{std::filesystem::path(testing::TempDir()) / ("settings_" + name)};
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;

private:
    app::Started started_;
};

}  // namespace

TEST_F(ReportMenu, ViewReportOpensTheBuiltReportAndPrintReportPrintsIt)
{
    shell::ui::MainWindow& main = Main();
    QAction* view = main.findChild<QAction*>("mnuFileViewReport");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isEnabled());

    project.Settings.ProjectName = "Menu Project";
    QPointer<QWidget> report = ViewReport();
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

TEST_F(ReportMenu, TextChangedInTheReportIsAskedAboutBeforeViewReportNewOpenOrExitCloseIt)
{
    shell::ui::MainWindow& main = Main();
    main.show();
    QPointer<QWidget> report = ViewReport();
    ASSERT_TRUE(report);
    QTextEdit* box = report->findChild<QTextEdit*>("TxtReport");
    box->moveCursor(QTextCursor::End);
    box->insertPlainText("Checked by J. Doe");
    ASSERT_TRUE(box->document()->isModified());
    auto keeps = [&](const char* command) {
        SCOPED_TRACE(command);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(report);
        EXPECT_TRUE(box->toPlainText().endsWith("Checked by J. Doe"));
    };

    // Each command asks; Cancel keeps the window with its text and ends the command
    // (View Report brings the window to the front instead of building it again).
    const std::string changed = "Save the changed text to the report file siteRPT.RTF?";
    prompter.Expect("Summary Report", prompt::Answer::Cancel, changed);
    main.ViewReport();
    keeps("View Report");
    EXPECT_TRUE(report->isVisible());
    testing_ui::SaveScreenshot(*report, "FrmReport_KeptAfterViewReport");

    prompter.Expect("Save Current Project File", prompt::Answer::No);
    prompter.Expect("Summary Report", prompt::Answer::Cancel, changed);
    main.FileNew();
    keeps("New");
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbTrue) << "the project stays";

    seams.openAnswers.push_back((dir / "other.rnm").string());
    prompter.Expect("Save File", prompt::Answer::No);
    prompter.Expect("Summary Report", prompt::Answer::Cancel, changed);
    main.FileOpen();
    keeps("Open");
    EXPECT_EQ(project.Settings.ProjectFilePath, (dir / "site.rnm").string());

    prompter.Expect("Exit Program?", prompt::Answer::No);
    prompter.Expect("Summary Report", prompt::Answer::Cancel, changed);
    EXPECT_FALSE(main.close());
    keeps("Exit");
    EXPECT_TRUE(main.isVisible());

    // Yes saves the changed text into the report file and the command goes on.
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    prompter.Expect("Summary Report", prompt::Answer::Yes, changed);
    main.FileNew();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(report);
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);
    std::ifstream saved(dir / "siteRPT.RTF", std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(rtf.find("Checked by J. Doe"), std::string::npos);
    EXPECT_TRUE(prompter.ScriptDone());
}
