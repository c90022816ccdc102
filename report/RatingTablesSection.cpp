// The full-output tables of the LINK DATA section: the stage-storage-discharge table of
// every pond, channel, trench, filter strip, compost strip and older bioretention cell,
// and the surface and biosoil rating tables of every layered bioretention cell, as the
// routing left them.

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportText.h"

#include <algorithm>
#include <vector>

namespace rainmere::report::linkdata {

namespace {

const std::string Heading2 = " (ft)" + Tabs(2) + "(ac-ft)" + Tabs(2) + "  (cfs)" + Tabs(2) + " (cfs)";

std::string Stage(float value)
{
    return FormatNumber(value, "##0.000");
}

std::string Fixed(float value)
{
    return FormatNumber(value, " 0.000");
}

void WriteTitle(ReportWriter& w, const Link& link)
{
    w.RT("Link: " + link.ID() + "  " + link.LinkName);
}

struct SSDTable {
    int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltQ{};

    explicit SSDTable(const Link& link)
    {
        link.GetSSDTable(rows, stage, area, storage, discharge, infiltQ);
        rows = std::clamp(rows, 0, SSDTableRows);
    }
};

// T1 of a pond or vault (its discharge always in " 0.000", its fourth column the sand
// filter's flow when it has one) and T2 of channels, trenches and both kinds of filter
// strip.
void WriteSSDTable(ReportWriter& w, const Link& link, bool pond, bool sandFilter)
{
    const SSDTable t(link);
    if (t.rows < 1)
        return;
    WriteTitle(w, link);
    w.RT(" Elev" + Tabs(2) + "Storage" + Tabs(2) + "Discharge" + Tabs(1) +
         (sandFilter ? "Sand Filter Q" : "Infilt Discharge"));
    w.RT(Heading2);
    w.RT(Rule('-', 87));
    for (int32_t k = 0; k < t.rows; ++k) {
        const std::string discharge = pond ? Fixed(t.discharge[k]) + TAB : SmallValue(t.discharge[k]);
        w.RT(Stage(t.stage[k]) + Tabs(2) + SmallValue(t.storage[k]) + Tabs(1) + discharge + Tabs(1) +
             SmallValue(t.infiltQ[k]));
    }
    w.RT("");
}

// T3, the older bioretention cell, with what controls the outflow at each row.
void WriteBioRetentionTable(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    const SSDTable t(link);
    if (t.rows < 1)
        return;
    float pctUnderDrain = 0.0f;
    BioretControlArray control{};
    if (scenario.Bioretentions().Contains(link.ID())) {
        const auto record = scenario.Bioretentions().Item(link.ID());
        bool orifice = false;
        float orificeEl = 0.0f, orificeDia = 0.0f;
        record->GetUnderdrain(orifice, orificeEl, orificeDia, pctUnderDrain);
        record->GetBioretControl(control);
    }
    WriteTitle(w, link);
    const std::string columns = " Elev" + Tabs(2) + "Storage" + Tabs(2) + "Discharge" + Tabs(1);
    if (pctUnderDrain > 0)
        w.RT(columns + "Underdrain Flow Rate");
    else
        w.RT(columns + "Infilt Discharge" + Tabs(1) + "Infilt Discharge");
    w.RT(Heading2 + Tabs(2) + " Control ");
    w.RT(Rule('-', 116));
    for (int32_t k = 0; k < t.rows; ++k)
        w.RT(Stage(t.stage[k]) + Tabs(2) + SmallValue(t.storage[k]) + Tabs(1) + Fixed(t.discharge[k]) + Tabs(2) +
             SmallValue(t.infiltQ[k]) + Tabs(1) + control[static_cast<std::size_t>(k)]);
    w.RT("");
}

// T4 and T5, the two rating tables of a layered bioretention cell.
void WriteBioRetentionVADTables(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    if (!scenario.BioretentionVADs().Contains(link.ID()))
        return;
    const auto record = scenario.BioretentionVADs().Item(link.ID());
    int16_t rows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3;
    record->GetRatingTableSurface(rows, depth, area, volume, q1, q2, q3);
    // The rows the columns hold, whatever the count says.
    int n = std::min<int>(rows, static_cast<int>(depth.size()));
    if (n >= 1) {
        WriteTitle(w, link);
        w.RT(std::string(19, ' ') + "SURFACE RATING TABLE");
        w.RT(" Elev" + Tabs(2) + "Area" + Tabs(2) + "Storage" + Tabs(2) + "Surface Q" + Tabs(1) + "Inf to Biosoil" +
             Tabs(1) + "Inf to Native Soil");
        w.RT(" (ft)" + Tabs(2) + "(ac)" + Tabs(2) + "(ac-ft)" + Tabs(2) + " (cfs)" + Tabs(2) + " (cfs)" + Tabs(2) +
             " (cfs)");
        w.RT(Rule('-', 146));
        for (int k = 0; k < n; ++k)
            w.RT(Stage(depth[k]) + Tabs(2) + SmallValue(area[k]) + Tabs(1) + SmallValue(volume[k]) + Tabs(1) +
                 SmallValue(q1[k]) + Tabs(1) + SmallValue(q2[k]) + Tabs(1) + SmallValue(q3[k]));
        w.RT("");
    }

    record->GetRatingTableSubsurface(rows, depth, area, volume, q1, q2, q3);
    n = std::min<int>(rows, static_cast<int>(depth.size()));
    if (n >= 1) {
        WriteTitle(w, link);
        w.RT(std::string(19, ' ') + "BIOSOIL RATING TABLE");
        w.RT(" Elev" + Tabs(2) + "Area" + Tabs(2) + "Storage" + Tabs(2) + "Inf to Native Soil" + Tabs(1) +
             "Underdrain Q");
        w.RT(" (ft)" + Tabs(2) + "(ac)" + Tabs(2) + "(ac-ft)" + Tabs(2) + " (cfs)" + Tabs(2) + " (cfs)");
        w.RT(Rule('-', 118));
        for (int k = 0; k < n; ++k)
            w.RT(Stage(depth[k]) + Tabs(2) + SmallValue(area[k]) + Tabs(1) + SmallValue(volume[k]) + Tabs(1) +
                 SmallValue(q1[k]) + Tabs(1) + SmallValue(q2[k]));
        w.RT("");
    }
}

}  // namespace

void WriteRatingTables(ReportWriter& w, const RainmereClass& scenario)
{
    w.RT("");
    w.RT(Rule('-', 62));
    WriteBold(w, "Structure Stage, Storage Discharge Tables");
    w.RT("");

    for (const Link& link : scenario.Links()) {
        switch (link.LinkType) {
        case LinkTypeStructure:
            WriteSSDTable(w, link, true,
                          scenario.Structures().Contains(link.ID()) &&
                              scenario.Structures().Item(link.ID())->FlagSandFilt == 1);
            break;
        case LinkTypeOpenChannel:
        case LinkTypeInfiltTrench:
        case LinkTypeCompstrip:
        case LinkTypeFilterStrip:
            WriteSSDTable(w, link, false, false);
            break;
        case LinkTypeBioRetention:
            WriteBioRetentionTable(w, scenario, link);
            break;
        case LinkTypeBioRetentionVAD:
            WriteBioRetentionVADTables(w, scenario, link);
            break;
        default:
            break;  // copy links, rating tables, splitters and porous pavement have none
        }
    }
}

}  // namespace rainmere::report::linkdata
