#include "editors/FilterStripEditor.h"

#include "editors/FacilityRules.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/Infiltration.h"

#include <algorithm>
#include <cmath>

namespace rainmere::editors {
namespace {

constexpr int ConductivityBox = 5;
constexpr int16_t DefaultResidenceTime = 540;

}  // namespace

FilterStripWorking LoadFilterStrip(const FilterStrip& record, int16_t kSatFlag)
{
    FilterStripWorking w;
    w.name = record.LinkName;
    auto& b = w.boxes;
    int16_t residence = 0;
    record.GetDeviceParameters(b[1], b[2], b[4], b[3], w.pptEvap, b[5], b[6], w.bioFoul, w.maintenance, w.constantRate,
                               w.infiltOption, w.optHydGradUser, b[7], w.optHydGradUserMass, w.widthOnline,
                               w.widthOffline, residence);
    b[8] = residence;
    b[ConductivityBox] = ShownConductivity(b[ConductivityBox], kSatFlag);
    b[7] = FilterStripCorrection(7, b[7]);
    b[8] = FilterStripCorrection(8, b[8]);
    w.constantRate = ConstantRateCorrection(w.constantRate);
    return w;
}

void SaveFilterStrip(const FilterStripWorking& w, FilterStrip& record, int16_t kSatFlag)
{
    const auto& b = w.boxes;
    const float conductivity = StoredConductivity(b[ConductivityBox], kSatFlag);
    record.SetDeviceParameters(b[1], b[2], b[4], b[3], w.pptEvap, conductivity, b[6], w.bioFoul, w.maintenance,
                               w.constantRate, w.infiltOption, w.optHydGradUser, b[7], w.optHydGradUserMass,
                               w.widthOnline, w.widthOffline, static_cast<int16_t>(b[8]));
    record.LinkName = w.name;
}

std::optional<std::string> FilterStripRule(int box, float value)
{
    switch (box) {
    case 1:
        if (value <= 0.0f)
            return "Filter Length Must be Greater Than Zero";
        break;
    case 2:
        if (value <= 0.0f)
            return "Filter Width Must be Greater Than Zero";
        break;
    case 3:
        if (value <= 0.0f)
            return "Filter Slope Must be Greater Than Zero";
        break;
    case 4:
        if (value <= 0.0f)
            return "Mannings n Must be Greater Than Zero";
        break;
    case 5:
        if (value < 0.0f)
            return "Hydraulic Conductivity Must not be Negative";
        break;
    case 6:
        if (value < 0.0f)
            return "Depth to Water Table Must not be Negative";
        break;
    default:
        break;
    }
    return std::nullopt;
}

float FilterStripCorrection(int box, float value)
{
    if (box == 7)
        return ClampGradient(value);
    if (box == 8) {
        // Whole seconds, a half to the even neighbour; the record holds a 16-bit count.
        const float seconds = std::nearbyint(value);
        if (seconds <= 0.0f)
            return DefaultResidenceTime;
        return std::min(seconds, 32767.0f);
    }
    return value;
}

float ConstantRateCorrection(float value)
{
    return value < 0.0f ? 0.0f : value;
}

std::optional<std::pair<int, std::string>> FirstBrokenFilterStripRule(const FilterStripWorking& w)
{
    return FirstBrokenBox(1, 6, w.boxes, FilterStripRule);
}

std::optional<TreatmentFlows> TreatmentFlowsOf(const Link& link)
{
    if (!link.StatsComputedWQDischarge)
        return std::nullopt;
    float imperv = 0, outwash = 0, daily = 0, wq2 = 0, infilt = 0;
    TreatmentFlows flows;
    link.GetWQStats(imperv, outwash, daily, flows.online, flows.offline, wq2, infilt);
    return flows;
}

std::optional<float> MinimumStripWidth(float flow, const MinimumWidthInput& in)
{
    const float s = 1.0f / in.slopeZ;
    const float r = in.p6Mo24hr * 1.41f - 0.052f;
    const float q = flow * r;
    // No flow on the strip (a flow of 0 or one not computed, or a storm too small to
    // give runoff) has no depth and no velocity: there is no width to show or store.
    if (!(q > 0.0f) || !(in.roughness > 0.0f) || !(in.length > 0.0f))
        return std::nullopt;
    const float y = std::pow(q * in.roughness / (std::sqrt(s) * in.length * 1.49f), 0.6f);
    const float v = q / in.length / y;
    const float width = in.residenceTime * v;
    if (!std::isfinite(width))
        return std::nullopt;
    return width;
}

std::string WidthCaption(float minimum, float enteredWidth)
{
    return FormatPattern(minimum, "0.0") + (enteredWidth >= minimum ? " OK" : " Width < Reqd Minimum");
}

WaterQualityWidths UpdateWQMinWidths(const std::optional<TreatmentFlows>& flows, const MinimumWidthInput& in,
                                     float enteredWidth)
{
    WaterQualityWidths out;
    if (!flows) {
        out.notComputed = true;
        return out;
    }
    if (in.length == 0.0f) {
        out.problem = "Invalid Length";
        return out;
    }
    const float s = 1.0f / in.slopeZ;
    if (!(s >= 0.02f && s <= 0.15f)) {
        out.problem = "Invalid Slope, 6.67<= Z <=50";
        return out;
    }
    if (!(in.p6Mo24hr * 1.41f - 0.052f > 0.0f)) {
        out.problem = "Invalid 6-Month Precipitation";
        return out;
    }
    const auto online = MinimumStripWidth(flows->online, in);
    const auto offline = MinimumStripWidth(flows->offline, in);
    if (!online || !offline) {
        out.problem = "Invalid Treatment Flow";
        return out;
    }
    out.online = online;
    out.offline = offline;
    out.onlineCaption = WidthCaption(*online, enteredWidth);
    out.offlineCaption = WidthCaption(*offline, enteredWidth);
    return out;
}

}  // namespace rainmere::editors
