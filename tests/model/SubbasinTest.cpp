// Subbasin record: land-use areas and switches, the flow statistics stores, clearing
// and copying.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace rainmere {
namespace {

std::shared_ptr<ModelContext> Counts(int16_t perv, int16_t imp)
{
    auto context = std::make_shared<ModelContext>();
    context->NoPerlnds = perv;
    context->NoImplnds = imp;
    return context;
}

TEST(SubbasinTest, NewSubbasinDefaults)
{
    Subbasin sub;
    EXPECT_EQ(sub.NoDownstreamLinks, 1);
    EXPECT_EQ(sub.DAFileFieldNo, 0);
    EXPECT_EQ(sub.POCStatus, 0);
    EXPECT_FALSE(sub.StatsComputedOutflow1);
    EXPECT_FALSE(sub.StatsSeasonComputedOutflow1);
    EXPECT_FALSE(sub.StatsLP3Computed);
    EXPECT_FALSE(sub.StatsLP3SeasonComputed);
    EXPECT_FALSE(sub.TSExpanded);
    EXPECT_EQ(sub.AreaTot(), 0.0f);
    EXPECT_EQ(sub.SubbasintoLink, "");
    std::vector<float> perv(MaxPerlnds, -1.0f), imp(MaxImplnds, -1.0f);
    sub.GetArea(perv, imp);
    for (int k = 0; k < sub.NoPerlnds(); ++k)
        EXPECT_EQ(perv[k], 0.0f);
    std::vector<PerlndComponentRow> components(MaxPerlnds);
    sub.GetPerlndComponents(components);
    EXPECT_EQ(components[0], (PerlndComponentRow{0, 0, 0}));
}

TEST(SubbasinTest, SetAreaSumsTypesInUseAndLeavesTheOthers)
{
    auto context = Counts(3, 2);
    Subbasin sub(context);
    sub.SetArea(std::vector<float>{9.0f, 9.0f, 9.0f}, std::vector<float>{5.0f, 5.0f});

    context->NoPerlnds = 2;
    context->NoImplnds = 1;
    sub.SetArea(std::vector<float>{1.5f, 2.25f}, std::vector<float>{0.75f});
    EXPECT_FLOAT_EQ(sub.AreaTot(), 4.5f);

    context->NoPerlnds = 3;
    context->NoImplnds = 2;
    std::vector<float> perv(3), imp(2);
    sub.GetArea(perv, imp);
    EXPECT_EQ(perv, (std::vector<float>{1.5f, 2.25f, 9.0f}));
    EXPECT_EQ(imp, (std::vector<float>{0.75f, 5.0f}));
}

TEST(SubbasinTest, AreaSumIsHeldInSinglePrecisionAfterEachAddition)
{
    auto context = Counts(3, 0);
    Subbasin sub(context);
    const std::vector<float> areas{16777216.0f, 1.0f, 1.0f};
    sub.SetArea(areas, std::vector<float>{});
    // In single precision 2^24 + 1 rounds back to 2^24 at each step.
    EXPECT_EQ(sub.AreaTot(), 16777216.0f);
}

TEST(SubbasinTest, LandTypeCountsAndArrayRoomAreCheckedAtTheBoundary)
{
    auto context = Counts(101, 1);
    Subbasin sub(context);
    std::vector<float> perv(200), imp(50);
    EXPECT_THROW(sub.SetArea(perv, imp), OutOfRange);
    context->NoPerlnds = 11;
    context->NoImplnds = 51;
    EXPECT_THROW(sub.GetArea(perv, imp), OutOfRange);
    context->NoImplnds = 1;
    std::vector<float> shortPerv(10);
    EXPECT_THROW(sub.SetArea(shortPerv, imp), OutOfRange);
    EXPECT_THROW(sub.SetGWI(shortPerv), OutOfRange);
    EXPECT_EQ(sub.AreaTot(), 0.0f);
}

TEST(SubbasinTest, ComponentsAndRechargeRoundTrip)
{
    auto context = Counts(2, 2);
    Subbasin sub(context);
    sub.SetPerlndComponents(std::vector<PerlndComponentRow>{{1, 0, 1}, {0, 1, 1}});
    sub.SetImplndComponents(std::vector<float>{1, 0});
    sub.SetGWI(std::vector<float>{0.5f, 0.25f});
    sub.GWITotal = 0.75f;
    std::vector<PerlndComponentRow> perv(2);
    std::vector<float> imp(2), gwi(2);
    sub.GetPerlndComponents(perv);
    sub.GetImplndComponents(imp);
    sub.GetGWI(gwi);
    EXPECT_EQ(perv[0], (PerlndComponentRow{1, 0, 1}));
    EXPECT_EQ(perv[1], (PerlndComponentRow{0, 1, 1}));
    EXPECT_EQ(imp, (std::vector<float>{1, 0}));
    EXPECT_EQ(gwi, (std::vector<float>{0.5f, 0.25f}));
}

// A filled annual-maximum series of n rows for one element.
struct AmsRows {
    explicit AmsRows(int n, float base) : peak(n), ranked(n), plot(n), year(n), month(n), day(n), hour(n)
    {
        for (int i = 0; i < n; ++i) {
            peak[i] = base + i;
            ranked[i] = base + 100 + i;
            plot[i] = 0.5f + i;
            year[i] = 1950 + i;
            month[i] = 1 + i % 12;
            day[i] = 1 + i % 28;
            hour[i] = i % 24;
        }
    }
    std::vector<float> peak, ranked, plot;
    std::vector<int32_t> year, month, day, hour;
};

TEST(FlowStatisticsTest, AnnualMaximaRoundTripPerSeries)
{
    Subbasin sub;
    AmsRows rows(3, 10.0f);
    sub.SetFloodFrequencyAMS(2, 3, rows.peak, rows.year, rows.month, rows.day, rows.hour, rows.ranked, rows.plot);

    AmsRows out(MaxAMSRows, -5.0f);
    int32_t count = -1;
    sub.GetFloodFrequencyAMS(2, count, out.peak, out.year, out.month, out.day, out.hour, out.ranked, out.plot);
    EXPECT_EQ(count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out.peak[i], rows.peak[i]);
        EXPECT_EQ(out.year[i], rows.year[i]);
        EXPECT_EQ(out.hour[i], rows.hour[i]);
        EXPECT_EQ(out.ranked[i], rows.ranked[i]);
        EXPECT_EQ(out.plot[i], rows.plot[i]);
    }
    EXPECT_EQ(out.peak[3], -5.0f + 3) << "rows past the count stay as the caller had them";

