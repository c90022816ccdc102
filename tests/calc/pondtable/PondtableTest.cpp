#include "Pondtable.h"

#include "Outworks.h"
#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rainmere::pondtable;

namespace {

struct Rating {
    std::vector<float> stage, discharge;
};

Rating Rising(int n)
{
    Rating r;
    for (int j = 0; j < n; ++j) {
        r.stage.push_back(100.0f + 0.1f * j);
        r.discharge.push_back(0.5f * j);
    }
    return r;
}

const std::vector<float> VolumeStage = {99.0f, 100.0f, 102.0f, 104.0f};
const std::vector<float> Volume = {0.0f, 1000.0f, 5000.0f, 13000.0f};

}  // namespace

TEST(Pondtable, StageFindingsOutrankDischargeFindings)
{
    struct Case {
        int dischargeRepeat, stageRepeat;  // 1-based rows repeating the row before (0 none)
        int32_t status;
    } cases[] = {{7, 12, StageNotRising}, {12, 7, DischargeNotRising}, {7, 7, StageNotRising},
                 {0, 0, PondtableOk},     {20, 0, DischargeNotRising}, {0, 3, StageNotRising}};
    for (const auto& c : cases) {
        Rating r = Rising(20);
        if (c.dischargeRepeat)
            r.discharge[c.dischargeRepeat - 1] = r.discharge[c.dischargeRepeat - 2];
        if (c.stageRepeat)
            r.stage[c.stageRepeat - 1] = r.stage[c.stageRepeat - 2];
        const PondTable t = JoinTables(r.stage, r.discharge, 1, VolumeStage, Volume, 101.0f);
        EXPECT_EQ(t.status, c.status) << c.dischargeRepeat << "/" << c.stageRepeat;
        EXPECT_EQ(t.rowCount, 20);  // filled all the same
    }
    const PondTable one =
        JoinTables(std::vector<float>{100.0f}, std::vector<float>{0.0f}, 1, VolumeStage, Volume, 100.0f);
    EXPECT_EQ(one.status, PondtableOk);
}

TEST(Pondtable, StorageIsInterpolatedAndConvertedToAcreFeet)
{
    const Rating r = Rising(60);  // stages 100.0 .. 105.9
    const PondTable t = JoinTables(r.stage, r.discharge, 1, VolumeStage, Volume, 101.0f);
    ASSERT_EQ(t.rowCount, 60);
    // By hand: 101.0 lies half way from 100 to 102: 3000 cu ft; 103.5: 5000 + 0.75 * 8000 = 11000.
    EXPECT_NEAR(t.storage[10], 3000.0, 0.05);
    EXPECT_NEAR(t.storage[35], 11000.0, 0.1);
    EXPECT_NEAR(t.storageAcreFeet[35], 11000.0 / 43560.0, 1e-6);
    // Above the table the last segment goes on: 105 -> 13000 + 4000 * 1.
    EXPECT_NEAR(t.storage[50], 17000.0, 0.2);
    for (int j = 60; j < MaxRows; ++j)
        EXPECT_EQ(t.storageAcreFeet[j], 0.0f);
    // Riser crest on a rating stage gives that row's discharge exactly.
    EXPECT_EQ(t.dischargeAtRiserCrest, r.discharge[10]);
    const PondTable mid = JoinTables(r.stage, r.discharge, 1, VolumeStage, Volume, 101.05f);
    EXPECT_NEAR(mid.dischargeAtRiserCrest, 5.25, 1e-4);

    const PondTable noStorage = JoinTables(r.stage, r.discharge, 2, VolumeStage, Volume, 101.0f);
    for (int j = 0; j < 60; ++j)
        EXPECT_EQ(noStorage.storage[j], 0.0f);
    // Below the volume table its first volume holds.
    const std::vector<float> highStages = {100.5f, 102.0f};
    const std::vector<float> highVolumes = {200.0f, 800.0f};
    const PondTable below = JoinTables(r.stage, r.discharge, 0, highStages, highVolumes, 101.0f);
    EXPECT_EQ(below.storage[0], 200.0f);
}

TEST(Pondtable, JoinsARatingTheOutletRatingMadeWithoutAFinding)
{
    using namespace rainmere::outworks;
    OutletRatingInput in;
    in.pondFloorElevation = 100.0f;
    in.topElevation = 105.0f;
    in.riserParameter[0] = 102.45f;
    in.numberDevices = 1;
    in.deviceType[0] = RectangularWeir;
    in.deviceParameter[0] = 101.0f;
    in.deviceParameter[8] = 20.0f;  // large flows, with a drop the rating has to raise
    const OutletRating rating = DischargeRatingCurve(in);
    const std::span<const float> stage(rating.stage.data(), rating.rowCount);
    const std::span<const float> q(rating.discharge.data(), rating.rowCount);
    const PondTable t = JoinTables(stage, q, 1, VolumeStage, Volume, 102.45f);
    EXPECT_EQ(t.status, PondtableOk);
}

TEST(Pondtable, CountsOutsideTheTablesAreRefused)
{
    const Rating r = Rising(101);
    EXPECT_EQ(JoinTables(r.stage, r.discharge, 1, VolumeStage, Volume, 101.0f).status, PondtableBadCount);
    const PondTable empty = JoinTables({}, {}, 1, VolumeStage, Volume, 101.0f);
    EXPECT_EQ(empty.status, PondtableOk);
    EXPECT_EQ(empty.rowCount, 0);
    const Rating ok = Rising(5);
    const PondTable noVolume = JoinTables(ok.stage, ok.discharge, 1, {}, {}, 100.2f);
    EXPECT_EQ(noVolume.storage[3], 0.0f);
}

TEST(PondtableFace, BoundFromLib)
{
    using Face = void(const int32_t*, const float*, const float*, const int32_t*, const int32_t*, const float*,
                      const float*, int32_t*, float*, float*, float*, float*, const float*, float*, int32_t*);
    auto* join = rainmere::libbind::Bind<Face>("Pondtable", "Pondtable");
    Rating r = Rising(30);
    const int32_t n = 30, m = 4, sw = 1;
    int32_t rows = -1, status = -1;
    float stage[100], storage[100], q[100], acreFeet[100], riserQ = -1.0f;
    const float crest = 101.0f;
    std::fill(acreFeet, acreFeet + 100, -5.0f);
    join(&n, r.stage.data(), r.discharge.data(), &sw, &m, VolumeStage.data(), Volume.data(), &rows, stage, storage, q,
         acreFeet, &crest, &riserQ, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(rows, 30);
    EXPECT_NEAR(storage[10], 3000.0f, 0.05);
    EXPECT_EQ(acreFeet[99], 0.0f);
    EXPECT_EQ(riserQ, r.discharge[10]);
    const int32_t tooMany = 101;
    join(&tooMany, r.stage.data(), r.discharge.data(), &sw, &m, VolumeStage.data(), Volume.data(), &rows, stage,
         storage, q, acreFeet, &crest, &riserQ, &status);
    EXPECT_EQ(status, PondtableBadCount);
}
