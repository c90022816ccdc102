// Flood-frequency, log-Pearson type III and flow-duration results of the subbasin and
// link series, seasonal ones included. Positions within an array are not stored: the
// rows of one array follow each other in ascending position.
#include "projectfile/writer/WriteError.h"
#include "projectfile/writer/WriterTables.h"

#include "model/Project.h"

#include <string>
#include <string_view>
#include <vector>

namespace rainmere::projectfile {
namespace {

// Room for the largest series any store holds.
struct PeakBuffer {
    std::vector<float> Peak = std::vector<float>(MaxPDSRows);
    std::vector<float> Ranked = std::vector<float>(MaxPDSRows);
    std::vector<float> PlotPosition = std::vector<float>(MaxPDSRows);
    std::vector<int32_t> Year = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Month = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Day = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Hour = std::vector<int32_t>(MaxPDSRows);
    std::vector<int32_t> Minute = std::vector<int32_t>(MaxPDSRows);
};

struct LP3Buffer {
    LP3Array AEP{}, PlotPosition{}, BestEst{}, UpperCI{}, LowerCI{};
    float QLowFlow = 0.0f, FractTruncated = 0.0f;
};

// The keys that begin every row of a statistics table.
struct RowKeys {
    std::string_view IdField;  // "SubbasinID" or "LinkID"
    int16_t Scenario;
    const std::string& Id;
    int16_t Iots;
    int32_t Season;  // 0: a table without SeasonNo

