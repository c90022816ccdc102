// What the flow-duration libraries share: the 201-level curve, its exceedance
// probabilities from the class counts of a scan, and the fitting of a design flow
// exactly into it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace rainmere::stats {

inline constexpr int32_t CurveLevels = 201;  // positions 0 to 200

// The starting probability of every level: about one step in 16,609,000.
inline constexpr float FloorProbability = 6.020832E-8f;

using CurveValues = std::array<float, CurveLevels>;

struct DurationCurve {
    CurveValues levels{};
    CurveValues probabilities{};
};

// Class j of value v: the first j in 1..200 with L(j) > v >= L(j-1); 0 for none.
// Levels that never fall (the curves' 200 equal classes, the first few held lower) are
// searched from a guess on the even spacing of the top level, a step or two at most: the
// bracket has one solution, so the guess changes no class. Other levels are searched
// level by level. Inline: it is called once per step of a series.
class DurationClassifier {
public:
    explicit DurationClassifier(const CurveValues& levels) : levels_(levels)
    {
        rising_ = std::is_sorted(levels.begin(), levels.end());
        const float width = levels[200] / 200.0f;
        inverseWidth_ = width > 0.0f ? 1.0f / width : 0.0f;
    }
    int32_t operator()(float v) const
    {
        if (rising_) {
            if (!(v >= levels_[0] && v < levels_[200]))
                return 0;
            int32_t j = static_cast<int32_t>(std::min(v * inverseWidth_, 199.0f)) + 1;
            while (j > 1 && levels_[j - 1] > v)
                --j;
            while (!(levels_[j] > v))
                ++j;
            return j;
        }
        for (int32_t j = 1; j < CurveLevels; ++j)
            if (levels_[j] > v && v >= levels_[j - 1])
                return j;
        return 0;
    }

private:
    const CurveValues& levels_;
    bool rising_ = true;
    float inverseWidth_ = 0.0f;
};

// Steps counted per class: 0 for the values below (or outside) the levels, 1..200
// the levels, 201 above the top.
using ClassCounts = std::array<int64_t, CurveLevels + 1>;

// The curve of a series without flow: probabilities falling evenly in logarithm
// from 1 to 1/r (r taken as at least 1).
void AllZeroProbabilities(CurveValues& e, int64_t recordCount);

// E(0) = 1 and E(k) = 1 - (counts of classes 1..k) / divisor; a level that no step
// reaches (E at or below 0, or no divisor) gets the floor probability, so that its
// logarithm stays finite. Class 0 is never subtracted.
void ExceedanceProbabilities(const ClassCounts& counts, double divisor, CurveValues& e);

// Base-10 logarithms of the probabilities, the table of the design-flow fit.
CurveValues LogProbabilities(const CurveValues& e);

// Fits design flow v into a curve: the first j >= 1 (up to lastJ) with
// L(j) > v >= L(j-1); when j > minJ the nearer of the two levels (the lower one on
// a tie) becomes v, with the probability 10^y interpolated at v over (current
// levels, logTable), the base-10 logarithms of the probabilities as they stood
// before the first fit; the first logTable.size() levels form the table.
void FitDesignFlow(DurationCurve& curve, std::span<const float> logTable, float v, int32_t minJ, int32_t lastJ);

}  // namespace rainmere::stats
