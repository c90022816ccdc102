#pragma once
// Project-wide values that the records themselves read: the number of land-segment
// types in use (the subbasin's per-type operations work on types 1 to NoPerlnds and
// 1 to NoImplnds as they are at the moment of the call) and the default bioretention
// soil library from which a new layered bioretention record takes its soils.
//
// One context is shared by a project and both of its scenarios; the shell sets the
// counts from the project settings and loads the soil library from the region
// database. A scenario made on its own gets a context of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace rainmere {

// One entry of the bioretention soil library; soil number n sits at position n
// (element [n - 1]) in the order the region database delivered the rows.
struct BioSoil {
    int16_t BioSoilIdx = 0;
    std::string BioSoilName;
    float BiosoilMoisture = 0.0f;
    float BiosoilWiltPoint = 0.0f;
    float BioSoilPorosity = 0.0f;
    float BiosoilVGn = 0.0f;
    float BiosoilKsat = 0.0f;  // cm/hr
    float BiosoilAlpha = 0.0f;
    float BiosoilLambda = 0.0f;
    float BiosoilBPH = 0.0f;  // cm
};

using SoilLibrary = std::vector<BioSoil>;

struct ModelContext {
    int16_t NoPerlnds = 11;    // pervious land-segment types in use, at most 100
    int16_t NoImplnds = 1;     // impervious land-segment types in use, at most 50
    SoilLibrary DefaultSoils;  // default bioretention soil library
};

}  // namespace rainmere
