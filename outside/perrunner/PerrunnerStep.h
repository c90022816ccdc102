// The PWATER step itself (declared and described in Perrunner.h), inline so that the engine's
// face steps its land types without a call per type. The step reads a land type's values through
// PerviousColumns, where the face's argument arrays are, so that a dry step (most of a record)
// loads only the parameters it uses and writes back only what it changed; the rarer parts (the
// division of a wet step's supply and the surface routing, the coefficients of a new step length,
// the lower zone's new share) stay out of line.
//
// The step comes in two parts, processes 1 to 6 (StepToGroundwater) and the evapotranspiration
// (StepEvapotranspiration), so that the face can run the first part for all its land types and
// then the second: each part of one type is a long chain of dependent operations, and the types
// of a call are independent of each other, so the processor overlaps one type's chain with the
// next one's.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Included from Perrunner.h, after the declarations it defines.
namespace rainmere::perrunner {

// Where a step finds one land type's parameters, storages and carry: one pointer per value, each
// to an array indexed by land type (the engine's face points them at its argument arrays once
// per call; PwaterStep points them at the fields of its structs, index 0).
struct PerviousColumns {
    const float* LZSN = nullptr;
    const float* LSUR = nullptr;
    const float* SLSUR = nullptr;
    const float* KVARY = nullptr;
    const float* DEEPFR = nullptr;
    const float* INFEXP = nullptr;
    const float* INFILD = nullptr;
    const float* BASETP = nullptr;
    const float* AGWETP = nullptr;
    const float* CEPSC = nullptr;
    const float* UZSN = nullptr;
    const float* NSUR = nullptr;
    const float* INTFW = nullptr;
    const float* IRC = nullptr;
    const float* LZETP = nullptr;
    float* CEPS = nullptr;
    float* SURS = nullptr;
    float* UZS = nullptr;
    float* IFWS = nullptr;
    float* LZS = nullptr;
    float* AGWS = nullptr;
    float* GWVS = nullptr;
    float* LzFraction = nullptr;
    float* LzEtRate = nullptr;
    float* CoefficientHours = nullptr;
    float* LzFractionRatio = nullptr;
    std::int32_t* DayMinutes = nullptr;
    float* IfwK1 = nullptr;
    float* IfwK2 = nullptr;
    float* IfwIrc = nullptr;
};

// What every land type of one step shares.
struct StepClimate {
    double Hours = 0;          // step length (hours)
    float HoursKey = 0;        // the step length as the carry keeps it
    std::int32_t Minutes = 0;  // the step length in whole minutes (rounded half away from zero)
    double Supply = 0;         // precipitation of the step, not below 0 (in)
    double Pet = 0;            // potential evapotranspiration of the step, not below 0 (in)
};
inline StepClimate MakeStepClimate(double hours, double precipitation, double pet);

// What the first part of a step leaves for the second: the storages that evapotranspiration
// draws on and the active-groundwater outflow before it. StepToGroundwater sets every field (no
// initialisers: the face keeps room for a hundred of them on every call).
struct PendingEvapotranspiration {
    double CEPS;
    double UZS;
    double LZS;
    double AGWS;
    double GWVS;
    double AGWO;
    int DaysStarted;  // days that began with this step
};

// Processes 1 to 6 of land type j of the columns, with its INFILT * step hours and KGW (see
// StepCoefficients): writes SURS, IFWS, the day's minutes and the carry they change, and the
// fluxes CEPO to AGWI; false (nothing changed) for parameters the step cannot take (PwaterStep).
inline bool StepToGroundwater(const PerviousColumns& c, int j, double infiltStep, double kgw,
                              const StepClimate& climate, PendingEvapotranspiration& pending, PerviousFluxes& fluxes);
// Process 7 of land type j after StepToGroundwater: writes the other storages, the day's ET
// opportunity and the fluxes AGWO to TAET.
inline void StepEvapotranspiration(const PerviousColumns& c, int j, const StepClimate& climate,
                                   const PendingEvapotranspiration& pending, PerviousFluxes& fluxes);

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

// Step 2 of the method for a moisture supply above 0: its division into infiltration, upper-zone
// and interflow inflow and potential surface detention, which is routed; surs (the detention at
// the start of the step) becomes the detention that stays.
struct SupplyDivision {
    double INFIL = 0;
    double UZI = 0;
    double IFWI = 0;
    double SURO = 0;
};
// The parameters it takes, handed over by value so that the columns never leave the inline step
// (the compiler then reads each column straight from where the face received it).
struct SupplyParameters {
    float UZSN;
    float INFEXP;
    float INFILD;
    float INTFW;
    float NSUR;
    float LSUR;
    float SLSUR;
};
SupplyDivision DivideMoistureSupply(const SupplyParameters& p, double infiltStep, double hours, double moistureSupply,
                                    double lzRatio, double uzs, double& surs);

// std::lround without the library call: exact for 0 <= x < 2^52, where x - trunc(x) is exact;
// every other x goes to std::lround.
[[gnu::always_inline]] inline long RoundHalfAway(double x)
{
    if (x >= 0 && x < 4503599627370496.0) {
        const long whole = static_cast<long>(x);
        return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
    }
    return std::lround(x);
}

}  // namespace step_detail

