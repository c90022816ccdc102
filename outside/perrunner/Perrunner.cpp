#include "Perrunner.h"

#include <algorithm>
#include <cmath>

namespace rainmere::perrunner {

namespace {

// Below this lower-zone ratio the infiltration capacity is taken as at this ratio; it keeps the
// capacity finite for an empty lower zone (where it is, for every practical supply, unlimited).
constexpr double MinimumLowerZoneRatio = 1.0e-6;
// The lower zone gives no water to evapotranspiration below this storage (inches).
constexpr double LowerZoneEtFloor = 0.02;
// The upper zone gives no water to evapotranspiration at or below this storage (inches).
constexpr double UpperZoneEtFloor = 0.001;
// The integral of 1 / UpperZoneFraction from 0 to the ratio UZS/UZSN, tabulated (UZFG = 0).
constexpr int UpperZonePoints = 10;
constexpr double UpperZoneRatios[UpperZonePoints] = {0.0, 1.25, 1.50, 1.75, 2.00, 2.10, 2.20, 2.25, 2.50, 4.00};
constexpr double UpperZoneIntegrals[UpperZonePoints] = {0.0, 1.29, 1.58, 1.92, 2.36, 2.81, 3.41, 3.80, 7.10, 3478.0};
// The lower zone's share is recomputed when LZS/LZSN has moved more than this since.
constexpr double LowerZoneShareTolerance = 0.02;
// Interflow storage plus inflow below this (inches) goes back to the upper zone.
constexpr double InterflowFloor = 0.00002;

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

bool PwaterStep(const PerviousParameters& p, const StepCoefficients& step, double precipitation, double pet,
                PerviousStorages& storages, PerviousCarry& carry, PerviousFluxes& f)
{
    const double lzsn = p.LZSN;
    const double uzsn = p.UZSN;
    const double hours = step.Hours;
    if (!(lzsn > 0) || !(uzsn > 0) || !(hours > 0)) {
        return false;
    }
    // Every flux is a local, written to f once at the end.
    double cepo = 0, infil = 0, uzi = 0, ifwi = 0, ifwo = 0, perc = 0, lzi = 0, gwi = 0;
    double agwo = 0, baset = 0, cepe = 0, uzet = 0, agwet = 0, lzet = 0;

    double ceps = storages.CEPS;
    double surs = storages.SURS;
    double uzs = storages.UZS;
    double ifws = storages.IFWS;
    double lzs = storages.LZS;
    double agws = storages.AGWS;
    double gwvs = storages.GWVS;
    const double supply = precipitation > 0 ? precipitation : 0.0;
    // Both ratios as they stand at the start of the step: the surface, percolation and the lower
    // zone's share all use these.
    const double lzRatio = lzs / lzsn;
    const double uzRatio = uzs / uzsn;

    int daysStarted = 0;
    if (carry.DayMinutes >= 1440) {
        daysStarted = carry.DayMinutes / 1440;
        carry.DayMinutes %= 1440;
    }

    // 1. Interception.
    ceps += supply;
    const double cepsc = p.CEPSC > 0 ? static_cast<double>(p.CEPSC) : 0.0;
    if (ceps > cepsc) {
        cepo = ceps - cepsc;
        ceps = cepsc;
    }

    // 2. Surface: infiltration, upper-zone and interflow inflow, surface detention and outflow.
    const double moistureSupply = cepo + surs;
    double psur = 0;
    if (moistureSupply > 0) {
        const double ibar =
            step.InfiltStep / std::pow(std::max(lzRatio, MinimumLowerZoneRatio), static_cast<double>(p.INFEXP));
        const double imax = ibar * p.INFILD;
        const double imin = ibar - (imax - ibar);
        infil = DivideUnderLine(imin, imax, moistureSupply);
        const double pdro = moistureSupply - infil;
        if (pdro > 0) {
            uzi = UpperZoneInflow(pdro, uzs, uzsn);
            const double rest = pdro - uzi;
            if (rest > 0) {
                double ratio = p.INTFW * std::exp2(lzRatio);
                if (ratio <= 1.0) {
                    ratio = 1.0001;
                }
                const double overRatioLine =
                    moistureSupply - DivideUnderLine(imin * ratio, imax * ratio, moistureSupply);
                psur = std::min(overRatioLine * (rest / pdro), rest);
                ifwi = rest - psur;
            }
        }
    }
    const double suro = overlandflow::RouteSurface(psur, surs, hours, p.NSUR, p.LSUR, p.SLSUR);

    // 3. Interflow. The coefficients are kept in the carry for the step length they were computed
    // for, and always used from there, so a cached and a fresh step give the same numbers.
    const float hoursKey = static_cast<float>(hours);
    if (carry.CoefficientHours != hoursKey || carry.IfwIrc != p.IRC) {
        const auto c = InterflowRecession(p.IRC, hours);
        carry.IfwK1 = static_cast<float>(c.K1);
        carry.IfwK2 = static_cast<float>(c.K2);
        carry.CoefficientHours = hoursKey;
        carry.IfwIrc = p.IRC;
    }
    const double interflowWater = ifws + ifwi;
    if (interflowWater >= InterflowFloor) {
        ifwo = std::min(carry.IfwK1 * ifwi + carry.IfwK2 * ifws, interflowWater);
        ifws = interflowWater - ifwo;
    } else {
        if (interflowWater > 0) {
            uzs += interflowWater;  // too little to flow: back to the upper zone
        }
        ifws = 0;
    }

    // 4. Upper zone: inflow, then percolation towards the lower zone by the ratio from before it.
    uzs += uzi;
    const double ratioDifference = uzRatio - lzRatio;
    if (ratioDifference > 0.01) {
        perc = 0.1 * step.InfiltStep * uzsn * ratioDifference * ratioDifference * ratioDifference;
        perc = std::min(perc, uzs);
        uzs -= perc;
    }

    // 5. Lower zone. The share follows LZS/LZSN only in steps of more than 0.02.
    const double toLower = infil + perc;
    if (toLower > 0) {
        if (std::fabs(lzRatio - carry.LzFractionRatio) > LowerZoneShareTolerance) {
            carry.LzFraction = static_cast<float>(LowerZoneFraction(lzRatio));
            carry.LzFractionRatio = static_cast<float>(lzRatio);
        }
        lzi = carry.LzFraction * toLower;
        lzs += lzi;
        gwi = toLower - lzi;
    }

    // 6. Groundwater.
    const double igwi = static_cast<double>(p.DEEPFR) * gwi;
    const double agwi = gwi - igwi;
    if (p.KVARY > 0) {
        gwvs += agwi;
        for (int d = 0; d < daysStarted; ++d) {
            gwvs = gwvs > 0.0001 ? gwvs * 0.97 : 0.0;
        }
    }
    if (agws > 0) {
        const double slope = p.KVARY > 0 ? 1.0 + p.KVARY * gwvs : 1.0;
        agwo = std::min(step.KGW * slope * agws, agws + agwi);
    }
    agws = agws + agwi - agwo;
    carry.DayMinutes += static_cast<std::int32_t>(hours * 60.0 + 0.5);

    // 7. Evapotranspiration, in HSPF's order.
    double remaining = pet > 0 ? pet : 0.0;
    if (p.BASETP > 0 && remaining > 0) {
        baset = std::min(p.BASETP * remaining, agwo);
        agwo -= baset;
        remaining -= baset;
    }
    if (ceps > 0 && remaining > 0) {
        cepe = std::min(remaining, ceps);
        ceps -= cepe;
        remaining -= cepe;
    }
    if (remaining > 0 && uzs > UpperZoneEtFloor) {
        const double ratio = uzs / uzsn;
        const double demand = ratio > 2.0 ? remaining : 0.5 * ratio * remaining;
        uzet = std::min(demand, uzs);
        uzs -= uzet;
        remaining -= uzet;
    }
    if (p.AGWETP > 0 && remaining > 0 && agws > 0) {
        agwet = std::min(p.AGWETP * remaining, agws);
        agws -= agwet;
        remaining -= agwet;
        if (p.KVARY > 0) {
            gwvs = std::max(gwvs - agwet, 0.0);
        }
    }
    const double lzetp = p.LZETP;
    if (daysStarted > 0 && lzetp < 0.99999) {
        // The ET opportunity spread uniformly from 0 to RPARM over the segment, from the day's
        // LZS/LZSN, per hour of step.
        carry.LzEtRate = static_cast<float>(0.25 / (1.0 - lzetp) * (lzs / lzsn) / 24.0);
    }
    if (remaining > 0 && lzs > LowerZoneEtFloor && lzetp > 0) {
        double demand;
        if (lzetp < 0.99999) {
            const double rparm = carry.LzEtRate * hours;
            demand = remaining > rparm ? 0.5 * rparm : remaining * (1.0 - remaining / (2.0 * rparm));
            if (lzetp < 0.5) {
                demand *= 2.0 * lzetp;
            }
        } else {
            demand = lzetp * remaining;
        }
        lzet = std::min(demand, lzs - LowerZoneEtFloor);
        lzs -= lzet;
    }

    f.CEPO = cepo;
    f.INFIL = infil;
    f.UZI = uzi;
    f.IFWI = ifwi;
    f.SURO = suro;
    f.IFWO = ifwo;
    f.PERC = perc;
    f.LZI = lzi;
    f.GWI = gwi;
    f.IGWI = igwi;
    f.AGWI = agwi;
    f.AGWO = agwo;
    f.BASET = baset;
    f.CEPE = cepe;
    f.UZET = uzet;
    f.AGWET = agwet;
    f.LZET = lzet;
    f.TAET = baset + cepe + uzet + agwet + lzet;

    storages.CEPS = static_cast<float>(ceps);
    storages.SURS = static_cast<float>(surs);
    storages.UZS = static_cast<float>(uzs);
    storages.IFWS = static_cast<float>(ifws);
    storages.LZS = static_cast<float>(lzs);
    storages.AGWS = static_cast<float>(agws);
    storages.GWVS = static_cast<float>(gwvs);
    return true;
}

}  // namespace rainmere::perrunner
