#pragma once
// The compost-amended filter strip editor without its window: the working copy in the
// window's box order and the field rules of the ten boxes.
//
// Boxes: 1 compost depth, 2 compost porosity, 3 compost conductivity, 4 length, 5 width,
// 6 underlying soil infiltration rate, 7 slope Z, 8 gravel spreader width, 9 gravel
// porosity, 10 gravel conductivity (conductivities as shown: ft/day while KSatFlag is 1).

#include "model/Compstrip.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace rainmere::editors {

struct CompstripWorking {
    std::string name;  // 60 characters, blank-padded
    std::array<float, 11> boxes{};
    int16_t pptEvap = 1;
};

CompstripWorking LoadCompstrip(const Compstrip& record, int16_t kSatFlag);
void SaveCompstrip(const CompstripWorking& working, Compstrip& record, int16_t kSatFlag);

std::optional<std::string> CompstripRule(int box, float value);
std::optional<std::pair<int, std::string>> FirstBrokenCompstripRule(const CompstripWorking& working);

// The display format of a box.
const char* CompstripFormat(int box);

}  // namespace rainmere::editors
