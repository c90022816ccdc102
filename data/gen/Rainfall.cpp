#include "Rainfall.h"

#include "Calendar.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace rainmere::refdata {

double NsrpMeanInchesPerHour(const NsrpMonth& m)
{
    return m.stormsPerDay / 24.0 * m.cellsPerStorm * m.intensityInPerHour * m.cellHours;
}

double NsrpMeanAnnualInches(const NsrpParameters& p)
{
    static constexpr double kDays[12] = {31, 28.25, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double total = 0;
    for (int m = 0; m < 12; ++m)
        total += NsrpMeanInchesPerHour(p[m]) * 24.0 * kDays[m];
    return total;
}

namespace {

// Adds the depth of one rectangular pulse [start, end) hours of intensity x to the steps.
void AddPulse(std::vector<double>& steps, double stepHours, double start, double end, double x)
{
    const double total = stepHours * static_cast<double>(steps.size());
    start = std::max(start, 0.0);
    end = std::min(end, total);
    if (end <= start)
        return;
    auto first = static_cast<std::size_t>(start / stepHours);
    auto last = std::min(static_cast<std::size_t>(end / stepHours), steps.size() - 1);
    for (std::size_t i = first; i <= last; ++i) {
        const double lo = std::max(start, static_cast<double>(i) * stepHours);
        const double hi = std::min(end, static_cast<double>(i + 1) * stepHours);
        if (hi > lo)
            steps[i] += x * (hi - lo);
    }
}

}  // namespace

std::vector<double> SimulateNsrp(const NsrpParameters& p, long startSerial, long endSerial, int stepMinutes,
                                 std::uint64_t seed)
{
    if (stepMinutes <= 0 || 1440 % stepMinutes != 0 || endSerial <= startSerial)
        throw std::invalid_argument("rainfall series: bad step or period");
    const std::size_t stepCount = static_cast<std::size_t>(endSerial - startSerial) * (1440 / stepMinutes);
    std::vector<double> steps(stepCount, 0.0);
    const double stepHours = stepMinutes / 60.0;
    const double totalHours = stepHours * static_cast<double>(stepCount);

    // Storms that begin up to three days before the start still rain into it.
    constexpr double kWarmUpHours = 72.0;
    double maxRate = 0;  // storm origins per hour
    for (const auto& m : p)
        maxRate = std::max(maxRate, m.stormsPerDay / 24.0);
    if (maxRate <= 0)
        return steps;

    Rng rng(seed);
    double t = -kWarmUpHours;
    for (;;) {
        // A Poisson process with a rate that changes by month, by thinning a process of
        // the largest monthly rate.
        t += rng.Exponential(1.0 / maxRate);
        if (t >= totalHours)
            break;
        const long day = startSerial + static_cast<long>(std::floor(t / 24.0));
        const NsrpMonth& m = p[static_cast<std::size_t>(CivilFromSerial(day).month - 1)];
        if (rng.Uniform() * maxRate > m.stormsPerDay / 24.0)
            continue;
        const int cells = rng.Poisson(m.cellsPerStorm);
        for (int c = 0; c < cells; ++c) {
            const double start = t + rng.Exponential(m.displacementHours);
            const double duration = rng.Exponential(m.cellHours);
            const double intensity = rng.Exponential(m.intensityInPerHour);
            AddPulse(steps, stepHours, start, start + duration, intensity);
        }
    }
    return steps;
}

void QuantizeWithCarry(std::vector<double>& values, double resolution)
{
    double carry = 0;
    for (double& v : values) {
        const double wanted = v + carry;
        const double q = std::floor(wanted / resolution + 0.5) * resolution;
        carry = wanted - q;
        v = q;
    }
}

std::vector<double> EvaporationSeries(const EvaporationCurve& c, long startSerial, long endSerial)
{
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(endSerial - startSerial + 1));
    for (long d = startSerial; d <= endSerial; ++d) {
        const CivilDate civil = CivilFromSerial(d);
        const double dayOfYear = static_cast<double>(d - DaySerial(civil.year, 1, 1) + 1);
        const double e = c.meanInPerDay + c.amplitudeInPerDay *
                                              std::cos(2.0 * std::numbers::pi * (dayOfYear - c.peakDayOfYear) / 365.25);
        out.push_back(std::floor(std::max(0.0, e) * 1000.0 + 0.5) / 1000.0);
    }
    return out;
}

