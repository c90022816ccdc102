// The exported face of Perrunner; the argument list is documented in PerrunnerFace.h.
#include <cstdint>
#include <type_traits>

#include "Perrunner.h"
#include "PerrunnerFace.h"
#include "VolumeFace.h"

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
    const double hours = *stepHours;
    const double p = *precipitation;
    const double e = *pet;
    PerviousFluxes f;  // every field is written by each step
    for (int a = 0; a < count; ++a) {
        const int type = activeTypes[a];
        if (type < 1 || type > MaxPerviousTypes) {
            *result = 1;
            continue;
        }
        const int j = type - 1;
        const StepCoefficients step{hours, infiltStep[j], kgw[j]};
        if (!PwaterStepAt(c, j, step, p, e, f)) {
            *result = 1;
            SURO[j] = IFWO[j] = AGWO[j] = recharge[j] = 0.0f;
            continue;
        }
        SURO[j] = static_cast<float>(f.SURO);
        IFWO[j] = static_cast<float>(f.IFWO);
        AGWO[j] = static_cast<float>(f.AGWO);
        recharge[j] = static_cast<float>(f.GWI);
        workTaet[j] = static_cast<float>(f.TAET);
        workIgwi[j] = static_cast<float>(f.IGWI);
    }
}
