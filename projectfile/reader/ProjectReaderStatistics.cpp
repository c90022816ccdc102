// The statistics tables of subbasins and links, their seasonal variants in the season
// records, the season definitions and the graph settings. Rows of one store follow each
// other: a counted group (one row with count 0, or count rows each repeating the count)
// or a fixed group (13 log-Pearson rows, 10 quantile rows, 201 duration rows).
#include "projectfile/reader/ProjectReaderSteps.h"

#include "model/Project.h"

#include "platform/db/Value.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rainmere::projectfile {
namespace {

struct PeakBuffer {
    std::vector<float> Peak = std::vector<float>(MaxPDSRows);
    std::vector<float> Ranked = std::vector<float>(MaxPDSRows);
    std::vector<float> PlotPosition = std::vector<float>(MaxPDSRows);
    std::vector<int32_t> Year = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Month = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Day = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Hour = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Minute = std::vector<int32_t>(MaxPDSRows);  // no column: stays 0

    void Clear(size_t n)
    {
        std::fill_n(Peak.begin(), n, 0.0f);
        std::fill_n(Ranked.begin(), n, 0.0f);
        std::fill_n(PlotPosition.begin(), n, 0.0f);
        std::fill_n(Year.begin(), n, 0);
        std::fill_n(Month.begin(), n, 0);
        std::fill_n(Day.begin(), n, 0);
        std::fill_n(Hour.begin(), n, 0);
    }
};

struct LP3Buffer {
    LP3Array AEP{}, PlotPosition{}, BestEst{}, UpperCI{}, LowerCI{};
    float QLowFlow = 0.0f, FractTruncated = 0.0f;
};

// The keys of the element whose rows are being read.
struct Element {
    ReaderTable& T;
    int16_t Scenario;
    std::string_view IdField;
    const std::string& Id;

