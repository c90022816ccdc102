#include "Link.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::FetchRows;
using detail::RequireIndex;
using detail::RequireRows;
using detail::StoreRows;

void Link::GetDownstreamConnections(DownstreamArray& DownstreamLinksin) const
{
    DownstreamLinksin = downstream_;
}

void Link::SetDownstreamConnections(const DownstreamArray& DownstreamLinksin)
{
    RequireIndex(NoDownstreamLinks, 0, MaxDownstreamLinks, "NoDownstreamLinks");
    for (int i = 0; i < NoDownstreamLinks; ++i)
        downstream_[i] = DownstreamLinksin[i];
}

void Link::SetSSDTable(int32_t NumberSSDTableIn, const SSDColumn& StageTableIn, const SSDColumn& AreaTableIn,
                       const SSDColumn& StorageTableIn, const SSDColumn& DischargeTableIn,
                       const SSDColumn& InfiltQTableIn)
{
    RequireIndex(NumberSSDTableIn, 0, SSDTableRows, "Stage-storage-discharge row count");
    numberSSDTable_ = NumberSSDTableIn;
    stageTable_ = StageTableIn;
    areaTable_ = AreaTableIn;
    storageTable_ = StorageTableIn;
    dischargeTable_ = DischargeTableIn;
    infiltQTable_ = InfiltQTableIn;
}

void Link::GetSSDTable(int32_t& NumberSSDTableIn, SSDColumn& StageTableIn, SSDColumn& AreaTableIn,
                       SSDColumn& StorageTableIn, SSDColumn& DischargeTableIn, SSDColumn& InfiltQTableIn) const
{
    NumberSSDTableIn = numberSSDTable_;
    StageTableIn = stageTable_;
    AreaTableIn = areaTable_;
    StorageTableIn = storageTable_;
    DischargeTableIn = dischargeTable_;
    InfiltQTableIn = infiltQTable_;
}

void Link::SetWLFrqStats(int32_t NumberWLin, std::span<const float> WLin, std::span<const int32_t> YearWLin,
                         std::span<const int32_t> MonthWLin, std::span<const int32_t> DayWLin,
                         std::span<const float> RankedWLin, std::span<const float> PlotPositionWLin)
{
    RequireRows(NumberWLin, MaxWLRows, "Water-level count", WLin, YearWLin, MonthWLin, DayWLin, RankedWLin,
                PlotPositionWLin);
    StoreRows(wl_, WLin, NumberWLin);
    StoreRows(yearWL_, YearWLin, NumberWLin);
    StoreRows(monthWL_, MonthWLin, NumberWLin);
    StoreRows(dayWL_, DayWLin, NumberWLin);
    StoreRows(rankedWL_, RankedWLin, NumberWLin);
    StoreRows(plotPositionWL_, PlotPositionWLin, NumberWLin);
}

void Link::GetWLFrqStats(int32_t& NumberWLin, std::span<float> WLin, std::span<int32_t> YearWLin,
                         std::span<int32_t> MonthWLin, std::span<int32_t> DayWLin, std::span<float> RankedWLin,
                         std::span<float> PlotPositionWLin) const
{
    const auto count = static_cast<int32_t>(wl_.size());
    RequireRows(count, MaxWLRows, "Water-level count", WLin, YearWLin, MonthWLin, DayWLin, RankedWLin,
                PlotPositionWLin);
    NumberWLin = count;
    FetchRows(wl_, WLin);
    FetchRows(yearWL_, YearWLin);
    FetchRows(monthWL_, MonthWLin);
    FetchRows(dayWL_, DayWLin);
    FetchRows(rankedWL_, RankedWLin);
    FetchRows(plotPositionWL_, PlotPositionWLin);
}

void Link::SetWLQuantileStats(const QuantileArray& WLQuantilein, float MaxWSELin)
{
    wlQuantile_ = WLQuantilein;
    maxWSEL_ = MaxWSELin;
}

void Link::GetWLQuantileStats(QuantileArray& WLQuantilein, float& MaxWSELin) const
{
    WLQuantilein = wlQuantile_;
    MaxWSELin = maxWSEL_;
}

void Link::SetFilterStats(float InfiltVolumein, float FilterVolumein, float RatioFilterVolumein, float OverflowVolumein,
                          float RatioOverflowVolumein)
{
    infiltVolume_ = InfiltVolumein;
    filterVolume_ = FilterVolumein;
    ratioFilterVolume_ = RatioFilterVolumein;
    overflowVolume_ = OverflowVolumein;
    ratioOverflowVolume_ = RatioOverflowVolumein;
}

void Link::GetFilterStats(float& InfiltVolumein, float& FilterVolumein, float& RatioFilterVolumein,
                          float& OverflowVolumein, float& RatioOverflowVolumein) const
{
    InfiltVolumein = infiltVolume_;
    FilterVolumein = filterVolume_;
    RatioFilterVolumein = ratioFilterVolume_;
    OverflowVolumein = overflowVolume_;
    RatioOverflowVolumein = ratioOverflowVolume_;
}

