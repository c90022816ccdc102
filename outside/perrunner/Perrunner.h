// Perrunner: one HSPF PWATER water-balance step of a pervious land segment.
//
// The method is HSPF's PERLND section PWATER with overland-flow routing RTOPFG = 0, upper-zone
// inflow UZFG = 0, no snow, no irrigation, no frozen ground or high water table, a constant
// interception capacity and no monthly tables. Processes run in HSPF's order:
//
//   1. interception: precipitation fills CEPS up to CEPSC, the excess CEPO reaches the surface;
//   2. surface: moisture supply MSUPY = CEPO + SURS is divided by the two linear capacity lines
//      (infiltration IMIN..IMAX around IBAR = INFILT*h / (LZS/LZSN)^INFEXP with IMAX = IBAR*INFILD,
//      and the same line times RATIO = INTFW * 2^(LZS/LZSN)) into infiltration INFIL, upper-zone
//      inflow UZI, interflow inflow IFWI and potential surface detention PSUR; the upper zone takes
//      its share of the potential direct runoff PDRO from the tabulated integral of the inverse of
//      its inflow fraction (UZFG = 0, see UpperZoneInflow); PSUR is routed to surface outflow SURO
//      and detention SURS (see OverlandFlow.h);
//   3. interflow: linear reservoir with daily recession IRC, solved exactly over the step; storage
//      plus inflow below 0.00002 inch goes back to the upper zone and no interflow leaves;
//   4. upper zone: UZS += UZI, then percolation PERC = 0.1 INFILT*h UZSN (UZRAT - LZRAT)^3 with
//      UZRAT the ratio UZS/UZSN from before this step's inflow, when UZRAT - LZRAT > 0.01;
//   5. lower zone: INFIL + PERC is split by LZFRAC(LZS/LZSN) into LZI and groundwater inflow GWI;
//      the share is recomputed only when LZS/LZSN has moved more than 0.02 since it was last
//      computed (always on the first step of a run with lower-zone inflow);
//   6. groundwater: GWI splits by DEEPFR into deep percolation IGWI and active inflow AGWI;
//      AGWO = KGW (1 + KVARY GWVS) AGWS with KGW = 1 - AGWRC^(h/24), at most AGWS + AGWI;
//   7. evapotranspiration, in this order: from base flow (BASETP), interception, upper zone,
//      active groundwater (AGWETP; it also lowers GWVS when KVARY > 0), lower zone (LZETP; its
//      opportunity RPARM = 0.25/(1 - LZETP) (LZS/LZSN) h/24 takes LZS/LZSN once a day, at the
//      first step of the day).
//
// Water balance of one step (inches over the step):
//   precipitation = TAET + SURO + IFWO + AGWO + IGWI + change of (CEPS+SURS+UZS+IFWS+LZS+AGWS).
// GWVS is an index of groundwater slope, not a storage of water.
//
// Storages cross as single precision (the engine interface keeps them so); one step is computed in
// double from the single-precision start values and rounded once at its end.
#pragma once

#include <cstdint>

#include "OverlandFlow.h"

