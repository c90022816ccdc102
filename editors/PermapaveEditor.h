#pragma once
// The porous pavement editor without its window: the working copy of its eleven boxes
// (in record order), the check dams switch and the field rules.
//
// Boxes: 1 length, 2 width, 3 slope, 4 surface infiltration rate, 5 number of cells,
// 6 to 8 trench (cell) length, width and depth, 9 gravel porosity, 10 trench slope,
// 11 native soil infiltration rate.

#include "model/Permapave.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rainmere::editors {

struct PermapaveWorking {
    std::string name;
    std::array<float, 12> boxes{};
    bool checkDams = true;
    float loadedCells = 0.0f;  // box 5 takes it back whenever check dams are switched on
};

PermapaveWorking LoadPermapave(const Permapave& record);
// The name is stored without leading and trailing blanks; the cells as the whole number
// nearest to box 5 (a half to the even neighbour).
void SavePermapave(const PermapaveWorking& working, Permapave& record);

std::optional<std::string> PermapaveRule(int box, float value);
// Every box whose value breaks its rule, in box order, with the rule's message: a record
// stored with such a value says so when the editor opens (OK writes the value back as it is).
std::vector<std::pair<int, std::string>> BrokenPermapaveRules(const PermapaveWorking& working);
const char* PermapaveFormat(int box);

// Check dams switched on: box 5 shows the loaded number of cells again, which becomes
// its value; switched off, box 5 shows 1 and keeps its value.
void SwitchCheckDams(PermapaveWorking& working, bool on);

}  // namespace rainmere::editors
