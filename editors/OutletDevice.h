#pragma once
// The outlet device row: what one row of the device control shows for each of the ten
// device type codes (captions, parameter boxes, their display formats and tips, and the
// option pairs). The row widget (editors/ui/HydraulicStructures) applies a layout on
// every type selection; the hosts (pond and vault, both bioretention editors) fill and
// read the rows.
//
// Codes: 1 "Sand Filter/Infiltration", 2 "Circular Orifice w/Tailwater", 3 "Circular
// Orifice", 4 "Rectangular Orifice", 5 "V-notch Sharp Crest Weir", 6 "Rectangular Sharp
// Crest Weir", 7 "Proportional Sharp Crest Weir", 8 "Trapezoidal Broad Crest Weir",
// 9 "Circular Overflow Riser", 10 "Rectangular Overflow Riser". Values in the boxes are
// in the units their captions name; the row converts nothing.
//
// Option pairs: codes 3 and 4 show the first pair (orientation: "Horizontal",
// "Vertical") in the place of box 4 and the second pair (elbow: "Yes", "No"); codes 9
// and 10 show only the second pair (riser top open: "Yes", "No").

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::editors {

inline constexpr int16_t NumDeviceTypes = 10;

// The name of a device type code 1..10; empty outside.
const char* DeviceTypeName(int code);

// What a tip of a box does on a type selection.
enum class TipChange { Keep, Set, Clear };

inline constexpr const char* OrificeTip =
    "Enter Elevation That Controls Head on Orifice. (See Help for More Information)";
inline constexpr const char* CommonLengthTip =
    "Common Length With Other Devices.  Enter Length Taken up by Devices Such as V Notch";

struct DeviceRowLayout {
    // Captions (1) to (5): shown with this text, or hidden when empty. Caption (5) of
    // code 1 is emptied but keeps its visibility (keepCaption5Visibility).
    std::array<std::optional<std::string>, 5> captions;
    bool keepCaption5Visibility = false;
    std::array<bool, 4> boxShown{};
    std::array<const char*, 4> formats{};
    bool firstPair = false, secondPair = false;
    std::array<TipChange, 4> tips{TipChange::Keep, TipChange::Keep, TipChange::Keep, TipChange::Keep};
};

// The layout of a code 1..10 (code 1's for any other value).
DeviceRowLayout LayoutOf(int code);

// The list range of a row: StrMax is at most the number of types, StrMin at least 1
// (written back into the caller's variables).
void ClampStructureList(int16_t& StrMin, int16_t& StrMax);

// The value a parameter box takes when it is left: negative values become 0.
inline float DeviceBoxValue(float value)
{
    return value < 0.0f ? 0.0f : value;
}

}  // namespace rainmere::editors
