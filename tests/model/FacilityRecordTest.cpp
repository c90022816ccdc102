// Infiltration trench, open channel, filter strip, compost strip and porous pavement:
// defaults, argument order of the groups, names and copies.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <tuple>

namespace rainmere {
namespace {

using TrenchGroup = std::tuple<int16_t, float, float, float, float, float, float, float, float, float, float, float,
                               int16_t, int16_t, float, int16_t, int16_t, float, int16_t>;

TrenchGroup TrenchParameters(const InfiltTrench& t)
{
    TrenchGroup g;
    auto& [a, b, c, d, e, f, h, i, j, k, l, m, n, o, p, q, r, s, u] = g;
    t.GetDeviceParameters(a, b, c, d, e, f, h, i, j, k, l, m, n, o, p, q, r, s, u);
    return g;
}

TrenchGroup TrenchOptimiser(const InfiltTrench& t)
{
    TrenchGroup g;
    auto& [a, b, c, d, e, f, h, i, j, k, l, m, n, o, p, q, r, s, u] = g;
    t.GetOptParameters(a, b, c, d, e, f, h, i, j, k, l, m, n, o, p, q, r, s, u);
    return g;
}

TEST(InfiltTrenchTest, NewTrenchDefaults)
{
    InfiltTrenches trenches;
    auto t = trenches.Add("Lnk3");
    EXPECT_EQ(t->LinkName, "New Infilt Trench Lnk3");
    EXPECT_EQ(t->LinkType, LinkTypeInfiltTrench);
    EXPECT_EQ(t->NoDownstreamLinks, 1);
    EXPECT_EQ(t->NewBaseRate, 0.0f);
    EXPECT_EQ(TrenchParameters(*t), (TrenchGroup{31, 100.0f, 300.0f, 4.0f, 3.0f, 30.0f, 6.0f, 100.0f, 3.0f, 3.0f, 0.02f,
                                                 0.024f, 0, 1, 2.0f, 0, 0, 0.0f, 1}));
    EXPECT_EQ(TrenchOptimiser(*t), (TrenchGroup{32, 6.0f, 100.0f, 300.0f, 0.0f, 4.0f, 30.0f, 3.0f, 3.0f, 0.02f, 0.024f,
                                                100.0f, 0, 1, 2.0f, 0, 0, 0.0f, 1}));
}

TEST(InfiltTrenchTest, OptimiserGroupHasWidthBeforeDepth)
{
    InfiltTrench t;
    t.SetOptParameters(43, 6.0f, 100.0f, 300.0f, 5.0f, 6.0f, 30.0f, 3.0f, 3.0f, 0.02f, 0.024f, 100.0f, 0, 1, 2.0f, 0, 0,
                       0.0f, 1);
    float width = 0, depth = 0;
    TrenchGroup g = TrenchOptimiser(t);
    width = std::get<4>(g);
    depth = std::get<5>(g);
    EXPECT_EQ(width, 5.0f);
    EXPECT_EQ(depth, 6.0f);
    EXPECT_EQ(std::get<0>(g), 43);

    t.SetDeviceParameters(41, 99.0f, 250.0f, 6.0f, 5.0f, 35.0f, 4.0f, 50.0f, 2.0f, 2.5f, 0.01f, 0.03f, 1, 0, 1.0f, 1, 1,
                          0.3f, 0);
    g = TrenchParameters(t);
    EXPECT_EQ(std::get<3>(g), 6.0f) << "depth is argument 4 of the trench parameters";
    EXPECT_EQ(std::get<4>(g), 5.0f) << "width is argument 5";
    EXPECT_EQ(g, (TrenchGroup{41, 99.0f, 250.0f, 6.0f, 5.0f, 35.0f, 4.0f, 50.0f, 2.0f, 2.5f, 0.01f, 0.03f, 1, 0, 1.0f,
                              1, 1, 0.3f, 0}));
}

TEST(InfiltTrenchTest, CopyReproducesBothGroupsAndNotTheBaseRate)
{
    InfiltTrenches trenches;
    auto source = trenches.Add("Lnk1");
    source->LinkName = "Trench T";
    source->SetDeviceParameters(41, 99.0f, 250.0f, 6.0f, 5.0f, 35.0f, 4.0f, 50.0f, 2.0f, 2.5f, 0.01f, 0.03f, 1, 0, 1.0f,
                                1, 1, 0.3f, 0);
    source->SetOptParameters(43, 7.0f, 98.0f, 200.0f, 5.0f, 6.0f, 33.0f, 2.0f, 2.0f, 0.03f, 0.02f, 60.0f, 1, 0, 1.5f, 1,
                             1, 0.1f, 0);
    source->NewBaseRate = 3.3f;
    auto copy = trenches.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->LinkName, "Copy of Trench T");
    EXPECT_EQ(TrenchParameters(*copy), TrenchParameters(*source));
    EXPECT_EQ(TrenchOptimiser(*copy), TrenchOptimiser(*source));
    EXPECT_EQ(copy->NewBaseRate, 0.0f);
}

using ChannelGroup =
    std::tuple<float, float, float, float, float, float, float, float, float, float, float, float, float, float, float,
               float, float, float, float, float, float, int16_t, int16_t, float, int16_t, int16_t, float, int16_t>;

ChannelGroup ChannelParameters(const OpenChannel& c)
{
    ChannelGroup g;
    auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23,
           a24, a25, a26, a27, a28] = g;
    c.GetDeviceParameters(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                          a21, a22, a23, a24, a25, a26, a27, a28);
    return g;
}

