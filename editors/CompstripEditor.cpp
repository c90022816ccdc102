#include "editors/CompstripEditor.h"

#include "editors/FacilityRules.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"

namespace rainmere::editors {

CompstripWorking LoadCompstrip(const Compstrip& record, int16_t kSatFlag)
{
    CompstripWorking w;
    w.name = FixedName(record.LinkName);
    auto& b = w.boxes;
    // The gravel conductivity (box 10) travels before the spreader width and porosity.
    record.GetDeviceParameters(b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[10], b[8], b[9], w.pptEvap);
    b[3] = ShownConductivity(b[3], kSatFlag);
    b[10] = ShownConductivity(b[10], kSatFlag);
    return w;
}

void SaveCompstrip(const CompstripWorking& w, Compstrip& record, int16_t kSatFlag)
{
    const auto& b = w.boxes;
    record.SetDeviceParameters(b[1], b[2], StoredConductivity(b[3], kSatFlag), b[4], b[5], b[6], b[7],
                               StoredConductivity(b[10], kSatFlag), b[8], b[9], w.pptEvap);
    record.LinkName = FixedName(w.name);
}

std::optional<std::string> CompstripRule(int box, float value)
{
    switch (box) {
    case 1:
        if (value <= 0.0f)
            return "Depth Must be Greater Than 0.";
        break;
    case 2:
        if (value < 0.0f || value > 100.0f)
            return "Porosity must be Greater Than or Equal to Zero and \r\nLess Than or Equal to 100";
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
        if (value <= 0.0f)
            return "Value Must be Greater Than 0.";
        break;
    case 7:
        // 0.2 is compared in single precision, so a typed 0.2 passes.
        if (value < 0.2f || value > 1000.0f)
            return "Compstrip Slope Must be between 0.2 and 1000";
        break;
    default:  // boxes 8 and 10 (spreader width, gravel conductivity) have no rule
        break;
    }
    return std::nullopt;
}

std::optional<std::pair<int, std::string>> FirstBrokenCompstripRule(const CompstripWorking& w)
{
    return FirstBrokenBox(1, 10, w.boxes, CompstripRule);
}

const char* CompstripFormat(int box)
{
    switch (box) {
    case 2:
    case 5:
    case 8:
    case 9:
        return "0.0";
    case 4:
        return "0.";
    default:
        return "0.00";
    }
}

}  // namespace rainmere::editors
