#pragma once

namespace rainmere::shell::ui {

// Sizes and positions the program keeps in twips: 15 twips make one pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

}  // namespace rainmere::shell::ui
