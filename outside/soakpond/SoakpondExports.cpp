// The exported face of Soakpond; the argument list is documented in SoakpondFace.h.
#include "Soakpond.h"
#include "SoakpondFace.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
Soakpond(const float* conductivity, const float* depthWaterTable, const std::int16_t* bioFoul,
         const std::int16_t* maintenance, const float* floorElevation, const float* lengthPond, const float* widthPond,
         const float* sideSlope, const std::int32_t* rowCount, const float* stage, float* baseRate, float* infiltration,
         const std::int16_t* infiltOption, const float* infiltConst, const std::int16_t* optHydGradUser,
         const float* userHydGrad, const std::int16_t* optHydGradUserMass, std::int32_t* status)
{
    using namespace rainmere::soakpond;
    static_assert(std::is_same_v<decltype(::Soakpond), SoakpondFunction>);
    if (status == nullptr)
        return;
    if (!conductivity || !depthWaterTable || !bioFoul || !maintenance || !floorElevation || !lengthPond || !widthPond ||
        !sideSlope || !rowCount || !stage || !baseRate || !infiltration || !infiltOption || !infiltConst ||
        !optHydGradUser || !userHydGrad || !optHydGradUserMass) {
        *status = BadTableRows;
        return;
    }
    if (*rowCount < 0 || *rowCount > TableRows) {
        *status = BadTableRows;
        return;
    }
    const InfiltrationSettings settings{*conductivity,   *depthWaterTable, *bioFoul,
                                        *maintenance,    *infiltOption,    *infiltConst,
                                        *optHydGradUser, *userHydGrad,     *optHydGradUserMass};
    PrismaticPond pond{*floorElevation, *lengthPond, *widthPond, {}};
    std::copy(sideSlope, sideSlope + 5, pond.sideSlope.begin());
    const InfiltrationColumn c =
        Soakpond(settings, pond, std::span<const float>(stage, static_cast<std::size_t>(*rowCount)));
    if (c.status == SoakOk) {
        *baseRate = c.baseRate;
        std::copy(c.infiltration.begin(), c.infiltration.end(), infiltration);
    }
    *status = c.status;
}
