// The tables of both bioretention kinds, against hand-computed values: the older cell's
// stage-storage-discharge table with its control texts, and the layered cell's surface and
// subsurface rating tables.
#include "routing/BioretentionSSDTable.h"
#include "routing/BioretentionVADSubsurfaceTable.h"
#include "routing/BioretentionVADSurfaceTable.h"
#include "routing/SSDTables.h"

#include "model/RainmereClass.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace rainmere::routing {
namespace {

constexpr double Acre = 43560.0;

// A 20 ft x 10 ft cell with one vertical 0.5 ft orifice 0.5 ft above its floor at 100 ft.
void SetOrifice(BioRetention& cell)
{
    DeviceTypeArray types{};
    types[0] = 3;
    DeviceParameterArray parameters{};
    parameters[0] = {100.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    cell.SetDeviceParameters(1, types, parameters, {}, 0.0f);
}

struct CellCase {
    float slope = 0.0f;  // all four sides
    float Es = 100.0f;
    float Kb = 2.0f, n = 30.0f, Kn = 0.5f, t = 1.5f;
    bool infiltSides = false;
    float pctUnderDrain = 0.0f;
    bool orifice = false;
    float orificeEl = 98.5f, orificeDia = 0.04f;
};

BioRetention MakeCell(const CellCase& c)
{
    BioRetention cell;
    SetOrifice(cell);
    cell.SetGeometry(20.0f, 10.0f, 2.0f, 1.0f, {0.0f, c.slope, c.slope, c.slope, c.slope}, 100.0f, 101.0f,
                     c.infiltSides, c.Es);
    cell.SetSoilParameters(c.Kb, c.n, c.Kn, c.t);
    cell.SetUnderdrain(c.orifice, c.orificeEl, c.orificeDia, c.pctUnderDrain);
    return cell;
}

TEST(BioretentionSSDTableTest, NativeSoilLimitingFromTheStartStartsTheTableAtTheBottomOfTheSoil)
{
    const BioRetention cell = MakeCell({});
    BioretentionTable t;
    ASSERT_FALSE(ComputeBioretentionSSDTable(cell, t).has_value());
    ASSERT_GT(t.rows, 20);
    const double nativeCap = 0.5 * 200.0 / 43200.0;  // Kn over the soil's bottom area
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(t.stage[i], 98.5f + 0.375f * i);
        EXPECT_NEAR(t.storage[i] * Acre, 200.0 * 0.375 * i * 0.3, 1e-3);
        EXPECT_FLOAT_EQ(t.discharge[i], 0.0f);
        EXPECT_NEAR(t.area[i], 200.0 / Acre, 1e-9);
    }
    for (int i = 0; i < t.rows; ++i) {
        EXPECT_EQ(t.control[i], "Native Soil");
        EXPECT_NEAR(t.infiltration[i], i == 0 ? 0.0 : nativeCap, 1e-9);
    }
    for (int i = 5; i < t.rows; ++i) {
        const double d = t.stage[i] - 100.0;
        // The soil's pores (200 x 1.5 x 0.3) under the ponded water of the vertical-sided cell.
        EXPECT_NEAR(t.storage[i] * Acre, 90.0 + 200.0 * d, 1e-4 * (90.0 + 200.0 * d)) << i;
        EXPECT_GT(t.discharge[i], t.discharge[i - 1]);
    }
    EXPECT_EQ(t.control[t.rows], "");
}

TEST(BioretentionSSDTableTest, ControlFollowsTheLimitingLayer)
{
    struct Case {
        CellCase cell;
        const char* text;
    };
    CellCase biosoil;
    biosoil.Kn = 5.0f;  // the native soil passes more than the biosoil
    CellCase orifice;
    orifice.pctUnderDrain = 100.0f;
    orifice.orifice = true;
    CellCase noOrifice = orifice;
    noOrifice.orifice = false;
    for (const Case c : {Case{biosoil, "Biosoil"}, Case{orifice, "Underdrain Orifice"}, Case{noOrifice, "Biosoil"}}) {
        const BioRetention cell = MakeCell(c.cell);
        BioretentionTable t;
        ASSERT_FALSE(ComputeBioretentionSSDTable(cell, t).has_value());
        ASSERT_GT(t.rows, 20);
        EXPECT_FLOAT_EQ(t.stage[0], 100.0f);
        const double bioCap = 2.0 * 200.0 / 43200.0;
        for (int k = 0; k < t.rows; ++k) {
            EXPECT_EQ(t.control[k], c.text) << k;
            const double d = t.stage[k] - 100.0;
            EXPECT_NEAR(t.storage[k] * Acre, 200.0 * d, 1e-4 * 200.0 * d + 1e-6) << k;
            double expected = bioCap;
            if (std::string(c.text) == "Underdrain Orifice")  // 0.61 x 0.7854 D^2 sqrt(64.328 h), h above 98.5
                expected = 0.61 * 0.7854 * 0.04 * 0.04 * std::sqrt(64.328 * (t.stage[k] - 98.5));
            EXPECT_NEAR(t.infiltration[k], k == 0 ? 0.0 : expected, 1e-4 * expected) << k;
        }
    }
}

TEST(BioretentionSSDTableTest, SlopedSidesWidenTheSoilBelowTheFloor)
{
    // 3:1 sides and 1 ft of soil: theta = atan(1/3), the soil's bottom reaches out by
    // X = t / tan((pi - theta) / 2) = 0.162278 ft on each side: 20.324555 x 10.324555 sq ft at
    // the bottom, 21.824555 x 11.824555 a quarter foot up.
    CellCase c;
    c.slope = 3.0f;
    c.t = 1.0f;
    c.Es = 101.0f;
    BioRetention cell = MakeCell(c);
    BioretentionTable t;
    ASSERT_FALSE(ComputeBioretentionSSDTable(cell, t).has_value());
    const double s1 = 20.324555 * 10.324555, s2 = 21.824555 * 11.824555;
    EXPECT_NEAR(t.storage[1] * Acre, (std::sqrt(s1 * s2) + s1 + s2) * 0.25 / 3.0 * 0.3, 2e-3);
    EXPECT_NEAR(t.infiltration[1], 0.5 * s2 / 43200.0 * 0 + 0.5 * s1 / 43200.0, 1e-8);  // bottom area only
}

TEST(BioretentionSSDTableTest, RowsNearTheTopOfAFullTableSwitchToTheNativeSoilToo)
{
    // A deep cell whose rating fills (nearly) 100 rows; 3:1 sides lined with 1.5 ft of soil up
    // to 115 ft, so the soil reaches Y = 1.5 / sin(atan(1/3)) = 4.743416 ft further out on each
    // side. The biosoil (1.2925 in/hr over the ponded area) passes more than the native soil
    // (1 in/hr over the soil area) only near the top: those rows, past the 100 rows of the
    // soil grid, switch to the native soil as well.
    BioRetention cell;
    DeviceTypeArray types{};
    types[0] = 3;
    types[1] = 3;
    types[2] = 6;
    types[3] = 9;
    DeviceParameterArray parameters{};
    parameters[0] = {100.0f, 0.2f, 0.0f, 0.0f, 0.0f};
    parameters[1] = {102.05f, 0.2f, 0.0f, 0.0f, 0.0f};
    parameters[2] = {104.03f, 0.5f, 0.0f, 0.0f, 0.0f};
    cell.SetDeviceParameters(4, types, parameters, {106.01f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f}, 106.01f);
    cell.SetGeometry(20.0f, 10.0f, 2.0f, 1.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}, 100.0f, 108.0f, true, 115.0f);
    cell.SetSoilParameters(1.2925f, 30.0f, 1.0f, 1.5f);
    BioretentionTable t;
    ASSERT_FALSE(ComputeBioretentionSSDTable(cell, t).has_value());
    ASSERT_GE(t.rows, 98);
    int firstNative = -1;
    for (int k = 0; k < t.rows; ++k) {
        if (firstNative < 0 && t.control[k] == "Native Soil")
            firstNative = k;
        if (k > 0)
            EXPECT_GE(t.storage[k], t.storage[k - 1]) << k;
        if (firstNative >= 0 && k > 0) {
            EXPECT_EQ(t.control[k], "Native Soil") << k;
            const double d = t.stage[k] - 100.0, y = 4.743416;
            const double soilArea = (10.0 + 2.0 * y + 6.0 * d) * (20.0 + 2.0 * y + 6.0 * d);
            EXPECT_NEAR(t.infiltration[k], 1.0 * soilArea / 43200.0, 1e-4 * soilArea / 43200.0) << k;
        }
    }
    EXPECT_GE(firstNative, 96);  // row 97 or later
    EXPECT_LT(firstNative, t.rows - 1);
}

