#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace rainmere::settings;
namespace fs = std::filesystem;

namespace {

fs::path Folder(const char* name)
{
    const char* root = std::getenv("RAINMERE_TEST_ROOT");
    fs::path folder = fs::path(root ? root : testing::TempDir()) / "platform-settings" / name;
    fs::remove_all(folder);
    return folder;
}

}  // namespace

TEST(SettingsStore, SavedValuesComeBackAcrossStoresAndDefaultsFillTheRest)
{
    const fs::path folder = Folder("RoundTrip");
    {
        SettingsStore store(folder);
        EXPECT_EQ(store.GetSetting("Rainmere", "Settings", "MainLeft", "1000"), "1000");  // nothing stored yet
        EXPECT_FALSE(fs::exists(folder));                                                 // reading creates nothing
        store.SaveSetting("Rainmere", "Startup", "DataDir", "/home/user/Projects/");
        store.SaveSetting("Rainmere", "RecentFiles", "File1", "/p/Site A.rnm");
        store.SaveSetting("Rainmere", "RecentFiles", "File2", "/p/b.rnm");
        store.SaveSetting("Rainmere", "RecentFiles", "File1", "/p/newest.rnm");  // replaces
        store.SaveSetting("Rainmere", "Settings", "MainTop", " 12 = x ");        // kept verbatim
        store.SaveSetting("Other Title", "Startup", "DataDir", "/elsewhere/");
    }
    SettingsStore store(folder);
    EXPECT_EQ(store.GetSetting("Rainmere", "Startup", "DataDir"), "/home/user/Projects/");
    EXPECT_EQ(store.GetSetting("Rainmere", "recentfiles", "FILE1"), "/p/newest.rnm");  // names without regard to case
    EXPECT_EQ(store.GetSetting("Rainmere", "RecentFiles", "File2"), "/p/b.rnm");
    EXPECT_EQ(store.GetSetting("Rainmere", "RecentFiles", "File3", "none"), "none");
    EXPECT_EQ(store.GetSetting("Rainmere", "Settings", "MainTop"), " 12 = x ");
    EXPECT_EQ(store.GetSetting("Other Title", "Startup", "DataDir"), "/elsewhere/");
    EXPECT_EQ(store.GetSetting("Rainmere", "Startup", "Missing", ""), "");
    store.DeleteSetting("Rainmere", "RecentFiles", "File2");
    EXPECT_EQ(store.GetSetting("Rainmere", "RecentFiles", "File2", "gone"), "gone");
    EXPECT_EQ(store.GetSetting("Rainmere", "RecentFiles", "File1"), "/p/newest.rnm");
}

TEST(SettingsStore, RefusesNamesAndValuesThatWouldBreakTheFile)
{
    SettingsStore store(Folder("Refusals"));
    const std::function<void()> bad[] = {
        [&] { store.SaveSetting("../Rainmere", "Startup", "DataDir", "x"); },
        [&] { store.SaveSetting("Rain/mere", "Startup", "DataDir", "x"); },
        [&] { store.SaveSetting("Rainmere", "Start]up", "DataDir", "x"); },
        [&] { store.SaveSetting("Rainmere", "Startup", "Data=Dir", "x"); },
        [&] { store.SaveSetting("Rainmere", "Startup", "", "x"); },
        [&] { store.SaveSetting("Rainmere", "Startup", "DataDir", "line\r\n[Evil]"); },
    };
    for (const auto& action : bad)
        EXPECT_THROW(action(), SettingsError);
    EXPECT_FALSE(fs::exists(store.Folder() / "Rainmere.ini"));
}

TEST(SettingsStore, UserFolderFollowsTheConfigHome)
{
    // The tests run with XDG_CONFIG_HOME below the test root.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (!config)
        GTEST_SKIP() << "XDG_CONFIG_HOME not set";
    EXPECT_EQ(SettingsStore::UserConfigFolder(), fs::path(config) / "Rainmere");
    EXPECT_EQ(SettingsStore().Folder(), fs::path(config) / "Rainmere");
}
