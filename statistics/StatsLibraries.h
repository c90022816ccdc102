#pragma once
// The exports of LIB/ that the statistics procedures call, bound by name at their first
// call and kept for the life of the program. Every argument by address, in the order
// of the libraries' faces (calc/crestrate, calc/exceedbefore, calc/exceedafter,
// calc/exceedmatch, outside/peakfill, outside/skewfit).

#include "outside/peakfill/PeakfillFace.h"
#include "outside/skewfit/SkewfitFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <cstdint>

namespace rainmere::statistics {

using CrestrateFunction = void(int32_t*, const char*, int32_t*, const char*, int32_t*, int32_t*, int32_t*, int32_t*,
                               int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, float*, int32_t*, int32_t*,
                               int32_t*, int32_t*, int32_t*, float*, float*, float*, float*, float*, float*, int32_t*,
                               float*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*,
                               int32_t*, int32_t*);

using FlowDurationCurvePreFunction = void(const char*, int32_t*, int32_t*, int32_t*, float*, float*, float*, float*,
                                          int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                                          int32_t*, float*, float*, float*, float*, int32_t*, int32_t*);

using FlowDurationCurvePostFunction = void(const char*, int32_t*, int32_t*, int32_t*, float*, float*, float*, float*,
                                           float*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                                           int32_t*, float*, float*, float*, float*, float*, int32_t*, int32_t*);

using CompareDurationCurvesFunction = void(float*, float*, float*, float*, float*, float*, float*, float*, float*,
                                           float*, float*, float*, float*, float*, float*, float*, float*, float*,
                                           float*, float*, float*, float*, float*, float*, float*, float*, int16_t*,
                                           int32_t*);

using peakfill::InterpolatePeakFlowFunction;
using skewfit::B17Function;

// The bound exports (each binds at its first call; BindError names a missing library).
libbind::BoundFunction<CrestrateFunction>& CrestrateExport();
libbind::BoundFunction<FlowDurationCurvePreFunction>& FlowDurationCurvePreExport();
libbind::BoundFunction<FlowDurationCurvePostFunction>& FlowDurationCurvePostExport();
libbind::BoundFunction<CompareDurationCurvesFunction>& CompareDurationCurvesExport();
libbind::BoundFunction<InterpolatePeakFlowFunction>& InterpolatePeakFlowExport();
libbind::BoundFunction<B17Function>& B17Export();

}  // namespace rainmere::statistics
