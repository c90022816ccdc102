// The exported face of Imprunner; the argument list is documented in ImprunnerFace.h.
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "Imprunner.h"
#include "ImprunnerFace.h"

extern "C" __attribute__((visibility("default"))) void
IWATER(const std::int32_t* stepCount, const std::int16_t* activeCount, const std::int16_t* activeTypes,
       const float* precipitation, const float* pet, float* /*carryA*/, float* /*carryB*/, const float* stepHours,
       const float* LSUR, const float* SLSUR, const float* NSUR, const float* RETSC, float* RETS, float* SURS,
       float* SURO, float* workImpev, float* workReto)
{
    using namespace rainmere::imprunner;
    static_assert(std::is_same_v<decltype(IWATER), IWATERFunction>);
    for (const void* argument :
         {static_cast<const void*>(stepCount), static_cast<const void*>(activeCount),
          static_cast<const void*>(activeTypes), static_cast<const void*>(precipitation), static_cast<const void*>(pet),
          static_cast<const void*>(stepHours), static_cast<const void*>(LSUR), static_cast<const void*>(SLSUR),
          static_cast<const void*>(NSUR), static_cast<const void*>(RETSC), static_cast<const void*>(RETS),
          static_cast<const void*>(SURS), static_cast<const void*>(SURO), static_cast<const void*>(workImpev),
          static_cast<const void*>(workReto)}) {
        if (argument == nullptr) {
            return;
        }
    }
    const int count = *activeCount;
    if (*stepCount != 1 || !(*stepHours > 0) || count < 0 || count > MaxImperviousTypes) {
        return;
    }
    const double hours = *stepHours;
    for (int a = 0; a < count; ++a) {
        const int type = activeTypes[a];
        if (type < 1 || type > MaxImperviousTypes) {
            continue;
        }
        const int j = type - 1;
        const ImperviousParameters p{LSUR[j], SLSUR[j], NSUR[j], RETSC[j]};
        ImperviousStorages s{RETS[j], SURS[j]};
        ImperviousFluxes f;
        if (!IwaterStep(p, hours, *precipitation, *pet, s, f)) {
            continue;
        }
        RETS[j] = s.RETS;
        SURS[j] = s.SURS;
        SURO[j] = static_cast<float>(f.SURO);
        workImpev[j] = static_cast<float>(f.IMPEV);
        workReto[j] = static_cast<float>(f.RETO);
    }
}
