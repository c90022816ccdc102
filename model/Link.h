#pragma once
// One network element through which flow is routed. Its LinkType names the facility
// collection that holds its parameters under the same ID; the link carries what every
// kind shares: name, diagram node, outlets, routing order, point-of-compliance flag,
// route status, the stage-storage-discharge table, the flow statistics of the series
// of its work file (1 inflow, 2 first outflow, 3 second outflow, 7 water level), its
// water-level statistics, volumes, water-quality values and splitter design.

#include "ElementId.h"
#include "FlowStatistics.h"
#include "ModelTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rainmere {

class Link : public FlowStatistics {
public:
    std::string LinkName;
    float IconLinkX = 0.0f;
    float IconLinkY = 0.0f;
    int32_t IconID = 0;
    int16_t NoDownstreamLinks = 0;  // outlets in use, at most 4
    int16_t LinkComply = 0;
    int16_t LinkType = 0;  // link type code 0..10
    int16_t LinkOrder = 0;
    bool StatsComputedInflow = false;
    bool StatsComputedOutflow1 = false;
    bool StatsComputedOutflow2 = false;
    bool StatsComputedOutflow3 = false;
    bool StatsComputedOutflow4 = false;
    bool StatsLP3Computed = false;
    bool StatsComputedWSEL = false;
    bool StatsComputedWQ = false;
    bool StatsComputedWQDischarge = false;
    bool StatsComputedInfilt = false;
    bool StatsComputedFilter = false;
    bool StatsSeasonComputed = false;
    bool StatsSeasonComputedInflow = false;
    bool StatsSeasonComputedOutflow1 = false;
    bool StatsSeasonComputedOutflow2 = false;
    bool StatsSeasonComputedOutflow3 = false;
    bool StatsSeasonComputedOutflow4 = false;
    bool StatsSeasonLP3Computed = false;
    bool TSExpanded = false;
    std::string ImportID;
    int32_t RouteStatus = 0;  // 0: routed results are stale
    int32_t POCStatus = 0;    // 0 none, 1 at the inflow, 2 at the outflow

    const std::string& ID() const { return id_.Get(); }
    void ID(const std::string& strNew) { id_.Set(strNew); }

    // All four downstream IDs out; entries 1..NoDownstreamLinks in (the others keep
    // their values). NoDownstreamLinks outside 0..4 is refused.
    void GetDownstreamConnections(DownstreamArray& DownstreamLinksin) const;
    void SetDownstreamConnections(const DownstreamArray& DownstreamLinksin);

    // The row count (0..100) and all 100 rows, whatever the count.
    void SetSSDTable(int32_t NumberSSDTableIn, const SSDColumn& StageTableIn, const SSDColumn& AreaTableIn,
                     const SSDColumn& StorageTableIn, const SSDColumn& DischargeTableIn,
                     const SSDColumn& InfiltQTableIn);
    void GetSSDTable(int32_t& NumberSSDTableIn, SSDColumn& StageTableIn, SSDColumn& AreaTableIn,
                     SSDColumn& StorageTableIn, SSDColumn& DischargeTableIn, SSDColumn& InfiltQTableIn) const;

    // Annual maximum water levels: count (0..250) and rows 1..count.
    void SetWLFrqStats(int32_t NumberWLin, std::span<const float> WLin, std::span<const int32_t> YearWLin,
                       std::span<const int32_t> MonthWLin, std::span<const int32_t> DayWLin,
                       std::span<const float> RankedWLin, std::span<const float> PlotPositionWLin);
    void GetWLFrqStats(int32_t& NumberWLin, std::span<float> WLin, std::span<int32_t> YearWLin,
                       std::span<int32_t> MonthWLin, std::span<int32_t> DayWLin, std::span<float> RankedWLin,
                       std::span<float> PlotPositionWLin) const;

    void SetWLQuantileStats(const QuantileArray& WLQuantilein, float MaxWSELin);
    void GetWLQuantileStats(QuantileArray& WLQuantilein, float& MaxWSELin) const;

    // Filtration results; InfiltVolumein is one value shared with the infiltration group.
    void SetFilterStats(float InfiltVolumein, float FilterVolumein, float RatioFilterVolumein, float OverflowVolumein,
                        float RatioOverflowVolumein);
    void GetFilterStats(float& InfiltVolumein, float& FilterVolumein, float& RatioFilterVolumein,
                        float& OverflowVolumein, float& RatioOverflowVolumein) const;

    void SetInfiltStats(float InflowVolumein, float InflowVolumePPTin, float InfiltVolumein, float OutflowVolume1in,
                        float OutflowVolume2in, float RatioInfiltVolumein);
    void GetInfiltStats(float& InflowVolumein, float& InflowVolumePPTin, float& InfiltVolumein, float& OutflowVolume1in,
                        float& OutflowVolume2in, float& RatioInfiltVolumein) const;

    // Clears the statistics before a run computes them again; leaves the log-Pearson
    // results and flags, TSExpanded, the table, the outlets and the inflow/outflow volumes.
    void ClearFRQDurStats();

    void SetWQStats(float ImpervPercentin, float OutwashPercentin, float DailyVol91in, float Treat91LineOnin,
                    float Treat91LineOffin, float WQ2Yrin, float DailyVol91InfiltTimein);
    void GetWQStats(float& ImpervPercentin, float& OutwashPercentin, float& DailyVol91in, float& Treat91LineOnin,
                    float& Treat91LineOffin, float& WQ2Yrin, float& DailyVol91InfiltTimein) const;

    void SetWQSplitter(float WQSplitterOrificein, float WQSplitterHin, float WQSplitterLin, float WQSplitterRatioin,
                       float WQ100in, float WQSplitterQin);
    void GetWQSplitter(float& WQSplitterOrificein, float& WQSplitterHin, float& WQSplitterLin, float& WQSplitterRatioin,
                       float& WQ100in, float& WQSplitterQin) const;

private:
    ElementId id_;
    DownstreamArray downstream_{};
    int32_t numberSSDTable_ = 0;
    SSDColumn stageTable_{}, areaTable_{}, storageTable_{}, dischargeTable_{}, infiltQTable_{};

    std::vector<float> wl_;
    std::vector<int32_t> yearWL_, monthWL_, dayWL_;
    std::vector<float> rankedWL_, plotPositionWL_;
    QuantileArray wlQuantile_{};

    float maxWSEL_ = 0.0f;
    float infiltVolume_ = -99.0f;
    float ratioInfiltVolume_ = -99.0f;
    float filterVolume_ = -99.0f;
    float ratioFilterVolume_ = -99.0f;
    float overflowVolume_ = -99.0f;
    float ratioOverflowVolume_ = -99.0f;
    float inflowVolume_ = -99.0f;
    float inflowVolumePPT_ = -99.0f;
    float outflowVolume1_ = -99.0f;
    float outflowVolume2_ = -99.0f;
    float dailyVol91_ = -99.0f;
    float treat91LineOn_ = -99.0f;
    float treat91LineOff_ = -99.0f;
    float impervPercent_ = 0.0f;
    float outwashPercent_ = 0.0f;
    float wq2Yr_ = -99.0f;
    float dailyVol91InfiltTime_ = -99.0f;
    float wqSplitterOrifice_ = 6.0f;
    float wqSplitterH_ = -99.0f;
    float wqSplitterL_ = -99.0f;
    float wqSplitterRatio_ = -99.0f;
    float wq100_ = -99.0f;
    float wqSplitterQ_ = 0.0f;
};

}  // namespace rainmere
