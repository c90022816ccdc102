#include "PondInfiltration.h"

#include <algorithm>
#include <cmath>

namespace rainmere::soakpond {

double FoulingFactor(int16_t bioFoul, int16_t maintenance)
{
    if (bioFoul == 1 && maintenance == 0)
        return 0.2;
    if (bioFoul == 1 && maintenance == 1)
        return 0.5;
    if (bioFoul == 0 && maintenance == 0)
        return 0.6;
    if (bioFoul == 0 && maintenance == 1)
        return 0.9;
    return -1.0;
}

SoakStatus CheckSettings(const InfiltrationSettings& s)
{
    if (s.infiltOption == 1)
        return std::isfinite(s.infiltConst) && s.infiltConst >= 0.0f ? SoakOk : NegativeRate;
    if (s.infiltOption != 0)
        return SoakOk;
    if (!std::isfinite(s.hydraulicConductivity) || s.hydraulicConductivity < 0.0f)
        return NegativeRate;
    if (s.hydraulicConductivity == 0.0f)
        return SoakOk;
    const bool factorUsed = s.optHydGradUser == 0 || s.optHydGradUserMass != 0;
    if (factorUsed && FoulingFactor(s.bioFoul, s.maintenance) < 0.0)
        return BadFoulingSwitch;
    if (s.optHydGradUser == 0 && !(s.depthWaterTable > 0.0f))
        return WaterTableNotBelow;
    if (s.optHydGradUser != 0 && !std::isfinite(s.userHydGrad))
        return NegativeRate;
    return SoakOk;
}

bool RisingStages(std::span<const float> stages)
{
    if (stages.size() > static_cast<std::size_t>(TableRows))
        return false;
    for (std::size_t r = 1; r < stages.size(); ++r) {
        if (!(stages[r] > stages[r - 1]))
            return false;
    }
    return true;
}

double InfiltrationRate(const InfiltrationSettings& s, double depth, double floorArea, double lengthWidthRatio)
{
    if (s.infiltOption == 1)
        return s.infiltConst;
    if (s.infiltOption != 0 || !(s.hydraulicConductivity > 0.0f))
        return 0.0;
    const double k = s.hydraulicConductivity;  // in/hr
    if (s.optHydGradUser != 0) {
        const double gradient = std::clamp(static_cast<double>(s.userHydGrad), 0.0, 1.0);
        const double factor = s.optHydGradUserMass != 0 ? FoulingFactor(s.bioFoul, s.maintenance) : 1.0;
        return k * gradient * factor;
    }
    const double kf = 2.0 * k;  // ft/day
    const double acres = floorArea / SquareFeetPerAcre;
    const double sizeFactor = acres > 0.0 ? std::min(1.0, 0.73 * std::pow(acres, -0.76)) : 1.0;
    const double waterTable = std::min(static_cast<double>(s.depthWaterTable), 100.0);
    const double gradient =
        std::min(1.0, (std::max(depth, 0.0) + waterTable) * sizeFactor / (138.62 * std::pow(kf, 0.1)));
    const double aspectFactor = lengthWidthRatio > 0.0 ? std::min(1.4, 0.02 * lengthWidthRatio + 0.98) : 1.0;
    return k * gradient * aspectFactor * FoulingFactor(s.bioFoul, s.maintenance);
}

}  // namespace rainmere::soakpond
