// The water-quality facility section: design results and volume balance per link.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

#include <string>
#include <vector>

namespace rainmere::report {

namespace {

// A volume of -99 or less was not computed.
bool Computed(float v)
{
    return v > -99.0f;
}

void WriteLinkHeading(ReportWriter& w, const Link& link)
{
    w.RT("");
    w.RT("********** Link: " + link.LinkName + " **********");
}

void WriteDesign(ReportWriter& w, const Link& link)
{
    float imperv = 0, outwash = 0, vol91 = 0, lineOn = 0, lineOff = 0, q2 = 0, infiltTime = 0;
    link.GetWQStats(imperv, outwash, vol91, lineOn, lineOff, q2, infiltTime);
    WriteLinkHeading(w, link);
    if (vol91 > 0) {
        w.RT("");
        w.RT(" Basic Wet Pond Volume (91% Exceedance): " + FormatNumber(vol91, " #0.") + " cu-ft");
        w.RT(" Computed Large Wet Pond Volume, 1.5*Basic Volume: " +
             FormatNumber(1.5 * static_cast<double>(vol91), " #0.") + " cu-ft");
    }
    if (q2 > 0) {
        w.RT("");
        w.RT(" 2-Year Discharge Rate :" + FormatNumber(q2, " #0.000") + " cfs");
    }
    if (lineOn > 0) {
        w.RT("");
        w.RT(" 15-Minute Timestep, Water Quality Treatment Design Discharge");
        w.RT(" On-line Design Discharge Rate (91% Exceedance): " + FormatNumber(lineOn, " 0.00") + " cfs");
        w.RT(" Off-line Design Discharge Rate (91% Exceedance): " + FormatNumber(lineOff, " 0.00") + " cfs");
    }
    if (infiltTime > 0) {
        w.RT("");
        w.RT(" Time to Infiltrate 91% Treatment Volume, (Hours): " + FormatNumber(infiltTime, " 0.00"));
    }
    float orifice = 0, h = 0, l = 0, ratio = 0, q100 = 0, qSplit = 0;
    link.GetWQSplitter(orifice, h, l, ratio, q100, qSplit);
    if (h > 0) {
        w.RT("");
        w.RT(" Computed Flow Splitter Data--------------------");
        w.RT(" Splitter Design Flow Rate: " + FormatNumber(qSplit, " 0.00") + " cfs");
        w.RT(" Orifice Diameter: " + FormatNumber(orifice, " 0.00") + " inches");
        w.RT(" Baffle Wall Height (WQ Design Depth): " + FormatNumber(h, " 0.00") + " feet");
        w.RT(" Baffle Wall (Weir) Length: " + FormatNumber(l, " 0.00") + " feet " +
             FormatNumber(12.0 * static_cast<double>(l), "(0.0") + " inches)");
        const std::string label = " Ratio:  WQ Depth/Orifice Diameter:" + FormatNumber(ratio, " 0.0");
        if (ratio >= 2) {
            w.ChangeColor(ColorGreen);
            w.RT(label + " (>=2 PASS)");
        } else {
            w.ChangeColor(ColorRed);
            w.RT(label + " (<2 FAIL)");
        }
        w.ChangeColor(ColorBlack);
    }
    w.RT("");
}

// Sums volumes, leaving out those not computed; names each one left out.
struct VolumeSum {
    float sum = 0.0f;
    std::vector<std::string>* leftOut;
    void Add(float v, const char* name, float sign = 1.0f)
    {
        if (Computed(v)) {
            sum = static_cast<float>(sum + sign * v);
        } else {
            for (const std::string& n : *leftOut)
                if (n == name)
                    return;
            leftOut->push_back(name);
        }
    }
};

void WriteVolumes(ReportWriter& w, const Link& link)
{
    float inflow = 0, inflowPPT = 0, infilt = 0, out1 = 0, out2 = 0, ratioInfilt = 0;
    link.GetInfiltStats(inflow, inflowPPT, infilt, out1, out2, ratioInfilt);
    float filter = 0, ratioFilter = 0, overflow = 0, ratioOverflow = 0;
    link.GetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow);

