#include "shell/FileCommands.h"

#include "shell/ProgramVersion.h"
#include "shell/RecentFiles.h"
#include "shell/StartUp.h"

#include "model/Project.h"
#include "model/ProjectSettings.h"

#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

namespace rainmere::shell {

namespace fs = std::filesystem;

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of `folder` named `name` without regard to case, if any (the exact name first).
std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(folder / name, ec))
        return folder / name;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return std::nullopt;
    for (const fs::directory_entry& e : it)
        if (EqualIgnoringCase(e.path().filename().string(), name))
            return e.path();
    return std::nullopt;
}

}  // namespace

SaveQuestion SaveQuestionOf(SaveQuestionFor command)
{
    switch (command) {
    case SaveQuestionFor::New:
        return {"Save Current Project File", "Save Current File?"};
    case SaveQuestionFor::Open:
        return {"Save File", "Save Current File?\r\nClick Ok to Save the Current File"};
    case SaveQuestionFor::Exit:
        break;
    }
    const ExitQuestion exit;
    return {exit.title, exit.text};
}

prompt::Answer AskSaveQuestion(const ProjectSettings& settings, prompt::Prompter& prompter, SaveQuestionFor command)
{
    if (settings.ProjectFileOpen == VbFalse)
        return prompt::Answer::No;
    const SaveQuestion q = SaveQuestionOf(command);
    return prompter.Ask(q.text, q.title, prompt::Buttons::YesNoCancel, prompt::Icon::Question);
}

bool NewDocumentHasWork(const Project& project)
{
    if (project.Settings.ProjectFileOpen != VbFalse)
        return false;
    for (int16_t sc = 1; sc <= 2; ++sc) {
        const RainmereClass& scenario = project.ProjectScenarios(sc);
        if (scenario.Subbasins().Count() > 0 || scenario.Links().Count() > 0)
            return true;
    }
    return false;
}

prompt::Answer AskSaveBeforeReplacing(const Project& project, prompt::Prompter& prompter, SaveQuestionFor command)
{
    if (project.Settings.ProjectFileOpen == VbFalse && !NewDocumentHasWork(project))
        return prompt::Answer::No;
    const SaveQuestion q = SaveQuestionOf(command);
    return prompter.Ask(q.text, q.title, prompt::Buttons::YesNoCancel, prompt::Icon::Question);
}

namespace {

// The same folder, written with or without a trailing separator, or through links.
bool SameFolder(const std::string& a, const std::string& b)
{
    std::error_code ea, eb;
    const fs::path pa = fs::weakly_canonical(fs::path(a), ea);
    const fs::path pb = fs::weakly_canonical(fs::path(b), eb);
    auto trimmed = [](fs::path p) {
        std::string t = p.string();
        while (t.size() > 1 && (t.back() == '/' || t.back() == static_cast<char>(fs::path::preferred_separator)))
            t.pop_back();
        return t;
    };
    return !ea && !eb && trimmed(pa) == trimmed(pb);
}

bool IsFolder(const std::string& folder)
{
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder, ec);
}

}  // namespace

std::string DialogStartFolder(const ProjectSettings& s, const std::string& documentsFolder,
                              const std::string& homeFolder)
{
    auto usable = [&s](const std::string& folder) {
        return IsFolder(folder) && (s.ProgramFolder.empty() || !SameFolder(folder, s.ProgramFolder));
    };
    if (usable(s.DataDir))
        return s.DataDir;
    if (fs::path(s.RecentFileList[0]).has_parent_path()) {
        const std::string last = WithTrailingSeparator(fs::path(s.RecentFileList[0]).parent_path());
        if (usable(last))
            return last;
    }
    if (IsFolder(documentsFolder))
        return WithTrailingSeparator(documentsFolder);
    return WithTrailingSeparator(homeFolder);
}

