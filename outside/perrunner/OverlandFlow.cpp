#include "OverlandFlow.h"

#include <cmath>
#include <limits>

namespace rainmere::overlandflow {

SurfaceRoutingConstants SurfaceRouting(double nsur, double lsur, double slsur)
{
    SurfaceRoutingConstants c;
    if (slsur <= 0) {
        return c;  // flat: no outflow
    }
    const double roughLength = nsur * lsur;
    if (roughLength <= 0) {
        c.SRC = std::numeric_limits<double>::infinity();
        return c;
    }
    const double rootSlope = std::sqrt(slsur);
    c.DEC = 0.00982 * std::pow(roughLength / rootSlope, 0.6);
    c.SRC = 1020.0 * rootSlope / roughLength;
    return c;
}

double SurfaceOutflow(double psur, double surs, double hours, const SurfaceRoutingConstants& c)
{
    if (psur <= 0) {
        return 0;
    }
    if (psur <= 0.0002) {
        return psur;
    }
    if (c.SRC <= 0) {
        return 0;
    }
    if (std::isinf(c.SRC)) {
        return psur;
    }
    const double supplyRate = (psur - surs) / hours;
    const double equilibrium = supplyRate > 0 ? c.DEC * std::pow(supplyRate, 0.6) : 0.0;
    const double mean = 0.5 * (surs + psur);
    double depthTerm;
    if (equilibrium > 0 && mean < equilibrium) {
        const double r = mean / equilibrium;
        depthTerm = mean * (1.0 + 0.6 * r * r * r);
    } else {
        depthTerm = 1.6 * mean;
    }
    const double outflow = hours * c.SRC * std::pow(depthTerm, 1.67);
    return outflow < psur ? outflow : psur;
}

}  // namespace rainmere::overlandflow
