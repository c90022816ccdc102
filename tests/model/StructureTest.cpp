// Pond and vault structure record: defaults, groups, copy.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

namespace rainmere {
namespace {

struct Devices {
    int32_t number = -1;
    DeviceTypeArray type{};
    SandFilterArray sand{};
    DeviceParameterArray params{};
    RiserParameterArray riser{};
    float crest = -1;
    int32_t prismatic = -1;
    void ReadFrom(const Structure& s) { s.GetDeviceParameters(number, type, sand, params, riser, crest, prismatic); }
    void WriteTo(Structure& s) const { s.SetDeviceParameters(number, type, sand, params, riser, crest, prismatic); }
    bool operator==(const Devices&) const = default;
};

struct Optimiser {
    float floor = 0, invert = 0, riser = 0, ratio = 0, k = 0, wt = 0, constRate = 0, grad = 0;
    int32_t option = 0;
    SideSlopeArray slopes{};
    int16_t maintenance = 0, bioFoul = 0, infiltOption = 0, userGrad = 0, mass = 0;
    void ReadFrom(const Structure& s)
    {
        s.GetOptimizeParms(floor, invert, riser, option, slopes, ratio, k, wt, maintenance, bioFoul, constRate,
                           infiltOption, userGrad, grad, mass);
    }
    bool operator==(const Optimiser&) const = default;
};

struct Infiltration {
    float k = 0, wt = 0, constRate = 0, grad = 0;
    int16_t bioFoul = 0, maintenance = 0, option = 0, userGrad = 0, mass = 0;
    void ReadFrom(const Structure& s)
    {
        s.GetInfiltrationParameters(k, wt, bioFoul, maintenance, constRate, option, userGrad, grad, mass);
    }
    bool operator==(const Infiltration&) const = default;
};

TEST(StructureTest, NewRecordCarriesTheDefaults)
{
    Structures structures;
    auto s = structures.Add("Lnk4");
    EXPECT_EQ(s->ID(), "Lnk4");
    EXPECT_EQ(s->LinkName, "New Structure Lnk4");
    EXPECT_EQ(s->LinkType, LinkTypeStructure);
    EXPECT_EQ(s->NoDownstreamLinks, 1);
    EXPECT_EQ(s->FlagSandFilt, 0);
    EXPECT_EQ(s->NewPondBaseRate, 0.0f);
    EXPECT_EQ(s->MaxWSEL, 0.0f);

    Devices d;
    d.ReadFrom(*s);
    EXPECT_EQ(d.number, 2);
    EXPECT_EQ(d.type, (DeviceTypeArray{3, 9, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.params[0], (std::array<float, 5>{100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f}));
    for (int i = 1; i < MaxDevices; ++i)
        EXPECT_EQ(d.params[i], (std::array<float, 5>{})) << i;
    EXPECT_EQ(d.riser, (RiserParameterArray{103.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(d.crest, 103.0f);
    EXPECT_EQ(d.prismatic, 1);
    EXPECT_EQ(d.sand, (SandFilterArray{100.0f, 5000.0f, 3.0f, 1.5f}));

    int32_t tailRows = -1;
    TailwaterArray stage{}, discharge{};
    s->GetTailWaterParameters(tailRows, stage, discharge);
    EXPECT_EQ(tailRows, 0);
    EXPECT_EQ(stage, TailwaterArray{});

    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    s->GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    EXPECT_EQ(length, 100.0f);
    EXPECT_EQ(width, 50.0f);
    EXPECT_EQ(ratio, 2.0f);
    EXPECT_EQ(depth, 4.0f);
    EXPECT_EQ(slopes, (SideSlopeArray{3, 3, 3, 3, 3}));
    EXPECT_EQ(floor, 100.0f);
    EXPECT_EQ(crest, 104.0f);

    int32_t userRows = -1;
    UserVolumeArray us{}, uv{}, ua{};
    s->GetUserRating(userRows, us, uv, ua);
    EXPECT_EQ(userRows, 0);

    Optimiser o;
    o.ReadFrom(*s);
    EXPECT_EQ(o.floor, 100.0f);
    EXPECT_EQ(o.invert, 100.0f);
    EXPECT_EQ(o.riser, 103.0f);
    EXPECT_EQ(o.option, 1);
    EXPECT_EQ(o.slopes, (SideSlopeArray{3, 3, 3, 3, 3}));
    EXPECT_EQ(o.ratio, 2.0f);
    EXPECT_EQ(o.k, 0.0f);
    EXPECT_EQ(o.wt, 100.0f);
    EXPECT_EQ(o.maintenance, 1);
    EXPECT_EQ(o.bioFoul, 0);
    EXPECT_EQ(o.constRate, 0.0f);
    EXPECT_EQ(o.infiltOption, 0);
    EXPECT_EQ(o.userGrad, 0);
    EXPECT_EQ(o.grad, 1.0f);
    EXPECT_EQ(o.mass, 0);

    Infiltration inf;
    inf.ReadFrom(*s);
    EXPECT_EQ(inf, (Infiltration{0.0f, 100.0f, 0.0f, 1.0f, 0, 1, 0, 0, 0}));
}

TEST(StructureTest, EveryArrayPositionRoundTripsWhateverTheCount)
{
    Structure s;
    Devices d;
    d.number = 3;
    for (int i = 0; i < MaxDevices; ++i) {
        d.type[i] = i + 1;
        for (int k = 0; k < DeviceParameterCount; ++k)
            d.params[i][k] = 10.0f * i + k;
    }
    d.sand = {1, 2, 3, 4};
    d.riser = {5, 6, 7, 8, 9, 0};
    d.crest = 105.5f;
    d.prismatic = 0;
    d.WriteTo(s);
    Devices back;
    back.ReadFrom(s);
    EXPECT_EQ(back, d);

    TailwaterArray stage{}, discharge{};
    for (int r = 0; r < TailwaterRows; ++r) {
        stage[r] = 100.0f + r;
        discharge[r] = 0.5f * r;
    }
    s.SetTailWaterParameters(3, stage, discharge);
    int32_t rows = 0;
    TailwaterArray st{}, di{};
    s.GetTailWaterParameters(rows, st, di);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(st, stage) << "all 50 rows, not 3";
    EXPECT_EQ(di, discharge);

    UserVolumeArray us{}, uv{}, ua{};
    for (int r = 0; r < UserVolumeRows; ++r) {
        us[r] = 90.0f + r;
        uv[r] = 1000.0f * r;
        ua[r] = 200.0f * r;
    }
    s.SetUserRating(4, us, uv, ua);
    int32_t userRows = 0;
    UserVolumeArray us2{}, uv2{}, ua2{};
    s.GetUserRating(userRows, us2, uv2, ua2);
    EXPECT_EQ(userRows, 4);
    EXPECT_EQ(us2, us);
    EXPECT_EQ(uv2, uv);
    EXPECT_EQ(ua2, ua);

    s.SetPondGeometry(80.0f, 40.0f, 2.0f, 5.0f, {0.5f, 1, 2, 3, 4}, 99.0f, 105.0f);
    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    s.GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    EXPECT_EQ(slopes, (SideSlopeArray{0.5f, 1, 2, 3, 4})) << "position 0 is stored too";
    EXPECT_EQ(length, 80.0f);
    EXPECT_EQ(crest, 105.0f);

    s.SetInfiltrationParameters(1.5f, 12.0f, 1, 0, 0.75f, 1, 1, 0.2f, 1);
    Infiltration inf;
    inf.ReadFrom(s);
    EXPECT_EQ(inf, (Infiltration{1.5f, 12.0f, 0.75f, 0.2f, 1, 0, 1, 1, 1}));
}

TEST(StructureTest, OptimiserGroupKeepsMaintenanceBeforeBioFouling)
{
    Structure s;
    s.SetOptimizeParms(98.0f, 98.5f, 102.0f, 2, {1, 2, 3, 4, 5}, 3.0f, 0.8f, 20.0f, 0, 1, 0.4f, 1, 1, 0.05f, 1);
    Optimiser o;
    o.ReadFrom(s);
    EXPECT_EQ(o.maintenance, 0);
    EXPECT_EQ(o.bioFoul, 1);
    EXPECT_EQ(o, (Optimiser{98.0f, 98.5f, 102.0f, 3.0f, 0.8f, 20.0f, 0.4f, 0.05f, 2, {1, 2, 3, 4, 5}, 0, 1, 1, 1, 1}));
}

TEST(StructureTest, CountsAboveCapacityAreRefused)
{
    Structure s;
    Devices d;
    d.ReadFrom(s);
    d.number = MaxDevices + 1;
    EXPECT_THROW(d.WriteTo(s), OutOfRange);
    d.number = -1;
    EXPECT_THROW(d.WriteTo(s), OutOfRange);
    Devices kept;
    kept.ReadFrom(s);
    EXPECT_EQ(kept.number, 2);

    TailwaterArray tw{};
    EXPECT_THROW(s.SetTailWaterParameters(TailwaterRows + 1, tw, tw), OutOfRange);
    UserVolumeArray uv{};
    EXPECT_THROW(s.SetUserRating(UserVolumeRows + 1, uv, uv, uv), OutOfRange);
}

TEST(StructureTest, CopyTakesEveryGroupAndTheSandFilterFlagWithItsDevices)
{
    Structures structures;
    auto source = structures.Add("Lnk1");
    source->LinkName = "Pond A";
    Devices d;
    d.ReadFrom(*source);
    d.number = 3;
    d.type = {1, 3, 9, 0, 0, 0, 0, 0};
    d.sand = {101.0f, 2500.0f, 1.5f, 2.0f};
    d.WriteTo(*source);
    source->FlagSandFilt = 1;
    source->NewPondBaseRate = 0.7f;
    source->MaxWSEL = 104.2f;
    TailwaterArray tw{};
    tw.fill(2.0f);
    source->SetTailWaterParameters(2, tw, tw);
    source->SetPondGeometry(70.0f, 35.0f, 2.0f, 6.0f, {0, 2, 2, 2, 2}, 97.0f, 103.0f);
    UserVolumeArray uv{};
    uv.fill(3.0f);
    source->SetUserRating(5, uv, uv, uv);
    source->SetOptimizeParms(98.0f, 98.5f, 102.0f, 2, {1, 2, 3, 4, 5}, 3.0f, 0.8f, 20.0f, 0, 1, 0.4f, 1, 1, 0.05f, 1);
    source->SetInfiltrationParameters(1.5f, 12.0f, 1, 0, 0.75f, 1, 1, 0.2f, 1);

    auto copy = structures.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->ID(), "Lnk2");
    EXPECT_EQ(copy->LinkName, "Copy of Pond A");
    Devices copied;
    copied.ReadFrom(*copy);
    EXPECT_EQ(copied, d);
    EXPECT_EQ(copy->FlagSandFilt, 1) << "the copied sand-filter device keeps its flag";
    EXPECT_EQ(copy->NewPondBaseRate, 0.0f);
    EXPECT_EQ(copy->MaxWSEL, 0.0f);

    int32_t rows = 0;
    TailwaterArray st{}, di{};
    copy->GetTailWaterParameters(rows, st, di);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(st, tw);
    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0;
    SideSlopeArray slopes{};
    copy->GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
    EXPECT_EQ(length, 70.0f);
    EXPECT_EQ(floor, 97.0f);
    int32_t userRows = 0;
    UserVolumeArray a{}, b{}, c{};
    copy->GetUserRating(userRows, a, b, c);
    EXPECT_EQ(userRows, 5);
    EXPECT_EQ(c, uv);
    Optimiser o1, o2;
    o1.ReadFrom(*source);
    o2.ReadFrom(*copy);
    EXPECT_EQ(o1, o2);
    Infiltration i1, i2;
    i1.ReadFrom(*source);
    i2.ReadFrom(*copy);
    EXPECT_EQ(i1, i2);
}

TEST(StructureTest, CopyOfAStructureWithoutSandFilterKeepsFlagZero)
{
    Structures structures;
    auto source = structures.Add("Lnk1");
    auto copy = structures.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->FlagSandFilt, 0);
    EXPECT_EQ(copy->LinkName, "Copy of New Structure Lnk1");
}

}  // namespace
}  // namespace rainmere
