#include "projectfile/reader/FieldRanges.h"

namespace rainmere::projectfile {
namespace {

using shell::ValueRange;

constexpr ValueRange NotNegative{0.0, shell::Unbounded};
constexpr ValueRange Fraction{0.0, 1.0};
constexpr ValueRange Percent{0.0, 100.0};

struct FieldRange {
    std::string_view Table;  // empty: the field of that name in any table
    std::string_view Field;
    ValueRange Range;
};

// clang-format off
constexpr FieldRange kRanges[] = {
    // Settings.
    {"ProjInfo", "Site25yr24hr", NotNegative},
    {"ProjInfo", "Region25yr24hr", NotNegative},
    {"ProjInfo", "ScaleEvap", NotNegative},
    {"ProjInfo", "GridloadMAP", NotNegative},
    {"ProjInfo", "Gridload2524", NotNegative},
    {"ProjInfo", "NoTSEXTRANExport", NotNegative},
    {"ProjInfo", "DELT60", {1.0 / 60.0, 24.0}},
    // Land use.
    {"AreaPerv", "PervArea", NotNegative},
    {"AreaImperv", "ImpArea", NotNegative},
    {"PerlndComponents", "PerlndComponents1", shell::RunoffComponentRange},
    {"PerlndComponents", "PerlndComponents2", shell::RunoffComponentRange},
    {"PerlndComponents", "PerlndComponents3", shell::RunoffComponentRange},
    {"ImplndComponents", "ImplndComponents", shell::RunoffComponentRange},
    // Stage-storage-discharge tables (the stage is an elevation).
    {"LinkSSDTable", "AreaTable", NotNegative},
    {"LinkSSDTable", "StorageTable", NotNegative},
    {"LinkSSDTable", "DischargeTable", NotNegative},
    {"LinkSSDTable", "InfiltQTable", NotNegative},
    // Pond, vault and cell geometry, wherever a table keeps it.
    {"", "LengthPond", NotNegative},
    {"", "WidthPond", NotNegative},
    {"", "LengthWidthRatio", NotNegative},
    {"", "DepthMax", NotNegative},
    {"", "SideSlope0", NotNegative},
    {"", "SideSlope1", NotNegative},
    {"", "SideSlope2", NotNegative},
    {"", "SideSlope3", NotNegative},
    {"", "SideSlope4", NotNegative},
    {"", "NewPondBaseRate", NotNegative},
    {"", "SideSlopeOpt0", NotNegative},
    {"", "SideSlopeOpt1", NotNegative},
    {"", "SideSlopeOpt2", NotNegative},
    {"", "SideSlopeOpt3", NotNegative},
    {"", "SideSlopeOpt4", NotNegative},
    {"", "LengthWidthRatioOpt", NotNegative},
    // Infiltration through the floor or the sides.
    {"", "HydraulicConductivity", NotNegative},
    {"", "HydraulicConductivityOpt", NotNegative},
    {"", "DepthWaterTable", NotNegative},
    {"", "DepthWaterTableOpt", NotNegative},
    // Pond tailwater and user stage-storage.
    {"Structure3", "DischargeTailwater", NotNegative},
    {"Structure4", "UserSurfArea", NotNegative},
    {"Structure4", "UserVolume", NotNegative},
    // Channels.
    {"OpenChannel", "SideslopeULO", NotNegative},
    {"OpenChannel", "WidthULO", NotNegative},
    {"OpenChannel", "SideslopeMLO", NotNegative},
    {"OpenChannel", "WidthMLO", NotNegative},
    {"OpenChannel", "RoughnessLO", NotNegative},
    {"OpenChannel", "SideslopeLMC", NotNegative},
    {"OpenChannel", "WidthLMC", NotNegative},
    {"OpenChannel", "BaseWidthMC", NotNegative},
    {"OpenChannel", "ReachLength", NotNegative},
    {"OpenChannel", "BedslopeMC", NotNegative},
    {"OpenChannel", "RoughnessMC", NotNegative},
    {"OpenChannel", "SideslopeRMC", NotNegative},
    {"OpenChannel", "WidthRMC", NotNegative},
    {"OpenChannel", "SideslopeMRO", NotNegative},
    {"OpenChannel", "WidthMRO", NotNegative},
    {"OpenChannel", "SideslopeURO", NotNegative},
    {"OpenChannel", "WidthURO", NotNegative},
    {"OpenChannel", "RoughnessRO", NotNegative},
    {"OpenChannel", "HydraulicConductivityChannel", NotNegative},
    {"OpenChannel", "DepthWaterTableChannel", NotNegative},
    // Trenches, as built and as the optimiser varies them.
    {"InfiltTrench", "TrenchLength", NotNegative},
    {"InfiltTrench", "TrenchDepth", NotNegative},
    {"InfiltTrench", "TrenchWidth", NotNegative},
    {"InfiltTrench", "RockfillPorosity", Fraction},
    {"InfiltTrench", "HydraulicConductivityTrench", NotNegative},
    {"InfiltTrench", "TrenchSideSlopeLeft", NotNegative},
    {"InfiltTrench", "TrenchSideslopeRight", NotNegative},
    {"InfiltTrench", "DitchBedSlope", NotNegative},
    {"InfiltTrench", "DitchChannelRoughness", NotNegative},
    {"InfiltTrenchOpt", "HydraulicConductivityTrenchOpt", NotNegative},
    {"InfiltTrenchOpt", "TrenchLengthOpt", NotNegative},
    {"InfiltTrenchOpt", "TrenchWidthOpt", NotNegative},
    {"InfiltTrenchOpt", "TrenchDepthOpt", NotNegative},
    {"InfiltTrenchOpt", "RockfillPorosityOpt", Fraction},
    {"InfiltTrenchOpt", "TrenchSideSlopeLeftOpt", NotNegative},
    {"InfiltTrenchOpt", "TrenchSideslopeRightOpt", NotNegative},
    {"InfiltTrenchOpt", "DitchBedSlopeOpt", NotNegative},
    {"InfiltTrenchOpt", "DitchChannelRoughnessOpt", NotNegative},
    // User rating tables (the depths are depths, not elevations).
    {"UserRatingTable", "DepthInit", NotNegative},
    {"UserRatingTable", "UserDepth", NotNegative},
    {"UserRatingTable", "UserArea", NotNegative},
    {"UserRatingTable", "UserVolume", NotNegative},
    {"UserRatingTable", "UserQ", NotNegative},
    {"UserRatingTable", "UserInfiltQ", NotNegative},
    // Flow splitters.
    {"Flowfork", "Splt_Inflow", NotNegative},
    {"Flowfork", "Splt_Outflow1", NotNegative},
    {"Flowfork", "Splt_Outflow2", NotNegative},
    {"FlowforkVol", "Splt_RoVolFrc", Fraction},
    // Compost-amended strips.
    {"Compstrip", "CompstripDepth", NotNegative},
    {"Compstrip", "CompstripCompostPorosity", Fraction},
    {"Compstrip", "CompstripHydraulicConductivityCompost", NotNegative},
    {"Compstrip", "CompstripLength", NotNegative},
    {"Compstrip", "CompstripWidth", NotNegative},
    {"Compstrip", "CompstripSoilInfilt", NotNegative},
    {"Compstrip", "CompstripZ", NotNegative},
    {"Compstrip", "CompstripHydraulicConductivityGravel", NotNegative},
    {"Compstrip", "CompstripWidthGravel", NotNegative},
    {"Compstrip", "CompstripGravelPorosity", Fraction},
    // Filter strips.
    {"FilterStrip", "FSLength", NotNegative},
    {"FilterStrip", "FSWidth", NotNegative},
    {"FilterStrip", "FSRoughness", NotNegative},
    {"FilterStrip", "FSSlope", NotNegative},
    {"FilterStrip", "FSHydraulicConductivity", NotNegative},
    {"FilterStrip", "FSDepthWaterTable", NotNegative},
    {"FilterStrip", "FSWidthOnline", NotNegative},
    {"FilterStrip", "FSWidthOffline", NotNegative},
    {"FilterStrip", "FSResidenceTime", NotNegative},
    // Bioretention.
    {"Bioretention3", "BioSoilHydraulicConductivity", NotNegative},
    {"Bioretention3", "BioSoilPorosity", Fraction},
    {"Bioretention3", "NativeSoilHydraulicConductivity", NotNegative},
    {"Bioretention3", "SoilThickness", NotNegative},
    {"Bioretention3", "UnderdrainOrificeDia", NotNegative},
    {"Bioretention3", "PctUnderdrain", Percent},
    // Porous pavement.
    {"Permapave", "PPLength", NotNegative},
    {"Permapave", "PPWidth", NotNegative},
    {"Permapave", "PPSlope", NotNegative},
    {"Permapave", "PPSurfaceInfiltrationRate", NotNegative},
    {"Permapave", "PPTrenchCellLength", NotNegative},
    {"Permapave", "PPTrenchCellDepth", NotNegative},
    {"Permapave", "PPTrenchCellWidth", NotNegative},
    {"Permapave", "PPNumberCells", NotNegative},
    {"Permapave", "PPTrenchBedSlope", NotNegative},
    {"Permapave", "PPRockfillPorosity", Fraction},
    {"Permapave", "PPHydraulicConductivity", NotNegative},
    // Layered bioretention.
    {"BioretentionVAD1", "BottomSlope", NotNegative},
    {"BioretentionVAD1", "KSatSafety", NotNegative},
    {"BioretentionVAD1", "SpecActionsVol", NotNegative},
    {"BioretentionVAD1", "UnderdrainDia", NotNegative},
    {"BioretentionVAD1", "UnderdrainOrificeDia", NotNegative},
    {"BioretentionVAD1", "NativeInfiltRate", NotNegative},
    {"BioretentionVAD2", "Thickness", NotNegative},
    {"BioretentionVAD3", "BiosoilMoisture", Fraction},
    {"BioretentionVAD3", "BiosoilWiltPoint", Fraction},
    {"BioretentionVAD3", "BiosoilPorosity", Fraction},
    {"BioretentionVAD3", "BiosoilKsat", NotNegative},
    {"BioretentionVAD4", "DepthSurf", NotNegative},
    {"BioretentionVAD4", "AreaSurf", NotNegative},
    {"BioretentionVAD4", "VolumeSurf", NotNegative},
    {"BioretentionVAD4", "Q1Surf", NotNegative},
    {"BioretentionVAD4", "Q2Surf", NotNegative},
    {"BioretentionVAD4", "Q3Surf", NotNegative},
    {"BioretentionVAD5", "DepthSubsurf", NotNegative},
    {"BioretentionVAD5", "AreaSubsurf", NotNegative},
    {"BioretentionVAD5", "VolumeSubsurf", NotNegative},
    {"BioretentionVAD5", "Q1Subsurf", NotNegative},
    {"BioretentionVAD5", "Q2Subsurf", NotNegative},
    {"BioretentionVAD5", "Q3Subsurf", NotNegative},
};
// clang-format on

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto upper = [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; };
        if (upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}

}  // namespace

const shell::ValueRange* FindFieldRange(std::string_view table, std::string_view field)
{
    // The land-segment parameter sets take HSPF's own limits.
    if (SameName(table, "ParmsPerlnd") || SameName(table, "ParmsImplnd"))
        return shell::FindParameterLimit(field);
    const shell::ValueRange* anyTable = nullptr;
    for (const FieldRange& r : kRanges) {
        if (!SameName(r.Field, field))
            continue;
        if (r.Table.empty())
            anyTable = &r.Range;
        else if (SameName(r.Table, table))
            return &r.Range;
    }
    return anyTable;
}

}  // namespace rainmere::projectfile
