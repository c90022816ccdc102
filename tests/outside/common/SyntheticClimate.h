// Synthetic climate for the land-segment engine tests and benchmarks (named as such: it is not
// a record of any place). Storms arrive at random, last a random time and rain at a random
// intensity; potential evapotranspiration follows the seasons and is spread evenly over the day,
// the way the runoff driver spreads a daily value over its steps. Seeded, so every run of a test
// sees the same record.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace rainmere::testing {

struct ClimateStep {
    std::int32_t Minutes = 0;
    float Precipitation = 0;  // inches over the step
    float Pet = 0;            // inches over the step
};

class SyntheticClimate {
public:
    explicit SyntheticClimate(std::uint32_t seed) : random_(seed) {}

    // A fixed-step record of `years` years of `minutes`-minute steps.
    std::vector<ClimateStep> Fixed(int years, int minutes)
    {
        std::vector<ClimateStep> steps;
        const long total = static_cast<long>(years) * 525960L / minutes;
        steps.reserve(static_cast<std::size_t>(total));
        for (long i = 0; i < total; ++i) {
            steps.push_back(Next(minutes));
        }
        return steps;
    }

    // A compressed record: 15-minute steps while it rains, and long dry steps (60 minutes to two
    // days) between storms, as compressed climate tables hold them.
    std::vector<ClimateStep> Compressed(int years)
    {
        std::vector<ClimateStep> steps;
        const double end = years * 525960.0;
        while (elapsedMinutes_ < end) {
            if (stormLeftMinutes_ > 0) {
                steps.push_back(Next(15));
                continue;
            }
            static constexpr int dryLengths[] = {60, 120, 360, 720, 1440, 2880};
            const int minutes = dryLengths[static_cast<int>(Uniform() * 6) % 6];
            if (Uniform() < 1.0 - std::exp(-minutes / MeanDryMinutes)) {
                StartStorm();
                continue;
            }
            ClimateStep s;
            s.Minutes = minutes;
            s.Pet = static_cast<float>(DailyPet() * minutes / 1440.0);
            elapsedMinutes_ += minutes;
            steps.push_back(s);
        }
        return steps;
    }

    // One step of the storm process.
    ClimateStep Next(int minutes)
    {
        ClimateStep s;
        s.Minutes = minutes;
        const double hours = minutes / 60.0;
        if (stormLeftMinutes_ <= 0 && Uniform() < 1.0 - std::exp(-minutes / MeanDryMinutes)) {
            StartStorm();
        }
        if (stormLeftMinutes_ > 0) {
            const double share = std::min(1.0, stormLeftMinutes_ / minutes);
            s.Precipitation = static_cast<float>(intensity_ * hours * share * (-std::log(1.0 - Uniform())));
            stormLeftMinutes_ -= minutes;
        }
        s.Pet = static_cast<float>(DailyPet() * minutes / 1440.0);
        elapsedMinutes_ += minutes;
        return s;
    }

private:
    static constexpr double MeanDryMinutes = 80.0 * 60.0;
    static constexpr double MeanStormMinutes = 8.0 * 60.0;
    static constexpr double MeanIntensity = 0.05;  // inches per hour

    void StartStorm()
    {
        stormLeftMinutes_ = -MeanStormMinutes * std::log(1.0 - Uniform());
        intensity_ = -MeanIntensity * std::log(1.0 - Uniform());
    }

    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

    // Seasonal potential evapotranspiration, inches per day: 0.02 in winter to 0.22 in summer.
    double DailyPet() const
    {
        const double day = std::fmod(elapsedMinutes_ / 1440.0, 365.25);
        return 0.02 + 0.10 * (1.0 - std::cos(2.0 * std::numbers::pi * (day - 15.0) / 365.25));
    }

    std::mt19937 random_;
    double elapsedMinutes_ = 0;
    double stormLeftMinutes_ = 0;
    double intensity_ = 0;
};

}  // namespace rainmere::testing