    sub.GetFloodFrequencyAMS(1, count, out.peak, out.year, out.month, out.day, out.hour, out.ranked, out.plot);
    EXPECT_EQ(count, 0) << "another series holds nothing";
}

TEST(FlowStatisticsTest, CountZeroTouchesNoCallerRow)
{
    Link link;
    std::vector<float> none;
    std::vector<int32_t> noneI;
    link.SetFloodFrequencyAMS(1, 0, none, noneI, noneI, noneI, noneI, none, none);
    AmsRows out(5, 7.0f);
    int32_t count = -1;
    link.GetFloodFrequencyAMS(1, count, out.peak, out.year, out.month, out.day, out.hour, out.ranked, out.plot);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(out.peak[0], 7.0f);
}

TEST(FlowStatisticsTest, CapacitiesAndSeriesNumbersAreRefusedBeforeAnythingIsStored)
{
    Link link;
    AmsRows stored(4, 1.0f);
    link.SetFloodFrequencyAMS(2, 4, stored.peak, stored.year, stored.month, stored.day, stored.hour, stored.ranked,
                              stored.plot);

    AmsRows big(MaxAMSRows + 1, 1.0f);
    EXPECT_THROW(link.SetFloodFrequencyAMS(2, MaxAMSRows + 1, big.peak, big.year, big.month, big.day, big.hour,
                                           big.ranked, big.plot),
                 OutOfRange);
    EXPECT_THROW(
        link.SetFloodFrequencyAMS(2, -1, big.peak, big.year, big.month, big.day, big.hour, big.ranked, big.plot),
        OutOfRange);
    AmsRows shortRows(2, 1.0f);
    EXPECT_THROW(link.SetFloodFrequencyAMS(2, 3, shortRows.peak, shortRows.year, shortRows.month, shortRows.day,
                                           shortRows.hour, shortRows.ranked, shortRows.plot),
                 OutOfRange);
    for (int16_t series : {0, 8}) {
        EXPECT_THROW(link.SetFloodFrequencyAMS(series, 1, big.peak, big.year, big.month, big.day, big.hour, big.ranked,
                                               big.plot),
                     OutOfRange);
        QuantileArray q{};
        float max = 0;
        EXPECT_THROW(link.GetFloodPeakValues(series, q, max), OutOfRange);
    }

    int32_t count = 0;
    AmsRows out(MaxAMSRows, 0.0f);
    link.GetFloodFrequencyAMS(2, count, out.peak, out.year, out.month, out.day, out.hour, out.ranked, out.plot);
    EXPECT_EQ(count, 4) << "the refused Sets left the store as it was";
    AmsRows tooSmall(3, 0.0f);
    EXPECT_THROW(link.GetFloodFrequencyAMS(2, count, tooSmall.peak, tooSmall.year, tooSmall.month, tooSmall.day,
                                           tooSmall.hour, tooSmall.ranked, tooSmall.plot),
                 OutOfRange);

    // The partial-duration store holds up to 2000 rows.
    std::vector<float> pds(MaxPDSRows + 1, 1.0f);
    std::vector<int32_t> pdsI(MaxPDSRows + 1, 1);
    link.SetFloodFrequencyPDS(7, MaxPDSRows, pds, pdsI, pdsI, pdsI, pds, pds);
    EXPECT_THROW(link.SetFloodFrequencyPDS(7, MaxPDSRows + 1, pds, pdsI, pdsI, pdsI, pds, pds), OutOfRange);
    link.GetFloodFrequencyPDS(7, count, pds, pdsI, pdsI, pdsI, pds, pds);
    EXPECT_EQ(count, MaxPDSRows);
}

