// The groundwater recharge summary of both scenarios.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"
#include "shell/DateText.h"

namespace rainmere::report {

namespace {

// The element's name in 20 characters (cut or followed by blanks).
std::string NameField(const std::string& name)
{
    return LeftPadded(name, 20);
}

// Writes the rows of one scenario and returns its total (ac-ft).
float WriteRows(const RainmereClass& scenario, ReportWriter& w)
{
    float total = 0.0f;
    for (const Subbasin& sub : scenario.Subbasins()) {
        w.RT("Subbasin: " + NameField(sub.SubbasinName) + Tabs(1) + FormatNumber(sub.GWITotal, "0.000"));
        total += sub.GWITotal;
    }
    for (const Link& link : scenario.Links()) {
        const std::string head = "Link:     " + NameField(link.LinkName) + Tabs(1);
        if (!link.StatsComputedInfilt) {
            const bool none = link.LinkType == LinkTypeCopy || link.LinkType == LinkTypeFlowfork;
            w.RT(head + (none ? "Not Applicable" : "Not Computed"));
            continue;
        }
        float inflow = 0, inflowPPT = 0, infilt = 0, out1 = 0, out2 = 0, ratio = 0;
        link.GetInfiltStats(inflow, inflowPPT, infilt, out1, out2, ratio);
        float filter = 0, ratioFilter = 0, overflow = 0, ratioOverflow = 0;
        link.GetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow);
        if (infilt > -99.0f) {
            w.RT(head + FormatNumber(infilt, "0.000"));
            total += infilt;
        } else {
            w.RT(head + FormatNumber(0.0, "0.000"));
        }
    }
    return total;
}

}  // namespace

void RechargeSummary(const Project& project, ReportWriter& w)
{
    const ProjectSettings& s = project.Settings;
    const float years = static_cast<float>(shell::YearOf(s.DateReportEnd) - shell::YearOf(s.DateReportStart));

    w.RT("");
    WriteBold(w, " ***********Groundwater Recharge Summary ************* ");
    w.RT("Recharge is computed as input to Perlnd Groundwater Plus Infiltration in Structures");
    w.RT("");

    // One scenario's list: title, rows, total.
    auto list = [&](int16_t n, const char* title, const char* totalLabel) {
        w.RT(title);
        w.RT("Model Element                         Recharge Amount (ac-ft)");
        w.RT(Rule('-', 95));
        const float total = WriteRows(project.ProjectScenarios(n), w);
        w.RT(Rule('_', 37));
        w.RT(totalLabel + Rule(' ', 20) + Tabs(1) + FormatNumber(total, "0.000"));
        w.RT("");
        return total;
    };
    const float pre = list(1, "               Total Predeveloped Recharge During Simulation", "Total:              ");
    const float post =
        list(2, "             Total Post Developed Recharge During Simulation", "Total:                  ");

    w.ChangeFont(StyleHeading, 0, AlignLeft);
    if (pre < post)
        w.RT("Total Predevelopment Recharge is Less than Post Developed");
    else if (pre == post)
        w.RT("Total Predevelopment Recharge Equals Post Developed");
    else
        w.RT("Total Predevelopment Recharge is Greater than Post Developed");
    const float preAverage = years > 0 ? pre / years : 0.0f;
    const float postAverage = years > 0 ? post / years : 0.0f;
    w.RT("Average Recharge Per Year, (Number of Years= " + FormatNumber(years, "0") + ")");
    w.RT("Predeveloped:  " + FormatNumber(preAverage, " 0.000") + " ac-ft/year,  " +
         "Post Developed:  " + FormatNumber(postAverage, " 0.000") + " ac-ft/year");
    w.ChangeFont(StyleBody, 0, AlignLeft);
}

}  // namespace rainmere::report
