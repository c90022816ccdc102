// Infiltration of a pond given by its elevation-area table.
#include "SoakpondIrregular.h"
#include "SoakpondIrregularFace.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace rainmere::soakpond {
namespace {

TEST(SoakpondIrregularTest, TheWaterSurfaceAreaOfTheTableInfiltrates)
{
    const std::vector<float> stage{10.0f, 12.0f, 14.0f}, area{1000.0f, 2000.0f, 2500.0f};
    const AreaTable table{stage, area};
    EXPECT_NEAR(TableArea(table, 9.0), 1000.0, 1e-9);
    EXPECT_NEAR(TableArea(table, 11.0), 1500.0, 1e-9);
    EXPECT_NEAR(TableArea(table, 13.5), 2375.0, 1e-9);
    EXPECT_NEAR(TableArea(table, 15.0), 2750.0, 1e-9);  // the last segment extended

    InfiltrationSettings constant;
    constant.infiltOption = 1;
    constant.infiltConst = 1.5f;
    const std::vector<float> stages{10.0f, 11.0f, 15.0f};
    const InfiltrationColumn c = SoakpondIrregular(constant, 10.0f, table, stages);
    ASSERT_EQ(c.status, SoakOk);
    EXPECT_FLOAT_EQ(c.infiltration[0], 0.0f);
    EXPECT_NEAR(c.infiltration[1], 1.5 * 1500.0 / 43200.0, 1e-7);
    EXPECT_NEAR(c.infiltration[2], 1.5 * 2750.0 / 43200.0, 1e-7);

    // Mounding gradient: floor 1000 sq ft (CF_size 1), aspect 1, 4 ft of water over a water
    // table 6 ft down, K = 2 in/hr = 4 ft/day, F = 0.9: i = 10 / (138.62 x 4^0.1) = 0.062801.
    InfiltrationSettings mounding;
    mounding.hydraulicConductivity = 2.0f;
    mounding.depthWaterTable = 6.0f;
    mounding.maintenance = 1;
    const std::vector<float> high{14.0f};
    const InfiltrationColumn m = SoakpondIrregular(mounding, 10.0f, table, high);
    EXPECT_NEAR(m.infiltration[0], 2.0 * 0.062801 * 0.9 * 2500.0 / 43200.0, 1e-6);
}

TEST(SoakpondIrregularTest, TheExportedFaceRefusesATableThatDoesNotRise)
{
    auto* face = libbind::Bind<SoakpondIrregularFunction>("SoakpondIrregular", "SoakpondIrregular");
    const float k = 0.0f, waterTable = 10.0f, floor = 10.0f, infiltConst = 1.0f, userGrad = 1.0f;
    const int16_t bioFoul = 0, maintenance = 1, option = 1, user = 0, mass = 0;
    const int32_t userRows = 2, rows = 2;
    const float volume[2] = {0.0f, 100.0f}, area[2] = {100.0f, 200.0f}, stages[2] = {10.0f, 11.0f};
    for (const float top : {11.0f, 10.0f}) {
        const float userStage[2] = {10.0f, top};
        float base = 0.0f, column[100] = {};
        int32_t status = -1;
        face(&k, &waterTable, &bioFoul, &maintenance, &floor, &userRows, userStage, area, volume, &rows, stages, &base,
             column, &option, &infiltConst, &user, &userGrad, &mass, &status);
        EXPECT_EQ(status, top > 10.0f ? SoakOk : BadVolumeTable);
        if (status == SoakOk)
            EXPECT_NEAR(column[1], 200.0 / 43200.0, 1e-8);
    }
}

}  // namespace
}  // namespace rainmere::soakpond