void Link::SetInfiltStats(float InflowVolumein, float InflowVolumePPTin, float InfiltVolumein, float OutflowVolume1in,
                          float OutflowVolume2in, float RatioInfiltVolumein)
{
    inflowVolume_ = InflowVolumein;
    inflowVolumePPT_ = InflowVolumePPTin;
    infiltVolume_ = InfiltVolumein;
    outflowVolume1_ = OutflowVolume1in;
    outflowVolume2_ = OutflowVolume2in;
    ratioInfiltVolume_ = RatioInfiltVolumein;
}

void Link::GetInfiltStats(float& InflowVolumein, float& InflowVolumePPTin, float& InfiltVolumein,
                          float& OutflowVolume1in, float& OutflowVolume2in, float& RatioInfiltVolumein) const
{
    InflowVolumein = inflowVolume_;
    InflowVolumePPTin = inflowVolumePPT_;
    InfiltVolumein = infiltVolume_;
    OutflowVolume1in = outflowVolume1_;
    OutflowVolume2in = outflowVolume2_;
    RatioInfiltVolumein = ratioInfiltVolume_;
}

void Link::ClearFRQDurStats()
{
    StatsComputedInflow = false;
    StatsComputedOutflow1 = false;
    StatsComputedOutflow2 = false;
    StatsComputedOutflow3 = false;
    StatsComputedOutflow4 = false;
    StatsComputedWSEL = false;
    StatsComputedWQ = false;
    StatsComputedWQDischarge = false;
    StatsComputedInfilt = false;
    StatsComputedFilter = false;
    StatsSeasonComputed = false;
    StatsSeasonComputedInflow = false;
    StatsSeasonComputedOutflow1 = false;
    StatsSeasonComputedOutflow2 = false;
    StatsSeasonComputedOutflow3 = false;
    StatsSeasonComputedOutflow4 = false;

    ClearFlowStores();

    wl_.clear();
    yearWL_.clear();
    monthWL_.clear();
    dayWL_.clear();
    rankedWL_.clear();
    plotPositionWL_.clear();
    wlQuantile_.fill(0.0f);
    maxWSEL_ = 0.0f;

    // Inflow and outflow volumes and the upstream shares are kept: the routing wrote
    // them and the next statistics pass reads them.
    infiltVolume_ = -99.0f;
    ratioInfiltVolume_ = -99.0f;
    filterVolume_ = -99.0f;
    ratioFilterVolume_ = -99.0f;
    overflowVolume_ = -99.0f;
    ratioOverflowVolume_ = -99.0f;
    inflowVolumePPT_ = -99.0f;
    dailyVol91_ = -99.0f;
    treat91LineOn_ = -99.0f;
    treat91LineOff_ = -99.0f;
    wq2Yr_ = -99.0f;
    dailyVol91InfiltTime_ = -99.0f;
    wqSplitterOrifice_ = 6.0f;
    wqSplitterH_ = -99.0f;
    wqSplitterL_ = -99.0f;
    wqSplitterRatio_ = -99.0f;
    wq100_ = -99.0f;
    wqSplitterQ_ = -99.0f;
}

void Link::SetWQStats(float ImpervPercentin, float OutwashPercentin, float DailyVol91in, float Treat91LineOnin,
                      float Treat91LineOffin, float WQ2Yrin, float DailyVol91InfiltTimein)
{
    impervPercent_ = ImpervPercentin;
    outwashPercent_ = OutwashPercentin;
    dailyVol91_ = DailyVol91in;
    treat91LineOn_ = Treat91LineOnin;
    treat91LineOff_ = Treat91LineOffin;
    wq2Yr_ = WQ2Yrin;
    dailyVol91InfiltTime_ = DailyVol91InfiltTimein;
}

void Link::GetWQStats(float& ImpervPercentin, float& OutwashPercentin, float& DailyVol91in, float& Treat91LineOnin,
                      float& Treat91LineOffin, float& WQ2Yrin, float& DailyVol91InfiltTimein) const
{
    ImpervPercentin = impervPercent_;
    OutwashPercentin = outwashPercent_;
    DailyVol91in = dailyVol91_;
    Treat91LineOnin = treat91LineOn_;
    Treat91LineOffin = treat91LineOff_;
    WQ2Yrin = wq2Yr_;
    DailyVol91InfiltTimein = dailyVol91InfiltTime_;
}

void Link::SetWQSplitter(float WQSplitterOrificein, float WQSplitterHin, float WQSplitterLin, float WQSplitterRatioin,
                         float WQ100in, float WQSplitterQin)
{
    wqSplitterOrifice_ = WQSplitterOrificein;
    wqSplitterH_ = WQSplitterHin;
    wqSplitterL_ = WQSplitterLin;
    wqSplitterRatio_ = WQSplitterRatioin;
    wq100_ = WQ100in;
    wqSplitterQ_ = WQSplitterQin;
}

void Link::GetWQSplitter(float& WQSplitterOrificein, float& WQSplitterHin, float& WQSplitterLin,
                         float& WQSplitterRatioin, float& WQ100in, float& WQSplitterQin) const
{
    WQSplitterOrificein = wqSplitterOrifice_;
    WQSplitterHin = wqSplitterH_;
    WQSplitterLin = wqSplitterL_;
    WQSplitterRatioin = wqSplitterRatio_;
    WQ100in = wq100_;
    WQSplitterQin = wqSplitterQ_;
}

}  // namespace rainmere