TEST(BioretentionSSDTableTest, InputsWithoutATableAreRefusedAndChangeNothing)
{
    struct Case {
        CellCase cell;
        int devices;
        const char* text;
    };
    CellCase noSoil;
    noSoil.t = 0.0f;
    CellCase negative;
    negative.Kb = -1.0f;
    for (const Case c :
         {Case{noSoil, 1, "needs a soil thickness above 0"}, Case{negative, 1, "conductivities must not be negative"},
          Case{CellCase{}, 8, "leave room for the soil element"}}) {
        RainmereClass scenario;
        scenario.ScenarioName = "Post";
        auto link = scenario.Links().Add("");
        link->LinkType = LinkTypeBioRetention;
        link->LinkName = "Rain Garden";
        BioRetention& cell = *scenario.Bioretentions().Add(link->ID());
        cell.CopyParametersFrom(MakeCell(c.cell));
        if (c.devices == 8) {
            DeviceTypeArray types{};
            types.fill(3);
            cell.SetDeviceParameters(8, types, {}, {}, 0.0f);
        }
        BioretControlArray control{};
        control[0] = "Biosoil";
        cell.SetBioretControl(control);
        prompt::ScriptedPrompter prompter;
        int32_t flag = 0;
        EXPECT_FALSE(BuildSSDTable(scenario, *link, SSDTableRun{}, prompter, flag));
        EXPECT_EQ(flag, 1);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_NE(prompter.Messages()[0].text.find("Link: Rain Garden"), std::string::npos);
        EXPECT_NE(prompter.Messages()[0].text.find(c.text), std::string::npos) << prompter.Messages()[0].text;
        cell.GetBioretControl(control);
        EXPECT_EQ(control[0], "Biosoil");
    }
}

