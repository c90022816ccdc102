#include "ProjectSchema.h"

namespace rainmere::projectfile {
namespace {

// Each table's fields stand in the order in which they are created. The integer
// project settings (FlagHSPFDefault, GridloadMAPUpToDate, Gridload2524UpToDate,
// ReportUptoDate, VurirazLIDDefault, LP3Enabled, DualClimate) are Integer fields so
// that they read back as the integers they are, not as a Yes/No of -1 or 0.

// table 1
constexpr FieldDef kProgVersion[] = {
    {"ProgVersion", FieldType::Single},
};
// table 2
constexpr FieldDef kScenarios[] = {
    {"ScenarioNo", FieldType::Integer},  {"ScenarioName", FieldType::Text, NameTextSize},
    {"NoSubbasins", FieldType::Integer}, {"NoLinks", FieldType::Integer},
    {"POCSubID", FieldType::Text},       {"POCLinkID", FieldType::Text},
    {"OptimizeLinkID", FieldType::Text},
};
// table 3
constexpr FieldDef kLinks[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkType", FieldType::Long},
    {"LinkComply", FieldType::Integer},
    {"LinkName", FieldType::Text, NameTextSize},
    {"IconLinkX", FieldType::Single},
    {"IconLinkY", FieldType::Single},
    {"NoDSLinks", FieldType::Integer},
    {"StatsComputedInflow", FieldType::Boolean},
    {"StatsComputedOutflow1", FieldType::Boolean},
    {"StatsComputedOutflow2", FieldType::Boolean},
    {"StatsComputedOutflow3", FieldType::Boolean},
    {"StatsComputedOutflow4", FieldType::Boolean},
    {"StatsComputedWSEL", FieldType::Boolean},
    {"StatsComputedWQ", FieldType::Boolean},
    {"StatsComputedWQDischarge", FieldType::Boolean},
    {"StatsComputedInfilt", FieldType::Boolean},
    {"StatsComputedFilter", FieldType::Boolean},
    {"StatsSeasonComputed", FieldType::Boolean},
    {"StatsSeasonComputedInflow", FieldType::Boolean},
    {"StatsSeasonComputedOutflow1", FieldType::Boolean},
    {"StatsSeasonComputedOutflow2", FieldType::Boolean},
    {"StatsSeasonComputedOutflow3", FieldType::Boolean},
    {"StatsSeasonComputedOutflow4", FieldType::Boolean},
    {"DSLink1", FieldType::Text},
    {"DSLink2", FieldType::Text},
    {"DSLink3", FieldType::Text},
    {"DSLink4", FieldType::Text},
    {"POCStatus", FieldType::Integer},
    {"SkewfitComputed", FieldType::Boolean},
    {"SkewfitSeasonComputed", FieldType::Boolean},
};
// table 4
constexpr FieldDef kLinkSSDTable[] = {
    {"IndexNo", FieldType::Long},        {"ScenarioNo", FieldType::Integer},    {"LinkID", FieldType::Text},
    {"NumberSSDTable", FieldType::Long}, {"StageTable", FieldType::Single},     {"AreaTable", FieldType::Single},
    {"StorageTable", FieldType::Single}, {"DischargeTable", FieldType::Single}, {"InfiltQTable", FieldType::Single},
};
// table 5
constexpr FieldDef kSubbasins[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"IconSubbasinX", FieldType::Single},
    {"IconSubbasinY", FieldType::Single},
    {"SubbasinName", FieldType::Text, NameTextSize},
    {"NoDSLinks", FieldType::Integer},
    {"StatsComputed", FieldType::Boolean},
    {"StatsSeasonComputed", FieldType::Boolean},
    {"DSLink1", FieldType::Text},
    {"DSLink2", FieldType::Text},
    {"DSLink3", FieldType::Text},
    {"DSLink4", FieldType::Text},
    {"POCStatus", FieldType::Integer},
    {"GWITotal", FieldType::Single},
    {"SkewfitComputed", FieldType::Boolean},
    {"SkewfitSeasonComputed", FieldType::Boolean},
};
// table 6
constexpr FieldDef kAreaImperv[] = {
    {"IndexNo", FieldType::Long},     {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"IMPLNDNo", FieldType::Integer}, {"ImpArea", FieldType::Single},
};
// table 7
constexpr FieldDef kAreaPerv[] = {
    {"IndexNo", FieldType::Long},     {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"PERLNDNo", FieldType::Integer}, {"PervArea", FieldType::Single},
};
// table 8
constexpr FieldDef kParmsImplnd[] = {
    {"IMPLNDNo", FieldType::Integer}, {"IMPLNDName", FieldType::Text}, {"LSURI", FieldType::Single},
    {"SLSURI", FieldType::Single},    {"NSURI", FieldType::Single},    {"RETSC", FieldType::Single},
};
// table 9
constexpr FieldDef kParmsPerlnd[] = {
    {"PERLNDNo", FieldType::Integer}, {"PERLNDActive", FieldType::Integer}, {"PERLNDName", FieldType::Text, 50},
    {"LZSN", FieldType::Single},      {"INFILT", FieldType::Single},        {"LSUR", FieldType::Single},
    {"SLSUR", FieldType::Single},     {"KVARY", FieldType::Single},         {"AGWRC", FieldType::Single},
    {"DEEPFR", FieldType::Single},    {"INFEXP", FieldType::Single},        {"INFILD", FieldType::Single},
    {"BASETP", FieldType::Single},    {"AGWETP", FieldType::Single},        {"CEPSC", FieldType::Single},
    {"UZSN", FieldType::Single},      {"NSUR", FieldType::Single},          {"INTFW", FieldType::Single},
    {"IRC", FieldType::Single},       {"LZETP", FieldType::Single},
};
// table 10
constexpr FieldDef kProjInfo[] = {
    {"ProjectName", FieldType::Text, ProjectNameTextSize},
    {"AnalTitle", FieldType::Text, 60},
    {"Comments", FieldType::Text, 200},
    {"TimeseriesExtended", FieldType::Integer},
    {"Site25yr24hr", FieldType::Single},
    {"Region25yr24hr", FieldType::Single},
    {"ScaleEvap", FieldType::Single},
    {"DateStart", FieldType::Date},
    {"DateEnd", FieldType::Date},
    {"GraphStart", FieldType::Date},
    {"GraphEnd", FieldType::Date},
    {"OutFrq", FieldType::Single},
    {"OutTran", FieldType::Integer},
    {"NoPerlnds", FieldType::Integer},
    {"NoImplnds", FieldType::Integer},
    {"NoScenarios", FieldType::Integer},
    {"NoTSAvgFRQ", FieldType::Long},
    {"NoTSEXTRANExport", FieldType::Long},
    {"ChkUserClimate", FieldType::Integer},
    {"FileClimate", FieldType::Text, 100},
    {"FlagHSPFDefault", FieldType::Integer},
    {"DateReportStart", FieldType::Date},
    {"DateReportEnd", FieldType::Date},
    {"GridloadMAP", FieldType::Single},
    {"Gridload2524", FieldType::Single},
    {"GridloadLat", FieldType::Single},
    {"GridloadLong", FieldType::Single},
    {"GridloadMAPUpToDate", FieldType::Integer},
    {"Gridload2524UpToDate", FieldType::Integer},
    {"OptimizeFlag", FieldType::Integer},
    {"ReportOutputLevel", FieldType::Integer},
    {"ReportFlowDurOutput", FieldType::Integer},
    {"ReportLIDDurOutput", FieldType::Integer},
    {"DELT60", FieldType::Single},
    {"CmboTSIdx", FieldType::Integer},
    {"ReportUptoDate", FieldType::Integer},
    {"SeasonStatActive", FieldType::Integer},
    {"ProjectRunDate", FieldType::Date},
    {"VurirazLIDDefault", FieldType::Integer},
    {"LP3Enabled", FieldType::Integer},
};
// table 11
constexpr FieldDef kRegions[] = {
    {"RegionClimate", FieldType::Integer},     {"RegionHSPF", FieldType::Integer},
    {"RegionClimateUser", FieldType::Integer}, {"DualClimate", FieldType::Integer},
    {"RegionClimatePost", FieldType::Integer},
};
// table 12
constexpr FieldDef kLatFlowConnection[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"LatFlowConnect", FieldType::Integer},
};
// table 13
constexpr FieldDef kLatFlowConnectionImpervious[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"LatFlowConnectImp", FieldType::Integer},
};
// table 14
constexpr FieldDef kLatPerParms[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},    {"SubbasinID", FieldType::Text},
    {"LatPer1Active", FieldType::Integer}, {"LatPer2Active", FieldType::Integer}, {"LatPer1Parms", FieldType::Integer},
    {"LatPer2Parms", FieldType::Integer},
};
// table 15
constexpr FieldDef kPerlndComponents[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"PerlndComponents1", FieldType::Integer},
    {"PerlndComponents2", FieldType::Integer},
    {"PerlndComponents3", FieldType::Integer},
};
// table 16
constexpr FieldDef kImplndComponents[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"ImplndComponents", FieldType::Integer},
};
// table 17
constexpr FieldDef kHIGWParms1[] = {
    {"IndexNo", FieldType::Long},           {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},        {"HiGWNumberUserVolume", FieldType::Long},
    {"HiGWNumberDevices", FieldType::Long}, {"EnableHiGW", FieldType::Integer},
    {"HiGWGrndEl", FieldType::Single},      {"HiGWChannEl", FieldType::Single},
    {"HiGWDatumEl", FieldType::Single},     {"HiGWPCW", FieldType::Single},
    {"HiGWPGW", FieldType::Single},         {"HiGWUPGW", FieldType::Single},
    {"HiGWIFWSC", FieldType::Single},       {"HiGWDelta", FieldType::Single},
    {"HiGWUELFAC", FieldType::Single},      {"HiGWLELFAC", FieldType::Single},
};
// table 18
constexpr FieldDef kHIGWParms2[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"HiGWStageUserVolume", FieldType::Single},
    {"HiGWUserSurfArea", FieldType::Single},
    {"HiGWUserVolume", FieldType::Single},
};
// table 19
constexpr FieldDef kHIGWParms3[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"HiGWDeviceType", FieldType::Long},
};
// table 20
constexpr FieldDef kHIGWParms4[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"HiGWDeviceParameter", FieldType::Single},
};
// table 21
constexpr FieldDef kHIGWParms5[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"SubbasinID", FieldType::Text},
    {"HiGWRiserParameter", FieldType::Single},
};
// table 22
constexpr FieldDef kStructure1[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"LengthPond", FieldType::Single},
    {"WidthPond", FieldType::Single},
    {"LengthWidthRatio", FieldType::Single},
    {"DepthMax", FieldType::Single},
    {"SideSlope0", FieldType::Single},
    {"SideSlope1", FieldType::Single},
    {"SideSlope2", FieldType::Single},
    {"SideSlope3", FieldType::Single},
    {"SideSlope4", FieldType::Single},
    {"PondFloorElevation", FieldType::Single},
    {"DamCrestElevation", FieldType::Single},
    {"NewPondBaseRate", FieldType::Single},
    {"MaxWSEL", FieldType::Single},
    {"FlagSandFilt", FieldType::Single},
};
// table 23
constexpr FieldDef kStructure2[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"NumberDevices", FieldType::Long},
    {"RiserCrestEl", FieldType::Single},
    {"PondFloorElevation", FieldType::Single},
    {"VolumePrismatic", FieldType::Single},
    {"DeviceType", FieldType::Long},
    {"SandFilterParameter", FieldType::Single},
    {"DeviceParameter", FieldType::Single},
    {"RiserParameter", FieldType::Single},
};
// table 24
constexpr FieldDef kStructure3[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},           {"NumberTailwater", FieldType::Long},
    {"StageTailwater", FieldType::Single}, {"DischargeTailwater", FieldType::Single},
};
// table 25
constexpr FieldDef kStructure4[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},     {"LinkID", FieldType::Text},
    {"NumberUserVolume", FieldType::Long}, {"StageUserVolume", FieldType::Single}, {"UserSurfArea", FieldType::Single},
    {"UserVolume", FieldType::Single},
};
// table 26
constexpr FieldDef kStructure5[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"PondFloorElevOPT", FieldType::Single},
    {"InvertLowOutletOPT", FieldType::Single},
    {"RiserCrestElOPT", FieldType::Single},
    {"Option2Opt", FieldType::Long},
    {"SideSlopeOpt0", FieldType::Single},
    {"SideSlopeOpt1", FieldType::Single},
    {"SideSlopeOpt2", FieldType::Single},
    {"SideSlopeOpt3", FieldType::Single},
    {"SideSlopeOpt4", FieldType::Single},
    {"LengthWidthRatioOpt", FieldType::Single},
    {"HydraulicConductivityOpt", FieldType::Single},
    {"DepthWaterTableOpt", FieldType::Single},
    {"MaintenanceOpt", FieldType::Integer},
    {"BioFoulOpt", FieldType::Integer},
    {"InfiltConstOpt", FieldType::Single},
    {"InfiltOptionOpt", FieldType::Integer},
    {"OptHydGradUserOpt", FieldType::Integer},
    {"UserHydGradOpt", FieldType::Single},
    {"OptHydGradUserMassOpt", FieldType::Integer},
};
// table 27
constexpr FieldDef kStructure6[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"HydraulicConductivity", FieldType::Single},
    {"DepthWaterTable", FieldType::Single},
    {"BioFoul", FieldType::Integer},
    {"Maintenance", FieldType::Integer},
    {"InfiltConst", FieldType::Single},
    {"InfiltOption", FieldType::Integer},
    {"OptHydGradUser", FieldType::Integer},
    {"UserHydGrad", FieldType::Single},
    {"OptHydGradUserMass", FieldType::Integer},
};
// table 28
constexpr FieldDef kOpenChannel[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"SideslopeULO", FieldType::Single},
    {"WidthULO", FieldType::Single},
    {"SideslopeMLO", FieldType::Single},
    {"WidthMLO", FieldType::Single},
    {"RoughnessLO", FieldType::Single},
    {"SideslopeLMC", FieldType::Single},
    {"WidthLMC", FieldType::Single},
    {"BaseWidthMC", FieldType::Single},
    {"ElevationMC", FieldType::Single},
    {"ReachLength", FieldType::Single},
    {"BedslopeMC", FieldType::Single},
    {"RoughnessMC", FieldType::Single},
    {"SideslopeRMC", FieldType::Single},
    {"WidthRMC", FieldType::Single},
    {"SideslopeMRO", FieldType::Single},
    {"WidthMRO", FieldType::Single},
    {"SideslopeURO", FieldType::Single},
    {"WidthURO", FieldType::Single},
    {"RoughnessRO", FieldType::Single},
    {"HydraulicConductivityChannel", FieldType::Single},
    {"DepthWaterTableChannel", FieldType::Single},
    {"BioFoulChannel", FieldType::Integer},
    {"MaintenanceChannel", FieldType::Integer},
    {"InfiltConst", FieldType::Single},
    {"InfiltOption", FieldType::Integer},
    {"OptHydGradUserChannel", FieldType::Integer},
    {"UserHydGradChannel", FieldType::Single},
    {"OptHydGradUserMassChannel", FieldType::Integer},
};
// table 29
constexpr FieldDef kInfiltTrench[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"OptionTrench", FieldType::Integer},
    {"TrenchBottomElevation", FieldType::Single},
    {"TrenchLength", FieldType::Single},
    {"TrenchDepth", FieldType::Single},
    {"TrenchWidth", FieldType::Single},
    {"RockfillPorosity", FieldType::Single},
    {"HydraulicConductivityTrench", FieldType::Single},
    {"DepthWaterTable", FieldType::Single},
    {"TrenchSideSlopeLeft", FieldType::Single},
    {"TrenchSideslopeRight", FieldType::Single},
    {"DitchBedSlope", FieldType::Single},
    {"DitchChannelRoughness", FieldType::Single},
    {"BioFoul", FieldType::Integer},
    {"Maintenance", FieldType::Integer},
    {"InfiltConst", FieldType::Single},
    {"InfiltOption", FieldType::Integer},
    {"OptHydGradUser", FieldType::Integer},
    {"UserHydGrad", FieldType::Single},
    {"OptHydGradUserMass", FieldType::Integer},
};
// table 30
constexpr FieldDef kInfiltTrenchOpt[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"OptionTrenchOpt", FieldType::Integer},
    {"HydraulicConductivityTrenchOpt", FieldType::Single},
    {"TrenchBottomElevOpt", FieldType::Single},
    {"TrenchLengthOpt", FieldType::Single},
    {"TrenchWidthOpt", FieldType::Single},
    {"TrenchDepthOpt", FieldType::Single},
    {"RockfillPorosityOpt", FieldType::Single},
    {"TrenchSideSlopeLeftOpt", FieldType::Single},
    {"TrenchSideslopeRightOpt", FieldType::Single},
    {"DitchBedSlopeOpt", FieldType::Single},
    {"DitchChannelRoughnessOpt", FieldType::Single},
    {"DepthWaterTableOpt", FieldType::Single},
    {"BioFoulOpt", FieldType::Integer},
    {"MaintenanceOpt", FieldType::Integer},
    {"InfiltConstOpt", FieldType::Single},
    {"InfiltOptionOpt", FieldType::Integer},
    {"OptHydGradUserOpt", FieldType::Integer},
    {"UserHydGradOpt", FieldType::Single},
    {"OptHydGradUserMassOpt", FieldType::Integer},
};
// table 31
constexpr FieldDef kUserRatingTable[] = {
    {"IndexNo", FieldType::Long},       {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},        {"LinkName", FieldType::Text, NameTextSize},
    {"UserRows", FieldType::Integer},   {"DepthInit", FieldType::Single},
    {"UserDepth", FieldType::Single},   {"UserArea", FieldType::Single},
    {"UserVolume", FieldType::Single},  {"UserQ", FieldType::Single},
    {"UserInfiltQ", FieldType::Single},
};
// table 32
constexpr FieldDef kFlowfork[] = {
    {"IndexNo", FieldType::Long},         {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},          {"LinkName", FieldType::Text, NameTextSize},
    {"SpltRows", FieldType::Long},        {"Splt_Inflow", FieldType::Single},
    {"Splt_Outflow1", FieldType::Single}, {"Splt_Outflow2", FieldType::Single},
};
// table 33
constexpr FieldDef kFlowforkVol[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"Splt_RoVol", FieldType::Single},
    {"Splt_RoVolFrc", FieldType::Single},
};
// table 34
constexpr FieldDef kCompstrip[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"CompstripDepth", FieldType::Single},
    {"CompstripCompostPorosity", FieldType::Single},
    {"CompstripHydraulicConductivityCompost", FieldType::Single},
    {"CompstripLength", FieldType::Single},
    {"CompstripWidth", FieldType::Single},
    {"CompstripSoilInfilt", FieldType::Single},
    {"CompstripZ", FieldType::Single},
    {"CompstripHydraulicConductivityGravel", FieldType::Single},
    {"CompstripWidthGravel", FieldType::Single},
    {"CompstripGravelPorosity", FieldType::Single},
    {"CompstripPPTEvap", FieldType::Integer},
};
// table 35
constexpr FieldDef kFilterStrip[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"FSLength", FieldType::Single},
    {"FSWidth", FieldType::Single},
    {"FSRoughness", FieldType::Single},
    {"FSSlope", FieldType::Single},
    {"FSPPTEvap", FieldType::Integer},
    {"FSHydraulicConductivity", FieldType::Single},
    {"FSDepthWaterTable", FieldType::Single},
    {"FSBioFoul", FieldType::Integer},
    {"FSMaintenance", FieldType::Integer},
    {"InfiltConst", FieldType::Single},
    {"InfiltOption", FieldType::Integer},
    {"OptHydGradUser", FieldType::Integer},
    {"UserHydGrad", FieldType::Single},
    {"OptHydGradUserMass", FieldType::Integer},
    {"FSWidthOnline", FieldType::Single},
    {"FSWidthOffline", FieldType::Single},
    {"FSResidenceTime", FieldType::Single},
};
// table 36
constexpr FieldDef kBioretention1[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"LengthPond", FieldType::Single},
    {"WidthPond", FieldType::Single},
    {"LengthWidthRatio", FieldType::Single},
    {"DepthMax", FieldType::Single},
    {"SideSlope0", FieldType::Single},
    {"SideSlope1", FieldType::Single},
    {"SideSlope2", FieldType::Single},
    {"SideSlope3", FieldType::Single},
    {"SideSlope4", FieldType::Single},
    {"PondFloorElevation", FieldType::Single},
    {"DamCrestElevation", FieldType::Single},
    {"NewPondBaseRate", FieldType::Single},
    {"MaxWSEL", FieldType::Single},
    {"InfiltSides", FieldType::Boolean},
    {"MaxBioSoilElev", FieldType::Single},
};
// table 37
constexpr FieldDef kBioretention2[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},           {"NumberDevices", FieldType::Long},
    {"RiserCrestEl", FieldType::Single},   {"PondFloorElevation", FieldType::Single},
    {"DeviceType", FieldType::Long},       {"DeviceParameter", FieldType::Single},
    {"RiserParameter", FieldType::Single},
};
// table 38
constexpr FieldDef kBioretention3[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"BioSoilHydraulicConductivity", FieldType::Single},
    {"BioSoilPorosity", FieldType::Single},
    {"NativeSoilHydraulicConductivity", FieldType::Single},
    {"SoilThickness", FieldType::Single},
    {"UnderdrainOrificeEl", FieldType::Single},
    {"UnderdrainOrificeDia", FieldType::Single},
    {"UnderdrainOrifice", FieldType::Boolean},
    {"PctUnderdrain", FieldType::Single},
};
// table 39
constexpr FieldDef kBioretention4[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"InfiltControl", FieldType::Text},
};
// table 40
constexpr FieldDef kPermapave[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"PPLength", FieldType::Single},
    {"PPWidth", FieldType::Single},
    {"PPSlope", FieldType::Single},
    {"PPSurfaceInfiltrationRate", FieldType::Single},
    {"PPTrenchCellLength", FieldType::Single},
    {"PPTrenchCellDepth", FieldType::Single},
    {"PPTrenchCellWidth", FieldType::Single},
    {"PPNumberCells", FieldType::Long},
    {"PPTrenchBedSlope", FieldType::Single},
    {"PPRockfillPorosity", FieldType::Single},
    {"PPHydraulicConductivity", FieldType::Single},
    {"CheckDamsOn", FieldType::Boolean},
};
// table 41
constexpr FieldDef kBioretentionVAD1[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"LinkName", FieldType::Text, NameTextSize},
    {"LengthPond", FieldType::Single},
    {"WidthPond", FieldType::Single},
    {"LengthWidthRatio", FieldType::Single},
    {"DepthMax", FieldType::Single},
    {"SideSlope0", FieldType::Single},
    {"SideSlope1", FieldType::Single},
    {"SideSlope2", FieldType::Single},
    {"SideSlope3", FieldType::Single},
    {"SideSlope4", FieldType::Single},
    {"PondFloorElevation", FieldType::Single},
    {"DamCrestElevation", FieldType::Single},
    {"MaxWSEL", FieldType::Single},
    {"InfiltSides", FieldType::Boolean},
    {"BottomSlope", FieldType::Single},
    {"NoLayers", FieldType::Integer},
    {"KSatSafety", FieldType::Integer},
    {"SpecActionsVol", FieldType::Single},
    {"Underdrain", FieldType::Boolean},
    {"UnderdrainDia", FieldType::Single},
    {"UnderdrainEl", FieldType::Single},
    {"UnderdrainOrificeDia", FieldType::Single},
    {"NoRowsSurf", FieldType::Integer},
    {"NoRowsSubsurf", FieldType::Integer},
    {"NativeInfiltRate", FieldType::Single},
    {"Layer3Sloping", FieldType::Boolean},
    {"MaxBioSoilElev", FieldType::Single},
};
// table 42
constexpr FieldDef kBioretentionVAD2[] = {
    {"IndexNo", FieldType::Long},     {"ScenarioNo", FieldType::Integer},      {"LinkID", FieldType::Text},
    {"Thickness", FieldType::Single}, {"MaterialTypeIdx", FieldType::Integer},
};
// table 43
constexpr FieldDef kBioretentionVAD3[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"DefaultParms", FieldType::Boolean},
    {"BioSoilIdx", FieldType::Integer},
    {"BioSoilName", FieldType::Text},
    {"BiosoilMoisture", FieldType::Single},
    {"BiosoilWiltPoint", FieldType::Single},
    {"BiosoilPorosity", FieldType::Single},
    {"BiosoilVGn", FieldType::Single},
    {"BiosoilKsat", FieldType::Single},
    {"BiosoilAlpha", FieldType::Single},
    {"BiosoilLambda", FieldType::Single},
    {"BiosoilBPH", FieldType::Single},
};
// table 44
constexpr FieldDef kBioretentionVAD4[] = {
    {"IndexNo", FieldType::Long},     {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"DepthSurf", FieldType::Single}, {"AreaSurf", FieldType::Single},    {"VolumeSurf", FieldType::Single},
    {"Q1Surf", FieldType::Single},    {"Q2Surf", FieldType::Single},      {"Q3Surf", FieldType::Single},
};
// table 45
constexpr FieldDef kBioretentionVAD5[] = {
    {"IndexNo", FieldType::Long},        {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"DepthSubsurf", FieldType::Single}, {"AreaSubsurf", FieldType::Single}, {"VolumeSubsurf", FieldType::Single},
    {"Q1Subsurf", FieldType::Single},    {"Q2Subsurf", FieldType::Single},   {"Q3Subsurf", FieldType::Single},
};
// table 46
constexpr FieldDef kBioretentionVAD6[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},           {"NumberDevices", FieldType::Long},
    {"RiserCrestEl", FieldType::Single},   {"PondFloorElevation", FieldType::Single},
    {"DeviceType", FieldType::Long},       {"DeviceParameter", FieldType::Single},
    {"RiserParameter", FieldType::Single},
};
// table 47
constexpr FieldDef kSeasonStatsDefs[] = {
    {"IndexNo", FieldType::Long},
    {"Active", FieldType::Integer},
    {"StartDate", FieldType::Date},
    {"EndDate", FieldType::Date},
};
// table 48
constexpr FieldDef kSubbasinStatFrqAMS[] = {
    {"IndexNo", FieldType::Long},           {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"IOTS", FieldType::Integer},           {"NumberAMS", FieldType::Long},     {"YearAMS", FieldType::Long},
    {"MonthAMS", FieldType::Long},          {"DayAMS", FieldType::Long},        {"HourAMS", FieldType::Long},
    {"PlotPositionAMS", FieldType::Single}, {"AMS", FieldType::Single},         {"RankedAMS", FieldType::Single},
};
// table 49
constexpr FieldDef kSubbasinStatSeasonFrqAMS[] = {
    {"IndexNo", FieldType::Long},     {"ScenarioNo", FieldType::Integer},     {"SubbasinID", FieldType::Text},
    {"SeasonNo", FieldType::Long},    {"IOTS", FieldType::Integer},           {"NumberAMS", FieldType::Long},
    {"YearAMS", FieldType::Long},     {"MonthAMS", FieldType::Long},          {"DayAMS", FieldType::Long},
    {"HourAMS", FieldType::Long},     {"PlotPositionAMS", FieldType::Single}, {"AMS", FieldType::Single},
    {"RankedAMS", FieldType::Single},
};
// table 50
constexpr FieldDef kSubbasinStatFrqPDS[] = {
    {"IndexNo", FieldType::Long},           {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"IOTS", FieldType::Integer},           {"NumberPDS", FieldType::Long},     {"YearPDS", FieldType::Long},
    {"MonthPDS", FieldType::Long},          {"DayPDS", FieldType::Long},        {"PDS", FieldType::Single},
    {"PlotPositionPDS", FieldType::Single}, {"RankedPDS", FieldType::Single},
};
// table 51
constexpr FieldDef kSubbasinFloodPeakValues[] = {
    {"IndexNo", FieldType::Long}, {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"IOTS", FieldType::Integer}, {"QPeak", FieldType::Single},       {"FlowMax", FieldType::Single},
};
// table 52
constexpr FieldDef kSubbasinFloodPeakSeasonValues[] = {
    {"IndexNo", FieldType::Long},   {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"SeasonNo", FieldType::Long},  {"IOTS", FieldType::Integer},       {"QPeak", FieldType::Single},
    {"FlowMax", FieldType::Single},
};
// table 53
constexpr FieldDef kSubbasinStatDur[] = {
    {"IndexNo", FieldType::Long},        {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"IOTS", FieldType::Integer},        {"FDCStep", FieldType::Single},     {"FlowDurationEP", FieldType::Single},
    {"FlowDuration", FieldType::Single},
};
// table 54
constexpr FieldDef kSubbasinStatSeasonDur[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},  {"SubbasinID", FieldType::Text},
    {"SeasonNo", FieldType::Long},         {"IOTS", FieldType::Integer},        {"FDCStep", FieldType::Single},
    {"FlowDurationEP", FieldType::Single}, {"FlowDuration", FieldType::Single},
};
// table 55
constexpr FieldDef kLinkIOStatFrqAMS[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},
    {"NumberAMS", FieldType::Long},
    {"YearAMS", FieldType::Long},
    {"MonthAMS", FieldType::Long},
    {"DayAMS", FieldType::Long},
    {"HourAMS", FieldType::Long},
    {"PlotPositionAMS", FieldType::Single},
    {"AMS", FieldType::Single},
    {"RankedAMS", FieldType::Single},
    {"ExtremeValueUsed", FieldType::Integer},
};
// table 56
constexpr FieldDef kLinkIOStatSeasonFrqAMS[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},
    {"SeasonNo", FieldType::Long},
    {"NumberAMS", FieldType::Long},
    {"YearAMS", FieldType::Long},
    {"MonthAMS", FieldType::Long},
    {"DayAMS", FieldType::Long},
    {"HourAMS", FieldType::Long},
    {"PlotPositionAMS", FieldType::Single},
    {"AMS", FieldType::Single},
    {"RankedAMS", FieldType::Single},
    {"ExtremeValueUsed", FieldType::Integer},
};
// table 57
constexpr FieldDef kLinkIOStatFrqPDS[] = {
    {"IndexNo", FieldType::Long},           {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},           {"NumberPDS", FieldType::Long},     {"YearPDS", FieldType::Long},
    {"MonthPDS", FieldType::Long},          {"DayPDS", FieldType::Long},        {"PDS", FieldType::Single},
    {"PlotPositionPDS", FieldType::Single}, {"RankedPDS", FieldType::Single},
};
// table 58
constexpr FieldDef kLinkIOStatSeasonQPeak[] = {
    {"IndexNo", FieldType::Long},  {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"SeasonNo", FieldType::Long}, {"IOTS", FieldType::Integer},       {"Tr", FieldType::Text, 200},
    {"Qpeak", FieldType::Single},  {"FlowMax", FieldType::Single},
};
// table 59
constexpr FieldDef kLinkIOStatQPeak[] = {
    {"IndexNo", FieldType::Long},   {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},   {"Tr", FieldType::Text, 200},       {"Qpeak", FieldType::Single},
    {"FlowMax", FieldType::Single},
};
// table 60
constexpr FieldDef kLinkIOStatDur[] = {
    {"IndexNo", FieldType::Long},        {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},        {"FDCStep", FieldType::Single},     {"FlowDurationEP", FieldType::Single},
    {"FlowDuration", FieldType::Single},
};
// table 61
constexpr FieldDef kLinkIOStatSeasonDur[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},  {"LinkID", FieldType::Text},
    {"SeasonNo", FieldType::Long},         {"IOTS", FieldType::Integer},        {"FDCStep", FieldType::Single},
    {"FlowDurationEP", FieldType::Single}, {"FlowDuration", FieldType::Single},
};
// table 62
constexpr FieldDef kDurationCompare1[] = {
    {"IndexNo", FieldType::Long},
    {"ExcursionStats", FieldType::Single},
};
// table 63
constexpr FieldDef kDurationCompare2[] = {
    {"IndexNo", FieldType::Long},
    {"DCSubLinkIDPre", FieldType::Text},
    {"DCSubLinkIDPost", FieldType::Text},
    {"DCLinkSubIOPre", FieldType::Integer},
    {"DCLinkSubIOPost", FieldType::Integer},
    {"Q2halfPre", FieldType::Single},
    {"Q2Pre", FieldType::Single},
    {"Q50Pre", FieldType::Single},
    {"Q2halfpreFRQ", FieldType::Single},
    {"Q50preFRQ", FieldType::Single},
};
// table 64
constexpr FieldDef kLIDDurationCompare1[] = {
    {"IndexNo", FieldType::Long},
    {"ExcursionStats", FieldType::Single},
};
// table 65
constexpr FieldDef kLIDDurationCompare2[] = {
    {"IndexNo", FieldType::Long},        {"LIDLevel1Q", FieldType::Single},   {"LIDLevel2Q", FieldType::Single},
    {"LIDLevel1FRQ", FieldType::Single}, {"LIDLevel2FRQ", FieldType::Single},
};
// table 66
constexpr FieldDef kInfiltVolume[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},           {"RunoffVolumeTotal", FieldType::Single},
    {"InfiltVolume", FieldType::Single},   {"RatioInfiltVolume", FieldType::Single},
    {"FilterVolume", FieldType::Single},   {"RatioFilterVolume", FieldType::Single},
    {"OverflowVolume", FieldType::Single}, {"RatioOverflowVolume", FieldType::Single},
    {"InflowVolume", FieldType::Single},   {"OutflowVolume1", FieldType::Single},
    {"OutflowVolume2", FieldType::Single},
};
// table 67
constexpr FieldDef kLinkWaterLevelAMSStats[] = {
    {"IndexNo", FieldType::Long},    {"ScenarioNo", FieldType::Integer},    {"LinkID", FieldType::Text},
    {"NumberWL", FieldType::Long},   {"YearWL", FieldType::Long},           {"MonthWL", FieldType::Long},
    {"DayWL", FieldType::Long},      {"PlotPositionWL", FieldType::Single}, {"WL", FieldType::Single},
    {"RankedWL", FieldType::Single},
};
// table 68
constexpr FieldDef kLinkWaterLevelQuantileStats[] = {
    {"IndexNo", FieldType::Long},      {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"WLQuantile", FieldType::Single}, {"MaxWSEL", FieldType::Single},
};
// table 69
constexpr FieldDef kLinkWLQuantileStats[] = {
    {"IndexNo", FieldType::Long},
    {"ScenarioNo", FieldType::Integer},
    {"LinkID", FieldType::Text},
    {"WLQuantile", FieldType::Single},
};
// table 70
constexpr FieldDef kGraphsDat[] = {
    {"TitleDur", FieldType::Text, 100},         {"LegendPreDur", FieldType::Text, 100},
    {"LegendPostDur", FieldType::Text, 100},    {"TitleFrq", FieldType::Text, 100},
    {"LegendPreFrq", FieldType::Text, 100},     {"LegendPostFrq", FieldType::Text, 100},
    {"GraphStartDate", FieldType::Date},        {"GraphEndDate", FieldType::Date},
    {"GraphNodePre", FieldType::Integer},       {"GraphNodePost", FieldType::Integer},
    {"GraphLinkPre", FieldType::Integer},       {"GraphLinkPost", FieldType::Integer},
    {"Graphtype", FieldType::Integer},          {"ShowFlowComplianceFlag", FieldType::Long},
    {"ShowLIDComplianceFlag", FieldType::Long},
};
// table 71
constexpr FieldDef kWQData[] = {
    {"IndexNo", FieldType::Long},
    {"DailyVol91", FieldType::Single},
    {"DailyVol91InfiltTime", FieldType::Single},
    {"Treat91LineOn", FieldType::Single},
    {"Treat91LineOff", FieldType::Single},
    {"WQSplitterOrifice", FieldType::Single},
    {"WQSplitterH", FieldType::Single},
    {"WQSplitterL", FieldType::Single},
    {"WQSplitterRatio", FieldType::Single},
    {"WQ2Yr", FieldType::Single},
    {"WQ100", FieldType::Single},
    {"WQSplitterQ", FieldType::Single},
};
// table 72
constexpr FieldDef kWLHydroAnal1[] = {
    {"IndexNo", FieldType::Long},
    {"WH_Flag", FieldType::Integer},
    {"WH_DescrPre", FieldType::Text, NameTextSize},
    {"WH_DescrPost", FieldType::Text, NameTextSize},
};
// table 73
constexpr FieldDef kWLHydroAnal2[] = {
    {"IndexNo", FieldType::Long},
    {"DailyQPre", FieldType::Single},
    {"DailyQPost", FieldType::Single},
    {"DailyDiff", FieldType::Single},
};
// table 74
constexpr FieldDef kWLHydroAnal3[] = {
    {"IndexNo", FieldType::Long},
    {"MonthlyQPre", FieldType::Single},
    {"MonthlyQPost", FieldType::Single},
    {"MonthlyDiff", FieldType::Single},
};
// table 75
constexpr FieldDef kWebViewIconArrangeFlag[] = {
    {"IndexNo", FieldType::Long},
    {"IconArrangeFlagPre", FieldType::Long},
    {"IconArrangeFlagPost", FieldType::Long},
};
// table 76
constexpr FieldDef kSubbasinStatFrqLP3[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer}, {"SubbasinID", FieldType::Text},
    {"IOTS", FieldType::Integer},          {"AEP", FieldType::Single},         {"PlotPositionAMS", FieldType::Single},
    {"BestEst", FieldType::Single},        {"UpperCI", FieldType::Single},     {"LowerCI", FieldType::Single},
    {"FractTruncated", FieldType::Single}, {"QLowFlow", FieldType::Single},
};
// table 77
constexpr FieldDef kSubbasinStatSeasonFrqLP3[] = {
    {"IndexNo", FieldType::Long},           {"ScenarioNo", FieldType::Integer},    {"SubbasinID", FieldType::Text},
    {"SeasonNo", FieldType::Long},          {"IOTS", FieldType::Integer},          {"AEP", FieldType::Single},
    {"PlotPositionAMS", FieldType::Single}, {"BestEst", FieldType::Single},        {"UpperCI", FieldType::Single},
    {"LowerCI", FieldType::Single},         {"FractTruncated", FieldType::Single}, {"QLowFlow", FieldType::Single},
};
// table 78
constexpr FieldDef kLinkIOStatFrqLP3[] = {
    {"IndexNo", FieldType::Long},          {"ScenarioNo", FieldType::Integer}, {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},          {"AEP", FieldType::Single},         {"PlotPositionAMS", FieldType::Single},
    {"BestEst", FieldType::Single},        {"UpperCI", FieldType::Single},     {"LowerCI", FieldType::Single},
    {"FractTruncated", FieldType::Single}, {"QLowFlow", FieldType::Single},
};
// table 79
constexpr FieldDef kLinkIOStatSeasonFrqLP3[] = {
    {"IndexNo", FieldType::Long},           {"ScenarioNo", FieldType::Integer},    {"LinkID", FieldType::Text},
    {"IOTS", FieldType::Integer},           {"SeasonNo", FieldType::Long},         {"AEP", FieldType::Single},
    {"PlotPositionAMS", FieldType::Single}, {"BestEst", FieldType::Single},        {"UpperCI", FieldType::Single},
    {"LowerCI", FieldType::Single},         {"FractTruncated", FieldType::Single}, {"QLowFlow", FieldType::Single},
};

