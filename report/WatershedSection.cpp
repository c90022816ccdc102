// The watershed definition section: the area totals of both scenarios, then per
// scenario every subbasin's land-use areas and the runoff components that differ from
// the region's defaults.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

#include <algorithm>
#include <array>

namespace rainmere::report {

namespace {

// A land-segment type's name in the area lines: its first 21 characters, then tabs
// that bring short names to the same column.
std::string TypeLabel(const std::string& name)
{
    std::string label = Left(name, 21);
    const std::size_t n = CharCount(label);
    if (n < 7)
        label += Tabs(2);
    else if (n < 15)
        label += Tabs(1);
    return label;
}

std::string SummaryValue(float acres)
{
    return ReportWriter::PadLeft(FormatNumber(acres, "0.000"), 9);
}

// A switch is on only when it is exactly 1.
std::string ComponentCell(float value)
{
    return value == 1.0f ? "       On       " : "       Off      ";
}

std::string ComponentColumn(float value, float defaultValue)
{
    return value != defaultValue ? ComponentCell(value) : std::string(16, ' ');
}

void WriteDifference(ReportWriter& w, const std::string& row)
{
    w.ChangeColor(ColorRed);
    w.RT(row);
    w.ChangeColor(ColorBlack);
}

void WriteSubbasin(ReportWriter& w, const ProjectSettings& s, const Subbasin& sub, int perlnds, int implnds)
{
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    std::array<PerlndComponentRow, MaxPerlnds> pervSwitch{};
    std::array<float, MaxImplnds> impSwitch{};
    sub.GetArea(perv, imp);
    sub.GetPerlndComponents(pervSwitch);
    sub.GetImplndComponents(impSwitch);

    w.ChangeFont(StyleBody, 0, AlignLeft);
    w.RT("");
    w.RT("");
    w.RT(" ---------- Subbasin : " + sub.SubbasinName + " ---------- ");
    w.RT(std::string(21, ' ') + "-------Area (Acres) --------");
    // Pervious areas pass through the seven digits the land-use grid holds them with.
    for (int j = 0; j < perlnds; ++j)
        if (perv[j] > 0)
            w.RT(TypeLabel(s.PerlndParms.PerlndName[j]) + Tabs(1) + FormatSingle(perv[j], " ####0.000"));
    for (int j = 0; j < implnds; ++j)
        if (imp[j] > 0)
            w.RT(TypeLabel(s.ImplndParms.ImplndName[j]) + Tabs(1) + FormatNumber(imp[j], " ####0.000"));
    w.RT(Rule('-', 46));
    w.RT("Subbasin Total" + Tabs(1) + Tabs(1) + FormatNumber(sub.AreaTot(), " ####0.000"));

    const RunoffComponents& d = s.DefaultROComponents;
    bool differs = false;
    for (int j = 0; j < perlnds; ++j)
        for (int c = 0; c < PerlndComponentCount; ++c)
            differs = differs || pervSwitch[j][c] != d.Perlnd[j][c];
    for (int j = 0; j < implnds; ++j)
        differs = differs || impSwitch[j] != d.Implnd[j];
    if (!differs)
        return;

    w.RT("   ");
    w.RT("   The Following Table Lists Runoff Components that Differ from Default Values for the Current Subbasin");
    w.TableFont();
    w.RT("");
    w.RT(std::string(30, ' ') + "|Surface Runoff |   Interflow   |   Groundwater |");
    w.RT("______________________________|_______________|_______________|_______________|");
    for (int j = 0; j < perlnds; ++j) {
        const PerlndComponentRow& now = pervSwitch[j];
        const PerlndComponentRow& def = d.Perlnd[j];
        if (now == def)
            continue;
        std::string row = LeftPadded(s.PerlndParms.PerlndName[j], 30);
        for (int c = 0; c < PerlndComponentCount; ++c)
            row += ComponentColumn(now[c], def[c]);
        WriteDifference(w, row);
    }
    for (int j = 0; j < implnds; ++j)
        if (impSwitch[j] != d.Implnd[j])
            WriteDifference(w, LeftPadded(s.ImplndParms.ImplndName[j], 30) + ComponentCell(impSwitch[j]));
}

}  // namespace

void WriteSubbasins(const Project& project, ReportWriter& w)
{
    const ProjectSettings& s = project.Settings;
    const int perlnds = std::clamp<int>(project.Context().NoPerlnds, 0, MaxPerlnds);
    const int implnds = std::clamp<int>(project.Context().NoImplnds, 0, MaxImplnds);
    const PrePostArea& pre = project.PrePostAreas[1];
    const PrePostArea& post = project.PrePostAreas[2];

    w.RT("");
    w.RT("");
    w.ChangeFont(StyleHeading, 0, AlignLeft);
    w.RT("********************** WATERSHED DEFINITION ***********************");
    w.RT("");
    w.RT("    Predevelopment/Post Development Tributary Area Summary");
    w.ChangeFont(StyleBody, 0, AlignLeft);
    w.RT(Tabs(6) + "Predeveloped        Post Developed");
    w.RT(" Total Subbasin Area (acres)" + Tabs(3) + SummaryValue(pre.SubbasinArea) + Tabs(2) +
         SummaryValue(post.SubbasinArea));
    w.RT(" Area of Links that Include Precip/Evap (acres) " + Tabs(1) + SummaryValue(pre.FacilityArea) + Tabs(2) +
         SummaryValue(post.FacilityArea));
    w.RT(" Total (acres)" + Tabs(5) + SummaryValue(pre.TotalArea) + Tabs(2) + SummaryValue(post.TotalArea));
    w.RT("");

    for (int16_t n = 1; n <= s.ScenarioCount && n <= 2; ++n) {
        const RainmereClass& scenario = project.ProjectScenarios(n);
        w.RT("");
        WriteBold(w, ScenarioLine(scenario.ScenarioName));
        w.RT("Number of Subbasins:  " + IntText(scenario.Subbasins().Count()));
        for (const Subbasin& sub : scenario.Subbasins())
            WriteSubbasin(w, s, sub, perlnds, implnds);
    }
}

}  // namespace rainmere::report
