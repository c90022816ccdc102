// The layout of a new project file: the tables, their fields, types, sizes and index,
// and what creation refuses.
#include "projectfile/schema/ProjectSchema.h"
#include "projectfile/schema/ProjectFileCreate.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace rainmere::projectfile {
namespace {

namespace fs = std::filesystem;

// The table list as the file format documents it: creation order, field count and
// indexed field ("" for none). Typed here independently of the schema source.
struct ListedTable {
    const char* name;
    int fields;
    const char* index;
};
constexpr ListedTable kListed[] = {
    {"ProgVersion", 1, ""},
    {"Scenarios", 7, "ScenarioNo"},
    {"Links", 32, "IndexNo"},
    {"LinkSSDTable", 9, "IndexNo"},
    {"Subbasins", 17, "IndexNo"},
    {"AreaImperv", 5, "IndexNo"},
    {"AreaPerv", 5, "IndexNo"},
    {"ParmsImplnd", 6, "IMPLNDNo"},
    {"ParmsPerlnd", 20, "PERLNDNo"},
    {"ProjInfo", 40, ""},
    {"Regions", 5, ""},
    {"LatFlowConnection", 4, "IndexNo"},
    {"LatFlowConnectionImpervious", 4, "IndexNo"},
    {"LatPerParms", 7, "IndexNo"},
    {"PerlndComponents", 6, "IndexNo"},
    {"ImplndComponents", 4, "IndexNo"},
    {"HIGWParms1", 16, "IndexNo"},
    {"HIGWParms2", 6, "IndexNo"},
    {"HIGWParms3", 4, "IndexNo"},
    {"HIGWParms4", 4, "IndexNo"},
    {"HIGWParms5", 4, "IndexNo"},
    {"Structure1", 18, "IndexNo"},
    {"Structure2", 11, "IndexNo"},
    {"Structure3", 6, "IndexNo"},
    {"Structure4", 7, "IndexNo"},
    {"Structure5", 22, "IndexNo"},
    {"Structure6", 12, "IndexNo"},
    {"OpenChannel", 32, "IndexNo"},
    {"InfiltTrench", 23, "IndexNo"},
    {"InfiltTrenchOpt", 21, "IndexNo"},
    {"UserRatingTable", 11, "IndexNo"},
    {"Flowfork", 8, "IndexNo"},
    {"FlowforkVol", 4, "IndexNo"},
    {"Compstrip", 15, "IndexNo"},
    {"FilterStrip", 21, "IndexNo"},
    {"Bioretention1", 19, "IndexNo"},
    {"Bioretention2", 9, "IndexNo"},
    {"Bioretention3", 11, "IndexNo"},
    {"Bioretention4", 4, "IndexNo"},
    {"Permapave", 15, "IndexNo"},
    {"BioretentionVAD1", 30, "IndexNo"},
    {"BioretentionVAD2", 5, "IndexNo"},
    {"BioretentionVAD3", 14, "IndexNo"},
    {"BioretentionVAD4", 9, "IndexNo"},
    {"BioretentionVAD5", 9, "IndexNo"},
    {"BioretentionVAD6", 9, "IndexNo"},
    {"SeasonStatsDefs", 4, "IndexNo"},
    {"SubbasinStatFrqAMS", 12, "IndexNo"},
    {"SubbasinStatSeasonFrqAMS", 13, "IndexNo"},
    {"SubbasinStatFrqPDS", 11, "IndexNo"},
    {"SubbasinFloodPeakValues", 6, "IndexNo"},
    {"SubbasinFloodPeakSeasonValues", 7, "IndexNo"},
    {"SubbasinStatDur", 7, "IndexNo"},
    {"SubbasinStatSeasonDur", 8, "IndexNo"},
    {"LinkIOStatFrqAMS", 13, "IndexNo"},
    {"LinkIOStatSeasonFrqAMS", 14, "IndexNo"},
    {"LinkIOStatFrqPDS", 11, "IndexNo"},
    {"LinkIOStatSeasonQPeak", 8, "IndexNo"},
    {"LinkIOStatQPeak", 7, "IndexNo"},
    {"LinkIOStatDur", 7, "IndexNo"},
    {"LinkIOStatSeasonDur", 8, "IndexNo"},
    {"DurationCompare1", 2, "IndexNo"},
    {"DurationCompare2", 10, "IndexNo"},
    {"LIDDurationCompare1", 2, "IndexNo"},
    {"LIDDurationCompare2", 5, "IndexNo"},
    {"InfiltVolume", 13, "IndexNo"},
    {"LinkWaterLevelAMSStats", 10, "IndexNo"},
    {"LinkWaterLevelQuantileStats", 5, "IndexNo"},
    {"LinkWLQuantileStats", 4, "IndexNo"},
    {"GraphsDat", 15, ""},
    {"WQData", 12, "IndexNo"},
    {"WLHydroAnal1", 4, "IndexNo"},
    {"WLHydroAnal2", 4, "IndexNo"},
    {"WLHydroAnal3", 4, "IndexNo"},
    {"WebViewIconArrangeFlag", 3, "IndexNo"},
    {"SubbasinStatFrqLP3", 11, "IndexNo"},
    {"SubbasinStatSeasonFrqLP3", 12, "IndexNo"},
    {"LinkIOStatFrqLP3", 11, "IndexNo"},
    {"LinkIOStatSeasonFrqLP3", 12, "IndexNo"},
};

TEST(ProjectSchema, TablesFieldCountsAndIndexesInCreationOrder)
{
    const auto tables = ProjectTables();
    ASSERT_EQ(tables.size(), std::size(kListed));
    int fields = 0, indexes = 0, pass1 = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(kListed[i].name);
        EXPECT_EQ(tables[i].Name, kListed[i].name);
        EXPECT_EQ(static_cast<int>(tables[i].Fields.size()), kListed[i].fields);
        EXPECT_EQ(tables[i].IndexField, kListed[i].index);
        if (tables[i].HasIndex()) {
            EXPECT_GE(tables[i].FieldIndex(tables[i].IndexField), 0);
        }
        EXPECT_EQ(tables[i].CreatePass, i < 46 ? 1 : 2);
        fields += static_cast<int>(tables[i].Fields.size());
        indexes += tables[i].HasIndex() ? 1 : 0;
        pass1 += tables[i].CreatePass == 1 ? 1 : 0;
        std::set<std::string> names;
        for (const FieldDef& f : tables[i].Fields) {
            EXPECT_TRUE(db::IsValidName(f.Name)) << f.Name;
            EXPECT_TRUE(names.insert(std::string(f.Name)).second) << "repeated field " << f.Name;
        }
        EXPECT_EQ(FindProjectTable(kListed[i].name), &tables[i]);
    }
    EXPECT_EQ(fields, 826);
    EXPECT_EQ(indexes, 75);
    EXPECT_EQ(pass1, TablesOfPass1);
    EXPECT_EQ(FindProjectTable("NoSuchTable"), nullptr);
}