TEST(FlowStatisticsTest, DurationStepIsSharedAndTheLastSetWins)
{
    Subbasin sub;
    DurationArray flow1{}, ep1{}, flow2{}, ep2{};
    for (int level = 0; level < DurationLevels; ++level) {
        flow1[level] = 0.5f * level;
        ep1[level] = 1.0f / (level + 1);
        flow2[level] = 0.8f * level;
        ep2[level] = 2.0f / (level + 2);
    }
    sub.SetDurStats(2, 0.5f, flow1, ep1);
    sub.SetDurStats2(2, 0.8f, flow2, ep2);
    float step = 0;
    DurationArray flow{}, ep{};
    sub.GetDurStats(2, step, flow, ep);
    EXPECT_EQ(step, 0.8f);
    EXPECT_EQ(flow, flow1);
    EXPECT_EQ(ep, ep1);
    sub.GetDurStats2(2, step, flow, ep);
    EXPECT_EQ(flow, flow2);
    EXPECT_EQ(ep[200], ep2[200]);
}

TEST(FlowStatisticsTest, QuantilesLMomentsAndLP3RoundTrip)
{
    Link link;
    QuantileArray q{};
    LMOMArray lmom{};
    LP3Array aep{}, pp{}, best{}, upper{}, lower{};
    for (int i = 0; i < QuantileCount; ++i)
        q[i] = 10.0f * (i + 1);
    for (int i = 0; i < LMOMCount; ++i)
        lmom[i] = 0.1f * (i + 1);
    for (int i = 0; i < LP3Rows; ++i) {
        aep[i] = 0.01f * (i + 1);
        pp[i] = 0.02f * (i + 1);
        best[i] = 3.0f * i;
        upper[i] = 4.0f * i;
        lower[i] = 2.0f * i;
    }
    link.SetFloodPeakValues(3, q, 99999.0f);
    link.SetFloodPeakLMOMStats(3, lmom);
    link.SetLP3Stats(3, aep, pp, best, upper, lower, 0.25f, 0.1f);

    QuantileArray qOut{};
    LMOMArray lmomOut{};
    LP3Array a{}, p{}, b{}, u{}, l{};
    float flowMax = 0, low = 0, frac = 0;
    link.GetFloodPeakValues(3, qOut, flowMax);
    link.GetFloodPeakLMOMStats(3, lmomOut);
    link.GetLP3Stats(3, a, p, b, u, l, low, frac);
    EXPECT_EQ(qOut, q);
    EXPECT_EQ(flowMax, 99999.0f);
    EXPECT_EQ(lmomOut, lmom);
    EXPECT_EQ(a, aep);
    EXPECT_EQ(p, pp);
    EXPECT_EQ(b, best);
    EXPECT_EQ(u, upper);
    EXPECT_EQ(l, lower);
    EXPECT_EQ(low, 0.25f);
    EXPECT_EQ(frac, 0.1f);
}