    TableRows& Put(TableRows& t) const
    {
        t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", Scenario).Text(IdField, Id);
        if (Season > 0)
            t.Long("SeasonNo", Season);
        return t.Long("IOTS", Iots);
    }
};

void CheckCount(int32_t n, int32_t capacity, const char* what, const std::string& id)
{
    if (n < 0 || n > capacity) {
        throw ProjectWriteError(std::string(what) + " of " + id + ": count " + std::to_string(n) + " outside 0 to " +
                                std::to_string(capacity));
    }
}

void AddAMSRows(TableRows& t, const RowKeys& k, int32_t n, const PeakBuffer& b)
{
    CheckCount(n, MaxAMSRows, "Annual maxima", k.Id);
    if (n == 0) {
        k.Put(t).Long("NumberAMS", 0);
        t.Append();
        return;
    }
    for (int32_t j = 0; j < n; ++j) {
        const auto i = static_cast<size_t>(j);
        k.Put(t).Long("NumberAMS", n).Long("YearAMS", b.Year[i]).Long("MonthAMS", b.Month[i]).Long("DayAMS", b.Day[i]);
        t.Long("HourAMS", b.Hour[i]).Single("PlotPositionAMS", b.PlotPosition[i]).Single("AMS", b.Peak[i]);
        t.Single("RankedAMS", b.Ranked[i]);
        t.Append();
    }
}

void AddPDSRows(TableRows& t, const RowKeys& k, int32_t n, const PeakBuffer& b)
{
    CheckCount(n, MaxPDSRows, "Partial-duration peaks", k.Id);
    if (n == 0) {
        k.Put(t).Long("NumberPDS", 0);
        t.Append();
        return;
    }
    for (int32_t j = 0; j < n; ++j) {
        const auto i = static_cast<size_t>(j);
        k.Put(t).Long("NumberPDS", n).Long("YearPDS", b.Year[i]).Long("MonthPDS", b.Month[i]).Long("DayPDS", b.Day[i]);
        t.Single("PDS", b.Peak[i]).Single("PlotPositionPDS", b.PlotPosition[i]).Single("RankedPDS", b.Ranked[i]);
        t.Append();
    }
}

void AddLP3Rows(TableRows& t, const RowKeys& k, const LP3Buffer& b)
{
    for (size_t j = 0; j < static_cast<size_t>(LP3Rows); ++j) {
        k.Put(t).Single("AEP", b.AEP[j]).Single("PlotPositionAMS", b.PlotPosition[j]).Single("BestEst", b.BestEst[j]);
        t.Single("UpperCI", b.UpperCI[j]).Single("LowerCI", b.LowerCI[j]);
        t.Single("FractTruncated", b.FractTruncated).Single("QLowFlow", b.QLowFlow);
        t.Append();
    }
}

void AddQuantileRows(TableRows& t, const RowKeys& k, std::string_view peakField, const QuantileArray& q, float flowMax)
{
    for (float value : q) {
        k.Put(t).Single(peakField, value).Single("FlowMax", flowMax);
        t.Append();
    }
}

// fdcStep < 0: a seasonal curve, which has no flow step; FDCStep stays empty.
void AddDurationRows(TableRows& t, const RowKeys& k, float fdcStep, const DurationArray& flow, const DurationArray& ep)
{
    for (size_t i = 0; i < static_cast<size_t>(DurationLevels); ++i) {
        k.Put(t);
        if (fdcStep >= 0.0f)
            t.Single("FDCStep", fdcStep);
        t.Single("FlowDurationEP", ep[i]).Single("FlowDuration", flow[i]);
        t.Append();
    }
}

void GetAMS(const FlowStatistics& e, int16_t series, int32_t& n, PeakBuffer& b)
{
    e.GetFloodFrequencyAMS(series, n, std::span(b.Peak).first(MaxAMSRows), std::span(b.Year).first(MaxAMSRows),
                           std::span(b.Month).first(MaxAMSRows), std::span(b.Day).first(MaxAMSRows),
                           std::span(b.Hour).first(MaxAMSRows), std::span(b.Ranked).first(MaxAMSRows),
                           std::span(b.PlotPosition).first(MaxAMSRows));
}

void GetAMS(const SeasonStat& e, int32_t season, int16_t series, int32_t& n, PeakBuffer& b)
{
    e.GetFloodFrequencyAMS(season, series, n, std::span(b.Peak).first(MaxAMSRows), std::span(b.Year).first(MaxAMSRows),
                           std::span(b.Month).first(MaxAMSRows), std::span(b.Day).first(MaxAMSRows),
                           std::span(b.Hour).first(MaxAMSRows), std::span(b.Minute).first(MaxAMSRows),
                           std::span(b.Ranked).first(MaxAMSRows), std::span(b.PlotPosition).first(MaxAMSRows));
}

void GetPDS(const FlowStatistics& e, int16_t series, int32_t& n, PeakBuffer& b)
{
    e.GetFloodFrequencyPDS(series, n, b.Peak, b.Year, b.Month, b.Day, b.Ranked, b.PlotPosition);
}

void GetLP3(const FlowStatistics& e, int16_t series, LP3Buffer& b)
{
    e.GetLP3Stats(series, b.AEP, b.PlotPosition, b.BestEst, b.UpperCI, b.LowerCI, b.QLowFlow, b.FractTruncated);
}

void GetLP3(const SeasonStat& e, int32_t season, int16_t series, LP3Buffer& b)
{
    e.GetLP3Stats(season, series, b.AEP, b.PlotPosition, b.BestEst, b.UpperCI, b.LowerCI, b.QLowFlow, b.FractTruncated);
}

// The season records of the scenario's subbasins ("Sub") or links ("Lnk"), in the
// order of the season collection. A record whose element no longer exists in the
// scenario is left out: its results belong to nothing a reader could tie them to.
template <class Visit>
void ForSeasonRecords(const RainmereClass& sc, std::string_view prefix, Visit visit)
{
    const bool subbasins = prefix == "Sub";
    for (const SeasonStat& record : sc.SeasonStats()) {
        const std::string& id = record.ID();
        if (id.compare(0, prefix.size(), prefix) != 0)
            continue;
        const bool exists = subbasins ? sc.Subbasins().Contains(id) : sc.Links().Contains(id);
        if (exists)
            visit(record);
    }
}

// ---- Tables of whole records, for subbasins and links alike ----

template <class Collection>
void WriteAMS(const WriteContext& c, const char* table, const char* idField,
              Collection& (RainmereClass::*elements)() const)
{
    TableRows t(c.Db, table);
    PeakBuffer b;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const auto& e : (c.Scenario(s).*elements)()) {
            for (int16_t series = 1; series <= SeriesCount; ++series) {
                int32_t n = 0;
                GetAMS(e, series, n, b);
                AddAMSRows(t, RowKeys{idField, s, e.ID(), series, 0}, n, b);
            }
        }
    }
}

template <class Collection>
void WritePDS(const WriteContext& c, const char* table, const char* idField,
              Collection& (RainmereClass::*elements)() const)
{
    TableRows t(c.Db, table);
    PeakBuffer b;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const auto& e : (c.Scenario(s).*elements)()) {
            for (int16_t series = 1; series <= SeriesCount; ++series) {
                int32_t n = 0;
                GetPDS(e, series, n, b);
                AddPDSRows(t, RowKeys{idField, s, e.ID(), series, 0}, n, b);
            }
        }
    }
}

