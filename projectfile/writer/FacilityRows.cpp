#include "projectfile/writer/FacilityRows.h"

#include "projectfile/writer/WriteError.h"

#include "model/BioRetention.h"
#include "model/BioRetentionVAD.h"
#include "model/Compstrip.h"
#include "model/FilterStrip.h"
#include "model/Flowfork.h"
#include "model/InfiltTrench.h"
#include "model/OpenChannel.h"
#include "model/Permapave.h"
#include "model/Structure.h"
#include "model/UserRatingTable.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace rainmere::projectfile {
namespace {

TableRows& Keys(TableRows& t, int16_t scenario, const std::string& id)
{
    return t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", scenario).Text("LinkID", id);
}

// A count that indexes the record's arrays must lie within them; the model refuses
// such counts already, and the writer reads no entry beyond an array either.
void RequireCount(int64_t count, int64_t low, int64_t high, const char* what, const std::string& id)
{
    if (count < low || count > high) {
        throw ProjectWriteError(std::string(what) + " of " + id + " is " + std::to_string(count) + ", outside " +
                                std::to_string(low) + " to " + std::to_string(high));
    }
}

// The outlet device rows that ponds and both bioretention kinds share, after the count
// row (and, for ponds, the sand-filter rows): six riser rows with the riser's type, then
// for every device before the riser a device row and its five parameter rows.
void AddDeviceRows(TableRows& t, int16_t scenario, const std::string& id, int32_t n, const DeviceTypeArray& type,
                   const DeviceParameterArray& parameter, const RiserParameterArray& riser)
{
    RequireCount(n, 0, MaxDevices, "Number of devices", id);
    // With no device at all there is no riser to name; its rows carry type 0.
    const int32_t riserType = n >= 1 ? type[static_cast<size_t>(n - 1)] : 0;
    for (int k = 0; k < RiserParameterCount; ++k) {
        Keys(t, scenario, id).Long("DeviceType", riserType).Single("RiserParameter", riser[static_cast<size_t>(k)]);
        t.Append();
    }
    for (int32_t i = 0; i + 1 < n; ++i) {
        Keys(t, scenario, id).Long("DeviceType", type[static_cast<size_t>(i)]);
        t.Append();
        for (int k = 0; k < DeviceParameterCount; ++k) {
            t.Long("IndexNo", t.NextIndexNo())
                .Single("DeviceParameter", parameter[static_cast<size_t>(i)][static_cast<size_t>(k)]);
            t.Append();
        }
    }
}

void SideSlopes(TableRows& t, const char* prefix, const SideSlopeArray& slopes)
{
    for (int k = 0; k < SideSlopeCount; ++k)
        t.Single(std::string(prefix) + std::to_string(k), slopes[static_cast<size_t>(k)]);
}

}  // namespace

// ---- Ponds and vaults ----

void AddStructure1Rows(TableRows& t, int16_t scenario, const Structure& r)
{
    float length, width, ratio, depth, floor, crest;
    SideSlopeArray slopes{};
    r.GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Single("LengthPond", length)
        .Single("WidthPond", width)
        .Single("LengthWidthRatio", ratio)
        .Single("DepthMax", depth);
    SideSlopes(t, "SideSlope", slopes);
    t.Single("PondFloorElevation", floor).Single("DamCrestElevation", crest);
    t.Single("NewPondBaseRate", r.NewPondBaseRate).Single("MaxWSEL", r.MaxWSEL).Single("FlagSandFilt", r.FlagSandFilt);
    t.Append();
}