TEST(SubbasinTest, ClearFRQDurStatsEmptiesTheStoresButKeepsLogPearson)
{
    Subbasin sub;
    AmsRows rows(5, 3.0f);
    sub.SetFloodFrequencyAMS(2, 5, rows.peak, rows.year, rows.month, rows.day, rows.hour, rows.ranked, rows.plot);
    sub.SetFloodFrequencyPDS(2, 5, rows.peak, rows.year, rows.month, rows.day, rows.ranked, rows.plot);
    QuantileArray q{};
    q.fill(4.0f);
    sub.SetFloodPeakValues(2, q, 9.0f);
    sub.SetFloodPeakLMOMStats(2, LMOMArray{1, 2, 3, 4, 5});
    DurationArray d{};
    d.fill(1.0f);
    sub.SetDurStats(2, 0.5f, d, d);
    sub.SetDurStats2(2, 0.5f, d, d);
    LP3Array lp3{};
    lp3.fill(7.0f);
    sub.SetLP3Stats(2, lp3, lp3, lp3, lp3, lp3, 1.0f, 0.5f);
    sub.StatsComputedOutflow1 = true;
    sub.StatsSeasonComputedOutflow1 = true;
    sub.StatsLP3Computed = true;
    sub.StatsLP3SeasonComputed = true;
    sub.TSExpanded = true;

    sub.ClearFRQDurStats();

    EXPECT_FALSE(sub.StatsComputedOutflow1);
    EXPECT_FALSE(sub.StatsSeasonComputedOutflow1);
    EXPECT_TRUE(sub.StatsLP3Computed);
    EXPECT_TRUE(sub.StatsLP3SeasonComputed);
    EXPECT_TRUE(sub.TSExpanded);

    int32_t count = -1;
    sub.GetFloodFrequencyAMS(2, count, rows.peak, rows.year, rows.month, rows.day, rows.hour, rows.ranked, rows.plot);
    EXPECT_EQ(count, 0);
    sub.GetFloodFrequencyPDS(2, count, rows.peak, rows.year, rows.month, rows.day, rows.ranked, rows.plot);
    EXPECT_EQ(count, 0);
    float flowMax = -1;
    sub.GetFloodPeakValues(2, q, flowMax);
    EXPECT_EQ(q, QuantileArray{});
    EXPECT_EQ(flowMax, 0.0f);
    LMOMArray lmom{};
    sub.GetFloodPeakLMOMStats(2, lmom);
    EXPECT_EQ(lmom, LMOMArray{});
    float step = -1;
    sub.GetDurStats(2, step, d, d);
    EXPECT_EQ(step, 0.0f);
    EXPECT_EQ(d, DurationArray{});
    sub.GetDurStats2(2, step, d, d);
    EXPECT_EQ(d, DurationArray{});

    LP3Array a{}, p{}, b{}, u{}, l{};
    float low = 0, frac = 0;
    sub.GetLP3Stats(2, a, p, b, u, l, low, frac);
    EXPECT_EQ(b, lp3);
    EXPECT_EQ(low, 1.0f);
    EXPECT_EQ(frac, 0.5f);
}

// Both record kinds clear the same stores, and they clear them in every series, not only
// in the one that carries a subbasin's runoff or a link's point of compliance.
template <class Record>
class ClearEverySeriesTest : public testing::Test {};
using StatisticsRecords = testing::Types<Subbasin, Link>;
TYPED_TEST_SUITE(ClearEverySeriesTest, StatisticsRecords);

