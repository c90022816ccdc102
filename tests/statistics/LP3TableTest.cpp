// Reading the frequency-factor tables, and the log-Pearson procedures on stored annual
// maxima: what is flagged, what a missing table shows, and at which probabilities the
// rows sit (against Pearson type III quantiles worked out here) as the report prints them.
#include "StatsFixture.h"

#include "report/ReportSections.h"
#include "statistics/LP3Stats.h"

#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/normal.hpp>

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

namespace {

// The Pearson type III frequency factor exceeded with probability p at skew g: the
// standardised gamma quantile of shape 4 / g^2 (mirrored for a negative skew).
double PearsonK(double g, double p)
{
    if (std::fabs(g) < 1e-9)
        return boost::math::quantile(boost::math::complement(boost::math::normal(), p));
    if (g < 0.0)
        return -PearsonK(-g, 1.0 - p);
    const double shape = 4.0 / (g * g);
    const double x = boost::math::quantile(boost::math::complement(boost::math::gamma_distribution<>(shape), p));
    return (x - shape) / std::sqrt(shape);
}

}  // namespace

// Mended: the rows sat at 0.995 .. 0.80, 0.50, ..., so that the report's "2-Year" row
// printed the 1.25-year flow and "20-Year" the 10-year flow.
TEST(LP3Stats, BulletinExampleOneRowsSitAtTheirProbabilitiesAndPrintUnderTheirLabels)
{
    StatsProject p("lp3_rows", 1949, 5);
    p.project.Settings.LP3Enabled = VbTrue;
    auto sub = p.project.ProjectScenarios(1).Subbasins().Add("Sub1");
    StoreMaxima(*sub, 2, 24);
    int16_t flag = 0;
    SubbasinLP3Stats(p.context, "", 2, flag);
    ASSERT_TRUE(sub->StatsLP3Computed);
    LP3Array aep{}, plot{}, best{}, upper{}, lower{};
    float lowFlow = 0.0f, truncated = 0.0f;
    sub->GetLP3Stats(2, aep, plot, best, upper, lower, lowFlow, truncated);

    // The station statistics of the logs (Bulletin 17B, Example 1: 3.3684, 0.2456, 0.7300).
    const StoredAnnualMaxima stored = AnnualMaximaOf(*sub, 2);
    double mean = 0.0, s2 = 0.0, s3 = 0.0;
    const double n = stored.count;
    for (int i = 0; i < stored.count; ++i)
        mean += std::log10(static_cast<double>(stored.ams[static_cast<std::size_t>(i)])) / n;
    for (int i = 0; i < stored.count; ++i) {
        const double d = std::log10(static_cast<double>(stored.ams[static_cast<std::size_t>(i)])) - mean;
        s2 += d * d;
        s3 += d * d * d;
    }
    const double sd = std::sqrt(s2 / (n - 1.0));
    const double skew = n * s3 / ((n - 1.0) * (n - 2.0) * sd * sd * sd);
    ASSERT_NEAR(skew, 0.7300, 0.00005);
    const auto flowAt = [&](double probability) { return std::pow(10.0, mean + PearsonK(skew, probability) * sd); };

    // Rows 5 to 13: the 2- to 500-year events; each probability as returned.
    const std::array<double, 9> events{0.5, 0.2, 0.1, 0.05, 0.04, 0.02, 0.01, 0.005, 0.002};
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::size_t row = i + 4;
        EXPECT_FLOAT_EQ(aep[row], static_cast<float>(events[i])) << "row " << row + 1;
        EXPECT_NEAR(plot[row], 1.0 / events[i], 1e-3 / events[i]) << "row " << row + 1;
        EXPECT_NEAR(best[row], flowAt(events[i]), 5e-4 * flowAt(events[i])) << "row " << row + 1;
    }
    EXPECT_NEAR(best[4], 2181.0f, 1.0f);  // the 2-year flow of the example
    // Rows 1 to 4: the frequent events, each at the probability it names.
    for (std::size_t row = 0; row < 4; ++row) {
        EXPECT_GT(aep[row], 0.5f) << "row " << row + 1;
        EXPECT_LT(aep[row], 1.0f) << "row " << row + 1;
        if (row > 0)
            EXPECT_LT(aep[row], aep[row - 1]);
        EXPECT_NEAR(best[row], flowAt(aep[row]), 5e-4 * flowAt(aep[row])) << "row " << row + 1;
    }

    // The report's log-Pearson table: each label over the flow of its return period.
    report::SeriesTables t;
    t.Fill(*sub, 2, true);
    report::ReportDocument doc;
    report::ReportWriter w(doc);
    report::WriteSubbasinLinkStats(w, t, 2, true, true);
    std::vector<std::string> lines;
    bool inTable = false;
    for (const report::Paragraph& line : doc.Paragraphs) {
        const std::string text = line.Text();
        if (text.find("Log Pearson") != std::string::npos)
            inTable = true;
        else if (inTable && text.find('\t') != std::string::npos)
            lines.push_back(text);
    }
    const std::vector<std::pair<std::string, double>> printed{
        {"2-Year", 0.5},   {"5-Year", 0.2},    {"20-Year", 0.05},   {"25-Year", 0.04},
        {"50-Year", 0.02}, {"100-Year", 0.01}, {"200-Year", 0.005}, {"500-Year", 0.002}};
    ASSERT_EQ(lines.size(), printed.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t tab = line.find('\t');
        EXPECT_EQ(line.substr(0, 3 + printed[i].first.size()), "   " + printed[i].first) << line;
        EXPECT_EQ(line.find_first_not_of(' ', 3 + printed[i].first.size()), tab) << line;
        const double flow = std::stod(line.substr(tab + 1));
        EXPECT_NEAR(flow, flowAt(printed[i].second), 5e-4 * flowAt(printed[i].second)) << line;
    }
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
