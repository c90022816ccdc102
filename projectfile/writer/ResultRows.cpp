// Water levels, volume balances and water-quality results of the links, and the
// project-wide compliance and wetland records.
#include "projectfile/writer/WriteError.h"
#include "projectfile/writer/WriterTables.h"

#include "model/Project.h"

#include <string>
#include <vector>

namespace rainmere::projectfile {

void WriteLinkWaterLevelAMSStats(const WriteContext& c)
{
    TableRows t(c.Db, "LinkWaterLevelAMSStats");
    std::vector<float> wl(MaxWLRows), ranked(MaxWLRows), plot(MaxWLRows);
    std::vector<int32_t> year(MaxWLRows), month(MaxWLRows), day(MaxWLRows);
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Link& link : c.Scenario(s).Links()) {
            int32_t n = 0;
            link.GetWLFrqStats(n, wl, year, month, day, ranked, plot);
            if (n < 0 || n > MaxWLRows) {
                throw ProjectWriteError("Annual maximum water levels of " + link.ID() + ": count " + std::to_string(n));
            }
            if (n == 0) {
                t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID()).Long("NumberWL", 0);
                t.Append();
            }
            for (int32_t j = 0; j < n; ++j) {
                const auto i = static_cast<size_t>(j);
                t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID()).Long("NumberWL", n);
                t.Long("YearWL", year[i]).Long("MonthWL", month[i]).Long("DayWL", day[i]);
                t.Single("PlotPositionWL", plot[i]).Single("WL", wl[i]).Single("RankedWL", ranked[i]);
                t.Append();
            }
        }
    }
}

void WriteLinkWaterLevelQuantileStats(const WriteContext& c)
{
    TableRows t(c.Db, "LinkWaterLevelQuantileStats");
    QuantileArray quantile{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Link& link : c.Scenario(s).Links()) {
            float maxWSEL = 0.0f;
            link.GetWLQuantileStats(quantile, maxWSEL);
            for (float q : quantile) {
                t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID());
                t.Single("WLQuantile", q).Single("MaxWSEL", maxWSEL);
                t.Append();
            }
        }
    }
}

void WriteDurationCompare1(const WriteContext& c)
{
    TableRows t(c.Db, "DurationCompare1");
    const auto& r = c.P.ComplianceResults;
    for (size_t k = 0; k < r.ExcursionStats.size(); ++k) {
        t.Long("IndexNo", static_cast<int64_t>(k + 1)).Single("ExcursionStats", r.ExcursionStats[k]);
        t.Append();
    }
}

void WriteDurationCompare2(const WriteContext& c)
{
    TableRows t(c.Db, "DurationCompare2");
    const auto& r = c.P.ComplianceResults;
    t.Long("IndexNo", 1).Text("DCSubLinkIDPre", r.DCSubLinkIDPre).Text("DCSubLinkIDPost", r.DCSubLinkIDPost);
    t.Long("DCLinkSubIOPre", r.DCLinkSubIOPre).Long("DCLinkSubIOPost", r.DCLinkSubIOPost);
    t.Single("Q2halfPre", r.Q2halfPre).Single("Q2Pre", r.Q2Pre).Single("Q50Pre", r.Q50Pre);
    t.Single("Q2halfpreFRQ", r.Q2halfpreFRQ).Single("Q50preFRQ", r.Q50preFRQ);
    t.Append();
}

void WriteLIDDurationCompare1(const WriteContext& c)
{
    TableRows t(c.Db, "LIDDurationCompare1");
    const auto& r = c.P.ComplianceResults;
    for (size_t k = 0; k < r.LIDExcursionStats.size(); ++k) {
        t.Long("IndexNo", static_cast<int64_t>(k + 1)).Single("ExcursionStats", r.LIDExcursionStats[k]);
        t.Append();
    }
}