template <class Collection>
void WriteLP3(const WriteContext& c, const char* table, const char* idField,
              Collection& (RainmereClass::*elements)() const)
{
    TableRows t(c.Db, table);
    LP3Buffer b;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const auto& e : (c.Scenario(s).*elements)()) {
            if (!e.StatsLP3Computed)
                continue;
            for (int16_t series = 1; series <= SeriesCount; ++series) {
                GetLP3(e, series, b);
                AddLP3Rows(t, RowKeys{idField, s, e.ID(), series, 0}, b);
            }
        }
    }
}

template <class Collection>
void WriteQPeak(const WriteContext& c, const char* table, const char* idField, const char* peakField,
                Collection& (RainmereClass::*elements)() const)
{
    TableRows t(c.Db, table);
    QuantileArray q{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const auto& e : (c.Scenario(s).*elements)()) {
            for (int16_t series = 1; series <= SeriesCount; ++series) {
                float flowMax = 0.0f;
                e.GetFloodPeakValues(series, q, flowMax);
                AddQuantileRows(t, RowKeys{idField, s, e.ID(), series, 0}, peakField, q, flowMax);
            }
        }
    }
}

template <class Collection>
void WriteDur(const WriteContext& c, const char* table, const char* idField, std::span<const int16_t> seriesList,
              Collection& (RainmereClass::*elements)() const)
{
    TableRows t(c.Db, table);
    DurationArray flow{}, ep{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const auto& e : (c.Scenario(s).*elements)()) {
            for (int16_t series : seriesList) {
                float step = 0.0f;
                e.GetDurStats(series, step, flow, ep);
                AddDurationRows(t, RowKeys{idField, s, e.ID(), series, 0}, step, flow, ep);
            }
        }
    }
}

// ---- Seasonal tables ----

void WriteSeasonAMS(const WriteContext& c, const char* table, const char* idField, std::string_view prefix)
{
    TableRows t(c.Db, table);
    PeakBuffer b;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        ForSeasonRecords(c.Scenario(s), prefix, [&](const SeasonStat& r) {
            for (int16_t series = 1; series <= SeasonSeriesCount; ++series) {
                for (int32_t season = 1; season <= SeasonCount; ++season) {
                    int32_t n = 0;
                    GetAMS(r, season, series, n, b);
                    AddAMSRows(t, RowKeys{idField, s, r.ID(), series, season}, n, b);
                }
            }
        });
    }
}

void WriteSeasonQPeak(const WriteContext& c, const char* table, const char* idField, const char* peakField,
                      std::string_view prefix)
{
    TableRows t(c.Db, table);
    QuantileArray q{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        ForSeasonRecords(c.Scenario(s), prefix, [&](const SeasonStat& r) {
            for (int16_t series = 1; series <= SeasonSeriesCount; ++series) {
                for (int32_t season = 1; season <= SeasonCount; ++season) {
                    float flowMax = 0.0f;
                    r.GetFloodPeakValues(season, series, q, flowMax);
                    AddQuantileRows(t, RowKeys{idField, s, r.ID(), series, season}, peakField, q, flowMax);
                }
            }
        });
    }
}

void WriteSeasonDur(const WriteContext& c, const char* table, const char* idField, int16_t firstSeries,
                    int16_t lastSeries, std::string_view prefix)
{
    TableRows t(c.Db, table);
    DurationArray flow{}, ep{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        ForSeasonRecords(c.Scenario(s), prefix, [&](const SeasonStat& r) {
            for (int16_t series = firstSeries; series <= lastSeries; ++series) {
                for (int32_t season = 1; season <= SeasonCount; ++season) {
                    r.GetDurStats(season, series, flow, ep);
                    AddDurationRows(t, RowKeys{idField, s, r.ID(), series, season}, -1.0f, flow, ep);
                }
            }
        });
    }
}

constexpr int16_t kSubbasinDurSeries[] = {2};
constexpr int16_t kLinkDurSeries[] = {1, 2, 3, 7};

}  // namespace

// ---- Subbasins ----

void WriteSubbasinStatFrqAMS(const WriteContext& c)
{
    WriteAMS(c, "SubbasinStatFrqAMS", "SubbasinID", &RainmereClass::Subbasins);
}
void WriteSubbasinStatSeasonFrqAMS(const WriteContext& c)
{
    WriteSeasonAMS(c, "SubbasinStatSeasonFrqAMS", "SubbasinID", "Sub");
}
void WriteSubbasinStatFrqLP3(const WriteContext& c)
{
    WriteLP3(c, "SubbasinStatFrqLP3", "SubbasinID", &RainmereClass::Subbasins);
}