TYPED_TEST(ClearEverySeriesTest, ClearFRQDurStatsZeroesEveryStoreOfEverySeriesButLogPearson)
{
    TypeParam record;
    for (int16_t series = 1; series <= SeriesCount; ++series) {
        AmsRows rows(4, 2.0f * series);
        record.SetFloodFrequencyAMS(series, 4, rows.peak, rows.year, rows.month, rows.day, rows.hour, rows.ranked,
                                    rows.plot);
        record.SetFloodFrequencyPDS(series, 4, rows.peak, rows.year, rows.month, rows.day, rows.ranked, rows.plot);
        QuantileArray q{};
        q.fill(3.0f);
        record.SetFloodPeakValues(series, q, 8.0f);
        record.SetFloodPeakLMOMStats(series, LMOMArray{1, 2, 3, 4, 5});
        DurationArray d{};
        d.fill(0.25f);
        record.SetDurStats(series, 0.5f, d, d);
        record.SetDurStats2(series, 0.8f, d, d);
        LP3Array lp3{};
        lp3.fill(6.0f);
        record.SetLP3Stats(series, lp3, lp3, lp3, lp3, lp3, 1.5f, 0.125f);
    }

    record.ClearFRQDurStats();

    for (int16_t series = 1; series <= SeriesCount; ++series) {
        AmsRows out(4, -1.0f);
        int32_t count = -1;
        record.GetFloodFrequencyAMS(series, count, out.peak, out.year, out.month, out.day, out.hour, out.ranked,
                                    out.plot);
        EXPECT_EQ(count, 0) << series;
        count = -1;
        record.GetFloodFrequencyPDS(series, count, out.peak, out.year, out.month, out.day, out.ranked, out.plot);
        EXPECT_EQ(count, 0) << series;
        QuantileArray q{};
        q.fill(-1.0f);
        float flowMax = -1.0f;
        record.GetFloodPeakValues(series, q, flowMax);
        EXPECT_EQ(q, QuantileArray{}) << series;
        EXPECT_EQ(flowMax, 0.0f) << series;
        LMOMArray lmom{1, 1, 1, 1, 1};
        record.GetFloodPeakLMOMStats(series, lmom);
        EXPECT_EQ(lmom, LMOMArray{}) << series;
        DurationArray flows{}, probabilities{};
        float step = -1.0f;
        record.GetDurStats(series, step, flows, probabilities);
        EXPECT_EQ(step, 0.0f) << series;
        EXPECT_EQ(flows, DurationArray{}) << series;
        EXPECT_EQ(probabilities, DurationArray{}) << series;
        record.GetDurStats2(series, step, flows, probabilities);
        EXPECT_EQ(flows, DurationArray{}) << series;
        EXPECT_EQ(probabilities, DurationArray{}) << series;

        LP3Array aep{}, plot{}, best{}, upper{}, lower{};
        float low = 0.0f, fraction = 0.0f;
        record.GetLP3Stats(series, aep, plot, best, upper, lower, low, fraction);
        LP3Array six{};
        six.fill(6.0f);
        EXPECT_EQ(best, six) << series;
        EXPECT_EQ(lower, six) << series;
        EXPECT_EQ(low, 1.5f) << series;
        EXPECT_EQ(fraction, 0.125f) << series;
    }
}

TEST(SubbasinsTest, CopyTakesAreasAndSwitchesOnly)
{
    RainmereClass scenario;
    auto source = scenario.Subbasins().Add("");
    source->SubbasinName = "North";
    std::vector<float> perv(MaxPerlnds, 0.0f), imp(MaxImplnds, 0.0f);
    perv[0] = 3.2f;
    source->SetArea(perv, imp);
    std::vector<PerlndComponentRow> comps(MaxPerlnds, PerlndComponentRow{1, 1, 0});
    source->SetPerlndComponents(comps);
    std::vector<float> impComps(MaxImplnds, 1.0f);
    source->SetImplndComponents(impComps);
    source->SubbasintoLink = "Lnk4";
    source->IconSubbasinX = 12.0f;
    source->POCStatus = 2;
    source->StatsComputedOutflow1 = true;
    source->SetGWI(std::vector<float>(MaxPerlnds, 0.3f));
    QuantileArray q{};
    q.fill(5.0f);
    source->SetFloodPeakValues(2, q, 6.0f);

    auto copy = scenario.Subbasins().Copy(*source);
    EXPECT_EQ(copy->ID(), "Sub2");
    EXPECT_EQ(copy->SubbasinName, "Copy of North");
    EXPECT_FLOAT_EQ(copy->AreaTot(), 3.2f);
    std::vector<float> outPerv(MaxPerlnds), outImp(MaxImplnds), gwi(MaxPerlnds);
    copy->GetArea(outPerv, outImp);
    EXPECT_EQ(outPerv[0], 3.2f);
    std::vector<PerlndComponentRow> outComps(MaxPerlnds);
    copy->GetPerlndComponents(outComps);
    EXPECT_EQ(outComps[0], (PerlndComponentRow{1, 1, 0}));
    std::vector<float> outImpComps(MaxImplnds);
    copy->GetImplndComponents(outImpComps);
    EXPECT_EQ(outImpComps[0], 1.0f);

    EXPECT_EQ(copy->SubbasintoLink, "");
    EXPECT_EQ(copy->IconSubbasinX, 0.0f);
    EXPECT_EQ(copy->POCStatus, 0);
    EXPECT_FALSE(copy->StatsComputedOutflow1);
    copy->GetGWI(gwi);
    EXPECT_EQ(gwi[0], 0.0f);
    float flowMax = -1;
    copy->GetFloodPeakValues(2, q, flowMax);
    EXPECT_EQ(flowMax, 0.0f);
}

}  // namespace
}  // namespace rainmere
