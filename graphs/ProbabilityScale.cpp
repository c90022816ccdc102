#include "graphs/ProbabilityScale.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace rainmere::graphs {

namespace {

struct TickSpec {
    double exceedance;
    const char* label;
    int rank;
};

// The return periods of frequency paper, by their annual exceedance probability.
constexpr std::array<TickSpec, 12> Ticks{{{0.99, "1.01", 1},
                                          {0.9, "1.11", 1},
                                          {0.8, "1.25", 2},
                                          {0.5, "2", 0},
                                          {0.2, "5", 1},
                                          {0.1, "10", 0},
                                          {0.04, "25", 1},
                                          {0.02, "50", 1},
                                          {0.01, "100", 0},
                                          {0.005, "200", 2},
                                          {0.002, "500", 1},
                                          {0.001, "1000", 2}}};

}  // namespace

double NormalDeviate(double p)
{
    if (!(p > 0.0 && p < 1.0))
        return std::numeric_limits<double>::quiet_NaN();
    return boost::math::quantile(boost::math::normal_distribution<double>(), p);
}

std::optional<double> ReturnPeriodPosition(double years)
{
    if (!std::isfinite(years) || years <= 1.0)
        return std::nullopt;
    return NormalDeviate(1.0 - 1.0 / years);
}

std::vector<ProbabilityTick> ReturnPeriodTicks(double from, double to)
{
    std::vector<ProbabilityTick> out;
    for (const TickSpec& t : Ticks) {
        const double z = NormalDeviate(1.0 - t.exceedance);
        if (z >= from && z <= to)
            out.push_back({t.exceedance, t.label, z, t.rank});
    }
    return out;
}

std::vector<ProbabilityTick> SpacedTicks(const std::vector<ProbabilityTick>& ticks, const std::vector<double>& widths,
                                         double margin)
{
    std::vector<std::size_t> kept;
    for (int rank = 0; rank <= 2; ++rank)
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            if (ticks[i].rank != rank)
                continue;
            const bool room = std::all_of(kept.begin(), kept.end(), [&](std::size_t k) {
                return std::abs(ticks[k].position - ticks[i].position) >= (widths[k] + widths[i]) / 2 + margin;
            });
            if (room)
                kept.push_back(i);
        }
    std::sort(kept.begin(), kept.end());
    std::vector<ProbabilityTick> out;
    out.reserve(kept.size());
    for (const std::size_t k : kept)
        out.push_back(ticks[k]);
    return out;
}

ProbabilityRange ReturnPeriodRange(double lowest, double highest, double from, double to, double margin)
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    auto widen = [&](double years) {
        if (const std::optional<double> z = ReturnPeriodPosition(years)) {
            lo = std::min(lo, *z);
            hi = std::max(hi, *z);
        }
    };
    widen(lowest);
    widen(highest);
    if (lo > hi)
        return ReturnPeriodRange(2.0, 100.0, 0, 0, margin);
    widen(from);
    widen(to);
    const double span = hi - lo;
    const double pad = span > 0 ? margin * span : 0.5;
    return {lo - pad, hi + pad};
}

}  // namespace rainmere::graphs
