// The blocks of an open channel (link type 2), an infiltration trench (3) and a
// vegetated filter strip (7), and the infiltration lines they share with the pond.

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportText.h"

namespace rainmere::report::linkdata {

namespace {

void WriteFouling(ReportWriter& w, const Infiltration& in, const InfiltrationTexts& texts)
{
    if (in.BioFoul != 0)
        w.RT(texts.HighFoulingLabel + Tabs(2) + ": Average to High");
    else
        w.RT("Bio-Fouling Potential" + Tabs(2) + ": Low");
}

void WriteMaintenance(ReportWriter& w, const Infiltration& in, const InfiltrationTexts& texts)
{
    if (in.Maintenance != 0)
        w.RT(texts.MaintenanceLabel + Tabs(3) + ": Average or Better");
    else
        w.RT(texts.MaintenanceLabel + Tabs(texts.PoorTabs) + ": Poor");
}

// The verdict on a filter strip's width against a minimum width for water-quality
// treatment; a minimum the editor never computed (0) is said to be so.
std::string WidthVerdict(float required, float width)
{
    if (!(required > 0.0f))
        return " Not Computed";
    return required >= width ? " Width < Reqd Minimum" : " OK";
}

}  // namespace

void WriteInfiltration(ReportWriter& w, const Infiltration& in, const InfiltrationTexts& texts, int16_t KSatFlag)
{
    if (in.InfiltOption != 0) {
        w.RT("Constant Infiltration Option Used");
        w.RT("Infiltration Rate (in/hr): " + FormatNumber(in.InfiltConst, " 0.00"));
        return;
    }
    if (KSatFlag == 1)
        w.RT(Param("Hydraulic Conductivity (ft/dy)", 1, texts.ConductivitySeparator, in.Conductivity * 2.0f,
                   texts.ConductivityPattern));
    else
        w.RT(Param("Hydraulic Conductivity (in/hr)", 1, texts.ConductivitySeparator, in.Conductivity,
                   texts.ConductivityPattern));
    if (in.OptHydGradUser != 0) {
        w.RT("User Specified Hydraulic Gradient Option");
        if (in.OptHydGradUserMass == 1) {
            WriteFouling(w, in, texts);
            WriteMaintenance(w, in, texts);
        }
        w.RT(Param("User Hydraulic Gradient (ft/ft)", 1, ": ", in.UserHydGrad, "0.00"));
    } else {
        w.RT("Mounding Regression Used to Estimate Hydralic Gradient");
        w.RT(Param("Depth to Water Table (ft)", 2, texts.DepthSeparator, in.DepthWaterTable, texts.DepthPattern));
        WriteFouling(w, in, texts);
        WriteMaintenance(w, in, texts);
    }
}

void WriteOpenChannel(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s)
{
    const auto record = FindRecord(w, scenario.OpenChannels(), link);
    if (!record)
        return;
    float zULO = 0, wULO = 0, zMLO = 0, wMLO = 0, nLO = 0, zLMC = 0, wLMC = 0, baseMC = 0, elevMC = 0, length = 0,
          slope = 0, nMC = 0, zRMC = 0, wRMC = 0, zMRO = 0, wMRO = 0, zURO = 0, wURO = 0, nRO = 0;
    Infiltration in;
    record->GetDeviceParameters(zULO, wULO, zMLO, wMLO, nLO, zLMC, wLMC, baseMC, elevMC, length, slope, nMC, zRMC, wRMC,
                                zMRO, wMRO, zURO, wURO, nRO, in.Conductivity, in.DepthWaterTable, in.BioFoul,
                                in.Maintenance, in.InfiltConst, in.InfiltOption, in.OptHydGradUser, in.UserHydGrad,
                                in.OptHydGradUserMass);
    w.RT(" ----------Left Overbank");
    w.RT(Param("Upper Sideslope (z)", 2, ":", zULO, " 0.000"));
    w.RT(Param("Upper Width (ft)", 3, ":", wULO, " 0.000"));
    w.RT(Param("Middle Sideslope (z)", 2, ":", zMLO, " 0.000"));
    w.RT(Param("Middle Width (ft)", 3, ":", wMLO, " 0.000"));
    w.RT(Param("Mannings n", 3, ":", nLO, " 0.000"));
    w.RT("");
    w.RT(" ----------Main Channel");
    w.RT(Param("Lower Sideslope Left (z)", 2, ":", zLMC, " 0.000"));
    w.RT(Param("Lower Width Left (ft)", 2, ":", wLMC, " 0.000"));
    w.RT(Param("Lower Sideslope Right (z)", 1, ":", zRMC, " 0.000"));
    w.RT(Param("Lower Width Right (ft)", 2, ":", wRMC, " 0.000"));
    w.RT(Param("Mannings n ", 3, ":", nMC, " 0.000"));
    w.RT(Param("Base Width (ft)", 3, ":", baseMC, " 0.0"));
    w.RT(Param("Elevation (ft)", 3, ":", elevMC, " 0.00"));
    w.RT(Param("Channel Slope (ft/ft)", 2, ":", slope, " 0.000"));
    w.RT(Param("Channel Length (ft)", 2, ":", length, " 0.0"));
    w.RT("");
    w.RT(" ----------Right Overbank");
    w.RT(Param("Upper Sideslope (z)", 2, ":", zURO, " 0.000"));
    w.RT(Param("Upper Width (ft)", 3, ":", wURO, " 0.000"));
    w.RT(Param("Middle Sideslope (z)", 2, ":", zMRO, " 0.000"));
    w.RT(Param("Middle Width (ft)", 3, ":", wMRO, " 0.000"));
    w.RT(Param("Mannings n ", 3, ":", nRO, " 0.000"));
    w.RT("");
    WriteInfiltration(w, in, {":", " 0.0", ":", " 0.0", "Bio-Fouling Potential", "Maintenance", 3}, s.KSatFlag);
}

void WriteInfiltTrench(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s)
{
    const auto record = FindRecord(w, scenario.InfiltTrenches(), link);
    if (!record)
        return;
    int16_t option = 0;
    float bottom = 0, length = 0, depth = 0, width = 0, porosity = 0, zLeft = 0, zRight = 0, ditchSlope = 0, ditchN = 0;
    Infiltration in;
    record->GetDeviceParameters(option, bottom, length, depth, width, porosity, in.Conductivity, in.DepthWaterTable,
                                zLeft, zRight, ditchSlope, ditchN, in.BioFoul, in.Maintenance, in.InfiltConst,
                                in.InfiltOption, in.OptHydGradUser, in.UserHydGrad, in.OptHydGradUserMass);
    // Codes above 40 are trenches beneath a ditch; the last digit only names what an
    // optimisation solved for.
    const bool ditch = option > 40;
    w.RT("Trench Type" + Tabs(3) + ": " + (ditch ? "Trench at Toe of Embankment" : "Trench on Embankment Sideslope"));
    w.RT(Param("Trench Length (ft)", 2, ":", length, "   ##0.00"));
    w.RT(Param("Trench Width  (ft)", 2, ":", width, "   ##0.00"));
    w.RT(Param("Trench Depth  (ft)", 2, ":", depth, "   ##0.00"));
    w.RT(Param("Trench Bottom Elev (ft)", 2, ":", bottom, "   ##0.00"));
    if (ditch) {
        w.RT(Param("Trench Left Sideslope (ft/ft)", 2, ":", zLeft, "   ##0.00"));
        w.RT(Param("Right Sideslope (ft/ft)", 2, ":", zRight, "   ##0.00"));
        w.RT(Param("Trench Roughness n", 2, ":", ditchN, "   ##0.00"));
        w.RT(Param("Trench Slope (ft/ft)", 2, ":", ditchSlope, "   ##0.00"));
    }
    w.RT(Param("Trench Rockfill Porosity (%)", 1, ":", porosity, "   ##0.00"));
    w.RT("");
    WriteInfiltration(w, in, {":", "   ##0.00", ":", "   ##0.00", "Potential for Bio-Fouling", "Maintenance ", 2},
                      s.KSatFlag);
}

void WriteFilterStrip(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s)
{
    const auto record = FindRecord(w, scenario.FilterStrips(), link);
    if (!record)
        return;
    float length = 0, width = 0, roughness = 0, slope = 0, online = 0, offline = 0;
    int16_t pptEvap = 0, residence = 0;
    Infiltration in;
    record->GetDeviceParameters(length, width, roughness, slope, pptEvap, in.Conductivity, in.DepthWaterTable,
                                in.BioFoul, in.Maintenance, in.InfiltConst, in.InfiltOption, in.OptHydGradUser,
                                in.UserHydGrad, in.OptHydGradUserMass, online, offline, residence);
    w.RT(Param("Length (ft)", 3, ":", length, " 0.0"));
    w.RT(Param("Width (ft)", 3, ":", width, " 0.0"));
    w.RT(Param("Mannings n ", 3, ":", roughness, " 0.000"));
    w.RT(Param("Slope z (ft/ft)", 3, ":", slope, " 0.000"));
    w.RT(Param("WQ Residence Time (sec)", 1, ":", residence, " 0"));
    w.RT("");
    WriteInfiltration(w, in, {":", " 0.0", ":", " 0.0", "Potential for Bio-Fouling", "Maintenance", 3}, s.KSatFlag);
    w.RT("");
    w.RT("Minimum Width to Meet Water Quality Treatment Requirements");
    w.RT("On-Line Width (ft): " + FormatNumber(online, "0.0") + WidthVerdict(online, width));
    w.RT("Off-Line Width (ft): " + FormatNumber(offline, "0.0") + WidthVerdict(offline, width));
    w.RT("");
}

}  // namespace rainmere::report::linkdata
