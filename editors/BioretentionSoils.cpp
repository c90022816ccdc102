#include "editors/BioretentionSoils.h"

#include "editors/EditorText.h"

namespace rainmere::editors {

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
    return "Wilting: " + FormatPattern(l.wiltPoint, "0.0000") + "\r\n" +
           "Porosity: " + FormatPattern(l.porosity, "0.00") + "\r\n" +
           "KSat (cm/hr): " + FormatPattern(l.kSat, "0.00") + "\r\n" + "VG n: " + FormatPattern(l.vgN, "0.00") +
           "\r\n" + "A: " + FormatPattern(l.alpha, "0.000") + "\r\n" + "L: " + FormatPattern(l.lambda, "0.000") +
           "\r\n" + "BPH (cm): " + FormatPattern(l.bph, "0.00") + "\r\n";
}

}  // namespace rainmere::editors
