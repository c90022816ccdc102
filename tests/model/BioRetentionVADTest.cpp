// Layered bioretention record: soils from the injected library, layers, soils,
// rating tables, copy.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rainmere {
namespace {

// A library of 30 soils; soil n is named "Soil n" except 24, 1 and 3 (A, B, C).
SoilLibrary Library()
{
    SoilLibrary library;
    for (int n = 1; n <= 30; ++n) {
        BioSoil soil;
        soil.BioSoilIdx = static_cast<int16_t>(n);
        soil.BioSoilName = n == 24 ? "A" : n == 1 ? "B" : n == 3 ? "C" : "Soil " + std::to_string(n);
        soil.BiosoilMoisture = 0.01f * n;
        soil.BiosoilWiltPoint = 0.02f * n;
        soil.BioSoilPorosity = 0.03f * n;
        soil.BiosoilVGn = 1.0f + 0.1f * n;
        soil.BiosoilKsat = 0.5f * n;
        soil.BiosoilAlpha = 0.001f * n;
        soil.BiosoilLambda = 0.2f * n;
        soil.BiosoilBPH = 2.0f * n;
        library.push_back(soil);
    }
    return library;
}

struct Soils {
    std::vector<bool> defaults;
    std::vector<int16_t> idx;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
    void ReadFrom(const BioRetentionVAD& v)
    {
        v.GetSoilParms(defaults, idx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    }
    void WriteTo(BioRetentionVAD& v) const
    {
        v.SetSoilParms(defaults, idx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    }
    bool operator==(const Soils&) const = default;
};

struct Rating {
    int16_t rows = -1;
    std::vector<float> depth, area, volume, q1, q2, q3;
    void ReadSurface(const BioRetentionVAD& v) { v.GetRatingTableSurface(rows, depth, area, volume, q1, q2, q3); }
    void ReadSubsurface(const BioRetentionVAD& v) { v.GetRatingTableSubsurface(rows, depth, area, volume, q1, q2, q3); }
    bool operator==(const Rating&) const = default;
};

std::vector<float> Ramp(int n, float base)
{
    std::vector<float> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = base + i;
    return v;
}

TEST(BioRetentionVADTest, NewRecordTakesSoils24_1_3FromTheLibrary)
{
    auto context = std::make_shared<ModelContext>();
    context->DefaultSoils = Library();
    RainmereClass scenario(context);
    auto v = scenario.BioretentionVADs().Add("Lnk5");
    EXPECT_EQ(v->LinkName, "New Vad Bio Lnk5");
    EXPECT_EQ(v->LinkType, LinkTypeBioRetentionVAD);
    EXPECT_EQ(v->NoLayers, 3);
    EXPECT_EQ(v->NoRowsSurf, 0);
    EXPECT_EQ(v->NoRowsSubsurf, 0);
    EXPECT_EQ(v->NativeInfiltRate, 2.0f);
    EXPECT_EQ(v->KSatSafety, 0);
    EXPECT_FALSE(v->Layer3SideSloping);
    EXPECT_EQ(v->SpecActionsVol, 0.0f);

    Soils s;
    s.ReadFrom(*v);
    EXPECT_EQ(s.names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(s.idx, (std::vector<int16_t>{24, 1, 3}));
    EXPECT_EQ(s.defaults, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(s.ksat, (std::vector<float>{0.5f * 24, 0.5f, 1.5f}));
    EXPECT_EQ(s.bph, (std::vector<float>{48.0f, 2.0f, 6.0f}));
    EXPECT_EQ(s.vgn[1], 1.0f + 0.1f);

    std::vector<float> thickness{9, 9, 9, 9};
    std::vector<int16_t> material;
    v->GetLayers(thickness, material);
    EXPECT_EQ(thickness, (std::vector<float>{0.25f, 1.5f, 1.5f}));
    EXPECT_EQ(material, (std::vector<int16_t>{0, 0, 0}));

    int32_t number = 0;
    DeviceTypeArray type{};
    DeviceParameterArray params{};
    RiserParameterArray riser{};
    float crest = 0;
    v->GetDeviceParameters(number, type, params, riser, crest);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(type[0], 9);
    EXPECT_EQ(params[0], (std::array<float, 5>{100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(riser, (RiserParameterArray{103.0f, 0.5f, 0, 0, 0, 1}));
    EXPECT_EQ(crest, 103.0f);

    float l = 0, w = 0, ratio = 0, depth = 0, floor = 0, dam = 0, maxSoil = 0, bottom = -1;
    SideSlopeArray slopes{};
    bool sides = false;
    v->GetGeometry(l, w, ratio, depth, slopes, floor, dam, sides, maxSoil, bottom);
    EXPECT_EQ(l, 50.0f);
    EXPECT_EQ(w, 25.0f);
    EXPECT_EQ(ratio, 33.3f);
    EXPECT_EQ(depth, 4.0f);
    EXPECT_EQ(slopes, (SideSlopeArray{3, 3, 3, 3, 3}));
    EXPECT_EQ(floor, 100.0f);
    EXPECT_EQ(dam, 104.0f);
    EXPECT_TRUE(sides);
    EXPECT_EQ(maxSoil, 104.0f);
    EXPECT_EQ(bottom, 0.0f);

    bool underdrain = true;
    float offset = 0, dia = 0, orifice = 0;
    v->GetUnderdrain(underdrain, offset, dia, orifice);
    EXPECT_FALSE(underdrain);
    EXPECT_EQ(offset, 6.0f);
    EXPECT_EQ(dia, 6.0f);
    EXPECT_EQ(orifice, 6.0f);
}

TEST(BioRetentionVADTest, ShortLibraryLeavesMissingSoilsBlank)
{
    SoilLibrary library = Library();
    library.resize(10);
    BioRetentionVAD v(library);
    Soils s;
    s.ReadFrom(v);
    EXPECT_EQ(s.names, (std::vector<std::string>{"", "B", "C"}));
    EXPECT_EQ(s.idx, (std::vector<int16_t>{24, 1, 3}));
    EXPECT_EQ(s.ksat[0], 0.0f);
    EXPECT_NO_THROW(BioRetentionVAD{});
}

TEST(BioRetentionVADTest, SetLayersResizesTheCallersArraysToNoLayers)
{
    BioRetentionVAD v;
    std::vector<float> thickness{0.5f, 1.0f, 2.0f, 3.0f, 4.0f};
    std::vector<int16_t> material{1, 2, 3, 4, 5};
    v.SetLayers(thickness, material);
    EXPECT_EQ(thickness, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(material, (std::vector<int16_t>{1, 2, 3}));

    std::vector<float> t;
    std::vector<int16_t> m;
    v.GetLayers(t, m);
    EXPECT_EQ(t, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(m, (std::vector<int16_t>{1, 2, 3}));

    std::vector<float> shortThickness{0.75f};
    std::vector<int16_t> shortMaterial{7};
    v.SetLayers(shortThickness, shortMaterial);
    EXPECT_EQ(shortThickness, (std::vector<float>{0.75f, 0.0f, 0.0f}));
    v.GetLayers(t, m);
    EXPECT_EQ(m, (std::vector<int16_t>{7, 0, 0}));
}

TEST(BioRetentionVADTest, LayerCountAboveThreeIsRefused)
{
    BioRetentionVAD v;
    v.NoLayers = 4;
    std::vector<float> t(4, 1.0f);
    std::vector<int16_t> m(4, 0);
    EXPECT_THROW(v.SetLayers(t, m), OutOfRange);
    Soils s;
    EXPECT_THROW(s.ReadFrom(v), OutOfRange);
    v.NoLayers = 3;
    v.GetLayers(t, m);
    EXPECT_EQ(t, (std::vector<float>{0.25f, 1.5f, 1.5f}));
}

TEST(BioRetentionVADTest, SoilsRoundTripForTheLayersInUse)
{
    BioRetentionVAD v(Library());
    v.NoLayers = 2;
    Soils in;
    in.defaults = {false, true};
    in.idx = {5, 6};
    in.names = {"Sand", "Loam"};
    in.moisture = {0.1f, 0.2f};
    in.wilt = {0.05f, 0.06f};
    in.porosity = {0.4f, 0.45f};
    in.vgn = {1.5f, 1.6f};
    in.ksat = {10.0f, 2.0f};
    in.alpha = {0.03f, 0.02f};
    in.lambda = {0.5f, 0.4f};
    in.bph = {5.0f, 20.0f};
    in.WriteTo(v);
    Soils out;
    out.names = {"x", "y", "z", "w"};
    out.ReadFrom(v);
    EXPECT_EQ(out, in);

    Soils tooShort = in;
    tooShort.bph = {1.0f};
    EXPECT_THROW(tooShort.WriteTo(v), OutOfRange);
    out.ReadFrom(v);
    EXPECT_EQ(out, in);
}

TEST(BioRetentionVADTest, RatingTablesAreSizedToTheirRowCount)
{
    BioRetentionVAD v;
    Rating empty;
    empty.depth = Ramp(5, 1.0f);
    empty.ReadSurface(v);
    EXPECT_EQ(empty.rows, 0);
    EXPECT_TRUE(empty.depth.empty()) << "a record never routed has an empty table";

    const auto d = Ramp(40, 100.0f), a = Ramp(40, 1.0f), vol = Ramp(40, 2.0f), q1 = Ramp(40, 3.0f), q2 = Ramp(40, 4.0f),
               q3 = Ramp(40, 5.0f);
    v.SetRatingTableSurface(40, d, a, vol, q1, q2, q3);
    EXPECT_EQ(v.NoRowsSurf, 40);
    Rating surf;
    surf.depth = Ramp(100, 0.0f);
    surf.ReadSurface(v);
    EXPECT_EQ(surf.rows, 40);
    EXPECT_EQ(surf.depth, d);
    EXPECT_EQ(surf.q3, q3);

    v.SetRatingTableSubSurface(3, Ramp(3, 90.0f), Ramp(3, 0.0f), Ramp(3, 0.5f), Ramp(3, 0.1f), Ramp(3, 0.2f),
                               Ramp(3, 0.3f));
    Rating sub;
    sub.ReadSubsurface(v);
    EXPECT_EQ(sub.rows, 3);
    EXPECT_EQ(sub.depth, Ramp(3, 90.0f));
    EXPECT_EQ(sub.q3, Ramp(3, 0.3f));

    EXPECT_THROW(v.SetRatingTableSurface(41, d, a, vol, q1, q2, q3), OutOfRange);
    EXPECT_THROW(v.SetRatingTableSurface(-1, d, a, vol, q1, q2, q3), OutOfRange);
    EXPECT_EQ(v.NoRowsSurf, 40);
    v.NoRowsSurf = 41;  // a count that the stored table cannot back
    EXPECT_THROW(surf.ReadSurface(v), OutOfRange);
}

TEST(BioRetentionVADTest, CopyOfARoutedRecordCarriesEverything)
{
    auto context = std::make_shared<ModelContext>();
    context->DefaultSoils = Library();
    RainmereClass scenario(context);
    auto source = scenario.BioretentionVADs().Add("Lnk1");
    source->LinkName = "Cell";
    source->MaxWSEL = 103.5f;
    source->SpecActionsVol = 2.0f;
    source->KSatSafety = 4;
    source->NativeInfiltRate = 0.75f;
    source->Layer3SideSloping = true;
    source->SetGeometry(40, 10, 4, 3, {0, 1, 1, 2, 2}, 98, 102, false, 100, 0.02f);
    source->SetUnderdrain(true, 4.0f, 8.0f, 2.0f);
    std::vector<float> thickness{0.5f, 2.0f, 1.0f};
    std::vector<int16_t> material{2, 3, 4};
    source->SetLayers(thickness, material);
    source->SetRatingTableSurface(4, Ramp(4, 98.0f), Ramp(4, 0.1f), Ramp(4, 0.2f), Ramp(4, 0.3f), Ramp(4, 0.4f),
                                  Ramp(4, 0.5f));
    source->SetRatingTableSubSurface(2, Ramp(2, 96.0f), Ramp(2, 0.1f), Ramp(2, 0.2f), Ramp(2, 0.3f), Ramp(2, 0.4f),
                                     Ramp(2, 0.5f));
    Soils soils;
    soils.ReadFrom(*source);
    soils.names[2] = "Gravel";
    soils.defaults[2] = false;
    soils.WriteTo(*source);

    auto copy = scenario.BioretentionVADs().Copy(*source, "Lnk2");
    EXPECT_EQ(copy->LinkName, "Copy of Cell");
    EXPECT_EQ(copy->MaxWSEL, 103.5f);
    EXPECT_EQ(copy->SpecActionsVol, 2.0f);
    EXPECT_EQ(copy->KSatSafety, 4);
    EXPECT_EQ(copy->NativeInfiltRate, 0.75f);
    EXPECT_TRUE(copy->Layer3SideSloping);
    EXPECT_EQ(copy->NoRowsSurf, 4);
    EXPECT_EQ(copy->NoRowsSubsurf, 2);
    Soils copiedSoils;
    copiedSoils.ReadFrom(*copy);
    EXPECT_EQ(copiedSoils, soils);
    std::vector<float> t;
    std::vector<int16_t> m;
    copy->GetLayers(t, m);
    EXPECT_EQ(t, thickness);
    EXPECT_EQ(m, material);
    Rating s1, s2, u1, u2;
    s1.ReadSurface(*source);
    s2.ReadSurface(*copy);
    u1.ReadSubsurface(*source);
    u2.ReadSubsurface(*copy);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(u1, u2);
    bool underdrain = false;
    float offset = 0, dia = 0, orifice = 0;
    copy->GetUnderdrain(underdrain, offset, dia, orifice);
    EXPECT_TRUE(underdrain);
    EXPECT_EQ(dia, 8.0f);
    float l = 0, w = 0, ratio = 0, depth = 0, floor = 0, dam = 0, maxSoil = 0, bottom = 0;
    SideSlopeArray slopes{};
    bool sides = true;
    copy->GetGeometry(l, w, ratio, depth, slopes, floor, dam, sides, maxSoil, bottom);
    EXPECT_EQ(bottom, 0.02f);
    EXPECT_FALSE(sides);
}

TEST(BioRetentionVADTest, DevicesRoundTripEveryPositionAndRefuseTooMany)
{
    BioRetentionVAD v;
    DeviceTypeArray type{4, 10, 0, 0, 0, 0, 0, 7};
    DeviceParameterArray params{};
    for (int i = 0; i < MaxDevices; ++i)
        for (int k = 0; k < DeviceParameterCount; ++k)
            params[i][k] = 1.0f + i + 0.1f * k;
    const RiserParameterArray riser{102.0f, 0.0f, 3.0f, 2.0f, 0.5f, 1.0f};
    v.SetDeviceParameters(2, type, params, riser, 102.0f);
    int32_t number = 0;
    DeviceTypeArray t{};
    DeviceParameterArray p{};
    RiserParameterArray r{};
    float crest = 0;
    v.GetDeviceParameters(number, t, p, r, crest);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(t, type) << "entries beyond the count are kept";
    EXPECT_EQ(p, params);
    EXPECT_EQ(r, riser);
    EXPECT_EQ(crest, 102.0f);
    EXPECT_THROW(v.SetDeviceParameters(MaxDevices + 1, type, params, riser, 102.0f), OutOfRange);
    v.GetDeviceParameters(number, t, p, r, crest);
    EXPECT_EQ(number, 2);
}

TEST(BioRetentionVADTest, CopyOfAnUnroutedRecordHasEmptyTables)
{
    BioretentionVADs cells;
    auto source = cells.Add("Lnk1");
    auto copy = cells.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->NoRowsSurf, 0);
    EXPECT_EQ(copy->NoRowsSubsurf, 0);
    Rating r;
    r.ReadSubsurface(*copy);
    EXPECT_EQ(r.rows, 0);
    EXPECT_TRUE(r.q1.empty());
}

TEST(BioRetentionVADTest, CopyTakesTheSourcesLayerCount)
{
    BioretentionVADs cells;
    auto source = cells.Add("Lnk1");
    source->NoLayers = 2;
    std::vector<float> thickness{0.5f, 2.0f};
    std::vector<int16_t> material{0, 0};
    source->SetLayers(thickness, material);
    Soils soils;
    soils.defaults = {true, true};
    soils.idx = {24, 1};
    soils.names = {"A", "B"};
    soils.moisture = soils.wilt = soils.porosity = soils.vgn = soils.ksat = soils.alpha = soils.lambda =
        soils.bph = {0.1f, 0.2f};
    soils.WriteTo(*source);
    auto copy = cells.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->NoLayers, 2);
    Soils out;
    out.ReadFrom(*copy);
    EXPECT_EQ(out, soils);
}

}  // namespace
}  // namespace rainmere