void AddStructure2Rows(TableRows& t, int16_t scenario, const Structure& r)
{
    int32_t n = 0, prismatic = 0;
    DeviceTypeArray type{};
    SandFilterArray sand{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    float riserCrest = 0.0f;
    r.GetDeviceParameters(n, type, sand, parameter, riser, riserCrest, prismatic);
    RequireCount(n, 0, MaxDevices, "Number of devices", r.ID());
    Keys(t, scenario, r.ID())
        .Long("NumberDevices", n)
        .Single("RiserCrestEl", riserCrest)
        .Single("VolumePrismatic", static_cast<float>(prismatic));
    t.Append();
    for (int k = 0; k < SandFilterParameterCount; ++k) {
        Keys(t, scenario, r.ID()).Long("DeviceType", 1).Single("SandFilterParameter", sand[static_cast<size_t>(k)]);
        t.Append();
    }
    AddDeviceRows(t, scenario, r.ID(), n, type, parameter, riser);
}

void AddStructure3Rows(TableRows& t, int16_t scenario, const Structure& r)
{
    int32_t n = 0;
    TailwaterArray stage{}, discharge{};
    r.GetTailWaterParameters(n, stage, discharge);
    RequireCount(n, 0, TailwaterRows, "Number of tailwater rows", r.ID());
    Keys(t, scenario, r.ID()).Long("NumberTailwater", n);
    t.Append();
    for (int32_t j = 0; j < n; ++j) {
        Keys(t, scenario, r.ID())
            .Single("StageTailwater", stage[static_cast<size_t>(j)])
            .Single("DischargeTailwater", discharge[static_cast<size_t>(j)]);
        t.Append();
    }
}

void AddStructure4Rows(TableRows& t, int16_t scenario, const Structure& r)
{
    int32_t n = 0;
    UserVolumeArray stage{}, volume{}, area{};
    r.GetUserRating(n, stage, volume, area);
    RequireCount(n, 0, UserVolumeRows, "Number of elevation-volume rows", r.ID());
    Keys(t, scenario, r.ID()).Long("NumberUserVolume", n);
    t.Append();
    for (int32_t j = 0; j < n; ++j) {
        const auto i = static_cast<size_t>(j);
        Keys(t, scenario, r.ID())
            .Single("StageUserVolume", stage[i])
            .Single("UserSurfArea", area[i])
            .Single("UserVolume", volume[i]);
        t.Append();
    }
}

void AddStructure5Rows(TableRows& t, int16_t scenario, const Structure& r)
{
    float floor, invert, riserCrest, ratio, conductivity, waterTable, infiltConst, userGrad;
    int32_t option2;
    SideSlopeArray slopes{};
    int16_t maintenance, bioFoul, infiltOption, gradUser, gradUserMass;
    r.GetOptimizeParms(floor, invert, riserCrest, option2, slopes, ratio, conductivity, waterTable, maintenance,
                       bioFoul, infiltConst, infiltOption, gradUser, userGrad, gradUserMass);
    Keys(t, scenario, r.ID());
    t.Single("PondFloorElevOPT", floor).Single("InvertLowOutletOPT", invert).Single("RiserCrestElOPT", riserCrest);
    t.Long("Option2Opt", option2);
    SideSlopes(t, "SideSlopeOpt", slopes);
    t.Single("LengthWidthRatioOpt", ratio)
        .Single("HydraulicConductivityOpt", conductivity)
        .Single("DepthWaterTableOpt", waterTable);
    t.Long("MaintenanceOpt", maintenance).Long("BioFoulOpt", bioFoul).Single("InfiltConstOpt", infiltConst);
    t.Long("InfiltOptionOpt", infiltOption).Long("OptHydGradUserOpt", gradUser).Single("UserHydGradOpt", userGrad);
    t.Long("OptHydGradUserMassOpt", gradUserMass);
    t.Append();
}

void AddStructure6Rows(TableRows& t, int16_t scenario, const Structure& r)
{
    float conductivity, waterTable, infiltConst, userGrad;
    int16_t bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
    r.GetInfiltrationParameters(conductivity, waterTable, bioFoul, maintenance, infiltConst, infiltOption, gradUser,
                                userGrad, gradUserMass);
    Keys(t, scenario, r.ID());
    t.Single("HydraulicConductivity", conductivity).Single("DepthWaterTable", waterTable);
    t.Long("BioFoul", bioFoul).Long("Maintenance", maintenance).Single("InfiltConst", infiltConst);
    t.Long("InfiltOption", infiltOption).Long("OptHydGradUser", gradUser).Single("UserHydGrad", userGrad);
    t.Long("OptHydGradUserMass", gradUserMass);
    t.Append();
}

// ---- User rating tables and flow splitters ----

void AddUserRatingTableRows(TableRows& t, int16_t scenario, const UserRatingTable& r)
{
    std::array<float, RatingTableRows> depth{}, area{}, volume{}, q{}, infiltQ{};
    int16_t rows = 0;
    float depthInit = 0.0f;
    r.GetRatingTable(rows, depthInit, depth, area, volume, q, infiltQ);
    RequireCount(rows, 0, RatingTableRows, "Number of rating table rows", r.ID());
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName).Long("UserRows", rows).Single("DepthInit", depthInit);
    t.Append();
    for (int j = 0; j < rows; ++j) {
        const auto i = static_cast<size_t>(j);
        t.Long("IndexNo", t.NextIndexNo()).Single("UserDepth", depth[i]).Single("UserArea", area[i]);
        t.Single("UserVolume", volume[i]).Single("UserQ", q[i]).Single("UserInfiltQ", infiltQ[i]);
        t.Append();
    }
}

