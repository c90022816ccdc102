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

#include <algorithm>

#include "OverlandFlow.h"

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
// Returns false (and changes nothing) for a step length not above 0. Inline: the engine's face
// steps its land types without a call per type (the surface routing of a wet step stays out of
// line).
inline bool IwaterStep(const ImperviousParameters& p, double hours, double precipitation, double pet,
                       ImperviousStorages& storages, ImperviousFluxes& f)
{
    if (!(hours > 0)) {
        return false;
    }
    f = ImperviousFluxes{};
    double rets = storages.RETS;
    double surs = storages.SURS;

    rets += precipitation > 0 ? precipitation : 0.0;
    const double retsc = p.RETSC > 0 ? static_cast<double>(p.RETSC) : 0.0;
    if (rets > retsc) {
        f.RETO = rets - retsc;
        rets = retsc;
    }

    f.SURO = overlandflow::RouteSurface(surs + f.RETO, surs, hours, p.NSUR, p.LSUR, p.SLSUR);

    if (pet > 0 && rets > 0) {
        f.IMPEV = std::min(pet, rets);
        rets -= f.IMPEV;
    }

    storages.RETS = static_cast<float>(rets);
    storages.SURS = static_cast<float>(surs);
    return true;
}

}  // namespace rainmere::imprunner