TEST(OpenChannelTest, DefaultsRoundTripAndCopy)
{
    OpenChannels channels;
    auto c = channels.Add("Lnk5");
    EXPECT_EQ(c->LinkName, "New Channel Lnk5");
    EXPECT_EQ(c->LinkType, LinkTypeOpenChannel);
    const ChannelGroup defaults{0.5f,   3.0f,   10.0f, 10.0f, 0.04f, 0.5f,  3.0f, 10.0f, 100.0f, 1000.0f,
                                0.02f,  0.024f, 0.5f,  3.0f,  10.0f, 10.0f, 0.5f, 3.0f,  0.04f,  0.0f,
                                100.0f, 0,      1,     0.0f,  0,     0,     1.0f, 1};
    EXPECT_EQ(ChannelParameters(*c), defaults);

    c->SetDeviceParameters(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 1, 0, 24, 1, 1,
                           27, 0);
    const ChannelGroup set{1,  2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 12, 13, 14,
                           15, 16, 17, 18, 19, 20, 21, 1, 0, 24, 1,  1,  27, 0};
    EXPECT_EQ(ChannelParameters(*c), set);
    c->LinkName = "Ditch";
    auto copy = channels.Copy(*c, "Lnk6");
    EXPECT_EQ(copy->LinkName, "Copy of Ditch");
    EXPECT_EQ(ChannelParameters(*copy), set);
}

TEST(TrenchAndChannelTest, InfiltrationDefaultsDifferAsGiven)
{
    InfiltTrench t;
    OpenChannel c;
    TrenchGroup tg = TrenchParameters(t);
    TrenchGroup to = TrenchOptimiser(t);
    ChannelGroup cg = ChannelParameters(c);
    EXPECT_EQ(std::get<14>(tg), 2.0f);
    EXPECT_EQ(std::get<14>(to), 2.0f);
    EXPECT_EQ(std::get<17>(tg), 0.0f);
    EXPECT_EQ(std::get<23>(cg), 0.0f);
    EXPECT_EQ(std::get<26>(cg), 1.0f);
}

using FilterStripGroup = std::tuple<float, float, float, float, int16_t, float, float, int16_t, int16_t, float, int16_t,
                                    int16_t, float, int16_t, float, float, int16_t>;

FilterStripGroup FilterStripParameters(const FilterStrip& f)
{
    FilterStripGroup g;
    auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17] = g;
    f.GetDeviceParameters(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
    return g;
}

TEST(FilterStripTest, DefaultsRoundTripAndCopy)
{
    FilterStrips strips;
    auto f = strips.Add("Lnk2");
    EXPECT_EQ(f->LinkName, "New Filter Strip Lnk2");
    EXPECT_EQ(f->LinkType, LinkTypeFilterStrip);
    EXPECT_EQ(FilterStripParameters(*f), (FilterStripGroup{100.0f, 30.0f, 0.35f, 4.0f, 1, 0.0f, 100.0f, 0, 1, 2.0f, 0,
                                                           0, 1.0f, 1, 0.0f, 0.0f, 540}));
    f->SetDeviceParameters(50, 20, 0.2f, 5, 0, 1.5f, 30, 1, 0, 0.5f, 1, 1, 0.3f, 0, 12.5f, 14.5f, 600);
    const FilterStripGroup set{50, 20, 0.2f, 5, 0, 1.5f, 30, 1, 0, 0.5f, 1, 1, 0.3f, 0, 12.5f, 14.5f, 600};
    EXPECT_EQ(FilterStripParameters(*f), set);
    auto copy = strips.Copy(*f, "Lnk3");
    EXPECT_EQ(copy->LinkName, "Copy of New Filter Strip Lnk2");
    EXPECT_EQ(FilterStripParameters(*copy), set);
}

using CompstripGroup = std::tuple<float, float, float, float, float, float, float, float, float, float, int16_t>;

CompstripGroup CompstripParameters(const Compstrip& c)
{
    CompstripGroup g;
    auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11] = g;
    c.GetDeviceParameters(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
    return g;
}