// A layered cell 20 ft x 10 ft with vertical sides, floor at 100 ft, riser crest at 101 ft.
BioRetentionVAD MakeLayered(std::vector<float> thickness, const std::vector<float>& ksat,
                            const std::vector<float>& porosity, float alpha = 0.1f)
{
    BioRetentionVAD cell;
    DeviceTypeArray types{};
    types[0] = 3;
    DeviceParameterArray parameters{};
    parameters[0] = {100.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    cell.SetDeviceParameters(1, types, parameters, {}, 101.0f);
    cell.SetGeometry(20.0f, 10.0f, 2.0f, 1.0f, {}, 100.0f, 102.0f, false, 103.0f, 0.0f);
    const auto layers = static_cast<int16_t>(thickness.size());
    cell.NoLayers = layers;
    std::vector<int16_t> material(thickness.size(), 1);
    cell.SetLayers(thickness, material);
    const std::size_t n = thickness.size();
    cell.SetSoilParms(std::vector<bool>(n, false), std::vector<int16_t>(n, 1), std::vector<std::string>(n, "Soil"),
                      std::vector<float>(n, 0.2f), std::vector<float>(n, 0.1f), porosity, std::vector<float>(n, 2.0f),
                      ksat, std::vector<float>(n, alpha), std::vector<float>(n, 0.5f), std::vector<float>(n, 1.0f));
    cell.KSatSafety = 0;
    cell.NativeInfiltRate = 10.0f;
    return cell;
}

TEST(BioretentionVADSurfaceTableTest, FlatCellPassesTheLeastPermeableLayerUnderTheFullHead)
{
    for (const int16_t safety : {0, 2, 4}) {
        BioRetentionVAD cell = MakeLayered({0.5f, 1.0f, 1.5f}, {5.0f, 2.0f, 2.0f}, {0.4f, 0.3f, 0.35f});
        cell.KSatSafety = safety;
        const double F = safety == 0 ? 1.0 : safety;
        VADRatingTable t;
        ASSERT_FALSE(ComputeBioretentionVADSurfaceTable(cell, t).has_value());
        ASSERT_GT(t.rows, 20);
        EXPECT_FLOAT_EQ(t.depth[0], 100.0f);
        EXPECT_FLOAT_EQ(t.area[0], 0.0f);
        EXPECT_FLOAT_EQ(t.volume[0], 0.0f);
        EXPECT_FLOAT_EQ(t.q2[0], 0.0f);
        for (int k = 1; k < t.rows; ++k) {
            const double d = t.depth[k] - 100.0;
            EXPECT_NEAR(t.area[k], 200.0 / Acre, 1e-9);
            EXPECT_NEAR(t.volume[k], 200.0 * d / Acre, 1e-5 * 200.0 * d / Acre);
            // Layer 2 (the first of the two 2 cm/hr layers) under d + 0.5 + 1.0 ft over its 1.0 ft.
            const double q = 2.0 / 2.54 / F * 200.0 / 43200.0 * (d + 1.5) / 1.0;
            EXPECT_NEAR(t.q2[k], q, 1e-5 * q) << k;
            EXPECT_FLOAT_EQ(t.q3[k], 0.0f);
        }
    }
}

TEST(BioretentionVADSurfaceTableTest, SidesInfiltrateAtTheLesserRateAndASlopedFloorWetsFromItsLowEnd)
{
    BioRetentionVAD cell = MakeLayered({0.5f, 1.0f, 1.5f}, {5.0f, 2.0f, 2.0f}, {0.4f, 0.3f, 0.35f});
    // Floor rising 0.05 ft per ft: the 20 ft floor is wet over d / 0.05 ft up to d = 1 ft.
    cell.SetGeometry(20.0f, 10.0f, 2.0f, 1.0f, {}, 100.0f, 102.0f, true, 103.0f, 0.05f);
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSurfaceTable(cell, t).has_value());
    const double R = 2.0 / 2.54;  // the layer passes less than the native 10 in/hr
    int below = 0;
    for (int k = 1; k < t.rows; ++k) {
        const double d = t.depth[k] - 100.0;
        const double wetLength = std::min(20.0, d / 0.05);
        below += d < 1.0;
        EXPECT_NEAR(t.area[k] * Acre, 10.0 * wetLength, 1e-4 * 10.0 * wetLength) << k;
        const double q2 = 10.0 * wetLength * R / 43200.0 * (d + 1.5);
        EXPECT_NEAR(t.q2[k], q2, 1e-5 * q2) << k;
        // Vertical walls: the long walls are wet from depth d at the low end to the shallow
        // end's depth over the wet length (triangles until the floor is covered), the short
        // walls to d and to the shallow end's depth.
        const double shallow = std::max(0.0, d - 1.0);
        const double walls = 2.0 * (d + shallow) / 2.0 * wetLength + 10.0 * d + 10.0 * shallow;
        EXPECT_NEAR(t.q3[k], R * walls / 43200.0, 1e-5 * R * walls / 43200.0 + 1e-9) << k;
    }
    EXPECT_GT(below, 5);
}