// Every field of every table as the file format documents it, typed here from the
// format's own tables and not from the schema source: name (typing errors included),
// order, type and text size. B Boolean, I Integer, L Long, S Single, D Date, T Text of
// the default size, Tn Text of n characters. Name and description fields are 255 and
// the integer project settings Integer, so that what the editors and settings hold
// reads back whole.
struct DocumentedTable {
    const char* name;
    const char* fields;
};
constexpr DocumentedTable kDocumented[] = {
    {"ProgVersion", "ProgVersion:S"},
    {"Scenarios", "ScenarioNo:I ScenarioName:T255 NoSubbasins:I NoLinks:I POCSubID:T POCLinkID:T OptimizeLinkID:T"},
    {"Links", "IndexNo:L ScenarioNo:I LinkID:T LinkType:L LinkComply:I LinkName:T255 IconLinkX:S IconLinkY:S "
              "NoDSLinks:I StatsComputedInflow:B StatsComputedOutflow1:B StatsComputedOutflow2:B "
              "StatsComputedOutflow3:B StatsComputedOutflow4:B StatsComputedWSEL:B StatsComputedWQ:B "
              "StatsComputedWQDischarge:B StatsComputedInfilt:B StatsComputedFilter:B StatsSeasonComputed:B "
              "StatsSeasonComputedInflow:B StatsSeasonComputedOutflow1:B StatsSeasonComputedOutflow2:B "
              "StatsSeasonComputedOutflow3:B StatsSeasonComputedOutflow4:B DSLink1:T DSLink2:T DSLink3:T "
              "DSLink4:T POCStatus:I SkewfitComputed:B SkewfitSeasonComputed:B"},
    {"LinkSSDTable", "IndexNo:L ScenarioNo:I LinkID:T NumberSSDTable:L StageTable:S AreaTable:S StorageTable:S "
                     "DischargeTable:S InfiltQTable:S"},
    {"Subbasins", "IndexNo:L ScenarioNo:I SubbasinID:T IconSubbasinX:S IconSubbasinY:S SubbasinName:T255 "
                  "NoDSLinks:I StatsComputed:B StatsSeasonComputed:B DSLink1:T DSLink2:T DSLink3:T DSLink4:T "
                  "POCStatus:I GWITotal:S SkewfitComputed:B SkewfitSeasonComputed:B"},
    {"AreaImperv", "IndexNo:L ScenarioNo:I SubbasinID:T IMPLNDNo:I ImpArea:S"},
    {"AreaPerv", "IndexNo:L ScenarioNo:I SubbasinID:T PERLNDNo:I PervArea:S"},
    {"ParmsImplnd", "IMPLNDNo:I IMPLNDName:T LSURI:S SLSURI:S NSURI:S RETSC:S"},
    {"ParmsPerlnd", "PERLNDNo:I PERLNDActive:I PERLNDName:T50 LZSN:S INFILT:S LSUR:S SLSUR:S KVARY:S AGWRC:S DEEPFR:S "
                    "INFEXP:S INFILD:S BASETP:S AGWETP:S CEPSC:S UZSN:S NSUR:S INTFW:S IRC:S LZETP:S"},
    {"ProjInfo", "ProjectName:T200 AnalTitle:T60 Comments:T200 TimeseriesExtended:I Site25yr24hr:S Region25yr24hr:S "
                 "ScaleEvap:S DateStart:D DateEnd:D GraphStart:D GraphEnd:D OutFrq:S OutTran:I NoPerlnds:I "
                 "NoImplnds:I NoScenarios:I NoTSAvgFRQ:L NoTSEXTRANExport:L ChkUserClimate:I FileClimate:T100 "
                 "FlagHSPFDefault:I DateReportStart:D DateReportEnd:D GridloadMAP:S Gridload2524:S GridloadLat:S "
                 "GridloadLong:S GridloadMAPUpToDate:I Gridload2524UpToDate:I OptimizeFlag:I ReportOutputLevel:I "
                 "ReportFlowDurOutput:I ReportLIDDurOutput:I DELT60:S CmboTSIdx:I ReportUptoDate:I "
                 "SeasonStatActive:I ProjectRunDate:D VurirazLIDDefault:I LP3Enabled:I"},
    {"Regions", "RegionClimate:I RegionHSPF:I RegionClimateUser:I DualClimate:I RegionClimatePost:I"},
    {"LatFlowConnection", "IndexNo:L ScenarioNo:I SubbasinID:T LatFlowConnect:I"},
    {"LatFlowConnectionImpervious", "IndexNo:L ScenarioNo:I SubbasinID:T LatFlowConnectImp:I"},
    {"LatPerParms", "IndexNo:L ScenarioNo:I SubbasinID:T LatPer1Active:I LatPer2Active:I LatPer1Parms:I "
                    "LatPer2Parms:I"},
    {"PerlndComponents",
     "IndexNo:L ScenarioNo:I SubbasinID:T PerlndComponents1:I PerlndComponents2:I PerlndComponents3:I"},
    {"ImplndComponents", "IndexNo:L ScenarioNo:I SubbasinID:T ImplndComponents:I"},
    {"HIGWParms1", "IndexNo:L ScenarioNo:I SubbasinID:T HiGWNumberUserVolume:L HiGWNumberDevices:L EnableHiGW:I "
                   "HiGWGrndEl:S HiGWChannEl:S HiGWDatumEl:S HiGWPCW:S HiGWPGW:S HiGWUPGW:S HiGWIFWSC:S HiGWDelta:S "
                   "HiGWUELFAC:S HiGWLELFAC:S"},
    {"HIGWParms2", "IndexNo:L ScenarioNo:I SubbasinID:T HiGWStageUserVolume:S HiGWUserSurfArea:S HiGWUserVolume:S"},
    {"HIGWParms3", "IndexNo:L ScenarioNo:I SubbasinID:T HiGWDeviceType:L"},
    {"HIGWParms4", "IndexNo:L ScenarioNo:I SubbasinID:T HiGWDeviceParameter:S"},
    {"HIGWParms5", "IndexNo:L ScenarioNo:I SubbasinID:T HiGWRiserParameter:S"},
    {"Structure1", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 LengthPond:S WidthPond:S LengthWidthRatio:S "
                   "DepthMax:S SideSlope0:S SideSlope1:S SideSlope2:S SideSlope3:S SideSlope4:S PondFloorElevation:S "
                   "DamCrestElevation:S NewPondBaseRate:S MaxWSEL:S FlagSandFilt:S"},
    {"Structure2", "IndexNo:L ScenarioNo:I LinkID:T NumberDevices:L RiserCrestEl:S PondFloorElevation:S "
                   "VolumePrismatic:S DeviceType:L SandFilterParameter:S DeviceParameter:S RiserParameter:S"},
    {"Structure3", "IndexNo:L ScenarioNo:I LinkID:T NumberTailwater:L StageTailwater:S DischargeTailwater:S"},
    {"Structure4", "IndexNo:L ScenarioNo:I LinkID:T NumberUserVolume:L StageUserVolume:S UserSurfArea:S UserVolume:S"},
    {"Structure5", "IndexNo:L ScenarioNo:I LinkID:T PondFloorElevOPT:S InvertLowOutletOPT:S RiserCrestElOPT:S "
                   "Option2Opt:L SideSlopeOpt0:S SideSlopeOpt1:S SideSlopeOpt2:S SideSlopeOpt3:S SideSlopeOpt4:S "
                   "LengthWidthRatioOpt:S HydraulicConductivityOpt:S DepthWaterTableOpt:S MaintenanceOpt:I "
                   "BioFoulOpt:I InfiltConstOpt:S InfiltOptionOpt:I OptHydGradUserOpt:I UserHydGradOpt:S "
                   "OptHydGradUserMassOpt:I"},
    {"Structure6", "IndexNo:L ScenarioNo:I LinkID:T HydraulicConductivity:S DepthWaterTable:S BioFoul:I "
                   "Maintenance:I InfiltConst:S InfiltOption:I OptHydGradUser:I UserHydGrad:S OptHydGradUserMass:I"},
    {"OpenChannel", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 SideslopeULO:S WidthULO:S SideslopeMLO:S "
                    "WidthMLO:S RoughnessLO:S SideslopeLMC:S WidthLMC:S BaseWidthMC:S ElevationMC:S ReachLength:S "
                    "BedslopeMC:S RoughnessMC:S SideslopeRMC:S WidthRMC:S SideslopeMRO:S WidthMRO:S SideslopeURO:S "
                    "WidthURO:S RoughnessRO:S HydraulicConductivityChannel:S DepthWaterTableChannel:S "
                    "BioFoulChannel:I MaintenanceChannel:I InfiltConst:S InfiltOption:I OptHydGradUserChannel:I "
                    "UserHydGradChannel:S OptHydGradUserMassChannel:I"},
    {"InfiltTrench", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 OptionTrench:I TrenchBottomElevation:S "
                     "TrenchLength:S TrenchDepth:S TrenchWidth:S RockfillPorosity:S HydraulicConductivityTrench:S "
                     "DepthWaterTable:S TrenchSideSlopeLeft:S TrenchSideslopeRight:S DitchBedSlope:S "
                     "DitchChannelRoughness:S BioFoul:I Maintenance:I InfiltConst:S InfiltOption:I OptHydGradUser:I "
                     "UserHydGrad:S OptHydGradUserMass:I"},
    {"InfiltTrenchOpt",
     "IndexNo:L ScenarioNo:I OptionTrenchOpt:I HydraulicConductivityTrenchOpt:S TrenchBottomElevOpt:S "
     "TrenchLengthOpt:S TrenchWidthOpt:S TrenchDepthOpt:S RockfillPorosityOpt:S "
     "TrenchSideSlopeLeftOpt:S TrenchSideslopeRightOpt:S DitchBedSlopeOpt:S DitchChannelRoughnessOpt:S "
     "DepthWaterTableOpt:S BioFoulOpt:I MaintenanceOpt:I InfiltConstOpt:S InfiltOptionOpt:I "
     "OptHydGradUserOpt:I UserHydGradOpt:S OptHydGradUserMassOpt:I"},
    {"UserRatingTable", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 UserRows:I DepthInit:S UserDepth:S UserArea:S "
                        "UserVolume:S UserQ:S UserInfiltQ:S"},
    {"Flowfork", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 SpltRows:L Splt_Inflow:S Splt_Outflow1:S "
                 "Splt_Outflow2:S"},
    {"FlowforkVol", "IndexNo:L ScenarioNo:I Splt_RoVol:S Splt_RoVolFrc:S"},
    {"Compstrip", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 CompstripDepth:S CompstripCompostPorosity:S "
                  "CompstripHydraulicConductivityCompost:S CompstripLength:S CompstripWidth:S CompstripSoilInfilt:S "
                  "CompstripZ:S CompstripHydraulicConductivityGravel:S CompstripWidthGravel:S "
                  "CompstripGravelPorosity:S CompstripPPTEvap:I"},
    {"FilterStrip", "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 FSLength:S FSWidth:S FSRoughness:S FSSlope:S "
                    "FSPPTEvap:I FSHydraulicConductivity:S FSDepthWaterTable:S FSBioFoul:I FSMaintenance:I "
                    "InfiltConst:S InfiltOption:I OptHydGradUser:I UserHydGrad:S OptHydGradUserMass:I FSWidthOnline:S "
                    "FSWidthOffline:S FSResidenceTime:S"},
    {"Bioretention1",
     "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 LengthPond:S WidthPond:S LengthWidthRatio:S "
     "DepthMax:S SideSlope0:S SideSlope1:S SideSlope2:S SideSlope3:S SideSlope4:S PondFloorElevation:S "
     "DamCrestElevation:S NewPondBaseRate:S MaxWSEL:S InfiltSides:B MaxBioSoilElev:S"},
    {"Bioretention2",
     "IndexNo:L ScenarioNo:I LinkID:T NumberDevices:L RiserCrestEl:S PondFloorElevation:S DeviceType:L "
     "DeviceParameter:S RiserParameter:S"},
    {"Bioretention3", "IndexNo:L ScenarioNo:I LinkID:T BioSoilHydraulicConductivity:S BioSoilPorosity:S "
                      "NativeSoilHydraulicConductivity:S SoilThickness:S UnderdrainOrificeEl:S UnderdrainOrificeDia:S "
                      "UnderdrainOrifice:B PctUnderdrain:S"},
    {"Bioretention4", "IndexNo:L ScenarioNo:I LinkID:T InfiltControl:T"},
    {"Permapave", "IndexNo:L ScenarioNo:I LinkID:T PPLength:S PPWidth:S PPSlope:S PPSurfaceInfiltrationRate:S "
                  "PPTrenchCellLength:S PPTrenchCellDepth:S PPTrenchCellWidth:S PPNumberCells:L PPTrenchBedSlope:S "
                  "PPRockfillPorosity:S PPHydraulicConductivity:S CheckDamsOn:B"},
    {"BioretentionVAD1",
     "IndexNo:L ScenarioNo:I LinkID:T LinkName:T255 LengthPond:S WidthPond:S LengthWidthRatio:S "
     "DepthMax:S SideSlope0:S SideSlope1:S SideSlope2:S SideSlope3:S SideSlope4:S PondFloorElevation:S "
     "DamCrestElevation:S MaxWSEL:S InfiltSides:B BottomSlope:S NoLayers:I KSatSafety:I "
     "SpecActionsVol:S Underdrain:B UnderdrainDia:S UnderdrainEl:S UnderdrainOrificeDia:S NoRowsSurf:I "
     "NoRowsSubsurf:I NativeInfiltRate:S Layer3Sloping:B MaxBioSoilElev:S"},
    {"BioretentionVAD2", "IndexNo:L ScenarioNo:I LinkID:T Thickness:S MaterialTypeIdx:I"},
    {"BioretentionVAD3",
     "IndexNo:L ScenarioNo:I LinkID:T DefaultParms:B BioSoilIdx:I BioSoilName:T BiosoilMoisture:S "
     "BiosoilWiltPoint:S BiosoilPorosity:S BiosoilVGn:S BiosoilKsat:S BiosoilAlpha:S BiosoilLambda:S "
     "BiosoilBPH:S"},
    {"BioretentionVAD4",
     "IndexNo:L ScenarioNo:I LinkID:T DepthSurf:S AreaSurf:S VolumeSurf:S Q1Surf:S Q2Surf:S Q3Surf:S"},
    {"BioretentionVAD5", "IndexNo:L ScenarioNo:I LinkID:T DepthSubsurf:S AreaSubsurf:S VolumeSubsurf:S Q1Subsurf:S "
                         "Q2Subsurf:S Q3Subsurf:S"},
    {"BioretentionVAD6",
     "IndexNo:L ScenarioNo:I LinkID:T NumberDevices:L RiserCrestEl:S PondFloorElevation:S DeviceType:L "
     "DeviceParameter:S RiserParameter:S"},
    {"SeasonStatsDefs", "IndexNo:L Active:I StartDate:D EndDate:D"},
    {"SubbasinStatFrqAMS",
     "IndexNo:L ScenarioNo:I SubbasinID:T IOTS:I NumberAMS:L YearAMS:L MonthAMS:L DayAMS:L HourAMS:L "
     "PlotPositionAMS:S AMS:S RankedAMS:S"},
    {"SubbasinStatSeasonFrqAMS",
     "IndexNo:L ScenarioNo:I SubbasinID:T SeasonNo:L IOTS:I NumberAMS:L YearAMS:L MonthAMS:L DayAMS:L "
     "HourAMS:L PlotPositionAMS:S AMS:S RankedAMS:S"},
    {"SubbasinStatFrqPDS", "IndexNo:L ScenarioNo:I SubbasinID:T IOTS:I NumberPDS:L YearPDS:L MonthPDS:L DayPDS:L PDS:S "
                           "PlotPositionPDS:S RankedPDS:S"},
    {"SubbasinFloodPeakValues", "IndexNo:L ScenarioNo:I SubbasinID:T IOTS:I QPeak:S FlowMax:S"},
    {"SubbasinFloodPeakSeasonValues", "IndexNo:L ScenarioNo:I SubbasinID:T SeasonNo:L IOTS:I QPeak:S FlowMax:S"},
    {"SubbasinStatDur", "IndexNo:L ScenarioNo:I SubbasinID:T IOTS:I FDCStep:S FlowDurationEP:S FlowDuration:S"},
    {"SubbasinStatSeasonDur",
     "IndexNo:L ScenarioNo:I SubbasinID:T SeasonNo:L IOTS:I FDCStep:S FlowDurationEP:S FlowDuration:S"},
    {"LinkIOStatFrqAMS", "IndexNo:L ScenarioNo:I LinkID:T IOTS:I NumberAMS:L YearAMS:L MonthAMS:L DayAMS:L HourAMS:L "
                         "PlotPositionAMS:S AMS:S RankedAMS:S ExtremeValueUsed:I"},
    {"LinkIOStatSeasonFrqAMS",
     "IndexNo:L ScenarioNo:I LinkID:T IOTS:I SeasonNo:L NumberAMS:L YearAMS:L MonthAMS:L DayAMS:L "
     "HourAMS:L PlotPositionAMS:S AMS:S RankedAMS:S ExtremeValueUsed:I"},
    {"LinkIOStatFrqPDS", "IndexNo:L ScenarioNo:I LinkID:T IOTS:I NumberPDS:L YearPDS:L MonthPDS:L DayPDS:L PDS:S "
                         "PlotPositionPDS:S RankedPDS:S"},
    {"LinkIOStatSeasonQPeak", "IndexNo:L ScenarioNo:I LinkID:T SeasonNo:L IOTS:I Tr:T200 Qpeak:S FlowMax:S"},
    {"LinkIOStatQPeak", "IndexNo:L ScenarioNo:I LinkID:T IOTS:I Tr:T200 Qpeak:S FlowMax:S"},
    {"LinkIOStatDur", "IndexNo:L ScenarioNo:I LinkID:T IOTS:I FDCStep:S FlowDurationEP:S FlowDuration:S"},
    {"LinkIOStatSeasonDur",
     "IndexNo:L ScenarioNo:I LinkID:T SeasonNo:L IOTS:I FDCStep:S FlowDurationEP:S FlowDuration:S"},
    {"DurationCompare1", "IndexNo:L ExcursionStats:S"},
    {"DurationCompare2", "IndexNo:L DCSubLinkIDPre:T DCSubLinkIDPost:T DCLinkSubIOPre:I DCLinkSubIOPost:I Q2halfPre:S "
                         "Q2Pre:S Q50Pre:S Q2halfpreFRQ:S Q50preFRQ:S"},
    {"LIDDurationCompare1", "IndexNo:L ExcursionStats:S"},
    {"LIDDurationCompare2", "IndexNo:L LIDLevel1Q:S LIDLevel2Q:S LIDLevel1FRQ:S LIDLevel2FRQ:S"},
    {"InfiltVolume", "IndexNo:L ScenarioNo:I LinkID:T RunoffVolumeTotal:S InfiltVolume:S RatioInfiltVolume:S "
                     "FilterVolume:S RatioFilterVolume:S OverflowVolume:S RatioOverflowVolume:S InflowVolume:S "
                     "OutflowVolume1:S OutflowVolume2:S"},
    {"LinkWaterLevelAMSStats",
     "IndexNo:L ScenarioNo:I LinkID:T NumberWL:L YearWL:L MonthWL:L DayWL:L PlotPositionWL:S WL:S "
     "RankedWL:S"},
    {"LinkWaterLevelQuantileStats", "IndexNo:L ScenarioNo:I LinkID:T WLQuantile:S MaxWSEL:S"},
    {"LinkWLQuantileStats", "IndexNo:L ScenarioNo:I LinkID:T WLQuantile:S"},
    {"GraphsDat", "TitleDur:T100 LegendPreDur:T100 LegendPostDur:T100 TitleFrq:T100 LegendPreFrq:T100 "
                  "LegendPostFrq:T100 GraphStartDate:D GraphEndDate:D GraphNodePre:I GraphNodePost:I GraphLinkPre:I "
                  "GraphLinkPost:I Graphtype:I ShowFlowComplianceFlag:L ShowLIDComplianceFlag:L"},
    {"WQData", "IndexNo:L DailyVol91:S DailyVol91InfiltTime:S Treat91LineOn:S Treat91LineOff:S "
               "WQSplitterOrifice:S WQSplitterH:S WQSplitterL:S WQSplitterRatio:S WQ2Yr:S WQ100:S WQSplitterQ:S"},
    {"WLHydroAnal1", "IndexNo:L WH_Flag:I WH_DescrPre:T255 WH_DescrPost:T255"},
    {"WLHydroAnal2", "IndexNo:L DailyQPre:S DailyQPost:S DailyDiff:S"},
    {"WLHydroAnal3", "IndexNo:L MonthlyQPre:S MonthlyQPost:S MonthlyDiff:S"},
    {"WebViewIconArrangeFlag", "IndexNo:L IconArrangeFlagPre:L IconArrangeFlagPost:L"},
    {"SubbasinStatFrqLP3",
     "IndexNo:L ScenarioNo:I SubbasinID:T IOTS:I AEP:S PlotPositionAMS:S BestEst:S UpperCI:S LowerCI:S "
     "FractTruncated:S QLowFlow:S"},
    {"SubbasinStatSeasonFrqLP3",
     "IndexNo:L ScenarioNo:I SubbasinID:T SeasonNo:L IOTS:I AEP:S PlotPositionAMS:S BestEst:S "
     "UpperCI:S LowerCI:S FractTruncated:S QLowFlow:S"},
    {"LinkIOStatFrqLP3", "IndexNo:L ScenarioNo:I LinkID:T IOTS:I AEP:S PlotPositionAMS:S BestEst:S UpperCI:S LowerCI:S "
                         "FractTruncated:S QLowFlow:S"},
    {"LinkIOStatSeasonFrqLP3",
     "IndexNo:L ScenarioNo:I LinkID:T IOTS:I SeasonNo:L AEP:S PlotPositionAMS:S BestEst:S UpperCI:S "
     "LowerCI:S FractTruncated:S QLowFlow:S"},
};

