// The blocks of the two area facilities that receive rain on their own surface: the
// compost-amended filter strip (link type 6) and porous pavement (9).

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportText.h"

namespace rainmere::report::linkdata {

void WriteCompstrip(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s)
{
    const auto record = FindRecord(w, scenario.CompstripS(), link);
    if (!record)
        return;
    float depth = 0, porosity = 0, kCompost = 0, length = 0, width = 0, soilInfilt = 0, z = 0, kGravel = 0,
          widthGravel = 0, porosityGravel = 0;
    int16_t pptEvap = 0;
    record->GetDeviceParameters(depth, porosity, kCompost, length, width, soilInfilt, z, kGravel, widthGravel,
                                porosityGravel, pptEvap);
    // Conductivities in ft/day are twice the stored in/hr; the soil's rate stays in in/hr.
    const bool feetPerDay = s.KSatFlag == 1;
    const float unit = feetPerDay ? 2.0f : 1.0f;
    const char* const unitLabel = feetPerDay ? " (ft/dy)" : " (in/hr)";
    w.RT(Param("Compost Thickness (ft)", 3, ":", depth, " 0.000"));
    w.RT(Param("Compost Porosity (%)", 3, ":", porosity, " 0.000"));
    w.RT(Param(std::string("Compost Hydraulic Conductivity") + unitLabel, 1, ":", kCompost * unit, " 0.000"));
    w.RT(Param("Compstrip Length (ft)", 3, ":", length, " 0.000"));
    w.RT(Param("Compstrip Width (ft)", 3, ":", width, " 0.000"));
    w.RT(Param("Compstrip Slope, Z (ft/ft)", 3, ":", z, " 0.000"));
    w.RT(Param("Gravel Spreader Width (ft)", 2, ":", widthGravel, " 0.000"));
    w.RT(Param(std::string("Gravel Hydraulic Conductivity") + unitLabel, 1, ":", kGravel * unit, " 0.000"));
    w.RT(Param("Gravel Porosity (%)", 3, ":", porosityGravel, " 0.000"));
    w.RT(Param("Soil Infiltration Rate (in/hr)", 2, ":", soilInfilt, " 0.000"));
    w.RT(pptEvap == 1 ? "Precipitation and Evaporation Applied to Surface of Compstrip "
                      : "Precipitation and Evaporation NOT Applied to Surface of Compstrip ");
}

void WritePermapave(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    const auto record = FindRecord(w, scenario.Permapaves(), link);
    if (!record)
        return;
    float length = 0, width = 0, slope = 0, surfaceRate = 0, cellLength = 0, cellWidth = 0, cellDepth = 0, porosity = 0,
          bedSlope = 0, nativeRate = 0;
    int32_t cells = 0;
    bool checkDams = false;
    record->GetDeviceParameters(length, width, slope, surfaceRate, cells, cellLength, cellWidth, cellDepth, porosity,
                                bedSlope, nativeRate, checkDams);
    // Without check dams the trench is one cell, whatever count the record keeps.
    if (!checkDams)
        cells = 1;
    w.RT(Param("Pavement Length (ft)", 3, ":", length, " 0.00"));
    w.RT(Param("Pavement Width (ft)", 3, ":", width, " 0.00"));
    w.RT(Param("Pavement Slope (ft/ft)", 3, ":", slope, " 0.000"));
    w.RT(Param("Pavement Infiltration Rate (in/hr)", 2, ":", surfaceRate, " 0.000"));
    w.RT(Param("Number of Infiltration Cells", 2, ":", cells, " 0"));
    w.RT(Param("Trench Cell Length (ft)", 3, ":", cellLength, " 0.00"));
    w.RT(Param("Trench Cell Width (ft)", 3, ":", cellWidth, " 0.00"));
    w.RT(Param("Trench Cell Depth (ft)", 3, ":", cellDepth, " 0.00"));
    w.RT(Param("Trench Gravel Porosity (%)", 2, ":", porosity, " 0.00"));
    w.RT(Param("Trench Bed Slope (ft/ft)", 3, ":", bedSlope, " 0.000"));
    w.RT(Param("Native Soil Infiltration Rate (in/hr)", 1, ":", nativeRate, " 0.000"));
    w.RT("");
}

}  // namespace rainmere::report::linkdata
