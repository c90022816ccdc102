// Link record: defaults, outlets, stage-storage-discharge table, water levels,
// volume and water-quality groups, clearing and copying.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace rainmere {
namespace {

struct Scalars {
    float infilt, ratioInfilt, filter, ratioFilter, overflow, ratioOverflow, inflow, inflowPPT, out1, out2;
    float daily91, on, off, imperv, outwash, wq2, infiltTime, orifice, h, l, ratio, wq100, q;
};

Scalars Read(const Link& link)
{
    Scalars s{};
    link.GetInfiltStats(s.inflow, s.inflowPPT, s.infilt, s.out1, s.out2, s.ratioInfilt);
    float infiltAgain = 0;
    link.GetFilterStats(infiltAgain, s.filter, s.ratioFilter, s.overflow, s.ratioOverflow);
    EXPECT_EQ(infiltAgain, s.infilt);
    link.GetWQStats(s.imperv, s.outwash, s.daily91, s.on, s.off, s.wq2, s.infiltTime);
    link.GetWQSplitter(s.orifice, s.h, s.l, s.ratio, s.wq100, s.q);
    return s;
}

TEST(LinkTest, NewLinkDefaults)
{
    Link link;
    EXPECT_EQ(link.NoDownstreamLinks, 0);
    EXPECT_EQ(link.LinkType, 0);
    EXPECT_EQ(link.RouteStatus, 0);
    EXPECT_EQ(link.POCStatus, 0);
    EXPECT_FALSE(link.StatsComputedInflow || link.StatsComputedOutflow1 || link.StatsComputedWSEL ||
                 link.StatsComputedWQ || link.StatsComputedWQDischarge || link.StatsComputedInfilt ||
                 link.StatsComputedFilter || link.StatsSeasonComputed || link.StatsLP3Computed ||
                 link.StatsSeasonLP3Computed || link.TSExpanded);
    DownstreamArray down{"x", "x", "x", "x"};
    link.GetDownstreamConnections(down);
    EXPECT_EQ(down, (DownstreamArray{"", "", "", ""}));
    int32_t rows = -1;
    SSDColumn a{}, b{}, c{}, d{}, e{};
    link.GetSSDTable(rows, a, b, c, d, e);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(a, SSDColumn{});

    const Scalars s = Read(link);
    EXPECT_EQ(s.orifice, 6.0f);
    EXPECT_EQ(s.q, 0.0f);
    EXPECT_EQ(s.imperv, 0.0f);
    EXPECT_EQ(s.outwash, 0.0f);
    QuantileArray wl{};
    float maxWSEL = -1;
    link.GetWLQuantileStats(wl, maxWSEL);
    EXPECT_EQ(maxWSEL, 0.0f);
    for (float value :
         {s.infilt, s.ratioInfilt, s.filter, s.ratioFilter, s.overflow, s.ratioOverflow, s.inflow, s.inflowPPT, s.out1,
          s.out2, s.daily91, s.on, s.off, s.wq2, s.infiltTime, s.h, s.l, s.ratio, s.wq100}) {
        EXPECT_EQ(value, -99.0f);
    }
}

TEST(LinkTest, SetDownstreamStoresOnlyTheOutletsInUse)
{
    Link link;
    link.NoDownstreamLinks = 2;
    link.SetDownstreamConnections({"Lnk8", "Lnk9", "", ""});
    link.NoDownstreamLinks = 1;
    link.SetDownstreamConnections({"Lnk3", "Lnk4", "", ""});
    DownstreamArray down{};
    link.GetDownstreamConnections(down);
    EXPECT_EQ(down, (DownstreamArray{"Lnk3", "Lnk9", "", ""}));

    link.NoDownstreamLinks = 5;
    EXPECT_THROW(link.SetDownstreamConnections({"a", "b", "c", "d"}), OutOfRange);
    link.GetDownstreamConnections(down);
    EXPECT_EQ(down[0], "Lnk3");
}

TEST(LinkTest, SSDTableKeepsAllHundredRowsWhateverTheCount)
{
    Link link;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infilt{};
    for (int r = 0; r < SSDTableRows; ++r) {
        stage[r] = 100.0f + r;
        area[r] = 0.1f * r;
        storage[r] = 0.2f * r;
        discharge[r] = 0.3f * r;
        infilt[r] = 0.4f * r;
    }
    link.SetSSDTable(12, stage, area, storage, discharge, infilt);
    int32_t rows = 0;
    SSDColumn s{}, a{}, st{}, d{}, i{};
    link.GetSSDTable(rows, s, a, st, d, i);
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(s, stage);
    EXPECT_EQ(a, area);
    EXPECT_EQ(st, storage);
    EXPECT_EQ(d, discharge);
    EXPECT_EQ(i, infilt);
    EXPECT_THROW(link.SetSSDTable(101, stage, area, storage, discharge, infilt), OutOfRange);
    EXPECT_THROW(link.SetSSDTable(-1, stage, area, storage, discharge, infilt), OutOfRange);
    link.GetSSDTable(rows, s, a, st, d, i);
    EXPECT_EQ(rows, 12);
}

TEST(LinkTest, WaterLevelSeriesRoundTripsAndIsCapped)
{
    Link link;
    std::vector<float> wl{101.5f, 102.25f}, ranked{102.25f, 101.5f}, plot{3.0f, 1.5f};
    std::vector<int32_t> year{1990, 1991}, month{11, 2}, day{3, 14};
    link.SetWLFrqStats(2, wl, year, month, day, ranked, plot);
    std::vector<float> w(MaxWLRows), r(MaxWLRows), p(MaxWLRows);
    std::vector<int32_t> y(MaxWLRows), m(MaxWLRows), d(MaxWLRows);
    int32_t count = 0;
    link.GetWLFrqStats(count, w, y, m, d, r, p);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(w[1], 102.25f);
    EXPECT_EQ(y[1], 1991);
    EXPECT_EQ(m[1], 2);
    EXPECT_EQ(d[1], 14);
    EXPECT_EQ(r[0], 102.25f);
    EXPECT_EQ(p[0], 3.0f);

    std::vector<float> big(MaxWLRows + 1);
    std::vector<int32_t> bigI(MaxWLRows + 1);
    EXPECT_THROW(link.SetWLFrqStats(MaxWLRows + 1, big, bigI, bigI, bigI, big, big), OutOfRange);

    QuantileArray q{};
    q.fill(104.0f);
    link.SetWLQuantileStats(q, 104.5f);
    QuantileArray qOut{};
    float maxWSEL = 0;
    link.GetWLQuantileStats(qOut, maxWSEL);
    EXPECT_EQ(qOut, q);
    EXPECT_EQ(maxWSEL, 104.5f);
}

TEST(LinkTest, InfiltratedVolumeIsOneValueSharedByBothGroups)
{
    Link link;
    link.SetFilterStats(1.5f, 3.0f, 0.3f, 4.0f, 0.4f);
    link.SetInfiltStats(10.0f, 11.0f, 2.0f, 4.0f, 1.0f, 0.2f);
    float infilt = 0, filter = 0, ratioFilter = 0, overflow = 0, ratioOverflow = 0;
    link.GetFilterStats(infilt, filter, ratioFilter, overflow, ratioOverflow);
    EXPECT_EQ(infilt, 2.0f);
    EXPECT_EQ(filter, 3.0f);
    EXPECT_EQ(ratioOverflow, 0.4f);
    float inflow = 0, inflowPPT = 0, infiltAgain = 0, out1 = 0, out2 = 0, ratio = 0;
    link.GetInfiltStats(inflow, inflowPPT, infiltAgain, out1, out2, ratio);
    EXPECT_EQ(infiltAgain, 2.0f);
    EXPECT_EQ(inflowPPT, 11.0f);
    EXPECT_EQ(ratio, 0.2f);
}

TEST(LinkTest, WaterQualityGroupsRoundTrip)
{
    Link link;
    link.SetWQStats(0.6f, 0.1f, 900.0f, 0.5f, 0.7f, 2.5f, 30.0f);
    link.SetWQSplitter(8.0f, 1.5f, 12.0f, 2.25f, 40.0f, 3.0f);
    const Scalars s = Read(link);
    EXPECT_EQ(s.imperv, 0.6f);
    EXPECT_EQ(s.outwash, 0.1f);
    EXPECT_EQ(s.daily91, 900.0f);
    EXPECT_EQ(s.on, 0.5f);
    EXPECT_EQ(s.off, 0.7f);
    EXPECT_EQ(s.wq2, 2.5f);
    EXPECT_EQ(s.infiltTime, 30.0f);
    EXPECT_EQ(s.orifice, 8.0f);
    EXPECT_EQ(s.h, 1.5f);
    EXPECT_EQ(s.l, 12.0f);
    EXPECT_EQ(s.ratio, 2.25f);
    EXPECT_EQ(s.wq100, 40.0f);
    EXPECT_EQ(s.q, 3.0f);
}

TEST(LinkTest, ClearFRQDurStatsFollowsTheClearingTable)
{
    Link link;
    link.SetInfiltStats(10.0f, 11.0f, 2.0f, 4.0f, 1.0f, 0.2f);
    link.SetFilterStats(2.0f, 3.0f, 0.3f, 4.0f, 0.4f);
    link.SetWQStats(0.6f, 0.1f, 900.0f, 0.5f, 0.7f, 2.5f, 30.0f);
    link.SetWQSplitter(8.0f, 1.5f, 12.0f, 2.25f, 40.0f, 3.0f);
    QuantileArray q{};
    q.fill(104.0f);
    link.SetWLQuantileStats(q, 104.5f);
    std::vector<float> wl{101.0f};
    std::vector<int32_t> ymd{1};
    link.SetWLFrqStats(1, wl, ymd, ymd, ymd, wl, wl);
    LP3Array lp3{};
    lp3.fill(5.0f);
    link.SetLP3Stats(2, lp3, lp3, lp3, lp3, lp3, 1.0f, 0.1f);
    SSDColumn col{};
    col.fill(2.0f);
    link.SetSSDTable(7, col, col, col, col, col);
    link.NoDownstreamLinks = 1;
    link.SetDownstreamConnections({"Lnk2", "", "", ""});
    for (bool* flag :
         {&link.StatsComputedInflow, &link.StatsComputedOutflow1, &link.StatsComputedOutflow2,
          &link.StatsComputedOutflow3, &link.StatsComputedOutflow4, &link.StatsComputedWSEL, &link.StatsComputedWQ,
          &link.StatsComputedWQDischarge, &link.StatsComputedInfilt, &link.StatsComputedFilter,
          &link.StatsSeasonComputed, &link.StatsSeasonComputedInflow, &link.StatsSeasonComputedOutflow1,
          &link.StatsSeasonComputedOutflow2, &link.StatsSeasonComputedOutflow3, &link.StatsSeasonComputedOutflow4,
          &link.StatsLP3Computed, &link.StatsSeasonLP3Computed, &link.TSExpanded}) {
        *flag = true;
    }

    link.ClearFRQDurStats();

    for (bool flag :
         {link.StatsComputedInflow, link.StatsComputedOutflow1, link.StatsComputedOutflow2, link.StatsComputedOutflow3,
          link.StatsComputedOutflow4, link.StatsComputedWSEL, link.StatsComputedWQ, link.StatsComputedWQDischarge,
          link.StatsComputedInfilt, link.StatsComputedFilter, link.StatsSeasonComputed, link.StatsSeasonComputedInflow,
          link.StatsSeasonComputedOutflow1, link.StatsSeasonComputedOutflow2, link.StatsSeasonComputedOutflow3,
          link.StatsSeasonComputedOutflow4}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(link.StatsLP3Computed);
    EXPECT_TRUE(link.StatsSeasonLP3Computed);
    EXPECT_TRUE(link.TSExpanded);

    const Scalars s = Read(link);
    // Kept: the inflow and outflow volumes and the upstream shares.
    EXPECT_EQ(s.inflow, 10.0f);
    EXPECT_EQ(s.out1, 4.0f);
    EXPECT_EQ(s.out2, 1.0f);
    EXPECT_EQ(s.imperv, 0.6f);
    EXPECT_EQ(s.outwash, 0.1f);
    // Reset.
    EXPECT_EQ(s.orifice, 6.0f);
    EXPECT_EQ(s.q, -99.0f);
    for (float value : {s.infilt, s.ratioInfilt, s.filter, s.ratioFilter, s.overflow, s.ratioOverflow, s.inflowPPT,
                        s.daily91, s.on, s.off, s.wq2, s.infiltTime, s.h, s.l, s.ratio, s.wq100}) {
        EXPECT_EQ(value, -99.0f);
    }
    QuantileArray qOut{};
    float maxWSEL = -1;
    link.GetWLQuantileStats(qOut, maxWSEL);
    EXPECT_EQ(qOut, QuantileArray{});
    EXPECT_EQ(maxWSEL, 0.0f);
    int32_t count = -1;
    std::vector<float> w(1);
    std::vector<int32_t> i(1);
    link.GetWLFrqStats(count, w, i, i, i, w, w);
    EXPECT_EQ(count, 0);

    LP3Array a{}, p{}, b{}, u{}, l{};
    float low = 0, frac = 0;
    link.GetLP3Stats(2, a, p, b, u, l, low, frac);
    EXPECT_EQ(b, lp3);
    int32_t rows = 0;
    SSDColumn c1{}, c2{}, c3{}, c4{}, c5{};
    link.GetSSDTable(rows, c1, c2, c3, c4, c5);
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(c1, col);
    DownstreamArray down{};
    link.GetDownstreamConnections(down);
    EXPECT_EQ(down[0], "Lnk2");
}

TEST(LinksTest, CopyTakesTypeAndOutletCountOnly)
{
    RainmereClass scenario;
    auto source = scenario.Links().Add("");
    source->LinkType = LinkTypeFlowfork;
    source->NoDownstreamLinks = 2;
    source->LinkName = "Splitter A";
    source->SetDownstreamConnections({"Lnk5", "Lnk6", "", ""});
    source->IconLinkX = 3.0f;
    source->POCStatus = 2;
    source->StatsComputedOutflow1 = true;
    SSDColumn col{};
    col.fill(1.0f);
    source->SetSSDTable(5, col, col, col, col, col);

    auto copy = scenario.Links().Copy(*source);
    EXPECT_EQ(copy->ID(), "Lnk2");
    EXPECT_EQ(copy->LinkType, LinkTypeFlowfork);
    EXPECT_EQ(copy->NoDownstreamLinks, 2);
    EXPECT_EQ(copy->LinkName, "Copy of Splitter A");
    DownstreamArray down{};
    copy->GetDownstreamConnections(down);
    EXPECT_EQ(down, (DownstreamArray{"", "", "", ""}));
    EXPECT_EQ(copy->IconLinkX, 0.0f);
    EXPECT_EQ(copy->POCStatus, 0);
    EXPECT_FALSE(copy->StatsComputedOutflow1);
    int32_t rows = -1;
    copy->GetSSDTable(rows, col, col, col, col, col);
    EXPECT_EQ(rows, 0);
}

TEST(LinksTest, CopyFromTheOtherScenario)
{
    RainmereClass pre, post;
    auto source = pre.Links().Add("");
    source->LinkName = "Pond";
    source->LinkType = LinkTypeStructure;
    post.Links().Add("");
    auto copy = post.Links().Copy(*source);
    EXPECT_EQ(copy->ID(), "Lnk2");
    EXPECT_EQ(pre.Links().Count(), 1);
    EXPECT_EQ(post.Links().Count(), 2);
}

}  // namespace
}  // namespace rainmere
