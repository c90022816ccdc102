#include "editors/ChannelEditor.h"

#include "editors/EditorText.h"
#include "editors/FacilityRules.h"
#include "editors/Infiltration.h"

#include <algorithm>
#include <cmath>

namespace rainmere::editors {

ChannelWorking LoadChannel(const OpenChannel& record)
{
    ChannelWorking w;
    w.name = record.LinkName;
    auto& l = w.left;
    auto& m = w.main;
    auto& r = w.right;
    record.GetDeviceParameters(l[1], l[2], l[3], l[4], l[5], m[1], m[2], m[6], m[7], m[9], m[8], m[5], m[3], m[4], r[3],
                               r[4], r[1], r[2], r[5], w.conductivity, w.depthWaterTable, w.bioFoul, w.maintenance,
                               w.constantRate, w.infiltOption, w.optHydGradUser, w.userGradient, w.optHydGradUserMass);
    w.userGradient = ClampGradient(w.userGradient);
    w.constantRate = std::max(w.constantRate, 0.0f);
    return w;
}

void SaveChannel(const ChannelWorking& w, OpenChannel& record)
{
    const auto& l = w.left;
    const auto& m = w.main;
    const auto& r = w.right;
    record.SetDeviceParameters(l[1], l[2], l[3], l[4], l[5], m[1], m[2], m[6], m[7], m[9], m[8], m[5], m[3], m[4], r[3],
                               r[4], r[1], r[2], r[5], w.conductivity, w.depthWaterTable, w.bioFoul, w.maintenance,
                               w.constantRate, w.infiltOption, w.optHydGradUser, w.userGradient, w.optHydGradUserMass);
    record.LinkName = w.name;
}

std::optional<std::string> ChannelSectionRule(int index, float value)
{
    switch (index) {
    case 1:
    case 3:
        // 0.2 is compared in single precision, so a typed 0.2 passes.
        if (value < 0.2f || value > 1000.0f)
            return "Side Slopes Must be between 0.2 and 1000";
        break;
    case 2:
    case 4:
    case 6:
        if (value <= 0.0f)
            return "Width Must be Greater Than Zero";
        break;
    case 5:
        if (value < 0.0f)
            return "Mannings n Must Not be Negative";
        break;
    case 7:
        if (value < 0.0f)
            return "Base Elevation Must Not be Negative";
        break;
    case 8:
        if (value <= 0.0f)
            return "Channel Slope Must be Greater Than Zero";
        break;
    case 9:
        if (value <= 0.0f)
            return "Channel Lenght Must be Greater Than Zero";
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> ChannelConductivityRule(float value)
{
    if (value < 0.0f)
        return "Hydraulic Conductivity Rate Must Not Be Negative";
    return std::nullopt;
}

std::optional<std::string> ChannelDepthRule(float value)
{
    if (value < 0.0f)
        return "Depth to Water Table Must Not Be Negative";
    return std::nullopt;
}

std::optional<std::string> FirstBrokenChannelRule(const ChannelWorking& w)
{
    if (auto broken = FirstBrokenBox(1, 5, w.left, ChannelSectionRule))
        return broken->second;
    if (auto broken = FirstBrokenBox(1, 5, w.right, ChannelSectionRule))
        return broken->second;
    if (auto broken = FirstBrokenBox(1, 9, w.main, ChannelSectionRule))
        return broken->second;
    if (auto message = ChannelConductivityRule(w.conductivity))
        return message;
    return ChannelDepthRule(w.depthWaterTable);
}

std::optional<ChannelSection> ChannelCrossSection(const ChannelWorking& w)
{
    const auto& L = w.left;
    const auto& M = w.main;
    const auto& R = w.right;
    for (float z : {L[1], L[3], M[1], M[3], R[1], R[3]})
        if (!(z > 0.0f))
            return std::nullopt;
    ChannelSection s;
    auto& p = s.points;  // p[0] is point 1
    p[3].x = 1000.0f;
    p[3].y = M[7];
    p[4].y = p[3].y;
    p[2].x = p[3].x - M[2];
    p[1].x = p[2].x - L[4];
    p[0].x = p[1].x - L[2];
    p[2].y = M[2] / M[1] + p[3].y;
    p[1].y = L[4] / L[3] + p[2].y;
    p[0].y = L[2] / L[1] + p[1].y;
    p[4].x = M[6] + p[3].x;
    p[5].x = M[4] + p[4].x;
    p[6].x = R[4] + p[5].x;
    p[7].x = R[2] + p[6].x;
    p[5].y = M[4] / M[3] + p[4].y;
    p[6].y = R[4] / R[3] + p[5].y;
    p[7].y = R[2] / R[1] + p[6].y;

    float ymin = 100000.0f;
    float ymax = -100.0f;
    for (const auto& point : p) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return std::nullopt;
        ymin = std::min(ymin, point.y);
        ymax = std::max(ymax, point.y);
    }
    s.axisMin = std::floor(ymin / 10.0f) * 10.0f;
    s.axisMax = std::floor(ymax / 10.0f) * 10.0f + 10.0f;
    const float d = s.axisMax - s.axisMin;
    s.divisions = d > 20.0f ? std::min(50, static_cast<int>(d / 10.0f)) : 5;

    const float x1 = p[0].x;
    for (auto& point : p)
        point.x -= x1;
    return s;
}

std::string SectionPointLabel(const SectionPoint& point)
{
    return "(" + FormatPattern(point.x, "#.0") + "," + FormatPattern(point.y, "#.00") + ")";
}

std::string ChannelGraphTitle(bool postDeveloped, const std::string& name)
{
    std::string title = (postDeveloped ? "Post-Developed Network: " : "Pre-Developed Network: ") + name;
    if (title.size() > 80)
        title.resize(80);
    return title;
}

std::string ChannelSectionImageName(bool projectFileOpen, const std::string& projectFilePath, bool postDeveloped)
{
    if (!projectFileOpen || projectFilePath.size() <= 4)
        return "";
    return projectFilePath.substr(0, projectFilePath.size() - 4) + (postDeveloped ? "SectPOST" : "SectPRE") + "0.jpg";
}

std::string ChannelSectionImageFailure(const std::string& imageName)
{
    return "The cross-section image could not be written to\r\n" + imageName +
           "\r\nCheck that the project folder can be written and that the file is not open elsewhere.";
}

}  // namespace rainmere::editors
