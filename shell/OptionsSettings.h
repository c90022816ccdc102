#pragma once
// The rules of the options dialog: what it shows when it loads, how the minimum-size
// boxes take a value, and what Apply stores where (the data folder in the settings
// store, the structure minimum sizes and the conductivity unit in the region database
// or its per-user copy, the LID criterion and the log-Pearson switch in the project).

#include "shell/ProgramOptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace rainmere {
class Project;
}
namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::settings {
class SettingsStore;
}

namespace rainmere::shell {

// "0.00": two decimals, C locale.
std::string FormatMinimum(float value);
// The number a box holds (surrounding blanks allowed), or false.
bool ParseNumber(const std::string& text, double& value);

class OptionsSettings {
public:
    OptionsSettings(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter);

    // The load: the data folder (an unavailable one is reported and replaced by the
    // program folder), the check box, both boxes, the unit, the LID criterion and the
    // log-Pearson switch.
    void Load();

    // The drive list moved: the folder list follows when it can, else stays.
    void DriveDefault_Change(const std::string& drive);
    // The folder list's choice.
    void dirDefaultDataDir_Change(const std::string& folder);
    // A box lost the focus: a number is shown as "0.00", anything else gives the current
    // option value again.
    void txtMinParm_LostFocus(int index, const std::string& text);
    void Optftday_Click(bool selected);
    void Optinhr_Click(bool selected);

    // Apply (also the first half of OK). Returns where the structure minimums and the
    // unit went; a failure to write them is shown and the rest still applies.
    OptionsStore Apply();

    // Whether the region database can be written; a test sets its own answer.
    std::function<bool(const Project&)> RegionWritable = RegionDatabaseWritable;

    // ---- What the dialog shows -------------------------------------------------------
    std::string Drive;   // DriveDefault
    std::string Folder;  // dirDefaultDataDir
    bool chkMinStructureWarn = true;
    std::array<std::string, 2> txtMinParm{".5", "0.25"};
    std::int16_t KSatUnit = 0;  // 1 feet per day, 0 inches per hour
    bool OptVurirazLIDDefault = true;
    bool OptLP3Enable = true;

private:
    float OptionValue(int index) const;

    Project& project_;
    settings::SettingsStore& store_;
    prompt::Prompter& prompter_;
};

// The drive part of a folder: its root ("/" here; "C:\" on a drive-letter system).
std::string DriveOf(const std::string& folder);

}  // namespace rainmere::shell
