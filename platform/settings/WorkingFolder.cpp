#include "platform/settings/WorkingFolder.h"

#include "platform/settings/SettingsStore.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace rainmere::settings {

namespace {

std::mutex& Lock()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& Chosen()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path DefaultFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "Rainmere" / "Work";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "Rainmere" / "Work";
    throw SettingsError("Cannot find the user's working folder: neither XDG_DATA_HOME nor HOME is set");
}

void Make(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw SettingsError("Cannot create the working folder " + folder.string() +
                            (error ? ": " + error.message() : ""));
}

}  // namespace

const std::filesystem::path& WorkingFolder::Path()
{
    std::lock_guard lock(Lock());
    std::optional<std::filesystem::path>& chosen = Chosen();
    if (!chosen) {
        std::filesystem::path folder = DefaultFolder();
        Make(folder);
        chosen = std::move(folder);
    }
    return *chosen;
}

void WorkingFolder::Redirect(const std::filesystem::path& folder)
{
    std::lock_guard lock(Lock());
    Make(folder);
    Chosen() = std::filesystem::absolute(folder);
}

}  // namespace rainmere::settings