    // Volumes that were not computed are left out of the loss and the share treated,
    // and the report says which.
    std::vector<std::string> leftOut;
    float loss = 0.0f;
    if (link.LinkType == LinkTypeCompstrip) {
        VolumeSum s{0.0f, &leftOut};
        s.Add(out1, "Primary Outflow");
        s.Add(infilt, "Infiltrated");
        s.Add(out2, "Secondary Outflow");
        if (Computed(inflowPPT) && s.sum < inflowPPT)
            loss = inflowPPT - s.sum;
    } else if (link.LinkType == LinkTypeBioRetentionVAD) {
        VolumeSum s{0.0f, &leftOut};
        s.Add(out1, "Primary Outflow");
        s.Add(infilt, "Infiltrated");
        s.Add(filter, "Filtered");
        s.Add(out2, "Secondary Outflow", -1.0f);
        if (Computed(out1) && Computed(out2))
            out1 = out1 - out2;
        inflow = -99.0f;
        if (Computed(inflowPPT) && s.sum < inflowPPT)
            loss = inflowPPT - s.sum;
    }

    w.RT("");
    w.RT(" Infiltration/Filtration Statistics--------------------");
    if (Computed(inflow))
        w.RT(" Inflow Volume (ac-ft): " + FormatNumber(inflow, " 0.00"));
    if (Computed(inflowPPT))
        w.RT(" Inflow Volume Including PPT-Evap (ac-ft): " + FormatNumber(inflowPPT, " 0.00"));
    else
        w.RT(" Inflow Volume Including PPT-Evap (ac-ft): 0.00 ");
    if (Computed(infilt))
        w.RT(" Total Runoff Infiltrated (ac-ft): " + FormatNumber(infilt, " 0.00") + ",  " +
             FormatNumber(ratioInfilt, "0.00%"));
    else
        w.RT(" Total Runoff Infiltrated (ac-ft): 0.00 ");
    if (Computed(filter))
        w.RT(" Total Runoff Filtered (ac-ft): " + FormatNumber(filter, " 0.00") + ",  " +
             FormatNumber(ratioFilter, "0.00%"));
    else
        w.RT(" Total Runoff Filtered (ac-ft): 0.00 ");
    if (Computed(out1))
        w.RT(" Primary Outflow To Downstream System (ac-ft): " + FormatNumber(out1, " 0.00"));
    else
        w.RT(" Primary Outflow To Downstream System (ac-ft): 0.00 ");
    if (Computed(out2))
        w.RT(" Secondary Outflow To Downstream System (ac-ft): " + FormatNumber(out2, " 0.00"));
    else
        w.RT(" Secondary Outflow To Downstream System (ac-ft): 0.00 ");
    w.RT(" Volume Lost to ET (ac-ft): " + FormatNumber(loss, " 0.00"));

    if (!Computed(inflowPPT)) {
        return;  // nothing more for this link: there is no total to share
    } else if (inflowPPT <= 0) {
        w.RT(" Percent Treated (Infiltrated+Filtered)/Total Volume: 0.00%");
    } else {
        VolumeSum treated{0.0f, &leftOut};
        treated.Add(filter, "Filtered");
        treated.Add(infilt, "Infiltrated");
        const float share = static_cast<float>((treated.sum + loss) / inflowPPT);
        w.RT(" Percent Treated (Infiltrated+Filtered+ET)/Total Volume: " + FormatNumber(share, "0.00%"));
    }
    if (!leftOut.empty()) {
        std::string names;
        for (const std::string& n : leftOut)
            names += (names.empty() ? "" : ", ") + n;
        w.RT(" Volumes Not Computed, Left out of ET Loss and Percent Treated: " + names);
    }
}

}  // namespace

void WQSummary(const Project& project, ReportWriter& w)
{
    w.RT("");
    WriteBold(w, " ***********Water Quality Facility Data ************* ");
    for (int16_t n = 1; n <= project.Settings.ScenarioCount && n <= 2; ++n) {
        const RainmereClass& scenario = project.ProjectScenarios(n);
        w.RT("");
        WriteBold(w, ScenarioLine(scenario.ScenarioName));
        w.RT("");
        w.RT("Number of Links:  " + IntText(scenario.Links().Count()));
        w.RT("");
        for (const Link& link : scenario.Links()) {
            bool headed = false;
            if (link.StatsComputedWQ || link.StatsComputedWQDischarge) {
                WriteDesign(w, link);
                headed = true;
            }
            if (!(link.StatsComputedInfilt || link.StatsComputedFilter))
                continue;
            if (!headed)
                WriteLinkHeading(w, link);
            WriteVolumes(w, link);
        }
    }
    w.RT("");
}

}  // namespace rainmere::report
