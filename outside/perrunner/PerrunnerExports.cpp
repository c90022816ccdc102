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
    StepCoefficients step;
    step.Hours = *stepHours;
    PerviousFluxes f;  // every field is written by each step
    for (int a = 0; a < count; ++a) {
        const int type = activeTypes[a];
        if (type < 1 || type > MaxPerviousTypes) {
            *result = 1;
            continue;
        }
        const int j = type - 1;
        PerviousParameters p;
        p.LZSN = LZSN[j];
        p.INFILT = 0;  // the step takes INFILT * step hours from its argument
        p.LSUR = LSUR[j];
        p.SLSUR = SLSUR[j];
        p.KVARY = KVARY[j];
        p.AGWRC = AGWRC[j];
        p.DEEPFR = DEEPFR[j];
        p.INFEXP = INFEXP[j];
        p.INFILD = INFILD[j];
        p.BASETP = BASETP[j];
        p.AGWETP = AGWETP[j];
        p.CEPSC = CEPSC[j];
        p.UZSN = UZSN[j];
        p.NSUR = NSUR[j];
        p.INTFW = INTFW[j];
        p.IRC = IRC[j];
        p.LZETP = LZETP[j];
        step.InfiltStep = infiltStep[j];
        step.KGW = kgw[j];
        PerviousStorages s{CEPS[j], SURS[j], UZS[j], IFWS[j], LZS[j], AGWS[j], GWVS[j]};
        // The interflow coefficients live in the work areas: they are valid only for the step
        // length in the carry, which the caller presets to undefined at the start of a run.
        PerviousCarry carry{carryLzFraction[j], carryLzEtRate[j], carryHours[j], carryLzRatio[j],
                            carryDayMinutes[j], workK1[j],        workK2[j],     workIrc[j]};
        if (!PwaterStep(p, step, *precipitation, *pet, s, carry, f)) {
            *result = 1;
            SURO[j] = IFWO[j] = AGWO[j] = recharge[j] = 0.0f;
            continue;
        }
        CEPS[j] = s.CEPS;
        SURS[j] = s.SURS;
        UZS[j] = s.UZS;
        IFWS[j] = s.IFWS;
        LZS[j] = s.LZS;
        AGWS[j] = s.AGWS;
        GWVS[j] = s.GWVS;
        carryLzFraction[j] = carry.LzFraction;
        carryLzEtRate[j] = carry.LzEtRate;
        carryHours[j] = carry.CoefficientHours;
        carryLzRatio[j] = carry.LzFractionRatio;
        carryDayMinutes[j] = carry.DayMinutes;
        workK1[j] = carry.IfwK1;
        workK2[j] = carry.IfwK2;
        workIrc[j] = carry.IfwIrc;
        SURO[j] = static_cast<float>(f.SURO);
        IFWO[j] = static_cast<float>(f.IFWO);
        AGWO[j] = static_cast<float>(f.AGWO);
        recharge[j] = static_cast<float>(f.GWI);
        workTaet[j] = static_cast<float>(f.TAET);
        workIgwi[j] = static_cast<float>(f.IGWI);
    }
}
