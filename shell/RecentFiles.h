#pragma once
// The six most recently used project files, newest first, kept in the settings store
// under "RecentFiles"/"File1".."File6".

#include <array>
#include <string>

namespace rainmere::settings {
class SettingsStore;
}

namespace rainmere::shell {

inline constexpr const char* AppTitle = "Rainmere";
using RecentFileArray = std::array<std::string, 6>;  // element [i - 1] = position i

RecentFileArray LoadRecentFiles(const settings::SettingsStore& store);

// Puts `path` first: an entry already in the list (exact, case-sensitive match) moves
// to the top, otherwise every entry moves down and the sixth drops out. The six
// positions are then saved.
void RecentFileListUpdate(RecentFileArray& list, const std::string& path, settings::SettingsStore& store);

// The text of a recent-file menu entry: the whole path when shorter than 51
// characters, else "..." followed by its last 47 characters (characters of the UTF-8
// path, not bytes).
std::string RecentFileMenuLabel(const std::string& path);

}  // namespace rainmere::shell
