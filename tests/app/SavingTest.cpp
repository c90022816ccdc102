// Saving through the program as it starts: a save that fails at a save question stops the
// command, a Save As that fails leaves the project with the file it had, and Save As
// replaces an existing project file only after the replace question.
#include "AssembledProgram.h"

#include "graphs/ui/Graphs.h"
#include "model/Project.h"
#include "network/NetworkEditor.h"
#include "network/ui/NetworkWindow.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "projectfile/reader/ProjectReader.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "shell/FileCommands.h"
#include "shell/RecentFiles.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"
#include "shell/ui/UiSeams.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

using namespace rainmere;
namespace fs = std::filesystem;

namespace {

class Saving : public testing_app::AssembledProgram {
protected:
    // Save As into `folder` (the documents folder unless given), answering the new-folder
    // question with `newFolder`.
    std::string SaveAs(const fs::path& file, prompt::Answer newFolder = prompt::Answer::No)
    {
        seams.saveAnswers.push_back(file.string());
        prompter.Expect("Create New Project Directory?", newFolder);
        Main().FileSaveAs();
        EXPECT_TRUE(prompter.ScriptDone());
        return project.Settings.ProjectFilePath;
    }
    // A subbasin drawn in the predeveloped network: work that only memory holds.
    void DrawSubbasin()
    {
        network::ui::NetworkWindow& pre = OpenSchematic(1);
        ASSERT_GT(Drop(pre, network::PaletteSubbasin, {80, 80}), 0);
    }
    int Subbasins() { return static_cast<int>(project.ProjectScenarios(1).Subbasins().Count()); }
    QString Caption()
    {
        const QList<QMdiSubWindow*> subs = Main().Frame()->subWindowList();
        return subs.isEmpty() ? QString() : subs.front()->windowTitle();
    }
    // The subbasins of the predeveloped scenario in a project file.
    static int SubbasinsIn(const fs::path& file)
    {
        Project read;
        prompt::ScriptedPrompter quiet;
        if (projectfile::ReadFile(read, file.string(), projectfile::ReadFileServices{quiet}) !=
            projectfile::ReadFileResult::Opened)
            return -1;
        return static_cast<int>(read.ProjectScenarios(1).Subbasins().Count());
    }
    // The drawn subbasin given a name longer than its field in the file (set in code: the
    // editors keep names to 60 characters), so that the next write fails once it has opened
    // its file.
    void SpoilTheSubbasinName() { project.ProjectScenarios(1).Subbasins().Item("Sub1")->SubbasinName.assign(300, 'x'); }
    std::vector<std::string> FilesIn(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The save question's Yes while the open project's file can no longer be written (a
// folder stands where the file was): the writer's message, then the command stops, so
// that the edit since the save, the project's file and the program stay.
enum class Command { New, Open, RecentFile, ExitMenu, CloseBox };
struct FailedSaveCase {
    const char* name;
    Command command;
    const char* question;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class FailedSaveAtTheQuestion : public Saving, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveAtTheQuestion, StopsTheCommandAndKeepsTheEdits)
{
    const FailedSaveCase& c = GetParam();
    const fs::path other = documents / "other.rnm";
    ASSERT_EQ(SaveAs(other), other.string());
    const fs::path maple = documents / "maple.rnm";
    ASSERT_EQ(SaveAs(maple), maple.string());
    ASSERT_EQ(project.Settings.RecentFileList[1], other.string());
    DrawSubbasin();
    fs::remove(maple);
    fs::create_directory(maple);
    prompter.Clear();

    prompter.Expect(c.question, prompt::Answer::Yes);
    switch (c.command) {
    case Command::New:
        Main().findChild<QAction*>("mnuFileNew")->trigger();
        break;
    case Command::Open:
        seams.openAnswers.push_back(other.string());
        Main().findChild<QAction*>("mnuFileOpen")->trigger();
        break;
    case Command::RecentFile:
        Main().OpenRecentFile(2);
        break;
    case Command::ExitMenu:
        Main().findChild<QAction*>("mnuFileExit")->trigger();
        break;
    case Command::CloseBox:
        Main().close();
        break;
    }
    QApplication::processEvents();

    EXPECT_TRUE(prompter.ScriptDone());
    ASSERT_EQ(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[1].title, "File Write Error");
    EXPECT_TRUE(Main().isVisible()) << "the program still runs";
    EXPECT_EQ(Subbasins(), 1) << "the edit since the save is still there";
    EXPECT_EQ(project.Settings.ProjectFilePath, maple.string());
    EXPECT_EQ(project.Settings.ProjectFileOpen, VbTrue);
    EXPECT_EQ(Caption(), "maple.rnm");
    EXPECT_TRUE(OpenSchematic(1).isVisible()) << "the network editor with the edit stays open";
    if (c.command == Command::ExitMenu)
        Screenshot("failed_save_at_exit_keeps_the_program");

    // Once the file can be written again, the save question's Yes saves and goes on.
    fs::remove(maple);
    ASSERT_EQ(SaveAs(maple), maple.string());
    EXPECT_EQ(SubbasinsIn(maple), 1);
    if (c.command == Command::ExitMenu || c.command == Command::CloseBox) {
        prompter.Expect(c.question, prompt::Answer::Yes);
        Main().close();
        EXPECT_FALSE(Main().isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FailedSaveAtTheQuestion,
                         ::testing::Values(FailedSaveCase{"New", Command::New, "Save Current Project File"},
                                           FailedSaveCase{"Open", Command::Open, "Save File"},
                                           FailedSaveCase{"RecentFile", Command::RecentFile, "Save File"},
                                           FailedSaveCase{"ExitMenu", Command::ExitMenu, "Exit Program?"},
                                           FailedSaveCase{"CloseBox", Command::CloseBox, "Exit Program?"}),
                         [](const ::testing::TestParamInfo<FailedSaveCase>& info) {
                             return std::string(info.param.name);
                         });

// Logout, shutdown or a closed terminal (SIGTERM, SIGHUP) close the main window as File
// Exit does: the Exit question comes; Cancel keeps the program and its edits, Yes saves
// and ends it.
TEST_F(Saving, AnEndingSignalAsksTheExitQuestionAndYesSaves)
{
    const fs::path maple = documents / "maple.rnm";
    ASSERT_EQ(SaveAs(maple), maple.string());
    DrawSubbasin();  // an edit that only memory holds
    ASSERT_EQ(SubbasinsIn(maple), 0);

    prompter.Clear();
    prompter.Expect("Exit Program?", prompt::Answer::Cancel);
    ASSERT_EQ(::raise(SIGHUP), 0);
    QTRY_VERIFY(prompter.ScriptDone());
    QApplication::processEvents();
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(SubbasinsIn(maple), 0);

    prompter.Expect("Exit Program?", prompt::Answer::Yes);
    ASSERT_EQ(::raise(SIGTERM), 0);
    QTRY_VERIFY(!Main().isVisible());
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(prompter.Titles(), (std::vector<std::string>{"Exit Program?", "Exit Program?"}));
    EXPECT_EQ(SubbasinsIn(maple), 1) << "Yes saved the edit";
}

// A signal while a modal window is open (the land-use dialog): the window is not taken from
// under the user; the Exit question comes once it is closed.
TEST_F(Saving, AnEndingSignalWaitsForTheModalWindowOpen)
{
    const fs::path maple = documents / "maple.rnm";
    ASSERT_EQ(SaveAs(maple), maple.string());
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t node = Drop(pre, network::PaletteSubbasin, {80, 80});
    ASSERT_GT(node, 0);
    prompter.Clear();
    prompter.Expect("Exit Program?", prompt::Answer::Yes);
    bool askedMeanwhile = true;
    ASSERT_TRUE(OpenEditor(pre, node, [&](QDialog& landUse) {
        ASSERT_EQ(::raise(SIGTERM), 0);
        QTest::qWait(500);  // the close has had its turns of the event loop
        askedMeanwhile = !prompter.Messages().empty();
        EXPECT_TRUE(landUse.isVisible());
        landUse.reject();
    }));
    EXPECT_FALSE(askedMeanwhile);
    QTRY_VERIFY(!Main().isVisible());
    EXPECT_TRUE(prompter.ScriptDone());
    EXPECT_EQ(SubbasinsIn(maple), 1);
}

// A Save As whose write fails leaves the project's file, the title, the run and report
// states and the recent files as they were, and no file or folder that it made; a later
// Save goes into the project's own file.
TEST_F(Saving, AFailedSaveAsLeavesTheProjectWithTheFileItHad)
{
    const fs::path maple = documents / "maple.rnm";
    ASSERT_EQ(SaveAs(maple), maple.string());
    DrawSubbasin();
    const std::string dataDir = project.Settings.DataDir;
    const auto recent = project.Settings.RecentFileList;
    const std::int16_t report = project.Settings.ReportUptoDate;
    const std::int16_t status1 = project.ProjectScenarios(1).SimUpdateStatus;
    const std::int16_t status2 = project.ProjectScenarios(2).SimUpdateStatus;
    const std::vector<std::string> before = FilesIn(documents);
    SpoilTheSubbasinName();

    struct Target {
        fs::path chosen;
        prompt::Answer newFolder;  // OK: no folder question (something is there: Yes to replacing it)
    };
    fs::create_directory(documents / "busy.rnm");  // there before: stays
    const std::vector<std::string> there = FilesIn(documents);
    for (const Target& t :
         {Target{documents / "target.rnm", prompt::Answer::No}, Target{documents / "fresh.rnm", prompt::Answer::Yes},
          Target{documents / "busy.rnm", prompt::Answer::OK}}) {
        SCOPED_TRACE(t.chosen.string());
        prompter.Clear();
        seams.saveAnswers.push_back(t.chosen.string());
        if (t.newFolder != prompt::Answer::OK)
            prompter.Expect("Create New Project Directory?", t.newFolder);
        else
            prompter.Expect("Confirm Save As", prompt::Answer::Yes);
        Main().FileSaveAs();
        EXPECT_TRUE(prompter.ScriptDone());
        ASSERT_FALSE(prompter.Messages().empty());
        EXPECT_EQ(prompter.Messages().back().title, "File Write Error");
        EXPECT_EQ(project.Settings.ProjectFilePath, maple.string());
        EXPECT_EQ(project.Settings.ProjectFileTitle, "maple.rnm");
        EXPECT_EQ(project.Settings.DataDir, dataDir);
        EXPECT_EQ(project.Settings.RecentFileList, recent);
        EXPECT_EQ(project.Settings.ReportUptoDate, report);
        EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, status1);
        EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, status2);
        EXPECT_EQ(Caption(), "maple.rnm");
        EXPECT_EQ(FilesIn(documents), there) << "nothing made by the failed Save As is left";
    }
    EXPECT_NE(std::find(there.begin(), there.end(), "busy.rnm"), there.end());
    EXPECT_EQ(before.size() + 1, there.size());

    // The recent files kept in the settings, as the next start reads them.
    EXPECT_EQ(store->GetSetting(shell::AppTitle, "RecentFiles", "File1", ""), maple.string());

    // The name mended, Save writes the project's own file.
    project.ProjectScenarios(1).Subbasins().Item("Sub1")->SubbasinName = "Subbasin 1";
    prompter.Clear();
    Main().FileSave();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().text;
    EXPECT_EQ(SubbasinsIn(maple), 1);
}

// Save As does not replace an existing project file unasked: not for a name typed without
// ".rnm" nor with it, and not in the folder of the project's name; the one question is
// asked by Save As (the dialog asks none); No keeps the file and the project in memory as
// they were, Yes replaces the file.
TEST_F(Saving, AnExistingProjectIsReplacedOnlyAfterTheQuestion)
{
    const fs::path maple = documents / "maple.rnm";
    ASSERT_EQ(SaveAs(maple), maple.string());
    const fs::path birch = documents / "birch.rnm";
    ASSERT_EQ(SaveAs(birch), birch.string());
    const fs::path creek = documents / "creek" / "creek.rnm";
    ASSERT_EQ(SaveAs(documents / "creek.rnm", prompt::Answer::Yes), creek.string());
    prompter.Expect("Save Current Project File", prompt::Answer::No);
    New();
    DrawSubbasin();

    for (const auto& [chosen, replaced] :
         {std::pair{documents / "maple", maple}, std::pair{birch, birch}, std::pair{documents / "creek.rnm", creek}}) {
        SCOPED_TRACE(chosen.string());
        const auto recent = project.Settings.RecentFileList;
        seams.saveAnswers.push_back(chosen.string());
        prompter.Expect("Confirm Save As", prompt::Answer::No, replaced.string() + " already exists.");
        Main().FileSaveAs();
        EXPECT_TRUE(prompter.ScriptDone());
        EXPECT_EQ(SubbasinsIn(replaced), 0) << "the file keeps what it held";
        EXPECT_EQ(project.Settings.ProjectFileOpen, VbFalse);
        EXPECT_EQ(project.Settings.RecentFileList, recent);
        EXPECT_EQ(Caption(), "New Document");

        seams.saveAnswers.push_back(chosen.string());
        prompter.Expect("Confirm Save As", prompt::Answer::Yes);
        Main().FileSaveAs();
        EXPECT_TRUE(prompter.ScriptDone());
        EXPECT_EQ(project.Settings.ProjectFilePath, replaced.string());
        EXPECT_EQ(SubbasinsIn(replaced), 1) << "replaced after Yes";
        prompter.Expect("Save Current Project File", prompt::Answer::No);
        New();
        DrawSubbasin();
    }
}

// Save As onto a file that is no project of this layout (another program's file, a project
// file of an older layout) replaces it once the user said Yes: the project is written into
// a new file beside it, which takes its place, and nothing else is left in the folder.
TEST_F(Saving, AFileThatIsNoProjectOfThisLayoutIsReplacedAfterYes)
{
    {
        std::ofstream notes(documents / "notes.rnm");
        notes << "Pond sizing notes, not a project\n";
    }
    projectfile::CreateProjFile1(documents / "older.rnm");  // the first tables only
    const std::vector<std::string> there = FilesIn(documents);
    DrawSubbasin();
    for (const char* name : {"notes", "older"}) {
        SCOPED_TRACE(name);
        const fs::path replaced = documents / (std::string(name) + ".rnm");
        prompter.Clear();
        seams.saveAnswers.push_back((documents / name).string());
        prompter.Expect("Confirm Save As", prompt::Answer::Yes, replaced.string() + " already exists.");
        Main().FileSaveAs();
        EXPECT_TRUE(prompter.ScriptDone());
        for (const prompt::Message& m : prompter.Messages())
            EXPECT_NE(m.title, "File Write Error") << m.text;
        EXPECT_EQ(project.Settings.ProjectFilePath, replaced.string());
        EXPECT_EQ(project.Settings.ProjectFileOpen, VbTrue);
        EXPECT_EQ(Caption(), QString::fromStdString(replaced.filename().string()));
        EXPECT_EQ(SubbasinsIn(replaced), 1);
        EXPECT_EQ(FilesIn(documents), there);
        prompter.Expect("Save Current Project File", prompt::Answer::No);
        New();
        DrawSubbasin();
    }
}

// What the project's text boxes take is saved and comes back: each box takes as much as
// its field keeps, typed or pasted, and a file whose project name field is the older 80
// characters opens and takes a 200-character name at its next save.
class BoxesAndFields : public Saving {
protected:
    // `text` pasted into `box` through Edit Paste, as the user's Ctrl+V.
    void Paste(QWidget* box, const QString& text)
    {
        ASSERT_NE(box, nullptr);
        Activate(*box->window());
        box->setFocus(Qt::OtherFocusReason);
        QApplication::clipboard()->setText(text);
        Main().EditPaste();
        QApplication::processEvents();
    }
    void Reopen(const fs::path& file)
    {
        prompter.Expect("Save Current Project File", prompt::Answer::No);
        New();
        seams.openAnswers.push_back(file.string());
        Main().FileOpen();
        QApplication::processEvents();
        ASSERT_EQ(project.Settings.ProjectFilePath, file.string());
    }
    // The file's ProjInfo made again with the project name field of `size` characters,
    // its row kept.
    static void NarrowProjectName(const fs::path& file, int size)
    {
        db::Database database = db::Database::Open(file, db::Mode::ReadWrite);
        db::TableDef def = database.Definition("ProjInfo");
        std::vector<std::string> names;
        std::vector<db::Value> row;
        {
            db::Recordset rs = database.OpenRecordset("ProjInfo");
            for (const db::Field& f : def.fields) {
                names.push_back(f.name);
                row.push_back(rs.Field(f.name));
            }
        }
        for (db::Field& f : def.fields)
            if (f.name == "ProjectName")
                f.size = size;
        database.DropTable("ProjInfo");
        database.CreateTable(def);
        db::Appender add = database.OpenAppender("ProjInfo", names);
        for (std::size_t i = 0; i < row.size(); ++i)
            add.Set(static_cast<int>(i), row[i]);
        add.Append();
        database.Close();
    }
    static int ProjectNameSize(const fs::path& file)
    {
        const db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
        return database.Definition("ProjInfo").FindField("ProjectName")->size;
    }
};

TEST_F(BoxesAndFields, EveryProjectTextTheBoxesTakeIsSavedAndComesBack)
{
    Scenario().ShowTab(0);
    auto* name = Control<QLineEdit>("TxtName");
    auto* title = Control<QLineEdit>("TxtTitle");
    auto* comments = Control<QPlainTextEdit>("TxtComments");
    const QString longName = QString(230, 'n');
    TypeAndLeave(name, longName);
    EXPECT_EQ(name->text(), QString(200, 'n')) << "the project name takes 200 characters";
    TypeAndLeave(title, QString(70, 't'));
    EXPECT_EQ(title->text(), QString(60, 't'));

    // Comments beyond 200 characters, pasted and then typed, are not taken.
    Paste(comments, QString(150, 'a') + "\n" + QString(150, 'b'));
    EXPECT_EQ(comments->toPlainText(), QString(150, 'a') + "\n" + QString(49, 'b'));
    QTest::keyClicks(comments, "more");
    EXPECT_EQ(comments->toPlainText().size(), 200);
    // Pasted at the start: what comes after the 200th character goes.
    QTextCursor start = comments->textCursor();
    start.setPosition(0);
    comments->setTextCursor(start);
    Paste(comments, "zz");
    EXPECT_EQ(comments->toPlainText(), "zz" + QString(150, 'a') + "\n" + QString(47, 'b'));
    const QString shownComments = comments->toPlainText();

    // The scenario names take what their field keeps (255 characters).
    Scenario().ShowTab(1);
    auto* scenario1 = Control<QLineEdit>("txtScenario1");
    scenario1->selectAll();
    Paste(scenario1, QString(300, 's'));
    EXPECT_EQ(scenario1->text(), QString(255, 's'));

    const fs::path file = documents / "texts.rnm";
    prompter.Clear();
    ASSERT_EQ(SaveAs(file), file.string());
    EXPECT_EQ(prompter.Titles(), std::vector<std::string>{"Create New Project Directory?"}) << "no write error";

    Reopen(file);
    EXPECT_EQ(project.Settings.ProjectName, std::string(200, 'n'));
    EXPECT_EQ(project.Settings.AnalTitle, std::string(60, 't'));
    EXPECT_EQ(QString::fromStdString(project.Settings.Comments), shownComments);
    EXPECT_EQ(project.ProjectScenarios(1).ScenarioName, std::string(255, 's'));
    EXPECT_EQ(Control<QLineEdit>("TxtName")->text(), QString(200, 'n'));
    EXPECT_EQ(Control<QPlainTextEdit>("TxtComments")->toPlainText(), shownComments);
    Scenario().ShowTab(0);
    Screenshot("project_texts_after_reopen");
}

TEST_F(BoxesAndFields, AFileWithTheShorterProjectNameFieldOpensAndTakesALongName)
{
    Scenario().ShowTab(0);
    TypeAndLeave(Control<QLineEdit>("TxtName"), "Maple Creek");
    const fs::path file = documents / "older.rnm";
    ASSERT_EQ(SaveAs(file), file.string());
    NarrowProjectName(file, 80);
    ASSERT_EQ(ProjectNameSize(file), 80);

    Reopen(file);
    EXPECT_EQ(project.Settings.ProjectName, "Maple Creek");
    Scenario().ShowTab(0);
    TypeAndLeave(Control<QLineEdit>("TxtName"), QString(200, 'm'));
    prompter.Clear();
    Main().FileSave();
    EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().text;
    EXPECT_EQ(ProjectNameSize(file), 200) << "the field is widened by the save";
    Reopen(file);
    EXPECT_EQ(project.Settings.ProjectName, std::string(200, 'm'));
}

// What a saved project keeps of the graph panel comes back: the two compliance switches,
// and the hydrograph window, which is left alone until a run gives it bounds; before any
// run a hydrograph says to route the project first.
TEST_F(BoxesAndFields, TheGraphPanelsSwitchesAndHydrographWindowComeBack)
{
    DrawSubbasin();
    Scenario().ShowTab(3);
    graphs::Graphs* panel = Scenario().Graphs1();
    auto check = [&](const char* text) {
        for (QCheckBox* box : panel->findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        ADD_FAILURE() << text;
        return static_cast<QCheckBox*>(nullptr);
    };
    ASSERT_TRUE(check("Show Flow Duration Compliance")->isChecked()) << "the new project's switches";
    ASSERT_FALSE(check("Show LID Duration Compliance")->isChecked());
    check("Show Flow Duration Compliance")->click();
    check("Show LID Duration Compliance")->click();

    for (QRadioButton* option : panel->findChildren<QRadioButton*>())
        if (option->text() == "Hydrographs")
            option->click();
    const QList<QLineEdit*> dates = panel->findChildren<QLineEdit*>();
    ASSERT_EQ(dates.size(), 2);
    TypeAndLeave(dates[0], "01/15/1995");
    TypeAndLeave(dates[1], "02/15/1995");
    ASSERT_GT(panel->PredevelopedList()->count(), 0) << "the subbasin is a location";
    panel->findChild<QPushButton*>("CmdGraphDraw")->click();
    EXPECT_EQ(panel->Drawn().message, "Route the project before drawing hydrographs.");
    EXPECT_TRUE(panel->Drawn().curves.empty());

    const fs::path file = documents / "graphs.rnm";
    ASSERT_EQ(SaveAs(file), file.string());
    Reopen(file);
    Scenario().ShowTab(3);
    panel = Scenario().Graphs1();
    EXPECT_FALSE(check("Show Flow Duration Compliance")->isChecked());
    EXPECT_TRUE(check("Show LID Duration Compliance")->isChecked());
    EXPECT_EQ(project.Settings.ShowFlowComplianceFlag, 0);
    EXPECT_EQ(project.Settings.ShowLIDComplianceFlag, 1);
    for (QRadioButton* option : panel->findChildren<QRadioButton*>())
        if (option->text() == "Hydrographs")
            option->click();
    Screenshot(*panel, "graph_panel_after_reopen");
    const QList<QLineEdit*> shown = panel->findChildren<QLineEdit*>();
    EXPECT_EQ(shown[0]->text(), "01/15/1995");
    EXPECT_EQ(shown[1]->text(), "02/15/1995");

    // Saved again without a run, the file keeps the window.
    Main().FileSave();
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    db::Recordset graphsDat = database.OpenRecordset("GraphsDat");
    EXPECT_EQ(graphsDat.Field("GraphStartDate").AsDate(), db::OleDateFromCivil(1995, 1, 15));
    EXPECT_EQ(graphsDat.Field("GraphEndDate").AsDate(), db::OleDateFromCivil(1995, 2, 15));
    EXPECT_EQ(graphsDat.Field("ShowFlowComplianceFlag").AsLong(), 0);
    EXPECT_EQ(graphsDat.Field("ShowLIDComplianceFlag").AsLong(), 1);
}

// A number beyond single precision typed into an element editor's boxes or a land-use cell
// is taken as the largest single, which the file keeps: the save succeeds and the value
// comes back (before, it became infinite and every save failed on its field).
TEST_F(BoxesAndFields, NumbersBeyondSinglePrecisionAreTakenAsTheFileKeepsThem)
{
    constexpr float largest = std::numeric_limits<float>::max();
    network::ui::NetworkWindow& pre = OpenSchematic(1);
    const int32_t sub = Drop(pre, network::PaletteSubbasin, {80, 80});
    ASSERT_TRUE(OpenEditor(pre, sub, [&](QDialog& d) { EnterLandUse(d, {{1, 1e39}}); }));
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Item("Sub1")->AreaTot(), largest);

    // The trench, filter strip and porous pavement editors take every box as typed (but
    // the pavement's count of cells, which refuses what its 32-bit field cannot hold).
    network::ui::NetworkWindow& post = OpenSchematic(2);
    for (const int16_t kind : {LinkTypeInfiltTrench, LinkTypeFilterStrip, LinkTypePermapave}) {
        const int32_t node = Drop(post, kind, {80 + 60 * kind, 160});
        ASSERT_GT(node, 0);
        prompter.Clear();
        ASSERT_TRUE(OpenEditor(post, node, [&](QDialog& d) {
            for (QLineEdit* box : d.findChildren<QLineEdit*>())
                if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && !box->objectName().contains("Name"))
                    TypeAndLeave(box, kind == LinkTypePermapave && box->objectName() == "TxtGeom(5)" ? "12" : "1e39");
            d.findChild<QPushButton*>("CmdOk")->click();
        }));
        EXPECT_TRUE(prompter.Messages().empty()) << kind << ": " << prompter.Messages().front().text;
    }
    float length = 0, width = 0, slope = 0, rate = 0, cellLength = 0, cellWidth = 0, cellDepth = 0, porosity = 0,
          bedSlope = 0, conductivity = 0;
    std::int32_t cells = 0;
    bool checkDams = false;
    auto pavement = [&] { return project.ProjectScenarios(2).Permapaves().Item(1); };
    ASSERT_EQ(project.ProjectScenarios(2).Permapaves().Count(), 1);
    pavement()->GetDeviceParameters(length, width, slope, rate, cells, cellLength, cellWidth, cellDepth, porosity,
                                    bedSlope, conductivity, checkDams);
    EXPECT_EQ(length, largest);

    const fs::path file = documents / "largest.rnm";
    prompter.Clear();
    ASSERT_EQ(SaveAs(file), file.string());
    EXPECT_EQ(prompter.Titles(), std::vector<std::string>{"Create New Project Directory?"}) << "no write error";
    Reopen(file);
    EXPECT_EQ(project.ProjectScenarios(1).Subbasins().Item("Sub1")->AreaTot(), largest);
    ASSERT_EQ(project.ProjectScenarios(2).Permapaves().Count(), 1);
    pavement()->GetDeviceParameters(length, width, slope, rate, cells, cellLength, cellWidth, cellDepth, porosity,
                                    bedSlope, conductivity, checkDams);
    EXPECT_EQ(length, largest);
}

// The project dialog adds ".rnm" to a name typed without it and asks nothing about the
// file there: Save As asks its one replace question on the path it writes.
TEST_F(Saving, TheProjectDialogAddsTheExtensionAndLeavesTheReplaceQuestionToSaveAs)
{
    const fs::path maple = documents / "maple.rnm";
    ASSERT_EQ(SaveAs(maple), maple.string());
    shell::ui::QtUiSeams dialogs;
    bool overwriteAsked = false;
    QTimer poll;
    poll.setInterval(10);
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            overwriteAsked = true;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (++tries > 500) {
                dialog->reject();  // never left waiting
            } else if (tries == 1) {
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText("maple");
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        }
    });
    poll.start();
    const std::optional<std::string> chosen = dialogs.SaveFileName(&Main(), documents.string(), "");
    poll.stop();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(fs::path(*chosen), maple);
    EXPECT_FALSE(overwriteAsked);
}

}  // namespace