void WriteLIDDurationCompare2(const WriteContext& c)
{
    TableRows t(c.Db, "LIDDurationCompare2");
    const auto& r = c.P.ComplianceResults;
    t.Long("IndexNo", 1).Single("LIDLevel1Q", r.LIDLevel1Q).Single("LIDLevel2Q", r.LIDLevel2Q);
    t.Single("LIDLevel1FRQ", r.LIDLevel1FRQ).Single("LIDLevel2FRQ", r.LIDLevel2FRQ);
    t.Append();
}

void WriteInfiltVolume(const WriteContext& c)
{
    TableRows t(c.Db, "InfiltVolume");
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Link& link : c.Scenario(s).Links()) {
            float inflow, inflowPPT, infilt, outflow1, outflow2, ratioInfilt;
            float infiltAgain, filter, ratioFilter, overflow, ratioOverflow;
            link.GetInfiltStats(inflow, inflowPPT, infilt, outflow1, outflow2, ratioInfilt);
            link.GetFilterStats(infiltAgain, filter, ratioFilter, overflow, ratioOverflow);
            t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("LinkID", link.ID());
            t.Single("RunoffVolumeTotal", inflowPPT)
                .Single("InfiltVolume", infilt)
                .Single("RatioInfiltVolume", ratioInfilt);
            t.Single("FilterVolume", filter).Single("RatioFilterVolume", ratioFilter);
            t.Single("OverflowVolume", overflow).Single("RatioOverflowVolume", ratioOverflow);
            t.Single("InflowVolume", inflow).Single("OutflowVolume1", outflow1).Single("OutflowVolume2", outflow2);
            t.Append();
        }
    }
}

void WriteWQData(const WriteContext& c)
{
    TableRows t(c.Db, "WQData");
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Link& link : c.Scenario(s).Links()) {
            float imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime;
            float orifice, h, l, ratio, wq100, q;
            link.GetWQStats(imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime);
            link.GetWQSplitter(orifice, h, l, ratio, wq100, q);
            // No key: the k-th row belongs to the k-th link in this order.
            t.Long("IndexNo", 0).Single("DailyVol91", vol91).Single("DailyVol91InfiltTime", infiltTime);
            t.Single("Treat91LineOn", lineOn).Single("Treat91LineOff", lineOff);
            t.Single("WQSplitterOrifice", orifice).Single("WQSplitterH", h).Single("WQSplitterL", l);
            t.Single("WQSplitterRatio", ratio).Single("WQ2Yr", wq2Yr).Single("WQ100", wq100).Single("WQSplitterQ", q);
            t.Append();
        }
    }
}

void WriteWLHydroAnal1(const WriteContext& c)
{
    TableRows t(c.Db, "WLHydroAnal1");
    const auto& w = c.P.WetlandResults;
    t.Long("WH_Flag", w.WH_Flag).Text("WH_DescrPre", w.WH_DescrPre).Text("WH_DescrPost", w.WH_DescrPost);
    t.Append();
}

void WriteWLHydroAnal2(const WriteContext& c)
{
    TableRows t(c.Db, "WLHydroAnal2");
    const auto& w = c.P.WetlandResults;
    for (size_t i = 0; i < w.DailyQPre.size(); ++i) {
        t.Long("IndexNo", static_cast<int64_t>(i + 1)).Single("DailyQPre", w.DailyQPre[i]);
        t.Single("DailyQPost", w.DailyQPost[i]).Single("DailyDiff", w.DailyDiff[i]);
        t.Append();
    }
}

void WriteWLHydroAnal3(const WriteContext& c)
{
    TableRows t(c.Db, "WLHydroAnal3");
    const auto& w = c.P.WetlandResults;
    for (size_t m = 0; m < w.MonthlyQPre.size(); ++m) {
        t.Long("IndexNo", static_cast<int64_t>(m + 1)).Single("MonthlyQPre", w.MonthlyQPre[m]);
        t.Single("MonthlyQPost", w.MonthlyQPost[m]).Single("MonthlyDiff", w.MonthlyDiff[m]);
        t.Append();
    }
}

}  // namespace rainmere::projectfile
