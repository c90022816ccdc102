// The C face of the BioRetention library (LIB/BioRetention.so), as the program binds
// it by name. Every argument by pointer; file names are 60-character 8-bit fields
// (blank-padded or ended by a null character) relative to the current folder; the
// status is the last argument.
#pragma once

#include "CellTableRows.h"

#include <cstdint>

extern "C" {

// Layered bioretention routing of one link over the run.
//  1-4   link, downstream, compliance (not used) and step index file names
//  5, 6  first step (1), number of steps
//  7     surface rows s (2 .. 100)
//  8-13  surface depth ft, area acres, volume acre-ft, Q1 outlet, Q2 percolation,
//        Q3 infiltration cfs (s each)
//  14    starting ponding depth ft
//  15    subsurface rows g (2 .. 101)
//  16-20 subsurface depth ft, area acres, volume acre-ft, Q1 downward flow into the
//        native soil, Q2 underdrain cfs (g each)
//  21    1: precipitation and evaporation act on the cell
//  22-26 volumes out, acre-ft: net inflow with precipitation, outflow (surface Q1 +
//        underdrain), infiltration (surface Q3 + soil Q1), filtered (net soil inflow),
//        underdrain
//  27    block length (10,000)
//  28    status out: 0; 202 the surface zone beyond its table (routing ended); 205
//        open, 206 read, 207 write failure; 208 unusable arguments (a table outside its
//        rows, a missing argument, a block length below 1): nothing routed
__attribute__((visibility("default"))) void VADBioretentionRoute(
    const char* linkFile, const char* downstreamFile, const char* complianceFile, const char* stepIndexFile,
    const int32_t* firstStep, const int32_t* stepCount, const int32_t* surfaceRows, const float* surfaceDepth,
    const float* surfaceArea, const float* surfaceVolume, const float* surfaceQ1, const float* surfaceQ2,
    const float* surfaceQ3, const float* startDepth, const int32_t* soilRows, const float* soilDepth,
    const float* soilArea, const float* soilVolume, const float* soilQ1, const float* soilQ2,
    const int32_t* precipitationSwitch, float* inflowVolume, float* outflowVolume, float* infiltrationVolume,
    float* filteredVolume, float* underdrainVolume, const int32_t* blockLength, int32_t* status) noexcept;

}  // extern "C"

namespace rainmere::bioretention {
using VadBioretentionRouteFunction = decltype(VADBioretentionRoute);
}
