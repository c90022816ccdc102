#include "editors/BioretentionSoils.h"

#include <cstdio>

namespace rainmere::editors {
namespace {

std::string Fixed(float value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace

std::optional<std::string> BioretentionGeometryRule(int box, float value)
{
    switch (box) {
    case 1:
    case 2:
    case 3:
    case 4:
        if (value < 0.0f)
            return "Sideslope Must not be Negative";
        break;
    case 5:
        if (value <= 0.0f)
            return "Length Must be Greater Than 0";
        break;
    case 6:
        if (value <= 0.0f)
            return "Width Must be Greater Than 0";
        break;
    case 7:
        if (value < 0.0f)
            return "Floor Elevation Must be >= 0";
        break;
    case 8:
        if (value < 0.0f)
            return "Bottom Slope Must Not be Negative";
        break;
    case 9:
        if (value < 0.0f)
            return "Max Elevation of Biosoil must not be Negative";
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<BioSoil> LibrarySoil(const SoilLibrary& library, int soilNumber)
{
    if (soilNumber <= 0 || soilNumber > static_cast<int>(library.size()))
        return std::nullopt;
    const auto& soil = library[static_cast<size_t>(soilNumber - 1)];
    if (soil.BioSoilIdx != soilNumber)
        return std::nullopt;
    return soil;
}

std::vector<std::string> SoilListEntries(const SoilLibrary& library)
{
    std::vector<std::string> entries;
    entries.reserve(library.size());
    for (const auto& soil : library)
        entries.push_back(std::to_string(soil.BioSoilIdx) + ". " + soil.BioSoilName);
    return entries;
}

std::vector<SoilLayer> LoadSoilLayers(const BioRetentionVAD& record)
{
    std::vector<bool> defaults;
    std::vector<int16_t> numbers;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
    record.GetSoilParms(defaults, numbers, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    std::vector<SoilLayer> layers(numbers.size());
    for (size_t i = 0; i < layers.size(); ++i)
        layers[i] = SoilLayer{defaults[i], numbers[i], names[i], moisture[i], wilt[i], porosity[i],
                              vgn[i],      ksat[i],    alpha[i], lambda[i],   bph[i]};
    return layers;
}

void SaveSoilLayers(const std::vector<SoilLayer>& layers, BioRetentionVAD& record)
{
    std::vector<bool> defaults;
    std::vector<int16_t> numbers;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
    for (const auto& l : layers) {
        defaults.push_back(l.defaultParms);
        numbers.push_back(l.soilNumber);
        names.push_back(l.name);
        moisture.push_back(l.moisture);
        wilt.push_back(l.wiltPoint);
        porosity.push_back(l.porosity);
        vgn.push_back(l.vgN);
        ksat.push_back(l.kSat);
        alpha.push_back(l.alpha);
        lambda.push_back(l.lambda);
        bph.push_back(l.bph);
    }
    record.SetSoilParms(defaults, numbers, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
}

bool ChooseSoil(SoilLayer& layer, const SoilLibrary& library, int soilNumber)
{
    const auto soil = LibrarySoil(library, soilNumber);
    if (!soil)
        return false;
    layer = SoilLayer{false,
                      soil->BioSoilIdx,
                      soil->BioSoilName,
                      soil->BiosoilMoisture,
                      soil->BiosoilWiltPoint,
                      soil->BioSoilPorosity,
                      soil->BiosoilVGn,
                      soil->BiosoilKsat,
                      soil->BiosoilAlpha,
                      soil->BiosoilLambda,
                      soil->BiosoilBPH};
    return true;
}

std::string SoilPropertyText(const SoilLayer& l)
{
    return "Wilting: " + Fixed(l.wiltPoint, 4) + "\r\n" + "Porosity: " + Fixed(l.porosity, 2) + "\r\n" +
           "KSat (cm/hr): " + Fixed(l.kSat, 2) + "\r\n" + "VG n: " + Fixed(l.vgN, 2) + "\r\n" +
           "A: " + Fixed(l.alpha, 3) + "\r\n" + "L: " + Fixed(l.lambda, 3) + "\r\n" + "BPH (cm): " + Fixed(l.bph, 2) +
           "\r\n";
}

}  // namespace rainmere::editors
