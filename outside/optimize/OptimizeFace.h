// The calling convention of Optimize's export, for callers that bind it by name from LIB/.
// 60 arguments, every one by address, arrays by their first element, the status last:
//   1 option code, 2 time step (minutes), 3 pond bottom length, 4 width, 5 pond base
//   infiltration rate, 6 infiltration column (100), 7 solved trench dimension, 8 trench
//   base rate, 9-13 predeveloped annual maxima (count, 250 flows, year, month, day),
//   14-18 the target's inflow annual maxima, 19 predeveloped maxima ranked, 20 their
//   L-moments (5), 21 predeveloped quantiles (10), 22 predeveloped 2-year flow, 23
//   predeveloped largest flow, 24-28 the same of the inflow, 29-34 result annual maxima
//   (count, flows, year, month, day, ranked), 35 result L-moments, 36 result quantiles, 37
//   result 2-year flow, 38 result largest flow, 39 predeveloped 50-year flow, 40 flow step
//   of the predeveloped curve, 41 device count, 42 device types (8), 43 device parameters
//   (40, the device index varying fastest), 44 riser parameters (6), 45 dam crest, 46-48
//   table stage, storage (cu ft), discharge (100 each), 49 trials made, 50-51 predeveloped
//   curve (201 levels, probabilities), 52-53 inflow curve on those levels, 54-55 result
//   curve on those levels, 56 result compliance values (13), 57 series in the predeveloped
//   file, 58 work buffer, 59 block length, 60 status.
// The input file "Input_Pond.txt" (option 0 to 2) or "Input_Trench.txt" is read from the
// current folder; the report "OptimizationReport.trk" is written there. Its
// "RecordStartWaterYear" is the step of the series files that begins on 1 October before
// "WaterYear", its "RecordMax" the steps of the complete water years from there on.
#pragma once

#include <cstdint>

namespace rainmere::optimize {

using I = std::int32_t;
using OptimizeFunction = void(I*, I*, float*, float*, float*, float*, float*, float*, I*, float*, I*, I*, I*, I*,
                              float*, I*, I*, I*, float*, float*, float*, float*, float*, float*, float*, float*,
                              float*, float*, I*, float*, I*, I*, I*, float*, float*, float*, float*, float*, float*,
                              float*, I*, I*, float*, float*, float*, float*, float*, float*, float*, float*, float*,
                              float*, float*, float*, float*, float*, I*, float*, I*, I*);

}  // namespace rainmere::optimize
