// The settings and network tables: project settings, scenarios, links with their
// facility records and stage-storage-discharge tables, subbasins, the land-segment
// parameter sets, land use, runoff components and the region selection.
#include "projectfile/reader/ProjectReaderSteps.h"

#include "model/Project.h"

#include <algorithm>
#include <array>

namespace rainmere::projectfile {

namespace {

// The network tables are the project: a count of the Scenarios table that disagrees
// with the rows present means rows were lost or added, and the file is not taken.
void CheckRowCounts(ReadContext& c, const char* table, const std::array<int16_t, 3>& counts)
{
    ReaderTable t(c, table);
    std::array<int32_t, 3> rows{};
    for (; t.AtRow(); t.Next()) {
        int16_t s = 0;
        if (!t.Get("ScenarioNo", s)) {
            c.MarkDamaged(std::string("The table ") + table + " holds a row without its scenario.");
            return;
        }
        if (s >= 1 && s <= c.ScenarioCount)
            ++rows[static_cast<size_t>(s)];
    }
    for (int16_t s = 1; s <= c.ScenarioCount; ++s) {
        const auto k = static_cast<size_t>(s);
        if (rows[k] != counts[k]) {
            c.MarkDamaged(std::string("The table ") + table + " holds " + std::to_string(rows[k]) +
                          " rows of scenario " + std::to_string(s) + " where the table Scenarios counts " +
                          std::to_string(counts[k]) + ".");
            return;
        }
    }
}

}  // namespace

void ReadProjInfo(ReadContext& c)
{
    ProjectSettings& p = c.P.Settings;
    ReaderTable t(c, "ProjInfo");
    if (t.Ok() && !t.AtRow()) {
        c.MarkDamaged("The table ProjInfo holds no row.");
        return;
    }
    t.Get("ProjectName", p.ProjectName);
    t.Get("AnalTitle", p.AnalTitle);
    t.Get("Comments", p.Comments);
    t.Get("TimeseriesExtended", p.TimeseriesExtended);
    // Kept as read; the scenario window takes it over when it loads, and until then the
    // project holds it as its own value too.
    if (t.Get("Site25yr24hr", p.Site25yr24hrRead))
        p.Site25yr24hr = p.Site25yr24hrRead;
    t.Get("Region25yr24hr", p.Region25yr24hr);
    t.Get("ScaleEvap", p.ScaleEvap);
    t.GetDate("DateStart", p.DateStart);
    t.GetDate("DateEnd", p.DateEnd);
    t.GetDate("GraphStart", p.GraphStartDate);
    t.GetDate("GraphEnd", p.GraphEndDate);
    t.Get("OutFrq", p.OutFrq);
    t.Get("OutTran", p.OutTran);
    int16_t n = 0;
    if (t.Get("NoPerlnds", n) && n >= 0 && n <= MaxPerlnds)
        c.P.Context().NoPerlnds = n;
    if (t.Get("NoImplnds", n) && n >= 0 && n <= MaxImplnds)
        c.P.Context().NoImplnds = n;
    // The project keeps two scenarios; another count cannot be held.
    if (t.Get("NoScenarios", n) && (n == 1 || n == 2))
        c.ScenarioCount = n;
    p.ScenarioCount = c.ScenarioCount;
    // Stored by the writer, so read back: otherwise the count chosen for the storm
    // exports would be lost with every open.
    t.Get("NoTSEXTRANExport", p.NoTSEXTRANExport);
    // The integer settings are stored as their own values, not as booleans.
    t.Get("FlagHSPFDefault", p.FlagHSPFDefault);
    t.GetDate("DateReportStart", p.DateReportStart);
    t.GetDate("DateReportEnd", p.DateReportEnd);
    t.Get("GridloadMAP", p.GridloadMAP);
    t.Get("Gridload2524", p.Gridload2524);
    t.Get("GridloadLat", p.GridloadLat);
    t.Get("GridloadLong", p.GridloadLong);
    t.Get("GridloadMAPUpToDate", p.GridloadMAPUpToDate);
    t.Get("Gridload2524UpToDate", p.Gridload2524UpToDate);
    t.Get("OptimizeFlag", p.OptimizeFlag);
    t.Get("ReportOutputLevel", p.ReportOutputLevel);
    t.Get("DELT60", p.DELT60);
    t.Get("CmboTSIdx", p.CmboTSIdx);
    t.Get("ReportUptoDate", p.ReportUptoDate);
    t.Get("ReportFlowDurOutput", p.ReportFlowDurOutput);
    t.Get("ReportLIDDurOutput", p.ReportLIDDurOutput);
    t.Get("SeasonStatActive", c.Scenario(2).SeasonStats().SeasonsActive);
    t.GetDate("ProjectRunDate", p.ProjectRunDate);
    t.Get("VurirazLIDDefault", p.VurirazLIDDefault);
    t.Get("LP3Enabled", p.LP3Enabled);
    // The writer marks climate series of the user precipitation database with 2.
    if (p.TimeseriesExtended == 2) {
        p.TimeseriesExtended = 0;
        p.UserClimateDB = 1;
    } else {
        p.UserClimateDB = 0;
    }
}

void ReadScenarios(ReadContext& c)
{
    ReaderTable t(c, "Scenarios");
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        if (!t.AtRow() || !t.RowBelongs(i, "", "")) {
            c.MarkDamaged("The table Scenarios holds no row of scenario " + std::to_string(i) + ".");
            return;
        }
        t.Get("ScenarioName", c.Scenario(i).ScenarioName);
        int16_t n = 0;
        // A negative count is no count at all.
        if (t.Get("NoLinks", n))
            c.NoLinks[static_cast<size_t>(i)] = std::max<int16_t>(n, 0);
        if (t.Get("NoSubbasins", n))
            c.NoSubbasins[static_cast<size_t>(i)] = std::max<int16_t>(n, 0);
        t.Get("POCSubID", c.P.POCSubbasinID[i]);
        t.Get("POCLinkID", c.P.POCLinkID[i]);
        if (i == 2)
            t.Get("OptimizeLinkID", c.P.OptimizerLinkID);
        t.Next();
    }
}

