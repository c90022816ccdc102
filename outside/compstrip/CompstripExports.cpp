// The exported face of Compstrip; the argument list is documented in CompstripFace.h.
#include "Compstrip.h"
#include "CompstripFace.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
Compstrip(const float* length, const float* width, const float* depth, const float* porosity, const float* conductivity,
          const float* soilInfilt, const float* z, std::int32_t* rowCount, float* stage, float* area, float* storage,
          float* discharge, float* infiltration, float* maxFilteredFlow, std::int32_t* status)
{
    using namespace rainmere::compstrip;
    static_assert(std::is_same_v<decltype(::Compstrip), CompstripFunction>);
    if (status == nullptr)
        return;
    if (!length || !width || !depth || !porosity || !conductivity || !soilInfilt || !z || !rowCount || !stage ||
        !area || !storage || !discharge || !infiltration || !maxFilteredFlow) {
        *status = StripNotPositive;
        return;
    }
    const StripInput in{*length, *width, *depth, *porosity, *conductivity, *soilInfilt, *z};
    const StripTable t = Compstrip(in);
    *rowCount = t.rowCount;
    if (t.status == CompstripOk) {
        std::copy(t.stage.begin(), t.stage.end(), stage);
        std::copy(t.area.begin(), t.area.end(), area);
        std::copy(t.storage.begin(), t.storage.end(), storage);
        std::copy(t.discharge.begin(), t.discharge.end(), discharge);
        std::copy(t.infiltration.begin(), t.infiltration.end(), infiltration);
        *maxFilteredFlow = t.maxFilteredFlow;
    }
    *status = t.status;
}
