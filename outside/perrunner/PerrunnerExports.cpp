// The exported face of Perrunner; the argument list is documented in PerrunnerFace.h.
#include <cstdint>
#include <type_traits>

#include "Perrunner.h"
#include "PerrunnerFace.h"
#include "VolumeFace.h"

namespace {

using namespace rainmere::perrunner;

// The evapotranspiration of the types stepped so far, and the face's outputs it decides.
[[gnu::always_inline]] inline void FinishStepped(const PerviousColumns& c, const StepClimate& climate,
                                                 const PendingEvapotranspiration* pending, const std::int16_t* stepped,
                                                 int steppedCount, float* AGWO, float* workTaet)
{
    PerviousFluxes f;
    for (int t = 0; t < steppedCount; ++t) {
        const int j = stepped[t];
        StepEvapotranspiration(c, j, climate, pending[t], f);
        AGWO[j] = static_cast<float>(f.AGWO);
        workTaet[j] = static_cast<float>(f.TAET);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void
PWATERVTS(const std::int32_t* stepCount, const float* precipitation, const float* pet, float* carryLzFraction,
          float* carryLzEtRate, float* carryHours, float* carryLzRatio, std::int32_t* carryDayMinutes,
          const float* stepHours, float* workK1, float* workK2, float* workIrc, float* workTaet, float* workIgwi,
          const float* LZSN, const float* infiltStep, const float* LSUR, const float* SLSUR, const float* KVARY,
          const float* AGWRC, const float* DEEPFR, const float* kgw, const float* INFEXP, const float* INFILD,
          const float* BASETP, const float* AGWETP, const float* CEPSC, const float* UZSN, const float* NSUR,
          const float* INTFW, const float* IRC, const float* LZETP, float* CEPS, float* SURS, float* UZS, float* IFWS,
          float* LZS, float* AGWS, float* GWVS, const std::int16_t* activeCount, const std::int16_t* activeTypes,
          std::int16_t* result, std::int16_t* /*workValue*/, float* /*outputA*/, float* /*outputB*/, float* /*outputC*/,
          float* SURO, float* IFWO, float* AGWO, float* recharge)
{
    using namespace rainmere::perrunner;
    static_assert(std::is_same_v<decltype(PWATERVTS), PWATERVTSFunction>);
    if (result == nullptr) {
        return;
    }
    *result = 0;
    if (!rainmere::volumeface::AllGiven(stepCount, precipitation, pet, carryLzFraction, carryLzEtRate, carryHours,
                                        carryLzRatio, carryDayMinutes, stepHours, workK1, workK2, workIrc, workTaet,
                                        workIgwi, LZSN, infiltStep, LSUR, SLSUR, KVARY, AGWRC, DEEPFR, kgw, INFEXP,
                                        INFILD, BASETP, AGWETP, CEPSC, UZSN, NSUR, INTFW, IRC, LZETP, CEPS, SURS, UZS,
                                        IFWS, LZS, AGWS, GWVS, activeCount, activeTypes, SURO, IFWO, AGWO, recharge)) {
        *result = 2;
        return;
    }
    if (*stepCount != 1 || !(*stepHours > 0)) {
        *result = 2;
        return;
    }
    const int count = *activeCount;
    if (count < 0 || count > MaxPerviousTypes) {
        *result = 2;
        return;
    }
    // The columns point at the argument arrays; the carry's interflow coefficients live in the
    // work areas: they are valid only for the step length in the carry, which the caller presets
    // to undefined at the start of a run.
    PerviousColumns c;
    c.LZSN = LZSN;
    c.LSUR = LSUR;
    c.SLSUR = SLSUR;
    c.KVARY = KVARY;
    c.DEEPFR = DEEPFR;
    c.INFEXP = INFEXP;
    c.INFILD = INFILD;
    c.BASETP = BASETP;
    c.AGWETP = AGWETP;
    c.CEPSC = CEPSC;
    c.UZSN = UZSN;
    c.NSUR = NSUR;
    c.INTFW = INTFW;
    c.IRC = IRC;
    c.LZETP = LZETP;
    c.CEPS = CEPS;
    c.SURS = SURS;
    c.UZS = UZS;
    c.IFWS = IFWS;
    c.LZS = LZS;
    c.AGWS = AGWS;
    c.GWVS = GWVS;
    c.LzFraction = carryLzFraction;
    c.LzEtRate = carryLzEtRate;
    c.CoefficientHours = carryHours;
    c.LzFractionRatio = carryLzRatio;
    c.DayMinutes = carryDayMinutes;
    c.IfwK1 = workK1;
    c.IfwK2 = workK2;
    c.IfwIrc = workIrc;
    const StepClimate climate = MakeStepClimate(*stepHours, *precipitation, *pet);
    // Processes 1 to 6 for every active type, then evapotranspiration for every type stepped
    // (see PerrunnerStep.h); a type listed twice is stepped twice, one whole step after the other.
    PendingEvapotranspiration pending[MaxPerviousTypes];
    std::int16_t stepped[MaxPerviousTypes];
    std::uint64_t seen[2] = {0, 0};
    int steppedCount = 0;
    PerviousFluxes f;
    for (int a = 0; a < count; ++a) {
        const int type = activeTypes[a];
        if (type < 1 || type > MaxPerviousTypes) {
            *result = 1;
            continue;
        }
        const int j = type - 1;
        std::uint64_t& word = seen[j >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (j & 63);
        if (word & bit) {
            FinishStepped(c, climate, pending, stepped, steppedCount, AGWO, workTaet);
            steppedCount = 0;
            seen[0] = seen[1] = 0;
        }
        word |= bit;
        if (!StepToGroundwater(c, j, infiltStep[j], kgw[j], climate, pending[steppedCount], f)) {
            *result = 1;
            SURO[j] = IFWO[j] = AGWO[j] = recharge[j] = 0.0f;
            continue;
        }
        stepped[steppedCount++] = static_cast<std::int16_t>(j);
        SURO[j] = static_cast<float>(f.SURO);
        IFWO[j] = static_cast<float>(f.IFWO);
        recharge[j] = static_cast<float>(f.GWI);
        workIgwi[j] = static_cast<float>(f.IGWI);
    }
    FinishStepped(c, climate, pending, stepped, steppedCount, AGWO, workTaet);
}