namespace {

void AddFacilityRecord(RainmereClass& sc, const Link& link)
{
    TryStep([&] {
        const std::string& id = link.ID();
        switch (link.LinkType) {
        case LinkTypeCopy:
            sc.Copys().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeStructure:
            sc.Structures().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeOpenChannel:
            sc.OpenChannels().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeInfiltTrench:
            sc.InfiltTrenches().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeUserRatingTable:
            sc.UserRatingTables().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeFlowfork:
            sc.Flowforks().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeCompstrip:
            sc.CompstripS().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeFilterStrip:
            sc.FilterStrips().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeBioRetention:
            sc.Bioretentions().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypePermapave:
            sc.Permapaves().Add(id)->LinkName = link.LinkName;
            break;
        case LinkTypeBioRetentionVAD:
            sc.BioretentionVADs().Add(id)->LinkName = link.LinkName;
            break;
        default:
            break;  // no facility record
        }
    });
}

}  // namespace

void ReadLinks(ReadContext& c)
{
    CheckRowCounts(c, "Links", c.NoLinks);
    ReaderTable t(c, "Links");
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        RainmereClass& sc = c.Scenario(i);
        // Rows of scenario 1 that its count did not take are no links of scenario 2.
        int16_t rowScenario = 0;
        while (t.AtRow() && t.Get("ScenarioNo", rowScenario) && rowScenario < i) {
            if (rowScenario >= 1)
                c.LinkRows[static_cast<size_t>(rowScenario)].emplace_back();  // made no link
            t.Next();
        }
        for (int j = 0; j < c.NoLinks[static_cast<size_t>(i)] && t.AtRow(); ++j) {
            // A count larger than the scenario's rows ends at the next scenario's first row.
            if (!t.RowBelongs(i, "", ""))
                break;
            std::string id;
            const bool named = t.Get("LinkID", id) && !id.empty() && !sc.Links().Contains(id);
            c.LinkRows[static_cast<size_t>(i)].push_back(named ? id : std::string());
            if (!named) {
                t.Next();
                continue;
            }
            std::shared_ptr<Link> link;
            TryStep([&] { link = sc.Links().Add(id); });
            if (!link) {
                c.LinkRows[static_cast<size_t>(i)].back().clear();
                t.Next();
                continue;
            }
            Link& l = *link;
            t.Get("LinkType", l.LinkType);
            t.Get("LinkComply", l.LinkComply);
            t.Get("LinkName", l.LinkName);
            t.Get("IconLinkX", l.IconLinkX);
            t.Get("IconLinkY", l.IconLinkY);
            t.Get("StatsComputedInflow", l.StatsComputedInflow);
            t.Get("StatsComputedOutflow1", l.StatsComputedOutflow1);
            t.Get("StatsComputedOutflow2", l.StatsComputedOutflow2);
            t.Get("StatsComputedOutflow3", l.StatsComputedOutflow3);
            t.Get("StatsComputedOutflow4", l.StatsComputedOutflow4);
            t.Get("StatsComputedWSEL", l.StatsComputedWSEL);
            t.Get("StatsComputedWQ", l.StatsComputedWQ);
            t.Get("StatsComputedWQDischarge", l.StatsComputedWQDischarge);
            t.Get("StatsComputedInfilt", l.StatsComputedInfilt);
            t.Get("StatsComputedFilter", l.StatsComputedFilter);
            t.Get("StatsSeasonComputed", l.StatsSeasonComputed);
            t.Get("StatsSeasonComputedInflow", l.StatsSeasonComputedInflow);
            t.Get("StatsSeasonComputedOutflow1", l.StatsSeasonComputedOutflow1);
            t.Get("StatsSeasonComputedOutflow2", l.StatsSeasonComputedOutflow2);
            t.Get("StatsSeasonComputedOutflow3", l.StatsSeasonComputedOutflow3);
            t.Get("StatsSeasonComputedOutflow4", l.StatsSeasonComputedOutflow4);
            int16_t noDS = 0;
            // More outlets than a link holds would be read past its connections later.
            if (t.Get("NoDSLinks", noDS) && noDS >= 0 && noDS <= MaxDownstreamLinks)
                l.NoDownstreamLinks = noDS;
            DownstreamArray downstream{};
            t.Get("DSLink1", downstream[0]);
            t.Get("DSLink2", downstream[1]);
            t.Get("DSLink3", downstream[2]);
            t.Get("DSLink4", downstream[3]);
            t.Get("POCStatus", l.POCStatus);
            t.Get("SkewfitComputed", l.StatsLP3Computed);
            // Its own flag: the seasonal log-Pearson results of the link come back with it.
            t.Get("SkewfitSeasonComputed", l.StatsSeasonLP3Computed);
            TryStep([&] { l.SetDownstreamConnections(downstream); });
            t.Next();
        }
    }
    // Every link of kinds 0 to 10 gets its facility record, named like the link.
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        RainmereClass& sc = c.Scenario(i);
        for (const Link& link : sc.Links())
            AddFacilityRecord(sc, link);
    }
}

