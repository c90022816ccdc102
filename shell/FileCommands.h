#pragma once
// The rules of the main window's file commands that need no window: the save questions,
// the file state a chosen path gives, the recent-file check and where Save As puts the
// project. The main window shows the dialogs and calls the project file reader and
// writer; what it decides comes from here.

#include <filesystem>
#include <string>

namespace rainmere {
class Project;
struct ProjectSettings;
}  // namespace rainmere
namespace rainmere::prompt {
class Prompter;
enum class Answer;
enum class DefaultButton;
}  // namespace rainmere::prompt

namespace rainmere::shell {

// The commands that first offer to save the open project.
enum class SaveQuestionFor { New, Open, Exit };

struct SaveQuestion {
    std::string title;
    std::string text;
};
SaveQuestion SaveQuestionOf(SaveQuestionFor command);

// Asks the save question of the command while a project file is open (Yes, No, Cancel)
// and returns the answer; with no project file open nothing is asked and the answer is
// No (go on without writing).
prompt::Answer AskSaveQuestion(const ProjectSettings& settings, prompt::Prompter& prompter, SaveQuestionFor command);

// Whether a project with no file holds work that would be lost: an element drawn in
// either network. New, Open, the recent files and Exit then ask the open file's save
// question, and Yes saves through Save As.
bool NewDocumentHasWork(const Project& project);

// The save question of `command` before it replaces or drops the project in memory (New,
// Open and the recent files, Exit): with a project file open the command's question is
// asked as always; with a new document that holds work (NewDocumentHasWork) the same
// question is asked, since there is no other copy of that work; otherwise nothing is
// asked and the answer is No.
prompt::Answer AskSaveBeforeReplacing(const Project& project, prompt::Prompter& prompter,
                                      SaveQuestionFor command = SaveQuestionFor::Open);

// The folder in which the Open and Save As dialogs start: the folder of the open or of
// the last project (`DataDir`) unless that is the program folder, which may be
// read-only and is no place for projects; else the folder of the most recent file;
// else the user's documents folder, else the home folder. A folder that no longer
// exists is passed over.
std::string DialogStartFolder(const ProjectSettings& settings, const std::string& documentsFolder,
                              const std::string& homeFolder);

// The file state a chosen path gives: the path, its file-name part and its folder with
// a trailing separator.
struct ChosenFile {
    std::string path;
    std::string title;
    std::string folder;
};
ChosenFile SplitChosenPath(const std::string& path);

// Whether a recent-file entry names a regular file, at exactly that path: a file whose
// name differs only in case is another project and is never opened in its place.
bool RecentFileExists(const std::string& path);
inline constexpr const char* RecentFileErrorTitle = "File Error";
inline constexpr const char* RecentFileErrorText = "Error Opening File, or File Not Found";

// Where Save As stores the project chosen in the save dialog.
//  - A name typed without the ".rnm" extension gets it (so that the base name, the
//    title less its last four characters, is never cut into the name itself).
//  - When a folder of the base name exists in the chosen folder (compared without
//    regard to case) the project goes into it without asking about the folder.
//  - Otherwise, for a file that does not exist yet, the new-folder question is asked;
//    Yes makes that folder.
//  - A project file that exists at the final path (with the extension added here, in
//    the folder of its name) is replaced only after the replace question, asked once;
//    the save dialog asks none.
// `cancelled` is set when the folder cannot be made (the user has been told) or the
// user would not replace the file: the command ends with nothing changed.
struct SaveAsTarget {
    std::string projectFilePath;
    std::string projectFileTitle;
    std::string dataDir;  // with a trailing separator
    bool cancelled = false;
    // The folder the new-folder question made (empty: none), so that a Save As that
    // fails can take it away again.
    std::string createdFolder;
};
SaveAsTarget PlanSaveAs(const std::string& chosenPath, prompt::Prompter& prompter);

inline constexpr const char* NewFolderTitle = "Create New Project Directory?";
std::string NewFolderQuestionText(const std::string& baseName, const std::string& dataDir);
inline constexpr const char* ReplaceFileTitle = "Confirm Save As";
std::string ReplaceFileQuestionText(const std::string& path);
// The replace question (Yes/No, `defaultButton` taken by Enter) for a file at `path` that
// the program is about to write over; true when there is no such file or the user says Yes.
bool MayReplaceFile(const std::string& path, prompt::Prompter& prompter, prompt::DefaultButton defaultButton);

// What a Save As that fails leaves behind: a project file it created and a folder it
// made for it (once empty) are taken away; a file that was there before stays.
void RemoveFailedSaveAs(const SaveAsTarget& target, bool fileCreated);

// The About box: its title is the application title; the first line names the version.
struct AboutText {
    std::string title;
    std::string text;
};
AboutText AboutBox();

// Help Contents without a help file.
inline constexpr const char* NoHelpText =
    "Unable to display Help Contents. There is no Help associated with this project.";
// The help of the program folder: "help/index.html" (the contents page).
std::filesystem::path HelpFilePath(const std::string& programFolder);

}  // namespace rainmere::shell
