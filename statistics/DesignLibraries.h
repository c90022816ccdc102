#pragma once
// The exports of LIB/ that the facility, water-level, water-quality and wetland
// statistics call, bound by name at their first call and kept for the life of the
// program. Every argument by address, in the order of the libraries' faces
// (outside/soakvol, outside/compstripvolume, calc/pondgauge, calc/purisplit,
// calc/marshswing).

#include "outside/compstripvolume/CompstripVolumeFace.h"
#include "outside/soakvol/SoakvolFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <cstdint>

namespace rainmere::statistics {

using compstripvolume::CompstripVolumeFunction;
using soakvol::SoakvolFunction;

using PondgaugeFunction = void(const char*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                               float*, int32_t*, float*, int32_t*, int32_t*, int32_t*, float*, float*, float*, float*,
                               float*, float*, float*, int32_t*, int32_t*);

using DailyDischargeFunction = void(const char*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*,
                                    int32_t*, int32_t*, float*, float*, int32_t*, int32_t*);

using HourlyDischargeFunction = void(const char*, int32_t*, int32_t*, int32_t*, int32_t*, float*, float*, float*,
                                     float*, float*, int32_t*, float*, int32_t*, float*, float*, int32_t*, float*,
                                     float*, int32_t*, int32_t*);

using SplitterCalcFunction = void(float*, float*, float*, float*, float*, float*, float*, int32_t*);

using WetlandHydFunction = void(const char*, const char*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                                int32_t*, int32_t*, float*, float*, float*, float*, float*, float*, int32_t*, int32_t*);

libbind::BoundFunction<SoakvolFunction>& SoakvolExport();
libbind::BoundFunction<CompstripVolumeFunction>& CompstripVolumeExport();
libbind::BoundFunction<PondgaugeFunction>& PondgaugeExport();
libbind::BoundFunction<DailyDischargeFunction>& DailyDischargeExport();
libbind::BoundFunction<HourlyDischargeFunction>& HourlyDischargeExport();
libbind::BoundFunction<SplitterCalcFunction>& SplitterCalcExport();
libbind::BoundFunction<WetlandHydFunction>& WetlandHydExport();

}  // namespace rainmere::statistics
