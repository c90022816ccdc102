#include "../ReportFixture.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "report/ui/FrmReport.h"
#include "report/ui/TextDocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace rainmere;
using namespace rainmere::report;
using namespace rainmere::report::testing;
using rainmere::prompt::Answer;

namespace {

// One application per test, gone before the process ends.
struct App {
    int argc = 1;
    char name[16] = "FrmReportTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

std::filesystem::path ArtifactFolder()
{
    const std::filesystem::path folder(RAINMERE_ARTIFACT_DIR);
    std::filesystem::create_directories(folder);
    return folder;
}

void SaveScreenshot(QWidget& window, const std::string& name)
{
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString((ArtifactFolder() / (name + ".png")).string())));
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class T>
T* Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

std::unique_ptr<Project> ProjectIn(const std::string& folder)
{
    auto project = MakeReportProject();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / folder;
    std::filesystem::create_directories(dir);
    project->Settings.ProjectFilePath = (dir / "Site 4.rnm").string();
    return project;
}

}  // namespace

TEST(FrmReport, WithoutAProjectFileTheBoxAsksForOne)
{
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    QPointer<ui::FrmReport> window = new ui::FrmReport(project, prompter, ReportNow);
    EXPECT_EQ(window->windowTitle(), "Summary Report");
    QTextEdit* box = Child<QTextEdit>(*window, "TxtReport");
    EXPECT_EQ(box->toPlainText(), "Project File Must be Saved before Viewing Report");
    EXPECT_EQ(box->document()->begin().begin().fragment().charFormat().fontFamilies().toStringList().front(),
              "Courier New");
    Child<QPushButton>(*window, "CmdRefresh")->click();
    EXPECT_EQ(box->toPlainText(), "Project File Must be Saved before Viewing Report");
    EXPECT_TRUE(Child<QRadioButton>(*window, "OptReportOutput2")->isChecked());
    EXPECT_TRUE(prompter.Messages().empty());
    delete window.data();
}

TEST(FrmReport, LoadShowsTheReportAndRefreshBuildsItWithTheNewChoices)
{
    App app;
    auto project = ProjectIn("load");
    project->Settings.ReportLIDDurOutput = 0;
    prompt::ScriptedPrompter prompter;
    QPointer<ui::FrmReport> window = new ui::FrmReport(*project, prompter, ReportNow);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    EXPECT_TRUE(Child<QRadioButton>(*window, "OptReportOutput2")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*window, "chkFlowDurOutput")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*window, "chkLIDDurOutput")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(*window, "OptReportOutput3")->text(),
              "Full Output (Includes Stat Tables,  Hydraulic Rating Tables)");

    QTextEdit* box = Child<QTextEdit>(*window, "TxtReport");
    const QString built = box->toPlainText();
    EXPECT_TRUE(built.startsWith(QString::fromUtf8(" \u2014\u2014\u2014")));
    EXPECT_TRUE(built.contains("Input File Name: \tSite 4.rnm"));
    EXPECT_FALSE(built.contains("Annual Maxima Flow Data"));
    EXPECT_FALSE(box->document()->isModified());
    const std::filesystem::path file = project->Settings.ReportFilePath;
    EXPECT_EQ(file.filename(), "Site 4RPT.RTF");
    EXPECT_TRUE(std::filesystem::exists(file));
    SaveScreenshot(*window, "FrmReport");

    // The shown report keeps the model's styles: the banner bold, centred, 14 points;
    // the failing criterion red.
    const QTextBlock banner = box->document()->begin();
    EXPECT_EQ(banner.blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(banner.begin().fragment().charFormat().fontPointSize(), 14);
    EXPECT_EQ(banner.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    bool redFail = false;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith("Percent Excursion"))
            redFail = b.begin().fragment().charFormat().foreground().color() == QColor(255, 0, 0);
    EXPECT_TRUE(redFail);

    // A choice is stored at once and shows after Refresh.
    QTest::mouseClick(Child<QRadioButton>(*window, "OptReportOutput3"), Qt::LeftButton);
    QTest::mouseClick(Child<QCheckBox>(*window, "chkLIDDurOutput"), Qt::LeftButton);
    EXPECT_EQ(project->Settings.ReportOutputLevel, 3);
    EXPECT_EQ(project->Settings.ReportLIDDurOutput, 1);
    EXPECT_EQ(box->toPlainText(), built);
    Child<QPushButton>(*window, "CmdRefresh")->click();
    EXPECT_TRUE(box->toPlainText().contains("Annual Maxima Flow Data"));
    EXPECT_TRUE(box->toPlainText().contains("**** LID Duration Performance ****"));
    EXPECT_NE(ReadFile(file).find("Annual Maxima Flow Data"), std::string::npos);
    EXPECT_TRUE(prompter.Messages().empty());

    Child<QPushButton>(*window, "CmdClose")->click();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(FrmReport, ChangedTextIsAskedAboutBeforeRefreshOrCloseDiscardsIt)
{
    App app;
    auto project = ProjectIn("changed");
    prompt::ScriptedPrompter prompter;
    QPointer<ui::FrmReport> window = new ui::FrmReport(*project, prompter, ReportNow);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTextEdit* box = Child<QTextEdit>(*window, "TxtReport");
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "Checked by J. Doe");
    ASSERT_TRUE(box->document()->isModified());

    // Refresh, No: the changed text stays.
    prompter.Expect("Summary Report", Answer::No, "Refresh builds the report again");
    Child<QPushButton>(*window, "CmdRefresh")->click();
    EXPECT_TRUE(box->toPlainText().endsWith("Checked by J. Doe"));
    SaveScreenshot(*window, "FrmReport_ChangedText");

    // Close, Cancel: the window stays.
    prompter.Expect("Summary Report", Answer::Cancel, "Save the changed text to the report file Site 4RPT.RTF?");
    Child<QPushButton>(*window, "CmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());

    // Close, Yes: the changed text goes into the report file and the window closes.
    prompter.Expect("Summary Report", Answer::Yes);
    Child<QPushButton>(*window, "CmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    const std::string saved = ReadFile(project->Settings.ReportFilePath);
    EXPECT_NE(saved.find("Checked by J. Doe"), std::string::npos);
    EXPECT_NE(saved.find("\\'97"), std::string::npos);  // the em dashes of the banner
    EXPECT_TRUE(prompter.ScriptDone());
}

TEST(FrmReport, RefreshWithoutChangesAsksNothingAndAFailedSaveIsShown)
{
    App app;
    auto project = ProjectIn("failed");
    project->Settings.ProjectFilePath = (std::filesystem::path(::testing::TempDir()) / "gone" / "x.rnm").string();
    prompt::ScriptedPrompter prompter;
    QPointer<ui::FrmReport> window = new ui::FrmReport(*project, prompter, ReportNow);
    ASSERT_EQ(prompter.Titles(), std::vector<std::string>{"Documentation File"});
    Child<QPushButton>(*window, "CmdRefresh")->click();
    EXPECT_EQ(prompter.Titles(), (std::vector<std::string>{"Documentation File", "Documentation File"}));
    EXPECT_TRUE(Child<QTextEdit>(*window, "TxtReport")->toPlainText().contains("PRECIPITATION INPUT"));
    delete window.data();
}

TEST(FrmReport, PrintsTheWholeReportOrTheSelection)
{
    App app;
    auto project = ProjectIn("print");
    prompt::ScriptedPrompter prompter;
    QPointer<ui::FrmReport> window = new ui::FrmReport(*project, prompter, ReportNow);
    const std::filesystem::path all = ArtifactFolder() / "FrmReport_All.pdf";
    const std::filesystem::path part = ArtifactFolder() / "FrmReport_Selection.pdf";
    EXPECT_FALSE(window->HasSelection());
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(all.string()));
        window->Print(printer, false);
    }
    QTextEdit* box = Child<QTextEdit>(*window, "TxtReport");
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
    box->setTextCursor(cursor);
    EXPECT_TRUE(window->HasSelection());
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(part.string()));
        window->Print(printer, true);
    }
    ASSERT_TRUE(std::filesystem::exists(all));
    ASSERT_TRUE(std::filesystem::exists(part));
    // The whole report runs to several pages, three lines to one.
    EXPECT_GT(std::filesystem::file_size(all), 2 * std::filesystem::file_size(part));
    delete window.data();
}

