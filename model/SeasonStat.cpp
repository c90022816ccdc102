#include "SeasonStat.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::FetchRows;
using detail::RequireIndex;
using detail::RequireRows;
using detail::StoreRows;

SeasonStat::Store& SeasonStat::At(int32_t season, int16_t series)
{
    RequireIndex(season, 1, SeasonCount, "Season number");
    RequireIndex(series, 1, SeasonSeriesCount, "Seasonal series number");
    return stores_[static_cast<size_t>(season - 1) * SeasonSeriesCount + static_cast<size_t>(series - 1)];
}

const SeasonStat::Store& SeasonStat::At(int32_t season, int16_t series) const
{
    RequireIndex(season, 1, SeasonCount, "Season number");
    RequireIndex(series, 1, SeasonSeriesCount, "Seasonal series number");
    return stores_[static_cast<size_t>(season - 1) * SeasonSeriesCount + static_cast<size_t>(series - 1)];
}

void SeasonStat::SetFloodFrequencyAMS(int32_t SeasonNo, int16_t lnkIOTS, int32_t NumberAMSin,
                                      std::span<const float> AMSin, std::span<const int32_t> YearAMSin,
                                      std::span<const int32_t> MonthAMSin, std::span<const int32_t> DayAMSin,
                                      std::span<const int32_t> HourAMSin, std::span<const int32_t> MinuteAMSin,
                                      std::span<const float> RankedAMSin, std::span<const float> PlotPositionAMSin)
{
    Store& s = At(SeasonNo, lnkIOTS);
    RequireRows(NumberAMSin, MaxAMSRows, "Seasonal annual maxima count", AMSin, YearAMSin, MonthAMSin, DayAMSin,
                HourAMSin, MinuteAMSin, RankedAMSin, PlotPositionAMSin);
    StoreRows(s.AMS.Peak, AMSin, NumberAMSin);
    StoreRows(s.AMS.Year, YearAMSin, NumberAMSin);
    StoreRows(s.AMS.Month, MonthAMSin, NumberAMSin);
    StoreRows(s.AMS.Day, DayAMSin, NumberAMSin);
    StoreRows(s.AMS.Hour, HourAMSin, NumberAMSin);
    StoreRows(s.AMS.Minute, MinuteAMSin, NumberAMSin);
    StoreRows(s.AMS.Ranked, RankedAMSin, NumberAMSin);
    StoreRows(s.AMS.PlotPosition, PlotPositionAMSin, NumberAMSin);
}

void SeasonStat::GetFloodFrequencyAMS(int32_t SeasonNo, int16_t lnkIOTS, int32_t& NumberAMSin, std::span<float> AMSin,
                                      std::span<int32_t> YearAMSin, std::span<int32_t> MonthAMSin,
                                      std::span<int32_t> DayAMSin, std::span<int32_t> HourAMSin,
                                      std::span<int32_t> MinuteAMSin, std::span<float> RankedAMSin,
                                      std::span<float> PlotPositionAMSin) const
{
    const Store& s = At(SeasonNo, lnkIOTS);
    const auto count = static_cast<int32_t>(s.AMS.Peak.size());
    RequireRows(count, MaxAMSRows, "Seasonal annual maxima count", AMSin, YearAMSin, MonthAMSin, DayAMSin, HourAMSin,
                MinuteAMSin, RankedAMSin, PlotPositionAMSin);
    NumberAMSin = count;
    FetchRows(s.AMS.Peak, AMSin);
    FetchRows(s.AMS.Year, YearAMSin);
    FetchRows(s.AMS.Month, MonthAMSin);
    FetchRows(s.AMS.Day, DayAMSin);
    FetchRows(s.AMS.Hour, HourAMSin);
    FetchRows(s.AMS.Minute, MinuteAMSin);
    FetchRows(s.AMS.Ranked, RankedAMSin);
    FetchRows(s.AMS.PlotPosition, PlotPositionAMSin);
}

void SeasonStat::SetFloodFrequencyPDS(int32_t SeasonNo, int16_t lnkIOTS, int32_t NumberPDSin,
                                      std::span<const float> PDSin, std::span<const int32_t> YearPDSin,
                                      std::span<const int32_t> MonthPDSin, std::span<const int32_t> DayPDSin,
                                      std::span<const int32_t> HourPDSin, std::span<const int32_t> MinutePDSin,
                                      std::span<const float> RankedPDSin, std::span<const float> PlotPositionPDSin)
{
    Store& s = At(SeasonNo, lnkIOTS);
    RequireRows(NumberPDSin, MaxPDSRows, "Seasonal partial-duration count", PDSin, YearPDSin, MonthPDSin, DayPDSin,
                HourPDSin, MinutePDSin, RankedPDSin, PlotPositionPDSin);
    StoreRows(s.PDS.Peak, PDSin, NumberPDSin);
    StoreRows(s.PDS.Year, YearPDSin, NumberPDSin);
    StoreRows(s.PDS.Month, MonthPDSin, NumberPDSin);
    StoreRows(s.PDS.Day, DayPDSin, NumberPDSin);
    StoreRows(s.PDS.Hour, HourPDSin, NumberPDSin);
    StoreRows(s.PDS.Minute, MinutePDSin, NumberPDSin);
    StoreRows(s.PDS.Ranked, RankedPDSin, NumberPDSin);
    StoreRows(s.PDS.PlotPosition, PlotPositionPDSin, NumberPDSin);
}