    bool Owns() { return T.RowBelongs(Scenario, IdField, Id); }
};

// A counted group of peaks; returns the count as kept (at most `capacity`), or -1 when
// the group cannot be read (no row of this element, or no usable count: the block ends).
int32_t ReadPeakGroup(Element& e, int32_t capacity, bool annual, PeakBuffer& b)
{
    ReaderTable& t = e.T;
    if (!t.AtRow() || !e.Owns())
        return -1;
    int32_t n = 0;
    if (!GetRowCount(t, annual ? "NumberAMS" : "NumberPDS", n))
        return -1;
    if (n == 0) {
        t.Next();
        return 0;
    }
    const int32_t kept = std::min(n, capacity);
    b.Clear(static_cast<size_t>(kept));
    ReadEntryRows(t, e.Scenario, e.IdField, e.Id, n, capacity, [&](int32_t k) {
        const auto i = static_cast<size_t>(k);
        if (annual) {
            t.Get("YearAMS", b.Year[i]);
            t.Get("MonthAMS", b.Month[i]);
            t.Get("DayAMS", b.Day[i]);
            t.Get("HourAMS", b.Hour[i]);
            t.Get("PlotPositionAMS", b.PlotPosition[i]);
            t.Get("AMS", b.Peak[i]);
            t.Get("RankedAMS", b.Ranked[i]);
        } else {
            t.Get("YearPDS", b.Year[i]);
            t.Get("MonthPDS", b.Month[i]);
            t.Get("DayPDS", b.Day[i]);
            t.Get("PDS", b.Peak[i]);
            t.Get("PlotPositionPDS", b.PlotPosition[i]);
            t.Get("RankedPDS", b.Ranked[i]);
        }
    });
    return kept;
}

// 13 log-Pearson rows; false when the element has no rows here.
bool ReadLP3Group(Element& e, LP3Buffer& b)
{
    ReaderTable& t = e.T;
    if (!t.AtRow() || !e.Owns())
        return false;
    b = LP3Buffer{};
    ReadEntryRows(t, e.Scenario, e.IdField, e.Id, LP3Rows, LP3Rows, [&](int32_t k) {
        const auto i = static_cast<size_t>(k);
        t.Get("AEP", b.AEP[i]);
        t.Get("PlotPositionAMS", b.PlotPosition[i]);
        t.Get("BestEst", b.BestEst[i]);
        t.Get("UpperCI", b.UpperCI[i]);
        t.Get("LowerCI", b.LowerCI[i]);
        t.Get("FractTruncated", b.FractTruncated);  // the last row's value stands
        t.Get("QLowFlow", b.QLowFlow);
    });
    return true;
}

// 10 quantile rows; the maximum flow of the group's first row.
bool ReadQuantileGroup(Element& e, std::string_view peakField, QuantileArray& q, float& flowMax)
{
    ReaderTable& t = e.T;
    if (!t.AtRow() || !e.Owns())
        return false;
    q.fill(0.0f);
    flowMax = 0.0f;
    ReadEntryRows(t, e.Scenario, e.IdField, e.Id, QuantileCount, QuantileCount, [&](int32_t k) {
        if (k == 0)
            t.Get("FlowMax", flowMax);
        t.Get(peakField, q[static_cast<size_t>(k)]);
    });
    return true;
}

// 201 duration rows; the flow step of the last row (when given) and, when `iots` is
// given, the series the rows name.
bool ReadDurationGroup(Element& e, float* fdcStep, int16_t* iots, DurationArray& flow, DurationArray& ep)
{
    ReaderTable& t = e.T;
    if (!t.AtRow() || !e.Owns())
        return false;
    flow.fill(0.0f);
    ep.fill(0.0f);
    if (fdcStep)
        *fdcStep = 0.0f;
    ReadEntryRows(t, e.Scenario, e.IdField, e.Id, DurationLevels, DurationLevels, [&](int32_t k) {
        const auto i = static_cast<size_t>(k);
        if (iots)
            t.Get("IOTS", *iots);
        if (fdcStep)
            t.Get("FDCStep", *fdcStep);
        t.Get("FlowDuration", flow[i]);
        t.Get("FlowDurationEP", ep[i]);
    });
    return true;
}

// Every subbasin or link with the rows of its table; each of its groups checks again
// that its rows are the element's own.
template <class Visit>
void ForSubbasins(ReadContext& c, ReaderTable& t, Visit visit)
{
    ForElementRows<Subbasin>(c, t, &RainmereClass::Subbasins, "SubbasinID", [&](int16_t s, Subbasin& sub) {
        Element e{t, s, "SubbasinID", sub.ID()};
        visit(e, sub);
    });
}

template <class Visit>
void ForLinks(ReadContext& c, ReaderTable& t, Visit visit)
{
    ForElementRows<Link>(c, t, &RainmereClass::Links, "LinkID", [&](int16_t s, Link& link) {
        Element e{t, s, "LinkID", link.ID()};
        visit(e, link);
    });
}

// The element's season record: made by the first seasonal table, found by the others.
std::shared_ptr<SeasonStat> SeasonRecord(RainmereClass& sc, const std::string& id, bool create)
{
    std::shared_ptr<SeasonStat> record;
    TryStep([&] {
        if (sc.SeasonStats().Contains(id))
            record = sc.SeasonStats().Item(id);
        else if (create)
            record = sc.SeasonStats().Add(id);
    });
    return record;
}

// The rows of a seasonal table. The writer stores them in the order of the season
// records, which need not be the order of the elements, so each run of rows goes to
// the element its keys name, when that element's flag says it has seasonal results;
// rows of any other element are read past and dropped.
template <bool Links, class Flag, class Groups>
void ForSeasonRows(ReadContext& c, ReaderTable& t, Flag flagged, bool create, Groups groups)
{
    const std::string_view idField = Links ? "LinkID" : "SubbasinID";
    for (int16_t s = 1; s <= c.ScenarioCount && t.AtRow(); ++s) {
        RainmereClass& sc = c.Scenario(s);
        while (t.AtRow()) {
            int16_t rowScenario = 0;
            if (t.Get("ScenarioNo", rowScenario) && rowScenario != s)
                break;
            std::string id;
            if (!t.Get(idField, id)) {
                t.Next();
                continue;
            }
            bool wanted = false;
            if constexpr (Links)
                wanted = sc.Links().Contains(id) && flagged(*sc.Links().Item(id));
            else
                wanted = sc.Subbasins().Contains(id) && flagged(*sc.Subbasins().Item(id));
            if (wanted) {
                Element e{t, s, idField, id};
                groups(e, SeasonRecord(sc, id, create));
            }
            while (t.AtRow() && t.RowBelongs(s, idField, id))
                t.Next();
        }
    }
}

// After the first seasonal table every element whose flag is set has its season record,
// also one whose rows the table lacks: the later seasonal tables then still find it.
template <bool Links, class Flag>
void AddFlaggedSeasonRecords(ReadContext& c, Flag flagged)
{
    for (int16_t s = 1; s <= c.ScenarioCount; ++s) {
        RainmereClass& sc = c.Scenario(s);
        if constexpr (Links) {
            for (const Link& link : sc.Links()) {
                if (flagged(link))
                    SeasonRecord(sc, link.ID(), true);
            }
        } else {
            for (const Subbasin& sub : sc.Subbasins()) {
                if (flagged(sub))
                    SeasonRecord(sc, sub.ID(), true);
            }
        }
    }
}

// The season of a group: its rows' SeasonNo where they give a valid one, else the count.
int32_t SeasonOfRow(ReaderTable& t, int32_t counted)
{
    int32_t season = 0;
    if (t.AtRow() && t.Get("SeasonNo", season) && season >= 1 && season <= SeasonCount)
        return season;
    return counted;
}

// ---- Tables of whole elements, subbasins and links alike ----

template <class Each>
void ReadAMSTable(ReadContext& c, const char* table, Each each)
{
    ReaderTable t(c, table);
    PeakBuffer b;
    each(t, [&](Element& e, FlowStatistics& target) {
        for (int16_t series = 1; series <= SeriesCount; ++series) {
            const int32_t n = ReadPeakGroup(e, MaxAMSRows, true, b);
            if (n < 0)
                return;
            TryStep([&] {
                target.SetFloodFrequencyAMS(series, n, b.Peak, b.Year, b.Month, b.Day, b.Hour, b.Ranked,
                                            b.PlotPosition);
            });
        }
    });
}

template <class Each>
void ReadPDSTable(ReadContext& c, const char* table, Each each)
{
    ReaderTable t(c, table);
    PeakBuffer b;
    each(t, [&](Element& e, FlowStatistics& target) {
        for (int16_t series = 1; series <= SeriesCount; ++series) {
            const int32_t n = ReadPeakGroup(e, MaxPDSRows, false, b);
            if (n < 0)
                return;
            TryStep([&] {
                target.SetFloodFrequencyPDS(series, n, b.Peak, b.Year, b.Month, b.Day, b.Ranked, b.PlotPosition);
            });
        }
    });
}

template <class Each>
void ReadQPeakTable(ReadContext& c, const char* table, const char* peakField, Each each)
{
    ReaderTable t(c, table);
    QuantileArray q{};
    each(t, [&](Element& e, FlowStatistics& target) {
        for (int16_t series = 1; series <= SeriesCount; ++series) {
            float flowMax = 0.0f;
            if (!ReadQuantileGroup(e, peakField, q, flowMax))
                return;
            TryStep([&] { target.SetFloodPeakValues(series, q, flowMax); });
        }
    });
}

void ReadLP3Series(Element& e, FlowStatistics& target)
{
    LP3Buffer b;
    for (int16_t series = 1; series <= SeriesCount; ++series) {
        if (!ReadLP3Group(e, b))
            return;
        TryStep([&] {
            target.SetLP3Stats(series, b.AEP, b.PlotPosition, b.BestEst, b.UpperCI, b.LowerCI, b.QLowFlow,
                               b.FractTruncated);
        });
    }
}

auto EachSubbasin(ReadContext& c)
{
    return [&c](ReaderTable& t, auto read) { ForSubbasins(c, t, read); };
}

auto EachLink(ReadContext& c)
{
    return [&c](ReaderTable& t, auto read) { ForLinks(c, t, read); };
}

// ---- Seasonal tables ----

// Seasonal annual maxima: the season records are made here, for the elements whose
// flag is set; `seasonFromRows` takes each group's season from its rows.
template <class ForElements>
void ReadSeasonAMS(ReaderTable& t, ForElements forElements, bool seasonFromRows)
{
    PeakBuffer b;
    forElements(true, [&](Element& e, const std::shared_ptr<SeasonStat>& record) {
        for (int16_t series = 1; series <= SeasonSeriesCount; ++series) {
            for (int32_t season = 1; season <= SeasonCount; ++season) {
                if (seasonFromRows)
                    season = SeasonOfRow(t, season);
                const int32_t n = ReadPeakGroup(e, MaxAMSRows, true, b);
                if (n < 0)
                    return;
                if (record) {
                    TryStep([&] {
                        record->SetFloodFrequencyAMS(season, series, n, b.Peak, b.Year, b.Month, b.Day, b.Hour,
                                                     b.Minute, b.Ranked, b.PlotPosition);
                    });
                }
            }
        }
    });
}

template <class ForElements>
void ReadSeasonQPeak(ForElements forElements, const char* peakField)
{
    QuantileArray q{};
    forElements(false, [&](Element& e, const std::shared_ptr<SeasonStat>& record) {
        for (int16_t series = 1; series <= SeasonSeriesCount; ++series) {
            for (int32_t season = 1; season <= SeasonCount; ++season) {
                float flowMax = 0.0f;
                if (!ReadQuantileGroup(e, peakField, q, flowMax))
                    return;
                if (record)
                    TryStep([&] { record->SetFloodPeakValues(season, series, q, flowMax); });
            }
        }
    });
}

template <class ForElements>
void ReadSeasonLP3(ReaderTable& t, ForElements forElements, int16_t firstSeries, int16_t lastSeries,
                   bool seasonFromRows)
{
    LP3Buffer b;
    forElements(false, [&](Element& e, const std::shared_ptr<SeasonStat>& record) {
        for (int16_t series = firstSeries; series <= lastSeries; ++series) {
            for (int32_t season = 1; season <= SeasonCount; ++season) {
                if (seasonFromRows)
                    season = SeasonOfRow(t, season);
                if (!ReadLP3Group(e, b))
                    return;
                if (record) {
                    TryStep([&] {
                        record->SetLP3Stats(season, series, b.AEP, b.PlotPosition, b.BestEst, b.UpperCI, b.LowerCI,
                                            b.QLowFlow, b.FractTruncated);
                    });
                }
            }
        }
    });
}

template <class ForElements>
void ReadSeasonDur(ForElements forElements, int16_t firstSeries, int16_t lastSeries)
{
    DurationArray flow{}, ep{};
    forElements(false, [&](Element& e, const std::shared_ptr<SeasonStat>& record) {
        for (int16_t series = firstSeries; series <= lastSeries; ++series) {
            for (int32_t season = 1; season <= SeasonCount; ++season) {
                if (!ReadDurationGroup(e, nullptr, nullptr, flow, ep))
                    return;
                if (record)
                    TryStep([&] { record->SetDurStats(season, series, flow, ep); });
            }
        }
    });
}

// Subbasins or links whose flag (chosen by `flagged`) is set.
template <class Flag>
auto FlaggedSubbasins(ReadContext& c, ReaderTable& t, Flag flagged)
{
    return [&c, &t, flagged](bool create, auto groups) { ForSeasonRows<false>(c, t, flagged, create, groups); };
}

template <class Flag>
auto FlaggedLinks(ReadContext& c, ReaderTable& t, Flag flagged)
{
    return [&c, &t, flagged](bool create, auto groups) { ForSeasonRows<true>(c, t, flagged, create, groups); };
}

}  // namespace

