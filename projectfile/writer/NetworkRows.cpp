// Scenarios, links with their stage-storage-discharge tables, and subbasins.
#include "projectfile/writer/WriterTables.h"

#include "projectfile/writer/WriteError.h"

#include "model/Project.h"

#include <string>

namespace rainmere::projectfile {

void WriteScenarios(const WriteContext& c)
{
    TableRows t(c.Db, "Scenarios");
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        const RainmereClass& sc = c.Scenario(s);
        t.Long("ScenarioNo", s).Text("ScenarioName", sc.ScenarioName);
        t.Long("NoSubbasins", sc.Subbasins().Count()).Long("NoLinks", sc.Links().Count());
        t.Text("POCSubID", c.P.POCSubbasinID[s]).Text("POCLinkID", c.P.POCLinkID[s]);
        if (s == 2)
            t.Text("OptimizeLinkID", c.P.OptimizerLinkID);
        t.Append();
    }
}

void WriteLinks(const WriteContext& c)
{
    TableRows t(c.Db, "Links");
    DownstreamArray downstream;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Link& link : c.Scenario(s).Links()) {
            t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID());
            t.Long("LinkType", link.LinkType).Long("LinkComply", link.LinkComply).Text("LinkName", link.LinkName);
            t.Single("IconLinkX", link.IconLinkX).Single("IconLinkY", link.IconLinkY);
            t.Long("NoDSLinks", link.NoDownstreamLinks);
            t.Boolean("StatsComputedInflow", link.StatsComputedInflow);
            t.Boolean("StatsComputedOutflow1", link.StatsComputedOutflow1);
            t.Boolean("StatsComputedOutflow2", link.StatsComputedOutflow2);
            t.Boolean("StatsComputedOutflow3", link.StatsComputedOutflow3);
            t.Boolean("StatsComputedOutflow4", link.StatsComputedOutflow4);
            t.Boolean("StatsComputedWSEL", link.StatsComputedWSEL);
            t.Boolean("StatsComputedWQ", link.StatsComputedWQ);
            t.Boolean("StatsComputedWQDischarge", link.StatsComputedWQDischarge);
            t.Boolean("StatsComputedInfilt", link.StatsComputedInfilt);
            t.Boolean("StatsComputedFilter", link.StatsComputedFilter);
            t.Boolean("StatsSeasonComputed", link.StatsSeasonComputed);
            t.Boolean("StatsSeasonComputedInflow", link.StatsSeasonComputedInflow);
            t.Boolean("StatsSeasonComputedOutflow1", link.StatsSeasonComputedOutflow1);
            t.Boolean("StatsSeasonComputedOutflow2", link.StatsSeasonComputedOutflow2);
            t.Boolean("StatsSeasonComputedOutflow3", link.StatsSeasonComputedOutflow3);
            t.Boolean("StatsSeasonComputedOutflow4", link.StatsSeasonComputedOutflow4);
            link.GetDownstreamConnections(downstream);
            t.Text("DSLink1", downstream[0]).Text("DSLink2", downstream[1]);
            t.Text("DSLink3", downstream[2]).Text("DSLink4", downstream[3]);
            t.Long("POCStatus", link.POCStatus);
            t.Boolean("SkewfitComputed", link.StatsLP3Computed);
            // The seasonal log-Pearson flag has a field of its own; storing the seasonal
            // statistics flag here again would lose it.
            t.Boolean("SkewfitSeasonComputed", link.StatsSeasonLP3Computed);
            t.Append();
        }
    }
}

void WriteLinkSSDTable(const WriteContext& c)
{
    TableRows t(c.Db, "LinkSSDTable");
    SSDColumn stage, area, storage, discharge, infiltQ;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Link& link : c.Scenario(s).Links()) {
            int32_t n = 0;
            link.GetSSDTable(n, stage, area, storage, discharge, infiltQ);
            if (n < 0 || n > SSDTableRows) {
                throw ProjectWriteError("Stage-storage-discharge table of " + link.ID() + " has " + std::to_string(n) +
                                        " rows");
            }
            t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID());
            t.Long("NumberSSDTable", n);
            t.Append();
            for (int32_t k = 0; k < n; ++k) {
                const auto i = static_cast<size_t>(k);
                t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID());
                t.Single("StageTable", stage[i]).Single("AreaTable", area[i]).Single("StorageTable", storage[i]);
                t.Single("DischargeTable", discharge[i]).Single("InfiltQTable", infiltQ[i]);
                t.Append();
            }
        }
    }
}

void WriteSubbasins(const WriteContext& c)
{
    TableRows t(c.Db, "Subbasins");
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("SubbasinID", sub.ID());
            t.Single("IconSubbasinX", sub.IconSubbasinX).Single("IconSubbasinY", sub.IconSubbasinY);
            t.Text("SubbasinName", sub.SubbasinName).Long("NoDSLinks", sub.NoDownstreamLinks);
            t.Boolean("StatsComputed", sub.StatsComputedOutflow1);
            t.Boolean("StatsSeasonComputed", sub.StatsSeasonComputedOutflow1);
            t.Text("DSLink1", sub.SubbasintoLink);
            t.Long("POCStatus", sub.POCStatus).Single("GWITotal", sub.GWITotal);
            t.Boolean("SkewfitComputed", sub.StatsLP3Computed);
            t.Boolean("SkewfitSeasonComputed", sub.StatsLP3SeasonComputed);
            t.Append();
        }
    }
}

}  // namespace rainmere::projectfile