void WriteSubbasinStatSeasonFrqLP3(const WriteContext& c)
{
    TableRows t(c.Db, "SubbasinStatSeasonFrqLP3");
    LP3Buffer b;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        const RainmereClass& sc = c.Scenario(s);
        for (const Subbasin& sub : sc.Subbasins()) {
            if (!sub.StatsLP3SeasonComputed || !sc.SeasonStats().Contains(sub.ID()))
                continue;
            const auto record = sc.SeasonStats().Item(sub.ID());
            for (int32_t season = 1; season <= SeasonCount; ++season) {
                GetLP3(*record, season, 2, b);
                AddLP3Rows(t, RowKeys{"SubbasinID", s, record->ID(), 2, season}, b);
            }
        }
    }
}

void WriteSubbasinStatFrqPDS(const WriteContext& c)
{
    WritePDS(c, "SubbasinStatFrqPDS", "SubbasinID", &RainmereClass::Subbasins);
}
void WriteSubbasinStatDur(const WriteContext& c)
{
    WriteDur(c, "SubbasinStatDur", "SubbasinID", kSubbasinDurSeries, &RainmereClass::Subbasins);
}
void WriteSubbasinStatSeasonDur(const WriteContext& c)
{
    WriteSeasonDur(c, "SubbasinStatSeasonDur", "SubbasinID", 2, 2, "Sub");
}
void WriteSubbasinFloodPeakValues(const WriteContext& c)
{
    WriteQPeak(c, "SubbasinFloodPeakValues", "SubbasinID", "QPeak", &RainmereClass::Subbasins);
}
void WriteSubbasinFloodPeakSeasonValues(const WriteContext& c)
{
    WriteSeasonQPeak(c, "SubbasinFloodPeakSeasonValues", "SubbasinID", "QPeak", "Sub");
}

// ---- Links ----

void WriteLinkIOStatFrqAMS(const WriteContext& c)
{
    WriteAMS(c, "LinkIOStatFrqAMS", "LinkID", &RainmereClass::Links);
}
void WriteLinkIOStatFrqLP3(const WriteContext& c)
{
    WriteLP3(c, "LinkIOStatFrqLP3", "LinkID", &RainmereClass::Links);
}
void WriteLinkIOStatSeasonFrqAMS(const WriteContext& c)
{
    WriteSeasonAMS(c, "LinkIOStatSeasonFrqAMS", "LinkID", "Lnk");
}

void WriteLinkIOStatSeasonFrqLP3(const WriteContext& c)
{
    TableRows t(c.Db, "LinkIOStatSeasonFrqLP3");
    LP3Buffer b;
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        const RainmereClass& sc = c.Scenario(s);
        for (const Link& link : sc.Links()) {
            if (!link.StatsSeasonLP3Computed || !sc.SeasonStats().Contains(link.ID()))
                continue;
            const auto record = sc.SeasonStats().Item(link.ID());
            for (int16_t series = 1; series <= SeasonSeriesCount; ++series) {
                for (int32_t season = 1; season <= SeasonCount; ++season) {
                    GetLP3(*record, season, series, b);
                    AddLP3Rows(t, RowKeys{"LinkID", s, record->ID(), series, season}, b);
                }
            }
        }
    }
}

void WriteLinkIOStatFrqPDS(const WriteContext& c)
{
    WritePDS(c, "LinkIOStatFrqPDS", "LinkID", &RainmereClass::Links);
}
void WriteLinkIOStatQPeak(const WriteContext& c)
{
    WriteQPeak(c, "LinkIOStatQPeak", "LinkID", "Qpeak", &RainmereClass::Links);
}
void WriteLinkIOStatSeasonQPeak(const WriteContext& c)
{
    WriteSeasonQPeak(c, "LinkIOStatSeasonQPeak", "LinkID", "Qpeak", "Lnk");
}
void WriteLinkIOStatDur(const WriteContext& c)
{
    WriteDur(c, "LinkIOStatDur", "LinkID", kLinkDurSeries, &RainmereClass::Links);
}
void WriteLinkIOStatSeasonDur(const WriteContext& c)
{
    WriteSeasonDur(c, "LinkIOStatSeasonDur", "LinkID", 1, SeasonSeriesCount, "Lnk");
}

}  // namespace rainmere::projectfile
