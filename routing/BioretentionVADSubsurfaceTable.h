// The subsurface rating table of a layered bioretention cell (link type 10): over the depth
// below the top of the soil column, from 0 to the bottom of the lowest layer, the soil's
// cross-section area, the pore storage above that depth, the flow the soil passes
// downwards there (limited by the layers and by the native soil), the underdrain flow and
// a third flow column that is always 0.
//
// The downward flow uses the program's own form of the van Genuchten (1980) relations, with
// m = 1 - 1/n, the effective saturation Se and the saturated conductivity Ks:
//     K(Se) = Ks Se^0.5 (1 - (1 - Se^(1/m))^m)^1
//     h(Se) = (Se^(-1/m) - 1)^(1/m) / alpha                 (suction head)
// This is not the textbook Mualem-van Genuchten pair, which squares the bracket of K and
// takes the outer root of h as 1/n (van Genuchten, M. Th., 1980, Soil Sci. Soc. Am. J. 44:
// 892-898). It is the model the program states for layered cells: projects designed with it
// and the reviewers who check them compare tables and results against this form, so it is
// kept on purpose. Against the textbook pair it gives a larger conductivity and a larger
// suction: at Se = 0.5 with n = 2, K/Ks is 0.0947 rather than 0.0127, and a row of a one-foot
// layer with alpha 0.1 /cm drains from Se 0.60 rather than 0.31. The soil library's
// parameters follow Carsel and Parrish, 1988, Water Resour. Res. 24: 755-769. The moisture
// is taken to rise linearly from the wilting point at the top of each layer to saturation
// at its bottom.
//
// The underdrain is placed by the program's stated model as well, which projects and their
// reviewers check against: it belongs to the first layer whose cumulative thickness reaches
// the soil's depth less the offset, and lies the offset below the top of that layer (not the
// offset above the bottom of the soil). The grid row just above it is moved onto it. That
// may be the row that closes a layer: the row keeps its layer, whose saturation there is
// capped at 1, so the layer still drains saturated, at most one grid step lower, and a table
// that ends on that layer ends on the underdrain. An underdrain at or below the bottom of
// the soil has no row and passes nothing. Its flow is an orifice's under the head above
// it, in the last row under the offset's height above the bottom of the soil.
#pragma once

#include "BioretentionVADSurfaceTable.h"
#include "SSDTables.h"
#include "model/BioRetentionVAD.h"

#include <cstdint>
#include <optional>
#include <span>

namespace rainmere::routing {

inline constexpr int32_t SubsurfaceGridRows = 101;

// Computes the subsurface table of `record` for a run of `TimeStepMinutes` minute steps;
// nothing is stored. Refuses a record without layers or with more than three, a layer of
// thickness, porosity, van Genuchten n or alpha that cannot give a table, and a negative
// underdrain offset.
std::optional<SSDTableFailure> ComputeBioretentionVADSubsurfaceTable(const BioRetentionVAD& record,
                                                                     int32_t TimeStepMinutes, VADRatingTable& table);

// Computes and stores it (SetRatingTableSubSurface, NoRowsSubsurf); on a failure the record
// keeps its previous table.
std::optional<SSDTableFailure> BioretentionVADSubsurfaceTable(BioRetentionVAD& record, int32_t TimeStepMinutes);

// Sorts elements First..Last (1-based, inclusive) of `values` ascending in place, by the
// quicksort whose pivot is the middle element, taken once; equal values may change places.
void QuickSortAscending(std::span<float> values, int32_t First, int32_t Last);

}  // namespace rainmere::routing
