#pragma once
// One element's seasonal results: for every season 1 to 12 and series 1 to 3 (numbered
// as the element's series: 1 inflow, 2 outflow) the annual-maximum and partial-duration
// peaks (with hour and minute), the quantiles with the largest flow, a duration curve
// without a flow step, and the log-Pearson type III results.
//
// A season outside 1..12, a series outside 1..3, a count outside 0..capacity or an
// argument array shorter than the count is refused with OutOfRange, nothing stored.

#include "ElementId.h"
#include "ModelTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rainmere {

class SeasonStat {
public:
    std::string LinkSubName;  // "New " followed by the ID; nothing reads it

    const std::string& ID() const { return id_.Get(); }
    void ID(const std::string& strNew) { id_.Set(strNew); }

    void SetFloodFrequencyAMS(int32_t SeasonNo, int16_t lnkIOTS, int32_t NumberAMSin, std::span<const float> AMSin,
                              std::span<const int32_t> YearAMSin, std::span<const int32_t> MonthAMSin,
                              std::span<const int32_t> DayAMSin, std::span<const int32_t> HourAMSin,
                              std::span<const int32_t> MinuteAMSin, std::span<const float> RankedAMSin,
                              std::span<const float> PlotPositionAMSin);
    void GetFloodFrequencyAMS(int32_t SeasonNo, int16_t lnkIOTS, int32_t& NumberAMSin, std::span<float> AMSin,
                              std::span<int32_t> YearAMSin, std::span<int32_t> MonthAMSin, std::span<int32_t> DayAMSin,
                              std::span<int32_t> HourAMSin, std::span<int32_t> MinuteAMSin,
                              std::span<float> RankedAMSin, std::span<float> PlotPositionAMSin) const;

    void SetFloodFrequencyPDS(int32_t SeasonNo, int16_t lnkIOTS, int32_t NumberPDSin, std::span<const float> PDSin,
                              std::span<const int32_t> YearPDSin, std::span<const int32_t> MonthPDSin,
                              std::span<const int32_t> DayPDSin, std::span<const int32_t> HourPDSin,
                              std::span<const int32_t> MinutePDSin, std::span<const float> RankedPDSin,
                              std::span<const float> PlotPositionPDSin);
    void GetFloodFrequencyPDS(int32_t SeasonNo, int16_t lnkIOTS, int32_t& NumberPDSin, std::span<float> PDSin,
                              std::span<int32_t> YearPDSin, std::span<int32_t> MonthPDSin, std::span<int32_t> DayPDSin,
                              std::span<int32_t> HourPDSin, std::span<int32_t> MinutePDSin,
                              std::span<float> RankedPDSin, std::span<float> PlotPositionPDSin) const;

    void SetFloodPeakValues(int32_t SeasonNo, int16_t lnkIOTS, const QuantileArray& QPeakin, float FlowMaxin);
    void GetFloodPeakValues(int32_t SeasonNo, int16_t lnkIOTS, QuantileArray& QPeakin, float& FlowMaxin) const;

    void SetDurStats(int32_t SeasonNo, int16_t lnkIOTS, const DurationArray& FlowDurationin,
                     const DurationArray& FlowDurationEPin);
    void GetDurStats(int32_t SeasonNo, int16_t lnkIOTS, DurationArray& FlowDurationin,
                     DurationArray& FlowDurationEPin) const;

    void SetLP3Stats(int32_t SeasonNo, int16_t lnkIOTS, const LP3Array& LP3AEPin, const LP3Array& LP3PlotPositionin,
                     const LP3Array& LP3BestEstin, const LP3Array& LP3UpperCIin, const LP3Array& LP3LowerCIin,
                     float LP3QLowFlowin, float LP3FractTruncatedin);
    void GetLP3Stats(int32_t SeasonNo, int16_t lnkIOTS, LP3Array& LP3AEPin, LP3Array& LP3PlotPositionin,
                     LP3Array& LP3BestEstin, LP3Array& LP3UpperCIin, LP3Array& LP3LowerCIin, float& LP3QLowFlowin,
                     float& LP3FractTruncatedin) const;

private:
    struct PeakRows {
        std::vector<float> Peak;
        std::vector<int32_t> Year, Month, Day, Hour, Minute;
        std::vector<float> Ranked, PlotPosition;
    };
    struct Store {
        PeakRows AMS, PDS;
        QuantileArray QPeak{};
        float FlowMax = 0.0f;
        DurationArray FlowDuration{}, FlowDurationEP{};
        LP3Array LP3AEP{}, LP3PlotPosition{}, LP3BestEst{}, LP3UpperCI{}, LP3LowerCI{};
        float LP3QLowFlow = 0.0f;
        float LP3FractTruncated = 0.0f;
    };
    Store& At(int32_t season, int16_t series);
    const Store& At(int32_t season, int16_t series) const;

    ElementId id_;
    std::vector<Store> stores_ = std::vector<Store>(SeasonCount * SeasonSeriesCount);
};

}  // namespace rainmere
