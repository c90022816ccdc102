// The blocks of the two bioretention cells: the older single-soil cell (link type 8),
// whose ponded volume this block computes by slices, and the layered cell (10), whose
// area and volume at the riser crest it reads off the surface rating table. Both end
// with the outlet listing of the pond block.

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportText.h"

#include <algorithm>
#include <vector>

namespace rainmere::report::linkdata {

namespace {

// The area (sq-ft) and storage (cu-ft) at the riser crest, interpolated between the two
// rows of the surface rating table that bracket it. A table without rows gives 0 for
// both (the cell has not been routed yet). A crest equal to the first row's stage
// takes that row; a crest below the first row or above the last one lies outside the
// table and has no value.
struct CrestValues {
    std::optional<double> area, volume;
    bool outside = false;
};

CrestValues AtCrest(float crest, int rows, const std::vector<float>& depth, const std::vector<float>& area,
                    const std::vector<float>& volume)
{
    CrestValues c;
    if (rows < 1) {
        c.area = 0.0;
        c.volume = 0.0;
        return c;
    }
    int i = 0;
    while (i < rows && !(depth[i] >= crest))
        ++i;
    if (i == rows || (i == 0 && depth[0] != crest)) {
        c.outside = true;
        return c;
    }
    float a = area[i], v = volume[i];
    if (i > 0 && depth[i] != crest) {
        // depth[i - 1] < crest < depth[i], so the stages differ.
        const float fraction = (crest - depth[i - 1]) / (depth[i] - depth[i - 1]);
        a = area[i - 1] + fraction * (area[i] - area[i - 1]);
        v = volume[i - 1] + fraction * (volume[i] - volume[i - 1]);
    }
    c.area = Finite(a * 43560.0f);
    c.volume = Finite(v * 43560.0f);
    return c;
}

void WriteInfiltSides(ReportWriter& w, bool infiltSides)
{
    w.RT(infiltSides ? "Infiltration on Bottom and Sideslopes Selected" : "Infiltration on Bottom only Selected");
}

}  // namespace

void WriteBioRetention(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    const auto record = FindRecord(w, scenario.Bioretentions(), link);
    if (!record)
        return;
    OutletDevices d;
    float riserCrestEl = 0.0f;
    record->GetDeviceParameters(d.Count, d.Type, d.Parameter, d.Riser, riserCrestEl);
    float length = 0, storedWidth = 0, ratio = 0, depthMax = 0, floor = 0, damCrest = 0, maxBioSoil = 0;
    SideSlopeArray z{};
    bool infiltSides = false;
    record->GetGeometry(length, storedWidth, ratio, depthMax, z, floor, damCrest, infiltSides, maxBioSoil);
    float kBio = 0, porosity = 0, kNative = 0, thickness = 0;
    record->GetSoilParameters(kBio, porosity, kNative, thickness);
    bool orifice = false;
    float orificeEl = 0, orificeDia = 0, pctUnderDrain = 0;
    record->GetUnderdrain(orifice, orificeEl, orificeDia, pctUnderDrain);

    // The width comes from the length and the ratio, not from the stored width. The
    // volume at the crest is the ponded volume plus the pores of the biosoil under the
    // bottom.
    const Prism prism{length, ratio, z[1], z[2], z[3], z[4]};
    const std::optional<float> width = prism.Width();
    const float depth = riserCrestEl - floor;
    std::optional<double> bottom, areaRiser, volRiser;
    if (width) {
        const float a0 = *width * length;
        bottom = Finite(a0);
        if (depth >= 0.0f) {
            const SliceSum ponded = AddSlices(prism, *width, SliceSum{0.0f, a0, 0.0f}, depth / 50.0f, 50);
            areaRiser = Finite(prism.Area(*width, depth));
            volRiser = Finite(thickness * a0 * porosity / 100.0f + ponded.Volume);
        }
    }

    w.RT(Param("Base Elevation (ft)", 2, ": ", floor, "   ##0.00"));
    w.RT(Param("Riser Crest Elevation (ft)", 2, ": ", riserCrestEl, "   ##0.00"));
    w.RT(Param("Storage Depth (ft)", 2, ":", depthMax, "   ##0.00"));
    w.RT(Param("Bottom Length (ft)", 2, ":", length, "    ###0.0"));
    w.RT(Param("Bottom Width (ft)", 2, ":", width ? std::optional<double>(*width) : std::nullopt, "    ###0.0"));
    w.RT("Side Slopes (ft/ft)" + Tabs(2) + ": " + SideSlopes(z));
    w.RT(Param("Bottom Area (sq-ft)", 2, ": ", bottom, "   ###0."));
    WriteCrestLines(w, areaRiser, volRiser);
    if (!width)
        WriteNoWidth(w, "Bottom Width", ratio);
    else if (depth < 0.0f)
        WriteMissing(w, "Riser Crest Below the Base Elevation: Area and Volume Cannot be Computed");
    w.RT("");
    WriteInfiltSides(w, infiltSides);
    w.RT("");
    w.RT("Soil Properties");
    w.RT(Param("Biosoil Thickness (ft)", 4, ": ", thickness, "     0.00"));
    w.RT(Param("Biosoil Saturated Hydraulic Conductivity (in/hr)", 1, ": ", kBio, "     0.00"));
    w.RT(Param("Biosoil Porosity (Percent)", 3, ": ", porosity, "     0.00"));
    w.RT(Param("Maximum Elevation of Bioretention Soil", 1, ": ", maxBioSoil, "0.00"));
    w.RT(Param("Native Soil Hydraulic Conductivity (in/hr)", 2, ": ", kNative, "     0.00"));
    w.RT("");
    if (pctUnderDrain > 0.0f) {
        w.RT("Underdrain Present");
        if (orifice) {
            w.RT("Orifice Present in Under Drain");
            w.RT(Param("Orifice Control Elevation (ft)", 1, ": ", orificeEl, "     0.00"));
            w.RT(Param("Orifice Diameter (in)", 2, ": ", orificeDia * 12.0f, "     0.000"));
        } else {
            w.RT("Orifice NOT Present in Under Drain");
        }
    }
    w.RT("");
    WriteOutletListing(w, d);
}

void WriteBioRetentionVAD(ReportWriter& w, const RainmereClass& scenario, const Link& link)
{
    const auto record = FindRecord(w, scenario.BioretentionVADs(), link);
    if (!record)
        return;
    OutletDevices d;
    float riserCrestEl = 0.0f;
    record->GetDeviceParameters(d.Count, d.Type, d.Parameter, d.Riser, riserCrestEl);
    float length = 0, width = 0, ratio = 0, depthMax = 0, floor = 0, damCrest = 0, maxBioSoil = 0, bottomSlope = 0;
    SideSlopeArray z{};
    bool infiltSides = false;
    record->GetGeometry(length, width, ratio, depthMax, z, floor, damCrest, infiltSides, maxBioSoil, bottomSlope);
    std::vector<bool> defaults;
    std::vector<int16_t> soilIdx, material;
    std::vector<std::string> soilName;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph, thickness;
    record->GetSoilParms(defaults, soilIdx, soilName, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    record->GetLayers(thickness, material);
    bool underdrain = false;
    float offset = 0, underdrainDia = 0, orificeDia = 0;
    record->GetUnderdrain(underdrain, offset, underdrainDia, orificeDia);
    int16_t rows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3;
    record->GetRatingTableSurface(rows, depth, area, volume, q1, q2, q3);

    const CrestValues crest =
        AtCrest(riserCrestEl, std::min<int>(rows, static_cast<int>(depth.size())), depth, area, volume);
    const float a0 = width * length;

    w.RT(Param("Floor Elevation (ft)", 2, ": ", floor, "   ##0.00"));
    w.RT(Param("Riser Crest Elevation (ft)", 2, ": ", riserCrestEl, "   ##0.00"));
    w.RT(Param("Storage Depth (ft)", 2, ":", depthMax, "   ##0.00"));
    w.RT(Param("Bottom Length (ft)", 2, ":", length, "    ###0.0"));
    w.RT(Param("Bottom Width (ft)", 2, ":", width, "    ###0.0"));
    w.RT(Param("Bottom Slope (ft/ft)", 2, ":", bottomSlope, "    #0.000"));
    w.RT("Side Slopes (ft/ft)" + Tabs(2) + ": " + SideSlopes(z));
    w.RT(Param("Bottom Area (sq-ft)", 2, ": ", a0, "   ###0."));
    WriteCrestLines(w, crest.area, crest.volume);
    if (crest.outside)
        WriteMissing(w, "Riser Crest Outside the Surface Rating Table: Area and Volume Cannot be Computed");
    w.RT(Param("Maximum Elevation of Biosoil (ft)", 1, ": ", maxBioSoil, "   ##0.00"));
    w.RT("");
    WriteInfiltSides(w, infiltSides);
    w.RT("");
    w.RT("Soil Properties");
    w.RT("Layer No  Soil Name                      Thickness (ft) ");
    // The editor keeps three layers; a record read with fewer shows those it holds.
    const std::size_t layers = std::min<std::size_t>({3, soilName.size(), thickness.size()});
    for (std::size_t L = 0; L < layers; ++L)
        w.RT(std::string(7, ' ') + IntText(static_cast<long long>(L) + 1) + " " + LeftPadded(soilName[L], 20) +
             Tabs(1) + ReportWriter::PadLeft(FormatNumber(thickness[L], "0.000"), 10));
    w.RT("");
    switch (record->KSatSafety) {
    case 0:
        w.RT("KSat Safety Factor: None");
        break;
    case 2:
        w.RT("KSat Safety Factor: 2.0");
        break;
    case 4:
        w.RT("KSat Safety Factor: 4.0");
        break;
    default:
        break;
    }
    w.RT(Param("Native Soil Infiltration Rate (in/hr)", 1, ": ", record->NativeInfiltRate, "     0.00"));
    w.RT("");
    if (underdrain) {
        w.RT("Underdrain Present");
        w.RT(Param("Underdrain Offset (in): ", 2, ": ", offset, "     0.00"));
        w.RT(Param("Orifice Diameter (in)", 2, ": ", orificeDia, "     0.000"));
    } else {
        w.RT("Underdrain Not Present");
    }
    w.RT("");
    WriteOutletListing(w, d);
}

}  // namespace rainmere::report::linkdata