TEST(BioretentionVADSurfaceTableTest, TheSoilLiningSlopedSidesAddsItsPores)
{
    // One 1 ft layer (porosity 0.3) on 3:1 sides, soil 2 ft up the slopes: the layer lines
    // the slopes in a band T Z = 3 ft wide, so below the layer's reach H = 2 - T cos(atan(1/3))
    // = 1.051317 ft the lining under the water surface of (10 + 6d)(20 + 6d) has the area
    // (16 + 6d)(26 + 6d) - (10 + 6d)(20 + 6d) = 216 + 72d sq ft.
    BioRetentionVAD cell = MakeLayered({1.0f}, {2.0f}, {0.3f});
    cell.SetGeometry(20.0f, 10.0f, 2.0f, 1.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}, 100.0f, 102.0f, false, 102.0f, 0.0f);
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSurfaceTable(cell, t).has_value());
    const auto frustumStep = [](double a0, double a1, double dd) { return (a0 + a1 + std::sqrt(a0 * a1)) / 3.0 * dd; };
    const auto ponded = [](double d) { return (10.0 + 6.0 * d) * (20.0 + 6.0 * d); };
    const auto lining = [](double d) { return 216.0 + 72.0 * d; };
    double water = 0.0, pores = 0.0;
    int checked = 0;
    for (int k = 1; k < t.rows; ++k) {
        const double d0 = t.depth[k - 1] - 100.0, d1 = t.depth[k] - 100.0;
        if (d1 > 1.05)
            break;
        water += frustumStep(ponded(d0), ponded(d1), d1 - d0);
        pores += frustumStep(lining(d0), lining(d1), d1 - d0) * 0.3;
        EXPECT_NEAR(t.volume[k] * Acre, water + pores, 1e-4 * (water + pores)) << k;
        EXPECT_NEAR(t.area[k] * Acre, ponded(d1), 1e-3) << k;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST(BioretentionVADSubsurfaceTableTest, GridRowsLandOnTheLayerBottoms)
{
    // The native soil (0.1 in/hr) passes less than any layer: every row is kept.
    BioRetentionVAD cell = MakeLayered({1.0f, 1.5f, 1.5f}, {10.0f, 10.0f, 10.0f}, {0.4f, 0.4f, 0.4f});
    cell.NativeInfiltRate = 0.1f;
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 101);
    EXPECT_FLOAT_EQ(t.depth[0], 0.0f);
    EXPECT_FLOAT_EQ(t.depth[25], 1.0f);
    EXPECT_NEAR(t.depth[26], 1.04f, 1e-5);
    EXPECT_FLOAT_EQ(t.depth[63], 2.5f);
    EXPECT_NEAR(t.depth[64], 2.54f, 1e-5);
    EXPECT_FLOAT_EQ(t.depth[100], 4.0f);
    for (int r = 1; r < t.rows; ++r)
        EXPECT_GE(t.q1[r], t.q1[r - 1]);
    for (float q : t.q3)
        EXPECT_EQ(q, 0.0f);

    // At 10 in/hr the first of the equal layers limits: the table ends on its bottom.
    cell.NativeInfiltRate = 10.0f;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 26);
    EXPECT_FLOAT_EQ(t.depth[25], 1.0f);
}

