// C face of Peakfill: every argument by address, arrays by their first element, the
// status last. No exception leaves the face.
#include "Peakfill.h"
#include "PeakfillFace.h"

#include <cstdint>
#include <span>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
InterpolatePeakFlow(const int32_t* count, const float* ranked, const float* periods, float* quantiles, int32_t* status)
{
    if (*count < 0 || *count > peakfill::MaxMaxima) {
        *status = peakfill::BadCount;
        return;
    }
    const auto n = static_cast<std::size_t>(*count);
    *status =
        peakfill::InterpolatePeakFlow(std::span<const float>(ranked, n), std::span<const float>(periods, n),
                                      std::span<float, peakfill::QuantileCount>(quantiles, peakfill::QuantileCount));
}
