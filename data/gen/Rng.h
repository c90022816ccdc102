// Deterministic random numbers for the reference data generator.
//
// The generator must write the same bytes on every build and every platform, so it
// uses neither std::random_device nor the standard distributions (whose algorithms
// are left to the library vendor): xoshiro256** seeded through splitmix64, with the
// few distributions the rainfall model needs written out here.
#pragma once

#include <cmath>
#include <cstdint>

namespace rainmere::refdata {

class Rng {
public:
    explicit Rng(std::uint64_t seed)
    {
        std::uint64_t x = seed;
        for (auto& s : state_) {
            x += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            s = z ^ (z >> 31);
        }
    }

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

    // Uniform on the open interval (0, 1): never 0, so log() is always finite.
    double Uniform() { return (static_cast<double>(Next() >> 11) + 0.5) * 0x1.0p-53; }

    // Exponential with the given mean.
    double Exponential(double mean) { return -std::log(Uniform()) * mean; }

    // Poisson count by Knuth's product method (means here are below 30).
    int Poisson(double mean)
    {
        const double limit = std::exp(-mean);
        int k = 0;
        double p = Uniform();
        while (p > limit) {
            ++k;
            p *= Uniform();
        }
        return k;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

}  // namespace rainmere::refdata
