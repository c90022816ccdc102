// Flood quantiles read off the ranked annual maxima: at each of the return periods of
// quantile positions 1 to 8 (1.1601, 2, 5, 10, 25, 50, 100 and 200 years) and of position
// 10 (500 years) the flow is interpolated between the two ranked maxima whose plotting
// positions bracket it, linearly in log(flow) against log(return period) (natural
// logarithms; linearly in the flow itself where either of the two flows is not above 0). A
// return period outside the plotting positions of the record has no value: its position
// gets NoValue (99999), which every reader of the quantiles treats as not available. The
// Gringorten position of the largest of n maxima is (n + 0.12) / 0.56 years, below 500
// for every count up to 250, so position 10 is NoValue for every record that fits.
// Position 9 is left as the caller passed it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace rainmere::peakfill {

inline constexpr int32_t QuantileCount = 10;
inline constexpr int32_t InterpolatedCount = 9;
inline constexpr int32_t MaxMaxima = 250;
inline constexpr float NoValue = 99999.0f;

// The quantile positions (1-based) interpolated, with their return periods (years).
struct QuantilePeriod {
    int32_t position;
    double years;
};
inline constexpr std::array<QuantilePeriod, InterpolatedCount> ReturnPeriods{
    {{1, 1.1601}, {2, 2.0}, {3, 5.0}, {4, 10.0}, {5, 25.0}, {6, 50.0}, {7, 100.0}, {8, 200.0}, {10, 500.0}}};

// Status codes.
inline constexpr int32_t Interpolated = 0;
inline constexpr int32_t NoMaxima = 1;      // no maximum: positions 1 to 8 and 10 NoValue
inline constexpr int32_t BadCount = 2;      // a count outside 0 to 250: nothing written
inline constexpr int32_t NotAscending = 3;  // maxima or plotting positions out of order: 1 to 8 and 10 NoValue

// ranked: the n maxima, smallest first; returnPeriods: their plotting positions (years,
// ascending with them). quantiles: 10 values, positions 1 to 8 and 10 replaced.
int32_t InterpolatePeakFlow(std::span<const float> ranked, std::span<const float> returnPeriods,
                            std::span<float, QuantileCount> quantiles);

}  // namespace rainmere::peakfill
