// Water-quality design of a link: the 91 % daily treatment volume, the on-line and
// off-line treatment design flows at which 91 % of the runoff volume is treated,
// and the orifice head and baffle wall of the flow splitter for the off-line flow.
#pragma once

#include "SeriesFile.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rainmere::purisplit {

inline constexpr int32_t MaxDays = 4000;
inline constexpr int32_t MaxLargeFlows = 1999999;
inline constexpr float NotFound = 999.0f;

struct SeriesInput {
    int32_t series = 1;
    int64_t steps = 0;  // n, from the start of the file
    int32_t stepMinutes = 15;
};

struct DailyResult {
    float years = 0.0f;
    float totalVolume = 0.0f;    // acre-feet
    float dailyVolume91 = 0.0f;  // cubic feet
    int32_t rank = 0;
    int32_t dayCount = 0;
    std::array<float, MaxDays> largestDays{};  // descending, the rest 0
    int32_t status = 0;
};

struct HourlyResult {
    float years = 0.0f;
    float totalVolume = 0.0f;
    float onlineFlow = NotFound;
    int32_t onlineRank = 0;
    float offlineFlow = NotFound;
    int32_t offlineRank = 0;
    float onlineDesignFlow = NotFound;
    float offlineDesignFlow = NotFound;
    std::vector<float> largeFlows;  // descending
    int32_t status = 0;
};

struct SplitterResult {
    float head = 0.0f;   // WQSplitterH
    float ratio = 0.0f;  // WQSplitterRatio
    float headAt110 = 0.0f;
    float baffleLength = 0.0f;  // WQSplitterL; -999 where no weir head develops, 0 where no weir flow
    int32_t status = 0;         // 0, 251, 252
};

inline constexpr int32_t DailyReadError = 231;
inline constexpr int32_t DailyNotFound = 232;
inline constexpr int32_t HourlyReadError = 241;
inline constexpr int32_t OnlineNotFound = 242;
inline constexpr int32_t OfflineNotFound = 243;
inline constexpr int32_t NeitherFound = 244;
inline constexpr int32_t OutwashOutOfRange = 245;
inline constexpr int32_t DiameterTooSmall = 251;
inline constexpr int32_t FlowAbove100Year = 252;

// Years of record: n / whole part of (525960 / minutes); 0 where that is 0.
float RecordYears(int64_t steps, int32_t stepMinutes);

int32_t DailyDischarge(const statcal::SeriesFile& file, const SeriesInput& input, std::span<float> recordBuffer,
                       DailyResult& result);

// Outwash and impervious shares in percent; a step factor applies only at 60 minutes.
int32_t HourlyDischarge(const statcal::SeriesFile& file, const SeriesInput& input, float outwashPercent,
                        float imperviousPercent, std::span<float> recordBuffer, HourlyResult& result);

SplitterResult SplitterCalc(float designFlow, float orificeInches, float flow100);

}  // namespace rainmere::purisplit
