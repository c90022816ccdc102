#include "Skewfit.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rainmere::skewfit {

namespace {

// Normal deviate exceeded with probability p.
double UpperDeviate(double p)
{
    static const boost::math::normal standard;
    return boost::math::quantile(boost::math::complement(standard, p));
}

int32_t IndexOfProbability(double p)
{
    for (int32_t i = 0; i < ProbabilityCount; ++i)
        if (ExceedanceProbabilities[static_cast<std::size_t>(i)] == p)
            return i;
    return -1;
}

const int32_t P01 = IndexOfProbability(0.01);
const int32_t P50 = IndexOfProbability(0.50);

// log10 Q at probability P on a curve given at decreasing probabilities, linear in the
// normal deviate between the two points that bracket P; nothing when none do.
std::optional<double> LogFlowAt(const std::array<double, ProbabilityCount>& probability,
                                const std::array<double, ProbabilityCount>& logFlow, double p)
{
    for (int32_t i = 0; i + 1 < ProbabilityCount; ++i) {
        const double p0 = probability[static_cast<std::size_t>(i)];
        const double p1 = probability[static_cast<std::size_t>(i) + 1];
        if (p0 >= p && p >= p1) {
            const double z0 = UpperDeviate(p0), z1 = UpperDeviate(p1), z = UpperDeviate(p);
            const double y0 = logFlow[static_cast<std::size_t>(i)], y1 = logFlow[static_cast<std::size_t>(i) + 1];
            return y0 + (z - z0) / (z1 - z0) * (y1 - y0);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<FrequencyFactors> FrequencyFactors::From(std::span<const float> grid, std::span<const float> list)
{
    if (grid.size() < static_cast<std::size_t>(GridSize) || list.size() < static_cast<std::size_t>(ListSize))
        return std::nullopt;
    FrequencyFactors f;
    for (int32_t r = 1; r <= SkewRows; ++r) {
        // The skew column must be the grid's: a table that was not read (zeros) or is
        // laid out otherwise would give factors of the wrong skew.
        const double g = grid[static_cast<std::size_t>(GridPosition(1, r))];
        if (!(std::fabs(g - SkewOfRow(r)) < 1e-4))
            return std::nullopt;
        for (int32_t c = 2; c <= 1 + ProbabilityCount; ++c) {
            const double k = grid[static_cast<std::size_t>(GridPosition(c, r))];
            if (!std::isfinite(k))
                return std::nullopt;
            f.k_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 2)] = k;
        }
    }
    for (int32_t n = FirstListSize; n <= LastListSize; ++n) {
        const double kn = list[static_cast<std::size_t>(n)];
        if (!(kn > 0.0 && kn < 10.0))
            return std::nullopt;
        f.kn_[static_cast<std::size_t>(n)] = kn;
    }
    return f;
}

double FrequencyFactors::K(double skew, int32_t probability) const
{
    const double g = std::clamp(skew, FirstSkew, SkewOfRow(SkewRows));
    const double u = (g - FirstSkew) / SkewStep;  // row index from 0
    const int32_t first = std::clamp(static_cast<int32_t>(std::floor(u)) - 1, 0, SkewRows - 4);
    double k = 0.0;
    for (int32_t i = first; i < first + 4; ++i) {
        double weight = 1.0;
        for (int32_t j = first; j < first + 4; ++j)
            if (j != i)
                weight *= (u - j) / static_cast<double>(i - j);
        k += weight * k_[static_cast<std::size_t>(i)][static_cast<std::size_t>(probability)];
    }
    return k;
}

double FrequencyFactors::LowOutlierK(int32_t n) const
{
    return kn_[static_cast<std::size_t>(std::clamp(n, FirstListSize, LastListSize))];
}

MomentsOfLogs LogMoments(std::span<const double> values)
{
    MomentsOfLogs m;
    m.count = static_cast<int32_t>(values.size());
    if (m.count == 0)
        return m;
    const double n = m.count;
    double sum = 0.0;
    for (double v : values)
        sum += std::log10(v);
    m.mean = sum / n;
    double s2 = 0.0, s3 = 0.0;
    for (double v : values) {
        const double d = std::log10(v) - m.mean;
        s2 += d * d;
        s3 += d * d * d;
    }
    if (m.count >= 2)
        m.standardDeviation = std::sqrt(s2 / (n - 1.0));
    // All values equal (or nearly): no spread, and a skew of 0 rather than 0 / 0.
    if (m.count >= 3 && m.standardDeviation > 1e-12)
        m.skew = n * s3 / ((n - 1.0) * (n - 2.0) * std::pow(m.standardDeviation, 3));
    return m;
}

FitResult FitB17(std::span<const double> peaks, const FrequencyFactors& factors, std::optional<double> skew)
{
    FitResult out;
    const int32_t total = static_cast<int32_t>(peaks.size());
    if (total < MinimumPeaks) {
        out.status = TooFewPeaks;
        return out;
    }

    std::vector<double> above;
    above.reserve(peaks.size());
    for (double q : peaks) {
        if (q > 0.0 && std::isfinite(q))
            above.push_back(q);
        else
            ++out.zeroCount;
    }
    out.station = LogMoments(above);
    if (out.station.count < MinimumPeaks) {
        out.fractionLeftOut = static_cast<double>(out.zeroCount) / total;
        out.status = out.zeroCount * 2 > total ? TooManyLeftOut : TooFewPeaks;
        return out;
    }

    // Single Grubbs-Beck test on the peaks above zero.
    const double xl = out.station.mean - factors.LowOutlierK(out.station.count) * out.station.standardDeviation;
    out.lowOutlierThreshold = std::pow(10.0, xl);
    std::vector<double> kept;
    kept.reserve(above.size());
    for (double q : above) {
        if (std::log10(q) < xl)
            ++out.lowOutlierCount;
        else
            kept.push_back(q);
    }
    const int32_t leftOut = out.zeroCount + out.lowOutlierCount;
    out.fractionLeftOut = static_cast<double>(leftOut) / total;
    out.fitted = leftOut == out.zeroCount ? out.station : LogMoments(kept);
    if (out.fitted.count < 3) {
        out.status = TooFewPeaks;
        return out;
    }

    double mean = out.fitted.mean;
    double sd = out.fitted.standardDeviation;
    double g = out.fitted.skew;
    if (leftOut > 0) {
        const double keptShare = static_cast<double>(out.fitted.count) / total;
        // The adjusted curve must reach the median: more than half left out has none.
        if (keptShare * ExceedanceProbabilities.front() < 0.5) {
            out.status = TooManyLeftOut;
            return out;
        }
        std::array<double, ProbabilityCount> probability{}, logFlow{};
        for (int32_t i = 0; i < ProbabilityCount; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            probability[ui] = keptShare * ExceedanceProbabilities[ui];
            logFlow[ui] = mean + factors.K(g, i) * sd;
        }
        const double y01 = *LogFlowAt(probability, logFlow, 0.01);
        const double y10 = *LogFlowAt(probability, logFlow, 0.10);
        const double y50 = *LogFlowAt(probability, logFlow, 0.50);
        g = (y10 - y50) > 1e-12 ? -2.50 + 3.12 * (y01 - y10) / (y10 - y50) : 0.0;
        g = std::clamp(g, FirstSkew, SkewOfRow(SkewRows));
        const double k01 = factors.K(g, P01), k50 = factors.K(g, P50);
        sd = (y01 - y50) / (k01 - k50);
        mean = y50 - k50 * sd;
    }
    if (skew)
        g = *skew;
    out.mean = mean;
    out.standardDeviation = sd;
    out.skew = g;

    const double z = 1.645;
    const double n = out.fitted.count;
    const double a = 1.0 - z * z / (2.0 * (n - 1.0));
    for (int32_t i = 0; i < ProbabilityCount; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const double k = factors.K(g, i);
        const double b = k * k - z * z / n;
        const double root = std::sqrt(std::max(0.0, k * k - a * b));
        out.bestEstimate[ui] = std::pow(10.0, mean + k * sd);
        out.upperLimit[ui] = std::pow(10.0, mean + (k + root) / a * sd);
        out.lowerLimit[ui] = std::pow(10.0, mean + (k - root) / a * sd);
    }
    return out;
}

}  // namespace rainmere::skewfit
