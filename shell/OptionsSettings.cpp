#include "shell/OptionsSettings.h"

#include "shell/RecentFiles.h"
#include "shell/ReferenceDatabase.h"
#include "shell/StartUp.h"

#include "model/Project.h"

#include "platform/prompt/Prompter.h"
#include "platform/settings/SettingsStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

namespace rainmere::shell {

namespace fs = std::filesystem;

std::string FormatMinimum(float value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    return buf;
}

bool ParseNumber(const std::string& text, double& value)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const auto last = text.find_last_not_of(" \t");
    const std::string t = text.substr(first, last - first + 1);
    // Digits, one point, an exponent and a sign only: strtod alone would also take
    // "inf", "nan" and hexadecimal forms.
    if (t.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    // A number beyond single precision ("1e39") is no minimum either: the region
    // database keeps singles.
    return end == t.c_str() + t.size() && std::fabs(value) <= std::numeric_limits<float>::max();
}

std::string DriveOf(const std::string& folder)
{
    const fs::path root = fs::path(folder).root_path();
    return root.empty() ? std::string() : root.string();
}

OptionsSettings::OptionsSettings(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter)
    : project_(project), store_(store), prompter_(prompter)
{}

void OptionsSettings::Load()
{
    ProjectSettings& s = project_.Settings;
    std::error_code ec;
    if (s.DataDir.empty() || !fs::is_directory(s.DataDir, ec)) {
        prompter_.Show("Drive or Device Not Available.\n\rDefaulting to Program Directory", "Error",
                       prompt::Icon::Critical);
        s.DataDir = s.ProgramFolder;
    }
    Folder = s.DataDir;
    Drive = DriveOf(Folder);
    chkMinStructureWarn = s.StrSizeCheck != 0;
    txtMinParm = {FormatMinimum(s.StrOrificeCircMinDia), FormatMinimum(s.StrOrificeSlotMinL)};
    KSatUnit = s.KSatFlag == 1 ? 1 : 0;
    OptVurirazLIDDefault = s.VurirazLIDDefault != VbFalse;
    OptLP3Enable = s.LP3Enabled != VbFalse;
}

void OptionsSettings::DriveDefault_Change(const std::string& drive)
{
    std::error_code ec;
    if (fs::is_directory(drive, ec)) {
        Drive = drive;
        Folder = drive;
    }
}

void OptionsSettings::dirDefaultDataDir_Change(const std::string& folder)
{
    Folder = folder;
    Drive = DriveOf(folder);
}

float OptionsSettings::OptionValue(int index) const
{
    return index == 0 ? project_.Settings.StrOrificeCircMinDia : project_.Settings.StrOrificeSlotMinL;
}

void OptionsSettings::txtMinParm_LostFocus(int index, const std::string& text)
{
    if (index < 0 || index > 1)
        return;
    double v = 0;
    txtMinParm[static_cast<std::size_t>(index)] =
        ParseNumber(text, v) ? FormatMinimum(static_cast<float>(v)) : FormatMinimum(OptionValue(index));
}

void OptionsSettings::Optftday_Click(bool selected)
{
    KSatUnit = selected ? 1 : 0;
}

void OptionsSettings::Optinhr_Click(bool selected)
{
    KSatUnit = selected ? 0 : 1;
}

OptionsStore OptionsSettings::Apply()
{
    ProjectSettings& s = project_.Settings;
    // 1. The data folder, with one trailing separator.
    s.DataDir = WithTrailingSeparator(Folder);
    try {
        store_.SaveSetting(AppTitle, "Startup", "DataDir", s.DataDir);
    } catch (const std::exception& e) {
        prompter_.Show(std::string("The data folder could not be stored in the settings:\r\n") + e.what(), "Options",
                       prompt::Icon::Exclamation);
    }
    // 2. The minimums; a box that holds no number, or still the text shown for the current
    // value, keeps that value with its bits.
    StructureMinimums m;
    m.StrSizeCheck = chkMinStructureWarn ? 1 : 0;
    const auto minimum = [this](int index, float current) {
        const std::string& text = txtMinParm[static_cast<std::size_t>(index)];
        double v = 0;
        if (text == FormatMinimum(current) || !ParseNumber(text, v))
            return current;
        return static_cast<float>(v);
    };
    m.StrOrificeCircMinDia = minimum(0, s.StrOrificeCircMinDia);
    m.StrOrificeSlotMinL = minimum(1, s.StrOrificeSlotMinL);
    // 3. The region database, or the per-user copy of its two option tables.
    OptionsStore where = OptionsStore::UserCopy;
    try {
        where = ApplyProgramOptions(project_, m, KSatUnit, RegionWritable && RegionWritable(project_));
    } catch (const std::exception& e) {
        ShowReferenceError(prompter_, e);
    }
    // 4 and 5.
    s.ReportUptoDate = VbFalse;
    s.VurirazLIDDefault = OptVurirazLIDDefault ? VbTrue : VbFalse;
    s.LP3Enabled = OptLP3Enable ? VbTrue : VbFalse;
    return where;
}

}  // namespace rainmere::shell
