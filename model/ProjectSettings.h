#pragma once
// The program-wide values of the open project: one value per field of the project
// file's single-row tables ProjInfo, Regions and GraphsDat, the file state, the
// climate selection, the program options read from the region database, the flow
// standards, and the current and regional-default HSPF parameter sets.
//
// Plain data. The initial values are those of a program that has just started; the
// new-project defaults are applied by the shell (SetProjectDefaults), the project
// file writer and readers move the values to and from the file, and every other
// subsystem reads and writes them here directly.
//
// Conventions: a "Boolean" setting is a 16-bit value, -1 true and 0 false; dates are
// OLE automation dates (days since 30 December 1899, the time of day as fraction).
// Per-segment arrays keep land type j in element [j - 1].
//
// Kept elsewhere in the project: NoPerlnds, NoImplnds and the default soil library in
// the model's shared context (Project::Context()), because the subbasins read them at
// every per-type operation; the points of compliance, the optimiser target and the
// result records (ComplianceResults, WetlandResults, PrePostAreas) on Project.

#include "model/ModelTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace rainmere {

using OleDate = double;

inline constexpr std::int16_t VbTrue = -1;
inline constexpr std::int16_t VbFalse = 0;

// 1 October 1948 00:00 and 1 October 2000 00:00.
inline constexpr OleDate Date1Oct1948 = 17807.0;
inline constexpr OleDate Date1Oct2000 = 36800.0;
// 2 February 1951 13:00.
inline constexpr OleDate Date2Feb1951At1300 = 18661.0 + 13.0 / 24.0;

// One line of the flow standards file: the standard's flow level is flood quantile
// number QuantileIndex (1-based) times Fraction.
struct FlowStandard {
    std::string Name;
    std::int16_t QuantileIndex = 0;
    float Fraction = 0.0f;
};
inline constexpr int FlowStandardCount = 3;
inline constexpr int LIDStandardCount = 2;

// The 17 PWATER parameters of every pervious land segment.
struct PerlndValues {
    std::array<float, MaxPerlnds> LZSN{}, INFILT{}, LSUR{}, SLSUR{}, KVARY{}, AGWRC{}, INFEXP{}, INFILD{}, BASETP{},
        DEEPFR{}, AGWETP{}, CEPSC{}, UZSN{}, NSUR{}, INTFW{}, IRC{}, LZETP{};
};
// The current pervious set: names, active flags and parameters.
struct PerlndParameterSet : PerlndValues {
    std::array<std::string, MaxPerlnds> PerlndName{};
    std::array<std::int16_t, MaxPerlnds> PerlndActive{};
};
// The 4 IWATER parameters of every impervious land segment.
struct ImplndValues {
    std::array<float, MaxImplnds> LSURi{}, SLSURi{}, NSURi{}, RETSC{};
};
struct ImplndParameterSet : ImplndValues {
    std::array<std::string, MaxImplnds> ImplndName{};
};
// Default runoff-component switches of the parameter region (1 on, 0 off).
struct RunoffComponents {
    std::array<PerlndComponentRow, MaxPerlnds> Perlnd{};  // surface, interflow, groundwater
    std::array<float, MaxImplnds> Implnd{};
};

struct ProjectSettings {
    // ---- File state -------------------------------------------------------------
    std::string ProgramFolder;  // with a trailing separator
    std::string DataDir;        // last folder used by the file dialogs
    std::string ProjectFilePath;
    std::string ProjectFileTitle;
    std::int16_t ProjectFileOpen = VbFalse;
    float ProgramVersion = 0.0f;
    float FileVersion = 0.0f;
    std::int16_t ScenarioCount = 2;
    std::string RegionsDBName = "ZunRegions.mdb";
    std::string UserDBName = "ZunUserData.mdb";
    std::string ParameterDBName = "ZunRegions.mdb";
    // The connect string of the region database; a per-user setting (see the shell's
    // start-up). The databases are plain SQLite files and do not use it.
    std::string RegionsDBConnect;
    std::string LP3TableFileName = "LP3KValueTable.csv";
    std::array<std::string, 6> RecentFileList{};  // positions 1..6, newest first
    std::string ReportFilePath;

    // ---- Flow standards (read once at start-up) ---------------------------------
    std::array<FlowStandard, FlowStandardCount> FlowStandards{};
    std::array<FlowStandard, LIDStandardCount> LIDStandards{};

