#include "shell/RecentFiles.h"

#include "model/ElementName.h"
#include "platform/settings/SettingsStore.h"

namespace rainmere::shell {

namespace {
std::string KeyOf(std::size_t i)
{
    return "File" + std::to_string(i + 1);
}
}  // namespace

RecentFileArray LoadRecentFiles(const settings::SettingsStore& store)
{
    RecentFileArray list;
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = store.GetSetting(AppTitle, "RecentFiles", KeyOf(i), "");
    return list;
}

void RecentFileListUpdate(RecentFileArray& list, const std::string& path, settings::SettingsStore& store)
{
    std::size_t p = list.size() - 1;  // not found: the last position drops out
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == path) {
            p = i;
            break;
        }
    }
    for (std::size_t i = p; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = path;
    for (std::size_t i = 0; i < list.size(); ++i)
        store.SaveSetting(AppTitle, "RecentFiles", KeyOf(i), list[i]);
}

std::string RecentFileMenuLabel(const std::string& path)
{
    // Counted in characters of the UTF-8 path, not in bytes: an accented letter counts
    // once, and the label never starts inside one.
    const std::size_t characters = CharacterCount(path);
    if (characters < 51)
        return path;
    return "..." + path.substr(FirstCharacters(path, characters - 47).size());
}

}  // namespace rainmere::shell
