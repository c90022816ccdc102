// The exported face of SoakpondIrregular; the argument list is documented in
// SoakpondIrregularFace.h.
#include "SoakpondIrregular.h"
#include "SoakpondIrregularFace.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
SoakpondIrregular(const float* conductivity, const float* depthWaterTable, const std::int16_t* bioFoul,
                  const std::int16_t* maintenance, const float* floorElevation, const std::int32_t* userRows,
                  const float* userStage, const float* userArea, const float* /*userVolume*/,
                  const std::int32_t* rowCount, const float* stage, float* baseRate, float* infiltration,
                  const std::int16_t* infiltOption, const float* infiltConst, const std::int16_t* optHydGradUser,
                  const float* userHydGrad, const std::int16_t* optHydGradUserMass, std::int32_t* status)
{
    using namespace rainmere::soakpond;
    static_assert(std::is_same_v<decltype(::SoakpondIrregular), SoakpondIrregularFunction>);
    if (status == nullptr)
        return;
    if (!conductivity || !depthWaterTable || !bioFoul || !maintenance || !floorElevation || !userRows || !userStage ||
        !userArea || !rowCount || !stage || !baseRate || !infiltration || !infiltOption || !infiltConst ||
        !optHydGradUser || !userHydGrad || !optHydGradUserMass) {
        *status = BadTableRows;
        return;
    }
    if (*userRows < 1 || *userRows > TableRows) {
        *status = BadVolumeTable;
        return;
    }
    if (*rowCount < 0 || *rowCount > TableRows) {
        *status = BadTableRows;
        return;
    }
    const InfiltrationSettings settings{*conductivity,   *depthWaterTable, *bioFoul,
                                        *maintenance,    *infiltOption,    *infiltConst,
                                        *optHydGradUser, *userHydGrad,     *optHydGradUserMass};
    const auto n = static_cast<std::size_t>(*userRows);
    const AreaTable table{std::span<const float>(userStage, n), std::span<const float>(userArea, n)};
    const InfiltrationColumn c = SoakpondIrregular(settings, *floorElevation, table,
                                                   std::span<const float>(stage, static_cast<std::size_t>(*rowCount)));
    if (c.status == SoakOk) {
        *baseRate = c.baseRate;
        std::copy(c.infiltration.begin(), c.infiltration.end(), infiltration);
    }
    *status = c.status;
}
