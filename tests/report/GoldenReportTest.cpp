// The whole report of the small two-scenario project at the three output levels,
// against golden text reviewed line by line, and its RTF against a golden file.

#include "ReportFixture.h"

#include "report/ReportBuilder.h"
#include "report/RtfWriter.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace rainmere;
using namespace rainmere::report;
using namespace rainmere::report::testing;

namespace {

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void ExpectGoldenLines(const std::string& name, const std::string& actual)
{
    if (UpdateGolden(name, actual))
        GTEST_SKIP() << "wrote " << name;
    const std::vector<std::string> expected = SplitLines(ReadGolden(name));
    const std::vector<std::string> lines = SplitLines(actual);
    ASSERT_FALSE(expected.empty()) << name;
    for (std::size_t i = 0; i < std::min(expected.size(), lines.size()); ++i)
        ASSERT_EQ(lines[i], expected[i]) << name << " line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size()) << name;
}

ReportDocument Build(const Project& project)
{
    ReportDocument doc;
    ReportWriter w(doc);
    BuildReport(project, w, ReportNow());
    return doc;
}

}  // namespace

TEST(GoldenReport, TextAtEveryOutputLevel)
{
    auto project = MakeReportProject();
    for (int16_t level : {1, 2, 3}) {
        project->Settings.ReportOutputLevel = level;
        ExpectGoldenLines("report-level" + std::to_string(level) + ".txt", Build(*project).PlainText());
    }
}

TEST(GoldenReport, Rtf)
{
    auto project = MakeReportProject();
    project->Settings.ReportOutputLevel = 2;
    // RTF lines end in CR LF; the golden file keeps them.
    const std::string rtf = WriteRtf(Build(*project));
    if (UpdateGolden("report-level2.rtf", rtf))
        GTEST_SKIP() << "wrote report-level2.rtf";
    EXPECT_EQ(rtf, ReadGolden("report-level2.rtf"));
}
