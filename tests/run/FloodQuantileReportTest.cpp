// The flood quantiles of a whole run as its report prints them: the 500-year flow (quantile
// position 10), which no record of at most 250 water years reaches by its plotting
// positions, prints as "**", as every other return period beyond the record does, in the
// compliance table and in each element's flood frequency table; the periods the record
// reaches print their flows. For a short run (6 water years) and a 61-year one.
#include "RunProject.h"

#include "report/ReportBuilder.h"
#include "run/RunCommand.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace rainmere::runtest {
namespace {

namespace fs = std::filesystem;

struct Row {
    std::string label;  // as the tables print it (13 characters)
    float years;
};
// The rows of both flood frequency tables, in their order: quantile rows 2 to 8 and 10.
const std::array<Row, 8> Rows{{{"2-Year       ", 2.0f},
                               {"5-Year       ", 5.0f},
                               {"10-Year      ", 10.0f},
                               {"25-Year      ", 25.0f},
                               {"50-Year      ", 50.0f},
                               {"100-Year     ", 100.0f},
                               {"200-Year     ", 200.0f},
                               {"500-Year     ", 500.0f}}};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class FloodQuantileReport : public ::testing::TestWithParam<int> {
protected:
    // The report (output level 2) of a run of every element's statistics over `years` water
    // years at hourly steps.
    std::vector<std::string> RunAndReport(int years)
    {
        const fs::path work = fs::path(::testing::TempDir()) / ("flood-report-" + std::to_string(years));
        Project project;
        prompt::ScriptedPrompter prompter;
        ProjectShape shape;
        shape.years = years;
        EXPECT_TRUE(BuildTwoScenarioProject(project, prompter, work, work.string() + "_settings", shape));
        prompter.Clear();
        run::RunWindow window;
        run::RunCommand command(project, prompter, window);
        EXPECT_EQ(command.Route(run::RunOptions{60, true}), run::RunOutcome::Complete);
        EXPECT_TRUE(prompter.Messages().empty()) << prompter.Messages().front().text;
        fs::current_path(fs::path(::testing::TempDir()));
        project.Settings.ReportOutputLevel = 2;
        report::ReportDocument document;
        report::ReportWriter writer(document);
        report::BuildReport(project, writer, 40000.5);
        return Lines(document.PlainText());
    }
};

TEST_P(FloodQuantileReport, The500YearRowIsShownAsEveryPeriodBeyondTheRecord)
{
    const int years = GetParam();
    const std::vector<std::string> lines = RunAndReport(years);
    ASSERT_FALSE(HasFailure());
    // One annual maximum per water year; the largest stands at the Gringorten return period
    // (n + 0.12) / 0.56 years (10.93 for 6, 109.14 for 61): every row beyond it has no flow.
    const float largest = (static_cast<float>(years) + 0.12f) / 0.56f;
    ASSERT_LT(largest, 500.0f);
    ASSERT_GT(largest, Rows[0].years);
    auto beyond = [&](const Row& row) { return row.years > largest; };

    // The compliance table: both sides' cells are "**" beyond the record (the predeveloped
    // one followed by a tab), flows within it.
    const std::string head = "Tr (Years)\tDischarge (cfs)\t\t Tr (Years)\tDischarge (cfs)";
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != head)
        ++at;
    ASSERT_LT(at + 2 + Rows.size(), lines.size()) << "no compliance flood table";
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const std::string& line = lines[at + 2 + r];
        const Row& row = Rows[r];
        const std::string start = "   " + row.label + "\t";
        ASSERT_TRUE(line.starts_with(start)) << line;
        if (beyond(row)) {
            EXPECT_EQ(line, start + "        **\t\t\t" + row.label + "\t       **   ") << years << " years";
        } else {
            EXPECT_EQ(line.find("**"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(lines[at + 2 + Rows.size()],
              " ** Record too Short to Compute Peak Discharge for These Recurrence Intervals");

    // Each element's Gringorten table.
    int tables = 0;
    for (std::size_t i = 0; i + 2 + Rows.size() < lines.size(); ++i) {
        // (The water-level tables share the first line.)
        if (lines[i] != " (Recurrence Interval Computed Using Gringorten Plotting Position)" ||
            lines[i + 1] != "Tr (yrs)        Flood Peak (cfs)")
            continue;
        ++tables;
        for (std::size_t r = 0; r < Rows.size(); ++r) {
            const std::string& line = lines[i + 3 + r];
            const Row& row = Rows[r];
            const std::string start = "   " + row.label + "\t";
            ASSERT_TRUE(line.starts_with(start)) << line;
            if (beyond(row)) {
                EXPECT_EQ(line, start + "**") << years << " years";
            } else {
                EXPECT_EQ(line.find("**"), std::string::npos) << line;
                EXPECT_NE(line, start + "0.000") << line;
            }
        }
        EXPECT_EQ(lines[i + 3 + Rows.size()],
                  "** Record too Short to Compute Peak Discharge for These Recurrence Intervals");
    }
    // The predeveloped copy link's outflow, the post-developed subbasins' runoff and the
    // pond's inflow: every series of the run's statistics not at a point of compliance.
    EXPECT_GE(tables, 4);
}

INSTANTIATE_TEST_SUITE_P(ShortAnd61Years, FloodQuantileReport, ::testing::Values(6, 61),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "WaterYears";
                         });

}  // namespace
}  // namespace rainmere::runtest
