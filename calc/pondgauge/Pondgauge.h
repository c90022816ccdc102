// Water-level statistics of a facility: the highest water-surface elevation of
// every water year (or of one calendar month of every year), ranked with
// Gringorten plotting positions, their L-moments and product moments, and the
// levels of ten return periods from 1.0526 to 100 years.
#pragma once

#include "SeriesFile.h"

#include <array>
#include <cstdint>
#include <span>

namespace rainmere::pondgauge {

inline constexpr int32_t MaxPeriods = 249;
inline constexpr float NotComputed = -999.999f;

// Return periods of the ten quantiles and the least number of maxima for each.
inline constexpr std::array<float, 10> QuantileReturnPeriods{1.0f / 0.95f, 1.0f / 0.9f, 1.25f, 2.0f,  10.0f / 3.0f,
                                                             5.0f,         10.0f,       25.0f, 50.0f, 100.0f};
inline constexpr std::array<int32_t, 10> QuantileMinimumCount{0, 0, 0, 0, 0, 0, 0, 0, 35, 57};

struct LevelInput {
    int32_t periodSelector = 0;  // 0 water years, 1..12 that calendar month
    int32_t firstWaterYear = 0;
    int64_t firstStep = 1;  // begins at 00:00 on 1 October before the first water year
    int64_t stepBound = 0;  // steps first..stepBound-1 are scanned
    int32_t series = 7;
    int32_t stepMinutes = 15;
    float baseElevation = 0.0f;
};

struct LevelResult {
    int32_t count = 0;
    std::array<float, MaxPeriods> maxima{};
    std::array<int32_t, MaxPeriods> years{};
    std::array<int32_t, MaxPeriods> months{};
    std::array<int32_t, MaxPeriods> days{};
    std::array<float, MaxPeriods> ranked{};
    std::array<float, MaxPeriods> plottingPositions{};  // return periods (water years) or exceedance probabilities
    std::array<float, 5> lMoments{};
    std::array<float, 5> moments{};
    std::array<float, 10> quantiles{};
    float largest = 0.0f;
    int32_t status = 0;
};

inline constexpr int32_t TooManyPeriods = 301;
inline constexpr int32_t ReadError = 302;
inline constexpr int32_t NeverAboveBase = 303;

// Length of a period in minutes: a water year that begins in `year` (its February
// is in year + 1), or calendar month `month` of `year`.
int64_t PeriodMinutes(int32_t selector, int32_t month, int32_t year);

int32_t AnalyseLevels(const statcal::SeriesFile& file, const LevelInput& input, std::span<float> recordBuffer,
                      LevelResult& result);

}  // namespace rainmere::pondgauge