namespace rainmere::perrunner {

// Parameters of one pervious land type, in HSPF units (inches, hours, feet, 1/inch).
struct PerviousParameters {
    float LZSN = 0;    // lower-zone nominal storage (in)
    float INFILT = 0;  // infiltration index (in/hr); the step uses INFILT * step hours
    float LSUR = 0;    // overland flow length (ft)
    float SLSUR = 0;   // overland flow slope (ft/ft)
    float KVARY = 0;   // variable groundwater recession (1/in)
    float AGWRC = 0;   // daily active-groundwater recession constant; the step uses KGW
    float DEEPFR = 0;  // fraction of groundwater inflow lost to deep percolation
    float INFEXP = 0;  // infiltration exponent
    float INFILD = 0;  // ratio of maximum to mean infiltration capacity
    float BASETP = 0;  // fraction of PET met from active groundwater outflow
    float AGWETP = 0;  // fraction of remaining PET met from active groundwater storage
    float CEPSC = 0;   // interception capacity (in)
    float UZSN = 0;    // upper-zone nominal storage (in)
    float NSUR = 0;    // Manning's n of overland flow
    float INTFW = 0;   // interflow inflow coefficient
    float IRC = 0;     // daily interflow recession constant
    float LZETP = 0;   // lower-zone evapotranspiration parameter
};

// Storages of one pervious land type (inches; GWVS is an index in inches).
struct PerviousStorages {
    float CEPS = 0;  // interception
    float SURS = 0;  // surface detention
    float UZS = 0;   // upper zone
    float IFWS = 0;  // interflow
    float LZS = 0;   // lower zone
    float AGWS = 0;  // active groundwater
    float GWVS = 0;  // index to variable groundwater slope
};

// Values carried from step to step for one land type: what HSPF's recompute rules keep (the
// lower zone's share and the day's ET opportunity), the coefficients that depend on the step
// length (computed once per step length), and the day boundaries.
// Start a run with ResetCarry (the values the engine interface presets: -1.0E30 marks the
// share and the coefficients as not yet computed, 1440 makes the first step start a day).
struct PerviousCarry {
    float LzFraction = 0;               // share of infiltration plus percolation the lower zone keeps
    float LzEtRate = 0;                 // the day's lower-zone ET opportunity RPARM per step hour
    float CoefficientHours = -1.0E30f;  // step hours IfwK1 and IfwK2 were computed for
    float LzFractionRatio = -1.0E30f;   // LZS/LZSN at which LzFraction was computed
    std::int32_t DayMinutes = 1440;     // minutes of the current day elapsed before the next step
    float IfwK1 = 0;                    // interflow coefficient on inflow
    float IfwK2 = 0;                    // interflow coefficient on storage
    float IfwIrc = -1.0E30f;            // IRC they were computed for
};

inline constexpr float UndefinedCarry = -1.0E30f;

void ResetCarry(PerviousCarry& carry);

// The coefficients of one step that the caller computes (they depend on the step length):
struct StepCoefficients {
    double Hours = 0;       // step length in hours
    double InfiltStep = 0;  // INFILT * Hours (in over the step)
    double KGW = 0;         // 1 - AGWRC^(Hours/24), in double precision
};

StepCoefficients MakeStepCoefficients(const PerviousParameters& parameters, double hours);

// Every flux of one step, inches over the step, in double precision.
struct PerviousFluxes {
    double CEPO = 0;   // interception outflow to the surface
    double INFIL = 0;  // infiltration
    double UZI = 0;    // upper-zone inflow
    double IFWI = 0;   // interflow inflow
    double SURO = 0;   // surface outflow
    double IFWO = 0;   // interflow outflow
    double PERC = 0;   // percolation from the upper zone
    double LZI = 0;    // lower-zone inflow
    double GWI = 0;    // inflow to groundwater (IGWI + AGWI): the groundwater recharge
    double IGWI = 0;   // deep percolation (inactive groundwater inflow), leaves the segment
    double AGWI = 0;   // active groundwater inflow
    double AGWO = 0;   // active groundwater outflow (after BASET)
    double BASET = 0;  // evapotranspiration from base flow
    double CEPE = 0;   // from interception
    double UZET = 0;   // from the upper zone
    double AGWET = 0;  // from active groundwater
    double LZET = 0;   // from the lower zone
    double TAET = 0;   // total actual evapotranspiration
};

// One PWATER step of one land type. precipitation and pet are inches over the step. Updates the
// storages and the carry in place and returns the fluxes. Returns false (and changes nothing)
// when the parameters cannot be stepped: LZSN or UZSN not above 0, or a step length not above 0.
inline bool PwaterStep(const PerviousParameters& parameters, const StepCoefficients& step, double precipitation,
                       double pet, PerviousStorages& storages, PerviousCarry& carry, PerviousFluxes& fluxes);

// Building blocks of the step, exposed for tests and for readers of the method.

// HSPF's division of a supply by a linear capacity distribution from cMin to cMax:
// returns the part under the line; over = supply - under.
double DivideUnderLine(double cMin, double cMax, double supply);

// Fraction of potential direct runoff the upper zone retains at a storage ratio UZS/UZSN.
double UpperZoneFraction(double uzRatio);

// Upper-zone inflow of a potential direct runoff pdro (UZFG = 0). As the zone fills, its share
// falls: d(UZS/UZSN) / UpperZoneFraction = d(supply) / UZSN. The integral of the inverse
// fraction is tabulated against UZS/UZSN; from the ratio at the start it is interpolated
// linearly, pdro/uzsn is added, and the end ratio is found by inverse interpolation in the same
// table (beyond its last point, 4 UZSN, the last segment is extended). Held within 0..pdro.
double UpperZoneInflow(double pdro, double uzs, double uzsn);

// Fraction of infiltration plus percolation that stays in the lower zone at ratio LZS/LZSN.
double LowerZoneFraction(double lzRatio);

// Interflow coefficients for a step: outflow = K1 * inflow + K2 * storage at the start.
struct InterflowCoefficients {
    double K1 = 0;
    double K2 = 0;
};
InterflowCoefficients InterflowRecession(double irc, double hours);

}  // namespace rainmere::perrunner

#include "PerrunnerStep.h"  // IWYU pragma: export
