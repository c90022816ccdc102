// Basin volumes against solids whose volume is known in closed form.
#include "Basinvol.h"
#include "BasinvolFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

namespace rainmere::basinvol {
namespace {

TEST(BasinvolTest, FrustumAndBoxVolumes)
{
    // Square floor 10 x 10, all sides 2:1, 3 ft deep: a frustum of a pyramid with a
    // 22 x 22 top, V = h / 3 (A1 + A2 + sqrt(A1 A2)) = 804 cu ft.
    BasinInput frustum{10.0f, 1.0f, 50.0f, 3.0f, {0.0f, 2.0f, 2.0f, 2.0f, 2.0f}};
    BasinTable t = Basinvolume(frustum);
    ASSERT_EQ(t.status, BasinvolOk);
    ASSERT_EQ(t.rowCount, 100);
    EXPECT_FLOAT_EQ(t.stage[0], 50.0f);
    EXPECT_FLOAT_EQ(t.volume[0], 0.0f);
    EXPECT_FLOAT_EQ(t.stage[99], 53.0f);
    EXPECT_NEAR(t.volume[99], 804.0, 1e-3);
    // Half way up the top is 16 x 16: 1.5 / 3 (100 + 256 + 160) = 258.
    const double halfDepth = t.stage[66] - 50.0;  // row 67 lies 2/3 of the way up
    const double top = 10.0 + 4.0 * halfDepth;
    EXPECT_NEAR(t.volume[66], halfDepth / 3.0 * (100.0 + top * top + 10.0 * top), 1e-3);
    EXPECT_NEAR(PrismoidalVolume(10.0, 10.0, 4.0, 4.0, 1.5), 258.0, 1e-9);

    // Vertical sides, 40 ft long at ratio 2: a 40 x 20 box.
    BasinInput box{40.0f, 2.0f, 0.0f, 2.0f, {}};
    t = Basinvolume(box);
    for (int r = 0; r < 100; ++r)
        EXPECT_NEAR(t.volume[r], 800.0 * t.stage[r], 1e-3);
    // Different slopes on each side: (L + (1 + 3) d)(W + (0 + 2) d) integrated, L = 30, W = 10, d = 2:
    // 600 + (60 + 40) 2 + 8 x 8 / 3 = 821.333.
    EXPECT_NEAR(PrismoidalVolume(30.0, 10.0, 4.0, 2.0, 2.0), 600.0 + 200.0 + 64.0 / 3.0, 1e-9);
}

TEST(BasinvolTest, RefusalsThroughTheExportedFace)
{
    auto* face = libbind::Bind<BasinvolumeFunction>("Basinvol", "Basinvolume");
    struct Case {
        float length, ratio, depth, slope;
        int32_t status;
    };
    for (const Case c :
         {Case{20.0f, 2.0f, 4.0f, 3.0f, BasinvolOk}, Case{0.0f, 2.0f, 4.0f, 3.0f, LengthNotPositive},
          Case{20.0f, 0.0f, 4.0f, 3.0f, RatioNotPositive}, Case{20.0f, 2.0f, 0.0f, 3.0f, DepthNotPositive},
          Case{20.0f, 2.0f, 4.0f, -1.0f, SideSlopeNegative}}) {
        const float floor = 100.0f;
        const float slopes[5] = {0.0f, c.slope, c.slope, c.slope, c.slope};
        int32_t rows = -1, status = -1;
        float stage[100] = {}, volume[100] = {};
        face(&c.length, &c.ratio, &floor, &c.depth, slopes, &rows, stage, volume, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(rows, c.status == BasinvolOk ? 100 : 0);
        if (c.status == BasinvolOk)
            EXPECT_NEAR(volume[99], PrismoidalVolume(20.0, 10.0, 6.0, 6.0, 4.0), 0.01);
    }
}

}  // namespace
}  // namespace rainmere::basinvol
