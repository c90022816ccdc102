#include "editors/TrenchEditor.h"

#include "editors/EditorFrame.h"
#include "editors/FacilityRules.h"
#include "editors/Infiltration.h"

#include <algorithm>
#include <cmath>

namespace rainmere::editors {
namespace {

constexpr int ConductivityBox = 6;

const char* NotNegative = "Value Must Not be Negative";

std::optional<std::string> SideSlopeRule(float value)
{
    // 0.2 is compared in single precision, so a typed 0.2 passes.
    if (value < 0.2f || value > 1000.0f)
        return "Side Slopes Must be between 0.2 and 1000";
    return std::nullopt;
}

// A value the box shows as 0.00.
bool ShowsZero(float value)
{
    return std::fabs(value) < 0.005f;
}

}  // namespace

TrenchWorking LoadTrench(const InfiltTrench& record, bool postDeveloped, int16_t kSatFlag)
{
    TrenchWorking w;
    w.name = record.LinkName;
    auto& d = w.device;
    auto& b = d.boxes;
    int16_t code = 0;
    record.GetDeviceParameters(code, b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], d.bioFoul,
                               d.maintenance, b[12], d.infiltOption, d.optHydGradUser, b[13], d.optHydGradUserMass);
    w.trenchCode = code < 40 ? 31 : 41;
    b[ConductivityBox] = ShownConductivity(b[ConductivityBox], kSatFlag);
    b[13] = TrenchBoxCorrection(13, b[13]);
    if (postDeveloped) {
        auto& o = w.optimiser;
        auto& ob = o.boxes;
        record.GetOptParameters(w.optimiserCode, ob[6], ob[1], ob[2], ob[4], ob[3], ob[5], ob[8], ob[9], ob[10], ob[11],
                                ob[7], o.bioFoul, o.maintenance, ob[12], o.infiltOption, o.optHydGradUser, ob[13],
                                o.optHydGradUserMass);
        ob[ConductivityBox] = ShownConductivity(ob[ConductivityBox], kSatFlag);
        ob[13] = TrenchBoxCorrection(13, ob[13]);
    }
    return w;
}

void SaveTrench(const TrenchWorking& w, InfiltTrench& record, bool postDeveloped, int16_t kSatFlag)
{
    if (postDeveloped) {
        const auto& o = w.optimiser;
        const auto& ob = o.boxes;
        record.SetOptParameters(w.optimiserCode, StoredConductivity(ob[6], kSatFlag), ob[1], ob[2], ob[4], ob[3], ob[5],
                                ob[8], ob[9], ob[10], ob[11], ob[7], o.bioFoul, o.maintenance, ob[12], o.infiltOption,
                                o.optHydGradUser, ob[13], o.optHydGradUserMass);
    }
    const auto& d = w.device;
    const auto& b = d.boxes;
    record.SetDeviceParameters(w.trenchCode, b[1], b[2], b[3], b[4], b[5], StoredConductivity(b[6], kSatFlag), b[7],
                               b[8], b[9], b[10], b[11], d.bioFoul, d.maintenance, b[12], d.infiltOption,
                               d.optHydGradUser, b[13], d.optHydGradUserMass);
    record.LinkName = w.name;
}

float TrenchBoxCorrection(int box, float value)
{
    return box == 13 ? ClampGradient(value) : value;
}

std::optional<std::string> TrenchDeviceRule(int box, float value)
{
    switch (box) {
    case 2:
    case 3:
    case 4:
        if (value <= 0.0f)
            return "Value Must Greater Than Zero.";
        return std::nullopt;
    case 8:
    case 9:
        return SideSlopeRule(value);
    case 12:
    case 13:
        return std::nullopt;
    default:
        if (value < 0.0f)
            return NotNegative;
        return std::nullopt;
    }
}

std::optional<std::string> TrenchOptimiserRule(int box, float value)
{
    if (box >= 2 && box <= 4)
        return value < 0.0f ? std::optional<std::string>(NotNegative) : std::nullopt;
    return TrenchDeviceRule(box, value);
}

std::optional<BrokenRule> FirstBrokenTrenchRule(const TrenchPanel& panel, bool optimiserPanel)
{
    const auto broken =
        FirstBrokenBox(1, TrenchBoxes, panel.boxes, optimiserPanel ? TrenchOptimiserRule : TrenchDeviceRule);
    if (!broken)
        return std::nullopt;
    return BrokenRule{broken->first, broken->second};
}

int16_t TrenchOptimiserCode(bool beneathDitch, TrenchSolveFor solveFor)
{
    return static_cast<int16_t>((beneathDitch ? 40 : 30) + static_cast<int>(solveFor));
}

bool IsTrenchOptimiserCode(int16_t code)
{
    return (code >= 31 && code <= 33) || (code >= 41 && code <= 43);
}

TrenchSolveFor TrenchCodeSolvesFor(int16_t code)
{
    if (!IsTrenchOptimiserCode(code))
        return TrenchSolveFor::Width;
    return static_cast<TrenchSolveFor>(code % 10);
}

std::optional<std::string> TrenchOptimiserCheck(TrenchSolveFor solveFor, const TrenchPanel& o)
{
    const auto& b = o.boxes;
    switch (solveFor) {
    case TrenchSolveFor::Length:
        if (ShowsZero(b[3]) || ShowsZero(b[4]))
            return "Optimization Input Width and Depth must be >0";
        break;
    case TrenchSolveFor::Width:
        if (ShowsZero(b[2]) || ShowsZero(b[3]))
            return "Optimization Input Length and Depth must be >0";
        break;
    case TrenchSolveFor::Depth:
        if (ShowsZero(b[2]) || ShowsZero(b[4]))
            return "Optimization Input Length and Width must be >0";
        break;
    }
    return std::nullopt;
}

float TrenchEffectiveRate(const TrenchRateInput& in)
{
    // The computation works in ft/day.
    const float k = in.kSatFlag == 1 ? in.conductivity : in.conductivity + in.conductivity;
    const float d = std::min(in.depthWaterTable, 100.0f);
    float factor = 0.6f;
    if (in.lowBioFouling)
        factor = in.averageMaintenance ? 0.9f : 0.8f;
    else if (in.averageMaintenance)
        factor = 0.75f;
    float rate = 0.0f;
    if (!in.userGradientSelected) {
        float gradient = k > 0.0f ? (d / 78.0f) / std::pow(k, 0.05f) : 1.0f;
        gradient = std::min(gradient, 1.0f);
        rate = factor * k * gradient;
    } else {
        const float gradient = std::min(in.userGradient, 1.0f);
        rate = in.includeFactors ? factor * k * gradient : k * gradient;
    }
    return rate / 2.0f;
}

TrenchRateInput TrenchRateInputOf(const TrenchPanel& device, int16_t kSatFlag)
{
    TrenchRateInput in;
    in.conductivity = device.boxes[ConductivityBox];
    in.depthWaterTable = device.boxes[7];
    in.userGradient = device.boxes[13];
    in.userGradientSelected = device.optHydGradUser == 1;
    in.lowBioFouling = device.bioFoul != 1;
    in.averageMaintenance = device.maintenance == 1;
    in.includeFactors = device.optHydGradUserMass == 1;
    in.kSatFlag = kSatFlag;
    return in;
}

}  // namespace rainmere::editors