// ---- Subbasins ----

void ReadSubbasinStatFrqAMS(ReadContext& c)
{
    ReadAMSTable(c, "SubbasinStatFrqAMS", EachSubbasin(c));
}

void ReadSubbasinStatSeasonFrqAMS(ReadContext& c)
{
    ReaderTable t(c, "SubbasinStatSeasonFrqAMS");
    const auto flagged = [](const Subbasin& s) { return s.StatsSeasonComputedOutflow1; };
    // Without the table the flagged subbasins still get their (empty) records, as a
    // table without their rows gives them: the project then saves as it reads.
    if (t.Ok())
        ReadSeasonAMS(t, FlaggedSubbasins(c, t, flagged), true);
    AddFlaggedSeasonRecords<false>(c, flagged);
}

void ReadSubbasinStatFrqLP3(ReadContext& c)
{
    ReaderTable t(c, "SubbasinStatFrqLP3");
    ForSubbasins(c, t, [&](Element& e, Subbasin& sub) {
        if (sub.StatsLP3Computed)
            ReadLP3Series(e, sub);
    });
}

void ReadSubbasinStatSeasonFrqLP3(ReadContext& c)
{
    ReaderTable t(c, "SubbasinStatSeasonFrqLP3");
    if (!t.Ok())
        return;
    ReadSeasonLP3(t, FlaggedSubbasins(c, t, [](const Subbasin& s) { return s.StatsLP3SeasonComputed; }), 2, 2, true);
}

