// The stage-storage-discharge table of a bioretention cell of the older single-soil model
// (link type 8): a ponding basin with side slopes whose floor lies on a layer of amended
// bioretention soil of thickness t over the native soil, drained by its outlet devices, by
// infiltration and optionally by an underdrain with an orifice.
//
// The outlet rating routine gives the stage grid (with the cell's soil element as its last
// device), the outlet discharge and the orifice capacity. The table adds the pore storage
// of the soil (porosity n) to the ponded volume and decides row by row which layer limits
// the infiltration: the biosoil (Kb over the ponded area), the native soil (Kn over the
// soil area at that stage) or the underdrain orifice; the record's control list names it
// per row ("Biosoil", "Native Soil", "Underdrain Orifice").
//
// Limits kept: the table has at most 100 rows. The soil grid (five rows in the soil, then
// one per rating row above the floor) is worked out for every rating row, up to 104 rows,
// so that each row of the table, the top ones too, is judged against the soil at its own
// stage; when the native soil limits from the start the table holds the grid's first 100
// rows. Inputs the table cannot be built from
// (a length, width or soil thickness that is not a positive number, negative slopes or
// conductivities, more than 7 outlet devices) are refused with a failure, and nothing of
// the link or the record changes.
#pragma once

#include "SSDTables.h"
#include "model/BioRetention.h"
#include "model/Link.h"

#include <optional>

namespace rainmere::routing {

// The table and control texts of a type-8 cell, before they are stored.
struct BioretentionTable {
    int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    BioretControlArray control{};
};

// Computes the table of `record`; nothing is stored.
std::optional<SSDTableFailure> ComputeBioretentionSSDTable(const BioRetention& record, BioretentionTable& table);

// Computes the table and stores it on `link` (SetSSDTable) and the texts on `record`
// (SetBioretControl); on a failure neither changes.
std::optional<SSDTableFailure> BioretentionSSDTable(Link& link, BioRetention& record);

}  // namespace rainmere::routing
