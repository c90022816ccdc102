#include "OverlandFlow.h"

#include <cmath>
#include <limits>

namespace rainmere::overlandflow {

namespace {

constexpr double OutflowExponent = 1.667;
// Newton's method on the outflow converges from below in a few iterations; the cap only guards
// against a pathological surface.
constexpr int MaximumIterations = 100;

}  // namespace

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

namespace {

// Newton's method on the outflow (see OverlandFlow.h) with k = hours * SRC and the equilibrium
// detention of the step's supply rate.
double SolveOutflow(double psur, double k, double equilibrium)
{
    // Solve g(SURO) = SURO - k (FACT SURSNW)^1.667 = 0 with SURSNW = PSUR - SURO. g rises with
    // SURO, so each Newton step moves towards the root; from SURO = 0 the iterates stay below PSUR
    // (a step adds at most SURSNW / 1.667).
    double outflow = 0;
    for (int iteration = 0; iteration < MaximumIterations; ++iteration) {
        const double remaining = psur - outflow;
        if (!(remaining > 0)) {
            break;
        }
        double depth;  // FACT * SURSNW
        double slope;  // d(depth) / d(SURSNW)
        if (equilibrium > 0 && remaining <= equilibrium) {
            const double r = remaining / equilibrium;
            const double r3 = r * r * r;
            depth = remaining * (1.0 + 0.6 * r3);
            slope = 1.0 + 2.4 * r3;
        } else {
            depth = 1.6 * remaining;
            slope = 1.6;
        }
        const double rate = k * std::pow(depth, OutflowExponent);
        const double derivative = 1.0 + OutflowExponent * rate / depth * slope;
        const double next = outflow - (outflow - rate) / derivative;
        if (next < 1.0e-10) {
            return 0;
        }
        const bool converged = std::fabs(next - outflow) < 0.01 * next;
        outflow = next;
        if (converged) {
            break;
        }
    }
    return outflow < psur ? outflow : psur;
}

}  // namespace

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
    return SolveOutflow(psur, hours * c.SRC, equilibrium);
}

double SurfaceOutflow(double psur, double surs, double hours, double nsur, double lsur, double slsur)
{
    // SurfaceOutflow(psur, surs, hours, SurfaceRouting(nsur, lsur, slsur)), step for step, with
    // each constant worked out only once the step needs it.
    if (psur <= 0) {
        return 0;
    }
    if (psur <= 0.0002) {
        return psur;
    }
    if (slsur <= 0) {
        return 0;  // SRC = 0
    }
    const double roughLength = nsur * lsur;
    if (roughLength <= 0) {
        return psur;  // SRC infinite
    }
    const double rootSlope = std::sqrt(slsur);
    const double src = 1020.0 * rootSlope / roughLength;
    if (src <= 0) {
        return 0;
    }
    if (std::isinf(src)) {
        return psur;
    }
    const double supplyRate = (psur - surs) / hours;
    const double equilibrium =
        supplyRate > 0 ? 0.00982 * std::pow(roughLength / rootSlope, 0.6) * std::pow(supplyRate, 0.6) : 0.0;
    return SolveOutflow(psur, hours * src, equilibrium);
}

}  // namespace rainmere::overlandflow
