#include "shell/StartUp.h"
#include "shell/FlowStandardsFile.h"
#include "shell/ProgramVersion.h"
#include "shell/RecentFiles.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;

namespace {

fs::path FreshFolder(const std::string& name)
{
    const fs::path p = fs::path(testing::TempDir()) / ("shell_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string StandardLine(const std::string& name, const std::string& index, const std::string& fraction)
{
    // Columns 1-9 free, 10-24 name, 25 free, 26-40 index, 41-55 fraction.
    std::string line = "Label    ";
    line += (name + std::string(15, ' ')).substr(0, 15);
    line += ' ';
    line += (std::string(15, ' ') + index).substr(index.size());
    line += (std::string(15, ' ') + fraction).substr(fraction.size());
    return line;
}

void WriteLines(const fs::path& file, const std::vector<std::string>& lines)
{
    std::ofstream f(file, std::ios::binary);
    for (const auto& l : lines)
        f << l << "\r\n";
}

std::vector<std::string> GoodStandardsFile()
{
    return {"free 1",
            "free 2",
            "free 3",
            StandardLine("Half 2-Year", "2", "0.5"),
            StandardLine("2-Year", "2", "1.0"),
            StandardLine("50-Year", "6", "1.0"),
            "free 7",
            "",
            "free 9",
            StandardLine("LID low", "2", "0.08"),
            StandardLine("LID high", "2", "0.5")};
}

}  // namespace

TEST(ProgramVersion, SinglePrecisionValueAndDigits)
{
    EXPECT_EQ(ComputeProgramVersion(), 4.66f);
    EXPECT_EQ(ComputeProgramVersion(4, 6, 6), static_cast<float>(4.0 + 0.6 + 0.06));
    EXPECT_EQ(ComputeProgramVersion(3, 1, 0), 3.1f);
    EXPECT_EQ(VersionDigits(), "4.66");
    EXPECT_EQ(VersionDigits(5, 0, 12), "5.012");
}

TEST(FlowStandardsLine, FixedColumns)
{
    struct Case {
        std::string line;
        bool ok;
        std::string name;
        int index;
        float fraction;
    };
    const Case cases[] = {
        {StandardLine("Half 2-Year", "2", "0.5"), true, "Half 2-Year", 2, 0.5f},
        {StandardLine("", "  1  ", "1.0"), true, "", 1, 1.0f},                   // blank name, index with blanks
        {StandardLine("  Padded  ", "6", "0.25"), true, "Padded", 6, 0.25f},     // name trimmed
        {StandardLine("A", "2", "").substr(0, 40) + "0.5", true, "A", 2, 0.5f},  // short line read as far as it goes
        {StandardLine("A", "2", "").substr(0, 40), false, "A", 0, 0.0f},         // fraction field empty
        {StandardLine("A", "x", "0.5"), false, "A", 0, 0.0f},                    // index not a number
        {StandardLine("A", "2", "half"), false, "A", 0, 0.0f},                   // fraction not a number
        {"short", false, "", 0, 0.0f},
        // Outside what the file's header states, or no position at all.
        {StandardLine("A", "10", "2.5"), true, "A", 10, 2.5f},
        {StandardLine("A", "+0.5", "0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "2.4", "0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "0", "0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "11", "0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "32767", "0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "-3", "0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "2", "0"), false, "A", 0, 0.0f},
        {StandardLine("A", "2", "-0.5"), false, "A", 0, 0.0f},
        {StandardLine("A", "2", "1e39"), false, "A", 0, 0.0f},
        {StandardLine(std::string("A\0B", 3), "2", "0.5"), false, std::string("A\0B", 3), 0, 0.0f},
        {StandardLine("A\rB", "2", "0.5"), false, "A\rB", 0, 0.0f},
    };
    for (const Case& c : cases) {
        FlowStandard s;
        EXPECT_EQ(ParseStandardLine(c.line, s), c.ok) << c.line;
        EXPECT_EQ(s.Name, c.name) << c.line;
        if (c.ok) {
            EXPECT_EQ(s.QuantileIndex, c.index) << c.line;
            EXPECT_EQ(s.Fraction, c.fraction) << c.line;
        }
    }
    // Column 25 and columns 1-9 are not read.
    FlowStandard s;
    std::string line = StandardLine("Name", "3", "0.1");
    line[24] = 'X';
    line[0] = '#';
    ASSERT_TRUE(ParseStandardLine(line, s));
    EXPECT_EQ(s.QuantileIndex, 3);
}

TEST(FlowStandardsFile, ReadsLinesFourToSixAndTenToEleven)
{
    const fs::path dir = FreshFolder("standards_ok");
    WriteLines(dir / FlowStandardsFileName, GoodStandardsFile());
    const FlowStandardsRead r = ReadFlowStandardsFile(dir / FlowStandardsFileName);
    ASSERT_EQ(r.status, FlowStandardsRead::Status::Ok);
    EXPECT_EQ(r.flow[0].Name, "Half 2-Year");
    EXPECT_EQ(r.flow[2].QuantileIndex, 6);
    EXPECT_EQ(r.lid[0].Fraction, 0.08f);
    EXPECT_EQ(r.lid[1].Name, "LID high");
}

TEST(FlowStandardsFile, AStandardOutsideTheHeadersRangesIsAReadErrorAtItsLine)
{
    const fs::path dir = FreshFolder("standards_range");
    std::vector<std::string> lines = GoodStandardsFile();
    lines[10] = StandardLine("LID high", "+0.5", "0.5");
    WriteLines(dir / FlowStandardsFileName, lines);
    const FlowStandardsRead r = ReadFlowStandardsFile(dir / FlowStandardsFileName);
    EXPECT_EQ(r.status, FlowStandardsRead::Status::ReadError);
    EXPECT_EQ(r.lastLine, lines[10]);
}

TEST(FlowStandardsFile, FatalCasesEndTheStartUp)
{
    const fs::path dir = FreshFolder("standards_bad");
    settings::SettingsStore store(dir / "settings");
    {
        // Missing file.
        prompt::ScriptedPrompter prompter;
        ProjectSettings s;
        EXPECT_FALSE(StartProgram(s, store, dir, prompter));
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].title, "Duration Standards File Missing");
        EXPECT_EQ(prompter.Messages()[0].text,
                  "Error Opening Duration Standards Definition File.\r\nRainmereV4\\FlowStandardsDefine.txt Not Found");
        EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
    }
    {
        // Only ten lines: the tenth is the last line read.
        auto lines = GoodStandardsFile();
        lines.pop_back();
        WriteLines(dir / FlowStandardsFileName, lines);
        prompt::ScriptedPrompter prompter;
        ProjectSettings s;
        EXPECT_FALSE(StartProgram(s, store, dir, prompter));
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].title, "Error Reading Duration Standards File");
        EXPECT_EQ(prompter.Messages()[0].text, "Error Reading Duration Standards Definition File.\r\n"
                                               "RainmereV4\\FlowStandardsDefine.txt\r\nLast Line Read: " +
                                                   lines[9]);
    }
    {
        // A bad number on line 5.
        auto lines = GoodStandardsFile();
        lines[4] = StandardLine("2-Year", "two", "1.0");
        WriteLines(dir / FlowStandardsFileName, lines);
        const FlowStandardsRead r = ReadFlowStandardsFile(dir / FlowStandardsFileName);
        EXPECT_EQ(r.status, FlowStandardsRead::Status::ReadError);
        EXPECT_EQ(r.lastLine, lines[4]);
    }
}

