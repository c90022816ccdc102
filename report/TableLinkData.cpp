// The blocks of the two facilities that are a table the user types in: the user rating
// table (link type 4) and the flow splitter (5), each printed in full.

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportText.h"

#include <algorithm>
#include <array>

namespace rainmere::report::linkdata {

namespace {

std::string Cell(float value)
{
    return FormatNumber(value, "####0.000");
}

// "Outflow n Connected to Link: " and the ID and name of the link on that outlet.
void WriteOutlet(ReportWriter& w, const RainmereClass& scenario, const std::string& id, int outlet)
{
    const std::string label = "Outflow " + IntText(outlet) + " Connected to Link: ";
    if (id.empty()) {
        w.RT(label + "None");
    } else if (const auto name = LinkNameOf(scenario, id)) {
        w.RT(label + id + " - " + *name);
    } else {
        WriteMissing(w, label + id + " Not Found");
    }
}

}  // namespace

bool WriteUserRatingTable(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    const auto record = FindRecord(w, scenario.UserRatingTables(), link);
    if (!record)
        return false;
    int16_t rows = 0;
    float depthInit = 0.0f;
    std::array<float, RatingTableRows> depth{}, area{}, volume{}, q{}, infiltQ{};
    record->GetRatingTable(rows, depthInit, depth, area, volume, q, infiltQ);
    rows = std::min<int16_t>(rows, RatingTableRows);
    if (rows <= 0)
        return false;
    w.RT("Elev" + Tabs(2) + "Area" + Tabs(2) + "Storage" + Tabs(2) + "Discharge" + Tabs(1) + "Infilt Discharge");
    w.RT("  (ft)" + Tabs(2) + "(ac)" + Tabs(2) + "(ac-ft)" + Tabs(2) + "(cfs)" + Tabs(2) + "(cfs)");
    w.RT(Rule('-', 115));
    for (int i = 0; i < rows; ++i)
        w.RT(Cell(depth[i]) + Tabs(2) + Cell(area[i]) + Tabs(2) + Cell(volume[i]) + Tabs(2) + Cell(q[i]) + Tabs(2) +
             Cell(infiltQ[i]));
    return true;
}

bool WriteFlowfork(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    w.RT("");
    DownstreamArray downstream;
    link.GetDownstreamConnections(downstream);
    WriteOutlet(w, scenario, downstream[0], 1);
    WriteOutlet(w, scenario, downstream[1], 2);
    w.RT("");
    w.RT("Splitter Rating Table ");

    const auto record = FindRecord(w, scenario.Flowforks(), link);
    if (!record)
        return false;
    int32_t rows = 0;
    std::array<float, SplitterRows> inflow{}, outflow1{}, outflow2{};
    record->GetDeviceParameters(rows, inflow, outflow1, outflow2);
    rows = std::min<int32_t>(rows, SplitterRows);
    if (rows <= 0)
        return false;
    w.RT(" Inflow" + Tabs(2) + "Outflow 1" + Tabs(1) + "Ouflow 2");
    w.RT("   (cfs)" + Tabs(2) + "   (cfs)" + Tabs(2) + "   (cfs)");
    w.RT(Rule('-', 75));
    for (int i = 0; i < rows; ++i)
        w.RT(Cell(inflow[i]) + Tabs(2) + Cell(outflow1[i]) + Tabs(2) + Cell(outflow2[i]));
    return true;
}

}  // namespace rainmere::report::linkdata
