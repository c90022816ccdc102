#pragma once
// The open channel editor without its window: the working copy of the compound section
// and its infiltration settings, the field rules of the section boxes, and the
// cross-section graph's points, axis, title and image file.
//
// Section boxes by index, the same rule for each array: 1, 3 side slopes; 2, 4, 6 widths;
// 5 Manning's n; 7 base elevation; 8 bed slope; 9 length (6 to 9 on the main channel only).
// left: 1 upper slope, 2 upper width, 3 middle slope, 4 middle width, 5 n; right alike;
// main: 1 lower slope left, 2 lower width left, 3 lower slope right, 4 lower width right,
// 5 n, 6 base width, 7 base elevation, 8 bed slope, 9 length.

#include "model/OpenChannel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::editors {

struct ChannelWorking {
    std::string name;
    std::array<float, 6> left{};
    std::array<float, 10> main{};
    std::array<float, 6> right{};
    float conductivity = 0.0f;  // in/hr, whatever KSatFlag says
    float depthWaterTable = 0.0f;
    int16_t bioFoul = 0;
    int16_t maintenance = 1;
    float constantRate = 0.0f;
    int16_t infiltOption = 0;
    int16_t optHydGradUser = 0;
    float userGradient = 0.0f;
    int16_t optHydGradUserMass = 1;
};

ChannelWorking LoadChannel(const OpenChannel& record);
void SaveChannel(const ChannelWorking& working, OpenChannel& record);

std::optional<std::string> ChannelSectionRule(int index, float value);
// Conductivity and depth to water table: refused when negative, with these messages.
std::optional<std::string> ChannelConductivityRule(float value);
std::optional<std::string> ChannelDepthRule(float value);
// The first broken rule of the working copy, in the order the boxes are loaded.
std::optional<std::string> FirstBrokenChannelRule(const ChannelWorking& working);

struct SectionPoint {
    float x = 0.0f;  // station from the left end, ft
    float y = 0.0f;  // elevation, ft
};

struct ChannelSection {
    std::array<SectionPoint, 8> points{};
    float axisMin = 0.0f;
    float axisMax = 0.0f;
    int divisions = 5;
};

// The eight points from left to right, stations from the first point; nothing when a side
// slope of the working copy is not above 0 (a value its rule refused), which has no drawing.
std::optional<ChannelSection> ChannelCrossSection(const ChannelWorking& working);
// "(x,y)" with x as "#.0" and y as "#.00": no leading zero (0 shows as .0).
std::string SectionPointLabel(const SectionPoint& point);
// "Pre-Developed Network: " or "Post-Developed Network: " and the name, at most 80 characters.
std::string ChannelGraphTitle(bool postDeveloped, const std::string& name);
// The file every drawing of the section is written to as a JPEG while a project file is open,
// so the picture beside the project always shows the last channel drawn in that scenario: the
// project path less its last four characters (".rnm"), then "SectPRE0.jpg" (predeveloped) or
// "SectPOST0.jpg". Empty when no file is open or the path is too short to hold an extension.
std::string ChannelSectionImageName(bool projectFileOpen, const std::string& projectFilePath, bool postDeveloped);
// The message of an image that could not be written.
std::string ChannelSectionImageFailure(const std::string& imageName);

}  // namespace rainmere::editors
