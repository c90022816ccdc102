#pragma once
// What the blocks of the LINK DATA section share: the parameter line, the small-value
// rule, the downstream line, finding a link's facility record, the prismatic volume by
// slices, and the outlet listing of ponds and bioretention cells. Each block prints,
// after the opening lines that StructureOutput writes for every link, the parameters
// of one facility kind through the line writer, all in the body style.

#include "model/Project.h"
#include "report/ReportWriter.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rainmere::report::linkdata {

// Label, TABs, separator and the value in the pattern, joined with nothing between.
std::string Param(std::string_view label, int tabs, std::string_view separator, double value, std::string_view pattern);
// The same for a value that may not be computable: without one, "Cannot be Computed"
// stands after the separator.
std::string Param(std::string_view label, int tabs, std::string_view separator, std::optional<double> value,
                  std::string_view pattern);

// The small-value rule of the link tables: a value that is not 0 and below 0.1 in
// scientific form ("0.000E+00"), any other with " 0.000" and a TAB.
std::string SmallValue(float value);

// A red line saying that the link's facility record is missing.
void WriteRecordMissing(ReportWriter& w, const Link& link);
// The link's facility record of its kind, or null after that red line.
template <class Collection>
auto FindRecord(ReportWriter& w, const Collection& records, const Link& link)
    -> std::shared_ptr<typename Collection::Element>
{
    if (records.Contains(link.ID()))
        return records.Item(link.ID());
    WriteRecordMissing(w, link);
    return nullptr;
}

// The name of the link with that ID in the scenario, or empty when it has none.
std::optional<std::string> LinkNameOf(const RainmereClass& scenario, const std::string& id);

// A prismatic basin: bottom length, the width from the length-to-width ratio and the
// four side slopes (horizontal per vertical; Z1 and Z2 widen the length, Z3 and Z4 the
// width).
struct Prism {
    float Length = 0.0f;  // ft
    float Ratio = 0.0f;   // length over width
    float Z1 = 0.0f, Z2 = 0.0f, Z3 = 0.0f, Z4 = 0.0f;

    // Length over ratio; none for a ratio that is not positive (no defined width).
    std::optional<float> Width() const;
    // Plan area (sq-ft) at depth d above the floor.
    float Area(float width, float d) const;
};

// The volume (cu-ft) and area (sq-ft) at a depth, summed by prismoidal slices in single
// precision (the square root and the division by 3 in double).
struct SliceSum {
    float Volume = 0.0f;
    float Area = 0.0f;       // area at the last slice
    float LastDepth = 0.0f;  // depth of the last slice
};
// `slices` slices of height h from the state `from` (depth 0 with the bottom area to
// begin with); the first slice ends at from.LastDepth + h.
SliceSum AddSlices(const Prism& prism, float width, SliceSum from, float h, int slices);

// The four side slopes as the geometry lines print them: "Z1= 3.00   Z2= 3.00  Z3= ...".
std::string SideSlopes(const SideSlopeArray& z);

// A value that a finite computation gave, or none.
std::optional<double> Finite(double value);

// A value in sq-ft or cu-ft turned into acres or acre-feet.
double Acres(double squareFeet);
std::optional<double> Acres(std::optional<double> squareFeet);

// The area at the riser crest (sq-ft) with its acres and the volume there (cu-ft) with
// its acre-feet, as ponds and both bioretention cells print them; a value that cannot
// be computed says so.
void WriteCrestLines(ReportWriter& w, std::optional<double> areaSqFt, std::optional<double> volumeCuFt);
// The red line saying why a basin without a positive length-to-width ratio has no
// width (`what` names the width).
void WriteNoWidth(ReportWriter& w, const std::string& what, float ratio);

// The listing of the riser and the outlet devices of a pond or a bioretention cell:
// "Riser Geometry" to the last device entry. The riser is the last device.
struct OutletDevices {
    int32_t Count = 0;
    DeviceTypeArray Type{};
    DeviceParameterArray Parameter{};
    RiserParameterArray Riser{};
    // A pond also lists sand filters and orifices with tailwater.
    bool Pond = false;
    SandFilterArray SandFilter{};
    int32_t TailwaterRows = 0;
    TailwaterArray StageTailwater{}, DischargeTailwater{};
};
void WriteOutletListing(ReportWriter& w, const OutletDevices& devices);

// The shared infiltration lines of ponds, channels, trenches and filter strips; the
// kinds differ in the patterns and labels below.
struct InfiltrationTexts {
    const char* ConductivitySeparator;
    const char* ConductivityPattern;
    const char* DepthSeparator;
    const char* DepthPattern;
    const char* HighFoulingLabel;
    const char* MaintenanceLabel;
    int PoorTabs;
};
struct Infiltration {
    float Conductivity = 0.0f;  // in/hr
    float DepthWaterTable = 0.0f;
    int16_t BioFoul = 0, Maintenance = 0;
    float InfiltConst = 0.0f;
    int16_t InfiltOption = 0, OptHydGradUser = 0;
    float UserHydGrad = 0.0f;
    int16_t OptHydGradUserMass = 0;
};
void WriteInfiltration(ReportWriter& w, const Infiltration& in, const InfiltrationTexts& texts, int16_t KSatFlag);

// The blocks. Each is given the scenario, the link and the settings; the table blocks
// return whether their table had a row (the frame then closes them with a blank line).
void WriteStructure(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s);
void WriteOpenChannel(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s);
void WriteInfiltTrench(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s);
void WriteFilterStrip(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s);
bool WriteUserRatingTable(ReportWriter& w, const RainmereClass& scenario, const Link& link);
bool WriteFlowfork(ReportWriter& w, const RainmereClass& scenario, const Link& link);
void WriteCompstrip(ReportWriter& w, const RainmereClass& scenario, const Link& link, const ProjectSettings& s);
void WritePermapave(ReportWriter& w, const RainmereClass& scenario, const Link& link);
void WriteBioRetention(ReportWriter& w, const RainmereClass& scenario, const Link& link);
void WriteBioRetentionVAD(ReportWriter& w, const RainmereClass& scenario, const Link& link);

// The full-output tables of a scenario's links.
void WriteRatingTables(ReportWriter& w, const RainmereClass& scenario);

}  // namespace rainmere::report::linkdata