void AddFlowforkRows(TableRows& t, int16_t scenario, const Flowfork& r)
{
    std::array<float, SplitterRows> inflow{}, outflow1{}, outflow2{};
    int32_t rows = 0;
    r.GetDeviceParameters(rows, inflow, outflow1, outflow2);
    RequireCount(rows, 0, SplitterRows, "Number of splitter rows", r.ID());
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName).Long("SpltRows", rows);
    t.Append();
    for (int32_t j = 0; j < rows; ++j) {
        const auto i = static_cast<size_t>(j);
        t.Long("IndexNo", t.NextIndexNo()).Single("Splt_Inflow", inflow[i]).Single("Splt_Outflow1", outflow1[i]);
        t.Single("Splt_Outflow2", outflow2[i]);
        t.Append();
    }
}

void AddFlowforkVolRows(TableRows& t, int16_t scenario, const Flowfork& r)
{
    SplitterVolumeArray volume{}, fraction{};
    r.GetRoVolume(volume, fraction);
    for (size_t k = 0; k < volume.size(); ++k) {
        // Each value in its own field: the fraction is kept, not the volume twice.
        t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", scenario);
        t.Single("Splt_RoVol", volume[k]).Single("Splt_RoVolFrc", fraction[k]);
        t.Append();
    }
}

// ---- Channels, trenches, strips and pavement ----

void AddOpenChannelRows(TableRows& t, int16_t scenario, const OpenChannel& r)
{
    float sULO, wULO, sMLO, wMLO, nLO, sLMC, wLMC, baseMC, elevMC, reach, bedMC, nMC, sRMC, wRMC, sMRO, wMRO, sURO,
        wURO, nRO, conductivity, waterTable, infiltConst, userGrad;
    int16_t bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
    r.GetDeviceParameters(sULO, wULO, sMLO, wMLO, nLO, sLMC, wLMC, baseMC, elevMC, reach, bedMC, nMC, sRMC, wRMC, sMRO,
                          wMRO, sURO, wURO, nRO, conductivity, waterTable, bioFoul, maintenance, infiltConst,
                          infiltOption, gradUser, userGrad, gradUserMass);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Single("SideslopeULO", sULO).Single("WidthULO", wULO).Single("SideslopeMLO", sMLO).Single("WidthMLO", wMLO);
    t.Single("RoughnessLO", nLO).Single("SideslopeLMC", sLMC).Single("WidthLMC", wLMC).Single("BaseWidthMC", baseMC);
    t.Single("ElevationMC", elevMC).Single("ReachLength", reach).Single("BedslopeMC", bedMC).Single("RoughnessMC", nMC);
    t.Single("SideslopeRMC", sRMC).Single("WidthRMC", wRMC).Single("SideslopeMRO", sMRO).Single("WidthMRO", wMRO);
    t.Single("SideslopeURO", sURO).Single("WidthURO", wURO).Single("RoughnessRO", nRO);
    t.Single("HydraulicConductivityChannel", conductivity).Single("DepthWaterTableChannel", waterTable);
    t.Long("BioFoulChannel", bioFoul).Long("MaintenanceChannel", maintenance).Single("InfiltConst", infiltConst);
    t.Long("InfiltOption", infiltOption).Long("OptHydGradUserChannel", gradUser).Single("UserHydGradChannel", userGrad);
    t.Long("OptHydGradUserMassChannel", gradUserMass);
    t.Append();
}

