// Copies of the program at once, each in a process of its own started as `main` starts it
// (this test executable run again on the same test, as a copy), all of one user: they share
// one data folder and so the per-user work folder.
//
// - Two copies routing one project at the same moment (the second pressing Route while the
//   first routes) each leave the work files and the report of a lone run of it, each in a
//   work folder of its own.
// - A start removes the work folder of a copy that has ended, never that of a running one.
#include "AssembledProgram.h"
#include "RunProject.h"

#include "report/ReportBuilder.h"
#include "report/RtfWriter.h"
#include "shell/ui/ScenarioWindow.h"

#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace rainmere;

namespace {

namespace fs = std::filesystem;

// What a copy does ("route", "start" or "hold"), the folder where it leaves what it did,
// and (for "route") the file whose coming tells it to press Route.
constexpr const char* RoleVariable = "RAINMERE_TEST_COPY_ROLE";
constexpr const char* OutVariable = "RAINMERE_TEST_COPY_OUT";
constexpr const char* GoVariable = "RAINMERE_TEST_COPY_GO";

constexpr int FirstYear = 1948;
constexpr int LastYear = 1954;

// Waits until `done` holds or the copy `pid` has ended; whether `done` holds.
bool WaitFor(const std::function<bool()>& done, pid_t pid = 0)
{
    for (int i = 0; i < 60000; ++i) {
        if (done())
            return true;
        siginfo_t info{};
        if (pid > 0 && ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// A copy of the program: this test run again in a process of its own.
struct Copy {
    pid_t pid = -1;
    fs::path out;
    // The copy's work folder, as it wrote it down once started.
    fs::path Folder() const { return runtest::FileBytes(out / "folder"); }
    bool Started() const { return fs::exists(out / "ready"); }
};

class TwoCopies : public testing_app::AssembledProgram {
protected:
    // Starts a copy doing `role` with `dataHome` as its data folder; it leaves what it did in
    // `out` (made afresh). `go`: the file it waits for before it routes (none: it routes at once).
    Copy Start(const std::string& role, const fs::path& out, const fs::path& dataHome, const fs::path& go = {})
    {
        Copy copy;
        copy.out = out;
        fs::remove_all(out);
        fs::create_directories(out / "tmp");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const auto set = [&](const char* name) { return entry.starts_with(std::string(name) + "="); };
            if (!set(RoleVariable) && !set(OutVariable) && !set(GoVariable) &&
                !set(testing_app::SharedDataHomeVariable) && !set("TEST_TMPDIR"))
                env.push_back(entry);
        }
        env.push_back(std::string(RoleVariable) + "=" + role);
        env.push_back(std::string(OutVariable) + "=" + out.string());
        env.push_back(std::string(testing_app::SharedDataHomeVariable) + "=" + dataHome.string());
        env.push_back("TEST_TMPDIR=" + (out / "tmp/").string());
        if (!go.empty())
            env.push_back(std::string(GoVariable) + "=" + go.string());
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        if (::posix_spawn(&copy.pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0 || copy.pid <= 0)
            copy.pid = -1;
        EXPECT_GT(copy.pid, 0) << "the copy did not start";
        if (copy.pid > 0)
            running_.push_back(copy.pid);
        return copy;
    }
    // Waits for the copy to end; whether it passed its own test.
    bool Ended(const Copy& copy)
    {
        int status = 0;
        if (copy.pid <= 0 || ::waitpid(copy.pid, &status, 0) != copy.pid)
            return false;
        std::erase(running_, copy.pid);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // A test that stopped early ends the copies it left running.
    ~TwoCopies() override
    {
        for (const pid_t pid : running_) {
            if (pid <= 0)
                continue;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // This process as a copy: what `role` asks, written down in the copy's folder.
    void ActAsCopy(const std::string& role)
    {
        const fs::path out = std::getenv(OutVariable);
        std::ofstream(out / "folder") << settings::WorkingFolder::Path().string();
        if (role == "route") {
            RouteAsACopy(out);
            return;
        }
        std::ofstream(out / "ready").close();
        if (role == "hold") {
            ASSERT_TRUE(WaitFor([&] { return fs::exists(out / "release"); })) << "never released";
        }
    }

    std::vector<pid_t> running_;

    void RouteAsACopy(const fs::path& out)
    {
        runtest::AddTwoScenarioNetworks(project, runtest::ProjectShape{2, 3, 2, LastYear - FirstYear});
        SetPeriod(FirstYear, LastYear, 60);
        Scenario().PrePostAreaCompute();
        std::ofstream(out / "ready").close();
        if (const char* go = std::getenv(GoVariable)) {
            ASSERT_TRUE(WaitFor([&] { return fs::exists(go); })) << "never told to route";
        }
        Route();
        for (const auto& m : prompter.Messages())
            ADD_FAILURE() << m.title << ": " << m.text;
        ASSERT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
        ASSERT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
        fs::copy(settings::WorkingFolder::Path(), out / "work", fs::copy_options::recursive);
        project.Settings.ProjectRunDate = 40000.0;
        report::ReportDocument document;
        report::ReportWriter writer(document);
        report::BuildReport(project, writer, 40000.5);
        std::ofstream(out / "report.rtf", std::ios::binary) << report::WriteRtf(document);
    }
};

TEST_F(TwoCopies, RoutingOneProjectAtTheSameMomentEachLeavesWhatALoneRunLeaves)
{
    if (const char* role = std::getenv(RoleVariable)) {
        ActAsCopy(role);
        return;
    }
    ASSERT_TRUE(started.window);

    Copy lone = Start("route", root / "lone", root / "lone-data");
    ASSERT_TRUE(Ended(lone)) << "the lone run failed";
    const std::map<std::string, std::string> files = runtest::FilesBelow(lone.out / "work");
    const std::string report = runtest::FileBytes(lone.out / "report.rtf");
    ASSERT_TRUE(files.contains("LinkDA/Scn2Lnk1.da"));
    ASSERT_GT(report.size(), 0u);

    // Both copies made ready; the second told to route once the first is routing, as a
    // user presses Route in one copy while the other works.
    const fs::path shared = root / "shared-data";
    std::vector<Copy> copies{Start("route", root / "copy1", shared, root / "go1"),
                             Start("route", root / "copy2", shared, root / "go2")};
    for (const Copy& copy : copies)
        EXPECT_TRUE(WaitFor([&] { return copy.Started(); }, copy.pid)) << copy.out;
    std::ofstream(root / "go1").close();
    EXPECT_TRUE(WaitFor(
        [&] {
            std::error_code e;
            return !fs::is_empty(copies[0].Folder() / "LinkDA", e) && !e;
        },
        copies[0].pid));
    std::ofstream(root / "go2").close();
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.out.string());
        EXPECT_TRUE(Ended(copy));
        EXPECT_EQ(copy.Folder().parent_path(), shared / "Rainmere" / "Work");
        const std::map<std::string, std::string> got = runtest::FilesBelow(copy.out / "work");
        EXPECT_EQ(got.size(), files.size());
        for (const auto& [name, bytes] : files) {
            ASSERT_TRUE(got.contains(name)) << name;
            EXPECT_TRUE(got.at(name) == bytes) << name << " differs from the lone run's";
        }
        EXPECT_TRUE(runtest::FileBytes(copy.out / "report.rtf") == report) << "the report differs from the lone run's";
    }
    EXPECT_NE(copies[0].Folder(), copies[1].Folder());
}

TEST_F(TwoCopies, AStartRemovesTheWorkFolderOfAnEndedCopyNeverOfARunningOne)
{
    if (const char* role = std::getenv(RoleVariable)) {
        ActAsCopy(role);
        return;
    }
    ASSERT_TRUE(started.window);
    const fs::path shared = root / "shared-data";

    Copy ended = Start("start", root / "ended", shared);
    ASSERT_TRUE(Ended(ended));
    // Nothing takes it away before a later start.
    ASSERT_TRUE(fs::is_directory(ended.Folder())) << ended.Folder();
    std::ofstream(ended.Folder() / "TSRunoff1.da") << "left by the ended copy";

    Copy running = Start("hold", root / "running", shared);
    ASSERT_TRUE(WaitFor([&] { return running.Started(); }, running.pid));
    std::ofstream(running.Folder() / "TSRunoff1.da") << "the running copy's";

    Copy later = Start("start", root / "later", shared);
    EXPECT_TRUE(Ended(later));
    EXPECT_FALSE(fs::exists(ended.Folder())) << ended.Folder();
    EXPECT_EQ(runtest::FileBytes(running.Folder() / "TSRunoff1.da"), "the running copy's");
    EXPECT_NE(later.Folder(), running.Folder());
    EXPECT_TRUE(fs::is_directory(later.Folder()));

    std::ofstream(running.out / "release").close();
    EXPECT_TRUE(Ended(running));
}

}  // namespace
