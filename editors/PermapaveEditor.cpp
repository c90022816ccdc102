#include "editors/PermapaveEditor.h"

#include "editors/EditorText.h"

#include <cmath>

namespace rainmere::editors {

PermapaveWorking LoadPermapave(const Permapave& record)
{
    PermapaveWorking w;
    w.name = record.LinkName;
    auto& b = w.boxes;
    int32_t cells = 0;
    record.GetDeviceParameters(b[1], b[2], b[3], b[4], cells, b[6], b[7], b[8], b[9], b[10], b[11], w.checkDams);
    b[5] = static_cast<float>(cells);
    w.loadedCells = b[5];
    return w;
}

void SavePermapave(const PermapaveWorking& w, Permapave& record)
{
    const auto& b = w.boxes;
    const auto cells = static_cast<int32_t>(std::nearbyint(b[5]));
    record.SetDeviceParameters(b[1], b[2], b[3], b[4], cells, b[6], b[7], b[8], b[9], b[10], b[11], w.checkDams);
    record.LinkName = TrimBlanks(w.name);
}

std::optional<std::string> PermapaveRule(int box, float value)
{
    switch (box) {
    case 1:
        if (value <= 0.0f)
            return "Pavement Length Must be Greater than 0";
        break;
    case 2:
        if (value <= 0.0f)
            return "Pavement Width Must be Greater than 0";
        break;
    case 3:
        if (value < 0.0f)
            return "Pavement Slope Must not be Negative";
        break;
    case 4:
        if (value < 0.0f)
            return "Pavement Surface Infiltration Rate Must not be Negative";
        break;
    case 5:
        // The record keeps whole cells: a count that rounds to none is no count.
        if (value <= 0.0f || std::nearbyint(value) < 1.0f)
            return "Number of Cells must be greater than 0";
        // Nor more than the record's 32-bit count holds (2^31 is the first single beyond it).
        if (value >= 2147483648.0f)
            return "Number of Cells must be less than 2147483648";
        break;
    case 6:
        if (value <= 0.0f)
            return "Trench Cell Length Must be Greater Than 0";
        break;
    case 7:
        if (value <= 0.0f)
            return "Trench Cell Width Must be Greater Than 0";
        break;
    case 8:
        if (value <= 0.0f)
            return "Trench Cell Depth Must be Greater Than 0";
        break;
    case 9:
        if (value <= 0.0f)
            return "Gravel Porosity Must be Greater Than 0";
        break;
    case 10:
        if (value < 0.0f)
            return "Trench Slope must not be Negative";
        break;
    case 11:
        if (value < 0.0f)
            return "Native Soil Infiltration Rate Must not be Negative";
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::vector<std::pair<int, std::string>> BrokenPermapaveRules(const PermapaveWorking& w)
{
    std::vector<std::pair<int, std::string>> broken;
    for (int box = 1; box <= 11; ++box)
        if (auto message = PermapaveRule(box, w.boxes[static_cast<std::size_t>(box)]))
            broken.emplace_back(box, *message);
    return broken;
}

const char* PermapaveFormat(int box)
{
    switch (box) {
    case 3:
    case 4:
    case 10:
    case 11:
        return "0.000";
    case 5:
        return "0";
    default:
        return "0.00";
    }
}

void SwitchCheckDams(PermapaveWorking& w, bool on)
{
    w.checkDams = on;
    if (on)
        w.boxes[5] = w.loadedCells;
}

}  // namespace rainmere::editors
