// Season definitions and seasonal result records.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace rainmere {
namespace {

using namespace std::chrono;

TEST(SeasonStatsTest, NewCollectionHasTwelveInactiveWholeYearSeasons)
{
    RainmereClass scenario;
    SeasonStats& seasons = scenario.SeasonStats();
    EXPECT_EQ(seasons.SeasonsActive, 0);
    SeasonActiveArray active;
    active.fill(9);
    SeasonDateArray start{}, end{};
    seasons.GetSeasons(active, start, end);
    for (int s = 0; s < SeasonCount; ++s) {
        EXPECT_EQ(active[s], 0);
        EXPECT_EQ(start[s], year{1984} / October / 1);
        EXPECT_EQ(end[s], year{1984} / September / 30);
    }
}

TEST(SeasonStatsTest, SetSeasonsRoundTripsAndSurvivesDeletingEveryRecord)
{
    SeasonStats seasons;
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    seasons.GetSeasons(active, start, end);
    active[0] = 1;
    active[2] = 1;
    start[2] = year{1984} / December / 1;
    end[2] = year{1984} / February / 28;
    seasons.SetSeasons(active, start, end);
    seasons.SeasonsActive = 1;

    seasons.Add("Lnk1");
    seasons.Add("Sub2");
    seasons.Add("Lnk3");
    for (const SeasonStat& record : seasons)
        seasons.Delete(record.ID());
    EXPECT_EQ(seasons.Count(), 0);

    SeasonActiveArray a{};
    SeasonDateArray s{}, e{};
    seasons.GetSeasons(a, s, e);
    EXPECT_EQ(a, active);
    EXPECT_EQ(s, start);
    EXPECT_EQ(e, end);
    EXPECT_EQ(seasons.SeasonsActive, 1);
}

TEST(SeasonStatsTest, AddKeysByElementIdWithoutNumbering)
{
    SeasonStats seasons;
    auto record = seasons.Add("Lnk7");
    EXPECT_EQ(record->ID(), "Lnk7");
    EXPECT_EQ(record->LinkSubName, "New Lnk7");
    EXPECT_EQ(seasons.Item("Lnk7").get(), record.get());
    EXPECT_THROW(seasons.Add("Lnk7"), DuplicateKey);
    EXPECT_EQ(seasons.Count(), 1);
}

TEST(SeasonStatTest, StoresAreSeparatePerSeasonAndSeries)
{
    SeasonStat record;
    QuantileArray q{};
    q.fill(12.0f);
    record.SetFloodPeakValues(2, 1, q, 15.0f);
    QuantileArray out{};
    float max = -1;
    record.GetFloodPeakValues(2, 1, out, max);
    EXPECT_EQ(out, q);
    EXPECT_EQ(max, 15.0f);
    record.GetFloodPeakValues(2, 2, out, max);
    EXPECT_EQ(out, QuantileArray{});
    EXPECT_EQ(max, 0.0f);
    record.GetFloodPeakValues(3, 1, out, max);
    EXPECT_EQ(max, 0.0f);

    EXPECT_THROW(record.SetFloodPeakValues(13, 1, q, 1.0f), OutOfRange);
    EXPECT_THROW(record.SetFloodPeakValues(0, 1, q, 1.0f), OutOfRange);
    EXPECT_THROW(record.GetFloodPeakValues(1, 4, out, max), OutOfRange);
}

TEST(SeasonStatTest, PeakSeriesKeepHourAndMinute)
{
    SeasonStat record;
    std::vector<float> peak{5.5f, 4.5f}, ranked{5.5f, 4.5f}, plot{2.0f, 1.0f};
    std::vector<int32_t> year{2001, 2002}, month{12, 1}, day{5, 20}, hour{13, 7}, minute{45, 15};
    record.SetFloodFrequencyAMS(12, 3, 2, peak, year, month, day, hour, minute, ranked, plot);
    record.SetFloodFrequencyPDS(12, 3, 2, peak, year, month, day, hour, minute, ranked, plot);

    for (bool annual : {true, false}) {
        std::vector<float> p(MaxPDSRows), r(MaxPDSRows), pp(MaxPDSRows);
        std::vector<int32_t> y(MaxPDSRows), mo(MaxPDSRows), d(MaxPDSRows), h(MaxPDSRows), mi(MaxPDSRows);
        int32_t count = 0;
        if (annual)
            record.GetFloodFrequencyAMS(12, 3, count, p, y, mo, d, h, mi, r, pp);
        else
            record.GetFloodFrequencyPDS(12, 3, count, p, y, mo, d, h, mi, r, pp);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(h[0], 13);
        EXPECT_EQ(mi[0], 45);
        EXPECT_EQ(h[1], 7);
        EXPECT_EQ(mi[1], 15);
        EXPECT_EQ(p[1], 4.5f);
        EXPECT_EQ(pp[0], 2.0f);
    }

    std::vector<float> big(MaxAMSRows + 1);
    std::vector<int32_t> bigI(MaxAMSRows + 1);
    EXPECT_THROW(record.SetFloodFrequencyAMS(1, 1, MaxAMSRows + 1, big, bigI, bigI, bigI, bigI, bigI, big, big),
                 OutOfRange);
}

TEST(SeasonStatTest, DurationAndLogPearsonRoundTrip)
{
    SeasonStat record;
    DurationArray flow{}, ep{};
    for (int level = 0; level < DurationLevels; ++level) {
        flow[level] = 0.01f * level;
        ep[level] = 1.0f - 0.004f * level;
    }
    record.SetDurStats(4, 2, flow, ep);
    DurationArray f{}, e{};
    record.GetDurStats(4, 2, f, e);
    EXPECT_EQ(f, flow);
    EXPECT_EQ(e, ep);

    LP3Array a{}, b{};
    a.fill(0.5f);
    b.fill(2.0f);
    record.SetLP3Stats(6, 1, a, a, b, b, a, 0.3f, 0.05f);
    LP3Array o1{}, o2{}, o3{}, o4{}, o5{};
    float low = 0, frac = 0;
    record.GetLP3Stats(6, 1, o1, o2, o3, o4, o5, low, frac);
    EXPECT_EQ(o3, b);
    EXPECT_EQ(o5, a);
    EXPECT_EQ(low, 0.3f);
    EXPECT_EQ(frac, 0.05f);
}

}  // namespace
}  // namespace rainmere
