#include "editors/OutletDevice.h"

namespace rainmere::editors {

namespace {

constexpr std::array<const char*, NumDeviceTypes> kNames = {
    "Sand Filter/Infiltration",      "Circular Orifice w/Tailwater", "Circular Orifice",
    "Rectangular Orifice",           "V-notch Sharp Crest Weir",     "Rectangular Sharp Crest Weir",
    "Proportional Sharp Crest Weir", "Trapezoidal Broad Crest Weir", "Circular Overflow Riser",
    "Rectangular Overflow Riser",
};

}  // namespace

const char* DeviceTypeName(int code)
{
    return code >= 1 && code <= NumDeviceTypes ? kNames[static_cast<std::size_t>(code - 1)] : "";
}

DeviceRowLayout LayoutOf(int code)
{
    DeviceRowLayout l;
    l.formats = {"##0.00", "##0.00", "#0.00", "#0.00"};
    auto captions = [&l](std::optional<std::string> c1, std::optional<std::string> c2, std::optional<std::string> c3,
                         std::optional<std::string> c4, std::optional<std::string> c5) {
        l.captions = {std::move(c1), std::move(c2), std::move(c3), std::move(c4), std::move(c5)};
    };
    auto boxes = [&l](int shown) {
        for (int i = 0; i < 4; ++i)
            l.boxShown[static_cast<std::size_t>(i)] = i < shown;
    };
    const std::nullopt_t none = std::nullopt;
    switch (code) {
    case 2:
        captions("Control El. (ft)", "Diameter (in)", none, none, none);
        boxes(2);
        l.formats[1] = "##0.000";
        l.tips[0] = TipChange::Set;
        break;
    case 3:
        captions("Control El. (ft)", "Diameter (in)", none, "Orientation", "Elbow");
        boxes(2);
        l.formats[1] = "##0.000";
        l.firstPair = l.secondPair = true;
        l.tips[0] = TipChange::Set;
        break;
    case 4:
        captions("Control El. (ft)", "Length (in)", "Height (in)", "Orientation", "Elbow");
        boxes(3);
        l.formats[1] = "##0.000";
        l.formats[2] = "#0.000";
        l.firstPair = l.secondPair = true;
        l.tips[0] = TipChange::Set;
        break;
    case 5:
        captions("Invert El. (ft)", "Theta (deg)", none, none, none);
        boxes(2);
        l.tips[0] = TipChange::Clear;
        break;
    case 6:
        captions("Invert El. (ft)", "Length (ft)", none, none, none);
        boxes(2);
        l.tips[0] = TipChange::Clear;
        break;
    case 7:
        captions("Invert El. (ft)", "Length (ft)", "Vert Side (ft)", none, none);
        boxes(3);
        l.tips[0] = TipChange::Clear;
        break;
    case 8:
        captions("Crest El. (ft)", "Length (ft)", "Side Slope (Z)", none, none);
        boxes(3);
        l.tips[0] = TipChange::Clear;
        l.tips[3] = TipChange::Set;
        break;
    case 9:
        captions("Crest El. (ft)", "Diameter (in)", "Common L (ft)", none, "Riser Top Open");
        boxes(3);
        l.secondPair = true;
        l.tips[0] = TipChange::Clear;
        l.tips[2] = TipChange::Set;
        break;
    case 10:
        captions("Crest El. (ft)", "Length (ft)", "Width (ft)", "Common L (ft)", "Riser Top Open");
        boxes(4);
        l.secondPair = true;
        l.tips[0] = TipChange::Clear;
        l.tips[3] = TipChange::Set;
        break;
    default:  // 1, the sand filter
        captions("Top Filter El (ft)", "Area (sf)", "Thickness (ft)", "Permeability (in/hr)", std::string());
        l.keepCaption5Visibility = true;
        boxes(3);
        l.formats[1] = "####0.00";
        break;
    }
    return l;
}

void ClampStructureList(int16_t& StrMin, int16_t& StrMax)
{
    if (NumDeviceTypes < StrMax)
        StrMax = NumDeviceTypes;
    if (StrMin <= 0)
        StrMin = 1;
}

}  // namespace rainmere::editors
