// The PWATER step itself (declared and described in Perrunner.h), inline so that the engine's
// face steps its land types without a call per type and keeps each type's values in registers;
// the rarer parts (the divisions of a wet step's supply, the surface routing, the coefficients of
// a new step length) stay out of line.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Included from Perrunner.h, after the declarations it defines.
namespace rainmere::perrunner {

namespace step_detail {

// Below this lower-zone ratio the infiltration capacity is taken as at this ratio; it keeps the
// capacity finite for an empty lower zone (where it is, for every practical supply, unlimited).
inline constexpr double MinimumLowerZoneRatio = 1.0e-6;
// The lower zone gives no water to evapotranspiration below this storage (inches).
inline constexpr double LowerZoneEtFloor = 0.02;
// The upper zone gives no water to evapotranspiration at or below this storage (inches).
inline constexpr double UpperZoneEtFloor = 0.001;
// The lower zone's share is recomputed when LZS/LZSN has moved more than this since.
inline constexpr double LowerZoneShareTolerance = 0.02;
// Interflow storage plus inflow below this (inches) goes back to the upper zone.
inline constexpr double InterflowFloor = 0.00002;

}  // namespace step_detail

[[gnu::always_inline]] inline bool PwaterStep(const PerviousParameters& p, const StepCoefficients& step,
                                              double precipitation, double pet, PerviousStorages& storages,
                                              PerviousCarry& carry, PerviousFluxes& f)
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
        const double ibar = step.InfiltStep / std::pow(std::max(lzRatio, step_detail::MinimumLowerZoneRatio),
                                                       static_cast<double>(p.INFEXP));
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
    if (interflowWater >= step_detail::InterflowFloor) {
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
        if (std::fabs(lzRatio - carry.LzFractionRatio) > step_detail::LowerZoneShareTolerance) {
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
    carry.DayMinutes += static_cast<std::int32_t>(std::lround(hours * 60.0));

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
    if (remaining > 0 && uzs > step_detail::UpperZoneEtFloor) {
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
    if (remaining > 0 && lzs > step_detail::LowerZoneEtFloor && lzetp > 0) {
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
        lzet = std::min(demand, lzs - step_detail::LowerZoneEtFloor);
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
