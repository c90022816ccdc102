// The block of a pond or vault (link type 1): the storage (the user's elevation-volume
// table, or a prismatic pond whose areas and volumes are computed here), the floor
// infiltration, the riser and the outlet devices; with the prismatic volume by slices
// and the outlet listing that the bioretention blocks share.

#include "report/LinkData.h"
#include "report/NumberFormat.h"
#include "report/ReportText.h"

#include <algorithm>
#include <cmath>

namespace rainmere::report::linkdata {

std::optional<float> Prism::Width() const
{
    if (!(Ratio > 0.0f))
        return std::nullopt;
    const float width = Length / Ratio;
    if (!std::isfinite(width))
        return std::nullopt;
    return width;
}

float Prism::Area(float width, float d) const
{
    return (width + (Z3 + Z4) * d) * (Length + (Z1 + Z2) * d);
}

SliceSum AddSlices(const Prism& prism, float width, SliceSum from, float h, int slices)
{
    SliceSum sum = from;
    float z = from.LastDepth + h;
    for (int i = 0; i < slices; ++i) {
        const float a = prism.Area(width, z);
        sum.Volume = static_cast<float>(
            sum.Volume + static_cast<double>(h) *
                             (static_cast<double>(a + sum.Area) + std::sqrt(static_cast<double>(a * sum.Area))) / 3.0);
        sum.Area = a;
        sum.LastDepth = z;
        z += h;
    }
    return sum;
}

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string SideSlopes(const SideSlopeArray& z)
{
    return "Z1=" + FormatNumber(z[1], " #0.00") + "   Z2=" + FormatNumber(z[2], " #0.00") +
           "  Z3=" + FormatNumber(z[3], " #0.00") + "  Z4=" + FormatNumber(z[4], " #0.00");
}

namespace {

const char* Orientation(float x)
{
    return x != 0.0f ? " Vertical" : " Horizontal";
}

const char* Elbow(float x)
{
    return x != 0.0f ? " Yes" : " No";
}

void WriteDevice(ReportWriter& w, const OutletDevices& d, int i, int number)
{
    const int32_t type = d.Type[static_cast<std::size_t>(i)];
    const auto& p = d.Parameter[static_cast<std::size_t>(i)];
    const std::string heading = type == 3 ? "      ---Device Number" : "      --- Device Number";
    w.RT(heading + FormatNumber(number, "   0") + " ---");
    const std::string controlElevation = "Control Elevation (ft)" + Tabs(1) + ":";
    const std::string invertElevation = "Invert Elevation (ft)" + Tabs(1) + ":";
    // Lengths and diameters are stored in feet; "(in)" labels print them in inches.
    const float inches2 = p[1] * 12.0f;
    switch (type) {
    case 1:
        w.RT("Device Type" + Tabs(3) + ": Sand Filter ");
        w.RT(Param("Elev of Filter Top (ft)", 2, ":", d.SandFilter[0], "  0.00"));
        w.RT(Param("Filter Surface Area (sq-ft)", 1, ":", d.SandFilter[1], "  0."));
        w.RT(Param("Filter Thickness (ft)", 2, ":", d.SandFilter[2], "   0.00"));
        w.RT(Param("Permeability  (in/hr)", 2, ":", d.SandFilter[3], "   0.00"));
        break;
    case 2:
        w.RT("Device Type " + Tabs(2) + ": Circular Orifice with Backwater");
        w.RT(controlElevation + FormatNumber(p[0], "  0.00"));
        w.RT(Param("Diameter (in)", 2, ":", inches2, "    0.00"));
        w.RT("Orientation" + Tabs(2) + ": Horizontal");
        break;
    case 3:
        w.RT("Device Type" + Tabs(2) + ":  Circular Orifice ");
        w.RT(controlElevation + FormatNumber(p[0], "  0.00"));
        w.RT(Param("Diameter (in)", 2, ":", inches2, "  0.00"));
        w.RT("Orientation " + Tabs(2) + ":" + Orientation(p[2]));
        w.RT("Elbow " + Tabs(3) + ":" + Elbow(p[3]));
        break;
    case 4:
        w.RT("Device Type" + Tabs(2) + ":" + Orientation(p[3]) + " Rectangular Orifice ");
        w.RT(controlElevation + FormatNumber(p[0], "  0.00"));
        w.RT(Param("Length (in)", 2, ":", inches2, "   0.00"));
        w.RT(Param("Height (in)", 2, ":", p[2] * 12.0f, "   0.00"));
        w.RT("Orientation" + Tabs(2) + ":" + Orientation(p[3]));
        w.RT("Elbow " + Tabs(3) + ":" + Elbow(p[4]));
        break;
    case 5:
        w.RT("Device Type" + Tabs(2) + ":  V Notch Weir that Intersects the Riser Top ");
        w.RT(invertElevation + FormatNumber(p[0], "  0.00"));
        w.RT(Param("Notch Angle (degrees)", 1, ":", p[1], "    0.0"));
        break;
    case 6:
        w.RT("Device Type" + Tabs(2) + ": Rectangular Weir that Intersects the Riser Top ");
        w.RT(invertElevation + FormatNumber(p[0], "  0.00"));
        w.RT(Param("Length (ft)", 2, ":", p[1], "   0.000"));
        break;
    case 7:
        w.RT("Device Type" + Tabs(2) + ": Proportional Weir that Intersects the Riser Top");
        w.RT(invertElevation + FormatNumber(p[0], "  0.00"));
        w.RT(Param("Length (ft)", 2, ":", p[1], "   0.000"));
        w.RT(Param("Vert. Height (ft)", 2, ":", p[2], "   0.000"));
        break;
    default:  // 8
        w.RT("Device Type" + Tabs(2) + ":  Trapezoidal Broad Crested Weir (Independent of Riser)");
        w.RT(invertElevation + FormatNumber(p[0], "   0.00"));
        w.RT(Param("Length (ft)", 2, ":", p[1], "    0.00"));
        w.RT(Param("Side Slope (Z) (ft/ft)", 1, ":", p[2], "    0.00"));
        break;
    }
    w.RT("");
    if (type == 2) {
        w.RT("     Tailwater Rating Table");
        w.RT("  Stage (ft)                Discharge (cfs)");
        w.RT(Rule('-', 50));
        const int rows = std::clamp<int>(d.TailwaterRows, 0, TailwaterRows);
        for (int k = 0; k < rows; ++k)
            w.RT(FormatNumber(d.StageTailwater[static_cast<std::size_t>(k)], "   0.00") + Tabs(2) +
                 FormatNumber(d.DischargeTailwater[static_cast<std::size_t>(k)], "      0.000"));
        w.RT("");
    }
}

// The user's elevation-volume table.
void WriteUserVolumes(ReportWriter& w, const Structure& record)
{
    int32_t rows = 0;
    UserVolumeArray stage{}, volume{}, area{};
    record.GetUserRating(rows, stage, volume, area);
    rows = std::clamp<int32_t>(rows, 0, UserVolumeRows);
    w.RT(" User Specified Elevation Volume Table Used");
    w.RT("  Elevation (ft)          Pond Volume (cu-ft)");
    for (int32_t k = 0; k < rows; ++k)
        w.RT(FormatNumber(stage[static_cast<std::size_t>(k)], "   ###0.00") + std::string(10, ' ') +
             FormatNumber(volume[static_cast<std::size_t>(k)], "      ###0."));
    w.RT("");
}

// The prismatic pond's geometry with its areas and volumes at the riser crest and at
// the maximum elevation. A pond without a defined width (a length-to-width ratio that
// is not positive), or a riser crest or maximum elevation below the floor, has values
// that cannot be computed: the report says so for each and once why.
void WritePrismaticPond(ReportWriter& w, const Structure& record, float riserCrestEl)
{
    float length = 0, width = 0, ratio = 0, depthMax = 0, floor = 0, damCrest = 0;
    SideSlopeArray z{};
    record.GetPondGeometry(length, width, ratio, depthMax, z, floor, damCrest);
    const Prism prism{length, ratio, z[1], z[2], z[3], z[4]};
    const std::optional<float> w0 = prism.Width();
    const float dR = riserCrestEl - floor;
    const float dM = damCrest - floor;

    std::optional<double> bottom, areaRiser, volRiser, areaMax, volMax;
    if (w0) {
        bottom = Finite(static_cast<double>(*w0 * length));
        if (dR >= 0.0f) {
            const SliceSum riser = AddSlices(prism, *w0, SliceSum{0.0f, *w0 * length, 0.0f}, dR / 50.0f, 50);
            areaRiser = Finite(prism.Area(*w0, dR));
            volRiser = Finite(riser.Volume);
            if (dM >= 0.0f && volRiser) {
                const SliceSum max = AddSlices(prism, *w0, riser, (dM - dR) / 10.0f, 10);
                areaMax = Finite(prism.Area(*w0, dM));
                volMax = Finite(max.Volume);
            }
        }
    }

    w.RT("Prismatic Pond Option Used");
    w.RT(Param("Pond Floor Elevation (ft)", 2, ": ", floor, "   ##0.00"));
    w.RT(Param("Riser Crest Elevation (ft)", 2, ": ", riserCrestEl, "   ##0.00"));
    w.RT(Param("Max Pond Elevation (ft)", 2, ": ", damCrest, "   ##0.00"));
    w.RT(Param("Storage Depth (ft)", 2, ": ", depthMax, "   ##0.00"));
    w.RT(Param("Pond Bottom Length (ft)", 2, ": ", length, "    ###0.0"));
    w.RT(Param("Pond Bottom Width (ft)", 2, ": ", w0 ? std::optional<double>(*w0) : std::nullopt, "    ###0.0"));
    w.RT("Pond Side Slopes (ft/ft)" + Tabs(2) + ": " + SideSlopes(z));
    w.RT(Param("Bottom Area (sq-ft)", 2, ": ", bottom, "   ###0."));
    WriteCrestLines(w, areaRiser, volRiser);
    w.RT(Param("Area at Max Elevation  (sq-ft)", 1, ": ", areaMax, "   ###0."));
    w.RT(Param(Tabs(3) + "(acres)", 1, ": ", Acres(areaMax), "    ###0.000"));
    w.RT(Param("Vol at Max Elevation  (cu-ft)", 1, ": ", volMax, "  #,###0."));
    w.RT(Param(Tabs(3) + "(ac-ft)", 1, ": ", Acres(volMax), "   ###0.000"));
    if (!w0)
        WriteNoWidth(w, "Pond Width", ratio);
    else if (dR < 0.0f)
        WriteMissing(w, "Riser Crest Below the Pond Floor: Area and Volume Cannot be Computed");
    else if (dM < 0.0f)
        WriteMissing(w, "Max Pond Elevation Below the Pond Floor: Area and Volume Cannot be Computed");
    w.RT("");
}

}  // namespace

void WriteOutletListing(ReportWriter& w, const OutletDevices& d)
{
    const int count = std::clamp<int>(d.Count, 0, MaxDevices);
    const int32_t riserType = count > 0 ? d.Type[static_cast<std::size_t>(count - 1)] : 0;
    w.RT("Riser Geometry");
    if (riserType == 9) {
        w.RT("Riser Structure Type" + Tabs(2) + ": Circular");
        w.RT(Param("Riser Diameter (in)", 2, ":", d.Riser[1] * 12.0f, " 0.00"));
        w.RT(Param("Common Length (ft)", 2, ":", d.Riser[4], " 0.000"));
    } else {
        w.RT("Riser Structure Type" + Tabs(2) + ": Rectangular");
        w.RT(Param("Riser Length (ft)", 2, ":", d.Riser[2], " 0.00"));
        w.RT(Param("Riser Width  (ft)", 2, ":", d.Riser[3], " 0.00"));
        w.RT(Param("Common Length (ft) ", 2, ":", d.Riser[4], " 0.000"));
    }
    w.RT(Param("Riser Crest Elevation", 2, ":", d.Riser[0], " ##0.00") + " ft");
    w.RT("");
    w.RT(" Hydraulic Structure Geometry  ");
    w.RT("");
    w.RT("Number of Devices: " + FormatNumber(std::max(count - 1, 0), "   0"));
    w.RT("");

    // Entries are numbered without gaps: the risers (and a pond's devices a cell does
    // not carry) print nothing.
    const int32_t first = d.Pond ? 1 : 3;
    int number = 0;
    for (int i = 0; i < count; ++i) {
        const int32_t type = d.Type[static_cast<std::size_t>(i)];
        if (type >= first && type <= 8)
            WriteDevice(w, d, i, ++number);
    }
}

void WriteStructure(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s)
{
    const auto record = FindRecord(w, scenario.Structures(), link);
    if (!record)
        return;
    OutletDevices d;
    d.Pond = true;
    float riserCrestEl = 0.0f;
    int32_t volumePrismatic = 0;
    record->GetDeviceParameters(d.Count, d.Type, d.SandFilter, d.Parameter, d.Riser, riserCrestEl, volumePrismatic);
    record->GetTailWaterParameters(d.TailwaterRows, d.StageTailwater, d.DischargeTailwater);

    if (volumePrismatic != 1)
        WriteUserVolumes(w, *record);
    else
        WritePrismaticPond(w, *record, riserCrestEl);

    Infiltration in;
    record->GetInfiltrationParameters(in.Conductivity, in.DepthWaterTable, in.BioFoul, in.Maintenance, in.InfiltConst,
                                      in.InfiltOption, in.OptHydGradUser, in.UserHydGrad, in.OptHydGradUserMass);
    WriteInfiltration(w, in, {": ", " 0.00", ": ", "0.00", "Bio-Fouling Potential", "Maintenance", 3}, s.KSatFlag);
    w.RT("");
    WriteOutletListing(w, d);
}

}  // namespace rainmere::report::linkdata
