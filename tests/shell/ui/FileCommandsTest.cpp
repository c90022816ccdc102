// The file commands' rules without a window: the save questions, the recent-file check
// and where Save As puts a project.
#include "shell/FileCommands.h"

#include "model/Links.h"
#include "model/Project.h"
#include "model/ProjectSettings.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;
using prompt::Answer;

namespace {

fs::path Folder(const std::string& name)
{
    const fs::path p = fs::path(testing::TempDir()) / ("filecommands_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

TEST(FileCommands, SaveQuestionsOnlyWhileAFileIsOpen)
{
    ProjectSettings s;
    prompt::ScriptedPrompter prompter;
    EXPECT_EQ(AskSaveQuestion(s, prompter, SaveQuestionFor::New), Answer::No);
    EXPECT_TRUE(prompter.Messages().empty());
    s.ProjectFileOpen = VbTrue;
    prompter.Expect("Save Current Project File", Answer::Yes);
    prompter.Expect("Save File", Answer::Cancel);
    prompter.Expect("Exit Program?", Answer::No);
    EXPECT_EQ(AskSaveQuestion(s, prompter, SaveQuestionFor::New), Answer::Yes);
    EXPECT_EQ(AskSaveQuestion(s, prompter, SaveQuestionFor::Open), Answer::Cancel);
    EXPECT_EQ(AskSaveQuestion(s, prompter, SaveQuestionFor::Exit), Answer::No);
    EXPECT_EQ(prompter.Messages()[0].text, "Save Current File?");
    EXPECT_EQ(prompter.Messages()[1].text, "Save Current File?\r\nClick Ok to Save the Current File");
    EXPECT_EQ(prompter.Messages()[2].text,
              "Save File and Exit?\r\nClick Yes to Save File and Exit, No to Exit without Saving");
    for (const auto& m : prompter.Messages())
        EXPECT_EQ(m.buttons, prompt::Buttons::YesNoCancel);
}

TEST(FileCommands, RecentFileIsTheListedPathOnly)
{
    const fs::path f = Folder("recent");
    std::ofstream(f / "maple.rnm") << "x";
    fs::create_directories(f / "Folder.rnm");
    EXPECT_TRUE(RecentFileExists((f / "maple.rnm").string()));
    EXPECT_FALSE(RecentFileExists((f / "Maple.rnm").string()));  // another project, though its name differs in case
    EXPECT_FALSE(RecentFileExists((f / "MAPLE.RNM").string()));
    EXPECT_FALSE(RecentFileExists((f / "Other.rnm").string()));
    EXPECT_FALSE(RecentFileExists((f / "Folder.rnm").string()));  // a folder is no file
    EXPECT_FALSE(RecentFileExists((f / "gone" / "maple.rnm").string()));
    EXPECT_FALSE(RecentFileExists(""));
}

TEST(FileCommands, SaveAsTargets)
{
    const fs::path f = Folder("saveas");
    const std::string dir = f.string() + "/";
    fs::create_directories(f / "SITE");
    std::ofstream(f / "Pond") << "a plain file, not a folder";
    std::ofstream(f / "Kept.rnm") << "an existing project";
    prompt::ScriptedPrompter prompter;

    // A folder of the base name, found without regard to case: no question.
    SaveAsTarget t = PlanSaveAs(dir + "Site.rnm", prompter);
    EXPECT_EQ(t.projectFilePath, (f / "SITE" / "Site.rnm").string());
    EXPECT_EQ(t.dataDir, (f / "SITE").string() + "/");
    // An existing file: the replace question, Yes keeps the chosen path.
    prompter.Expect(ReplaceFileTitle, Answer::Yes, dir + "Kept.rnm already exists.");
    t = PlanSaveAs(dir + "Kept.rnm", prompter);
    EXPECT_EQ(t.projectFilePath, dir + "Kept.rnm");
    EXPECT_FALSE(t.cancelled);
    // A short name without the extension gets it; No keeps the chosen folder.
    prompter.Expect(NewFolderTitle, Answer::No, "Do you want to create a new Directory called: ab?");
    t = PlanSaveAs(dir + "ab", prompter);
    EXPECT_EQ(t.projectFileTitle, "ab.rnm");
    EXPECT_EQ(t.projectFilePath, dir + "ab.rnm");
    EXPECT_EQ(t.dataDir, dir);
    EXPECT_NE(prompter.Messages().back().text.find("No Stores your project in selected directory:\r\n" + dir),
              std::string::npos);
    // A plain file where the folder would go: Yes cannot make it; told, and nothing is saved.
    prompter.Expect(NewFolderTitle, Answer::Yes);
    t = PlanSaveAs(dir + "Pond.rnm", prompter);
    EXPECT_TRUE(t.cancelled);
    EXPECT_EQ(prompter.Messages().back().icon, prompt::Icon::Critical);
    // Yes makes the folder.
    prompter.Expect(NewFolderTitle, Answer::Yes);
    t = PlanSaveAs(dir + "North.RNM", prompter);
    EXPECT_FALSE(t.cancelled);
    EXPECT_TRUE(fs::is_directory(f / "North"));
    EXPECT_EQ(t.projectFilePath, (f / "North" / "North.RNM").string());
    EXPECT_TRUE(prompter.ScriptDone());
}

// The save dialog asks nothing; Save As asks one replace question whenever a file is
// at the path it writes, whether the dialog returned the name with ".rnm" or without,
// and none when the project goes where no file is (a folder of its name without one).
TEST(FileCommands, SaveAsAsksOnceWhenTheFinalPathHoldsAFile)
{
    const fs::path f = Folder("replace");
    const std::string dir = f.string() + "/";
    std::ofstream(f / "maple.rnm") << "a project";
    fs::create_directories(f / "Site");
    std::ofstream(f / "Site" / "Site.rnm") << "the project in its folder";
    std::ofstream(f / "Site.rnm") << "a file beside that folder";
    fs::create_directories(f / "Creek");
    std::ofstream(f / "Creek.rnm") << "a file beside an empty folder";
    const struct {
        std::string chosen;  // what the dialog returned
        std::string written;
        bool asked;
    } cases[] = {
        {"maple", "maple.rnm", true},        {"maple.rnm", "maple.rnm", true},
        {"Site", "Site/Site.rnm", true},     {"Site.rnm", "Site/Site.rnm", true},
        {"Creek", "Creek/Creek.rnm", false}, {"Creek.rnm", "Creek/Creek.rnm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            prompt::ScriptedPrompter prompter;
            if (c.asked)
                prompter.Expect(ReplaceFileTitle, answer, ReplaceFileQuestionText(dir + c.written));
            const SaveAsTarget t = PlanSaveAs(dir + c.chosen, prompter);
            EXPECT_TRUE(prompter.ScriptDone());
            EXPECT_EQ(prompter.Messages().size(), c.asked ? 1u : 0u);
            EXPECT_EQ(t.projectFilePath, dir + c.written);
            EXPECT_EQ(t.cancelled, c.asked && answer == Answer::No);
            if (c.asked) {
                EXPECT_EQ(prompter.Messages()[0].buttons, prompt::Buttons::YesNo);
            }
        }
    }
}

TEST(FileCommands, AboutNamesTheVersion)
{
    const AboutText about = AboutBox();
    EXPECT_EQ(about.title, "Rainmere");
    EXPECT_EQ(about.text.rfind("Rainmere Version - 4.66\r\n", 0), 0u);
}

}  // namespace

namespace {

// The folder the file dialogs start in, in the order the rule takes them: a usable
// DataDir, the most recent file's folder, the documents folder, the home folder.
TEST(FileCommands, DialogsStartInTheUsersFoldersNeverInTheProgramFolder)
{
    const fs::path root = Folder("dialogstart");
    const std::string program = (root / "program").string() + "/";
    const std::string home = (root / "home").string();
    const std::string documents = (root / "home" / "Documents").string();
    const std::string projects = (root / "projects").string() + "/";
    for (const std::string& f : {program, documents, projects})
        fs::create_directories(f);

    ProjectSettings s;
    s.ProgramFolder = program;
    s.DataDir = projects;
    EXPECT_EQ(DialogStartFolder(s, documents, home), projects);  // the open project's folder

    s.DataDir = program;  // the default of DataDir: passed over
    EXPECT_EQ(DialogStartFolder(s, documents, home), documents + "/");
    s.DataDir = (root / "program").string();  // the same folder written without its separator
    EXPECT_EQ(DialogStartFolder(s, documents, home), documents + "/");

    s.RecentFileList[0] = projects + "Creek.rnm";
    EXPECT_EQ(DialogStartFolder(s, documents, home), projects);  // the last project's folder
    s.RecentFileList[0] = (root / "gone" / "Creek.rnm").string();
    EXPECT_EQ(DialogStartFolder(s, documents, home), documents + "/");
    s.RecentFileList[0] = program + "Inside.rnm";  // a project kept in the program folder
    EXPECT_EQ(DialogStartFolder(s, documents, home), documents + "/");

    fs::remove_all(documents);
    EXPECT_EQ(DialogStartFolder(s, documents, home), home + "/");
}

}  // namespace

namespace {

// Open and the recent files ask before a project replaces one that has a file, or a new
// document that holds an element of either network.
TEST(FileCommands, ReplacingAskedForAFileOrANewDocumentWithWork)
{
    prompt::ScriptedPrompter prompter;
    Project p;
    EXPECT_FALSE(NewDocumentHasWork(p));
    EXPECT_EQ(AskSaveBeforeReplacing(p, prompter), Answer::No);
    EXPECT_TRUE(prompter.Messages().empty());

    p.ProjectScenarios(2).Links().Add("Lnk1");  // a pond in the post-developed network only
    EXPECT_TRUE(NewDocumentHasWork(p));
    prompter.Expect("Save File", Answer::Cancel, "Click Ok to Save the Current File");
    EXPECT_EQ(AskSaveBeforeReplacing(p, prompter), Answer::Cancel);
    // New and Exit ask their own question of an open file about that work.
    prompter.Expect("Save Current Project File", Answer::Yes, "Save Current File?");
    EXPECT_EQ(AskSaveBeforeReplacing(p, prompter, SaveQuestionFor::New), Answer::Yes);
    prompter.Expect("Exit Program?", Answer::No, "Click Yes to Save File and Exit, No to Exit without Saving");
    EXPECT_EQ(AskSaveBeforeReplacing(p, prompter, SaveQuestionFor::Exit), Answer::No);

    Project withFile;
    withFile.Settings.ProjectFileOpen = VbTrue;
    EXPECT_FALSE(NewDocumentHasWork(withFile));  // saved work has its file
    prompter.Expect("Save File", Answer::No);
    EXPECT_EQ(AskSaveBeforeReplacing(withFile, prompter), Answer::No);
    EXPECT_TRUE(prompter.ScriptDone());
}

}  // namespace
