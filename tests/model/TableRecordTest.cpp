// User rating table and flow splitter: table rules, capacity refusals and copies.
#include "model/RainmereClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace rainmere {
namespace {

struct Table {
    explicit Table(int rows, float base = 0.0f) : depth(rows), area(rows), volume(rows), q(rows), infilt(rows)
    {
        for (int r = 0; r < rows; ++r) {
            depth[r] = base + r;
            area[r] = base + 0.1f * r;
            volume[r] = base + 0.2f * r;
            q[r] = base + 0.3f * r;
            infilt[r] = base + 0.4f * r;
        }
    }
    std::vector<float> depth, area, volume, q, infilt;
};

TEST(UserRatingTableTest, SetClearsBeforeCopyingAndGetReturnsTheCountOnly)
{
    UserRatingTable t;
    Table ten(10, 100.0f);
    t.SetRatingTable(10, 0.5f, ten.depth, ten.area, ten.volume, ten.q, ten.infilt);
    Table five(5, 200.0f);
    t.SetRatingTable(5, 0.25f, five.depth, five.area, five.volume, five.q, five.infilt);

    Table out(RatingTableRows, -1.0f);
    int16_t rows = 0;
    float init = 0;
    t.GetRatingTable(rows, init, out.depth, out.area, out.volume, out.q, out.infilt);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(init, 0.25f);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(out.depth[r], five.depth[r]);
        EXPECT_EQ(out.infilt[r], five.infilt[r]);
    }
    EXPECT_EQ(out.depth[5], -1.0f + 5) << "Get leaves entries beyond the count as the caller had them";
}

TEST(UserRatingTableTest, NewTableAndCapacity)
{
    UserRatingTables tables;
    auto t = tables.Add("Lnk2");
    Table out(RatingTableRows, 9.0f);
    int16_t rows = -1;
    float init = -1;
    t->GetRatingTable(rows, init, out.depth, out.area, out.volume, out.q, out.infilt);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(init, 0.0f);
    EXPECT_EQ(out.depth[0], 9.0f);

    Table big(RatingTableRows + 1);
    EXPECT_THROW(t->SetRatingTable(RatingTableRows + 1, 0, big.depth, big.area, big.volume, big.q, big.infilt),
                 OutOfRange);
    Table shortTable(3);
    EXPECT_THROW(
        t->SetRatingTable(4, 0, shortTable.depth, shortTable.area, shortTable.volume, shortTable.q, shortTable.infilt),
        OutOfRange);
    t->GetRatingTable(rows, init, out.depth, out.area, out.volume, out.q, out.infilt);
    EXPECT_EQ(rows, 0);
    // A count of 0 or less copies nothing.
    t->SetRatingTable(-2, 1.0f, shortTable.depth, shortTable.area, shortTable.volume, shortTable.q, shortTable.infilt);
    t->GetRatingTable(rows, init, out.depth, out.area, out.volume, out.q, out.infilt);
    EXPECT_EQ(rows, -2);
    EXPECT_EQ(init, 1.0f);
    EXPECT_EQ(out.depth[0], 9.0f);
}

TEST(UserRatingTableTest, CopyTakesCountDepthAndRows)
{
    UserRatingTables tables;
    auto source = tables.Add("Lnk1");
    source->LinkName = "Vault R";
    Table rows(7, 50.0f);
    source->SetRatingTable(7, 1.5f, rows.depth, rows.area, rows.volume, rows.q, rows.infilt);
    auto copy = tables.Copy(*source, "Lnk2");
    EXPECT_EQ(copy->LinkName, "Copy of Vault R");
    Table out(RatingTableRows);
    int16_t count = 0;
    float init = 0;
    copy->GetRatingTable(count, init, out.depth, out.area, out.volume, out.q, out.infilt);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(init, 1.5f);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(out.volume[r], rows.volume[r]);
}

TEST(FlowforkTest, NewSplitterHasTwoOutletsAndWritesNoRow)
{
    Flowforks forks;
    auto f = forks.Add("Lnk6");
    EXPECT_EQ(f->NoDownstreamLinks, 2);
    std::vector<float> in(SplitterRows, 7.0f), o1(SplitterRows, 7.0f), o2(SplitterRows, 7.0f);
    int32_t rows = -1;
    f->GetDeviceParameters(rows, in, o1, o2);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(in[0], 7.0f);
    SplitterVolumeArray vol{1, 1}, frac{1, 1};
    f->GetRoVolume(vol, frac);
    EXPECT_EQ(vol, (SplitterVolumeArray{0, 0}));
    EXPECT_EQ(frac, (SplitterVolumeArray{0, 0}));
}

TEST(FlowforkTest, TableRoundTripsCapacityRefusedAndCopyLeavesVolumesZero)
{
    Flowforks forks;
    auto source = forks.Add("Lnk1");
    std::vector<float> in{0, 1, 2, 3}, o1{0, 1, 1.5f, 2}, o2{0, 0, 0.5f, 1};
    source->SetDeviceParameters(4, in, o1, o2);
    source->SetRoVolume({120.0f, 30.0f}, {0.8f, 0.2f});

    std::vector<float> a(SplitterRows), b(SplitterRows), c(SplitterRows);
    int32_t rows = 0;
    source->GetDeviceParameters(rows, a, b, c);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(b[2], 1.5f);
    EXPECT_EQ(c[3], 1.0f);
    SplitterVolumeArray vol{}, frac{};
    source->GetRoVolume(vol, frac);
    EXPECT_EQ(vol, (SplitterVolumeArray{120.0f, 30.0f}));
    EXPECT_EQ(frac, (SplitterVolumeArray{0.8f, 0.2f}));

    std::vector<float> big(SplitterRows + 1);
    EXPECT_THROW(source->SetDeviceParameters(SplitterRows + 1, big, big, big), OutOfRange);
    std::vector<float> small(2);
    EXPECT_THROW(source->GetDeviceParameters(rows, small, small, small), OutOfRange);

    auto copy = forks.Copy(*source, "Lnk2");
    copy->GetDeviceParameters(rows, a, b, c);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(a[3], 3.0f);
    copy->GetRoVolume(vol, frac);
    EXPECT_EQ(vol, (SplitterVolumeArray{0, 0}));
    EXPECT_EQ(frac, (SplitterVolumeArray{0, 0}));
    EXPECT_EQ(copy->NoDownstreamLinks, 2);
}

}  // namespace
}  // namespace rainmere
