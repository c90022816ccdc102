#include "FlowStatistics.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::FetchRows;
using detail::RequireIndex;
using detail::RequireRows;
using detail::StoreRows;

FlowStatistics::Series& FlowStatistics::At(int16_t series)
{
    RequireIndex(series, 1, SeriesCount, "Series number");
    return series_[static_cast<size_t>(series - 1)];
}

const FlowStatistics::Series& FlowStatistics::At(int16_t series) const
{
    RequireIndex(series, 1, SeriesCount, "Series number");
    return series_[static_cast<size_t>(series - 1)];
}

void FlowStatistics::SetFloodFrequencyAMS(int16_t TSNumber, int32_t NumberAMSin, std::span<const float> AMSin,
                                          std::span<const int32_t> YearAMSin, std::span<const int32_t> MonthAMSin,
                                          std::span<const int32_t> DayAMSin, std::span<const int32_t> HourAMSin,
                                          std::span<const float> RankedAMSin, std::span<const float> PlotPositionAMSin)
{
    Series& s = At(TSNumber);
    RequireRows(NumberAMSin, MaxAMSRows, "Annual maxima count", AMSin, YearAMSin, MonthAMSin, DayAMSin, HourAMSin,
                RankedAMSin, PlotPositionAMSin);
    StoreRows(s.AMS.Peak, AMSin, NumberAMSin);
    StoreRows(s.AMS.Year, YearAMSin, NumberAMSin);
    StoreRows(s.AMS.Month, MonthAMSin, NumberAMSin);
    StoreRows(s.AMS.Day, DayAMSin, NumberAMSin);
    StoreRows(s.AMS.Hour, HourAMSin, NumberAMSin);
    StoreRows(s.AMS.Ranked, RankedAMSin, NumberAMSin);
    StoreRows(s.AMS.PlotPosition, PlotPositionAMSin, NumberAMSin);
}

void FlowStatistics::GetFloodFrequencyAMS(int16_t TSNumber, int32_t& NumberAMSin, std::span<float> AMSin,
                                          std::span<int32_t> YearAMSin, std::span<int32_t> MonthAMSin,
                                          std::span<int32_t> DayAMSin, std::span<int32_t> HourAMSin,
                                          std::span<float> RankedAMSin, std::span<float> PlotPositionAMSin) const
{
    const Series& s = At(TSNumber);
    const auto count = static_cast<int32_t>(s.AMS.Peak.size());
    RequireRows(count, MaxAMSRows, "Annual maxima count", AMSin, YearAMSin, MonthAMSin, DayAMSin, HourAMSin,
                RankedAMSin, PlotPositionAMSin);
    NumberAMSin = count;
    FetchRows(s.AMS.Peak, AMSin);
    FetchRows(s.AMS.Year, YearAMSin);
    FetchRows(s.AMS.Month, MonthAMSin);
    FetchRows(s.AMS.Day, DayAMSin);
    FetchRows(s.AMS.Hour, HourAMSin);
    FetchRows(s.AMS.Ranked, RankedAMSin);
    FetchRows(s.AMS.PlotPosition, PlotPositionAMSin);
}

void FlowStatistics::SetFloodFrequencyPDS(int16_t TSNumber, int32_t NumberPDSin, std::span<const float> PDSin,
                                          std::span<const int32_t> YearPDSin, std::span<const int32_t> MonthPDSin,
                                          std::span<const int32_t> DayPDSin, std::span<const float> RankedPDSin,
                                          std::span<const float> PlotPositionPDSin)
{
    Series& s = At(TSNumber);
    RequireRows(NumberPDSin, MaxPDSRows, "Partial-duration count", PDSin, YearPDSin, MonthPDSin, DayPDSin, RankedPDSin,
                PlotPositionPDSin);
    StoreRows(s.PDS.Peak, PDSin, NumberPDSin);
    StoreRows(s.PDS.Year, YearPDSin, NumberPDSin);
    StoreRows(s.PDS.Month, MonthPDSin, NumberPDSin);
    StoreRows(s.PDS.Day, DayPDSin, NumberPDSin);
    StoreRows(s.PDS.Ranked, RankedPDSin, NumberPDSin);
    StoreRows(s.PDS.PlotPosition, PlotPositionPDSin, NumberPDSin);
}

void FlowStatistics::GetFloodFrequencyPDS(int16_t TSNumber, int32_t& NumberPDSin, std::span<float> PDSin,
                                          std::span<int32_t> YearPDSin, std::span<int32_t> MonthPDSin,
                                          std::span<int32_t> DayPDSin, std::span<float> RankedPDSin,
                                          std::span<float> PlotPositionPDSin) const
{
    const Series& s = At(TSNumber);
    const auto count = static_cast<int32_t>(s.PDS.Peak.size());
    RequireRows(count, MaxPDSRows, "Partial-duration count", PDSin, YearPDSin, MonthPDSin, DayPDSin, RankedPDSin,
                PlotPositionPDSin);
    NumberPDSin = count;
    FetchRows(s.PDS.Peak, PDSin);
    FetchRows(s.PDS.Year, YearPDSin);
    FetchRows(s.PDS.Month, MonthPDSin);
    FetchRows(s.PDS.Day, DayPDSin);
    FetchRows(s.PDS.Ranked, RankedPDSin);
    FetchRows(s.PDS.PlotPosition, PlotPositionPDSin);
}

