#include "report/SeriesTables.h"

#include "report/NumberFormat.h"

#include <algorithm>

namespace rainmere::report {

void SeriesTables::Fill(const FlowStatistics& element, int16_t series, bool withLP3)
{
    *this = SeriesTables{};
    element.GetFloodFrequencyAMS(series, NumberAMS, AMS, Year, Month, Day, Hour, Ranked, PlotPosition);
    element.GetFloodPeakValues(series, QPeak, FlowMax);
    element.GetDurStats(series, FDCStep, FlowDuration, FlowDurationEP);
    if (withLP3) {
        LP3Array aep{}, plot{}, upper{}, lower{};
        float lowFlow = 0.0f, truncated = 0.0f;
        element.GetLP3Stats(series, aep, plot, LP3BestEst, upper, lower, lowFlow, truncated);
    }
}

void SeriesTables::Fill(const SeasonStat& record, int32_t season, int16_t series)
{
    *this = SeriesTables{};
    record.GetFloodFrequencyAMS(season, series, NumberAMS, AMS, Year, Month, Day, Hour, Minute, Ranked, PlotPosition);
    record.GetFloodPeakValues(season, series, QPeak, FlowMax);
    record.GetDurStats(season, series, FlowDuration, FlowDurationEP);
}

std::string MonthDayYear(int32_t month, int32_t day, int32_t year)
{
    return FormatNumber(month, "00") + "/" + FormatNumber(day, "00") + "/" + FormatNumber(year, "0000");
}

int32_t SeriesTables::Rows() const
{
    return std::clamp<int32_t>(NumberAMS, 0, MaxAMSRows);
}

}  // namespace rainmere::report
