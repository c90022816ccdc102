#include "ReportFixture.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "report/RtfWriter.h"
#include "report/SummaryReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace rainmere;
using namespace rainmere::report;
using namespace rainmere::report::testing;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(SummaryReport, NothingWhileNoProjectFileIsOpen)
{
    Project project;
    prompt::ScriptedPrompter prompter;
    SummaryReport report(project, prompter, ReportNow);
    std::int16_t error = 0;
    EXPECT_FALSE(report.CreateReport(error));
    EXPECT_EQ(error, 0);
    ASSERT_EQ(report.Document().Paragraphs.size(), 1u);
    EXPECT_EQ(report.Document().Paragraphs[0].Text(), "Project File Must be Saved before Viewing Report");
    EXPECT_EQ(report.Document().Paragraphs[0].Runs[0].FontName, "Courier New");
    EXPECT_EQ(project.Settings.ReportFilePath, "");
    EXPECT_TRUE(prompter.Messages().empty());
}

TEST(SummaryReport, BuildsAndSavesBesideTheProjectFile)
{
    auto project = MakeReportProject();
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "Jobs";
    std::filesystem::create_directories(dir);
    project->Settings.ProjectFilePath = (dir / "Site 4.rnm").string();
    prompt::ScriptedPrompter prompter;
    SummaryReport report(*project, prompter, ReportNow);

    // The options are stored on the project and change nothing until the next build.
    report.OptReportOutputClick(3);
    report.ChkFlowDurOutputClick(0);
    report.ChkLIDDurOutputClick(0);
    EXPECT_EQ(project->Settings.ReportOutputLevel, 3);
    EXPECT_EQ(project->Settings.ReportFlowDurOutput, 0);
    EXPECT_EQ(project->Settings.ReportLIDDurOutput, 0);
    EXPECT_EQ(report.Document().Paragraphs.size(), 1u);

    std::int16_t error = 0;
    ASSERT_TRUE(report.CreateReport(error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(project->Settings.ReportFilePath, (dir / "Site 4RPT.RTF").string());
    EXPECT_EQ(ReadFile(project->Settings.ReportFilePath), WriteRtf(report.Document()));
    EXPECT_NE(report.Document().PlainText().find("Annual Maxima Flow Data"), std::string::npos);
    EXPECT_EQ(report.Document().PlainText().find("Flow Duration Performance"), std::string::npos);
    EXPECT_TRUE(prompter.Messages().empty());
}

TEST(SummaryReport, AFailedSaveIsShownOnceAndTheReportStays)
{
    auto project = MakeReportProject();
    project->Settings.ProjectFilePath = (std::filesystem::path(::testing::TempDir()) / "gone" / "x.rnm").string();
    prompt::ScriptedPrompter prompter;
    SummaryReport report(*project, prompter, ReportNow);
    std::int16_t error = 0;
    ASSERT_TRUE(report.CreateReport(error));
    EXPECT_EQ(error, 1);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Documentation File");
    EXPECT_EQ(prompter.Messages()[0].text, "Error Opening Documentation File\r\nFile may be locked by another program");
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical);
    EXPECT_GT(report.Document().Paragraphs.size(), 100u);
}
