// Opening a project file: the version rules, the reading of every table into the two
// scenarios and the project settings, and the rewrite of a file of another version in
// the current layout after a checked backup copy.
//
// The file is read into a separate project, which takes the place of the open one only
// when the read is complete; a file that cannot be opened, is refused or turns out to be
// damaged leaves the open project (its file path included) and every file on disk as
// they were, and the user is told why.
#pragma once

#include "platform/prompt/Prompter.h"

#include <string>
#include <string_view>

namespace rainmere {
class Project;
}
namespace rainmere::settings {
class SettingsStore;
}

namespace rainmere::projectfile {

// What the main window shows and does around a read.
class ReadFileHost {
public:
    virtual ~ReadFileHost() = default;
    // The second panel of the status bar: made visible with this text and refreshed.
    virtual void StatusText(const std::string& text) { (void)text; }
    // After a read: the Print Report button is enabled, every window but the main window
    // is closed, and the scenario window is shown maximised on its first tab with the
    // file's title as caption.
    virtual void Opened(const std::string& projectFileTitle) { (void)projectFileTitle; }
    // The recent-file list changed: the File menu shows it again.
    virtual void RecentFilesChanged() {}
};

struct ReadFileServices {
    prompt::Prompter& Prompter;
    ReadFileHost* Host = nullptr;              // none: nothing is shown
    settings::SettingsStore* Store = nullptr;  // none: the recent files are not saved
};

enum class ReadFileResult {
    Opened,   // the project holds the file (rewritten in the current layout when it was of another version)
    Refused,  // the user or the version rules refused the file; nothing changed
    Failed,   // the file could not be opened or read; nothing changed
};

// Box titles and texts of the read.
inline constexpr std::string_view OpenErrorTitle = "Error Opening File";
inline constexpr std::string_view OpenErrorText = "Cannot Open File: ";
inline constexpr std::string_view OpenErrorAdvice =
    "Check that file is Accessible and not Stored on a Write Protected Device, Such as a CD";
inline constexpr std::string_view VersionTitle = "Warning";
inline constexpr std::string_view IncompatibleText =
    "This File was Created with an incompatible Version of Rainmere.\r\n"
    "This version only reads files created using Rainmere V3.0 and Later";
inline constexpr std::string_view Version3Text =
    "This File was Created with Rainmere Version 3.x.\r\n"
    "Files of Version 3.x cannot be Read and Updated by this Version of Rainmere.\r\n"
    "The File was not Changed.";
inline constexpr std::string_view EarlierVersionText = "This File was Created with an Earlier Version of Rainmere.\r\n"
                                                       "Click OK to Read and Update the File or Cancel.";
inline constexpr std::string_view LaterVersionText =
    "This File was Created with a Version of Rainmere Later than the Current Program.\r\n"
    "Reading it with this Version may produce unpredictable results or Crash the Program\r\n"
    "Continue?";
inline constexpr std::string_view UpdateErrorTitle = "File Update Error";
// The box that names the fields whose values a read did not take.
inline constexpr std::string_view RejectedValuesTitle = "Warning";

// The backup path of a file that is rewritten: the path less its last four characters
// (its extension, ".rnm"), followed by "_BAK.RNM"; a path without such an extension is
// kept whole.
std::string BackupFilePath(const std::string& projectFilePath);

// Opens the project file at `projectFilePath` into `project`. On success the project
// holds the file, ProjectFilePath, ProjectFileTitle (its file-name part), FileVersion
// and ProjectFileOpen are set, a file of another version has been backed up and
// rewritten in the current layout (or the user has been told why not, the file then
// left as it was), and the file heads the recent-file list.
ReadFileResult ReadFile(Project& project, const std::string& projectFilePath, const ReadFileServices& services);

}  // namespace rainmere::projectfile