TEST(StartUp, FileStateFromAnEmptyOrStaleSettingsStore)
{
    const fs::path dir = FreshFolder("startup");
    WriteLines(dir / FlowStandardsFileName, GoodStandardsFile());
    settings::SettingsStore store(dir / "settings");
    prompt::ScriptedPrompter prompter;
    ProjectSettings s;
    s.ProjectFileOpen = VbTrue;
    s.RegionClimateUser = 5;
    ASSERT_TRUE(StartProgram(s, store, dir, prompter));
    EXPECT_EQ(s.ProgramFolder, dir.string() + "/");
    EXPECT_EQ(s.DataDir, s.ProgramFolder);
    for (const auto& f : s.RecentFileList)
        EXPECT_EQ(f, "");
    EXPECT_EQ(s.ProgramVersion, 4.66f);
    EXPECT_EQ(s.RegionsDBName, "ZunRegions.mdb");
    EXPECT_EQ(s.UserDBName, "ZunUserData.mdb");
    EXPECT_EQ(s.ParameterDBName, "ZunRegions.mdb");
    EXPECT_EQ(s.LP3TableFileName, "LP3KValueTable.csv");
    EXPECT_EQ(s.RegionsDBConnect, ";PWD=vamex");
    EXPECT_EQ(s.RegionClimateUser, 1);
    EXPECT_EQ(s.ProjectFileOpen, VbFalse);
    EXPECT_EQ(s.FlowStandards[1].Name, "2-Year");
    EXPECT_TRUE(prompter.Messages().empty());

    // A data folder that no longer exists falls back, and the setting is left alone.
    store.SaveSetting(AppTitle, "Startup", "DataDir", (dir / "gone").string());
    ASSERT_TRUE(StartProgram(s, store, dir, prompter));
    EXPECT_EQ(s.DataDir, s.ProgramFolder);
    EXPECT_EQ(store.GetSetting(AppTitle, "Startup", "DataDir"), (dir / "gone").string());
    fs::create_directories(dir / "projects");
    store.SaveSetting(AppTitle, "Startup", "DataDir", (dir / "projects").string());
    ASSERT_TRUE(StartProgram(s, store, dir, prompter));
    EXPECT_EQ(s.DataDir, (dir / "projects").string());
}

