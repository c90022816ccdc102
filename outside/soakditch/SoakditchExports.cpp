// The exported face of Soakditch; the argument list is documented in SoakditchFace.h.
#include "Soakditch.h"
#include "SoakditchFace.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
Soakditch(const std::int16_t* optionTrench, const float* conductivity, const float* depthWaterTable,
          const std::int16_t* bioFoul, const std::int16_t* maintenance, const float* bottomElevation,
          const float* length, const float* depth, const float* width, const float* porosity,
          const float* sideSlopeLeft, const float* sideSlopeRight, const float* bedSlope, const float* roughness,
          float* baseRate, std::int32_t* rowCount, float* stage, float* area, float* storage, float* infiltration,
          float* discharge, const std::int16_t* infiltOption, const float* infiltConst,
          const std::int16_t* optHydGradUser, const float* userHydGrad, const std::int16_t* optHydGradUserMass,
          std::int32_t* status)
{
    using namespace rainmere::soakditch;
    static_assert(std::is_same_v<decltype(::Soakditch), SoakditchFunction>);
    if (status == nullptr)
        return;
    if (!optionTrench || !conductivity || !depthWaterTable || !bioFoul || !maintenance || !bottomElevation || !length ||
        !depth || !width || !porosity || !sideSlopeLeft || !sideSlopeRight || !bedSlope || !roughness || !baseRate ||
        !rowCount || !stage || !area || !storage || !infiltration || !discharge || !infiltOption || !infiltConst ||
        !optHydGradUser || !userHydGrad || !optHydGradUserMass) {
        *status = TrenchNotPositive;
        return;
    }
    TrenchInput in;
    in.optionTrench = *optionTrench;
    in.bottomElevation = *bottomElevation;
    in.length = *length;
    in.depth = *depth;
    in.width = *width;
    in.porosity = *porosity;
    in.sideSlopeLeft = *sideSlopeLeft;
    in.sideSlopeRight = *sideSlopeRight;
    in.bedSlope = *bedSlope;
    in.roughness = *roughness;
    in.infiltration = {*conductivity, *depthWaterTable, *bioFoul,     *maintenance,       *infiltOption,
                       *infiltConst,  *optHydGradUser,  *userHydGrad, *optHydGradUserMass};
    const TrenchTable t = Soakditch(in);
    *rowCount = t.rowCount;
    if (t.status == SoakditchOk) {
        *baseRate = t.baseRate;
        std::copy(t.stage.begin(), t.stage.end(), stage);
        std::copy(t.area.begin(), t.area.end(), area);
        std::copy(t.storage.begin(), t.storage.end(), storage);
        std::copy(t.infiltration.begin(), t.infiltration.end(), infiltration);
        std::copy(t.discharge.begin(), t.discharge.end(), discharge);
    }
    *status = t.status;
}