void ReadSubbasinStatFrqPDS(ReadContext& c)
{
    ReadPDSTable(c, "SubbasinStatFrqPDS", EachSubbasin(c));
}

void ReadSubbasinFloodPeakValues(ReadContext& c)
{
    ReadQPeakTable(c, "SubbasinFloodPeakValues", "QPeak", EachSubbasin(c));
}

void ReadSubbasinFloodPeakSeasonValues(ReadContext& c)
{
    ReaderTable t(c, "SubbasinFloodPeakSeasonValues");
    if (!t.Ok())
        return;
    ReadSeasonQPeak(FlaggedSubbasins(c, t, [](const Subbasin& s) { return s.StatsSeasonComputedOutflow1; }), "QPeak");
}

void ReadSubbasinStatDur(ReadContext& c)
{
    ReaderTable t(c, "SubbasinStatDur");
    DurationArray flow{}, ep{};
    ForSubbasins(c, t, [&](Element& e, Subbasin& sub) {
        float step = 0.0f;
        int16_t series = 2;  // the rows' IOTS replaces it
        if (!ReadDurationGroup(e, &step, &series, flow, ep))
            return;
        TryStep([&] { sub.SetDurStats(series, step, flow, ep); });
    });
}

// The seasonal duration curves of the subbasins are kept in the file too; reading them
// back gives the season records what they held.
void ReadSubbasinStatSeasonDur(ReadContext& c)
{
    ReaderTable t(c, "SubbasinStatSeasonDur");
    if (!t.Ok())
        return;
    ReadSeasonDur(FlaggedSubbasins(c, t, [](const Subbasin& s) { return s.StatsSeasonComputedOutflow1; }), 2, 2);
}