TEST(ProjectSchema, EveryFieldAsTheFileFormatDocumentsIt)
{
    ASSERT_EQ(ProjectTables().size(), std::size(kDocumented));
    for (size_t i = 0; i < std::size(kDocumented); ++i) {
        const TableDef& table = ProjectTables()[i];
        SCOPED_TRACE(kDocumented[i].name);
        ASSERT_EQ(table.Name, kDocumented[i].name);
        std::istringstream words(kDocumented[i].fields);
        std::string word;
        size_t f = 0;
        for (; words >> word; ++f) {
            const size_t colon = word.find(':');
            const std::string name = word.substr(0, colon), code = word.substr(colon + 1);
            ASSERT_LT(f, table.Fields.size()) << name;
            const FieldDef& field = table.Fields[f];
            EXPECT_EQ(field.Name, name) << "field " << f + 1;
            const FieldType type = code[0] == 'B'   ? FieldType::Boolean
                                   : code[0] == 'I' ? FieldType::Integer
                                   : code[0] == 'L' ? FieldType::Long
                                   : code[0] == 'S' ? FieldType::Single
                                   : code[0] == 'D' ? FieldType::Date
                                                    : FieldType::Text;
            EXPECT_EQ(field.Type, type) << name;
            if (type == FieldType::Text) {
                EXPECT_EQ(field.TextSize(), code.size() > 1 ? std::stoi(code.substr(1)) : DefaultTextSize) << name;
            }
        }
        EXPECT_EQ(f, table.Fields.size());
    }
}

