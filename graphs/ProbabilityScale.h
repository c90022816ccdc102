#pragma once
// The normal-probability scale of the frequency graphs, without a window: a return period
// T (years) is drawn at the standard normal deviate of its non-exceedance probability
// 1 - 1/T, so that a normally distributed sample plots as a straight line and the rare
// events get room of their own. The axis is labelled in return periods at the usual
// annual exceedance probabilities.

#include <optional>
#include <string>
#include <vector>

namespace rainmere::graphs {

// The standard normal deviate z with P(Z <= z) = p, for 0 < p < 1 (NaN otherwise).
double NormalDeviate(double p);

// Where a return period lies on the scale: NormalDeviate(1 - 1 / years). No position for a
// period of 1 year or less (an event of every year lies at minus infinity) or a non-number.
std::optional<double> ReturnPeriodPosition(double years);

struct ProbabilityTick {
    double exceedance = 0;  // annual exceedance probability
    std::string label;      // the return period as printed: "1.01", "2", "100"
    double position = 0;    // NormalDeviate(1 - exceedance)
    int rank = 0;           // 0 the ticks kept first when labels crowd, 2 the first dropped
};

// The labelled ticks of the scale (return periods 1.01 to 1000 years) whose positions lie
// in [from, to], left to right.
std::vector<ProbabilityTick> ReturnPeriodTicks(double from, double to);

// The ticks whose labels fit: widths[i] is the width of tick i's label and margin the room
// to keep between two labels, both in deviates; two labels fit when their centres lie at
// least half their widths and the margin apart. The ticks of rank 0 come first, then those
// of rank 1 and 2 where they find room; left to right.
std::vector<ProbabilityTick> SpacedTicks(const std::vector<ProbabilityTick>& ticks, const std::vector<double>& widths,
                                         double margin);

// The extent of the scale for curves whose return periods reach from `lowest` to `highest`
// years and a graph that asks for at least `from` to `to` years (0 and 0: nothing asked):
// the positions of the two ends widened by `margin` of the span on each side. Periods of 1
// year or less are left out of the ends; with no curve to place, 2 to 100 years.
struct ProbabilityRange {
    double from = 0, to = 0;
};
ProbabilityRange ReturnPeriodRange(double lowest, double highest, double from, double to, double margin = 0.03);

}  // namespace rainmere::graphs
