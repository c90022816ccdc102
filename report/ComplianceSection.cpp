// The compliance point results and the duration design criteria blocks.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rainmere::report {

namespace {

constexpr std::array<LabelRow, 8> LP3Rows{{{5, "2-Year       "},
                                           {6, "5-Year       "},
                                           {8, "20-Year      "},
                                           {9, "25-Year      "},
                                           {10, "50-Year     "},
                                           {11, "100-Year    "},
                                           {12, "200-Year    "},
                                           {13, "500-Year    "}}};

// Annual maxima, ranked maxima, quantiles and log-Pearson estimates.
std::string Flow(float v)
{
    if (v < 0.0001f)
        return FormatNumber(0.0, "    0.000");
    if (v < 0.1f)
        return FormatNumber(v, "0.000E+00");
    return FormatNumber(v, "    0.000");
}

std::string DurationLevel(float v)
{
    return FormatNumber(v, v < 0.1f ? "0.000E+00" : "    0.000");
}

// The statistics of one scenario's point of compliance.
struct Side {
    SeriesTables t;
    bool lp3 = false;
};

void Gather(const Project& project, int16_t n, Side& side, ReportWriter& w)
{
    const RainmereClass& scenario = project.ProjectScenarios(n);
    const std::string& subID = project.POCSubbasinID[n];
    const std::string& linkID = project.POCLinkID[n];
    if (!subID.empty()) {
        if (scenario.Subbasins().Contains(subID)) {
            const auto sub = scenario.Subbasins().Item(subID);
            w.RT("Scenario " + scenario.ScenarioName + " Compliance Subbasin: " + sub->SubbasinName);
            w.RT("");
            side.t.Fill(*sub, 2, sub->StatsLP3Computed);
            side.lp3 = sub->StatsLP3Computed;
        } else {
            WriteMissing(w, "Scenario " + scenario.ScenarioName + " Compliance Subbasin " + subID + " Not Found");
        }
    }
    if (!linkID.empty()) {
        if (scenario.Links().Contains(linkID)) {
            const auto link = scenario.Links().Item(linkID);
            w.RT("Scenario " + scenario.ScenarioName + " Compliance Link: " + link->LinkName);
            side.t.Fill(*link, static_cast<int16_t>(link->POCStatus), link->StatsLP3Computed);
            side.lp3 = link->StatsLP3Computed;
        } else {
            WriteMissing(w, "Scenario " + scenario.ScenarioName + " Compliance Link " + linkID + " Not Found");
        }
    }
}

// The two-column table of quantile rows, as the Gringorten and log-Pearson tables
// print it: a missing predeveloped value shifts the post-developed columns by one tab.
void WriteQuantileTable(ReportWriter& w, const std::array<LabelRow, 8>& rows, const float* pre, const float* post)
{
    w.RT(Tabs(1) + "Predevelopment Runoff" + Tabs(3) + "Postdevelopment Runoff");
    w.RT("Tr (Years)" + Tabs(1) + "Discharge (cfs)" + Tabs(2) + " Tr (Years)" + Tabs(1) + "Discharge (cfs)");
    w.RT(Rule('-', 118));
    for (const LabelRow& q : rows) {
        const float a = pre[q.row - 1];
        const float b = post[q.row - 1];
        const std::string prePart =
            "   " + std::string(q.label) + Tabs(1) + (a == MissingValue ? "        **" + Tabs(1) : Flow(a));
        w.RT(prePart + Tabs(2) + q.label + Tabs(1) + (b == MissingValue ? std::string("       **   ") : Flow(b)));
    }
}

}  // namespace

