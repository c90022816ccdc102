#include "platform/settings/SettingsStore.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace rainmere::settings {

namespace {

struct Entry {
    std::string key;
    std::string value;
};
struct Section {
    std::string name;
    std::vector<Entry> entries;
};

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

void CheckName(std::string_view what, std::string_view name)
{
    bool ok = !name.empty() && Trim(name).size() == name.size();
    for (char c : name)
        if (c == '\n' || c == '\r' || c == '=' || c == '[' || c == ']' || c == '\0')
            ok = false;
    if (!ok)
        throw SettingsError("Invalid settings " + std::string(what) + " name \"" + std::string(name) + "\"");
}

void CheckTitle(std::string_view title)
{
    CheckName("application title", title);
    for (char c : title)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
            throw SettingsError("Invalid settings application title \"" + std::string(title) + "\"");
    if (title == "." || title == "..")
        throw SettingsError("Invalid settings application title \"" + std::string(title) + "\"");
}

std::vector<Section> Load(const std::filesystem::path& file)
{
    std::vector<Section> sections;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return sections;
    std::string line;
    while (std::getline(in, line)) {
        std::string_view l = Trim(line);
        if (l.empty() || l.front() == ';')
            continue;
        if (l.front() == '[' && l.back() == ']') {
            sections.push_back(Section{std::string(l.substr(1, l.size() - 2)), {}});
            continue;
        }
        auto eq = l.find('=');
        if (eq == std::string_view::npos || sections.empty())
            continue;  // not ours: ignored
        std::string_view value = line;
        value = value.substr(line.find('=') + 1);
        if (!value.empty() && value.back() == '\r')
            value.remove_suffix(1);
        sections.back().entries.push_back(Entry{std::string(Trim(l.substr(0, eq))), std::string(value)});
    }
    return sections;
}

void Store(const std::filesystem::path& file, const std::vector<Section>& sections)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw SettingsError("Cannot create the settings folder " + file.parent_path().string() + ": " +
                            error.message());
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw SettingsError("Cannot write the settings file " + temp.string());
        for (const Section& s : sections) {
            if (s.entries.empty())
                continue;
            out << '[' << s.name << "]\n";
            for (const Entry& e : s.entries)
                out << e.key << '=' << e.value << '\n';
        }
        out.flush();
        if (!out)
            throw SettingsError("Cannot write the settings file " + temp.string());
    }
    std::filesystem::rename(temp, file, error);
    if (error)
        throw SettingsError("Cannot replace the settings file " + file.string() + ": " + error.message());
}

}  // namespace

SettingsStore::SettingsStore() : folder_(UserConfigFolder()) {}

SettingsStore::SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SettingsStore::UserConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "Rainmere";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::filesystem::path(home) / ".config" / "Rainmere";
    throw SettingsError("Cannot find the user's config folder: neither XDG_CONFIG_HOME nor HOME is set");
}

std::filesystem::path SettingsStore::FileOf(std::string_view appTitle) const
{
    CheckTitle(appTitle);
    return folder_ / (std::string(appTitle) + ".ini");
}

std::string SettingsStore::GetSetting(std::string_view appTitle, std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const
{
    CheckName("section", section);
    CheckName("key", key);
    for (const Section& s : Load(FileOf(appTitle))) {
        if (!SameName(s.name, section))
            continue;
        for (const Entry& e : s.entries)
            if (SameName(e.key, key))
                return e.value;
    }
    return std::string(defaultValue);
}

void SettingsStore::SaveSetting(std::string_view appTitle, std::string_view section, std::string_view key,
                                std::string_view value)
{
    CheckName("section", section);
    CheckName("key", key);
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw SettingsError("Settings value of \"" + std::string(section) + "\\" + std::string(key) +
                            "\" holds a line break");
    const std::filesystem::path file = FileOf(appTitle);
    std::vector<Section> sections = Load(file);
    auto s =
        std::find_if(sections.begin(), sections.end(), [&](const Section& x) { return SameName(x.name, section); });
    if (s == sections.end()) {
        sections.push_back(Section{std::string(section), {}});
        s = sections.end() - 1;
    }
    auto e = std::find_if(s->entries.begin(), s->entries.end(), [&](const Entry& x) { return SameName(x.key, key); });
    if (e == s->entries.end())
        s->entries.push_back(Entry{std::string(key), std::string(value)});
    else
        e->value = std::string(value);
    Store(file, sections);
}

void SettingsStore::DeleteSetting(std::string_view appTitle, std::string_view section, std::string_view key)
{
    CheckName("section", section);
    CheckName("key", key);
    const std::filesystem::path file = FileOf(appTitle);
    std::vector<Section> sections = Load(file);
    bool changed = false;
    for (Section& s : sections) {
        if (!SameName(s.name, section))
            continue;
        auto before = s.entries.size();
        std::erase_if(s.entries, [&](const Entry& x) { return SameName(x.key, key); });
        changed = changed || s.entries.size() != before;
    }
    if (changed)
        Store(file, sections);
}

}  // namespace rainmere::settings