TEST(CompstripTest, DefaultsRoundTripAndCopyWithoutTheRoutedFlow)
{
    CompstripS strips;
    auto c = strips.Add("Lnk8");
    EXPECT_EQ(c->LinkName, "New Compstrip Lnk8");
    EXPECT_EQ(c->LinkType, LinkTypeCompstrip);
    EXPECT_EQ(c->QCompstripMaxFilter, 0.0f);
    EXPECT_EQ(CompstripParameters(*c),
              (CompstripGroup{1.0f, 10.0f, 1.0f, 100.0f, 30.0f, 0.1f, 4.0f, 2.0f, 2.0f, 30.0f, 1}));
    c->SetDeviceParameters(2, 20, 3, 150, 40, 0.5f, 5, 4, 3, 35, 0);
    c->QCompstripMaxFilter = 1.25f;
    auto copy = strips.Copy(*c, "Lnk9");
    EXPECT_EQ(CompstripParameters(*copy), (CompstripGroup{2, 20, 3, 150, 40, 0.5f, 5, 4, 3, 35, 0}));
    EXPECT_EQ(copy->QCompstripMaxFilter, 0.0f);
}

using PermapaveGroup = std::tuple<float, float, float, float, int32_t, float, float, float, float, float, float, bool>;

PermapaveGroup PermapaveParameters(const Permapave& p)
{
    PermapaveGroup g;
    auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12] = g;
    p.GetDeviceParameters(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
    return g;
}

TEST(PermapaveTest, DefaultsRoundTripAndCopy)
{
    Permapaves pavements;
    auto p = pavements.Add("Lnk4");
    EXPECT_EQ(p->LinkName, "New Por Pavemt Lnk4");
    EXPECT_EQ(p->LinkType, LinkTypePermapave);
    EXPECT_EQ(PermapaveParameters(*p),
              (PermapaveGroup{100.0f, 10.0f, 0.005f, 20.0f, 2, 50.0f, 10.0f, 3.0f, 30.0f, 0.005f, 1.0f, true}));
    p->SetDeviceParameters(200, 20, 0.01f, 10, 4, 50, 20, 2, 40, 0.01f, 0.5f, false);
    auto copy = pavements.Copy(*p, "Lnk5");
    EXPECT_EQ(copy->LinkName, "Copy of New Por Pavemt Lnk4");
    EXPECT_EQ(PermapaveParameters(*copy), (PermapaveGroup{200, 20, 0.01f, 10, 4, 50, 20, 2, 40, 0.01f, 0.5f, false}));
}

TEST(FacilityCollectionTest, AddNamesEveryKindAndSetsItsCode)
{
    RainmereClass s;
    auto check = [](const auto& record, const std::string& name, int16_t code, int16_t outlets) {
        EXPECT_EQ(record->LinkName, name);
        EXPECT_EQ(record->LinkType, code) << name;
        EXPECT_EQ(record->NoDownstreamLinks, outlets) << name;
        EXPECT_EQ(record->ID(), "Lnk9");
    };
    check(s.Structures().Add("Lnk9"), "New Structure Lnk9", 1, 1);
    check(s.OpenChannels().Add("Lnk9"), "New Channel Lnk9", 2, 1);
    check(s.InfiltTrenches().Add("Lnk9"), "New Infilt Trench Lnk9", 3, 1);
    check(s.UserRatingTables().Add("Lnk9"), "New User Rating Lnk9", 4, 1);
    check(s.Flowforks().Add("Lnk9"), "New Splitter Lnk9", 5, 2);
    check(s.CompstripS().Add("Lnk9"), "New Compstrip Lnk9", 6, 1);
    check(s.FilterStrips().Add("Lnk9"), "New Filter Strip Lnk9", 7, 1);
    check(s.Bioretentions().Add("Lnk9"), "New Bio Lnk9", 8, 1);
    check(s.Permapaves().Add("Lnk9"), "New Por Pavemt Lnk9", 9, 1);
    check(s.BioretentionVADs().Add("Lnk9"), "New Vad Bio Lnk9", 10, 1);
    EXPECT_EQ(s.Copys().Add("Lnk9")->LinkName, "New Copy Lnk9");
}

TEST(FacilityCollectionTest, CopyAcrossScenariosUnderATakenIdFailsWithoutChange)
{
    RainmereClass pre, post;
    auto source = pre.FilterStrips().Add("Lnk1");
    post.FilterStrips().Add("Lnk1");
    EXPECT_THROW(post.FilterStrips().Copy(*source, "Lnk1"), DuplicateKey);
    EXPECT_EQ(post.FilterStrips().Count(), 1);
    EXPECT_EQ(post.FilterStrips().Item("Lnk1")->LinkName, "New Filter Strip Lnk1");
    auto copy = post.FilterStrips().Copy(*source, "Lnk2");
    EXPECT_EQ(copy->LinkName, "Copy of New Filter Strip Lnk1");
}

TEST(FacilityRecordTest, CreationNameIsNewUntilAddRenamesIt)
{
    EXPECT_EQ(Structure().LinkName, "New");
    EXPECT_EQ(InfiltTrench().LinkName, "New");
    EXPECT_EQ(UserRatingTable().LinkName, "New User Rating");
    EXPECT_EQ(Flowfork().LinkName, "New");
    EXPECT_EQ(Copy().LinkName, "");
}

}  // namespace
}  // namespace rainmere