TEST(BioretentionVADSubsurfaceTableTest, OneLayerFollowsTheProgramsConductivityAndSuction)
{
    // One foot of soil, n = 0.4, wilting point 0.1, van Genuchten n = 2 (m = 0.5), alpha
    // 0.1 /cm, Ks 10 cm/hr; native soil at half the layer's rate, so the native soil limits.
    BioRetentionVAD cell = MakeLayered({1.0f}, {10.0f}, {0.4f});
    cell.NativeInfiltRate = 0.5f * 10.0f / 2.54f;
    cell.SetUnderdrain(true, 6.0f, 6.0f, 4.0f);
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 101);
    // Row r lies at (r - 1) / 100 ft, so Se = (r - 1) / 100. The suction is
    // (Se^-2 - 1)^2 / 0.1 cm: half way down (0.5^-2 - 1)^2 / 0.1 = 90 cm = 2.95 ft, more than
    // the layer, so nothing drains there; it falls to the layer's 30.48 cm at
    // Se = (1 + sqrt(3.048))^-0.5 = 0.6035. At Se 0.60 (1.037 ft) the row stays dry, at 0.61
    // (0.934 ft) it drains with K = Ks sqrt(0.61) (1 - (1 - 0.61^2)^0.5) = 0.162140 Ks.
    const double Ks = 10.0 / 2.54;
    EXPECT_EQ(t.q1[50], 0.0f);
    EXPECT_EQ(t.q1[60], 0.0f);
    EXPECT_NEAR(t.q1[61], 0.162140 * Ks * 200.0 / 43200.0, 2e-5 * Ks * 200.0 / 43200.0);
    // At Se 0.64: K = Ks 0.8 (1 - (1 - 0.4096)^0.5) = 0.185300 Ks.
    EXPECT_NEAR(t.q1[64], 0.185300 * Ks * 200.0 / 43200.0, 2e-5 * Ks * 200.0 / 43200.0);
    // The native soil caps the wettest rows: R x 200 sq ft.
    EXPECT_NEAR(t.q1[100], 0.5 * Ks * 200.0 / 43200.0, 1e-7);
    // Soil area 200 sq ft, pores 0.4; the first step from area 0 holds a third.
    EXPECT_NEAR(t.volume[50], 200.0 / Acre * 0.4 * (0.01 / 3.0 + 0.49), 1e-6);
    // Underdrain 0.5 ft above the bottom through its 4 in orifice: Ao = 0.087267 sq ft.
    EXPECT_FLOAT_EQ(t.depth[50], 0.5f);
    EXPECT_FLOAT_EQ(t.q2[50], 0.0f);
    const double Ao = (4.0 / 12.0) * 3.1416 * (4.0 / 12.0) / 4.0;
    EXPECT_NEAR(t.q2[75], std::sqrt((t.depth[75] - 0.5) * 64.328) * 0.61 * Ao, 1e-6);
    EXPECT_NEAR(t.q2[100], std::sqrt(0.5 * 64.328) * 0.61 * Ao, 1e-6);
    // The last row holds one 15-minute step of its outflow.
    const double soil = 200.0 / Acre * 0.4 * (0.01 / 3.0 + 0.99);
    EXPECT_NEAR(t.volume[100], soil + (t.q1[100] + t.q2[100]) * 900.0 / Acre, 1e-6);
}