void ReadSeasonStatsDefs(ReadContext& c)
{
    ReaderTable t(c, "SeasonStatsDefs");
    if (!t.Ok())
        return;
    SeasonStats& seasons = c.Scenario(2).SeasonStats();
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    seasons.GetSeasons(active, start, end);
    for (size_t k = 0; k < static_cast<size_t>(SeasonCount) && t.AtRow(); ++k) {
        t.Get("Active", active[k]);
        double d = 0.0;
        const auto civil = [](double ole) {
            const db::CivilDateTime t = db::CivilFromOleDate(ole);
            return SeasonDate{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                              std::chrono::day{static_cast<unsigned>(t.day)}};
        };
        if (t.GetDate("StartDate", d) && std::isfinite(d) && d > -657435.0 && d < 2958466.0)
            start[k] = civil(d);
        if (t.GetDate("EndDate", d) && std::isfinite(d) && d > -657435.0 && d < 2958466.0)
            end[k] = civil(d);
        t.Next();
    }
    TryStep([&] { seasons.SetSeasons(active, start, end); });
}

void ReadGraphsDat(ReadContext& c)
{
    ProjectSettings& p = c.P.Settings;
    ReaderTable t(c, "GraphsDat");
    t.Get("TitleDur", p.TitleDur);
    t.Get("LegendPreDur", p.LegendPreDur);
    t.Get("LegendPostDur", p.LegendPostDur);
    t.Get("TitleFrq", p.TitleFrq);
    t.Get("LegendPreFrq", p.LegendPreFrq);
    t.Get("LegendPostFrq", p.LegendPostFrq);
    t.GetDate("GraphStartDate", p.GraphStartDate);
    t.GetDate("GraphEndDate", p.GraphEndDate);
    t.Get("GraphNodePre", p.GraphNodePre);
    t.Get("GraphNodePost", p.GraphNodePost);
    t.Get("GraphLinkPre", p.GraphLinkPre);
    t.Get("GraphLinkPost", p.GraphLinkPost);
    t.Get("Graphtype", p.GraphType);
    t.Get("ShowFlowComplianceFlag", p.ShowFlowComplianceFlag);
    t.Get("ShowLIDComplianceFlag", p.ShowLIDComplianceFlag);
}

// ---- Links ----

void ReadLinkIOStatFrqAMS(ReadContext& c)
{
    ReadAMSTable(c, "LinkIOStatFrqAMS", EachLink(c));
}

void ReadLinkIOStatSeasonFrqAMS(ReadContext& c)
{
    ReaderTable t(c, "LinkIOStatSeasonFrqAMS");
    const auto flagged = [](const Link& l) { return l.StatsSeasonComputed; };
    if (t.Ok())
        ReadSeasonAMS(t, FlaggedLinks(c, t, flagged), false);
    AddFlaggedSeasonRecords<true>(c, flagged);
}

void ReadLinkIOStatFrqPDS(ReadContext& c)
{
    ReadPDSTable(c, "LinkIOStatFrqPDS", EachLink(c));
}

