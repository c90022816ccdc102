// The surface rating table of a layered bioretention cell (link type 10): for each stage of
// the ponding zone above the cell floor the ponded area, the storage (ponded water plus the
// pores of the soil layers that line the side slopes), the discharge of the outlet
// devices, the flow the least permeable layer passes downwards and the infiltration
// through the side slopes into the native soil. The cell is routed through this table and
// the subsurface table by the bioretention routing library, not through the link's table.
//
// Conductivities of the soil library are in cm/hr: Fc = 1 / (F 2.54) turns them into in/hr
// and divides by the safety factor F (2 or 4 for KSatSafety 2 or 4, else 1).
#pragma once

#include "SSDTables.h"
#include "model/BioRetentionVAD.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rainmere::routing {

// One rating table of a layered cell, rows 1..rows in elements [0, rows).
struct VADRatingTable {
    int16_t rows = 0;
    std::vector<float> depth, area, volume, q1, q2, q3;
};

// Computes the surface table of `record`; nothing is stored. Refuses (with a failure) a
// record without layers, a layer or floor dimension that is not a positive number, and a
// sloped floor whose slope would divide by zero.
std::optional<SSDTableFailure> ComputeBioretentionVADSurfaceTable(const BioRetentionVAD& record, VADRatingTable& table);

// Computes and stores it (SetRatingTableSurface, NoRowsSurf); on a failure the record keeps
// its previous table.
std::optional<SSDTableFailure> BioretentionVADSurfaceTable(BioRetentionVAD& record);

}  // namespace rainmere::routing
