#pragma once
// The flow statistics stores of a subbasin or a link: for each series 1 to 7, the
// annual-maximum and partial-duration peak series, the flood quantiles with the largest
// flow, the L-moment statistics, the log-Pearson type III results and two flow-duration
// curves sharing one flow step. Each store is written whole by its Set and read back
// by the Get of the same name with the same arguments.
//
// Every series number and count is checked before anything is stored: a series outside
// 1 to 7, a count outside 0 to the store's capacity or an argument array shorter than the
// rows to be copied is refused with OutOfRange and the store is left as it was.

#include "ModelTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rainmere {

class FlowStatistics {
public:
    // Annual maxima: count (0..250) and rows 1..count of each column.
    void SetFloodFrequencyAMS(int16_t TSNumber, int32_t NumberAMSin, std::span<const float> AMSin,
                              std::span<const int32_t> YearAMSin, std::span<const int32_t> MonthAMSin,
                              std::span<const int32_t> DayAMSin, std::span<const int32_t> HourAMSin,
                              std::span<const float> RankedAMSin, std::span<const float> PlotPositionAMSin);
    void GetFloodFrequencyAMS(int16_t TSNumber, int32_t& NumberAMSin, std::span<float> AMSin,
                              std::span<int32_t> YearAMSin, std::span<int32_t> MonthAMSin, std::span<int32_t> DayAMSin,
                              std::span<int32_t> HourAMSin, std::span<float> RankedAMSin,
                              std::span<float> PlotPositionAMSin) const;

    // Partial-duration peaks: count (0..2000) and rows 1..count (no hour).
    void SetFloodFrequencyPDS(int16_t TSNumber, int32_t NumberPDSin, std::span<const float> PDSin,
                              std::span<const int32_t> YearPDSin, std::span<const int32_t> MonthPDSin,
                              std::span<const int32_t> DayPDSin, std::span<const float> RankedPDSin,
                              std::span<const float> PlotPositionPDSin);
    void GetFloodFrequencyPDS(int16_t TSNumber, int32_t& NumberPDSin, std::span<float> PDSin,
                              std::span<int32_t> YearPDSin, std::span<int32_t> MonthPDSin, std::span<int32_t> DayPDSin,
                              std::span<float> RankedPDSin, std::span<float> PlotPositionPDSin) const;

    // The 10 flood quantiles and the largest flow of the record.
    void SetFloodPeakValues(int16_t TSNumber, const QuantileArray& QPeakin, float FlowMaxin);
    void GetFloodPeakValues(int16_t TSNumber, QuantileArray& QPeakin, float& FlowMaxin) const;

    // The five L-moment statistics.
    void SetFloodPeakLMOMStats(int16_t lnkIOTS, const LMOMArray& LMOMin);
    void GetFloodPeakLMOMStats(int16_t lnkIOTS, LMOMArray& LMOMin) const;

    // Log-Pearson type III: rows 1..13 and the low-flow threshold and truncated fraction.
    void SetLP3Stats(int16_t TSNumber, const LP3Array& LP3AEPin, const LP3Array& LP3PlotPositionin,
                     const LP3Array& LP3BestEstin, const LP3Array& LP3UpperCIin, const LP3Array& LP3LowerCIin,
                     float LP3QLowFlowin, float LP3FractTruncatedin);
    void GetLP3Stats(int16_t TSNumber, LP3Array& LP3AEPin, LP3Array& LP3PlotPositionin, LP3Array& LP3BestEstin,
                     LP3Array& LP3UpperCIin, LP3Array& LP3LowerCIin, float& LP3QLowFlowin,
                     float& LP3FractTruncatedin) const;

    // First duration curve with the flow step (levels 0..200).
    void SetDurStats(int16_t lnkIOTS, float FDCStepin, const DurationArray& FlowDurationin,
                     const DurationArray& FlowDurationEPin);
    void GetDurStats(int16_t lnkIOTS, float& FDCStepin, DurationArray& FlowDurationin,
                     DurationArray& FlowDurationEPin) const;

    // Second duration curve; the flow step is the one shared with the first curve.
    void SetDurStats2(int16_t lnkIOTS, float FDCStepin, const DurationArray& FlowDurationin,
                      const DurationArray& FlowDurationEPin);
    void GetDurStats2(int16_t lnkIOTS, float& FDCStepin, DurationArray& FlowDurationin,
                      DurationArray& FlowDurationEPin) const;

protected:
    // Zeroes every store of every series except the log-Pearson type III results.
    void ClearFlowStores();

private:
    struct PeakRows {
        std::vector<float> Peak;
        std::vector<int32_t> Year, Month, Day, Hour;
        std::vector<float> Ranked, PlotPosition;
    };
    // Every store of a series that ClearFlowStores empties.
    struct FlowStores {
        PeakRows AMS;
        PeakRows PDS;  // Hour unused
        QuantileArray QPeak{};
        float FlowMax = 0.0f;
        LMOMArray LMOM{};
        float FDCStep = 0.0f;
        DurationArray FlowDuration{}, FlowDurationEP{};
        DurationArray FlowDuration2{}, FlowDurationEP2{};
    };
    // The log-Pearson type III results outlast a clear.
    struct Series : FlowStores {
        LP3Array LP3AEP{}, LP3PlotPosition{}, LP3BestEst{}, LP3UpperCI{}, LP3LowerCI{};
        float LP3QLowFlow = 0.0f;
        float LP3FractTruncated = 0.0f;
    };

    Series& At(int16_t series);
    const Series& At(int16_t series) const;

    std::array<Series, SeriesCount> series_{};
};

}  // namespace rainmere