TEST(BioretentionVADSubsurfaceTableTest, TheConductivityBracketIsNotSquaredNorTheSuctionRootOneOverN)
{
    // The same foot of soil with alpha 0.5 /cm: half way down the suction is
    // (0.5^-2 - 1)^2 / 0.5 = 18 cm = 0.59 ft, within the layer, so the row drains with
    // K = Ks sqrt(0.5) (1 - (1 - 0.25)^0.5) = 0.0947343 Ks (the squared bracket would give
    // 0.0126919 Ks). Rows drain from (Se^-2 - 1)^2 = 15.24, Se = 0.45158 (the root 1/n would
    // let them drain from Se 0.0655).
    BioRetentionVAD cell = MakeLayered({1.0f}, {10.0f}, {0.4f}, 0.5f);
    cell.NativeInfiltRate = 10.0f;  // above the layer's rate: the layer limits (Mq = 1)
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 101);
    const double Ks = 10.0 / 2.54, full = Ks * 200.0 / 43200.0;
    EXPECT_NEAR(t.q1[50], 0.0947343 * full, 2e-5 * full);
    EXPECT_EQ(t.q1[45], 0.0f);
    // Se 0.46: K = Ks sqrt(0.46) (1 - (1 - 0.2116)^0.5) = 0.0760171 Ks.
    EXPECT_NEAR(t.q1[46], 0.0760171 * full, 2e-5 * full);
}

TEST(BioretentionVADSubsurfaceTableTest, ALimitingThirdLayerKeepsEveryRowAndUsesTheRiserHead)
{
    // Layer 3 passes least (1 cm/hr) and less than the native soil: its bottom row, the last,
    // drains under the riser's 1 ft over the floor plus the soil's 3 ft, over its 1 ft.
    BioRetentionVAD cell = MakeLayered({1.0f, 1.0f, 1.0f}, {10.0f, 10.0f, 1.0f}, {0.4f, 0.4f, 0.4f}, 0.5f);
    cell.NativeInfiltRate = 10.0f;
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 101);
    const double Ks = 1.0 / 2.54;  // at the bottom row Se = 1: K = Ks, suction 0
    EXPECT_NEAR(t.q1[100], Ks * 200.0 * (1.0 + 3.0) / 1.0 / 43200.0, 1e-7);
    // Every row above is held to layer 3's saturated flow.
    for (int r = 0; r < 100; ++r)
        EXPECT_LE(t.q1[r], Ks * 200.0 / 43200.0 * (1.0 + 1e-6)) << r;
}

TEST(BioretentionVADSubsurfaceTableTest, AVerticalThirdLayerWidensTheNativeContactByItsWalls)
{
    // Sides infiltrate; the first two layers (2 ft) slope, the third has vertical walls: below
    // 2 ft the contact grows by 2 (10 + 20) x 1 ft over the third layer's depth.
    BioRetentionVAD cell = MakeLayered({1.0f, 1.0f, 1.0f}, {10.0f, 10.0f, 10.0f}, {0.4f, 0.4f, 0.4f}, 0.5f);
    cell.SetGeometry(20.0f, 10.0f, 2.0f, 1.0f, {}, 100.0f, 102.0f, true, 103.0f, 0.0f);
    cell.NativeInfiltRate = 0.01f;  // the native soil limits every row
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 101);
    // Vertical sides: D = Ef - Es = -3, so each slant is Hs = 2 ft high: the sides' contact is
    // 2 (10 + 20) x 2 = 120 sq ft; at the bottom (3 ft) 120 + 60 more and the floor's 200.
    EXPECT_NEAR(t.q1[100], 0.01 * (120.0 + 60.0 + 200.0) / 43200.0, 1e-9);
}

// sqrt(64.328 h) 0.61 Ao through a 4 in orifice: Ao = (1/3 ft)^2 3.1416 / 4 = 0.0872667 sq ft.
double Orifice4In(double head)
{
    return std::sqrt(head * 64.328) * 0.61 * 0.0872667;
}

