// Reading the frequency-factor tables, and the log-Pearson procedures on stored annual
// maxima: what is flagged, and what a missing table shows.
#include "StatsFixture.h"

#include "statistics/LP3Stats.h"

#include <fstream>
#include <sstream>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

namespace {

std::string GeneratedText()
{
    std::ifstream in(libbind::ProgramFolder() / "LP3KValueTable.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first `count` lines of the generated file, joined by CR LF.
std::string FirstLines(int count, bool finalBreak)
{
    const std::string all = GeneratedText();
    std::size_t at = 0;
    for (int i = 0; i < count; ++i)
        at = all.find("\r\n", at) + 2;
    std::string text = all.substr(0, at);
    if (!finalBreak)
        text.resize(text.size() - 2);
    return text;
}

std::string ReplaceLine(const std::string& text, int number, const std::string& line)
{
    std::size_t start = 0;
    for (int i = 1; i < number; ++i)
        start = text.find("\r\n", start) + 2;
    const std::size_t end = text.find("\r\n", start);
    return text.substr(0, start) + line + text.substr(end);
}

struct TableCase {
    const char* what;
    std::string text;
    bool loaded;
};

}  // namespace

TEST(ReadLP3KTable, LinesAndFieldsAsTheFileLaysThemOut)
{
    StatsProject p("lp3_read", 1949, 5);
    const fs::path folder = p.work / "program";
    fs::create_directories(folder);
    p.project.Settings.ProgramFolder = folder.string() + "/";
    p.project.Settings.LP3TableFileName = "table.csv";
    const std::string path = (folder / "table.csv").string();

    const std::string all = GeneratedText();
    const std::vector<TableCase> cases{
        {"191 lines with a final line break", all, true},
        {"191 lines without one", all.substr(0, all.size() - 2), true},
        {"last line 100 without a final break", FirstLines(100, false), true},
        {"last line 100 with a final break: empty line 101", FirstLines(100, true), false},
        {"a grid line of 13 fields", ReplaceLine(all, 20, "0.2,1,2,3,4,5,6,7,8,9,10,11,12"), false},
        {"a field that is not a number", ReplaceLine(all, 45, "14,x"), false},
        {"no line 41", FirstLines(40, false), false},
    };
    for (const TableCase& c : cases) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.text;
        }
        p.context.LP3 = LP3KTables{};
        p.context.LP3.LP3KList.fill(7.0f);
        std::string message = "untouched";
        EXPECT_EQ(ReadLP3KTable(p.context, message), c.loaded) << c.what;
        EXPECT_EQ(p.context.LP3.LP3KTableLoaded, c.loaded) << c.what;
        EXPECT_EQ(message, c.loaded ? "untouched" : "Error opening LP3 Parameter File\r\n" + path) << c.what;
    }
    // The last case that loaded partly: positions 10 to 69 from lines 41 to 100, the rest kept.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << FirstLines(100, false);
    p.context.LP3 = LP3KTables{};
    p.context.LP3.LP3KList.fill(7.0f);
    std::string message;
    ASSERT_TRUE(ReadLP3KTable(p.context, message));
    EXPECT_NEAR(p.context.LP3.LP3KList[10], 2.0361f, 1e-6f);
    EXPECT_NE(p.context.LP3.LP3KList[69], 7.0f);
    EXPECT_EQ(p.context.LP3.LP3KList[70], 7.0f);
    EXPECT_EQ(p.context.LP3.LP3KList[160], 7.0f);
    EXPECT_FLOAT_EQ(p.context.LP3.LP3KGrid[1 + 15 * 1], -3.0f);
    EXPECT_FLOAT_EQ(p.context.LP3.LP3KGrid[1 + 15 * 31], 3.0f);
    EXPECT_EQ(p.context.LP3.LP3KGrid[0 + 15 * 1], 0.0f);

    std::string missing;
    p.project.Settings.LP3TableFileName = "absent.csv";
    EXPECT_FALSE(ReadLP3KTable(p.context, missing));
    EXPECT_EQ(missing, "Error opening LP3 Parameter File\r\n" + (folder / "absent.csv").string());
}