    // ---- ProjInfo -----------------------------------------------------------------
    std::string ProjectName;
    std::string AnalTitle;
    std::string Comments;
    std::int16_t TimeseriesExtended = 1;
    float Site25yr24hr = 0.0f;
    float Region25yr24hr = 0.0f;
    float ScaleEvap = 0.75f;
    OleDate DateStart = Date1Oct1948;
    OleDate DateEnd = Date1Oct1948;
    OleDate GraphStartDate = Date1Oct1948;  // also GraphsDat.GraphStartDate
    OleDate GraphEndDate = Date1Oct1948;    // also GraphsDat.GraphEndDate
    float OutFrq = 24.0f;
    std::int16_t OutTran = 0;
    std::int16_t FlagHSPFDefault = VbTrue;
    OleDate DateReportStart = Date1Oct1948;
    OleDate DateReportEnd = Date1Oct1948;
    float GridloadMAP = 37.7f;
    float Gridload2524 = 3.31f;
    float GridloadLat = 41.5f;
    float GridloadLong = 93.6f;
    std::int16_t GridloadMAPUpToDate = VbTrue;
    std::int16_t Gridload2524UpToDate = VbTrue;
    std::int16_t OptimizeFlag = 0;
    std::int32_t NoTSEXTRANExport = 7;
    std::int16_t ReportOutputLevel = 2;
    std::int16_t ReportFlowDurOutput = 1;
    std::int16_t ReportLIDDurOutput = 1;
    float DELT60 = 0.25f;
    std::int16_t CmboTSIdx = 2;
    std::int16_t ReportUptoDate = VbFalse;
    OleDate ProjectRunDate = Date1Oct2000;
    std::int16_t VurirazLIDDefault = VbTrue;
    std::int16_t LP3Enabled = VbFalse;

    // ---- Regions ------------------------------------------------------------------
    std::int16_t RegionClimate = 1;
    std::int16_t RegionHSPF = 1;
    std::int16_t RegionClimateUser = 1;
    std::int16_t DualClimate = VbFalse;
    std::int16_t RegionClimatePost = 42;

    // ---- GraphsDat ----------------------------------------------------------------
    std::string TitleDur = "Flow Duration Plot";
    std::string LegendPreDur = "Predeveloped";
    std::string LegendPostDur = "Postdeveloped";
    std::string TitleFrq = "Flood Frequency Plot";
    std::string LegendPreFrq = "Predeveloped";
    std::string LegendPostFrq = "Postdeveloped";
    std::int16_t GraphNodePre = 1;
    std::int16_t GraphNodePost = 1;
    std::int16_t GraphLinkPre = 0;
    std::int16_t GraphLinkPost = 1;
    std::int16_t GraphType = 2;
    std::int32_t ShowFlowComplianceFlag = 1;
    std::int32_t ShowLIDComplianceFlag = 0;

    // ---- Further values of the open project ---------------------------------------
    std::int32_t TSBlockLength = 10000;
    std::int16_t CurrentScenarioNo = 1;
    std::array<std::string, 2> CurrentLinkID{};  // per scenario, element [s - 1]
    std::array<std::string, 2> CurrentSubbasinID{};
    float PrecipScaleFactor = 1.0f;
    float Site25yr24hrRead = 0.0f;
    std::int16_t UserClimateDB = 0;
    OleDate StormExportDate = Date2Feb1951At1300;
    OleDate RunoffDateStart = Date1Oct1948;
    OleDate RunoffDateEnd = Date1Oct1948;
    std::string PPTEvapFileName = std::string("PPTEvapFile.da").append(60 - 14, ' ');

    // ---- Climate selection (derived; recomputed by every climate choice) ----------
    std::int16_t ClimateListNo = 1;
    std::int16_t ClimateListNoPost = 1;
    std::int16_t ClimateMapKind = 0;  // 0 other, 1 Ashcombe, 2 Elton
    std::string TSPrecipName, TSEvapName;
    std::int32_t PrecipSTANO = 0, EvapSTANO = 0;
    std::string PrecipTSTable, EvapTSTable;
    OleDate PrecipDateStart = 0, PrecipDateEnd = 0;
    OleDate EvapDateStart = 0, EvapDateEnd = 0;
    std::int16_t Compression = 1;
    std::int16_t EvapCompression = 1;
    float P6Mo24hr = 0.0f;
    std::string TSPrecipNamePost, TSEvapNamePost;
    std::int32_t PrecipSTANOPost = 0, EvapSTANOPost = 0;
    std::string PrecipTSTablePost, EvapTSTablePost;

    // ---- Program options (region database) ---------------------------------------
    std::int16_t StrSizeCheck = 1;
    float StrOrificeCircMinDia = 0.5f;
    float StrOrificeSlotMinL = 0.25f;
    std::int16_t KSatFlag = 0;
    std::int16_t DualClimateEnable = VbFalse;

    // ---- HSPF parameter region -----------------------------------------------------
    std::string RegionName;
    std::string PERLNDSetName, IMPLNDSetName, PERLNDStateName, IMPLNDStateName;
    PerlndParameterSet PerlndParms;
    ImplndParameterSet ImplndParms;
    PerlndValues PerlndDefaults;
    ImplndValues ImplndDefaults;
    RunoffComponents DefaultROComponents;
};

}  // namespace rainmere
