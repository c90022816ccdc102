#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

using namespace rainmere::settings;
namespace fs = std::filesystem;

// One test: the folder is resolved once per process, so the steps depend on their order.
TEST(WorkingFolder, ResolvedOnceFromTheDataHomeThenRedirected)
{
    const char* rootVar = std::getenv("RAINMERE_TEST_ROOT");
    const fs::path root = fs::path(rootVar ? rootVar : testing::TempDir()) / "platform-workfolder";
    fs::remove_all(root);
    ASSERT_EQ(setenv("XDG_DATA_HOME", (root / "data").c_str(), 1), 0);

    const fs::path first = WorkingFolder::Path();
    // A folder of this program's own in the per-user work folder.
    EXPECT_EQ(first, root / "data" / "Rainmere" / "Work" / ("Process-" + std::to_string(getpid())));
    EXPECT_TRUE(fs::is_directory(first));

    // Resolved once: a later change of the environment does not move it.
    ASSERT_EQ(setenv("XDG_DATA_HOME", (root / "elsewhere").c_str(), 1), 0);
    EXPECT_EQ(WorkingFolder::Path(), first);

    WorkingFolder::Redirect(root / "redirected" / "work");
    EXPECT_EQ(WorkingFolder::Path(), root / "redirected" / "work");
    EXPECT_TRUE(fs::is_directory(WorkingFolder::Path()));
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
}