ChosenFile SplitChosenPath(const std::string& path)
{
    const fs::path p(path);
    return {path, p.filename().string(), WithTrailingSeparator(p.parent_path())};
}

bool RecentFileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string NewFolderQuestionText(const std::string& baseName, const std::string& dataDir)
{
    return "Do you want to create a new Directory called: " + baseName +
           "?\r\nYes creates a new directory and stores your project file there, \r\nNo Stores your project in "
           "selected directory:\r\n" +
           dataDir;
}

std::string ReplaceFileQuestionText(const std::string& path)
{
    return path + " already exists.\r\nDo you want to replace it?";
}

bool MayReplaceFile(const std::string& path, prompt::Prompter& prompter, prompt::DefaultButton defaultButton)
{
    std::error_code ec;
    if (!fs::exists(path, ec))
        return true;
    return prompter.Ask(ReplaceFileQuestionText(path), ReplaceFileTitle, prompt::Buttons::YesNo,
                        prompt::Icon::Exclamation, defaultButton) == prompt::Answer::Yes;
}

SaveAsTarget PlanSaveAs(const std::string& chosenPath, prompt::Prompter& prompter)
{
    std::string path = chosenPath;
    const std::string name = fs::path(path).filename().string();
    if (name.size() < 4 || !EqualIgnoringCase(name.substr(name.size() - 4), ".rnm"))
        path += ".rnm";
    const ChosenFile chosen = SplitChosenPath(path);
    SaveAsTarget t{chosen.path, chosen.title, chosen.folder, false, {}};
    const std::string base = t.projectFileTitle.substr(0, t.projectFileTitle.size() - 4);
    // The one replace question, on the path that is written: the dialog asks none (a
    // platform dialog asks before it adds ".rnm", about another file).
    auto asked = [&](SaveAsTarget target) {
        if (!MayReplaceFile(target.projectFilePath, prompter, prompt::DefaultButton::Second))
            target.cancelled = true;
        return target;
    };

    std::error_code ec;
    // Only a folder can take the project; a plain file of that name is no candidate.
    const std::optional<fs::path> existing = EntryIgnoringCase(t.dataDir, base);
    if (existing && fs::is_directory(*existing, ec)) {
        t.projectFilePath = (*existing / t.projectFileTitle).string();
        t.dataDir = WithTrailingSeparator(*existing);
        return asked(t);
    }
    if (fs::exists(t.projectFilePath, ec))
        return asked(t);
    const prompt::Answer a = prompter.Ask(NewFolderQuestionText(base, t.dataDir), NewFolderTitle,
                                          prompt::Buttons::YesNo, prompt::Icon::Question);
    if (a != prompt::Answer::Yes)
        return t;
    const fs::path folder = fs::path(t.dataDir) / base;
    fs::create_directory(folder, ec);
    if (ec) {
        prompter.Show("The directory " + folder.string() + " could not be created:\r\n" + ec.message() +
                          "\r\nThe project was not saved.",
                      NewFolderTitle, prompt::Icon::Critical);
        t.cancelled = true;
        return t;
    }
    t.projectFilePath = (folder / t.projectFileTitle).string();
    t.dataDir = WithTrailingSeparator(folder);
    t.createdFolder = folder.string();
    return t;
}

void RemoveFailedSaveAs(const SaveAsTarget& target, bool fileCreated)
{
    std::error_code ec;
    if (fileCreated)
        fs::remove(target.projectFilePath, ec);
    if (!target.createdFolder.empty())
        fs::remove(target.createdFolder, ec);  // only while empty
}

AboutText AboutBox()
{
    return {AppTitle, std::string("Rainmere Version - ") + VersionDigits() +
                          "\r\n\r\nContinuous Runoff Time Series Model\r\n"
                          "Stormwater facility design by continuous hydrologic simulation."};
}

fs::path HelpFilePath(const std::string& programFolder)
{
    return fs::path(programFolder) / "help" / "index.html";
}

}  // namespace rainmere::shell