namespace {

// Bulletin 17B's Example 1 peaks, as stored annual maxima.
void StoreMaxima(FlowStatistics& element, int16_t series, int count)
{
    const float peaks[] = {2290, 1470, 2220, 2970, 3020, 1210, 2490, 3170, 3220, 1760, 8800, 8280,
                           1310, 2500, 1960, 2140, 4340, 3060, 1780, 1380, 980,  1040, 1580, 3630};
    std::vector<float> q(peaks, peaks + count), ranked(q);
    std::sort(ranked.begin(), ranked.end());
    std::vector<int32_t> year(static_cast<std::size_t>(count)), other(static_cast<std::size_t>(count), 1);
    for (int i = 0; i < count; ++i)
        year[static_cast<std::size_t>(i)] = 1945 + i;
    element.SetFloodFrequencyAMS(series, count, q, year, other, other, other, ranked, ranked);
}

}  // namespace

TEST(LP3Stats, FlagsOnlyTheFitsThatWereMade)
{
    StatsProject p("lp3_flags", 1949, 5);
    p.project.Settings.LP3Enabled = VbTrue;
    auto good = p.project.ProjectScenarios(1).Subbasins().Add("Sub1");
    auto few = p.project.ProjectScenarios(2).Subbasins().Add("Sub1");
    StoreMaxima(*good, 2, 24);
    StoreMaxima(*few, 2, 6);
    few->StatsLP3Computed = true;
    int16_t flag = 5;
    SubbasinLP3Stats(p.context, "", 2, flag);
    EXPECT_EQ(flag, 5);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_TRUE(good->StatsLP3Computed);
    EXPECT_FALSE(few->StatsLP3Computed) << "a failed fit is not flagged, also when computing all elements";

    LP3Array aep{}, plot{}, best{}, upper{}, lower{};
    float lowFlow = 0.0f, truncated = -1.0f;
    good->GetLP3Stats(2, aep, plot, best, upper, lower, lowFlow, truncated);
    EXPECT_FLOAT_EQ(aep[10], 0.01f);
    EXPECT_FLOAT_EQ(plot[10], 100.0f);
    // Station skew 0.73 (Bulletin 17B, Example 1): about 11,700 cfs at 1 percent.
    EXPECT_NEAR(best[10], 11660.0f, 60.0f);
    EXPECT_LT(lower[10], best[10]);
    EXPECT_GT(upper[10], best[10]);
    EXPECT_EQ(truncated, 0.0f);
    EXPECT_NEAR(lowFlow, std::pow(10.0f, 3.3684f - 2.467f * 0.2456f), 5.0f);

    p.project.Settings.LP3Enabled = VbFalse;
    SubbasinLP3Stats(p.context, "", 2, flag);
    EXPECT_FALSE(good->StatsLP3Computed);
    EXPECT_FALSE(few->StatsLP3Computed);
}

TEST(LP3Stats, AMissingTableIsShownOnceAndNothingIsFlagged)
{
    StatsProject p("lp3_missing", 1949, 5);
    p.project.Settings.LP3Enabled = VbTrue;
    p.project.Settings.LP3TableFileName = "NoSuchTable.csv";
    auto link = p.project.ProjectScenarios(1).Links().Add("Lnk1");
    StoreMaxima(*link, 1, 24);
    int16_t flag = 0;
    for (int pass = 0; pass < 2; ++pass) {
        link->StatsLP3Computed = true;
        p.project.Settings.CurrentScenarioNo = 1;
        LinkLP3Stats(p.context, "Lnk1", 1, flag);
        EXPECT_FALSE(link->StatsLP3Computed);
        EXPECT_FALSE(p.context.LP3.LP3KTableLoaded);
    }
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].text,
              "Error opening LP3 Parameter File\r\n" + p.project.Settings.ProgramFolder + "NoSuchTable.csv");
}
