// The rules of the report sections that a golden report shows only once: the verdict
// and colour tables, the header's cases, the sections' edge cases and the mended
// faults (each named in its test).

#include "ReportFixture.h"

#include "report/ReportBuilder.h"
#include "report/ReportSections.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rainmere;
using namespace rainmere::report;
using namespace rainmere::report::testing;

namespace {

struct Written {
    ReportDocument doc;
    ReportWriter w{doc};
};

bool Contains(const ReportDocument& doc, const std::string& text)
{
    return !Find(doc, text).empty();
}

// The one paragraph whose text begins with `start`.
const Paragraph& Starting(const ReportDocument& doc, const std::string& start)
{
    const Paragraph* found = nullptr;
    for (const Paragraph& p : doc.Paragraphs) {
        if (p.Text().rfind(start, 0) == 0) {
            EXPECT_EQ(found, nullptr) << "more than one line begins with " << start;
            found = &p;
        }
    }
    static const Paragraph none;
    EXPECT_NE(found, nullptr) << "no line begins with " << start;
    return found ? *found : none;
}

std::uint32_t ColorOf(const Paragraph& p)
{
    return p.Runs.empty() ? ColorBlack : p.Runs[0].Color;
}

ReportDocument Report(const Project& project)
{
    ReportDocument doc;
    ReportWriter w(doc);
    BuildReport(project, w, ReportNow());
    return doc;
}

}  // namespace

TEST(DurationCriteria, VerdictTable)
{
    struct Case {
        bool lid;
        int index;
        float value;
        const char* labelStart;
        const char* cell;
        bool fails;
    };
    const Case cases[] = {
        {false, 0, 0.0f, "Excursion at Predeveloped", "      0.0%", false},
        {false, 0, -2.5f, "Excursion at Predeveloped", "     -2.5%", false},
        {false, 0, 0.04f, "Excursion at Predeveloped", "      0.0%", true},
        {false, 1, 0.0f, "Maximum Excursion from 50% of 2-year to", "      0.0%", false},
        {false, 1, 1.0f, "Maximum Excursion from 50% of 2-year to", "      1.0%", true},
        {false, 2, 10.0f, "Maximum Excursion from 2-year", "     10.0%", false},
        {false, 2, 10.05f, "Maximum Excursion from 2-year", "     10.1%", true},
        {false, 3, 50.0f, "Percent Excursion", "     50.0%", false},
        {false, 3, 50.1f, "Percent Excursion", "     50.1%", true},
        // Ten million percent and more keeps only the last ten characters.
        {false, 3, 123456789.0f, "Percent Excursion", "3456787.5%", true},
        {true, 0, 0.0f, "Excursion at Predeveloped", "      0.0%", false},
        {true, 0, 0.01f, "Excursion at Predeveloped", "      0.0%", true},
        {true, 1, -3.0f, "Maximum Excursion from", "     -3.0%", false},
        {true, 1, 0.5f, "Maximum Excursion from", "      0.5%", true},
    };
    for (const Case& c : cases) {
        auto project = MakeReportProject();
        project->ComplianceResults.ExcursionStats = {0, 0, 0, 0};
        project->ComplianceResults.LIDExcursionStats = {0, 0};
        project->Settings.ReportFlowDurOutput = c.lid ? 0 : 1;
        project->Settings.ReportLIDDurOutput = c.lid ? 1 : 0;
        (c.lid ? project->ComplianceResults.LIDExcursionStats[c.index]
               : project->ComplianceResults.ExcursionStats[c.index]) = c.value;
        Written out;
        WriteDurationCriteria(*project, out.w);
        const Paragraph& line = Starting(out.doc, c.labelStart);
        const std::string text = line.Text();
        const std::string verdict = c.fails ? "FAIL" : "PASS";
        const std::string separator = c.lid ? "\t" : "   ";
        const std::string tail = std::string(c.cell) + separator + verdict;
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << c.value;
        EXPECT_EQ(ColorOf(line), c.fails ? ColorRed : ColorBlack) << c.value;
        const std::string title = c.lid ? "LID DURATION DESIGN CRITERIA:" : "FLOW DURATION DESIGN CRITERIA:";
        const std::string summary = c.fails ? title + separator + "FAIL" : "MEETS ALL " + title + separator + "PASS";
        ASSERT_TRUE(Contains(out.doc, summary)) << c.value;
        EXPECT_EQ(ColorOf(*Find(out.doc, summary)[0]), c.fails ? ColorRed : ColorBlack);
        EXPECT_EQ(out.w.CurColor, ColorBlack);
    }
}

