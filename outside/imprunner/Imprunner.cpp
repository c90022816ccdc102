#include "Imprunner.h"

#include <algorithm>

#include "OverlandFlow.h"

namespace rainmere::imprunner {

bool IwaterStep(const ImperviousParameters& p, double hours, double precipitation, double pet,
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
