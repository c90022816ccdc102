// The LINK DATA section: per scenario its banner, then every link with its heading,
// type line and downstream line followed by the block of its kind, and at output level
// 3 the tables of the scenario's links. The copy link's opening lines are its whole
// block.

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

namespace rainmere::report {

namespace linkdata {

std::string Param(std::string_view label, int tabs, std::string_view separator, double value, std::string_view pattern)
{
    return std::string(label) + Tabs(tabs) + std::string(separator) + FormatNumber(value, pattern);
}

std::string Param(std::string_view label, int tabs, std::string_view separator, std::optional<double> value,
                  std::string_view pattern)
{
    if (value)
        return Param(label, tabs, separator, *value, pattern);
    const bool spaced = !separator.empty() && separator.back() == ' ';
    return std::string(label) + Tabs(tabs) + std::string(separator) + (spaced ? "" : " ") + "Cannot be Computed";
}

std::string SmallValue(float value)
{
    if (value != 0.0f && value < 0.1f)
        return FormatNumber(value, "0.000E+00");
    return FormatNumber(value, " 0.000") + TAB;
}

void WriteRecordMissing(ReportWriter& w, const Link& link)
{
    WriteMissing(w, "Facility Data Not Found for Link: " + link.LinkName);
}

std::optional<std::string> LinkNameOf(const RainmereClass& scenario, const std::string& id)
{
    if (!scenario.Links().Contains(id))
        return std::nullopt;
    return scenario.Links().Item(id)->LinkName;
}

double Acres(double squareFeet)
{
    return squareFeet / 43560.0;
}

std::optional<double> Acres(std::optional<double> squareFeet)
{
    return squareFeet ? std::optional<double>(Acres(*squareFeet)) : std::nullopt;
}

void WriteCrestLines(ReportWriter& w, std::optional<double> areaSqFt, std::optional<double> volumeCuFt)
{
    w.RT(Param("Area at Riser Crest El (sq-ft)", 1, ": ", areaSqFt, "   #,###0."));
    w.RT(Param(Tabs(3) + "(acres)", 1, ": ", Acres(areaSqFt), "    ###0.000"));
    w.RT(Param("Volume at Riser Crest (cu-ft)", 1, ": ", volumeCuFt, "   #,###0."));
    w.RT(Param(Tabs(3) + "(ac-ft)", 1, ": ", Acres(volumeCuFt), "   ###0.000"));
}

void WriteNoWidth(ReportWriter& w, const std::string& what, float ratio)
{
    WriteMissing(w, what + " Cannot be Computed: the Length to Width Ratio is " + FormatNumber(ratio, "0.00"));
}

}  // namespace linkdata

namespace {

using namespace linkdata;

const char* TypeLine(int16_t linkType)
{
    switch (linkType) {
    case LinkTypeCopy:
        return "Link Type:  Copy";
    case LinkTypeStructure:
        return "Link Type:  Structure";
    case LinkTypeOpenChannel:
        return "Link Type:  Open Channel";
    case LinkTypeInfiltTrench:
        return "Link Type:  Infiltration Trench";
    case LinkTypeUserRatingTable:
        return "Link Type:  User Rating Table";
    case LinkTypeFlowfork:
        return "Link Type:  Flow Splitter";
    case LinkTypeCompstrip:
        return "Link Type:  Compost Amended Vegetated Filter Strip (Compstrip)";
    case LinkTypeFilterStrip:
        return "Link Type:  Vegetated Filter Strip ";
    case LinkTypeBioRetention:
        return "Link Type:  Bioretention Facility";
    case LinkTypePermapave:
        return "Link Type:  Porous Pavement Structure ";
    case LinkTypeBioRetentionVAD:
        return "Link Type:  Vuriraz Bioretention Facility";
    default:
        return nullptr;
    }
}

// "Downstream Link Name: " and the name of the link the main outlet drains into.
void WriteDownstreamLine(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    DownstreamArray downstream;
    link.GetDownstreamConnections(downstream);
    const std::string& id = downstream[0];
    if (id.empty()) {
        w.RT("Downstream Link: None");
    } else if (const auto name = LinkNameOf(scenario, id)) {
        w.RT("Downstream Link Name: " + *name);
    } else {
        WriteMissing(w, "Downstream Link Name: " + id + " Not Found");
    }
}

void WriteLink(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s)
{
    const char* typeLine = TypeLine(link.LinkType);
    if (typeLine == nullptr)
        return;  // no kind: nothing at all is printed for it

    w.RT("");
    w.ChangeFont(StyleHeading, 0, AlignLeft);
    w.RT(Rule('-', 42));
    w.RT("Link Name: " + link.LinkName);
    w.ChangeFont(StyleBody, 0, AlignLeft);

    // The opening lines of every block; the splitter names its two outlets itself, and
    // the two table kinds print their own blank line (or none).
    w.RT(typeLine);
    if (link.LinkType != LinkTypeFlowfork)
        WriteDownstreamLine(w, scenario, link);
    if (link.LinkType != LinkTypeUserRatingTable && link.LinkType != LinkTypeFlowfork)
        w.RT("");

    bool closingLine = false;
    switch (link.LinkType) {
    case LinkTypeStructure:
        WriteStructure(w, scenario, link, s);
        break;
    case LinkTypeOpenChannel:
        WriteOpenChannel(w, scenario, link, s);
        closingLine = true;
        break;
    case LinkTypeInfiltTrench:
        WriteInfiltTrench(w, scenario, link, s);
        closingLine = true;
        break;
    case LinkTypeUserRatingTable:
        closingLine = WriteUserRatingTable(w, scenario, link);
        break;
    case LinkTypeFlowfork:
        closingLine = WriteFlowfork(w, scenario, link);
        break;
    case LinkTypeCompstrip:
        WriteCompstrip(w, scenario, link, s);
        closingLine = true;
        break;
    case LinkTypeFilterStrip:
        WriteFilterStrip(w, scenario, link, s);
        break;
    case LinkTypeBioRetention:
        WriteBioRetention(w, scenario, link);
        break;
    case LinkTypePermapave:
        WritePermapave(w, scenario, link);
        break;
    case LinkTypeBioRetentionVAD:
        WriteBioRetentionVAD(w, scenario, link);
        break;
    default:
        break;  // a copy link has no block of its own
    }
    if (closingLine)
        w.RT("");
}

}  // namespace

void StructureOutput(const Project& project, ReportWriter& w)
{
    const ProjectSettings& s = project.Settings;
    w.RT("");
    w.RT("");
    for (int16_t n = 1; n <= s.ScenarioCount && n <= 2; ++n) {
        const RainmereClass& scenario = project.ProjectScenarios(n);
        w.RT("");
        WriteBold(w, Rule('*', 25) + " LINK DATA " + Rule('*', 31));
        w.RT("");
        w.RT(ScenarioLine(scenario.ScenarioName));
        w.RT("Number of Links:  " + IntText(scenario.Links().Count()));
        w.RT("");
        if (scenario.Links().Count() == 0)
            continue;
        for (const Link& link : scenario.Links())
            WriteLink(w, scenario, link, s);
        if (s.ReportOutputLevel == 3)
            WriteRatingTables(w, scenario);
    }
}

}  // namespace rainmere::report
