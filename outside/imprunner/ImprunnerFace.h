// The calling convention of Imprunner's export IWATER, for callers that bind it by name from
// LIB/ (the runoff driver):
//
//   auto* iwater = rainmere::libbind::Bind<rainmere::imprunner::IWATERFunction>(
//       "Imprunner", "IWATER");
//
// Every argument by reference; arrays marked [type] hold one value per land type, element 0 for
// land type 1, with room for MaxImperviousTypes types; only the active types are touched.
//   1  step count (int32, must be 1)   2 count of active types (int16, 0..50)
//   3  active type numbers (int16, 1..50)
//   4  precipitation of the step (in)  5 potential evapotranspiration of the step (in)
//   6, 7 [type] carry values (not used: nothing of the step depends on an earlier step length)
//   8  step length (hours)   9 [type] LSUR  10 [type] SLSUR  11 [type] NSUR  12 [type] RETSC
//   13 [type] RETS, 14 [type] SURS (in, updated in place)
//   15 [type] surface outflow (in over the step)
//   16, 17 [type] work areas, written with the evaporation from retention and the retention
//      outflow of the step (in)
// A refused call (step count not 1, step length not above 0, count out of range) changes nothing;
// type numbers out of range are skipped. The step is IwaterStep of Imprunner.h.
#pragma once

#include <cstdint>

namespace rainmere::imprunner {

inline constexpr int MaxImperviousTypes = 50;

using IWATERFunction = void(const std::int32_t*, const std::int16_t*, const std::int16_t*, const float*, const float*,
                            float*, float*, const float*, const float*, const float*, const float*, const float*,
                            float*, float*, float*, float*, float*);

}  // namespace rainmere::imprunner
