#pragma once
// The layered bioretention editor's rules that need no window: the per-box checks of its
// geometry boxes, the soil layers chosen from the bioretention soil library by number,
// and the text that describes a layer's soil.
//
// Geometry boxes: 1 to 4 side slopes, 5 bottom length, 6 bottom width, 7 floor elevation,
// 8 bottom slope, 9 maximum elevation of the bioretention soil.

#include "model/BioRetentionVAD.h"
#include "model/ModelContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::editors {

std::optional<std::string> BioretentionGeometryRule(int box, float value);

// The library soil numbered `soilNumber` (soil n sits at position n); nothing for a number
// of 0 or less or beyond the library, or a library entry numbered otherwise.
std::optional<BioSoil> LibrarySoil(const SoilLibrary& library, int soilNumber);

// The entries of the soil lists: "n. name" per library soil, in library order.
std::vector<std::string> SoilListEntries(const SoilLibrary& library);

// One layer of the working copy: its soil number, name and properties as the record
// holds them. Opening keeps them; only choosing a soil in the list takes the library's.
struct SoilLayer {
    bool defaultParms = true;
    int16_t soilNumber = 0;
    std::string name;
    float moisture = 0, wiltPoint = 0, porosity = 0, vgN = 0, kSat = 0, alpha = 0, lambda = 0, bph = 0;
};

std::vector<SoilLayer> LoadSoilLayers(const BioRetentionVAD& record);
void SaveSoilLayers(const std::vector<SoilLayer>& layers, BioRetentionVAD& record);
// The user chose soil `soilNumber` for a layer: the library's name and properties, the
// layer no longer on its default parameters. False, and the layer unchanged, when the
// library has no such soil.
bool ChooseSoil(SoilLayer& layer, const SoilLibrary& library, int soilNumber);

// "Wilting: 0.0000", "Porosity: ", "KSat (cm/hr): ", "VG n: ", "A: ", "L: ", "BPH (cm): ",
// one a line (CR LF after each).
std::string SoilPropertyText(const SoilLayer& layer);

}  // namespace rainmere::editors