void ReadLinkIOStatQPeak(ReadContext& c)
{
    ReadQPeakTable(c, "LinkIOStatQPeak", "Qpeak", EachLink(c));
}

void ReadLinkIOStatSeasonQPeak(ReadContext& c)
{
    ReaderTable t(c, "LinkIOStatSeasonQPeak");
    if (!t.Ok())
        return;
    ReadSeasonQPeak(FlaggedLinks(c, t, [](const Link& l) { return l.StatsSeasonComputed; }), "Qpeak");
}

void ReadLinkWaterLevelAMSStats(ReadContext& c)
{
    ReaderTable t(c, "LinkWaterLevelAMSStats");
    std::vector<float> wl(MaxWLRows), ranked(MaxWLRows), plot(MaxWLRows);
    std::vector<int32_t> year(MaxWLRows), month(MaxWLRows), day(MaxWLRows);
    ForLinks(c, t, [&](Element& e, Link& link) {
        if (!t.AtRow() || !e.Owns())
            return;
        int32_t n = 0;
        if (!GetRowCount(t, "NumberWL", n))
            return;
        if (n == 0) {
            t.Next();
        } else {
            const auto kept = static_cast<size_t>(std::min(n, MaxWLRows));
            for (auto* v : {&wl, &ranked, &plot})
                std::fill_n(v->begin(), kept, 0.0f);
            for (auto* v : {&year, &month, &day})
                std::fill_n(v->begin(), kept, 0);
            ReadEntryRows(t, e.Scenario, e.IdField, e.Id, n, MaxWLRows, [&](int32_t k) {
                const auto i = static_cast<size_t>(k);
                t.Get("YearWL", year[i]);
                t.Get("MonthWL", month[i]);
                t.Get("DayWL", day[i]);
                t.Get("PlotPositionWL", plot[i]);
                t.Get("WL", wl[i]);
                t.Get("RankedWL", ranked[i]);
            });
        }
        const int32_t kept = std::min(n, MaxWLRows);
        TryStep([&] { link.SetWLFrqStats(kept, wl, year, month, day, ranked, plot); });
    });
}

void ReadLinkWaterLevelQuantileStats(ReadContext& c)
{
    ReaderTable t(c, "LinkWaterLevelQuantileStats");
    QuantileArray q{};
    ForLinks(c, t, [&](Element& e, Link& link) {
        if (!t.AtRow() || !e.Owns())
            return;
        q.fill(0.0f);
        float maxWSEL = 0.0f;
        ReadEntryRows(t, e.Scenario, e.IdField, e.Id, QuantileCount, QuantileCount, [&](int32_t k) {
            t.Get("WLQuantile", q[static_cast<size_t>(k)]);
            t.Get("MaxWSEL", maxWSEL);  // the last row's value stands
        });
        TryStep([&] { link.SetWLQuantileStats(q, maxWSEL); });
    });
}

void ReadLinkIOStatFrqLP3(ReadContext& c)
{
    ReaderTable t(c, "LinkIOStatFrqLP3");
    ForLinks(c, t, [&](Element& e, Link& link) {
        if (link.StatsLP3Computed)
            ReadLP3Series(e, link);
    });
}

void ReadLinkIOStatSeasonFrqLP3(ReadContext& c)
{
    ReaderTable t(c, "LinkIOStatSeasonFrqLP3");
    if (!t.Ok())
        return;
    ReadSeasonLP3(t, FlaggedLinks(c, t, [](const Link& l) { return l.StatsSeasonLP3Computed; }), 1, SeasonSeriesCount,
                  false);
}

void ReadLinkIOStatDur(ReadContext& c)
{
    ReaderTable t(c, "LinkIOStatDur");
    DurationArray flow{}, ep{};
    static constexpr int16_t kSeries[] = {1, 2, 3, 7};
    ForLinks(c, t, [&](Element& e, Link& link) {
        for (int16_t series : kSeries) {
            float step = 0.0f;
            if (!ReadDurationGroup(e, &step, nullptr, flow, ep))
                return;
            TryStep([&] { link.SetDurStats(series, step, flow, ep); });
        }
    });
}

void ReadLinkIOStatSeasonDur(ReadContext& c)
{
    ReaderTable t(c, "LinkIOStatSeasonDur");
    if (!t.Ok())
        return;
    ReadSeasonDur(FlaggedLinks(c, t, [](const Link& l) { return l.StatsSeasonComputed; }), 1, SeasonSeriesCount);
}

}  // namespace rainmere::projectfile
