// Imprunner: one HSPF IWATER water-balance step of an impervious land segment.
//
// HSPF's IMPLND section IWATER without snow, with a constant retention capacity and overland
// flow routed with RTOPFG = 0, in HSPF's order:
//   1. retention: precipitation fills RETS up to RETSC, the excess RETO reaches the surface;
//   2. surface: the potential detention PSUR = SURS + RETO is routed (see OverlandFlow.h) to
//      surface outflow SURO, the rest stays as detention SURS;
//   3. evaporation from retention: IMPEV = min(PET, RETS).
// Water balance of one step (inches): precipitation = IMPEV + SURO + change of (RETS + SURS).
#pragma once

namespace rainmere::imprunner {

struct ImperviousParameters {
    float LSUR = 0;   // overland flow length (ft)
    float SLSUR = 0;  // overland flow slope (ft/ft)
    float NSUR = 0;   // Manning's n of overland flow
    float RETSC = 0;  // retention capacity (in)
};

struct ImperviousStorages {
    float RETS = 0;  // retention storage (in)
    float SURS = 0;  // surface detention (in)
};

struct ImperviousFluxes {
    double RETO = 0;   // retention outflow to the surface
    double SURO = 0;   // surface outflow
    double IMPEV = 0;  // evaporation from retention
};

// One IWATER step; precipitation and pet in inches over the step, hours the step length.
// Returns false (and changes nothing) for a step length not above 0.
bool IwaterStep(const ImperviousParameters& parameters, double hours, double precipitation, double pet,
                ImperviousStorages& storages, ImperviousFluxes& fluxes);

}  // namespace rainmere::imprunner
