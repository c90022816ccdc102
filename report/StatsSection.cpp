// The flood frequency and duration statistics section, the seasonal statistics
// section, and the table blocks they share.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

#include <algorithm>
#include <array>

namespace rainmere::report {

namespace {

const std::string Equals38 = Rule('=', 38);
const std::string Equals30 = Rule('=', 30);
const char* const ShortRecordNote = "** Record too Short to Compute Peak Discharge for These Recurrence Intervals";

constexpr std::array<LabelRow, 8> LP3Rows{{{5, "2-Year       "},
                                           {6, "5-Year       "},
                                           {8, "20-Year      "},
                                           {9, "25-Year      "},
                                           {10, "50-Year      "},
                                           {11, "100-Year      "},
                                           {12, "200-Year      "},
                                           {13, "500-Year      "}}};
constexpr std::array<LabelRow, 10> WSELRows{{{1, "1.05-Year"},
                                             {2, "1.11-Year"},
                                             {3, "1.25-Year"},
                                             {4, "2.00-Year"},
                                             {5, "3.33-Year"},
                                             {6, "   5-Year"},
                                             {7, "  10-Year"},
                                             {8, "  25-Year"},
                                             {9, "  50-Year"},
                                             {10, "100-Year"}}};

// Annual and ranked maxima (flows and water levels).
std::string Peak(float v)
{
    if (v < 0.00001f)
        return "0.000";
    if (v < 0.1f)
        return FormatNumber(v, "0.000E+00");
    return FormatNumber(v, "##0.000");
}

// Flood quantiles, log-Pearson estimates and water-level quantiles.
std::string Quantile(float v)
{
    if (v == MissingValue)
        return "**";
    if (v < 0.1f)
        return FormatNumber(v, "0.000E+00");
    return FormatNumber(v, "##0.000");
}

std::string DurationLevel(float v)
{
    return FormatNumber(v, v < 0.1f ? "0.000E+00" : "0.000      ");
}

// The seasonal exceedance probability of a plotting position, one over it; a position
// that is not positive has none.
std::string Exceedance(float plotPosition)
{
    if (!(plotPosition > 0.0f))
        return "**";
    return FormatNumber(1.0f / plotPosition, "0.0000");
}

void WriteScenarioLine(ReportWriter& w, const RainmereClass& scenario)
{
    w.RT("");
    WriteBold(w, ScenarioLine(scenario.ScenarioName));
}

// The link series of both sections: flag of the statistics, series, header ending.
struct LinkSeries {
    bool Link::*computed;
    bool Link::*seasonComputed;
    int16_t series;
    int32_t pocStatus;  // the point of compliance on this series leaves it to the compliance section
    const char* ending;
};
constexpr std::array<LinkSeries, 3> LinkSeriesList{
    {{&Link::StatsComputedInflow, &Link::StatsSeasonComputedInflow, 1, 1, " **********    Link Inflow Frequency Stats"},
     {&Link::StatsComputedOutflow1, &Link::StatsSeasonComputedOutflow1, 2, 2,
      " **********    Link Outflow 1 Frequency Stats"},
     {&Link::StatsComputedOutflow2, &Link::StatsSeasonComputedOutflow2, 3, -1,
      " **********    Link Outflow 2 Frequency Stats"}}};

}  // namespace

void WriteSubbasinLinkStats(ReportWriter& w, const SeriesTables& t, std::int16_t outputLevel, bool RecurrInterval,
                            bool LP3Write)
{
    const int32_t rows = t.Rows();
    if (outputLevel == 3) {
        w.RT("Annual Maxima Discharge  ");
        w.RT("Max Date" + Tabs(2) + "Discharge (cfs) ");
        w.RT(Equals38);
        for (int32_t r = 0; r < rows; ++r)
            w.RT(MonthDayYear(t.Month[r], t.Day[r], t.Year[r]) + " Hr: " + FormatNumber(t.Hour[r], "00") + Tabs(1) +
                 Peak(t.AMS[r]));
        w.RT("");
        w.RT("Ranked Annual Maxima Discharge (cfs) ");
        if (RecurrInterval) {
            w.RT("Tr (Years)" + Tabs(1) + "Q (cfs) ");
        } else {
            w.RT("  Annual");
            w.RT("Exceedance");
            w.RT("Probability" + Tabs(1) + "Q (cfs) ");
        }
        w.RT(Equals30);
        for (int32_t r = 0; r < rows; ++r) {
            const std::string position =
                RecurrInterval ? FormatNumber(t.PlotPosition[r], "0.000") : Exceedance(t.PlotPosition[r]);
            w.RT(" " + position + Tabs(2) + Peak(t.Ranked[r]));
        }
        w.RT("");
        w.RT("        Duration Data ");
        w.RT("Discharge" + Tabs(1) + "Exceedance ");
        w.RT(" (cfs)" + Tabs(2) + "Probability ");
        w.RT(Equals30);
        for (int k = 0; k < DurationLevels; ++k)
            w.RT("   " + DurationLevel(t.FlowDuration[k]) + Tabs(1) + FormatNumber(t.FlowDurationEP[k], "0.0000E+00"));
        w.RT("");
    }

    if (RecurrInterval) {
        w.RT(" Flood Frequency Data (cfs)");
        w.RT(" (Recurrence Interval Computed Using Gringorten Plotting Position)");
        w.RT("Tr (yrs)        Flood Peak (cfs)");
    } else {
        w.RT(" Flood Frequency Data(cfs)");
        w.RT(" (Exceedance Probability Computed Using Gringorten Plotting Position)");
        w.RT("  Annual");
        w.RT("Exceedance");
        w.RT("Probability     Flood Peak (cfs)");
    }
    w.RT(Equals38);
    bool isShort = false;
    for (const LabelRow& q : RecurrInterval ? FloodIntervalRows : FloodProbabilityRows) {
        const float v = t.QPeak[q.row - 1];
        isShort = isShort || v == MissingValue;
        w.RT("   " + std::string(q.label) + Tabs(1) + Quantile(v));
    }
    if (isShort)
        w.RT(ShortRecordNote);
    w.RT("");
    w.RT("");

    if (LP3Write) {
        w.RT(" Flood Frequency Data (cfs)");
        w.RT(" (Recurrence Interval Computed Using Log Pearson Distribution According to Bulletin 17B)");
        w.RT("Tr (yrs)        Flood Peak (cfs)");
        w.RT(Equals38);
        for (const LabelRow& q : LP3Rows)
            w.RT("   " + std::string(q.label) + Tabs(1) + Quantile(t.LP3BestEst[q.row - 1]));
        w.RT("");
        w.RT("");
    }
}

void WriteLinkWSELStats(ReportWriter& w, const Link& link, std::int16_t outputLevel)
{
    std::array<float, MaxWLRows> wl{}, ranked{}, position{};
    std::array<int32_t, MaxWLRows> year{}, month{}, day{};
    int32_t count = 0;
    link.GetWLFrqStats(count, wl, year, month, day, ranked, position);
    QuantileArray quantile{};
    float maxWSEL = 0.0f;
    link.GetWLQuantileStats(quantile, maxWSEL);
    const int32_t rows = std::clamp<int32_t>(count, 0, MaxWLRows);

    if (outputLevel == 3) {
        w.RT("Annual Maxima WSEL  ");
        w.RT("Max Date" + Tabs(2) + "WSEL (ft) ");
        w.RT(Equals38);
        for (int32_t r = 0; r < rows; ++r)
            w.RT(MonthDayYear(month[r], day[r], year[r]) + Tabs(2) + Peak(wl[r]));
        w.RT("");
        w.RT("Ranked Annual Maxima Water Surface Elevation (ft) ");
        w.RT("Tr (Years)" + Tabs(1) + "WSEL (ft) ");
        w.RT(Equals30);
        for (int32_t r = 0; r < rows; ++r)
            w.RT(" " + FormatNumber(position[r], "0.000") + Tabs(2) + Peak(ranked[r]));
        w.RT("");
    }
    w.RT(" WSEL Frequency Data(ft)");
    w.RT(" (Recurrence Interval Computed Using Gringorten Plotting Position)");
    w.RT("Tr (yrs)        WSEL Peak (ft)");
    w.RT(Equals38);
    bool isShort = false;
    for (const LabelRow& q : WSELRows) {
        // The level library marks a level it could not compute with its own value, which
        // is no level: printed and noted as a quantile the record is too short for.
        const float v = quantile[q.row - 1] == LevelNotComputed ? MissingValue : quantile[q.row - 1];
        isShort = isShort || v == MissingValue;
        w.RT("   " + std::string(q.label) + Tabs(1) + Quantile(v));
    }
    if (isShort)
        w.RT(ShortRecordNote);
    w.RT("");
    w.RT("");
}

void StatsOut(const Project& project, ReportWriter& w)
{
    const std::int16_t level = project.Settings.ReportOutputLevel;
    w.RT("");
    WriteBold(w, "**********************FLOOD FREQUENCY AND DURATION STATISTICS*******************");
    SeriesTables t;
    for (int16_t n = 1; n <= project.Settings.ScenarioCount && n <= 2; ++n) {
        const RainmereClass& scenario = project.ProjectScenarios(n);
        WriteScenarioLine(w, scenario);
        w.RT("Number of Subbasins:  " + IntText(scenario.Subbasins().Count()));
        w.RT("Number of Links:  " + IntText(scenario.Links().Count()));
        w.RT("");
        if (level <= 1)
            continue;
        for (const Subbasin& sub : scenario.Subbasins()) {
            if (sub.POCStatus != 0 || !sub.StatsComputedOutflow1)
                continue;
            WriteBold(w, "********** Subbasin: " + sub.SubbasinName + " **********");
            t.Fill(sub, 2, sub.StatsLP3Computed);
            w.RT("");
            WriteSubbasinLinkStats(w, t, level, true, sub.StatsLP3Computed);
        }
        for (const Link& link : scenario.Links()) {
            for (const LinkSeries& s : LinkSeriesList) {
                if (!(link.*s.computed) || link.POCStatus == s.pocStatus)
                    continue;
                t.Fill(link, s.series, link.StatsLP3Computed);
                w.RT("");
                w.RT("********** Link: " + link.LinkName + s.ending);
                WriteSubbasinLinkStats(w, t, level, true, link.StatsLP3Computed);
            }
            if (link.StatsComputedWSEL) {
                w.RT("");
                w.RT("********** Link: " + link.LinkName + " **********    Link WSEL Stats");
                WriteLinkWSELStats(w, link, level);
            }
        }
    }
}

void SeasonStatsOut(const Project& project, ReportWriter& w)
{
    const std::int16_t level = project.Settings.ReportOutputLevel;
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    project.ProjectScenarios(2).SeasonStats().GetSeasons(active, start, end);
    auto seasonLine = [&](int s) {
        return "               Season: " + IntText(unsigned(start[s].month())) + "/" +
               IntText(unsigned(start[s].day())) + " - " + IntText(unsigned(end[s].month())) + "/" +
               IntText(unsigned(end[s].day()));
    };

    w.RT("");
    WriteBold(w, "**********************SEASONAL FLOOD FREQUENCY AND DURATION STATISTICS*******************");
    SeriesTables t;
    for (int16_t n = 1; n <= project.Settings.ScenarioCount && n <= 2; ++n) {
        const RainmereClass& scenario = project.ProjectScenarios(n);
        const SeasonStats& records = scenario.SeasonStats();
        WriteScenarioLine(w, scenario);
        for (const Subbasin& sub : scenario.Subbasins()) {
            if (!sub.StatsSeasonComputedOutflow1)
                continue;
            if (!records.Contains(sub.ID())) {
                WriteMissing(w, "Seasonal Statistics Not Found for Subbasin: " + sub.SubbasinName);
                continue;
            }
            const auto record = records.Item(sub.ID());
            WriteBold(w, "********** Subbasin: " + sub.SubbasinName + " **********");
            for (int s = 0; s < SeasonCount; ++s) {
                if (active[s] != 1)
                    continue;
                w.RT(seasonLine(s));
                t.Fill(*record, s + 1, 2);
                w.RT("");
                WriteSubbasinLinkStats(w, t, level, false, false);
            }
        }
        for (const Link& link : scenario.Links()) {
            for (const LinkSeries& series : LinkSeriesList) {
                if (!(link.*series.seasonComputed))
                    continue;
                if (!records.Contains(link.ID())) {
                    WriteMissing(w, "Seasonal Statistics Not Found for Link: " + link.LinkName);
                    break;
                }
                const auto record = records.Item(link.ID());
                w.RT("");
                WriteBold(w, "********** Link: " + link.LinkName + series.ending);
                for (int s = 0; s < SeasonCount; ++s) {
                    if (active[s] != 1)
                        continue;
                    w.RT(seasonLine(s) + " **********");
                    t.Fill(*record, s + 1, series.series);
                    WriteSubbasinLinkStats(w, t, level, false, false);
                }
            }
        }
    }
}

}  // namespace rainmere::report