TEST(TextDocument, ModelToQtAndBackKeepsEveryStyle)
{
    App app;
    auto project = MakeReportProject();
    ReportDocument doc;
    doc.Paragraphs.resize(2);
    doc.Paragraphs[0].Alignment = AlignCentre;
    doc.Paragraphs[0].IndentPoints = 1;
    doc.Paragraphs[0].TabStopsTwips = {720, 1440};
    report::Run a;
    a.Text = "A\tb";
    a.Bold = true;
    a.FontSize = 14;
    report::Run b;
    b.Text = "\u2014 red";
    b.FontName = "Courier";
    b.FontSize = 9;
    b.Color = ColorRed;
    doc.Paragraphs[0].Runs = {a, b};
    report::Run empty;
    empty.Text = "";
    doc.Paragraphs[1].Runs = {empty};
    QTextDocument qt;
    ui::FillTextDocument(doc, qt);
    const ReportDocument back = ui::FromTextDocument(qt);
    ASSERT_EQ(back.Paragraphs.size(), 2u);
    const Paragraph& p = back.Paragraphs[0];
    EXPECT_EQ(p.Alignment, AlignCentre);
    EXPECT_EQ(p.IndentPoints, 1);
    EXPECT_EQ(p.TabStopsTwips, (std::vector<int>{720, 1440}));
    ASSERT_EQ(p.Runs.size(), 2u);
    EXPECT_EQ(p.Runs[0].Text, "A\tb");
    EXPECT_TRUE(p.Runs[0].Bold);
    EXPECT_EQ(p.Runs[0].FontSize, 14);
    EXPECT_EQ(p.Runs[0].FontName, "Arial");
    EXPECT_EQ(p.Runs[1].Text, "\u2014 red");
    EXPECT_EQ(p.Runs[1].FontName, "Courier");
    EXPECT_EQ(p.Runs[1].Color, ColorRed);
    EXPECT_FALSE(p.Runs[1].Bold);
    EXPECT_EQ(back.Paragraphs[1].Text(), "");
}