TEST(BioretentionVADSubsurfaceTableTest, TheUnderdrainLiesItsOffsetBelowTheTopOfItsLayer)
{
    // Layers of 1.0, 1.5 and 1.5 ft (Tt = 4 ft), rows every 0.04 ft from each layer's top:
    // 0.04 (r - 1) down to row 26 on 1.0 ft, 2.5 + 0.04 (r - 64) from row 64 on 2.5 ft. The
    // native soil limits (Mq = 0): all 101 rows are kept. The underdrain's layer is the first
    // whose cumulative thickness reaches 4 - offset; its depth is the thickness above that
    // layer plus the offset. Measured from the bottom instead, each would lie at 4 - offset.
    struct Case {
        float offsetIn;
        int row;          // 1-based underdrain row
        double depth;     // ft
        double nextHead;  // head over the underdrain at the row below it (ft)
        double lastHead;  // Tt - offset (ft), the head of the last row
    };
    const auto gridDepth = [](int r) {
        return r <= 26 ? 0.04 * (r - 1) : r <= 63 ? 1.0 + 0.04 * (r - 26) : 2.5 + 0.04 * (r - 64);
    };
    for (const Case c : {
             // 41 in: 4 - 3.41667 = 0.58 ft reaches layer 1 (1.0 ft): 0 + 3.41667 ft, between
             // rows 86 (3.38) and 87 (3.42).
             Case{41.0f, 86, 41.0 / 12.0, 3.42 - 41.0 / 12.0, 4.0 - 41.0 / 12.0},
             // 20 in: 2.33 ft reaches layer 2 (2.5 ft): 1.0 + 1.66667 ft, between 2.66 and 2.70.
             Case{20.0f, 68, 1.0 + 20.0 / 12.0, 2.70 - (1.0 + 20.0 / 12.0), 4.0 - 20.0 / 12.0},
             // 6 in: 3.5 ft reaches layer 3 only: 2.5 + 0.5 ft, between 2.98 and 3.02.
             Case{6.0f, 76, 3.0, 0.02, 3.5},
             // 0.24 in: layer 3, 2.5 + 0.02 ft: the row on the bottom of layer 2 (row 64)
             // is the one just above, and moves 0.02 ft down.
             Case{0.24f, 64, 2.52, 0.02, 3.98},
         }) {
        BioRetentionVAD cell = MakeLayered({1.0f, 1.5f, 1.5f}, {10.0f, 10.0f, 10.0f}, {0.4f, 0.4f, 0.4f});
        cell.NativeInfiltRate = 0.1f;
        cell.SetUnderdrain(true, c.offsetIn, 6.0f, 4.0f);
        VADRatingTable t;
        ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value()) << c.offsetIn;
        ASSERT_EQ(t.rows, 101);
        const auto u = static_cast<std::size_t>(c.row - 1);
        EXPECT_NEAR(t.depth[u], c.depth, 1e-5) << c.offsetIn;
        // Only that row moves: its neighbours keep their places on the grid.
        EXPECT_NEAR(t.depth[u + 1] - t.depth[u], c.nextHead, 1e-5) << c.offsetIn;
        EXPECT_NEAR(t.depth[u - 1], gridDepth(c.row - 1), 1e-5) << c.offsetIn;
        for (std::size_t r = 0; r <= u; ++r)
            EXPECT_EQ(t.q2[r], 0.0f) << c.offsetIn << " row " << r + 1;
        EXPECT_NEAR(t.q2[u + 1], Orifice4In(c.nextHead), 1e-3 * Orifice4In(c.nextHead)) << c.offsetIn;
        EXPECT_NEAR(t.q2[100], Orifice4In(c.lastHead), 1e-5 * Orifice4In(c.lastHead)) << c.offsetIn;
    }
    // By hand: 41 in gives 0.024650 cfs below its row and 0.326089 cfs in the last; 0.24 in
    // gives 0.060380 and 0.851765.
    EXPECT_NEAR(Orifice4In(3.42 - 41.0 / 12.0), 0.024650, 1e-6);
    EXPECT_NEAR(Orifice4In(4.0 - 41.0 / 12.0), 0.326089, 1e-6);
    EXPECT_NEAR(Orifice4In(0.02), 0.060380, 1e-6);
    EXPECT_NEAR(Orifice4In(3.98), 0.851765, 1e-6);
}

