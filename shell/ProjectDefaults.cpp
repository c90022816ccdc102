#include "shell/ProjectDefaults.h"

#include "shell/StartUp.h"

#include "model/Project.h"

namespace rainmere::shell {

void SetProjectDefaults(Project& project, const settings::SettingsStore& store)
{
    project.ProjectScenarios(1).ScenarioName = "Predeveloped";
    project.ProjectScenarios(2).ScenarioName = "Postdeveloped";

    ProjectSettings& s = project.Settings;
    // ProjInfo.
    s.ProjectName.clear();
    s.AnalTitle.clear();
    s.Comments.clear();
    s.TimeseriesExtended = 1;
    s.ScaleEvap = 0.75f;
    s.DateStart = Date1Oct1948;
    s.DateEnd = Date1Oct1948;
    s.GraphStartDate = Date1Oct1948;
    s.GraphEndDate = Date1Oct1948;
    s.OutFrq = 24.0f;
    s.OutTran = 0;
    project.Context().NoPerlnds = 11;
    project.Context().NoImplnds = 1;
    s.ScenarioCount = 2;
    s.FlagHSPFDefault = VbTrue;
    s.DateReportStart = Date1Oct1948;
    s.DateReportEnd = Date1Oct1948;
    s.GridloadMAP = 37.7f;
    s.Gridload2524 = 3.31f;
    s.GridloadLat = 41.5f;
    s.GridloadLong = 93.6f;
    s.GridloadMAPUpToDate = VbTrue;
    s.Gridload2524UpToDate = VbTrue;
    s.OptimizeFlag = 0;
    s.NoTSEXTRANExport = 7;
    s.ReportOutputLevel = 2;
    s.ReportFlowDurOutput = 1;
    s.ReportLIDDurOutput = 1;
    s.DELT60 = 0.25f;
    s.CmboTSIdx = 2;
    s.ReportUptoDate = VbFalse;
    s.ProjectRunDate = Date1Oct2000;
    s.VurirazLIDDefault = VbTrue;
    // Regions.
    s.RegionClimate = 1;
    s.RegionHSPF = 1;
    s.DualClimate = VbFalse;
    s.RegionClimatePost = 42;
    // GraphsDat.
    s.TitleDur = "Flow Duration Plot";
    s.LegendPreDur = "Predeveloped";
    s.LegendPostDur = "Postdeveloped";
    s.TitleFrq = "Flood Frequency Plot";
    s.LegendPreFrq = "Predeveloped";
    s.LegendPostFrq = "Postdeveloped";
    s.GraphNodePre = 1;
    s.GraphNodePost = 1;
    s.GraphLinkPre = 0;
    s.GraphLinkPost = 1;
    s.GraphType = 2;
    s.ShowFlowComplianceFlag = 1;
    s.ShowLIDComplianceFlag = 0;
    // Further values of the open project.
    s.TSBlockLength = 10000;
    project.OptimizerLinkID.clear();
    for (int sc = 1; sc <= 2; ++sc) {
        project.POCSubbasinID[sc].clear();
        project.POCLinkID[sc].clear();
    }
    project.ComplianceResults.DCSubLinkIDPre.clear();
    project.ComplianceResults.DCSubLinkIDPost.clear();
    WetlandResults& w = project.WetlandResults;
    w.WH_Flag = 0;
    for (auto* a : {&w.DailyQPre, &w.DailyQPost, &w.DailyDiff})
        a->fill(0.0f);
    for (auto* a : {&w.MonthlyQPre, &w.MonthlyQPost, &w.MonthlyDiff})
        a->fill(0.0f);
    s.PrecipScaleFactor = 1.0f;
    s.UserClimateDB = 0;
    s.StormExportDate = Date2Feb1951At1300;
    s.RunoffDateStart = Date1Oct1948;
    s.RunoffDateEnd = Date1Oct1948;
    s.PPTEvapFileName = std::string("PPTEvapFile.da").append(60 - 14, ' ');
    s.ProjectFileTitle.clear();
    s.ReportFilePath.clear();
    s.ParameterDBName = s.RegionsDBName;

    s.DataDir = ResolveDataDir(store, s.ProgramFolder);
}

void NewDocument(Project& project, const std::function<void()>& loadScenarioWindow)
{
    project.ReplaceScenario(1);
    project.ReplaceScenario(2);
    project.ProjectScenarios(1).ScenarioName = "Pre Developed";
    project.ProjectScenarios(2).ScenarioName = "Post Developed";
    project.Settings.ProjectFileOpen = VbFalse;
    if (loadScenarioWindow)
        loadScenarioWindow();
    project.Settings.LP3Enabled = VbFalse;
}

}  // namespace rainmere::shell
