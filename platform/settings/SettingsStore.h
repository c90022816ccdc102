#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rainmere::settings {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-user settings store: a value by application title, section and key, kept
// in one small text file per application title in the store's folder (by default
// the user's config folder, $XDG_CONFIG_HOME or ~/.config, below "Rainmere").
// Tests construct it over a temporary folder.
//
// Titles, sections and keys are the program's own names; a name holding a line break,
// '=', '[' or ']' is refused. Values are single-line texts (line breaks are refused).
class SettingsStore {
public:
    // Over the user's config folder.
    SettingsStore();
    // Over the given folder (created when the first setting is saved).
    explicit SettingsStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // The stored value, or `defaultValue` when there is none.
    std::string GetSetting(std::string_view appTitle, std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    // Stores the value (the file is rewritten whole, through a temporary file).
    void SaveSetting(std::string_view appTitle, std::string_view section, std::string_view key, std::string_view value);
    // Removes one key; removing a key that is not there does nothing.
    void DeleteSetting(std::string_view appTitle, std::string_view section, std::string_view key);

    // The user's config folder for Rainmere ($XDG_CONFIG_HOME/Rainmere or ~/.config/Rainmere).
    static std::filesystem::path UserConfigFolder();

private:
    std::filesystem::path FileOf(std::string_view appTitle) const;
    std::filesystem::path folder_;
};

}  // namespace rainmere::settings