constexpr TableDef kTables[] = {
    {"ProgVersion", 1, "", kProgVersion},
    {"Scenarios", 1, "ScenarioNo", kScenarios},
    {"Links", 1, "IndexNo", kLinks},
    {"LinkSSDTable", 1, "IndexNo", kLinkSSDTable},
    {"Subbasins", 1, "IndexNo", kSubbasins},
    {"AreaImperv", 1, "IndexNo", kAreaImperv},
    {"AreaPerv", 1, "IndexNo", kAreaPerv},
    {"ParmsImplnd", 1, "IMPLNDNo", kParmsImplnd},
    {"ParmsPerlnd", 1, "PERLNDNo", kParmsPerlnd},
    {"ProjInfo", 1, "", kProjInfo},
    {"Regions", 1, "", kRegions},
    {"LatFlowConnection", 1, "IndexNo", kLatFlowConnection},
    {"LatFlowConnectionImpervious", 1, "IndexNo", kLatFlowConnectionImpervious},
    {"LatPerParms", 1, "IndexNo", kLatPerParms},
    {"PerlndComponents", 1, "IndexNo", kPerlndComponents},
    {"ImplndComponents", 1, "IndexNo", kImplndComponents},
    {"HIGWParms1", 1, "IndexNo", kHIGWParms1},
    {"HIGWParms2", 1, "IndexNo", kHIGWParms2},
    {"HIGWParms3", 1, "IndexNo", kHIGWParms3},
    {"HIGWParms4", 1, "IndexNo", kHIGWParms4},
    {"HIGWParms5", 1, "IndexNo", kHIGWParms5},
    {"Structure1", 1, "IndexNo", kStructure1},
    {"Structure2", 1, "IndexNo", kStructure2},
    {"Structure3", 1, "IndexNo", kStructure3},
    {"Structure4", 1, "IndexNo", kStructure4},
    {"Structure5", 1, "IndexNo", kStructure5},
    {"Structure6", 1, "IndexNo", kStructure6},
    {"OpenChannel", 1, "IndexNo", kOpenChannel},
    {"InfiltTrench", 1, "IndexNo", kInfiltTrench},
    {"InfiltTrenchOpt", 1, "IndexNo", kInfiltTrenchOpt},
    {"UserRatingTable", 1, "IndexNo", kUserRatingTable},
    {"Flowfork", 1, "IndexNo", kFlowfork},
    {"FlowforkVol", 1, "IndexNo", kFlowforkVol},
    {"Compstrip", 1, "IndexNo", kCompstrip},
    {"FilterStrip", 1, "IndexNo", kFilterStrip},
    {"Bioretention1", 1, "IndexNo", kBioretention1},
    {"Bioretention2", 1, "IndexNo", kBioretention2},
    {"Bioretention3", 1, "IndexNo", kBioretention3},
    {"Bioretention4", 1, "IndexNo", kBioretention4},
    {"Permapave", 1, "IndexNo", kPermapave},
    {"BioretentionVAD1", 1, "IndexNo", kBioretentionVAD1},
    {"BioretentionVAD2", 1, "IndexNo", kBioretentionVAD2},
    {"BioretentionVAD3", 1, "IndexNo", kBioretentionVAD3},
    {"BioretentionVAD4", 1, "IndexNo", kBioretentionVAD4},
    {"BioretentionVAD5", 1, "IndexNo", kBioretentionVAD5},
    {"BioretentionVAD6", 1, "IndexNo", kBioretentionVAD6},
    {"SeasonStatsDefs", 2, "IndexNo", kSeasonStatsDefs},
    {"SubbasinStatFrqAMS", 2, "IndexNo", kSubbasinStatFrqAMS},
    {"SubbasinStatSeasonFrqAMS", 2, "IndexNo", kSubbasinStatSeasonFrqAMS},
    {"SubbasinStatFrqPDS", 2, "IndexNo", kSubbasinStatFrqPDS},
    {"SubbasinFloodPeakValues", 2, "IndexNo", kSubbasinFloodPeakValues},
    {"SubbasinFloodPeakSeasonValues", 2, "IndexNo", kSubbasinFloodPeakSeasonValues},
    {"SubbasinStatDur", 2, "IndexNo", kSubbasinStatDur},
    {"SubbasinStatSeasonDur", 2, "IndexNo", kSubbasinStatSeasonDur},
    {"LinkIOStatFrqAMS", 2, "IndexNo", kLinkIOStatFrqAMS},
    {"LinkIOStatSeasonFrqAMS", 2, "IndexNo", kLinkIOStatSeasonFrqAMS},
    {"LinkIOStatFrqPDS", 2, "IndexNo", kLinkIOStatFrqPDS},
    {"LinkIOStatSeasonQPeak", 2, "IndexNo", kLinkIOStatSeasonQPeak},
    {"LinkIOStatQPeak", 2, "IndexNo", kLinkIOStatQPeak},
    {"LinkIOStatDur", 2, "IndexNo", kLinkIOStatDur},
    {"LinkIOStatSeasonDur", 2, "IndexNo", kLinkIOStatSeasonDur},
    {"DurationCompare1", 2, "IndexNo", kDurationCompare1},
    {"DurationCompare2", 2, "IndexNo", kDurationCompare2},
    {"LIDDurationCompare1", 2, "IndexNo", kLIDDurationCompare1},
    {"LIDDurationCompare2", 2, "IndexNo", kLIDDurationCompare2},
    {"InfiltVolume", 2, "IndexNo", kInfiltVolume},
    {"LinkWaterLevelAMSStats", 2, "IndexNo", kLinkWaterLevelAMSStats},
    {"LinkWaterLevelQuantileStats", 2, "IndexNo", kLinkWaterLevelQuantileStats},
    {"LinkWLQuantileStats", 2, "IndexNo", kLinkWLQuantileStats},
    {"GraphsDat", 2, "", kGraphsDat},
    {"WQData", 2, "IndexNo", kWQData},
    {"WLHydroAnal1", 2, "IndexNo", kWLHydroAnal1},
    {"WLHydroAnal2", 2, "IndexNo", kWLHydroAnal2},
    {"WLHydroAnal3", 2, "IndexNo", kWLHydroAnal3},
    {"WebViewIconArrangeFlag", 2, "IndexNo", kWebViewIconArrangeFlag},
    {"SubbasinStatFrqLP3", 2, "IndexNo", kSubbasinStatFrqLP3},
    {"SubbasinStatSeasonFrqLP3", 2, "IndexNo", kSubbasinStatSeasonFrqLP3},
    {"LinkIOStatFrqLP3", 2, "IndexNo", kLinkIOStatFrqLP3},
    {"LinkIOStatSeasonFrqLP3", 2, "IndexNo", kLinkIOStatSeasonFrqLP3},
};

}  // namespace

int TableDef::FieldIndex(std::string_view fieldName) const
{
    for (size_t i = 0; i < Fields.size(); ++i) {
        if (Fields[i].Name == fieldName)
            return static_cast<int>(i);
    }
    return -1;
}

std::span<const TableDef> ProjectTables()
{
    return kTables;
}

const TableDef* FindProjectTable(std::string_view name)
{
    for (const TableDef& t : kTables) {
        if (t.Name == name)
            return &t;
    }
    return nullptr;
}

int ProjectTextSize(std::string_view tableName, std::string_view fieldName)
{
    if (const TableDef* t = FindProjectTable(tableName))
        for (const FieldDef& f : t->Fields)
            if (f.Name == fieldName)
                return f.TextSize();
    return 0;
}

}  // namespace rainmere::projectfile