TEST(BioretentionVADSubsurfaceTableTest, ALimitingLayerWhoseBottomRowTheUnderdrainMovesEndsTheTableThere)
{
    // Layer 2 (5 cm/hr) passes least and less than the native 10 in/hr (Mq = 2): the table
    // ends on its bottom row, row 64, which an underdrain 0.24 in into layer 3 moves to 2.52
    // ft. The underdrain is not above the last row, so it passes nothing; the last row drains
    // saturated under the riser's 1 ft plus its 2.52 ft over the layer's 1.5 ft:
    // 5 / 2.54 x 200 x 3.52 / 1.5 / 43,200 = 0.0213862 cfs (0.0212647 on the layer's bottom).
    BioRetentionVAD cell = MakeLayered({1.0f, 1.5f, 1.5f}, {10.0f, 5.0f, 10.0f}, {0.4f, 0.4f, 0.4f});
    cell.NativeInfiltRate = 10.0f;
    cell.SetUnderdrain(true, 0.24f, 6.0f, 4.0f);
    VADRatingTable t;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
    ASSERT_EQ(t.rows, 64);
    EXPECT_NEAR(t.depth[63], 2.52, 1e-6);
    EXPECT_NEAR(t.q1[63], 0.0213862, 1e-7);
    for (float q : t.q2)
        EXPECT_EQ(q, 0.0f);
    // Pores 0.4 over 200 sq ft down to 2.52 ft (the first step from area 0 holds a third of
    // its 0.04 ft), and one 15-minute step of the last row's flow.
    const double soil = 200.0 / Acre * 0.4 * (0.04 / 3.0 + 2.48);
    EXPECT_NEAR(t.volume[63], soil + 0.0213862 * 900.0 / Acre, 1e-6);
}

TEST(BioretentionVADSubsurfaceTableTest, AnUnderdrainAtOrBelowTheBottomOfTheSoilHasNoRow)
{
    // One foot of soil: an offset of 12 or 18 in reaches layer 1 from 0 or -0.5 ft and puts
    // the underdrain 1.0 or 1.5 ft below the top, where no row lies: the table is the one
    // without an underdrain, and nothing drains through it.
    BioRetentionVAD cell = MakeLayered({1.0f}, {10.0f}, {0.4f});
    cell.NativeInfiltRate = 1.0f;
    VADRatingTable without;
    ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, without).has_value());
    for (const float offset : {12.0f, 18.0f}) {
        cell.SetUnderdrain(true, offset, 6.0f, 4.0f);
        VADRatingTable t;
        ASSERT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value()) << offset;
        ASSERT_EQ(t.rows, 101);
        EXPECT_EQ(t.depth, without.depth) << offset;
        EXPECT_EQ(t.q1, without.q1) << offset;
        EXPECT_EQ(t.volume, without.volume) << offset;
        for (float q : t.q2)
            EXPECT_EQ(q, 0.0f) << offset;
    }
}

TEST(BioretentionVADSubsurfaceTableTest, ANegativeUnderdrainOffsetIsRefused)
{
    BioRetentionVAD cell = MakeLayered({1.0f}, {10.0f}, {0.4f});
    cell.SetUnderdrain(true, -3.0f, 6.0f, 4.0f);
    VADRatingTable t;
    const auto failure = ComputeBioretentionVADSubsurfaceTable(cell, 15, t);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->text.find("underdrain offset must not be negative"), std::string::npos);
    // Switched off, the offset is not read.
    cell.SetUnderdrain(false, -3.0f, 6.0f, 4.0f);
    EXPECT_FALSE(ComputeBioretentionVADSubsurfaceTable(cell, 15, t).has_value());
}

TEST(QuickSortAscendingTest, SortsTheRangeGiven)
{
    std::vector<float> small{0.3f, 0.1f, 0.2f};
    QuickSortAscending(small, 1, 3);
    EXPECT_EQ(small, (std::vector<float>{0.1f, 0.2f, 0.3f}));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(0, 20);
    std::vector<float> many(101);
    for (float& v : many)
        v = static_cast<float>(value(random));
    std::vector<float> expected = many;
    std::sort(expected.begin() + 10, expected.begin() + 90);
    QuickSortAscending(many, 11, 90);
    EXPECT_EQ(many, expected);
}

}  // namespace
}  // namespace rainmere::routing
