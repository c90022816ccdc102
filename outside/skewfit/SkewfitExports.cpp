// C face of Skewfit: every argument by address, arrays by their first element, the
// status last. No exception leaves the face.
#include "Skewfit.h"
#include "SkewfitFace.h"

#include <cstdint>
#include <span>
#include <vector>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
B17(const int32_t* option, const float* grid, const float* list, const int32_t* count, const float* peaks,
    const int32_t* /*year*/, const int32_t* /*month*/, const int32_t* /*day*/, float* lowThreshold, float* /*work1*/,
    float* /*work2*/, float* probabilities, float* best, float* upper, float* lower, float* fractionLeftOut,
    int32_t* status)
{
    skewfit::FitResult fit;
    try {
        const auto factors = skewfit::FrequencyFactors::From(std::span<const float>(grid, skewfit::GridSize),
                                                             std::span<const float>(list, skewfit::ListSize));
        if (*option != skewfit::StationSkewOption) {
            fit.status = skewfit::UnknownOption;
        } else if (!factors) {
            fit.status = skewfit::InvalidTables;
        } else if (*count < 0) {
            fit.status = skewfit::TooFewPeaks;
        } else {
            // Positions 1 to N hold the maxima.
            const std::vector<double> values(peaks + 1, peaks + 1 + *count);
            fit = skewfit::FitB17(values, *factors);
        }
    } catch (...) {
        fit = skewfit::FitResult{};
        fit.status = skewfit::InvalidTables;
    }
    const bool fitted = fit.status == skewfit::Fitted;
    for (int32_t i = 0; i < skewfit::ProbabilityCount; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        probabilities[i] = static_cast<float>(fit.exceedanceProbability[ui]);
        best[i] = fitted ? static_cast<float>(fit.bestEstimate[ui]) : 0.0f;
        upper[i] = fitted ? static_cast<float>(fit.upperLimit[ui]) : 0.0f;
        lower[i] = fitted ? static_cast<float>(fit.lowerLimit[ui]) : 0.0f;
    }
    *lowThreshold = static_cast<float>(fit.lowOutlierThreshold);
    *fractionLeftOut = static_cast<float>(fit.fractionLeftOut);
    *status = fit.status;
}
