#pragma once
// The project-wide result records: the point-of-compliance duration comparison, the
// wetland flow-impact analysis and the area totals of both scenarios. One each per
// project; the statistics, the optimiser and the area summary fill them, the report,
// the graphs and the project file read them.

#include <array>
#include <cstdint>
#include <string>

namespace rainmere {

// The last pre/post comparison of flow-duration curves at the points of compliance.
struct ComplianceResults {
    std::array<float, 4> ExcursionStats{};  // percent, entries 1..4
    float Q2halfPre = 0.0f;
    float Q50Pre = 0.0f;
    float Q2halfpreFRQ = 0.0f;
    float Q2Pre = 0.0f;
    float Q50preFRQ = 0.0f;
    std::string DCSubLinkIDPre;   // predeveloped element compared
    std::string DCSubLinkIDPost;  // post-developed element compared
    int16_t DCLinkSubIOPre = 0;   // series compared: 2 subbasin; 1 or 2 link
    int16_t DCLinkSubIOPost = 0;
    std::array<float, 2> LIDExcursionStats{};  // percent, entries 1..2
    float LIDLevel1Q = 0.0f;
    float LIDLevel1FRQ = 0.0f;
    float LIDLevel2Q = 0.0f;
    float LIDLevel2FRQ = 0.0f;
};

inline constexpr int WetlandDays = 365;
inline constexpr int WetlandMonths = 12;

// The wetland flow-impact analysis (day 1 = 1 October, month 1 = October).
struct WetlandResults {
    int16_t WH_Flag = 0;  // 1 after a successful analysis
    std::string WH_DescrPre;
    std::string WH_DescrPost;
    std::array<float, WetlandDays> DailyQPre{};
    std::array<float, WetlandDays> DailyQPost{};
    std::array<float, WetlandDays> DailyDiff{};
    std::array<float, WetlandMonths> MonthlyQPre{};
    std::array<float, WetlandMonths> MonthlyQPost{};
    std::array<float, WetlandMonths> MonthlyDiff{};
};

// Area totals of one scenario in acres, as last computed by the area summary.
struct PrePostArea {
    float SubbasinArea = 0.0f;  // sum of the subbasins' AreaTot
    float FacilityArea = 0.0f;  // facilities that receive precipitation and evaporation
    float TotalArea = 0.0f;     // their sum
};

}  // namespace rainmere