inline StepClimate MakeStepClimate(double hours, double precipitation, double pet)
{
    StepClimate climate;
    climate.Hours = hours;
    climate.HoursKey = static_cast<float>(hours);
    if (hours > 0) {
        climate.Minutes = static_cast<std::int32_t>(step_detail::RoundHalfAway(hours * 60.0));
    }
    climate.Supply = precipitation > 0 ? precipitation : 0.0;
    climate.Pet = pet > 0 ? pet : 0.0;
    return climate;
}

[[gnu::always_inline]] inline bool StepToGroundwater(const PerviousColumns& c, int j, double infiltStep, double kgw,
                                                     const StepClimate& climate, PendingEvapotranspiration& pending,
                                                     PerviousFluxes& f)
{
    const double lzsn = c.LZSN[j];
    const double uzsn = c.UZSN[j];
    const double hours = climate.Hours;
    if (!(lzsn > 0) || !(uzsn > 0) || !(hours > 0)) {
        return false;
    }
    double cepo = 0, infil = 0, uzi = 0, ifwi = 0, ifwo = 0, perc = 0, lzi = 0, gwi = 0, agwo = 0;

    double ceps = c.CEPS[j];
    double surs = c.SURS[j];
    double uzs = c.UZS[j];
    double ifws = c.IFWS[j];
    double lzs = c.LZS[j];
    double agws = c.AGWS[j];
    double gwvs = c.GWVS[j];
    // Both ratios as they stand at the start of the step: the surface, percolation and the lower
    // zone's share all use these.
    const double lzRatio = lzs / lzsn;
    const double uzRatio = uzs / uzsn;

    std::int32_t dayMinutes = c.DayMinutes[j];
    int daysStarted = 0;
    if (dayMinutes >= 1440) {
        daysStarted = dayMinutes / 1440;
        dayMinutes %= 1440;
    }

    // 1. Interception.
    ceps += climate.Supply;
    const float cepscValue = c.CEPSC[j];
    const double cepsc = cepscValue > 0 ? static_cast<double>(cepscValue) : 0.0;
    if (ceps > cepsc) {
        cepo = ceps - cepsc;
        ceps = cepsc;
    }

    // 2. Surface: infiltration, upper-zone and interflow inflow, surface detention and outflow.
    // Without a moisture supply nothing infiltrates or runs off and no detention stays.
    const double moistureSupply = cepo + surs;
    double suro = 0;
    if (moistureSupply > 0) {
        const step_detail::SupplyParameters parameters{c.UZSN[j], c.INFEXP[j], c.INFILD[j], c.INTFW[j],
                                                       c.NSUR[j], c.LSUR[j],   c.SLSUR[j]};
        const auto division =
            step_detail::DivideMoistureSupply(parameters, infiltStep, hours, moistureSupply, lzRatio, uzs, surs);
        infil = division.INFIL;
        uzi = division.UZI;
        ifwi = division.IFWI;
        suro = division.SURO;
    } else {
        surs = 0;
    }

    // 3. Interflow. The coefficients are kept in the carry for the step length they were computed
    // for, and always used from there, so a cached and a fresh step give the same numbers.
    if (c.CoefficientHours[j] != climate.HoursKey || c.IfwIrc[j] != c.IRC[j]) {
        const float irc = c.IRC[j];
        const auto k = InterflowRecession(irc, hours);
        c.IfwK1[j] = static_cast<float>(k.K1);
        c.IfwK2[j] = static_cast<float>(k.K2);
        c.CoefficientHours[j] = climate.HoursKey;
        c.IfwIrc[j] = irc;
    }
    const double interflowWater = ifws + ifwi;
    if (interflowWater >= step_detail::InterflowFloor) {
        ifwo = std::min(c.IfwK1[j] * ifwi + c.IfwK2[j] * ifws, interflowWater);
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
        perc = 0.1 * infiltStep * uzsn * ratioDifference * ratioDifference * ratioDifference;
        perc = std::min(perc, uzs);
        uzs -= perc;
    }

    // 5. Lower zone. The share follows LZS/LZSN only in steps of more than 0.02.
    const double toLower = infil + perc;
    if (toLower > 0) {
        if (std::fabs(lzRatio - c.LzFractionRatio[j]) > step_detail::LowerZoneShareTolerance) {
            c.LzFraction[j] = static_cast<float>(LowerZoneFraction(lzRatio));
            c.LzFractionRatio[j] = static_cast<float>(lzRatio);
        }
        lzi = c.LzFraction[j] * toLower;
        lzs += lzi;
        gwi = toLower - lzi;
    }

    // 6. Groundwater.
    const double igwi = static_cast<double>(c.DEEPFR[j]) * gwi;
    const double agwi = gwi - igwi;
    const float kvary = c.KVARY[j];
    if (kvary > 0) {
        gwvs += agwi;
        for (int d = 0; d < daysStarted; ++d) {
            gwvs = gwvs > 0.0001 ? gwvs * 0.97 : 0.0;
        }
    }
    if (agws > 0) {
        const double slope = kvary > 0 ? 1.0 + kvary * gwvs : 1.0;
        agwo = std::min(kgw * slope * agws, agws + agwi);
    }
    agws = agws + agwi - agwo;
    c.DayMinutes[j] = dayMinutes + climate.Minutes;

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
    c.SURS[j] = static_cast<float>(surs);
    c.IFWS[j] = static_cast<float>(ifws);
    pending.CEPS = ceps;
    pending.UZS = uzs;
    pending.LZS = lzs;
    pending.AGWS = agws;
    pending.GWVS = gwvs;
    pending.AGWO = agwo;
    pending.DaysStarted = daysStarted;
    return true;
}