void ComplianceSummary(const Project& project, ReportWriter& w)
{
    const std::int16_t level = project.Settings.ReportOutputLevel;
    w.RT("");
    WriteBold(w, " ***********Compliance Point Results *************");
    w.RT("");

    Side pre, post;
    Gather(project, 1, pre, w);
    Gather(project, 2, post, w);
    // Rows of both scenarios: a scenario with fewer maxima leaves its cells empty.
    const int32_t rows = std::max(pre.t.Rows(), post.t.Rows());

    if (level > 2) {
        WriteBold(w, " **Point of Compliance Annual Maxima Flow Data **");
        w.RT("");
        w.RT(" Predevelopment Runoff" + Tabs(4) + "Postdevelopment Runoff");
        w.RT(" Date" + Tabs(2) + "Annual Max Q (cfs)" + Tabs(2) + "Date" + Tabs(2) + "Annual Max Q (cfs)");
        w.RT(Rule('-', 127));
        // Both scenarios' rows side by side; a scenario with fewer rows leaves its cells
        // empty. `lead` goes before the row; each side prints its first and second cell.
        auto sideBySide = [&](const std::string& lead, auto first, auto second) {
            auto cells = [&](const Side& s, int32_t r) {
                return r < s.t.Rows() ? first(s.t, r) + Tabs(2) + second(s.t, r) : Tabs(2);
            };
            for (int32_t r = 0; r < rows; ++r)
                w.RT(lead + cells(pre, r) + Tabs(2) + cells(post, r));
        };
        sideBySide(
            "", [](const SeriesTables& t, int32_t r) { return MonthDayYear(t.Month[r], t.Day[r], t.Year[r]); },
            [](const SeriesTables& t, int32_t r) { return Flow(t.AMS[r]); });

        w.RT("");
        WriteBold(w, "****Point of Compliance Ranked Maxima Flow Data ****");
        w.RT("");
        w.RT(Tabs(1) + " Predevelopment" + Tabs(3) + "Postdevelopment ");
        w.RT(Tabs(1) + "Tr (yrs)" + Tabs(2) + "Q (cfs)" + Tabs(3) + " Tr (yrs)" + Tabs(2) + " Q (cfs)");
        w.RT(Rule('-', 127));
        sideBySide(
            Tabs(1), [](const SeriesTables& t, int32_t r) { return FormatNumber(t.PlotPosition[r], "0.000"); },
            [](const SeriesTables& t, int32_t r) { return Flow(t.Ranked[r]); });
    }

    w.RT("");
    WriteBold(w, "      *** Point of Compliance Flow Frequency Data *** ");
    w.RT("      Recurrence Interval Computed Using Gringorten Plotting Position");
    w.RT("");
    WriteQuantileTable(w, FloodIntervalRows, pre.t.QPeak.data(), post.t.QPeak.data());
    w.RT(" ** Record too Short to Compute Peak Discharge for These Recurrence Intervals");
    w.RT("");

    if (pre.lp3 || post.lp3) {
        w.RT("");
        WriteBold(w, "      *** Point of Compliance Flow Frequency Data *** ");
        w.RT("      Recurrence Interval Computed Using Log Pearson Distribution According to Bulletin 17B");
        w.RT("");
        WriteQuantileTable(w, LP3Rows, pre.t.LP3BestEst.data(), post.t.LP3BestEst.data());
        // Low-flow outliers are the reason only while the log-Pearson analysis is on.
        const std::string reason = project.Settings.LP3Enabled != 0
                                       ? " due to Low Flow Outliers. "
                                       : " (Log Pearson Analysis Switched Off in the Options). ";
        if (!pre.lp3)
            w.RT("Log Pearson Values Not Computed for Predevelopment Scenario" + reason);
        if (!post.lp3)
            w.RT("Log Pearson Values Not Computed for Post Development Scenario" + reason);
        w.RT("");
    }

    if (level > 2) {
        WriteBold(w, " *** Point of Compliance Flow Duration Data ***");
        w.RT("");
        w.RT(Tabs(1) + "Predevelopment Runoff" + Tabs(5) + "Postdevelopment Runoff");
        w.RT(Tabs(1) + "Discharge" + Tabs(2) + "Exceedance" + Tabs(2) + "Discharge" + Tabs(2) + "Exceedance ");
        w.RT(Tabs(1) + "    (cfs)" + Tabs(3) + "Probability" + Tabs(2) + "    (cfs)" + Tabs(3) + "Probability");
        w.RT(Rule('-', 144));
        for (int k = 0; k < DurationLevels; ++k)
            w.RT(Tabs(1) + DurationLevel(pre.t.FlowDuration[k]) + Tabs(2) +
                 FormatNumber(pre.t.FlowDurationEP[k], "0.0000E+00") + Tabs(2) + DurationLevel(post.t.FlowDuration[k]) +
                 Tabs(2) + FormatNumber(post.t.FlowDurationEP[k], "0.0000E+00"));
    }

    WriteDurationCriteria(project, w);
}

