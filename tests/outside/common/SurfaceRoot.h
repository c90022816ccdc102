// An independent solution of the overland-flow balance the engines route by (HSPF, RTOPFG = 0),
// for their tests: the surface outflow SURO over a step of `hours` that satisfies
//   SURO = hours * SRC * (FACT * (PSUR - SURO))^1.667,
// FACT = 1 + 0.6 ((PSUR - SURO) / SURSE)^3 while the supply rate (PSUR - SURS) / hours is positive
// and PSUR - SURO <= SURSE = DEC * rate^0.6, 1.6 otherwise. Found by bisection on [0, PSUR], where
// the residual changes sign once, to the last bit.
#pragma once

#include <cmath>

namespace rainmere::testing {

inline double SurfaceOutflowRoot(double psur, double surs, double hours, double dec, double src)
{
    const double rate = (psur - surs) / hours;
    const double equilibrium = rate > 0 ? dec * std::pow(rate, 0.6) : 0.0;
    auto residual = [&](double suro) {
        const double left = psur - suro;
        const double fact =
            equilibrium > 0 && left <= equilibrium ? 1.0 + 0.6 * std::pow(left / equilibrium, 3.0) : 1.6;
        return suro - hours * src * std::pow(fact * left, 1.667);
    };
    double low = 0, high = psur;
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        (residual(middle) < 0 ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace rainmere::testing
