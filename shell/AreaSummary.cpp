#include "shell/AreaSummary.h"

#include "shell/DateText.h"

#include "model/Project.h"

#include <cmath>

namespace rainmere::shell {

namespace {

constexpr float kSquareFeetPerAcre = 43560.0f;

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::int32_t IdNumber(const std::string& id)
{
    // The number that follows the three-letter prefix ("Sub12" -> 12).
    if (id.size() <= 3)
        return 0;
    const std::optional<double> n = ParseNumber(id.substr(3));
    return n ? static_cast<std::int32_t>(*n) : 0;
}

float FacilityArea(const RainmereClass& scenario, const Link& link)
{
    const std::string& id = link.ID();
    switch (link.LinkType) {
    case LinkTypeCompstrip: {
        if (!scenario.CompstripS().Contains(id))
            return 0.0f;
        float depth, porosity, kCompost, length, width, soilInfilt, z, kGravel, widthGravel, gravelPorosity;
        int16_t pptEvap = 0;
        scenario.CompstripS().Item(id)->GetDeviceParameters(depth, porosity, kCompost, length, width, soilInfilt, z,
                                                            kGravel, widthGravel, gravelPorosity, pptEvap);
        // A slope z of 0 (a vertical face) would divide by zero: it has no plan area.
        if (pptEvap != 1 || z == 0.0f)
            return 0.0f;
        return length * width * std::cos(std::atan(1.0f / z)) / kSquareFeetPerAcre;
    }
    case LinkTypeFilterStrip: {
        if (!scenario.FilterStrips().Contains(id))
            return 0.0f;
        float length, width, roughness, slope, kHyd, depthWt, infiltConst, userGrad, widthOn, widthOff;
        int16_t pptEvap = 0, bioFoul, maintenance, infiltOption, optGrad, optGradMass, residence;
        scenario.FilterStrips().Item(id)->GetDeviceParameters(length, width, roughness, slope, pptEvap, kHyd, depthWt,
                                                              bioFoul, maintenance, infiltConst, infiltOption, optGrad,
                                                              userGrad, optGradMass, widthOn, widthOff, residence);
        if (pptEvap != 1 || slope == 0.0f)
            return 0.0f;
        return length * width * std::cos(std::atan(1.0f / slope)) / kSquareFeetPerAcre;
    }
    case LinkTypeBioRetention: {
        if (!scenario.Bioretentions().Contains(id))
            return 0.0f;
        float length, width, ratio, depthMax, floorEl, crestEl, maxSoilEl;
        SideSlopeArray slopes{};
        bool infiltSides = false;
        scenario.Bioretentions().Item(id)->GetGeometry(length, width, ratio, depthMax, slopes, floorEl, crestEl,
                                                       infiltSides, maxSoilEl);
        return length * width / kSquareFeetPerAcre;
    }
    case LinkTypePermapave: {
        if (!scenario.Permapaves().Contains(id))
            return 0.0f;
        float length, width, slope, surfInfilt, cellLength, cellWidth, cellDepth, porosity, bedSlope, kHyd;
        int32_t cells = 0;
        bool checkDams = false;
        scenario.Permapaves().Item(id)->GetDeviceParameters(length, width, slope, surfInfilt, cells, cellLength,
                                                            cellWidth, cellDepth, porosity, bedSlope, kHyd, checkDams);
        return length * width * std::cos(std::atan(slope)) / kSquareFeetPerAcre;
    }
    case LinkTypeBioRetentionVAD: {
        if (!scenario.BioretentionVADs().Contains(id))
            return 0.0f;
        float length, width, ratio, depthMax, floorEl, crestEl, maxSoilEl, bottomSlope;
        SideSlopeArray slopes{};
        bool infiltSides = false;
        scenario.BioretentionVADs().Item(id)->GetGeometry(length, width, ratio, depthMax, slopes, floorEl, crestEl,
                                                          infiltSides, maxSoilEl, bottomSlope);
        return length * width / kSquareFeetPerAcre;
    }
    default:
        return 0.0f;
    }
}

}  // namespace

AreaSummaryView PrePostAreaCompute(Project& project)
{
    AreaSummaryView view;
    for (int i = 1; i <= 2; ++i) {
        PrePostArea& a = project.PrePostAreas[i];
        a = PrePostArea{};
        const RainmereClass& scenario = project.ProjectScenarios(static_cast<std::int16_t>(i));
        for (const Subbasin& sub : scenario.Subbasins())
            a.SubbasinArea += sub.AreaTot();
        a.TotalArea += a.SubbasinArea;
        for (const Link& link : scenario.Links())
            a.FacilityArea += FacilityArea(scenario, link);
        a.TotalArea += a.FacilityArea;
        view.subbasin[i - 1] = FormatFixed(a.SubbasinArea, 3);
        view.facility[i - 1] = FormatFixed(a.FacilityArea, 3);
        view.total[i - 1] = FormatFixed(a.TotalArea, 3);
    }
    view.totalsRed = std::fabs(project.PrePostAreas[1].TotalArea - project.PrePostAreas[2].TotalArea) > 0.0009f;
    return view;
}

std::vector<ListEntry> LoadcmboScenarioExport(Project& project)
{
    std::vector<ListEntry> list;
    for (int i = 1; i <= 2; ++i) {
        const RainmereClass& scenario = project.ProjectScenarios(static_cast<std::int16_t>(i));
        if (scenario.SimUpdateStatus != 3)
            continue;
        const std::string scn = "Scn: " + std::to_string(i);
        for (const Subbasin& sub : scenario.Subbasins())
            list.push_back({scn + ", Sub: " + Trimmed(sub.SubbasinName), IdNumber(sub.ID())});
        for (const Link& link : scenario.Links())
            list.push_back({scn + ", Lnk: " + Trimmed(link.LinkName), IdNumber(link.ID())});
    }
    for (int i = 1; i <= 2; ++i) {
        const RainmereClass& scenario = project.ProjectScenarios(static_cast<std::int16_t>(i));
        if (scenario.SimUpdateStatus != 3)
            continue;
        for (const Subbasin& sub : scenario.Subbasins())
            list.push_back(
                {"Scn: " + std::to_string(i) + ", GW Inf, Sub: " + Trimmed(sub.SubbasinName), IdNumber(sub.ID())});
    }
    return list;
}

ExportStepOption ExportStepOptionFor(float delt60Hours)
{
    const int minutes = static_cast<int>(std::floor(delt60Hours * 60.0f));
    ExportStepOption o;
    if (minutes > 59)
        o.tsVisible = false;
    else
        o.tsCaption = std::to_string(minutes) + " min";
    return o;
}

std::vector<ListEntry> LoadExportComboBoxes(Project& project, int)
{
    // Both storm lists hold the same entries; the flag only says which list is filled.
    std::vector<ListEntry> list;
    for (int i = 1; i <= 2; ++i) {
        const RainmereClass& scenario = project.ProjectScenarios(static_cast<std::int16_t>(i));
        if (scenario.SimUpdateStatus != 3)
            continue;
        const std::string scn = "Scn: " + std::to_string(i);
        for (const Subbasin& sub : scenario.Subbasins())
            if (sub.StatsComputedOutflow1)
                list.push_back({scn + ", Sub: " + Trimmed(sub.SubbasinName), IdNumber(sub.ID())});
        for (const Link& link : scenario.Links()) {
            if (link.StatsComputedInflow)
                list.push_back({scn + ", Inf Lnk: " + Trimmed(link.LinkName), IdNumber(link.ID())});
            if (link.StatsComputedOutflow1)
                list.push_back({scn + ", Out Lnk: " + Trimmed(link.LinkName), IdNumber(link.ID())});
        }
    }
    return list;
}

}  // namespace rainmere::shell
