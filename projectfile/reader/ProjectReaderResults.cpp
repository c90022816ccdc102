// The compliance and wetland records of the project and the volume and water-quality
// results of every link.
#include "projectfile/reader/ProjectReaderSteps.h"

#include "model/Project.h"

namespace rainmere::projectfile {

void ReadDurationCompare1(ReadContext& c)
{
    ReaderTable t(c, "DurationCompare1");
    auto& r = c.P.ComplianceResults;
    for (size_t k = 0; k < r.ExcursionStats.size() && t.AtRow(); ++k) {
        t.Get("ExcursionStats", r.ExcursionStats[k]);
        t.Next();
    }
}

void ReadDurationCompare2(ReadContext& c)
{
    ReaderTable t(c, "DurationCompare2");
    auto& r = c.P.ComplianceResults;
    t.Get("DCSubLinkIDPre", r.DCSubLinkIDPre);
    t.Get("DCSubLinkIDPost", r.DCSubLinkIDPost);
    t.Get("DCLinkSubIOPre", r.DCLinkSubIOPre);
    t.Get("DCLinkSubIOPost", r.DCLinkSubIOPost);
    t.Get("Q2halfPre", r.Q2halfPre);
    t.Get("Q2Pre", r.Q2Pre);
    t.Get("Q50Pre", r.Q50Pre);
    t.Get("Q2halfpreFRQ", r.Q2halfpreFRQ);
    t.Get("Q50preFRQ", r.Q50preFRQ);
}

void ReadLIDDurationCompare1(ReadContext& c)
{
    ReaderTable t(c, "LIDDurationCompare1");
    auto& r = c.P.ComplianceResults;
    for (size_t k = 0; k < r.LIDExcursionStats.size() && t.AtRow(); ++k) {
        t.Get("ExcursionStats", r.LIDExcursionStats[k]);
        t.Next();
    }
}

void ReadLIDDurationCompare2(ReadContext& c)
{
    ReaderTable t(c, "LIDDurationCompare2");
    auto& r = c.P.ComplianceResults;
    t.Get("LIDLevel1Q", r.LIDLevel1Q);
    t.Get("LIDLevel2Q", r.LIDLevel2Q);
    t.Get("LIDLevel1FRQ", r.LIDLevel1FRQ);
    t.Get("LIDLevel2FRQ", r.LIDLevel2FRQ);
}

void ReadInfiltVolume(ReadContext& c)
{
    ReaderTable t(c, "InfiltVolume");
    if (!t.Ok())
        return;
    ForElementRows<Link>(c, t, &RainmereClass::Links, "LinkID", [&](int16_t, Link& link) {
        float inflow, inflowPPT, infilt, outflow1, outflow2, ratioInfilt;
        float infiltAgain, filter, ratioFilter, overflow, ratioOverflow;
        link.GetInfiltStats(inflow, inflowPPT, infilt, outflow1, outflow2, ratioInfilt);
        link.GetFilterStats(infiltAgain, filter, ratioFilter, overflow, ratioOverflow);
        t.Get("RunoffVolumeTotal", inflowPPT);
        t.Get("InfiltVolume", infilt);
        t.Get("RatioInfiltVolume", ratioInfilt);
        t.Get("FilterVolume", filter);
        t.Get("RatioFilterVolume", ratioFilter);
        t.Get("OverflowVolume", overflow);
        t.Get("RatioOverflowVolume", ratioOverflow);
        t.Get("InflowVolume", inflow);
        t.Get("OutflowVolume1", outflow1);
        t.Get("OutflowVolume2", outflow2);
        TryStep([&] { link.SetInfiltStats(inflow, inflowPPT, infilt, outflow1, outflow2, ratioInfilt); });
        TryStep([&] { link.SetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow); });
        t.Next();
    });
}

void ReadWQData(ReadContext& c)
{
    ReaderTable t(c, "WQData");
    if (!t.Ok())
        return;
    // No keys: the rows follow the rows of Links one for one, scenario 1 first, so each
    // row goes to the link its Links row made, and a row of a Links row that made no
    // link is read past.
    for (int16_t s = 1; s <= c.ScenarioCount; ++s) {
        for (const std::string& id : c.LinkRows[static_cast<size_t>(s)]) {
            if (!t.AtRow())
                return;
            if (id.empty() || !c.Scenario(s).Links().Contains(id)) {
                t.Next();
                continue;
            }
            Link& link = *c.Scenario(s).Links().Item(id);
            float imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime;
            float orifice, h, l, ratio, wq100, q;
            // The impervious and outwash shares are not kept in the file: the link keeps its own.
            link.GetWQStats(imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime);
            link.GetWQSplitter(orifice, h, l, ratio, wq100, q);
            t.Get("DailyVol91", vol91);
            t.Get("DailyVol91InfiltTime", infiltTime);
            t.Get("Treat91LineOn", lineOn);
            t.Get("Treat91LineOff", lineOff);
            t.Get("WQSplitterOrifice", orifice);
            t.Get("WQSplitterH", h);
            t.Get("WQSplitterL", l);
            t.Get("WQSplitterRatio", ratio);
            t.Get("WQ2Yr", wq2Yr);
            t.Get("WQ100", wq100);
            t.Get("WQSplitterQ", q);
            TryStep([&] { link.SetWQStats(imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime); });
            TryStep([&] { link.SetWQSplitter(orifice, h, l, ratio, wq100, q); });
            t.Next();
        }
    }
}

void ReadWLHydroAnal1(ReadContext& c)
{
    ReaderTable t(c, "WLHydroAnal1");
    auto& w = c.P.WetlandResults;
    t.Get("WH_Flag", w.WH_Flag);
    t.Get("WH_DescrPre", w.WH_DescrPre);
    t.Get("WH_DescrPost", w.WH_DescrPost);
}

void ReadWLHydroAnal2(ReadContext& c)
{
    ReaderTable t(c, "WLHydroAnal2");
    auto& w = c.P.WetlandResults;
    for (size_t d = 0; d < w.DailyQPre.size() && t.AtRow(); ++d) {
        t.Get("DailyQPre", w.DailyQPre[d]);
        t.Get("DailyQPost", w.DailyQPost[d]);
        t.Get("DailyDiff", w.DailyDiff[d]);
        t.Next();
    }
}

void ReadWLHydroAnal3(ReadContext& c)
{
    ReaderTable t(c, "WLHydroAnal3");
    auto& w = c.P.WetlandResults;
    for (size_t m = 0; m < w.MonthlyQPre.size() && t.AtRow(); ++m) {
        t.Get("MonthlyQPre", w.MonthlyQPre[m]);
        t.Get("MonthlyQPost", w.MonthlyQPost[m]);
        t.Get("MonthlyDiff", w.MonthlyDiff[m]);
        t.Next();
    }
}

}  // namespace rainmere::projectfile