TEST(DurationCriteria, LabelsOfTheStandardsAndOfTheCurve)
{
    auto project = MakeReportProject();
    Written standards;
    WriteDurationCriteria(*project, standards.w);
    EXPECT_EQ(Starting(standards.doc, "Excursion at Predeveloped 50%").Text(),
              "Excursion at Predeveloped 50% of 2-year (Must be Less Than or Equal to 0%):\t\t    -12.3%   PASS");
    EXPECT_EQ(Starting(standards.doc, "Maximum Excursion from 8%").Text(),
              "Maximum Excursion from 8% of 2-year to 50% of 2-year (Must be Less Than 0%):\t     -3.0%\tPASS");

    project->Settings.VurirazLIDDefault = 0;
    Written curve;
    WriteDurationCriteria(*project, curve.w);
    EXPECT_EQ(Starting(curve.doc, "Excursion at Predeveloped 0.10").Text(),
              "Excursion at Predeveloped 0.10 (Must be Less Than 0%):\t\t      0.0%\tPASS");
    EXPECT_EQ(Starting(curve.doc, "Maximum Excursion from 0.10").Text(),
              "Maximum Excursion from 0.10 to 0.01 (Must be Less Than 0%):\t     -3.0%\tPASS");

    // A failing flow block does not carry over into the LID block.
    EXPECT_TRUE(Contains(curve.doc, "FLOW DURATION DESIGN CRITERIA:   FAIL"));
    EXPECT_TRUE(Contains(curve.doc, "MEETS ALL LID DURATION DESIGN CRITERIA:\tPASS"));

    project->Settings.ReportFlowDurOutput = 0;
    project->Settings.ReportLIDDurOutput = 0;
    Written none;
    WriteDurationCriteria(*project, none.w);
    EXPECT_TRUE(none.doc.Paragraphs.empty());
}

// Mended: a project whose curves were never compared printed PASS for every criterion.
TEST(DurationCriteria, NeverComparedIsNotComputedNotPass)
{
    auto project = MakeReportProject();
    project->ComplianceResults = ComplianceResults{};
    Written out;
    WriteDurationCriteria(*project, out.w);
    for (const Paragraph& p : out.doc.Paragraphs)
        EXPECT_EQ(p.Text().find("PASS"), std::string::npos) << p.Text();
    ASSERT_TRUE(Contains(out.doc, "FLOW DURATION DESIGN CRITERIA:   NOT COMPUTED"));
    ASSERT_TRUE(Contains(out.doc, "LID DURATION DESIGN CRITERIA:\tNOT COMPUTED"));
    EXPECT_EQ(ColorOf(*Find(out.doc, "FLOW DURATION DESIGN CRITERIA:   NOT COMPUTED")[0]), ColorRed);
    EXPECT_EQ(out.w.CurColor, ColorBlack);
}

// A comparison that was not possible stores 99999: it counts as failed and prints "**".
TEST(DurationCriteria, AComparisonNotPossibleFails)
{
    auto project = MakeReportProject();
    project->ComplianceResults.ExcursionStats = {99999.0f, 0, 0, 0};
    Written out;
    WriteDurationCriteria(*project, out.w);
    EXPECT_EQ(Starting(out.doc, "Excursion at Predeveloped 50%").Text(),
              "Excursion at Predeveloped 50% of 2-year (Must be Less Than or Equal to 0%):\t\t        **   FAIL");
    EXPECT_TRUE(Contains(out.doc, " ** Excursion Could not be Computed: Counted as FAIL"));
}