void ReadLinkSSDTable(ReadContext& c)
{
    ReaderTable t(c, "LinkSSDTable");
    SSDColumn stage, area, storage, discharge, infiltQ;
    ForElementRows<Link>(c, t, &RainmereClass::Links, "LinkID", [&](int16_t s, Link& link) {
        int32_t n = 0;
        if (!GetRowCount(t, "NumberSSDTable", n))
            return;
        t.Next();
        stage.fill(0.0f), area.fill(0.0f), storage.fill(0.0f), discharge.fill(0.0f), infiltQ.fill(0.0f);
        ReadEntryRows(t, s, "LinkID", link.ID(), n, SSDTableRows, [&](int32_t k) {
            const auto e = static_cast<size_t>(k);
            t.Get("StageTable", stage[e]);
            t.Get("AreaTable", area[e]);
            t.Get("StorageTable", storage[e]);
            t.Get("DischargeTable", discharge[e]);
            t.Get("InfiltQTable", infiltQ[e]);
        });
        const int32_t kept = std::min<int32_t>(n, SSDTableRows);
        TryStep([&] { link.SetSSDTable(kept, stage, area, storage, discharge, infiltQ); });
    });
}

void ReadSubbasins(ReadContext& c)
{
    CheckRowCounts(c, "Subbasins", c.NoSubbasins);
    ReaderTable t(c, "Subbasins");
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        RainmereClass& sc = c.Scenario(i);
        t.SkipEarlierScenarios(i);
        for (int j = 0; j < c.NoSubbasins[static_cast<size_t>(i)] && t.AtRow(); ++j) {
            if (!t.RowBelongs(i, "", ""))
                break;
            std::string id;
            if (!t.Get("SubbasinID", id) || id.empty() || sc.Subbasins().Contains(id)) {
                t.Next();
                continue;
            }
            std::shared_ptr<Subbasin> sub;
            TryStep([&] { sub = sc.Subbasins().Add(id); });
            if (!sub) {
                t.Next();
                continue;
            }
            Subbasin& b = *sub;
            t.Get("IconSubbasinX", b.IconSubbasinX);
            t.Get("IconSubbasinY", b.IconSubbasinY);
            t.Get("SubbasinName", b.SubbasinName);
            t.Get("NoDSLinks", b.NoDownstreamLinks);
            t.Get("StatsComputed", b.StatsComputedOutflow1);
            t.Get("StatsSeasonComputed", b.StatsSeasonComputedOutflow1);
            t.Get("DSLink1", b.SubbasintoLink);
            t.Get("POCStatus", b.POCStatus);
            t.Get("GWITotal", b.GWITotal);
            t.Get("SkewfitComputed", b.StatsLP3Computed);
            t.Get("SkewfitSeasonComputed", b.StatsLP3SeasonComputed);
            t.Next();
        }
    }
}

