// The calling convention of Perrunner's export PWATERVTS, for callers that bind it by name from
// LIB/ (the runoff driver): the function type, the array sizes and what each argument holds.
//
//   auto* pwater = rainmere::libbind::Bind<rainmere::perrunner::PWATERVTSFunction>(
//       "Perrunner", "PWATERVTS");
//
// Every argument is passed by reference. Arrays marked [type] hold one value per land type,
// element 0 for land type 1, with room for MaxPerviousTypes types; the engine steps only the
// types in the active list and leaves every other element as it was.
//
//   1  step count of this call (int32, must be 1)
//   2  precipitation of the step (in)      3  potential evapotranspiration of the step (in)
//   4  [type] carry: the lower zone's share of infiltration plus percolation (preset 0)
//   5  [type] carry: the day's lower-zone ET opportunity per step hour (preset 0)
//   6  [type] carry: step hours the interflow coefficients were computed for (preset -1.0E30 =
//      undefined: the first step of a run computes them)
//   7  [type] carry: LZS/LZSN at which the share was computed (preset -1.0E30: the first step
//      with lower-zone inflow computes it)
//   8  [type] carry (int32): minutes of the current day elapsed (preset 1440: the first step
//      starts a day; the slope index GWVS falls by 3 % and the ET opportunity is taken anew at
//      the start of each day)
//   9  step length (hours)
//   10..12 [type] work areas holding the interflow coefficients on inflow and on storage and the
//      IRC they were computed for; read only while argument 6 holds this step's length, so what
//      an earlier run left there never counts
//   13, 14 [type] work areas, written for the stepped types with the step's total actual
//      evapotranspiration and deep percolation (IGWI) (in); the driver need not read them
//   15 LZSN  16 INFILT * step hours  17 LSUR  18 SLSUR  19 KVARY  20 AGWRC  21 DEEPFR
//   22 1 - AGWRC^(step hours / 24)  23 INFEXP  24 INFILD  25 BASETP  26 AGWETP  27 CEPSC
//   28 UZSN  29 NSUR  30 INTFW  31 IRC  32 LZETP                                [type] each
//   33..39 [type] storages CEPS, SURS, UZS, IFWS, LZS, AGWS, GWVS (in, updated in place)
//   40 count of active types (int16, 0..100)   41 active type numbers (int16, 1..100)
//   42 (int16, out) 0; 1 when some type was not stepped (number out of range, LZSN or UZSN not
//      above 0: its outputs are 0 and its storages unchanged); 2 when the call was refused
//      (step count not 1, step length not above 0, count out of range)
//   43 (int16) not used        44, 45, 46 (3 floats each) not used
//   47 [type] surface outflow SURO    48 [type] interflow outflow IFWO
//   49 [type] active-groundwater outflow AGWO (after evapotranspiration from base flow)
//   50 [type] groundwater recharge GWI = IGWI + AGWI, the inflow to groundwater
//   (47..50 in inches over the step)
//
// The step is exactly PwaterStep of Perrunner.h with StepCoefficients{hours, arg 16, arg 22}.
#pragma once

#include <cstdint>

namespace rainmere::perrunner {

inline constexpr int MaxPerviousTypes = 100;

using PWATERVTSFunction = void(const std::int32_t*, const float*, const float*, float*, float*, float*, float*,
                               std::int32_t*, const float*, float*, float*, float*, float*, float*, const float*,
                               const float*, const float*, const float*, const float*, const float*, const float*,
                               const float*, const float*, const float*, const float*, const float*, const float*,
                               const float*, const float*, const float*, const float*, const float*, float*, float*,
                               float*, float*, float*, float*, float*, const std::int16_t*, const std::int16_t*,
                               std::int16_t*, std::int16_t*, float*, float*, float*, float*, float*, float*, float*);

}  // namespace rainmere::perrunner
