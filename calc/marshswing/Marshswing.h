// Wetland flow impact: the mean flow reaching a wetland on every day of the water
// year (1 October to 30 September, 29 February left out) and in every calendar
// month, before and after development, and the relative change between them. The
// means are over the complete years of 365 counted days; a last year that the run cuts
// short adds nothing.
#pragma once

#include "SeriesFile.h"

#include <array>
#include <cstdint>
#include <span>

namespace rainmere::marshswing {

inline constexpr int32_t DaysPerYear = 365;
inline constexpr float NoChange = 9999.0f;  // change where the predeveloped mean is not above 0
inline constexpr int32_t ReadError = 411;

// Days of each month (January first) counted in the monthly means.
inline constexpr std::array<int32_t, 12> MonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The file's step `firstStep` begins at 00:00 on 1 October before the first water
// year (a run that starts earlier puts it past step 1; the steps before it are not
// read), and the `stepCount` steps from it on are read.
struct WetlandInput {
    int32_t firstWaterYear = 0;
    int64_t firstStep = 1;
    int64_t stepCount = 0;
    int32_t preSeries = 1;
    int32_t postSeries = 1;
    int32_t stepMinutes = 60;  // divides 1440
};

struct WetlandResult {
    std::array<float, DaysPerYear> dailyPre{}, dailyPost{}, dailyChange{};  // day 1 = 1 October
    std::array<float, 12> monthlyPre{}, monthlyPost{}, monthlyChange{};     // 1 = January
    int32_t years = 0;                                                      // complete years of 365 counted days
    bool started = false;  // the first records were read (the arrays hold sums or means)
    int32_t status = 0;
};

// Reads both series in step, one record at a time (each buffer one record of its file).
int32_t WetlandHydroperiod(const statcal::SeriesFile& preFile, const statcal::SeriesFile& postFile,
                           const WetlandInput& input, std::span<float> preBuffer, std::span<float> postBuffer,
                           WetlandResult& result);

}  // namespace rainmere::marshswing