[[gnu::always_inline]] inline void StepEvapotranspiration(const PerviousColumns& c, int j, const StepClimate& climate,
                                                          const PendingEvapotranspiration& pending, PerviousFluxes& f)
{
    double baset = 0, cepe = 0, uzet = 0, agwet = 0, lzet = 0;
    double ceps = pending.CEPS;
    double uzs = pending.UZS;
    double lzs = pending.LZS;
    double agws = pending.AGWS;
    double gwvs = pending.GWVS;
    double agwo = pending.AGWO;
    const double hours = climate.Hours;

    // 7. Evapotranspiration, in HSPF's order.
    double remaining = climate.Pet;
    if (remaining > 0) {
        const float basetp = c.BASETP[j];
        if (basetp > 0) {
            baset = std::min(basetp * remaining, agwo);
            agwo -= baset;
            remaining -= baset;
        }
    }
    if (ceps > 0 && remaining > 0) {
        cepe = std::min(remaining, ceps);
        ceps -= cepe;
        remaining -= cepe;
    }
    if (remaining > 0 && uzs > step_detail::UpperZoneEtFloor) {
        const double ratio = uzs / static_cast<double>(c.UZSN[j]);
        const double demand = ratio > 2.0 ? remaining : 0.5 * ratio * remaining;
        uzet = std::min(demand, uzs);
        uzs -= uzet;
        remaining -= uzet;
    }
    if (remaining > 0 && agws > 0) {
        const float agwetp = c.AGWETP[j];
        if (agwetp > 0) {
            agwet = std::min(agwetp * remaining, agws);
            agws -= agwet;
            remaining -= agwet;
            if (c.KVARY[j] > 0) {
                gwvs = std::max(gwvs - agwet, 0.0);
            }
        }
    }
    const double lzetp = c.LZETP[j];
    if (pending.DaysStarted > 0 && lzetp < 0.99999) {
        // The ET opportunity spread uniformly from 0 to RPARM over the segment, from the day's
        // LZS/LZSN, per hour of step.
        c.LzEtRate[j] = static_cast<float>(0.25 / (1.0 - lzetp) * (lzs / static_cast<double>(c.LZSN[j])) / 24.0);
    }
    if (remaining > 0 && lzs > step_detail::LowerZoneEtFloor && lzetp > 0) {
        double demand;
        if (lzetp < 0.99999) {
            const double rparm = c.LzEtRate[j] * hours;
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

    f.AGWO = agwo;
    f.BASET = baset;
    f.CEPE = cepe;
    f.UZET = uzet;
    f.AGWET = agwet;
    f.LZET = lzet;
    f.TAET = baset + cepe + uzet + agwet + lzet;
    c.CEPS[j] = static_cast<float>(ceps);
    c.UZS[j] = static_cast<float>(uzs);
    c.LZS[j] = static_cast<float>(lzs);
    c.AGWS[j] = static_cast<float>(agws);
    c.GWVS[j] = static_cast<float>(gwvs);
}

inline bool PwaterStep(const PerviousParameters& p, const StepCoefficients& step, double precipitation, double pet,
                       PerviousStorages& s, PerviousCarry& carry, PerviousFluxes& f)
{
    PerviousColumns c;
    c.LZSN = &p.LZSN;
    c.LSUR = &p.LSUR;
    c.SLSUR = &p.SLSUR;
    c.KVARY = &p.KVARY;
    c.DEEPFR = &p.DEEPFR;
    c.INFEXP = &p.INFEXP;
    c.INFILD = &p.INFILD;
    c.BASETP = &p.BASETP;
    c.AGWETP = &p.AGWETP;
    c.CEPSC = &p.CEPSC;
    c.UZSN = &p.UZSN;
    c.NSUR = &p.NSUR;
    c.INTFW = &p.INTFW;
    c.IRC = &p.IRC;
    c.LZETP = &p.LZETP;
    c.CEPS = &s.CEPS;
    c.SURS = &s.SURS;
    c.UZS = &s.UZS;
    c.IFWS = &s.IFWS;
    c.LZS = &s.LZS;
    c.AGWS = &s.AGWS;
    c.GWVS = &s.GWVS;
    c.LzFraction = &carry.LzFraction;
    c.LzEtRate = &carry.LzEtRate;
    c.CoefficientHours = &carry.CoefficientHours;
    c.LzFractionRatio = &carry.LzFractionRatio;
    c.DayMinutes = &carry.DayMinutes;
    c.IfwK1 = &carry.IfwK1;
    c.IfwK2 = &carry.IfwK2;
    c.IfwIrc = &carry.IfwIrc;
    const StepClimate climate = MakeStepClimate(step.Hours, precipitation, pet);
    PendingEvapotranspiration pending;
    if (!StepToGroundwater(c, 0, step.InfiltStep, step.KGW, climate, pending, f)) {
        return false;
    }
    StepEvapotranspiration(c, 0, climate, pending, f);
    return true;
}

}  // namespace rainmere::perrunner