TEST(ReportColours, RedGreenAndBlackLines)
{
    auto project = MakeReportProject();
    project->Settings.ReportUptoDate = 0;
    auto splitter = project->ProjectScenarios(2).Links().Add("Lnk2");
    splitter->LinkName = "Split";
    splitter->LinkType = LinkTypeFlowfork;
    splitter->StatsComputedWQDischarge = true;
    splitter->SetWQSplitter(6.0f, 1.0f, 1.25f, 2.0f, 0.0f, 0.5f);
    auto failing = project->ProjectScenarios(2).Links().Add("Lnk3");
    failing->LinkName = "Split 2";
    failing->StatsComputedWQDischarge = true;
    failing->SetWQSplitter(6.0f, 1.0f, 1.25f, 1.99f, 0.0f, 0.5f);
    const ReportDocument doc = Report(*project);

    struct Case {
        const char* start;
        std::uint32_t color;
    };
    const Case cases[] = {
        {"Routing Not Up to Date.", ColorRed},
        {"  Click the Simulate Tab", ColorRed},
        {"Days out of Compliance: 1", ColorRed},
        {"Months out of Compliance: 1", ColorRed},
        {" Oct-03", ColorRed},
        {" Oct-04", ColorBlack},
        {" Oct-05", ColorBlack},  // exactly -0.2 is within the limit
        {" Jan\t", ColorRed},
        {" Feb\t", ColorBlack},
        {"Percent Excursion from", ColorRed},
        {"FLOW DURATION DESIGN CRITERIA:", ColorRed},
        {"MEETS ALL LID DURATION DESIGN CRITERIA:", ColorBlack},
        {" Ratio:  WQ Depth/Orifice Diameter: 2.0 (>=2 PASS)", ColorGreen},
        {" Ratio:  WQ Depth/Orifice Diameter: 2.0 (<2 FAIL)", ColorRed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorOf(Starting(doc, c.start)), c.color) << c.start;
    // Every line after a coloured one is black again.
    for (std::size_t i = 0; i + 1 < doc.Paragraphs.size(); ++i) {
        const std::string text = doc.Paragraphs[i].Text();
        if (text.find("Ratio:") != std::string::npos) {
            EXPECT_EQ(ColorOf(doc.Paragraphs[i + 1]), ColorBlack);
        }
    }
    EXPECT_EQ(ColorOf(doc.Paragraphs.back()), ColorBlack);
}

TEST(ReportColours, NoDayOrMonthOutOfComplianceIsAllBlack)
{
    auto project = MakeReportProject();
    project->WetlandResults.DailyDiff.fill(0.2f);
    project->WetlandResults.MonthlyDiff.fill(-0.15f);
    Written out;
    WLHydroSummary(*project, out.w);
    EXPECT_TRUE(Contains(out.doc, "Days out of Compliance: 0"));
    EXPECT_TRUE(Contains(out.doc, "Months out of Compliance: 0"));
    for (const Paragraph& p : out.doc.Paragraphs)
        EXPECT_EQ(ColorOf(p), ColorBlack) << p.Text();
}

TEST(ReportHeader, FileNameRunDateWarningsAndClimateCases)
{
    EXPECT_EQ(ReportFilePathOf("C:\\Jobs\\Site 4.rnm"), "C:\\Jobs\\Site 4RPT.RTF");
    EXPECT_EQ(ReportFilePathOf("/jobs/site.rnm"), "/jobs/siteRPT.RTF");
    EXPECT_EQ(ReportFilePathOf("a.r"), "");
    EXPECT_EQ(FileNameOf("C:\\Jobs\\Site 4.rnm"), "Site 4.rnm");
    EXPECT_EQ(FileNameOf("site.rnm"), "site.rnm");

    auto project = MakeReportProject();
    ProjectSettings& s = project->Settings;
    s.ProjectFilePath = "C:\\Jobs\\Site 4.rnm";
    s.ProjectRunDate = Date1Oct2000;
    s.ReportUptoDate = 0;
    s.PrecipDateEnd = s.DateReportEnd + 1;
    s.DualClimate = VbTrue;
    s.ClimateListNoPost = 7;
    s.PrecipSTANOPost = 99;
    s.TSPrecipNamePost = "Elton";
    s.EvapSTANOPost = 98;
    s.TSEvapNamePost = "Elton pan";
    s.TimeseriesExtended = 1;
    Written out;
    WriteReportHeader(*project, out.w, ReportNow());
    const std::string text = out.doc.PlainText();
    EXPECT_TRUE(Contains(out.doc, "Input File Name: \tSite 4.rnm"));
    EXPECT_EQ(text.find("Project Simulation Performed on: "), std::string::npos);
    EXPECT_TRUE(Contains(out.doc, "Report Generation Date: 12/27/2026 9:05 PM"));
    EXPECT_TRUE(Contains(out.doc, " *** WARNING *** FULL PERIOD OF RECORD NOT USED FOR ROUTING"));
    EXPECT_TRUE(Contains(out.doc, "Available Precipitation and Evaporation Data:\t10/01/1948-10/01/2009"));
    EXPECT_TRUE(Contains(out.doc, "Used in Analysis:\t10/01/1948-09/30/2009"));
    EXPECT_TRUE(Contains(out.doc, "  Post-Developed Climate Input"));
    EXPECT_TRUE(Contains(out.doc, "Climatic Region Number: \t7"));
    EXPECT_TRUE(Contains(out.doc, "Precipitation Station : \t\t99 Elton 10/01/1948-09/30/2009"));
    EXPECT_TRUE(Contains(out.doc, "Evaporation Station   : \t\t98 Elton pan"));
    EXPECT_TRUE(Contains(out.doc, "Extended Precipitation Time Series Selected"));
    EXPECT_EQ(text.find("Precipitation Scale Factor"), std::string::npos);
    EXPECT_EQ(text.find("25-Year, 24-Hour"), std::string::npos);

    // A run one second after the default date prints it; a kind-2 station region prints
    // only the scale factor.
    s.ProjectRunDate = Date1Oct2000 + 1.0 / 86400.0;
    s.TimeseriesExtended = 0;
    s.ClimateMapKind = 2;
    Written again;
    WriteReportHeader(*project, again.w, ReportNow());
    EXPECT_TRUE(Contains(again.doc, "Project Simulation Performed on: 10/01/2000 12:00 AM"));
    const std::string second = again.doc.PlainText();
    EXPECT_EQ(second.find("25-Year, 24-Hour"), std::string::npos);
    EXPECT_TRUE(Contains(again.doc, "Precipitation Scale Factor : \t1.034"));
}

TEST(ReportHeader, CommentsOfSeveralLinesKeepTheirLines)
{
    auto project = MakeReportProject();
    project->Settings.Comments = "first\r\nsecond";
    project->Settings.FlagHSPFDefault = VbFalse;
    Written out;
    WriteReportHeader(*project, out.w, ReportNow());
    EXPECT_TRUE(Contains(out.doc, "Comments:        \tfirst"));
    EXPECT_TRUE(Contains(out.doc, "second"));
    EXPECT_EQ(out.doc.PlainText().find("Default HSPF Parameters Used"), std::string::npos);
}

// Mended: the annual and ranked maxima looped to the predeveloped count only and both
// position columns printed the later fetch's positions.
TEST(ComplianceSection, RowsOfBothScenariosWithTheirOwnPositions)
{
    auto project = MakeReportProject();
    project->Settings.ReportOutputLevel = 3;
    auto forest = project->ProjectScenarios(1).Subbasins().Item("Sub1");
    const std::array<float, 2> peak{2.0f, 1.0f}, position{9.0f, 3.0f};
    const std::array<int32_t, 2> year{1960, 1961}, month{2, 3}, day{4, 5}, hour{0, 0};
    forest->SetFloodFrequencyAMS(2, 2, peak, year, month, day, hour, peak, position);
    Written out;
    ComplianceSummary(*project, out.w);
    EXPECT_TRUE(Contains(out.doc, "02/04/1960\t\t    2.000\t\t01/15/1949\t\t    1.875"));
    EXPECT_TRUE(Contains(out.doc, "\t\t\t\t03/28/1951\t\t    0.000"));
    EXPECT_TRUE(Contains(out.doc, "\t9.000\t\t    2.000\t\t5.571\t\t    1.875"));
    EXPECT_TRUE(Contains(out.doc, "\t\t\t\t\t1.219\t\t    0.000"));
    EXPECT_EQ(out.doc.PlainText().find("00/00/0000"), std::string::npos);
}

TEST(ComplianceSection, OnlyTheFrequencyTablesBelowFullOutput)
{
    auto project = MakeReportProject();
    project->Settings.ReportOutputLevel = 2;
    project->ProjectScenarios(1).Subbasins().Item("Sub1")->StatsLP3Computed = false;
    Written out;
    ComplianceSummary(*project, out.w);
    const std::string text = out.doc.PlainText();
    EXPECT_EQ(text.find("Annual Maxima Flow Data"), std::string::npos);
    EXPECT_EQ(text.find("Flow Duration Data"), std::string::npos);
    // Neither point of compliance has log-Pearson results: no such table.
    EXPECT_EQ(text.find("Log Pearson"), std::string::npos);
    EXPECT_TRUE(Contains(out.doc, "   10-Year      \t        **\t\t\t10-Year      \t       **   "));
}

// Mended: "not computed" blamed low-flow outliers while the analysis was switched off.
TEST(ComplianceSection, TheReasonForNoLogPearsonResults)
{
    auto project = MakeReportProject();
    Written on;
    ComplianceSummary(*project, on.w);
    EXPECT_TRUE(
        Contains(on.doc, "Log Pearson Values Not Computed for Post Development Scenario due to Low Flow Outliers. "));
    project->Settings.LP3Enabled = 0;
    Written off;
    ComplianceSummary(*project, off.w);
    EXPECT_TRUE(Contains(off.doc, "Log Pearson Values Not Computed for Post Development Scenario (Log Pearson "
                                  "Analysis Switched Off in the Options). "));
}

// Mended: a point of compliance missing from its scenario ended the report.
TEST(ComplianceSection, AMissingPointOfComplianceIsNamedAndTheReportGoesOn)
{
    auto project = MakeReportProject();
    project->POCSubbasinID[1] = "Sub9";
    project->POCLinkID[2] = "Lnk7";
    const ReportDocument doc = Report(*project);
    ASSERT_TRUE(Contains(doc, "Scenario Predeveloped Compliance Subbasin Sub9 Not Found"));
    EXPECT_EQ(ColorOf(*Find(doc, "Scenario Predeveloped Compliance Subbasin Sub9 Not Found")[0]), ColorRed);
    EXPECT_TRUE(Contains(doc, "Scenario Postdeveloped Compliance Link Lnk7 Not Found"));
    EXPECT_TRUE(Contains(doc, " ***********Wetland Hydrologic Loading Analysis Results ************* "));
}

// A failure of the data model inside a section is named and the next sections print.
TEST(ReportBuilder, ASectionThatFailsIsNamedAndTheReportGoesOn)
{
    auto project = MakeReportProject();
    project->ProjectScenarios(2).Links().Item("Lnk1")->POCStatus = 9;  // no such series
    const ReportDocument doc = Report(*project);
    bool named = false;
    for (const Paragraph& p : doc.Paragraphs)
        named = named || p.Text().rfind("Report Section Incomplete (Compliance Point Results): ", 0) == 0;
    EXPECT_TRUE(named);
    EXPECT_TRUE(Contains(doc, " ***********Wetland Hydrologic Loading Analysis Results ************* "));
    EXPECT_TRUE(
        Contains(doc, "**********************SEASONAL FLOOD FREQUENCY AND DURATION STATISTICS*******************"));
}

TEST(StatsSection, PointOfComplianceSeriesAreLeftToTheComplianceSection)
{
    auto project = MakeReportProject();
    auto pond = project->ProjectScenarios(2).Links().Item("Lnk1");
    pond->StatsComputedOutflow2 = true;
    SetSeriesResults(*pond, 3, 1.0f, false);
    Written atOutflow;
    StatsOut(*project, atOutflow.w);
    EXPECT_TRUE(Contains(atOutflow.doc, "********** Link: Pond A **********    Link Inflow Frequency Stats"));
    EXPECT_FALSE(Contains(atOutflow.doc, "********** Link: Pond A **********    Link Outflow 1 Frequency Stats"));
    EXPECT_TRUE(Contains(atOutflow.doc, "********** Link: Pond A **********    Link Outflow 2 Frequency Stats"));
    EXPECT_FALSE(Contains(atOutflow.doc, "********** Subbasin: Forest **********"));

    pond->POCStatus = 1;
    Written atInflow;
    StatsOut(*project, atInflow.w);
    EXPECT_FALSE(Contains(atInflow.doc, "********** Link: Pond A **********    Link Inflow Frequency Stats"));
    EXPECT_TRUE(Contains(atInflow.doc, "********** Link: Pond A **********    Link Outflow 1 Frequency Stats"));

    project->Settings.ReportOutputLevel = 1;
    Written minimal;
    StatsOut(*project, minimal.w);
    EXPECT_EQ(minimal.doc.Paragraphs.size(), 12u);  // title and four lines per scenario
}

// Mended: the levels the water-level library could not compute (-999.999: the 50- and
// 100-year levels of a short record) were printed as "-1.000E+03" and the table not
// marked short; they print as "**" like a quantile of 99999, with the short-record note.
TEST(StatsSection, WaterLevelsNotComputedPrintAsMissing)
{
    auto project = MakeReportProject();
    auto pond = project->ProjectScenarios(2).Links().Item("Lnk1");
    QuantileArray levels{};
    for (int i = 0; i < QuantileCount; ++i)
        levels[i] = 101.0f + 0.25f * static_cast<float>(i);
    levels[8] = levels[9] = -999.999f;
    pond->SetWLQuantileStats(levels, 104.5f);
    Written out;
    StatsOut(*project, out.w);
    EXPECT_TRUE(Contains(out.doc, "     25-Year\t102.750"));
    EXPECT_TRUE(Contains(out.doc, "     50-Year\t**"));
    EXPECT_TRUE(Contains(out.doc, "   100-Year\t**"));
    EXPECT_TRUE(std::none_of(out.doc.Paragraphs.begin(), out.doc.Paragraphs.end(),
                             [](const Paragraph& p) { return p.Text().find("E+03") != std::string::npos; }));
    EXPECT_TRUE(Contains(out.doc, "** Record too Short to Compute Peak Discharge for These Recurrence Intervals"));
}

// Mended: a seasonal record missing for an element with seasonal results ended the
// report; a plotting position of 0 divided by zero.
TEST(SeasonalSection, AMissingRecordIsNamedAndAZeroPositionHasNoProbability)
{
    auto project = MakeReportProject();
    project->Settings.ReportOutputLevel = 3;
    RainmereClass& post = project->ProjectScenarios(2);
    post.Links().Item("Lnk1")->StatsSeasonComputedOutflow1 = true;  // no record under Lnk1
    auto record = post.SeasonStats().Item("Sub1");
    const std::array<float, 1> peak{1.0f}, position{0.0f};
    const std::array<int32_t, 1> year{1950}, month{1}, day{1}, hour{0}, minute{0};
    record->SetFloodFrequencyAMS(1, 2, 1, peak, year, month, day, hour, minute, peak, position);
    Written out;
    SeasonStatsOut(*project, out.w);
    ASSERT_TRUE(Contains(out.doc, "Seasonal Statistics Not Found for Link: Pond A"));
    EXPECT_EQ(ColorOf(*Find(out.doc, "Seasonal Statistics Not Found for Link: Pond A")[0]), ColorRed);
    EXPECT_TRUE(Contains(out.doc, " **\t\t1.000"));
    EXPECT_EQ(out.w.CurColor, ColorBlack);
}

// Mended: volumes stored as not computed (-99) entered the loss and share sums.
TEST(WaterQualitySection, VolumesNotComputedAreLeftOutOfTheSums)
{
    auto project = MakeReportProject();
    auto strip = project->ProjectScenarios(2).Links().Add("Lnk2");
    strip->LinkName = "Strip";
    strip->LinkType = LinkTypeCompstrip;
    strip->StatsComputedInfilt = true;
    // Inflow with precipitation 10, primary outflow 4, infiltrated 3, secondary -99.
    strip->SetInfiltStats(9.0f, 10.0f, 3.0f, 4.0f, -99.0f, 0.3f);
    Written out;
    WQSummary(*project, out.w);
    EXPECT_TRUE(Contains(out.doc, " Secondary Outflow To Downstream System (ac-ft): 0.00 "));
    EXPECT_TRUE(Contains(out.doc, " Volume Lost to ET (ac-ft):  3.00"));
    EXPECT_TRUE(Contains(out.doc, " Percent Treated (Infiltrated+Filtered+ET)/Total Volume: 60.00%"));
    EXPECT_TRUE(Contains(
        out.doc, " Volumes Not Computed, Left out of ET Loss and Percent Treated: Secondary Outflow, Filtered"));
}

TEST(WaterQualitySection, LayeredBioretentionAndTheFixedLines)
{
    auto project = MakeReportProject();
    auto cell = project->ProjectScenarios(2).Links().Add("Lnk2");
    cell->LinkName = "Cell";
    cell->LinkType = LinkTypeBioRetentionVAD;
    cell->StatsComputedFilter = true;
    // Outflow 5 of which 1 secondary, infiltrated 2, filtered 1: sum 5 + 2 + 1 - 1 = 7
    // against 10 with precipitation, so 3 lost; share (1 + 2 + 3) / 10.
    cell->SetInfiltStats(8.0f, 10.0f, 2.0f, 5.0f, 1.0f, 0.2f);
    cell->SetFilterStats(2.0f, 1.0f, 0.1f, 0.0f, 0.0f);
    auto empty = project->ProjectScenarios(2).Links().Add("Lnk3");
    empty->LinkName = "Never";
    empty->StatsComputedInfilt = true;
    empty->SetInfiltStats(-99.0f, 0.0f, -99.0f, -99.0f, -99.0f, 0.0f);
    Written out;
    WQSummary(*project, out.w);
    const std::vector<std::string> lines = Lines(out.doc);
    auto at = std::find(lines.begin(), lines.end(), "********** Link: Cell **********");
    ASSERT_NE(at, lines.end());
    const std::vector<std::string> cellLines(at + 1, at + 11);
    EXPECT_EQ(cellLines, (std::vector<std::string>{
                             "",
                             " Infiltration/Filtration Statistics--------------------",
                             " Inflow Volume Including PPT-Evap (ac-ft):  10.00",
                             " Total Runoff Infiltrated (ac-ft):  2.00,  20.00%",
                             " Total Runoff Filtered (ac-ft):  1.00,  10.00%",
                             " Primary Outflow To Downstream System (ac-ft):  4.00",
                             " Secondary Outflow To Downstream System (ac-ft):  1.00",
                             " Volume Lost to ET (ac-ft):  3.00",
                             " Percent Treated (Infiltrated+Filtered+ET)/Total Volume: 60.00%",
                             "",
                         }));
    EXPECT_TRUE(Contains(out.doc, " Percent Treated (Infiltrated+Filtered)/Total Volume: 0.00%"));
    EXPECT_TRUE(Contains(out.doc, " Total Runoff Infiltrated (ac-ft): 0.00 "));
}

TEST(RechargeSection, RowsTotalsAndAverages)
{
    auto project = MakeReportProject();
    RainmereClass& post = project->ProjectScenarios(2);
    auto copy = post.Links().Add("Lnk2");
    copy->LinkName = "A copy link with a long name";
    copy->LinkType = LinkTypeCopy;
    auto trench = post.Links().Add("Lnk3");
    trench->LinkName = "Trench";
    trench->LinkType = LinkTypeInfiltTrench;
    auto failed = post.Links().Add("Lnk4");
    failed->LinkName = "Failed";
    failed->LinkType = LinkTypeInfiltTrench;
    failed->StatsComputedInfilt = true;  // its volume stays -99
    project->Settings.DateReportEnd = project->Settings.DateReportStart + 10;
    Written out;
    RechargeSummary(*project, out.w);
    EXPECT_TRUE(Contains(out.doc, "Link:     A copy link with a l\tNot Applicable"));
    EXPECT_TRUE(Contains(out.doc, "Link:     Trench              \tNot Computed"));
    EXPECT_TRUE(Contains(out.doc, "Link:     Failed              \t0.000"));
    EXPECT_TRUE(Contains(out.doc, "Total:                  " + std::string(20, ' ') + "\t9.625"));
    EXPECT_TRUE(Contains(out.doc, "Average Recharge Per Year, (Number of Years= 0)"));
    EXPECT_TRUE(Contains(out.doc, "Predeveloped:   0.000 ac-ft/year,  Post Developed:   0.000 ac-ft/year"));

    Project empty;
    Written none;
    RechargeSummary(empty, none.w);
    EXPECT_TRUE(Contains(none.doc, "Total Predevelopment Recharge Equals Post Developed"));
}
