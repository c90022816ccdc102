#include "Perrunner.h"

#include <algorithm>
#include <cmath>

namespace rainmere::perrunner {

namespace {

// The integral of 1 / UpperZoneFraction from 0 to the ratio UZS/UZSN, tabulated (UZFG = 0).
constexpr int UpperZonePoints = 10;
constexpr double UpperZoneRatios[UpperZonePoints] = {0.0, 1.25, 1.50, 1.75, 2.00, 2.10, 2.20, 2.25, 2.50, 4.00};
constexpr double UpperZoneIntegrals[UpperZonePoints] = {0.0, 1.29, 1.58, 1.92, 2.36, 2.81, 3.41, 3.80, 7.10, 3478.0};

// Linear interpolation in a table of ascending xs, the last segment extended beyond the end.
double Interpolate(const double (&xs)[UpperZonePoints], const double (&ys)[UpperZonePoints], double x)
{
    int i = 1;
    while (i < UpperZonePoints - 1 && x > xs[i]) {
        ++i;
    }
    return ys[i - 1] + (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]);
}

}  // namespace

void ResetCarry(PerviousCarry& carry)
{
    carry = PerviousCarry{};
}

StepCoefficients MakeStepCoefficients(const PerviousParameters& parameters, double hours)
{
    StepCoefficients step;
    step.Hours = hours;
    step.InfiltStep = static_cast<double>(parameters.INFILT) * hours;
    step.KGW = 1.0 - std::pow(static_cast<double>(parameters.AGWRC), hours / 24.0);
    return step;
}

double DivideUnderLine(double cMin, double cMax, double supply)
{
    if (supply <= 0) {
        return 0;
    }
    if (cMax - cMin <= 1.0e-12 * (std::fabs(cMax) + std::fabs(cMin)) || cMax <= cMin) {
        const double mean = 0.5 * (cMin + cMax);
        return std::clamp(mean, 0.0, supply);
    }
    double under;
    if (supply <= cMin) {
        under = supply;
    } else if (supply >= cMax) {
        under = 0.5 * (cMin + cMax);
    } else {
        const double excess = supply - cMin;
        under = supply - excess * excess * 0.5 / (cMax - cMin);
    }
    return std::clamp(under, 0.0, supply);
}

double UpperZoneFraction(double uzRatio)
{
    if (uzRatio < 2.0) {
        const double k1 = 3.0 - uzRatio;
        return 1.0 - 0.5 * uzRatio * std::pow(1.0 / (1.0 + k1), k1);
    }
    const double k2 = 2.0 * uzRatio - 3.0;
    return std::pow(1.0 / (1.0 + k2), k2);
}

double UpperZoneInflow(double pdro, double uzs, double uzsn)
{
    if (pdro <= 0 || uzsn <= 0) {
        return 0;
    }
    const double start = std::max(uzs, 0.0) / uzsn;
    const double integral = Interpolate(UpperZoneRatios, UpperZoneIntegrals, start) + pdro / uzsn;
    const double end = Interpolate(UpperZoneIntegrals, UpperZoneRatios, integral);
    return std::clamp((end - start) * uzsn, 0.0, pdro);
}

double LowerZoneFraction(double lzRatio)
{
    if (lzRatio < 1.0) {
        const double index = 2.5 - 1.5 * lzRatio;
        return 1.0 - lzRatio * std::pow(1.0 / (1.0 + index), index);
    }
    const double index = 1.5 * lzRatio - 0.5;
    return std::pow(1.0 / (1.0 + index), index);
}

namespace step_detail {

SupplyDivision DivideMoistureSupply(const SupplyParameters& p, double infiltStep, double hours, double moistureSupply,
                                    double lzRatio, double uzs, double& surs)
{
    SupplyDivision d;
    const double uzsn = p.UZSN;
    const double ibar = infiltStep / std::pow(std::max(lzRatio, MinimumLowerZoneRatio), static_cast<double>(p.INFEXP));
    const double imax = ibar * p.INFILD;
    const double imin = ibar - (imax - ibar);
    d.INFIL = DivideUnderLine(imin, imax, moistureSupply);
    double psur = 0;
    const double pdro = moistureSupply - d.INFIL;
    if (pdro > 0) {
        d.UZI = UpperZoneInflow(pdro, uzs, uzsn);
        const double rest = pdro - d.UZI;
        if (rest > 0) {
            double ratio = p.INTFW * std::exp2(lzRatio);
            if (ratio <= 1.0) {
                ratio = 1.0001;
            }
            const double overRatioLine = moistureSupply - DivideUnderLine(imin * ratio, imax * ratio, moistureSupply);
            psur = std::min(overRatioLine * (rest / pdro), rest);
            d.IFWI = rest - psur;
        }
    }
    d.SURO = overlandflow::RouteSurface(psur, surs, hours, p.NSUR, p.LSUR, p.SLSUR);
    return d;
}

}  // namespace step_detail

InterflowCoefficients InterflowRecession(double irc, double hours)
{
    InterflowCoefficients c;
    if (irc >= 1.0 || hours <= 0) {
        return c;  // no recession: the interflow storage holds
    }
    if (irc <= 0.0) {
        c.K1 = 1.0;
        c.K2 = 1.0;  // instant recession
        return c;
    }
    // Linear reservoir dS/dt = I - k S with constant inflow over the step, solved exactly:
    // outflow = (1 - (1 - e^-K)/K) I + (1 - e^-K) S0 with K = -ln(IRC) * hours / 24.
    const double k = -std::log(irc) * hours / 24.0;
    c.K2 = -std::expm1(-k);
    if (k < 1.0e-4) {
        c.K1 = k * (0.5 - k * (1.0 / 6.0 - k / 24.0));  // series; avoids cancellation
    } else {
        c.K1 = 1.0 - c.K2 / k;
    }
    return c;
}

}  // namespace rainmere::perrunner