void FlowStatistics::SetFloodPeakValues(int16_t TSNumber, const QuantileArray& QPeakin, float FlowMaxin)
{
    Series& s = At(TSNumber);
    s.QPeak = QPeakin;
    s.FlowMax = FlowMaxin;
}

void FlowStatistics::GetFloodPeakValues(int16_t TSNumber, QuantileArray& QPeakin, float& FlowMaxin) const
{
    const Series& s = At(TSNumber);
    QPeakin = s.QPeak;
    FlowMaxin = s.FlowMax;
}

void FlowStatistics::SetFloodPeakLMOMStats(int16_t lnkIOTS, const LMOMArray& LMOMin)
{
    At(lnkIOTS).LMOM = LMOMin;
}

void FlowStatistics::GetFloodPeakLMOMStats(int16_t lnkIOTS, LMOMArray& LMOMin) const
{
    LMOMin = At(lnkIOTS).LMOM;
}

void FlowStatistics::SetLP3Stats(int16_t TSNumber, const LP3Array& LP3AEPin, const LP3Array& LP3PlotPositionin,
                                 const LP3Array& LP3BestEstin, const LP3Array& LP3UpperCIin,
                                 const LP3Array& LP3LowerCIin, float LP3QLowFlowin, float LP3FractTruncatedin)
{
    Series& s = At(TSNumber);
    s.LP3AEP = LP3AEPin;
    s.LP3PlotPosition = LP3PlotPositionin;
    s.LP3BestEst = LP3BestEstin;
    s.LP3UpperCI = LP3UpperCIin;
    s.LP3LowerCI = LP3LowerCIin;
    s.LP3QLowFlow = LP3QLowFlowin;
    s.LP3FractTruncated = LP3FractTruncatedin;
}

void FlowStatistics::GetLP3Stats(int16_t TSNumber, LP3Array& LP3AEPin, LP3Array& LP3PlotPositionin,
                                 LP3Array& LP3BestEstin, LP3Array& LP3UpperCIin, LP3Array& LP3LowerCIin,
                                 float& LP3QLowFlowin, float& LP3FractTruncatedin) const
{
    const Series& s = At(TSNumber);
    LP3AEPin = s.LP3AEP;
    LP3PlotPositionin = s.LP3PlotPosition;
    LP3BestEstin = s.LP3BestEst;
    LP3UpperCIin = s.LP3UpperCI;
    LP3LowerCIin = s.LP3LowerCI;
    LP3QLowFlowin = s.LP3QLowFlow;
    LP3FractTruncatedin = s.LP3FractTruncated;
}

void FlowStatistics::SetDurStats(int16_t lnkIOTS, float FDCStepin, const DurationArray& FlowDurationin,
                                 const DurationArray& FlowDurationEPin)
{
    Series& s = At(lnkIOTS);
    s.FDCStep = FDCStepin;
    s.FlowDuration = FlowDurationin;
    s.FlowDurationEP = FlowDurationEPin;
}

void FlowStatistics::GetDurStats(int16_t lnkIOTS, float& FDCStepin, DurationArray& FlowDurationin,
                                 DurationArray& FlowDurationEPin) const
{
    const Series& s = At(lnkIOTS);
    FDCStepin = s.FDCStep;
    FlowDurationin = s.FlowDuration;
    FlowDurationEPin = s.FlowDurationEP;
}

void FlowStatistics::SetDurStats2(int16_t lnkIOTS, float FDCStepin, const DurationArray& FlowDurationin,
                                  const DurationArray& FlowDurationEPin)
{
    Series& s = At(lnkIOTS);
    s.FDCStep = FDCStepin;
    s.FlowDuration2 = FlowDurationin;
    s.FlowDurationEP2 = FlowDurationEPin;
}

void FlowStatistics::GetDurStats2(int16_t lnkIOTS, float& FDCStepin, DurationArray& FlowDurationin,
                                  DurationArray& FlowDurationEPin) const
{
    const Series& s = At(lnkIOTS);
    FDCStepin = s.FDCStep;
    FlowDurationin = s.FlowDuration2;
    FlowDurationEPin = s.FlowDurationEP2;
}

void FlowStatistics::ClearFlowStores()
{
    for (Series& s : series_)
        static_cast<FlowStores&>(s) = FlowStores{};
}

}  // namespace rainmere
