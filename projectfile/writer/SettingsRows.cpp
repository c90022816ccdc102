// The single-row settings tables, the project's land-segment parameter sets and the
// season definitions.
#include "projectfile/writer/WriteError.h"
#include "projectfile/writer/WriterTables.h"

#include "model/Project.h"

#include <string>

namespace rainmere::projectfile {

void WriteProgVersion(const WriteContext& c)
{
    TableRows t(c.Db, "ProgVersion");
    t.Single("ProgVersion", c.ProgramVersion);
    t.Append();
}

void WriteProjInfo(const WriteContext& c)
{
    const ProjectSettings& p = c.P.Settings;
    TableRows t(c.Db, "ProjInfo");
    t.Text("ProjectName", p.ProjectName).Text("AnalTitle", p.AnalTitle).Text("Comments", p.Comments);
    t.Long("TimeseriesExtended", p.UserClimateDB == 1 ? 2 : p.TimeseriesExtended);
    t.Single("Site25yr24hr", p.Site25yr24hr)
        .Single("Region25yr24hr", p.Region25yr24hr)
        .Single("ScaleEvap", p.ScaleEvap);
    t.Date("DateStart", p.DateStart).Date("DateEnd", p.DateEnd);
    t.Date("GraphStart", p.GraphStartDate).Date("GraphEnd", p.GraphEndDate);
    t.Single("OutFrq", p.OutFrq).Long("OutTran", p.OutTran);
    t.Long("NoPerlnds", c.P.Context().NoPerlnds).Long("NoImplnds", c.P.Context().NoImplnds);
    t.Long("NoScenarios", ScenarioCount).Long("NoTSEXTRANExport", p.NoTSEXTRANExport);
    // The integer settings keep their own values (the fields are Integer).
    t.Long("FlagHSPFDefault", p.FlagHSPFDefault);
    t.Date("DateReportStart", p.DateReportStart).Date("DateReportEnd", p.DateReportEnd);
    t.Single("GridloadMAP", p.GridloadMAP).Single("Gridload2524", p.Gridload2524);
    t.Single("GridloadLat", p.GridloadLat).Single("GridloadLong", p.GridloadLong);
    t.Long("GridloadMAPUpToDate", p.GridloadMAPUpToDate).Long("Gridload2524UpToDate", p.Gridload2524UpToDate);
    t.Long("OptimizeFlag", p.OptimizeFlag).Long("ReportOutputLevel", p.ReportOutputLevel);
    t.Long("ReportFlowDurOutput", p.ReportFlowDurOutput).Long("ReportLIDDurOutput", p.ReportLIDDurOutput);
    t.Single("DELT60", p.DELT60).Long("CmboTSIdx", p.CmboTSIdx).Long("ReportUptoDate", p.ReportUptoDate);
    t.Long("SeasonStatActive", c.Scenario(2).SeasonStats().SeasonsActive);
    t.Date("ProjectRunDate", p.ProjectRunDate);
    t.Long("VurirazLIDDefault", p.VurirazLIDDefault).Long("LP3Enabled", p.LP3Enabled);
    t.Append();
}

void WriteRegions(const WriteContext& c)
{
    const ProjectSettings& p = c.P.Settings;
    TableRows t(c.Db, "Regions");
    t.Long("RegionClimate", p.RegionClimate).Long("RegionHSPF", p.RegionHSPF);
    t.Long("RegionClimateUser", p.RegionClimateUser).Long("DualClimate", p.DualClimate);
    t.Long("RegionClimatePost", p.RegionClimatePost);
    t.Append();
}

void WriteParmsPerlnd(const WriteContext& c)
{
    const PerlndParameterSet& v = c.P.Settings.PerlndParms;
    const int16_t n = c.P.Context().NoPerlnds;
    if (n < 0 || n > MaxPerlnds)
        throw ProjectWriteError("NoPerlnds is " + std::to_string(n));
    TableRows t(c.Db, "ParmsPerlnd");
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        t.Long("PERLNDNo", k + 1).Long("PERLNDActive", v.PerlndActive[i]).Text("PERLNDName", v.PerlndName[i]);
        t.Single("LZSN", v.LZSN[i]).Single("INFILT", v.INFILT[i]).Single("LSUR", v.LSUR[i]).Single("SLSUR", v.SLSUR[i]);
        t.Single("KVARY", v.KVARY[i]).Single("AGWRC", v.AGWRC[i]);
        // Kept with the others so that the parameters in use read back whole.
        t.Single("DEEPFR", v.DEEPFR[i]);
        t.Single("INFEXP", v.INFEXP[i]).Single("INFILD", v.INFILD[i]).Single("BASETP", v.BASETP[i]);
        t.Single("AGWETP", v.AGWETP[i]).Single("CEPSC", v.CEPSC[i]).Single("UZSN", v.UZSN[i]).Single("NSUR", v.NSUR[i]);
        t.Single("INTFW", v.INTFW[i]).Single("IRC", v.IRC[i]).Single("LZETP", v.LZETP[i]);
        t.Append();
    }
}

void WriteParmsImplnd(const WriteContext& c)
{
    const ImplndParameterSet& v = c.P.Settings.ImplndParms;
    const int16_t n = c.P.Context().NoImplnds;
    if (n < 0 || n > MaxImplnds)
        throw ProjectWriteError("NoImplnds is " + std::to_string(n));
    TableRows t(c.Db, "ParmsImplnd");
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        t.Long("IMPLNDNo", k + 1).Text("IMPLNDName", v.ImplndName[i]).Single("LSURI", v.LSURi[i]);
        t.Single("SLSURI", v.SLSURi[i]).Single("NSURI", v.NSURi[i]).Single("RETSC", v.RETSC[i]);
        t.Append();
    }
}

void WriteSeasonStatsDefs(const WriteContext& c)
{
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    c.Scenario(2).SeasonStats().GetSeasons(active, start, end);
    TableRows t(c.Db, "SeasonStatsDefs");
    for (size_t k = 0; k < active.size(); ++k) {
        // IndexNo stays empty: the season of a row is its place in the order of adding.
        t.Long("Active", active[k]).Date("StartDate", start[k]).Date("EndDate", end[k]);
        t.Append();
    }
}

void WriteGraphsDat(const WriteContext& c)
{
    const ProjectSettings& p = c.P.Settings;
    TableRows t(c.Db, "GraphsDat");
    t.Text("TitleDur", p.TitleDur).Text("LegendPreDur", p.LegendPreDur).Text("LegendPostDur", p.LegendPostDur);
    t.Text("TitleFrq", p.TitleFrq).Text("LegendPreFrq", p.LegendPreFrq).Text("LegendPostFrq", p.LegendPostFrq);
    t.Date("GraphStartDate", p.GraphStartDate).Date("GraphEndDate", p.GraphEndDate);
    t.Long("GraphNodePre", p.GraphNodePre).Long("GraphNodePost", p.GraphNodePost);
    t.Long("GraphLinkPre", p.GraphLinkPre).Long("GraphLinkPost", p.GraphLinkPost).Long("Graphtype", p.GraphType);
    t.Long("ShowFlowComplianceFlag", p.ShowFlowComplianceFlag).Long("ShowLIDComplianceFlag", p.ShowLIDComplianceFlag);
    t.Append();
}

}  // namespace rainmere::projectfile