TEST(ProjectSchema, TextLengthsAndTheFieldsMendedForWholeValues)
{
    struct Case {
        const char* table;
        const char* field;
        FieldType type;
        int size;
    };
    const Case cases[] = {
        {"ProjInfo", "ProjectName", FieldType::Text, 200},
        {"ProjInfo", "AnalTitle", FieldType::Text, 60},
        {"ProjInfo", "Comments", FieldType::Text, 200},
        {"ProjInfo", "FileClimate", FieldType::Text, 100},
        {"ParmsPerlnd", "PERLNDName", FieldType::Text, 50},
        {"ParmsImplnd", "IMPLNDName", FieldType::Text, 50},
        {"LinkIOStatQPeak", "Tr", FieldType::Text, 200},
        {"GraphsDat", "TitleDur", FieldType::Text, 100},
        {"GraphsDat", "LegendPostFrq", FieldType::Text, 100},
        {"Links", "LinkID", FieldType::Text, 50},
        {"Subbasins", "SubbasinID", FieldType::Text, 50},
        {"Bioretention4", "InfiltControl", FieldType::Text, 50},
        // Names and descriptions hold what the editors and copies produce.
        {"Links", "LinkName", FieldType::Text, NameTextSize},
        {"Subbasins", "SubbasinName", FieldType::Text, NameTextSize},
        {"Scenarios", "ScenarioName", FieldType::Text, NameTextSize},
        {"Structure1", "LinkName", FieldType::Text, NameTextSize},
        {"FilterStrip", "LinkName", FieldType::Text, NameTextSize},
        {"BioretentionVAD1", "LinkName", FieldType::Text, NameTextSize},
        {"WLHydroAnal1", "WH_DescrPre", FieldType::Text, NameTextSize},
        {"WLHydroAnal1", "WH_DescrPost", FieldType::Text, NameTextSize},
        // Integer settings stay integers.
        {"ProjInfo", "LP3Enabled", FieldType::Integer, 0},
        {"ProjInfo", "ReportUptoDate", FieldType::Integer, 0},
        {"Regions", "DualClimate", FieldType::Integer, 0},
        // Types the layout fixes.
        {"Links", "LinkType", FieldType::Long, 0},
        {"Links", "SkewfitSeasonComputed", FieldType::Boolean, 0},
        {"Structure1", "FlagSandFilt", FieldType::Single, 0},
        {"Structure2", "VolumePrismatic", FieldType::Single, 0},
        {"FilterStrip", "FSResidenceTime", FieldType::Single, 0},
        {"SeasonStatsDefs", "StartDate", FieldType::Date, 0},
        {"Permapave", "CheckDamsOn", FieldType::Boolean, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        const TableDef* table = FindProjectTable(c.table);
        ASSERT_NE(table, nullptr);
        const int i = table->FieldIndex(c.field);
        ASSERT_GE(i, 0);
        EXPECT_EQ(table->Fields[i].Type, c.type);
        EXPECT_EQ(table->Fields[i].TextSize(), c.size);
    }
}

class ProjectFileCreateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(testing::TempDir()) /
               ("projectfile_create_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ProjectFileCreateTest, NewFileHoldsEveryTableAsLaidOutAndNoRows)
{
    const fs::path file = dir_ / "New.rnm";
    CreateProjectFile(file);
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    const std::vector<std::string> names = database.TableNames();
    const auto tables = ProjectTables();
    ASSERT_EQ(names.size(), tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(std::string(tables[i].Name));
        EXPECT_EQ(names[i], tables[i].Name);
        const db::TableDef stored = database.Definition(tables[i].Name);
        ASSERT_EQ(stored.fields.size(), tables[i].Fields.size());
        for (size_t f = 0; f < stored.fields.size(); ++f) {
            const FieldDef& want = tables[i].Fields[f];
            EXPECT_EQ(stored.fields[f].name, want.Name);
            EXPECT_EQ(static_cast<int>(stored.fields[f].type),
                      static_cast<int>(MakeDbTableDef(tables[i]).fields[f].type));
            if (want.Type == FieldType::Text) {
                EXPECT_EQ(stored.fields[f].size, want.TextSize()) << want.Name;
                EXPECT_TRUE(stored.fields[f].allowZeroLength) << want.Name;
            }
            EXPECT_FALSE(stored.fields[f].required);
        }
        if (tables[i].HasIndex()) {
            ASSERT_EQ(stored.indexes.size(), 1u);
            EXPECT_EQ(stored.indexes[0].name, SequentialIndexName);
            EXPECT_EQ(stored.indexes[0].fields, std::vector<std::string>{std::string(tables[i].IndexField)});
            EXPECT_FALSE(stored.indexes[0].unique);
            EXPECT_FALSE(stored.indexes[0].primary);
        } else {
            EXPECT_TRUE(stored.indexes.empty());
        }
        EXPECT_EQ(database.RowCount(tables[i].Name), 0);
    }
}

TEST_F(ProjectFileCreateTest, FirstStepAloneMakesTheFirst46Tables)
{
    const fs::path file = dir_ / "Half.rnm";
    CreateProjFile1(file);
    {
        db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
        const auto names = database.TableNames();
        ASSERT_EQ(names.size(), static_cast<size_t>(TablesOfPass1));
        EXPECT_EQ(names.back(), "BioretentionVAD6");
    }
    CreateProjFile2(file);
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    EXPECT_EQ(database.TableNames().size(), ProjectTables().size());
}

TEST_F(ProjectFileCreateTest, CreatingOverAnExistingFileFailsAndLeavesItAlone)
{
    const fs::path file = dir_ / "Existing.rnm";
    {
        std::ofstream out(file, std::ios::binary);
        out << "not a project";
    }
    EXPECT_THROW(CreateProjFile1(file), db::DbError);
    EXPECT_THROW(CreateProjectFile(file), db::DbError);
    std::ifstream in(file, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "not a project");

    // A missing folder: nothing is made.
    const fs::path nowhere = dir_ / "no such folder" / "P.rnm";
    EXPECT_THROW(CreateProjectFile(nowhere), db::DbError);
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(ProjectFileCreateTest, TextFieldsTakeEmptyNullAndUpToTheirLength)
{
    const fs::path file = dir_ / "Text.rnm";
    CreateProjectFile(file);
    db::Database database = db::Database::Open(file, db::Mode::ReadWrite);
    db::Recordset rs = database.OpenRecordset("Links");
    const std::string name60(60, 'N');
    const std::string copyName = "Copy of " + name60;
    for (const std::string& name : {std::string(), copyName, std::string(NameTextSize, 'x')}) {
        rs.AddNew();
        rs.Set("LinkID", "");
        rs.Set("LinkName", name);
        rs.Update();
    }
    rs.AddNew();
    EXPECT_THROW(
        {
            rs.Set("LinkID", std::string(DefaultTextSize + 1, 'L'));
            rs.Update();
        },
        db::DbError);
    rs.CancelUpdate();
    db::Recordset check = database.OpenRecordset("Links");
    ASSERT_EQ(check.RecordCount(), 3);
    EXPECT_EQ(check.Field("LinkID").AsText(), "");
    EXPECT_TRUE(check.Field("DSLink1").IsNull());
    check.MoveNext();
    EXPECT_EQ(check.Field("LinkName").AsText(), copyName);
}

}  // namespace
}  // namespace rainmere::projectfile
