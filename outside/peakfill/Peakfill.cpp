#include "Peakfill.h"

#include <algorithm>
#include <cmath>

namespace rainmere::peakfill {

int32_t InterpolatePeakFlow(std::span<const float> ranked, std::span<const float> periods,
                            std::span<float, QuantileCount> quantiles)
{
    const std::size_t n = std::min(ranked.size(), periods.size());
    const auto none = [&] {
        for (const QuantilePeriod& p : ReturnPeriods)
            quantiles[static_cast<std::size_t>(p.position - 1)] = NoValue;
    };
    if (n == 0) {
        none();
        return NoMaxima;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!(periods[i] >= 1.0f) || !std::isfinite(ranked[i]) ||
            (i > 0 && (!(periods[i] > periods[i - 1]) || ranked[i] < ranked[i - 1]))) {
            none();
            return NotAscending;
        }
    }
    for (const QuantilePeriod& p : ReturnPeriods) {
        const double t = p.years;
        // Compared in single precision, as the plotting positions are held: the
        // position of the median of one maximum is exactly 2 and reaches the 2-year flow.
        const float tf = static_cast<float>(t);
        float& q = quantiles[static_cast<std::size_t>(p.position - 1)];
        if (tf < periods[0] || tf > periods[n - 1]) {
            q = NoValue;
            continue;
        }
        std::size_t hi = 0;
        while (periods[hi] < tf)
            ++hi;
        if (periods[hi] == tf) {
            q = ranked[hi];
            continue;
        }
        const std::size_t lo = hi - 1;
        const double u0 = std::log(static_cast<double>(periods[lo])), u1 = std::log(static_cast<double>(periods[hi]));
        const double w = (std::log(t) - u0) / (u1 - u0);
        const double q0 = ranked[lo], q1 = ranked[hi];
        if (q0 > 0.0 && q1 > 0.0)
            q = static_cast<float>(std::exp(std::log(q0) + w * (std::log(q1) - std::log(q0))));
        else
            q = static_cast<float>(q0 + w * (q1 - q0));
    }
    return Interpolated;
}

}  // namespace rainmere::peakfill