void AddInfiltTrenchRows(TableRows& t, int16_t scenario, const InfiltTrench& r)
{
    int16_t option, bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
    float bottom, length, depth, width, porosity, conductivity, waterTable, left, right, bed, roughness, infiltConst,
        userGrad;
    r.GetDeviceParameters(option, bottom, length, depth, width, porosity, conductivity, waterTable, left, right, bed,
                          roughness, bioFoul, maintenance, infiltConst, infiltOption, gradUser, userGrad, gradUserMass);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Long("OptionTrench", option).Single("TrenchBottomElevation", bottom).Single("TrenchLength", length);
    t.Single("TrenchDepth", depth).Single("TrenchWidth", width).Single("RockfillPorosity", porosity);
    t.Single("HydraulicConductivityTrench", conductivity).Single("DepthWaterTable", waterTable);
    t.Single("TrenchSideSlopeLeft", left).Single("TrenchSideslopeRight", right).Single("DitchBedSlope", bed);
    t.Single("DitchChannelRoughness", roughness).Long("BioFoul", bioFoul).Long("Maintenance", maintenance);
    t.Single("InfiltConst", infiltConst).Long("InfiltOption", infiltOption).Long("OptHydGradUser", gradUser);
    t.Single("UserHydGrad", userGrad).Long("OptHydGradUserMass", gradUserMass);
    t.Append();
}

void AddInfiltTrenchOptRows(TableRows& t, int16_t scenario, const InfiltTrench& r)
{
    int16_t option, bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
    float conductivity, bottom, length, width, depth, porosity, left, right, bed, roughness, waterTable, infiltConst,
        userGrad;
    r.GetOptParameters(option, conductivity, bottom, length, width, depth, porosity, left, right, bed, roughness,
                       waterTable, bioFoul, maintenance, infiltConst, infiltOption, gradUser, userGrad, gradUserMass);
    t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", scenario);
    t.Long("OptionTrenchOpt", option).Single("HydraulicConductivityTrenchOpt", conductivity);
    t.Single("TrenchBottomElevOpt", bottom).Single("TrenchLengthOpt", length).Single("TrenchWidthOpt", width);
    t.Single("TrenchDepthOpt", depth).Single("RockfillPorosityOpt", porosity).Single("TrenchSideSlopeLeftOpt", left);
    t.Single("TrenchSideslopeRightOpt", right)
        .Single("DitchBedSlopeOpt", bed)
        .Single("DitchChannelRoughnessOpt", roughness);
    t.Single("DepthWaterTableOpt", waterTable).Long("BioFoulOpt", bioFoul).Long("MaintenanceOpt", maintenance);
    t.Single("InfiltConstOpt", infiltConst).Long("InfiltOptionOpt", infiltOption).Long("OptHydGradUserOpt", gradUser);
    t.Single("UserHydGradOpt", userGrad).Long("OptHydGradUserMassOpt", gradUserMass);
    t.Append();
}