namespace {

struct Criterion {
    std::string label;
    float value;  // percent
    float limit;  // the value fails above it
};

// One criteria block. `separator` goes between the value cell and the verdict; the
// summary line is `title` + separator + verdict, or "MEETS ALL " + title when all pass.
void WriteBlock(ReportWriter& w, const char* heading, const std::vector<Criterion>& criteria, bool compared,
                const std::string& separator, const std::string& title)
{
    w.RT("");
    WriteBold(w, heading);
    const std::string dashes = Rule('-', 97);
    if (!compared) {
        // A project whose curves were never compared has no verdict to print.
        WriteMissing(w, "Duration Curves of the Points of Compliance Not Compared: Criteria Not Computed");
        w.RT("");
        w.RT(dashes);
        WriteMissing(w, title + separator + "NOT COMPUTED");
        w.RT(dashes);
        w.RT("");
        return;
    }
    std::string overall = "PASS";
    bool anyMissing = false;
    for (const Criterion& c : criteria) {
        const bool missing = c.value == MissingValue;
        const bool fails = missing || c.value > c.limit;
        anyMissing = anyMissing || missing;
        if (fails) {
            w.ChangeColor(ColorRed);
            overall = "FAIL";
        }
        const std::string cell = missing ? ReportWriter::PadLeft("**", 10)
                                         : ReportWriter::PadLeft(FormatNumber(c.value / 100.0f, "##0.0%"), 10);
        w.RT(c.label + cell + separator + (fails ? "FAIL" : "PASS"));
        w.ChangeColor(ColorBlack);
    }
    if (anyMissing)
        WriteMissing(w, " ** Excursion Could not be Computed: Counted as FAIL");
    w.RT("");
    w.RT(dashes);
    if (overall != "PASS") {
        WriteMissing(w, title + separator + overall);
    } else {
        w.RT("MEETS ALL " + title + separator + overall);
    }
    w.RT(dashes);
    w.RT("");
}

}  // namespace

void WriteDurationCriteria(const Project& project, ReportWriter& w)
{
    const ProjectSettings& s = project.Settings;
    const ComplianceResults& r = project.ComplianceResults;
    // The comparison names the elements it compared; a project never compared has none.
    const bool compared = !r.DCSubLinkIDPre.empty() || !r.DCSubLinkIDPost.empty();

    if (s.ReportFlowDurOutput == 1) {
        const std::string& n1 = s.FlowStandards[0].Name;
        const std::string& n2 = s.FlowStandards[1].Name;
        const std::string& n3 = s.FlowStandards[2].Name;
        const std::vector<Criterion> criteria{
            {"Excursion at Predeveloped " + n1 + " (Must be Less Than or Equal to 0%):" + Tabs(2), r.ExcursionStats[0],
             0.0f},
            {"Maximum Excursion from " + n1 + " to " + n2 + " (Must be Less Than or Equal to 0%):" + Tabs(1),
             r.ExcursionStats[1], 0.0f},
            {"Maximum Excursion from " + n2 + " to " + n3 + " (Must be less than 10%):" + Tabs(3), r.ExcursionStats[2],
             10.0f},
            {"Percent Excursion from " + n2 + " to " + n3 + " (Must be less than 50%):" + Tabs(3), r.ExcursionStats[3],
             50.0f}};
        WriteBlock(w, "**** Flow Duration Performance ****", criteria, compared, "   ",
                   "FLOW DURATION DESIGN CRITERIA:");
    }
    if (s.ReportLIDDurOutput == 1) {
        const bool standards = s.VurirazLIDDefault != 0;
        const std::string label1 = standards ? s.LIDStandards[0].Name : "0.10";
        const std::string label2 =
            standards ? s.LIDStandards[0].Name + " to " + s.LIDStandards[1].Name : std::string("0.10 to 0.01");
        const std::vector<Criterion> criteria{
            {"Excursion at Predeveloped " + label1 + " (Must be Less Than 0%):" + Tabs(2), r.LIDExcursionStats[0],
             0.0f},
            {"Maximum Excursion from " + label2 + " (Must be Less Than 0%):" + Tabs(1), r.LIDExcursionStats[1], 0.0f}};
        WriteBlock(w, "**** LID Duration Performance ****", criteria, compared, Tabs(1),
                   "LID DURATION DESIGN CRITERIA:");
    }
}

}  // namespace rainmere::report
