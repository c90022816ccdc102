#pragma once
// The working set of one series that the statistics tables of the report print: annual
// maxima with their dates, ranked maxima with plotting positions, flood quantiles,
// log-Pearson type III best estimates and the flow-duration curve. Filled from a
// subbasin or link (any series) or from a seasonal record (one season and series)
// immediately before a table block prints it.

#include "model/FlowStatistics.h"
#include "model/ModelTypes.h"
#include "model/SeasonStat.h"

#include <array>
#include <cstdint>
#include <string>

namespace rainmere::report {

// A quantile or estimate the record is too short for.
inline constexpr float MissingValue = 99999.0f;

// A printed row of a quantile table and its label.
struct LabelRow {
    int row;  // 1-based row of the stored quantiles
    const char* label;
};
// The flood quantile rows that print (rows 1 and 9 never do), labelled by recurrence
// interval (13 characters) and by exceedance probability.
inline constexpr std::array<LabelRow, 8> FloodIntervalRows{{{2, "2-Year       "},
                                                            {3, "5-Year       "},
                                                            {4, "10-Year      "},
                                                            {5, "25-Year      "},
                                                            {6, "50-Year      "},
                                                            {7, "100-Year     "},
                                                            {8, "200-Year     "},
                                                            {10, "500-Year     "}}};
inline constexpr std::array<LabelRow, 8> FloodProbabilityRows{
    {{2, "0.500"}, {3, "0.200"}, {4, "0.100"}, {5, "0.040"}, {6, "0.020"}, {7, "0.010"}, {8, "0.005"}, {10, "0.002"}}};

// A date of the tables: month and day with two digits, the year with four (01/15/1972).
std::string MonthDayYear(int32_t month, int32_t day, int32_t year);

struct SeriesTables {
    int32_t NumberAMS = 0;  // 0..MaxAMSRows
    std::array<float, MaxAMSRows> AMS{}, Ranked{}, PlotPosition{};
    std::array<int32_t, MaxAMSRows> Year{}, Month{}, Day{}, Hour{}, Minute{};
    QuantileArray QPeak{};
    float FlowMax = 0.0f;
    float FDCStep = 0.0f;
    DurationArray FlowDuration{}, FlowDurationEP{};
    LP3Array LP3BestEst{};

    // The annual maxima, quantiles and duration curve of series `series`; with withLP3
    // also the log-Pearson best estimates (left 0 otherwise).
    void Fill(const FlowStatistics& element, int16_t series, bool withLP3);
    // The same of one season of a seasonal record (it has no log-Pearson table here).
    void Fill(const SeasonStat& record, int32_t season, int16_t series);

    // Rows 1..NumberAMS exist; a count outside 0..MaxAMSRows is read as the nearest.
    int32_t Rows() const;
};

}  // namespace rainmere::report
