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

namespace rainmere::report {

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