void ReadParmsPerlnd(ReadContext& c)
{
    PerlndParameterSet& v = c.P.Settings.PerlndParms;
    ReaderTable t(c, "ParmsPerlnd");
    const int n = std::clamp<int>(c.P.Context().NoPerlnds, 0, MaxPerlnds);
    for (int k = 0; k < n && t.AtRow(); ++k) {
        const auto j = static_cast<size_t>(k);
        t.Get("PERLNDActive", v.PerlndActive[j]);
        t.Get("PERLNDName", v.PerlndName[j]);
        t.Get("LZSN", v.LZSN[j]);
        t.Get("INFILT", v.INFILT[j]);
        t.Get("LSUR", v.LSUR[j]);
        t.Get("SLSUR", v.SLSUR[j]);
        t.Get("KVARY", v.KVARY[j]);
        t.Get("AGWRC", v.AGWRC[j]);
        // Stored with the others so that the parameters in use come back whole.
        t.Get("DEEPFR", v.DEEPFR[j]);
        t.Get("INFEXP", v.INFEXP[j]);
        t.Get("INFILD", v.INFILD[j]);
        t.Get("BASETP", v.BASETP[j]);
        t.Get("AGWETP", v.AGWETP[j]);
        t.Get("CEPSC", v.CEPSC[j]);
        t.Get("UZSN", v.UZSN[j]);
        t.Get("NSUR", v.NSUR[j]);
        t.Get("INTFW", v.INTFW[j]);
        t.Get("IRC", v.IRC[j]);
        t.Get("LZETP", v.LZETP[j]);
        t.Next();
    }
}

void ReadParmsImplnd(ReadContext& c)
{
    ImplndParameterSet& v = c.P.Settings.ImplndParms;
    ReaderTable t(c, "ParmsImplnd");
    const int n = std::clamp<int>(c.P.Context().NoImplnds, 0, MaxImplnds);
    for (int k = 0; k < n && t.AtRow(); ++k) {
        const auto j = static_cast<size_t>(k);
        t.Get("IMPLNDName", v.ImplndName[j]);
        t.Get("LSURI", v.LSURi[j]);
        t.Get("SLSURI", v.SLSURi[j]);
        t.Get("NSURI", v.NSURi[j]);
        t.Get("RETSC", v.RETSC[j]);
        t.Next();
    }
}

