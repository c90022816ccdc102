// Comparison of the predeveloped flow duration curve with the two post-developed
// curves (A on its own levels, B on the predeveloped levels) over the flow range of
// a duration standard: flow excursions at equal probability and probability
// excursions at equal flow.
#pragma once

#include <array>
#include <cstdint>

namespace rainmere::exceedmatch {

inline constexpr int32_t Levels = 201;
using Curve = std::array<float, Levels>;

struct CompareInput {
    Curve p{}, ep{};  // predeveloped levels and probabilities
    Curve a{}, ea{};  // post-developed curve A
    Curve b{}, eb{};  // post-developed curve B (predeveloped levels)
    float qlow = 0.0f;
    float qmid = 0.0f;
    float qsub = 0.0f;
    float qtop = 0.0f;
    float qtopPost = 0.0f;
    float preMax = 0.0f;
    float postMax = 0.0f;
};

// Outcomes, returned both as the outcome and as the status.
inline constexpr int16_t Compared = 0;
inline constexpr int16_t NoPreFlow = 101;
inline constexpr int16_t NoPostFlow = 102;
inline constexpr int16_t NoFlow = 103;

struct CompareResult {
    // Written only when the curves were compared (outcome 0).
    float lambdaLow = 0.0f;
    float lambdaSub = 0.0f;
    float lambdaTop = 0.0f;
    std::array<float, 2> greatest{999.0f, 99999.0f};  // percent, log10 probability - lambdaLow
    std::array<float, 2> smallest{999.0f, 99999.0f};
    float sharePositive = 999.0f;
    float meanExcursion = 999.0f;
    float meanToSub = 999.0f;
    std::array<float, 2> atLow{999.0f, 99999.0f};  // flow excursion (or +-999), log10 difference
    float probabilityAtLow = 99999.0f;
    float lowerRange = 99999.0f;
    float upperRange = 99999.0f;
    float upperShare = 100.0f;
    int16_t outcome = Compared;
};

int16_t CompareDurationCurves(const CompareInput& input, CompareResult& result);

}  // namespace rainmere::exceedmatch
