#include "shell/StartUp.h"

#include "shell/FlowStandardsFile.h"
#include "shell/ProgramVersion.h"
#include "shell/RecentFiles.h"

#include "platform/prompt/Prompter.h"
#include "platform/settings/SettingsStore.h"

#include <charconv>
#include <system_error>

namespace rainmere::shell {

std::string WithTrailingSeparator(const std::filesystem::path& folder)
{
    std::string s = folder.string();
    const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
    if (s.empty() || (s.back() != sep && s.back() != '/'))
        s.push_back(sep);
    return s;
}

std::string ResolveDataDir(const settings::SettingsStore& store, const std::string& programFolder)
{
    const std::string stored = store.GetSetting(AppTitle, "Startup", "DataDir", programFolder);
    std::error_code ec;
    if (stored.empty() || !std::filesystem::is_directory(stored, ec))
        return programFolder;
    return stored;
}

std::string ReadRegionsDBConnect(const settings::SettingsStore& store)
{
    return store.GetSetting(AppTitle, "Startup", "RegionsDBConnect", ";PWD=vamex");
}

bool StartProgram(ProjectSettings& s, const settings::SettingsStore& store,
                  const std::filesystem::path& executableFolder, prompt::Prompter& prompter)
{
    s.ProgramFolder = WithTrailingSeparator(executableFolder);
    s.DataDir = ResolveDataDir(store, s.ProgramFolder);
    s.RecentFileList = LoadRecentFiles(store);
    s.LP3TableFileName = "LP3KValueTable.csv";
    s.RegionsDBConnect = ReadRegionsDBConnect(store);
    s.ProgramVersion = ComputeProgramVersion();
    s.RegionsDBName = "ZunRegions.mdb";
    s.UserDBName = "ZunUserData.mdb";
    s.ParameterDBName = s.RegionsDBName;
    s.RegionClimateUser = 1;
    s.ProjectFileOpen = VbFalse;
    s.ScenarioCount = 2;

    const FlowStandardsRead read =
        ReadFlowStandardsFile(std::filesystem::path(s.ProgramFolder) / FlowStandardsFileName);
    if (read.status != FlowStandardsRead::Status::Ok) {
        const ShellMessage m = read.status == FlowStandardsRead::Status::Missing
                                   ? FlowStandardsMissingMessage()
                                   : FlowStandardsReadErrorMessage(read.lastLine);
        prompter.Show(m.text, m.title, prompt::Icon::Critical);
        return false;
    }
    s.FlowStandards = read.flow;
    s.LIDStandards = read.lid;
    return true;
}

namespace {
int ReadInt(const settings::SettingsStore& store, const char* key, int fallback)
{
    const std::string text = store.GetSetting(AppTitle, "Settings", key, "");
    int v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return fallback;
    return v;
}
}  // namespace

MainPlacement LoadMainPlacement(const settings::SettingsStore& store)
{
    const MainPlacement d;
    return {ReadInt(store, "MainLeft", d.left), ReadInt(store, "MainTop", d.top), ReadInt(store, "MainWidth", d.width),
            ReadInt(store, "MainHeight", d.height)};
}

void SaveMainPlacement(settings::SettingsStore& store, const MainPlacement& p, bool minimised)
{
    if (minimised)
        return;
    store.SaveSetting(AppTitle, "Settings", "MainLeft", std::to_string(p.left));
    store.SaveSetting(AppTitle, "Settings", "MainTop", std::to_string(p.top));
    store.SaveSetting(AppTitle, "Settings", "MainWidth", std::to_string(p.width));
    store.SaveSetting(AppTitle, "Settings", "MainHeight", std::to_string(p.height));
}

ExitQuestion ExitPrompt(const ProjectSettings& settings)
{
    ExitQuestion q;
    q.ask = settings.ProjectFileOpen != VbFalse;
    return q;
}

}  // namespace rainmere::shell