std::vector<CompressedRecord> Compress(const std::vector<double>& values, long startSerial, int stepMinutes)
{
    std::vector<CompressedRecord> out;
    const std::size_t perDay = static_cast<std::size_t>(1440 / stepMinutes);
    std::size_t i = 0;
    while (i < values.size()) {
        std::size_t j = i + 1;
        while (j < values.size() && j % perDay != 0 && values[j] == values[i])
            ++j;
        CompressedRecord r;
        const std::size_t count = j - i;
        r.minutes = static_cast<std::int32_t>(count * static_cast<std::size_t>(stepMinutes));
        r.precip = values[i] * static_cast<double>(count);
        // End of the record as a date-time; whole minutes from the start are exact in
        // the day fraction's rounding because they are rebuilt from the day number.
        const std::size_t endStep = j;
        const long day = startSerial + static_cast<long>(endStep / perDay);
        const double minuteOfDay = static_cast<double>((endStep % perDay) * static_cast<std::size_t>(stepMinutes));
        r.endDate = static_cast<double>(day) + minuteOfDay / 1440.0;
        out.push_back(r);
        i = j;
    }
    return out;
}

std::vector<double> WaterYearMaxima24h(const std::vector<double>& values, long startSerial, int stepMinutes)
{
    const std::size_t window = static_cast<std::size_t>(1440 / stepMinutes);
    std::map<int, double> maxima;
    if (values.size() < window)
        return {};
    std::vector<double> prefix(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i)
        prefix[i + 1] = prefix[i] + values[i];
    int wy = 0;
    for (std::size_t j = 0; j + window <= values.size(); ++j) {
        const double total = prefix[j + window] - prefix[j];
        // A window counts in the water year of the day it starts on: one look-up a day.
        if (j % window == 0)
            wy = WaterYear(startSerial + static_cast<long>(j / window));
        auto [it, added] = maxima.emplace(wy, total);
        if (!added && total > it->second)
            it->second = total;
    }
    std::vector<double> out;
    out.reserve(maxima.size());
    for (const auto& [wy, v] : maxima)
        out.push_back(v);
    return out;
}

double GumbelQuantile(const std::vector<double>& maxima, double returnYears)
{
    const double n = static_cast<double>(maxima.size());
    if (maxima.size() < 2)
        throw std::invalid_argument("Gumbel fit needs two or more years");
    double mean = 0;
    for (double v : maxima)
        mean += v;
    mean /= n;
    double ss = 0;
    for (double v : maxima)
        ss += (v - mean) * (v - mean);
    const double s = std::sqrt(ss / (n - 1));
    const double alpha = s * std::sqrt(6.0) / std::numbers::pi;
    const double u = mean - 0.5772156649015329 * alpha;
    return u - alpha * std::log(-std::log(1.0 - 1.0 / returnYears));
}

DesignDepths ComputeDesignDepths(const std::vector<double>& values, long startSerial, int stepMinutes)
{
    const std::vector<double> maxima = WaterYearMaxima24h(values, startSerial, stepMinutes);
    DesignDepths d;
    d.years = static_cast<int>(maxima.size());
    d.p25yr24hr = GumbelQuantile(maxima, 25.0);
    d.p6mo24hr = GumbelQuantile(maxima, 1.0 / (1.0 - std::exp(-2.0)));
    return d;
}

}  // namespace rainmere::refdata
