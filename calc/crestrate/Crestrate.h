// Peak-flow frequency of one flow series: annual maxima over water years or season
// windows, Gringorten plotting positions, a GEV distribution fitted by L-moments
// (and refitted with the largest maximum replaced by its fitted value), flood
// quantiles with an empirical fallback for strongly skewed samples, and the
// partial-duration series of independent peaks above a threshold.
#pragma once

#include "SeasonWindows.h"
#include "SeriesFile.h"

#include <array>
#include <cstdint>
#include <span>

namespace rainmere::crestrate {

inline constexpr int32_t MaxAnnualMaxima = 250;
inline constexpr int32_t MaxPeaks = 2000;
inline constexpr int32_t QuantileCount = 10;

// Reduced variates y = -ln(1 - 1/T) of quantile positions 1 to 9 (position 1 is the
// twice-a-year flow, F = 0.138; position 9 the adjusted 50-year flow).
inline constexpr std::array<double, 9> QuantileVariates{1.98050159, 0.69314718, 0.22314355, 0.10536052, 0.04082199,
                                                        0.02020271, 0.01005034, 0.00501254, 0.02020271};

// End of a step: the date and time that identify it.
struct StepTime {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
};

// The file's step `firstRecordIndex` begins at 00:00 on 1 October before the first
// water year (a run that starts earlier puts it past step 1; the steps before it are
// read past), and the `recordCount` steps from it on are examined.
struct FloodInput {
    int32_t firstWaterYear = 0;
    int32_t firstRecordIndex = 1;
    bool annualOnly = true;   // series kind "AMS"/"ams"
    int64_t recordCount = 0;  // r: steps firstRecordIndex .. firstRecordIndex + r - 1 are examined
    int32_t series = 1;
    int32_t stepMinutes = 15;
    bool seasonal = false;      // season switch 1
    stats::WindowDates window;  // ignored (water years) when not seasonal
};

// Location xi, scale alpha and shape k of a GEV distribution.
struct GevParameters {
    double location = 0.0;
    double scale = 0.0;
    double shape = 0.0;
};

// Quantile Q(y) = xi + alpha (1 - y^k) / k of the reduced variate y = -ln F.
double GevQuantile(const GevParameters& p, double reducedVariate);

struct FloodResult {
    stats::WindowDates window;  // as used (water year when not seasonal)
    int32_t annualCount = 0;
    std::array<float, MaxAnnualMaxima> annualMaxima{};
    std::array<StepTime, MaxAnnualMaxima> annualTimes{};
    std::array<float, MaxAnnualMaxima> rankedMaxima{};
    std::array<float, MaxAnnualMaxima> plottingPositions{};  // return periods, years
    std::array<float, 5> lMoments{};
    std::array<float, QuantileCount> quantiles{};
    float twoYearFlow = 0.0f;
    float largestMaximum = 0.0f;
    int32_t peakCount = 0;
    std::array<float, MaxPeaks> peaks{};
    std::array<StepTime, MaxPeaks> peakTimes{};
    std::array<float, MaxPeaks> rankedPeaks{};
    std::array<float, MaxPeaks> peakPlottingPositions{};
    float peakThreshold = 0.0f;
    GevParameters firstFit;   // parameters behind quantile positions 1 to 8
    GevParameters secondFit;  // behind position 9 and the partial-duration threshold
    int32_t status = 0;
};

// Status codes.
inline constexpr int32_t TooManyWindows = 131;
inline constexpr int32_t TooManyPeaks = 132;
// The file cannot be read, holds a flow that is no finite number, or an argument lies
// outside what the routine can work with (see ArgumentsValid).
inline constexpr int32_t ReadError = 133;
inline constexpr int32_t NoFlow = 134;
inline constexpr int32_t SkewedSample = 135;
// Codes 171 to 178 come from the shared statistics routines (StatCalendar.h), the last
// one called winning; the one that reaches callers is 177: the GEV fit of the sample
// with its largest maximum replaced failed (L-moments that no GEV has, as of maxima all
// equal), and the quantiles come from the first fit.
inline constexpr int32_t GevFitFailed = 177;

// The arguments' ranges: water years of the calendar's dates, steps of a minute to a
// day (a longer step would give windows without a step, which no walk could pass), a
// first step and a step count that a 32-bit step index holds, and a season window of
// real months and days.
inline constexpr int32_t FirstWaterYearMin = 101;
inline constexpr int32_t FirstWaterYearMax = 9999;
inline constexpr int32_t StepMinutesMax = 1440;
bool ArgumentsValid(const FloodInput& input);

// The two GEV fits of n ranked annual maxima (smallest first, the largest above 0): the
// first on the maxima, seeded as concentrated at their mean; the second on the maxima with
// the largest replaced by the first fit's value at F = 1 - 0.56 / n, seeded with the first
// fit's parameters, which stay when it fails.
struct AnnualFits {
    GevParameters first, second;
    std::array<float, 5> firstMoments{}, secondMoments{};  // L-moment statistics of each sample
    int32_t status = 0;                                    // the second fit's (GevFitFailed when it failed)
};
AnnualFits FitAnnualMaxima(std::span<const float> ranked);
// Quantile position 9, the adjusted 50-year flow, of those fits.
float AdjustedFiftyYearFlow(const AnnualFits& fits);

// Analyses one series of an open file. `recordBuffer` holds one record (N x S).
// Returns the status (also in result.status).
int32_t AnalysePeaks(const statcal::SeriesFile& file, const FloodInput& input, std::span<float> recordBuffer,
                     FloodResult& result);

// The 50-year flow standard: option 1 keeps the computed value within 7.5 % of the
// reference and the reference otherwise; option 2 takes the smaller of the
// alternative and the computed value. Any other option leaves `result` as it was.
void SetQ50Standard(int32_t option, float computed, float reference, float alternative, float& result);

}  // namespace rainmere::crestrate