void AddCompstripRows(TableRows& t, int16_t scenario, const Compstrip& r)
{
    float depth, porosity, kCompost, length, width, soilInfilt, z, kGravel, widthGravel, gravelPorosity;
    int16_t pptEvap;
    r.GetDeviceParameters(depth, porosity, kCompost, length, width, soilInfilt, z, kGravel, widthGravel, gravelPorosity,
                          pptEvap);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Single("CompstripDepth", depth).Single("CompstripCompostPorosity", porosity);
    t.Single("CompstripHydraulicConductivityCompost", kCompost).Single("CompstripLength", length);
    t.Single("CompstripWidth", width).Single("CompstripSoilInfilt", soilInfilt).Single("CompstripZ", z);
    t.Single("CompstripHydraulicConductivityGravel", kGravel).Single("CompstripWidthGravel", widthGravel);
    t.Single("CompstripGravelPorosity", gravelPorosity).Long("CompstripPPTEvap", pptEvap);
    t.Append();
}

void AddFilterStripRows(TableRows& t, int16_t scenario, const FilterStrip& r)
{
    float length, width, roughness, slope, conductivity, waterTable, infiltConst, userGrad, widthOnline, widthOffline;
    int16_t pptEvap, bioFoul, maintenance, infiltOption, gradUser, gradUserMass, residence;
    r.GetDeviceParameters(length, width, roughness, slope, pptEvap, conductivity, waterTable, bioFoul, maintenance,
                          infiltConst, infiltOption, gradUser, userGrad, gradUserMass, widthOnline, widthOffline,
                          residence);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Single("FSLength", length).Single("FSWidth", width).Single("FSRoughness", roughness).Single("FSSlope", slope);
    t.Long("FSPPTEvap", pptEvap)
        .Single("FSHydraulicConductivity", conductivity)
        .Single("FSDepthWaterTable", waterTable);
    t.Long("FSBioFoul", bioFoul).Long("FSMaintenance", maintenance).Single("InfiltConst", infiltConst);
    t.Long("InfiltOption", infiltOption).Long("OptHydGradUser", gradUser).Single("UserHydGrad", userGrad);
    t.Long("OptHydGradUserMass", gradUserMass)
        .Single("FSWidthOnline", widthOnline)
        .Single("FSWidthOffline", widthOffline);
    t.Single("FSResidenceTime", static_cast<float>(residence));
    t.Append();
}

void AddPermapaveRows(TableRows& t, int16_t scenario, const Permapave& r)
{
    float length, width, slope, surfaceRate, cellLength, cellWidth, cellDepth, porosity, bedSlope, conductivity;
    int32_t cells;
    bool checkDams;
    r.GetDeviceParameters(length, width, slope, surfaceRate, cells, cellLength, cellWidth, cellDepth, porosity,
                          bedSlope, conductivity, checkDams);
    Keys(t, scenario, r.ID());
    t.Single("PPLength", length).Single("PPWidth", width).Single("PPSlope", slope);
    t.Single("PPSurfaceInfiltrationRate", surfaceRate).Single("PPTrenchCellLength", cellLength);
    t.Single("PPTrenchCellDepth", cellDepth).Single("PPTrenchCellWidth", cellWidth).Long("PPNumberCells", cells);
    t.Single("PPTrenchBedSlope", bedSlope).Single("PPRockfillPorosity", porosity);
    t.Single("PPHydraulicConductivity", conductivity).Boolean("CheckDamsOn", checkDams);
    t.Append();
}

// ---- Bioretention of the older model ----

void AddBioretention1Rows(TableRows& t, int16_t scenario, const BioRetention& r)
{
    float length, width, ratio, depth, floor, crest, maxSoil;
    SideSlopeArray slopes{};
    bool infiltSides;
    r.GetGeometry(length, width, ratio, depth, slopes, floor, crest, infiltSides, maxSoil);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Single("LengthPond", length)
        .Single("WidthPond", width)
        .Single("LengthWidthRatio", ratio)
        .Single("DepthMax", depth);
    SideSlopes(t, "SideSlope", slopes);
    t.Single("PondFloorElevation", floor).Single("DamCrestElevation", crest);
    t.Single("NewPondBaseRate", r.NewPondBaseRate).Single("MaxWSEL", r.MaxWSEL);
    t.Boolean("InfiltSides", infiltSides).Single("MaxBioSoilElev", maxSoil);
    t.Append();
}

