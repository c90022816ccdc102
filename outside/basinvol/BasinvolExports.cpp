// The exported face of Basinvol; the argument list is documented in BasinvolFace.h.
#include "Basinvol.h"
#include "BasinvolFace.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
Basinvolume(const float* lengthPond, const float* lengthWidthRatio, const float* floorElevation, const float* depthMax,
            const float* sideSlope, std::int32_t* rowCount, float* stage, float* volume, std::int32_t* status)
{
    using namespace rainmere::basinvol;
    static_assert(std::is_same_v<decltype(::Basinvolume), BasinvolumeFunction>);
    if (status == nullptr)
        return;
    if (!lengthPond || !lengthWidthRatio || !floorElevation || !depthMax || !sideSlope || !rowCount || !stage ||
        !volume) {
        *status = ValueNotFinite;
        return;
    }
    BasinInput in;
    in.lengthPond = *lengthPond;
    in.lengthWidthRatio = *lengthWidthRatio;
    in.floorElevation = *floorElevation;
    in.depthMax = *depthMax;
    std::copy(sideSlope, sideSlope + 5, in.sideSlope.begin());
    const BasinTable t = Basinvolume(in);
    *rowCount = t.rowCount;
    if (t.status == BasinvolOk) {
        std::copy(t.stage.begin(), t.stage.end(), stage);
        std::copy(t.volume.begin(), t.volume.end(), volume);
    }
    *status = t.status;
}
