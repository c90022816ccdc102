// The exported face of Imprunner; the argument list is documented in ImprunnerFace.h.
#include <cstdint>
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
    const auto allGiven = [](const auto*... arguments) { return ((arguments != nullptr) && ...); };
    if (!allGiven(stepCount, activeCount, activeTypes, precipitation, pet, stepHours, LSUR, SLSUR, NSUR, RETSC, RETS,
                  SURS, SURO, workImpev, workReto)) {
        return;
    }
    const int count = *activeCount;
    if (*stepCount != 1 || !(*stepHours > 0) || count < 0 || count > MaxImperviousTypes) {
        return;
    }
    const double hours = *stepHours;
    const double p = *precipitation;
    const double e = *pet;
    for (int a = 0; a < count; ++a) {
        const int type = activeTypes[a];
        if (type < 1 || type > MaxImperviousTypes) {
            continue;
        }
        const int j = type - 1;
        const ImperviousParameters parameters{LSUR[j], SLSUR[j], NSUR[j], RETSC[j]};
        ImperviousStorages s{RETS[j], SURS[j]};
        ImperviousFluxes f;
        if (!IwaterStep(parameters, hours, p, e, s, f)) {
            continue;
        }
        RETS[j] = s.RETS;
        SURS[j] = s.SURS;
        SURO[j] = static_cast<float>(f.SURO);
        workImpev[j] = static_cast<float>(f.IMPEV);
        workReto[j] = static_cast<float>(f.RETO);
    }
}