void ReadAreas(ReadContext& c)
{
    ReaderTable perv(c, "AreaPerv");
    ReaderTable imp(c, "AreaImperv");
    const int perlnds = std::clamp<int>(c.P.Context().NoPerlnds, 0, MaxPerlnds);
    const int implnds = std::clamp<int>(c.P.Context().NoImplnds, 0, MaxImplnds);
    std::array<float, MaxPerlnds> pervArea{};
    std::array<float, MaxImplnds> impArea{};
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        perv.SkipEarlierScenarios(i);
        imp.SkipEarlierScenarios(i);
        for (Subbasin& sub : c.Scenario(i).Subbasins()) {
            pervArea.fill(0.0f);
            impArea.fill(0.0f);
            ReadEntryRows(perv, i, "SubbasinID", sub.ID(), perlnds, perlnds,
                          [&](int32_t k) { perv.Get("PervArea", pervArea[static_cast<size_t>(k)]); });
            ReadEntryRows(imp, i, "SubbasinID", sub.ID(), implnds, implnds,
                          [&](int32_t k) { imp.Get("ImpArea", impArea[static_cast<size_t>(k)]); });
            if (perv.Ok() || imp.Ok())
                TryStep([&] { sub.SetArea(pervArea, impArea); });
        }
    }
}

void ReadImplndComponents(ReadContext& c)
{
    ReaderTable t(c, "ImplndComponents");
    const int implnds = std::clamp<int>(c.P.Context().NoImplnds, 0, MaxImplnds);
    // Files older than 4.4 could leave impervious runoff off unnoticed: every switch goes on.
    const bool allOn = c.OlderFile && c.FileVersion < FixImplndComponentsBelow;
    std::array<float, MaxImplnds> components{};
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        t.SkipEarlierScenarios(i);
        for (Subbasin& sub : c.Scenario(i).Subbasins()) {
            components.fill(allOn ? 1.0f : 0.0f);
            ReadEntryRows(t, i, "SubbasinID", sub.ID(), implnds, implnds, [&](int32_t k) {
                int16_t v = 0;
                if (!allOn && t.Get("ImplndComponents", v))
                    components[static_cast<size_t>(k)] = v;
            });
            if (t.Ok() || allOn)
                TryStep([&] { sub.SetImplndComponents(components); });
        }
    }
}

void ReadPerlndComponents(ReadContext& c)
{
    ReaderTable t(c, "PerlndComponents");
    if (!t.Ok())
        return;
    const int perlnds = std::clamp<int>(c.P.Context().NoPerlnds, 0, MaxPerlnds);
    std::array<PerlndComponentRow, MaxPerlnds> components{};
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        t.SkipEarlierScenarios(i);
        for (Subbasin& sub : c.Scenario(i).Subbasins()) {
            components.fill(PerlndComponentRow{});
            ReadEntryRows(t, i, "SubbasinID", sub.ID(), perlnds, perlnds, [&](int32_t k) {
                PerlndComponentRow& row = components[static_cast<size_t>(k)];
                int16_t v = 0;
                if (t.Get("PerlndComponents1", v))
                    row[0] = v;
                if (t.Get("PerlndComponents2", v))
                    row[1] = v;
                if (t.Get("PerlndComponents3", v))
                    row[2] = v;
            });
            TryStep([&] { sub.SetPerlndComponents(components); });
        }
    }
}

void ReadRegions(ReadContext& c)
{
    ProjectSettings& p = c.P.Settings;
    ReaderTable t(c, "Regions");
    t.Get("RegionClimate", p.RegionClimate);
    t.Get("RegionHSPF", p.RegionHSPF);
    t.Get("RegionClimateUser", p.RegionClimateUser);
    t.Get("DualClimate", p.DualClimate);
    t.Get("RegionClimatePost", p.RegionClimatePost);
    // Region 1 of files before 4.56 is region 3 now.
    if (c.FileVersion < FixRegionHSPFBelow && c.OlderFile && p.RegionHSPF == 1)
        p.RegionHSPF = 3;
}

}  // namespace rainmere::projectfile
