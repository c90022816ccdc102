// The compost strip table: pore storage, Darcy filtration down the slope, infiltration to
// the native soil and the sheet flow over the strip.
#include "Compstrip.h"
#include "CompstripFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rainmere::compstrip {
namespace {

TEST(CompstripTest, StorageFiltrationInfiltrationAndOverflow)
{
    // 100 ft along the contour, 30 ft down a 4:1 slope, 1 ft of amended soil with 10 % pores,
    // K = 1 in/hr, native soil 0.1 in/hr. sin = 1 / sqrt(17) = 0.242536, cos = 0.970143.
    const StripTable t = Compstrip({100.0f, 30.0f, 1.0f, 10.0f, 1.0f, 0.1f, 4.0f});
    ASSERT_EQ(t.status, CompstripOk);
    ASSERT_EQ(t.rowCount, 100);
    const double planAcres = 3000.0 * 0.970143 / 43560.0;         // 0.066814 ac
    const double maxFiltered = 1.0 / 43200.0 * 0.242536 * 100.0;  // 5.6143e-4 cfs at 1 ft
    EXPECT_NEAR(t.maxFilteredFlow, maxFiltered, 1e-8);
    EXPECT_FLOAT_EQ(t.stage[0], 0.0f);
    EXPECT_FLOAT_EQ(t.discharge[0], 0.0f);
    EXPECT_FLOAT_EQ(t.infiltration[0], 0.0f);
    for (int r = 0; r < 100; ++r)
        EXPECT_NEAR(t.area[r], planAcres, 1e-7);
    for (int r = 1; r < 60; ++r) {
        const double h = t.stage[r];
        EXPECT_NEAR(t.storage[r] * 43560.0, 300.0 * h, 1e-3);
        EXPECT_NEAR(t.discharge[r], maxFiltered * h, 1e-9);
        EXPECT_NEAR(t.infiltration[r], 0.1 * 2910.43 / 43200.0, 1e-7);
    }
    // 1 ft of water over the strip: 1.486 / 0.24 x 100 x 1 x sqrt(0.25) = 309.583 cfs.
    EXPECT_NEAR(t.stage[99], 2.0, 1e-6);
    EXPECT_NEAR(t.discharge[99], 309.583 + maxFiltered, 0.01);
    EXPECT_NEAR(t.storage[99] * 43560.0, 300.0 + 3000.0, 0.01);
    for (int r = 1; r < 100; ++r)
        EXPECT_GT(t.discharge[r], t.discharge[r - 1]);
}

TEST(CompstripTest, TheExportedFaceRefusesWhatCannotMakeATable)
{
    auto* face = libbind::Bind<CompstripFunction>("Compstrip", "Compstrip");
    struct Case {
        float z, porosity, k;
        int32_t status;
    };
    for (const Case c : {Case{4.0f, 10.0f, 1.0f, CompstripOk}, Case{0.0f, 10.0f, 1.0f, StripNotPositive},
                         Case{4.0f, 120.0f, 1.0f, BadPorosity}, Case{4.0f, 10.0f, -1.0f, NegativeRate}}) {
        const float length = 100.0f, width = 30.0f, depth = 1.0f, soil = 0.1f;
        float stage[100] = {}, area[100] = {}, storage[100] = {}, q[100] = {}, infil[100] = {}, maxFiltered = -1.0f;
        int32_t rows = -1, status = -1;
        face(&length, &width, &depth, &c.porosity, &c.k, &soil, &c.z, &rows, stage, area, storage, q, infil,
             &maxFiltered, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(rows, c.status == CompstripOk ? 100 : 0);
        if (c.status == CompstripOk)
            EXPECT_NEAR(maxFiltered, 5.6143e-4, 1e-8);
    }
}

}  // namespace
}  // namespace rainmere::compstrip
