#include "editors/Infiltration.h"

#include <algorithm>
#include <cmath>

namespace rainmere::editors {

float EffectiveInfiltrationRate(const InfiltrationRateInput& in)
{
    const float acres = in.length * in.width / 43560.0f;
    const float cfSize = acres > 0.0f ? std::min(1.0f, 0.73f * std::pow(acres, -0.76f)) : 1.0f;
    // The computation works in ft/day.
    const float k = in.kSatFlag == 1 ? in.conductivity : in.conductivity * 2.0f;
    float gradient = in.userGradient;
    if (!in.userGradientSelected) {
        const float dwt = std::min(in.depthWaterTable, 100.0f);
        gradient = k > 0.0f ? (dwt * cfSize / 138.62f) / std::pow(k, 0.1f) : 1.0f;
        gradient = std::min(gradient, 1.0f);
    }
    const float ratio = in.width > 0.0f ? in.length / in.width : 1.0f;
    const float cfAspect = std::min(1.4f, 0.02f * ratio + 0.98f);
    const float cfSilt =
        in.lowBioFouling ? (in.averageMaintenance ? 0.9f : 0.6f) : (in.averageMaintenance ? 0.5f : 0.2f);
    float keff = 0.0f;
    if (!in.userGradientSelected)
        keff = cfAspect * cfSilt * k * gradient;
    else
        keff = in.includeFactors ? cfSilt * k * gradient : k * gradient;
    return keff / 2.0f;
}

float ClampGradient(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

std::optional<std::string> InfiltrationBoxRule(int box, float value)
{
    if (value >= 0.0f)
        return std::nullopt;
    switch (box) {
    case 1:
        return "Hydraulic Conductivity Must not be Negative";
    case 2:
        return "Depth to Groundwater Must not be Negative";
    case 4:
        return "Infiltration Rate Must not be Negative";
    default:
        return std::nullopt;
    }
}

}  // namespace rainmere::editors
