#pragma once
// Screen twips and pixels (1,440 twips to the inch), for positions that other windows
// take in twips (the element editors' LeftPos and TopPos, the picker's place).

#include <cstdint>

namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::network {

// lngTwips / 1440 x pixelsPerInch to the nearest whole number (halves to even); 0 for
// a screen that reports no pixels per inch or a result outside the 32-bit range.
int32_t fTwipsToPixels(int32_t lngTwips, int32_t pixelsPerInch);

// lngPixels x 1440 / pixelsPerInch, the product formed in 32 bits. An overflow shows
// "Overflow" titled "Error: 6", a screen of 0 pixels per inch "Division by zero" titled
// "Error: 11" (critical icon), and gives 0.
int32_t fPixelsToTwips(int32_t lngPixels, int32_t pixelsPerInch, prompt::Prompter& prompter);

}  // namespace rainmere::network