void SeasonStat::GetFloodFrequencyPDS(int32_t SeasonNo, int16_t lnkIOTS, int32_t& NumberPDSin, std::span<float> PDSin,
                                      std::span<int32_t> YearPDSin, std::span<int32_t> MonthPDSin,
                                      std::span<int32_t> DayPDSin, std::span<int32_t> HourPDSin,
                                      std::span<int32_t> MinutePDSin, std::span<float> RankedPDSin,
                                      std::span<float> PlotPositionPDSin) const
{
    const Store& s = At(SeasonNo, lnkIOTS);
    const auto count = static_cast<int32_t>(s.PDS.Peak.size());
    RequireRows(count, MaxPDSRows, "Seasonal partial-duration count", PDSin, YearPDSin, MonthPDSin, DayPDSin, HourPDSin,
                MinutePDSin, RankedPDSin, PlotPositionPDSin);
    NumberPDSin = count;
    FetchRows(s.PDS.Peak, PDSin);
    FetchRows(s.PDS.Year, YearPDSin);
    FetchRows(s.PDS.Month, MonthPDSin);
    FetchRows(s.PDS.Day, DayPDSin);
    FetchRows(s.PDS.Hour, HourPDSin);
    FetchRows(s.PDS.Minute, MinutePDSin);
    FetchRows(s.PDS.Ranked, RankedPDSin);
    FetchRows(s.PDS.PlotPosition, PlotPositionPDSin);
}

void SeasonStat::SetFloodPeakValues(int32_t SeasonNo, int16_t lnkIOTS, const QuantileArray& QPeakin, float FlowMaxin)
{
    Store& s = At(SeasonNo, lnkIOTS);
    s.QPeak = QPeakin;
    s.FlowMax = FlowMaxin;
}

void SeasonStat::GetFloodPeakValues(int32_t SeasonNo, int16_t lnkIOTS, QuantileArray& QPeakin, float& FlowMaxin) const
{
    const Store& s = At(SeasonNo, lnkIOTS);
    QPeakin = s.QPeak;
    FlowMaxin = s.FlowMax;
}

void SeasonStat::SetDurStats(int32_t SeasonNo, int16_t lnkIOTS, const DurationArray& FlowDurationin,
                             const DurationArray& FlowDurationEPin)
{
    Store& s = At(SeasonNo, lnkIOTS);
    s.FlowDuration = FlowDurationin;
    s.FlowDurationEP = FlowDurationEPin;
}

void SeasonStat::GetDurStats(int32_t SeasonNo, int16_t lnkIOTS, DurationArray& FlowDurationin,
                             DurationArray& FlowDurationEPin) const
{
    const Store& s = At(SeasonNo, lnkIOTS);
    FlowDurationin = s.FlowDuration;
    FlowDurationEPin = s.FlowDurationEP;
}

void SeasonStat::SetLP3Stats(int32_t SeasonNo, int16_t lnkIOTS, const LP3Array& LP3AEPin,
                             const LP3Array& LP3PlotPositionin, const LP3Array& LP3BestEstin,
                             const LP3Array& LP3UpperCIin, const LP3Array& LP3LowerCIin, float LP3QLowFlowin,
                             float LP3FractTruncatedin)
{
    Store& s = At(SeasonNo, lnkIOTS);
    s.LP3AEP = LP3AEPin;
    s.LP3PlotPosition = LP3PlotPositionin;
    s.LP3BestEst = LP3BestEstin;
    s.LP3UpperCI = LP3UpperCIin;
    s.LP3LowerCI = LP3LowerCIin;
    s.LP3QLowFlow = LP3QLowFlowin;
    s.LP3FractTruncated = LP3FractTruncatedin;
}

void SeasonStat::GetLP3Stats(int32_t SeasonNo, int16_t lnkIOTS, LP3Array& LP3AEPin, LP3Array& LP3PlotPositionin,
                             LP3Array& LP3BestEstin, LP3Array& LP3UpperCIin, LP3Array& LP3LowerCIin,
                             float& LP3QLowFlowin, float& LP3FractTruncatedin) const
{
    const Store& s = At(SeasonNo, lnkIOTS);
    LP3AEPin = s.LP3AEP;
    LP3PlotPositionin = s.LP3PlotPosition;
    LP3BestEstin = s.LP3BestEst;
    LP3UpperCIin = s.LP3UpperCI;
    LP3LowerCIin = s.LP3LowerCI;
    LP3QLowFlowin = s.LP3QLowFlow;
    LP3FractTruncatedin = s.LP3FractTruncated;
}

}  // namespace rainmere
