// Bioretention record of the older model: defaults, groups, control list, copy.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

namespace rainmere {
namespace {

struct Geometry {
    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0, maxSoil = 0;
    SideSlopeArray slopes{};
    bool sides = false;
    void ReadFrom(const BioRetention& b)
    {
        b.GetGeometry(length, width, ratio, depth, slopes, floor, crest, sides, maxSoil);
    }
    bool operator==(const Geometry&) const = default;
};

TEST(BioRetentionTest, NewRecordDefaults)
{
    Bioretentions cells;
    auto b = cells.Add("Lnk3");
    EXPECT_EQ(b->LinkName, "New Bio Lnk3");
    EXPECT_EQ(b->LinkType, LinkTypeBioRetention);
    EXPECT_EQ(b->NewPondBaseRate, 0.0f);
    EXPECT_EQ(b->MaxWSEL, 0.0f);

    int32_t number = 0;
    DeviceTypeArray type{};
    DeviceParameterArray params{};
    RiserParameterArray riser{};
    float crest = 0;
    b->GetDeviceParameters(number, type, params, riser, crest);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(type, (DeviceTypeArray{9, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(params[0], (std::array<float, 5>{100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(params[1], (std::array<float, 5>{}));
    EXPECT_EQ(riser, (RiserParameterArray{103.0f, 0.5f, 0, 0, 0, 1}));
    EXPECT_EQ(crest, 103.0f);

    Geometry g;
    g.ReadFrom(*b);
    EXPECT_EQ(g, (Geometry{100.0f, 3.0f, 33.3f, 4.0f, 100.0f, 104.0f, 104.0f, {3, 3, 3, 3, 3}, true}));

    float soilK = 0, porosity = 0, nativeK = 0, thickness = 0;
    b->GetSoilParameters(soilK, porosity, nativeK, thickness);
    EXPECT_EQ(soilK, 2.0f);
    EXPECT_EQ(porosity, 20.0f);
    EXPECT_EQ(nativeK, 0.5f);
    EXPECT_EQ(thickness, 1.0f);

    bool orifice = true;
    float el = 0, dia = 0, pct = -1;
    b->GetUnderdrain(orifice, el, dia, pct);
    EXPECT_FALSE(orifice);
    EXPECT_EQ(el, 100.0f);
    EXPECT_EQ(dia, 1.0f);
    EXPECT_EQ(pct, 0.0f);

    BioretControlArray control;
    control.fill("stale");
    b->GetBioretControl(control);
    EXPECT_EQ(control, BioretControlArray{});
}

TEST(BioRetentionTest, GroupsRoundTrip)
{
    BioRetention b;
    b.SetGeometry(60, 4, 15, 3, {0, 1, 2, 3, 4}, 99, 103, false, 101);
    Geometry g;
    g.ReadFrom(b);
    EXPECT_EQ(g, (Geometry{60, 4, 15, 3, 99, 103, 101, {0, 1, 2, 3, 4}, false}));

    b.SetUnderdrain(false, 98.5f, 0.5f, 100.0f);
    bool orifice = true;
    float el = 0, dia = 0, pct = 0;
    b.GetUnderdrain(orifice, el, dia, pct);
    EXPECT_FALSE(orifice);
    EXPECT_EQ(pct, 100.0f);
    EXPECT_EQ(el, 98.5f);

    BioretControlArray control{};
    control[0] = "Biosoil";
    control[1] = "Native Soil";
    control[99] = "Underdrain Orifice";
    b.SetBioretControl(control);
    BioretControlArray out;
    out.fill("x");
    b.GetBioretControl(out);
    EXPECT_EQ(out, control);

    DeviceTypeArray type{5, 9};
    DeviceParameterArray params{};
    params[7][4] = 8.5f;
    EXPECT_THROW(b.SetDeviceParameters(9, type, params, {}, 0), OutOfRange);
    b.SetDeviceParameters(2, type, params, {104, 1, 0, 0, 0.5f, 0}, 104);
    int32_t number = 0;
    DeviceTypeArray t{};
    DeviceParameterArray p{};
    RiserParameterArray r{};
    float crest = 0;
    b.GetDeviceParameters(number, t, p, r, crest);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(t, type);
    EXPECT_EQ(p[7][4], 8.5f);
    EXPECT_EQ(r[4], 0.5f);
}

TEST(BioRetentionTest, CopyTakesTheInputGroupsButNotTheControlListOrResults)
{
    Bioretentions cells;
    auto source = cells.Add("Lnk1");
    source->LinkName = "Rain Garden";
    source->SetGeometry(60, 4, 15, 3, {0, 1, 2, 3, 4}, 99, 103, false, 101);
    source->SetSoilParameters(1.0f, 25.0f, 0.25f, 1.5f);
    source->SetUnderdrain(true, 98.0f, 0.25f, 100.0f);
    BioretControlArray control{};
    control[0] = "Biosoil";
    source->SetBioretControl(control);
    source->NewPondBaseRate = 0.4f;
    source->MaxWSEL = 102.0f;

    auto copy = cells.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->LinkName, "Copy of Rain Garden");
    Geometry g1, g2;
    g1.ReadFrom(*source);
    g2.ReadFrom(*copy);
    EXPECT_EQ(g1, g2);
    float a = 0, b = 0, c = 0, d = 0;
    copy->GetSoilParameters(a, b, c, d);
    EXPECT_EQ(b, 25.0f);
    EXPECT_EQ(d, 1.5f);
    bool orifice = false;
    float el = 0, dia = 0, pct = 0;
    copy->GetUnderdrain(orifice, el, dia, pct);
    EXPECT_TRUE(orifice);
    EXPECT_EQ(dia, 0.25f);
    BioretControlArray out;
    copy->GetBioretControl(out);
    EXPECT_EQ(out, BioretControlArray{});
    EXPECT_EQ(copy->NewPondBaseRate, 0.0f);
    EXPECT_EQ(copy->MaxWSEL, 0.0f);
}

}  // namespace
}  // namespace rainmere
