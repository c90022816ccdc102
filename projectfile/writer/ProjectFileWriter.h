// Saving the whole project into its project file (which must have the layout of a
// new file): every table the writer fills is emptied and filled again in a fixed
// order, all inside one transaction, so that a save either stores the whole project
// or leaves the file as it was.
#pragma once

#include "model/ProjectSettings.h"

#include "platform/prompt/Prompter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rainmere {
class Project;
}

namespace rainmere::projectfile {

// The progress mark of the status bar (U+0081 in UTF-8): one when writing begins and
// one more after each of 61 tables.
inline constexpr std::string_view ProgressMark = "\xC2\x81";

// What the main window shows of a save.
class FileWriteProgress {
public:
    virtual ~FileWriteProgress() = default;
    // The second panel of the status bar: made visible with this text and refreshed.
    virtual void StatusText(const std::string& text) = 0;
    // After a successful save: the Print Report button is enabled and the scenario
    // window takes the file's title as its caption.
    virtual void Saved(const std::string& projectFileTitle) { (void)projectFileTitle; }
};

// The hydrograph date window of the graph panel, taken at the start of an ordinary save.
class GraphDateSource {
public:
    virtual ~GraphDateSource() = default;
    // The dates in the panel's two date boxes; false when a box holds no date.
    virtual bool GetGraphDates(OleDate& GraphStartDate, OleDate& GraphEndDate) = 0;
};

// In place of the graph panel while there is none: the dates the project holds.
class ProjectGraphDates : public GraphDateSource {
public:
    explicit ProjectGraphDates(const ProjectSettings& settings) : settings_(settings) {}
    bool GetGraphDates(OleDate& GraphStartDate, OleDate& GraphEndDate) override
    {
        GraphStartDate = settings_.GraphStartDate;
        GraphEndDate = settings_.GraphEndDate;
        return true;
    }

private:
    const ProjectSettings& settings_;
};

struct FileWriteServices {
    prompt::Prompter& Prompter;
    FileWriteProgress* Progress = nullptr;  // none: nothing is shown
    GraphDateSource* GraphDates = nullptr;  // none: the project's own dates
};

// Messages of a failed save (title "File Write Error", critical icon).
inline constexpr std::string_view FileWriteErrorTitle = "File Write Error";
inline constexpr std::string_view OpenFailedText = "Error Opening or Writing to Data File";
inline constexpr std::string_view WriteFailedText = "Error Writing to Data File";

// Writes the project into the file at project.Settings.ProjectFilePath. UpdateFileVersion
// 0 is an ordinary save, which first takes the hydrograph window from the graph panel;
// 1 the rewrite of a file of another version, which writes the dates as they stand.
//
// On success the file holds the project, ProjectFileOpen is set and the progress is
// told; returns true. When the file cannot be opened, or anything fails once it is open
// (a missing table, a value its field refuses, a full disk, a count the layout cannot
// hold), the file keeps its previous content, the user is told and false is returned;
// ProjectFileOpen stays as it was.
bool FileWrite(Project& project, std::int16_t UpdateFileVersion, const FileWriteServices& services);

// The same into a new, empty file in the current layout made beside the file at
// ProjectFilePath (its name followed by ".new"), which then takes that file's place:
// for a file the user agreed to replace whatever it holds (another program's file, a
// project of another layout) and for the rewrite of a file of another version. Any
// failure leaves the file as it was and no new file beside it; the user is told as by
// FileWrite.
bool FileWriteReplacing(Project& project, std::int16_t UpdateFileVersion, const FileWriteServices& services);

}  // namespace rainmere::projectfile