template <class Record>
void AddBioDeviceRows(TableRows& t, int16_t scenario, const Record& r)
{
    int32_t n = 0;
    DeviceTypeArray type{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    float riserCrest = 0.0f;
    r.GetDeviceParameters(n, type, parameter, riser, riserCrest);
    RequireCount(n, 0, MaxDevices, "Number of devices", r.ID());
    Keys(t, scenario, r.ID()).Long("NumberDevices", n).Single("RiserCrestEl", riserCrest);
    t.Append();
    AddDeviceRows(t, scenario, r.ID(), n, type, parameter, riser);
}

void AddBioretention2Rows(TableRows& t, int16_t scenario, const BioRetention& r)
{
    AddBioDeviceRows(t, scenario, r);
}

void AddBioretention3Rows(TableRows& t, int16_t scenario, const BioRetention& r)
{
    float bioK, bioPorosity, nativeK, thickness, orificeEl, orificeDia, pctUnderdrain;
    bool orifice;
    r.GetSoilParameters(bioK, bioPorosity, nativeK, thickness);
    r.GetUnderdrain(orifice, orificeEl, orificeDia, pctUnderdrain);
    Keys(t, scenario, r.ID());
    t.Single("BioSoilHydraulicConductivity", bioK).Single("BioSoilPorosity", bioPorosity);
    t.Single("NativeSoilHydraulicConductivity", nativeK).Single("SoilThickness", thickness);
    t.Single("UnderdrainOrificeEl", orificeEl).Single("UnderdrainOrificeDia", orificeDia);
    t.Boolean("UnderdrainOrifice", orifice).Single("PctUnderdrain", pctUnderdrain);
    t.Append();
}

void AddBioretention4Rows(TableRows& t, int16_t scenario, const BioRetention& r)
{
    BioretControlArray control{};
    r.GetBioretControl(control);
    for (const std::string& entry : control) {
        Keys(t, scenario, r.ID()).Text("InfiltControl", entry);
        t.Append();
    }
}

// ---- Layered bioretention ----

void AddBioretentionVAD1Rows(TableRows& t, int16_t scenario, const BioRetentionVAD& r)
{
    float length, width, ratio, depth, floor, crest, maxSoil, bottomSlope, offset, dia, orificeDia;
    SideSlopeArray slopes{};
    bool infiltSides, underdrain;
    r.GetGeometry(length, width, ratio, depth, slopes, floor, crest, infiltSides, maxSoil, bottomSlope);
    r.GetUnderdrain(underdrain, offset, dia, orificeDia);
    Keys(t, scenario, r.ID()).Text("LinkName", r.LinkName);
    t.Single("LengthPond", length)
        .Single("WidthPond", width)
        .Single("LengthWidthRatio", ratio)
        .Single("DepthMax", depth);
    SideSlopes(t, "SideSlope", slopes);
    t.Single("PondFloorElevation", floor).Single("DamCrestElevation", crest).Single("MaxWSEL", r.MaxWSEL);
    t.Boolean("InfiltSides", infiltSides).Single("BottomSlope", bottomSlope).Long("NoLayers", r.NoLayers);
    t.Long("KSatSafety", r.KSatSafety).Single("SpecActionsVol", r.SpecActionsVol).Boolean("Underdrain", underdrain);
    t.Single("UnderdrainDia", dia).Single("UnderdrainEl", offset).Single("UnderdrainOrificeDia", orificeDia);
    t.Long("NoRowsSurf", r.NoRowsSurf)
        .Long("NoRowsSubsurf", r.NoRowsSubsurf)
        .Single("NativeInfiltRate", r.NativeInfiltRate);
    t.Boolean("Layer3Sloping", r.Layer3SideSloping).Single("MaxBioSoilElev", maxSoil);
    t.Append();
}

void AddBioretentionVAD2Rows(TableRows& t, int16_t scenario, const BioRetentionVAD& r)
{
    std::vector<float> thickness;
    std::vector<int16_t> material;
    r.GetLayers(thickness, material);
    const int layers = r.NoLayers;
    RequireCount(layers, 0, static_cast<int64_t>(std::min(thickness.size(), material.size())), "Number of soil layers",
                 r.ID());
    for (int i = 0; i < layers; ++i) {
        Keys(t, scenario, r.ID()).Single("Thickness", thickness[static_cast<size_t>(i)]);
        t.Long("MaterialTypeIdx", material[static_cast<size_t>(i)]);
        t.Append();
    }
}

void AddBioretentionVAD3Rows(TableRows& t, int16_t scenario, const BioRetentionVAD& r)
{
    std::vector<bool> defaults;
    std::vector<int16_t> soilIdx;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
    r.GetSoilParms(defaults, soilIdx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    const int layers = r.NoLayers;
    size_t shortest = defaults.size();
    for (size_t size : {soilIdx.size(), names.size(), moisture.size(), wilt.size(), porosity.size(), vgn.size(),
                        ksat.size(), alpha.size(), lambda.size(), bph.size()}) {
        shortest = std::min(shortest, size);
    }
    RequireCount(layers, 0, static_cast<int64_t>(shortest), "Number of soil layers", r.ID());
    for (int k = 0; k < layers; ++k) {
        const auto i = static_cast<size_t>(k);
        Keys(t, scenario, r.ID()).Boolean("DefaultParms", defaults[i]).Long("BioSoilIdx", soilIdx[i]);
        t.Text("BioSoilName", names[i]).Single("BiosoilMoisture", moisture[i]).Single("BiosoilWiltPoint", wilt[i]);
        t.Single("BiosoilPorosity", porosity[i]).Single("BiosoilVGn", vgn[i]).Single("BiosoilKsat", ksat[i]);
        t.Single("BiosoilAlpha", alpha[i]).Single("BiosoilLambda", lambda[i]).Single("BiosoilBPH", bph[i]);
        t.Append();
    }
}

namespace {

void AddRatingRows(TableRows& t, int16_t scenario, const std::string& id, int16_t rows, const char* suffix,
                   const std::vector<float>& depth, const std::vector<float>& area, const std::vector<float>& volume,
                   const std::vector<float>& q1, const std::vector<float>& q2, const std::vector<float>& q3)
{
    size_t shortest = depth.size();
    for (size_t size : {area.size(), volume.size(), q1.size(), q2.size(), q3.size()})
        shortest = std::min(shortest, size);
    RequireCount(rows, 0, static_cast<int64_t>(shortest), "Number of rating table rows", id);
    const std::string s(suffix);
    for (int k = 0; k < rows; ++k) {
        const auto i = static_cast<size_t>(k);
        Keys(t, scenario, id).Single("Depth" + s, depth[i]).Single("Area" + s, area[i]).Single("Volume" + s, volume[i]);
        t.Single("Q1" + s, q1[i]).Single("Q2" + s, q2[i]).Single("Q3" + s, q3[i]);
        t.Append();
    }
}

}  // namespace

void AddBioretentionVAD4Rows(TableRows& t, int16_t scenario, const BioRetentionVAD& r)
{
    int16_t rows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3;
    r.GetRatingTableSurface(rows, depth, area, volume, q1, q2, q3);
    AddRatingRows(t, scenario, r.ID(), rows, "Surf", depth, area, volume, q1, q2, q3);
}

void AddBioretentionVAD5Rows(TableRows& t, int16_t scenario, const BioRetentionVAD& r)
{
    int16_t rows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3;
    r.GetRatingTableSubsurface(rows, depth, area, volume, q1, q2, q3);
    AddRatingRows(t, scenario, r.ID(), rows, "Subsurf", depth, area, volume, q1, q2, q3);
}

void AddBioretentionVAD6Rows(TableRows& t, int16_t scenario, const BioRetentionVAD& r)
{
    AddBioDeviceRows(t, scenario, r);
}

}  // namespace rainmere::projectfile
