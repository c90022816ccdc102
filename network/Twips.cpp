#include "network/Twips.h"

#include "network/Diagram.h"

#include "platform/prompt/Prompter.h"

#include <cmath>
#include <limits>

namespace rainmere::network {

namespace {

bool InRange(double v)
{
    return v >= static_cast<double>(std::numeric_limits<int32_t>::min()) - 0.5 &&
           v < static_cast<double>(std::numeric_limits<int32_t>::max()) + 0.5;
}

}  // namespace

int32_t fTwipsToPixels(int32_t lngTwips, int32_t pixelsPerInch)
{
    const double pixels = static_cast<double>(lngTwips) / 1440.0 * pixelsPerInch;
    return InRange(pixels) ? RoundHalfEven(pixels) : 0;
}

int32_t fPixelsToTwips(int32_t lngPixels, int32_t pixelsPerInch, prompt::Prompter& prompter)
{
    const int64_t product = static_cast<int64_t>(lngPixels) * 1440;
    if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min()) {
        prompter.Show("Overflow", "Error: 6", prompt::Icon::Critical);
        return 0;
    }
    if (pixelsPerInch == 0) {
        prompter.Show("Division by zero", "Error: 11", prompt::Icon::Critical);
        return 0;
    }
    const double twips = static_cast<double>(product) / pixelsPerInch;
    if (!InRange(twips)) {
        prompter.Show("Overflow", "Error: 6", prompt::Icon::Critical);
        return 0;
    }
    return RoundHalfEven(twips);
}

}  // namespace rainmere::network