TEST(StartUp, MainWindowPlacement)
{
    const fs::path dir = FreshFolder("placement");
    settings::SettingsStore store(dir);
    const MainPlacement d = LoadMainPlacement(store);
    EXPECT_EQ(d.left, 1000);
    EXPECT_EQ(d.top, 1000);
    EXPECT_EQ(d.width, 10875);
    EXPECT_EQ(d.height, 8150);
    SaveMainPlacement(store, {5, 6, 7000, 8000}, true);  // minimised: nothing stored
    EXPECT_EQ(LoadMainPlacement(store).width, 10875);
    SaveMainPlacement(store, {5, 6, 7000, 8000}, false);
    EXPECT_EQ(store.GetSetting(AppTitle, "Settings", "MainHeight"), "8000");
    store.SaveSetting(AppTitle, "Settings", "MainLeft", "abc");
    EXPECT_EQ(LoadMainPlacement(store).left, 1000);
    EXPECT_EQ(LoadMainPlacement(store).top, 6);

    ProjectSettings s;
    EXPECT_FALSE(ExitPrompt(s).ask);  // a never saved document closes without asking
    s.ProjectFileOpen = VbTrue;
    EXPECT_TRUE(ExitPrompt(s).ask);
}

TEST(RecentFiles, SixNewestFirstMovingUpOnReopen)
{
    const fs::path dir = FreshFolder("recent");
    settings::SettingsStore store(dir);
    RecentFileArray list = LoadRecentFiles(store);
    for (int i = 1; i <= 7; ++i)
        RecentFileListUpdate(list, "/p/f" + std::to_string(i) + ".rnm", store);
    // Seven opened: f7 newest, f1 pushed out.
    EXPECT_EQ(list[0], "/p/f7.rnm");
    EXPECT_EQ(list[5], "/p/f2.rnm");
    // Reopening position 4 moves it to 1 and 1..3 down to 2..4.
    RecentFileListUpdate(list, "/p/f4.rnm", store);
    const RecentFileArray expected = {"/p/f4.rnm", "/p/f7.rnm", "/p/f6.rnm", "/p/f5.rnm", "/p/f3.rnm", "/p/f2.rnm"};
    EXPECT_EQ(list, expected);
    // Reopening the first leaves the order; the comparison is case-sensitive.
    RecentFileListUpdate(list, "/p/f4.rnm", store);
    EXPECT_EQ(list, expected);
    RecentFileListUpdate(list, "/P/F4.rnm", store);
    EXPECT_EQ(list[0], "/P/F4.rnm");
    EXPECT_EQ(list[1], "/p/f4.rnm");
    EXPECT_EQ(list[5], "/p/f3.rnm");
    // Saved, and read back at the next start.
    EXPECT_EQ(LoadRecentFiles(store), list);
    EXPECT_EQ(store.GetSetting(AppTitle, "RecentFiles", "File2"), "/p/f4.rnm");
}

TEST(RecentFiles, MenuLabelShortensLongPaths)
{
    const std::string p50(50, 'a');
    EXPECT_EQ(RecentFileMenuLabel(p50), p50);
    const std::string p60 = std::string(13, 'x') + std::string(47, 'y');
    EXPECT_EQ(RecentFileMenuLabel(p60), "..." + std::string(47, 'y'));
    const std::string p51 = "b" + std::string(50, 'c');
    EXPECT_EQ(RecentFileMenuLabel(p51), "..." + std::string(47, 'c'));

    // Characters, not bytes: "é" is two bytes of UTF-8 and one character.
    std::string e;
    for (int i = 0; i < 50; ++i)
        e += "\xC3\xA9";
    EXPECT_EQ(RecentFileMenuLabel(e), e) << "50 characters are shown whole";
    const std::string accented = "/home/" + e;  // 56 characters, 106 bytes
    std::string last47;
    for (int i = 0; i < 47; ++i)
        last47 += "\xC3\xA9";
    EXPECT_EQ(RecentFileMenuLabel(accented), "..." + last47);
}
