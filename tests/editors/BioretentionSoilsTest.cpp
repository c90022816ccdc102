#include "editors/BioretentionSoils.h"

#include <gtest/gtest.h>

namespace rainmere::editors {
namespace {

SoilLibrary Library(int count)
{
    SoilLibrary library;
    for (int n = 1; n <= count; ++n) {
        BioSoil soil;
        soil.BioSoilIdx = static_cast<int16_t>(n);
        soil.BioSoilName = "Soil " + std::to_string(n);
        soil.BiosoilWiltPoint = 0.01f * n;
        soil.BioSoilPorosity = 0.4f;
        soil.BiosoilKsat = 2.5f * n;
        soil.BiosoilVGn = 1.5f;
        soil.BiosoilAlpha = 0.02f;
        soil.BiosoilLambda = 0.5f;
        soil.BiosoilBPH = 10.0f;
        library.push_back(soil);
    }
    return library;
}

TEST(BioretentionGeometryRules, Messages)
{
    EXPECT_EQ(BioretentionGeometryRule(2, -0.1f), "Sideslope Must not be Negative");
    EXPECT_EQ(BioretentionGeometryRule(2, 0.0f), std::nullopt);
    EXPECT_EQ(BioretentionGeometryRule(5, 0.0f), "Length Must be Greater Than 0");
    EXPECT_EQ(BioretentionGeometryRule(6, 0.0f), "Width Must be Greater Than 0");
    EXPECT_EQ(BioretentionGeometryRule(7, 0.0f), std::nullopt);
    EXPECT_EQ(BioretentionGeometryRule(7, -0.01f), "Floor Elevation Must be >= 0");
    EXPECT_EQ(BioretentionGeometryRule(8, -0.001f), "Bottom Slope Must Not be Negative");
    EXPECT_EQ(BioretentionGeometryRule(8, 5.0f), std::nullopt);  // no upper bound
    EXPECT_EQ(BioretentionGeometryRule(9, -1.0f), "Max Elevation of Biosoil must not be Negative");
}

TEST(BioretentionSoils, ChosenByNumberWithTheRangeChecked)
{
    const auto library = Library(30);
    EXPECT_EQ(SoilListEntries(library).front(), "1. Soil 1");
    EXPECT_EQ(SoilListEntries(library).size(), 30u);
    for (int outside : {0, -1, 31})
        EXPECT_FALSE(LibrarySoil(library, outside)) << outside;
    auto misnumbered = library;
    misnumbered[4].BioSoilIdx = 9;
    EXPECT_FALSE(LibrarySoil(misnumbered, 5));

    SoilLayer layer;
    layer.name = "Kept";
    EXPECT_FALSE(ChooseSoil(layer, library, 31));
    EXPECT_EQ(layer.name, "Kept");
    ASSERT_TRUE(ChooseSoil(layer, library, 24));
    EXPECT_EQ(layer.soilNumber, 24);
    EXPECT_EQ(layer.name, "Soil 24");
    EXPECT_FALSE(layer.defaultParms);
    EXPECT_FLOAT_EQ(layer.kSat, 60.0f);
    EXPECT_EQ(SoilPropertyText(layer), "Wilting: 0.2400\r\nPorosity: 0.40\r\nKSat (cm/hr): 60.00\r\nVG n: 1.50\r\n"
                                       "A: 0.020\r\nL: 0.500\r\nBPH (cm): 10.00\r\n");
}

TEST(BioretentionSoils, OpeningKeepsTheStoredSoils)
{
    const auto library = Library(30);
    BioRetentionVAD record(library);
    auto layers = LoadSoilLayers(record);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].soilNumber, 24);
    EXPECT_EQ(layers[2].soilNumber, 3);
    // A soil edited in the project (not the library's values) survives an unchanged OK.
    layers[1].kSat = 7.25f;
    layers[1].defaultParms = true;
    SaveSoilLayers(layers, record);
    auto again = LoadSoilLayers(record);
    SaveSoilLayers(again, record);
    auto after = LoadSoilLayers(record);
    EXPECT_FLOAT_EQ(after[1].kSat, 7.25f);
    EXPECT_TRUE(after[1].defaultParms);
    EXPECT_EQ(after[0].name, "Soil 24");
}

}  // namespace
}  // namespace rainmere::editors
