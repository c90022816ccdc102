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
// Each integration sub-step of the upper-zone inflow moves the storage ratio by about this much.
constexpr double UpperZoneRatioStep = 0.02;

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
    // The upper zone's share changes as it fills during the step: d(UZS)/d(supply) =
    // UpperZoneFraction(UZS/UZSN). Integrate over the supply (in units of UZSN) by RK4 sub-steps,
    // each sized so that the ratio moves by about UpperZoneRatioStep.
    double ratio = std::max(uzs, 0.0) / uzsn;
    const double start = ratio;
    double remaining = pdro / uzsn;
    for (int guard = 0; remaining > 0 && guard < 10000; ++guard) {
        const double f0 = UpperZoneFraction(ratio);
        double dq = UpperZoneRatioStep / f0;
        if (dq > remaining) {
            dq = remaining;
        }
        const double k1 = f0;
        const double k2 = UpperZoneFraction(ratio + 0.5 * dq * k1);
        const double k3 = UpperZoneFraction(ratio + 0.5 * dq * k2);
        const double k4 = UpperZoneFraction(ratio + dq * k3);
        ratio += dq * (k1 + 2.0 * k2 + 2.0 * k3 + k4) / 6.0;
        remaining -= dq;
    }
    return std::clamp((ratio - start) * uzsn, 0.0, pdro);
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
    f = PerviousFluxes{};

    double ceps = storages.CEPS;
    double surs = storages.SURS;
    double uzs = storages.UZS;
    double ifws = storages.IFWS;
    double lzs = storages.LZS;
    double agws = storages.AGWS;
    double gwvs = storages.GWVS;
    const double supply = precipitation > 0 ? precipitation : 0.0;
    const double lzRatio = lzs / lzsn;

    // 1. Interception.
    ceps += supply;
    const double cepsc = p.CEPSC > 0 ? static_cast<double>(p.CEPSC) : 0.0;
    if (ceps > cepsc) {
        f.CEPO = ceps - cepsc;
        ceps = cepsc;
    }

    // 2. Surface: infiltration, upper-zone and interflow inflow, surface detention and outflow.
    const double moistureSupply = f.CEPO + surs;
    double psur = 0;
    if (moistureSupply > 0) {
        const double ibar =
            step.InfiltStep / std::pow(std::max(lzRatio, MinimumLowerZoneRatio), static_cast<double>(p.INFEXP));
        const double imax = ibar * p.INFILD;
        const double imin = ibar - (imax - ibar);
        f.INFIL = DivideUnderLine(imin, imax, moistureSupply);
        const double pdro = moistureSupply - f.INFIL;
        if (pdro > 0) {
            f.UZI = UpperZoneInflow(pdro, uzs, uzsn);
            const double rest = pdro - f.UZI;
            if (rest > 0) {
                double ratio = p.INTFW * std::exp2(lzRatio);
                if (ratio <= 1.0) {
                    ratio = 1.0001;
                }
                const double overRatioLine =
                    moistureSupply - DivideUnderLine(imin * ratio, imax * ratio, moistureSupply);
                psur = std::min(overRatioLine * (rest / pdro), rest);
                f.IFWI = rest - psur;
            }
        }
    }
    f.SURO = overlandflow::RouteSurface(psur, surs, hours, p.NSUR, p.LSUR, p.SLSUR);

    // 3. Interflow. The coefficients are kept in the carry for the step length they were computed
    // for, and always used from there, so a cached and a fresh step give the same numbers.
    const float hoursKey = static_cast<float>(hours);
    if (carry.IfwHours != hoursKey || carry.IfwIrc != p.IRC) {
        const auto c = InterflowRecession(p.IRC, hours);
        carry.IfwK1 = static_cast<float>(c.K1);
        carry.IfwK2 = static_cast<float>(c.K2);
        carry.IfwHours = hoursKey;
        carry.IfwIrc = p.IRC;
    }
    if (ifws + f.IFWI > 0) {
        f.IFWO = std::min(carry.IfwK1 * f.IFWI + carry.IfwK2 * ifws, ifws + f.IFWI);
        ifws = ifws + f.IFWI - f.IFWO;
    } else {
        ifws = 0;
    }

    // 4. Upper zone: inflow, then percolation towards the lower zone.
    uzs += f.UZI;
    const double uzRatio = uzs / uzsn;
    const double ratioDifference = uzRatio - lzRatio;
    if (ratioDifference > 0.01) {
        f.PERC = 0.1 * step.InfiltStep * uzsn * ratioDifference * ratioDifference * ratioDifference;
        f.PERC = std::min(f.PERC, uzs);
        uzs -= f.PERC;
    }

    // 5. Lower zone.
    const double toLower = f.INFIL + f.PERC;
    if (toLower > 0) {
        f.LZI = LowerZoneFraction(lzRatio) * toLower;
        lzs += f.LZI;
        f.GWI = toLower - f.LZI;
    }

    // 6. Groundwater.
    f.IGWI = static_cast<double>(p.DEEPFR) * f.GWI;
    f.AGWI = f.GWI - f.IGWI;
    const bool dayStarts = carry.DayMinutes >= 1440;
    int daysStarted = 0;
    if (dayStarts) {
        daysStarted = carry.DayMinutes / 1440;
        carry.DayMinutes %= 1440;
    }
    if (p.KVARY > 0) {
        gwvs += f.AGWI;
        for (int d = 0; d < daysStarted; ++d) {
            gwvs = gwvs > 0.0001 ? gwvs * 0.97 : 0.0;
        }
    }
    if (agws > 1.0e-20) {
        const double slope = p.KVARY > 0 ? 1.0 + p.KVARY * gwvs : 1.0;
        f.AGWO = std::min(step.KGW * slope * agws, agws);
    }
    agws = agws + f.AGWI - f.AGWO;
    carry.DayMinutes += static_cast<std::int32_t>(std::lround(hours * 60.0));

    // 7. Evapotranspiration, in HSPF's order.
    double remaining = pet > 0 ? pet : 0.0;
    if (p.BASETP > 0 && remaining > 0) {
        f.BASET = std::min(p.BASETP * remaining, f.AGWO);
        f.AGWO -= f.BASET;
        remaining -= f.BASET;
    }
    if (ceps > 0 && remaining > 0) {
        f.CEPE = std::min(remaining, ceps);
        ceps -= f.CEPE;
        remaining -= f.CEPE;
    }
    if (remaining > 0 && uzs > UpperZoneEtFloor) {
        const double ratio = uzs / uzsn;
        const double demand = ratio > 2.0 ? remaining : 0.5 * ratio * remaining;
        f.UZET = std::min(demand, uzs);
        uzs -= f.UZET;
        remaining -= f.UZET;
    }
    if (p.AGWETP > 0 && remaining > 0 && agws > 0) {
        f.AGWET = std::min(p.AGWETP * remaining, agws);
        agws -= f.AGWET;
        remaining -= f.AGWET;
    }
    if (remaining > 0 && lzs > LowerZoneEtFloor && p.LZETP > 0) {
        const double lzetp = p.LZETP;
        double lzet;
        if (lzetp < 0.99999) {
            // ET opportunity spread uniformly from 0 to RPARM over the segment.
            const double rparm = 0.25 / (1.0 - lzetp) * (lzs / lzsn) * hours / 24.0;
            lzet = remaining > rparm ? 0.5 * rparm : remaining * (1.0 - remaining / (2.0 * rparm));
            if (lzetp < 0.5) {
                lzet *= 2.0 * lzetp;
            }
        } else {
            lzet = lzetp * remaining;
        }
        f.LZET = std::min(lzet, lzs - LowerZoneEtFloor);
        lzs -= f.LZET;
    }
    f.TAET = f.BASET + f.CEPE + f.UZET + f.AGWET + f.LZET;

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
