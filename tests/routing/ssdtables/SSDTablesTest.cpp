// The stage-storage-discharge tables of ponds, channels, trenches and strips, built through
// the libraries in LIB/ as the routing builds them, against hand-computed values.
#include "routing/SSDTables.h"
#include "routing/TableLibraries.h"

#include "model/RainmereClass.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace rainmere::routing {
namespace {

constexpr double Pi = 3.14159265358979;

struct StoredTable {
    int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
};

StoredTable TableOf(const Link& link)
{
    StoredTable t;
    link.GetSSDTable(t.rows, t.stage, t.area, t.storage, t.discharge, t.infiltration);
    return t;
}

class SSDTablesTest : public ::testing::Test {
protected:
    SSDTablesTest() { scenario.ScenarioName = "Mitigated"; }

    Link& AddLink(int16_t type, const std::string& name)
    {
        auto link = scenario.Links().Add("");
        link->LinkType = type;
        link->LinkName = name;
        return *link;
    }

    // A pond with one vertical circular orifice of diameter 0.5 ft on its floor.
    Structure& AddPond(Link& link, int32_t volumePrismatic)
    {
        Structure& st = *scenario.Structures().Add(link.ID());
        DeviceTypeArray types{};
        types[0] = 3;
        DeviceParameterArray parameters{};
        parameters[0] = {100.0f, 0.5f, 0.0f, 0.0f, 0.0f};
        st.SetDeviceParameters(1, types, {}, parameters, {}, 0.0f, volumePrismatic);
        st.SetPondGeometry(100.0f, 50.0f, 2.0f, 5.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}, 100.0f, 105.0f);
        st.SetInfiltrationParameters(0.0f, 100.0f, 0, 1, 2.0f, 1, 0, 1.0f, 0);
        return st;
    }

    bool Build(Link& link)
    {
        int32_t flag = -7;
        const bool built = BuildSSDTable(scenario, link, run, prompter, flag);
        lastFlag = flag;
        return built;
    }

    RainmereClass scenario;
    SSDTableRun run;
    prompt::ScriptedPrompter prompter;
    int32_t lastFlag = 0;
};

double OrificeFlow(double head)
{
    return head > 0.0 ? 0.61 * Pi / 4.0 * 0.25 * std::sqrt(2.0 * 32.2 * head) : 0.0;
}

TEST_F(SSDTablesTest, PrismaticPondHasBasinVolumesOrificeFlowAndSideInfiltration)
{
    Link& link = AddLink(LinkTypeStructure, "Pond A");
    AddPond(link, 1);
    ASSERT_TRUE(Build(link));
    EXPECT_EQ(lastFlag, 0);
    EXPECT_TRUE(prompter.Messages().empty());
    const StoredTable t = TableOf(link);
    ASSERT_GT(t.rows, 50);
    EXPECT_FLOAT_EQ(t.stage[0], 100.0f);
    EXPECT_FLOAT_EQ(t.storage[0], 0.0f);
    EXPECT_FLOAT_EQ(t.infiltration[0], 0.0f);
    for (int32_t r = 1; r < t.rows; ++r) {
        const double d = t.stage[r] - 100.0;
        if (d > 5.0)
            break;  // above the dam crest the volume table is extended linearly
        // Floor 100 x 50, all sides 3:1: (100 + 6d)(50 + 6d) integrated over the depth.
        const double volume = 5000.0 * d + (100.0 * 6.0 + 50.0 * 6.0) * d * d / 2.0 + 36.0 * d * d * d / 3.0;
        // Linear interpolation in a volume table of 0.0505 ft steps errs by at most
        // V'' h^2 / 8 = (900 + 72 d) 0.0505^2 / 8 cu ft.
        const double bound = (900.0 + 72.0 * d) * 0.0505 * 0.0505 / 8.0 + 1e-5 * volume;
        EXPECT_NEAR(t.storage[r] * 43560.0, volume, bound) << "row " << r + 1;
        EXPECT_NEAR(t.discharge[r], OrificeFlow(d), 0.005 * OrificeFlow(d) + 1e-4) << "row " << r + 1;
        // 2 in/hr over the floor and the four trapezoidal side faces, each d sqrt(10) across.
        const double slant = d * std::sqrt(10.0);
        const double wetted = 5000.0 + 2.0 * slant * (50.0 + 3.0 * d) + 2.0 * slant * (100.0 + 3.0 * d);
        EXPECT_NEAR(t.infiltration[r], 2.0 * wetted / 43200.0, 1e-5 * wetted) << "row " << r + 1;
    }
}

TEST_F(SSDTablesTest, UserTableGetsARowOneFootAboveItsTop)
{
    struct Case {
        float a1, a2, v2, addedVolume;
    };
    // Areas 1000 and 2000 sf: slope 500 sf/ft, added row (3 ft, 3000 + (2500 + 2000) / 2 = 5250 cu ft).
    // Equal areas of 5 sf: the added volume is at least 10 cu ft above the last.
    for (const Case c : {Case{1000.0f, 2000.0f, 3000.0f, 5250.0f}, Case{400.0f, 400.0f, 800.0f, 1200.0f},
                         Case{5.0f, 5.0f, 10.0f, 20.0f}}) {
        RainmereClass local;
        auto link = local.Links().Add("");
        link->LinkType = LinkTypeStructure;
        Structure& st = *local.Structures().Add(link->ID());
        DeviceTypeArray types{};
        types[0] = 3;
        DeviceParameterArray parameters{};
        parameters[0] = {0.0f, 0.5f, 0.0f, 0.0f, 0.0f};
        st.SetDeviceParameters(1, types, {}, parameters, {}, 0.0f, 0);
        st.SetPondGeometry(10.0f, 10.0f, 1.0f, 2.0f, {}, 0.0f, 2.0f);
        UserVolumeArray s{}, v{}, a{};
        s[1] = 2.0f;
        v[1] = c.v2;
        a[0] = c.a1;
        a[1] = c.a2;
        st.SetUserRating(2, s, v, a);
        int32_t flag = 0;
        ASSERT_TRUE(BuildSSDTable(local, *link, run, prompter, flag));
        const StoredTable t = TableOf(*link);
        int checked = 0;
        for (int32_t r = 0; r < t.rows; ++r) {
            const double stage = t.stage[r];
            double expected = 0.0;
            if (stage <= 2.0)
                expected = c.v2 * stage / 2.0;
            else if (stage <= 3.0)
                expected = c.v2 + (c.addedVolume - c.v2) * (stage - 2.0);
            else
                continue;
            EXPECT_NEAR(t.storage[r] * 43560.0, expected, 1e-4 * expected + 1e-3) << "stage " << stage;
            checked += stage > 2.0;
        }
        EXPECT_GT(checked, 3);
    }
}

TEST_F(SSDTablesTest, UserTablesThatCannotTakeTheAddedRowAreRefusedWithAMessage)
{
    struct Case {
        int32_t rows;
        bool rising;
        const char* text;
    };
    for (const Case c : {Case{100, true, "leaves no room for the row added above it"},
                         Case{1, true, "needs at least 2 rows"}, Case{3, false, "do not rise at row 3"}}) {
        prompter.Clear();
        Link& link = AddLink(LinkTypeStructure, "Vault " + std::to_string(c.rows));
        Structure& st = AddPond(link, 0);
        UserVolumeArray s{}, v{}, a{};
        for (int32_t r = 0; r < c.rows; ++r) {
            s[r] = static_cast<float>(r) * 0.1f;
            v[r] = static_cast<float>(r) * 100.0f;
            a[r] = 1000.0f;
        }
        if (!c.rising)
            s[2] = s[1];
        st.SetUserRating(c.rows, s, v, a);
        const StoredTable before = TableOf(link);
        EXPECT_FALSE(Build(link));
        EXPECT_EQ(lastFlag, 1);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        const auto& m = prompter.Messages()[0];
        EXPECT_EQ(m.title, "Routing Error");
        EXPECT_EQ(m.icon, prompt::Icon::Critical);
        EXPECT_EQ(m.text.rfind("Scenario: Mitigated\r\nLink: " + link.LinkName + "\r\n", 0), 0u) << m.text;
        EXPECT_NE(m.text.find(c.text), std::string::npos) << m.text;
        EXPECT_EQ(TableOf(link).rows, before.rows);
    }
}

TEST_F(SSDTablesTest, SandFilterFlowLeavesThroughTheInfiltrationColumn)
{
    Link& link = AddLink(LinkTypeStructure, "Sand Filter");
    Structure& st = AddPond(link, 1);
    DeviceTypeArray types{};
    types[0] = 1;  // sand filter: top 100 ft, 2000 sq ft, 1.5 ft thick, 1 in/hr
    types[1] = 3;
    DeviceParameterArray parameters{};
    parameters[1] = {100.0f, 0.5f, 0.0f, 0.0f, 0.0f};
    st.SetDeviceParameters(2, types, {100.0f, 2000.0f, 1.5f, 1.0f}, parameters, {}, 0.0f, 1);
    st.FlagSandFilt = 1;
    ASSERT_TRUE(Build(link));
    const StoredTable t = TableOf(link);
    for (int32_t r = 1; r < t.rows; ++r) {
        // Darcy flow through the sand under the head over its top: K A (h + T) / T.
        const double h = t.stage[r] - 100.0;
        EXPECT_NEAR(t.infiltration[r], 1.0 / 43200.0 * 2000.0 * (h + 1.5) / 1.5, 1e-6) << r;
    }
}

TEST_F(SSDTablesTest, PondsWithoutInfiltrationKeepAZeroColumn)
{
    for (const int16_t option : {0, 1}) {
        Link& link = AddLink(LinkTypeStructure, "Dry Pond");
        Structure& st = AddPond(link, 1);
        st.SetInfiltrationParameters(0.0f, 100.0f, 0, 1, 0.0f, option, 0, 1.0f, 0);
        ASSERT_TRUE(Build(link));
        const StoredTable t = TableOf(link);
        for (float q : t.infiltration)
            EXPECT_EQ(q, 0.0f);
    }
}

TEST_F(SSDTablesTest, OpenChannelStorageIsTheManningTableInAcreFeet)
{
    Link& link = AddLink(LinkTypeOpenChannel, "Swale");
    scenario.OpenChannels().Add(link.ID());  // base 10 ft, 0.5 side slopes 3 ft wide, 1000 ft at 0.02, n 0.024
    ASSERT_TRUE(Build(link));
    EXPECT_EQ(lastFlag, 0);
    const StoredTable t = TableOf(link);
    ASSERT_EQ(t.rows, 100);
    // Row 2: 0.12 ft deep (the 6 ft bank over 50 rows) in the trapezoid.
    const double y = 0.12, area = (10.0 + 0.5 * y) * y, perimeter = 10.0 + 2.0 * y * std::sqrt(1.25);
    EXPECT_NEAR(t.stage[1], 100.12, 1e-4);
    EXPECT_NEAR(t.storage[1] * 43560.0, area * 1000.0, 0.01);
    const double q = 1.486 * area * std::pow(area / perimeter, 0.667) * std::sqrt(0.02) / 0.024;
    EXPECT_NEAR(t.discharge[1], q, 1e-4 * q);
}

TEST_F(SSDTablesTest, FilterStripIsAWideShallowChannel)
{
    Link& link = AddLink(LinkTypeFilterStrip, "Strip");
    FilterStrip& fs = *scenario.FilterStrips().Add(link.ID());
    fs.SetDeviceParameters(20.0f, 100.0f, 0.35f, 4.0f, 1, 0.0f, 100.0f, 0, 1, 0.0f, 0, 0, 1.0f, 1, 0.0f, 0.0f, 540);
    ASSERT_TRUE(Build(link));
    const StoredTable t = TableOf(link);
    ASSERT_EQ(t.rows, 100);
    // cos(atan(1/4)) x 100 x 20 / 43560 = 0.044541 acres in every row.
    for (int32_t r = 0; r < t.rows; ++r)
        EXPECT_NEAR(t.area[r], 0.970143 * 2000.0 / 43560.0, 1e-6);
    // Base width 20, 1.3 ft lower banks at 0.5: 2.6 ft to bank-full; bed slope 0.25 over 100 ft.
    const double y = 2.6 / 50.0, area = (20.0 + 0.5 * y) * y, perimeter = 20.0 + 2.0 * y * std::sqrt(1.25);
    EXPECT_NEAR(t.storage[1] * 43560.0, area * 100.0, 0.01);
    EXPECT_NEAR(t.discharge[1], 1.486 * area * std::pow(area / perimeter, 0.667) * 0.5 / 0.35, 1e-4);
}

TEST_F(SSDTablesTest, TrenchTableKeepsOneDryRowAndTheBaseRate)
{
    Link& link = AddLink(LinkTypeInfiltTrench, "Trench");
    InfiltTrench& tr = *scenario.InfiltTrenches().Add(link.ID());
    // 1 % voids: 100 x 3 x 0.01 = 3 cu ft per foot, so the rows at 0, 0.068 and 0.136 ft hold
    // less than 0.00001 acre-ft (0.4356 cu ft) and the fourth, at 0.203 ft, more.
    tr.SetDeviceParameters(31, 100.0f, 100.0f, 4.0f, 3.0f, 1.0f, 0.0f, 100.0f, 3.0f, 3.0f, 0.02f, 0.024f, 0, 1, 2.0f, 1,
                           0, 0.0f, 1);
    ASSERT_TRUE(Build(link));
    EXPECT_EQ(lastFlag, 0);
    const StoredTable t = TableOf(link);
    ASSERT_EQ(t.rows, 98);
    EXPECT_NEAR(t.stage[0], 100.0 + 2.0 * 4.0 / 59.0, 1e-4);
    EXPECT_FLOAT_EQ(t.storage[0], 0.0f);
    EXPECT_FLOAT_EQ(t.infiltration[0], 0.0f);
    EXPECT_NEAR(t.stage[1], 100.0 + 3.0 * 4.0 / 59.0, 1e-4);
    EXPECT_NEAR(t.storage[1] * 43560.0, 3.0 * 3.0 * 4.0 / 59.0, 1e-3);
    EXPECT_NEAR(t.infiltration[1], 2.0 * (300.0 + 206.0 * 3.0 * 4.0 / 59.0) / 43200.0, 1e-6);
    EXPECT_FLOAT_EQ(tr.NewBaseRate, 2.0f);
}

TEST(KeepOneDryRowTest, TrenchTablesKeepTheLastDryRowOrAreRefused)
{
    LevelPoolTable library;
    library.rows = 6;
    for (int r = 0; r < 6; ++r) {
        library.stage[r] = 10.0f + r;
        library.storage[r] = r < 3 ? 0.000005f : 0.1f * r;
        library.discharge[r] = 0.5f * r;
        library.infiltration[r] = 0.01f * r;
    }
    LevelPoolTable kept;
    ASSERT_FALSE(KeepOneDryRow(library, kept).has_value());
    // Three dry rows: the third stays, emptied, below rows 4 to 6.
    ASSERT_EQ(kept.rows, 4);
    EXPECT_FLOAT_EQ(kept.stage[0], 12.0f);
    EXPECT_FLOAT_EQ(kept.storage[0], 0.0f);
    EXPECT_FLOAT_EQ(kept.discharge[0], 0.0f);
    EXPECT_FLOAT_EQ(kept.infiltration[0], 0.0f);
    EXPECT_FLOAT_EQ(kept.stage[1], 13.0f);
    EXPECT_FLOAT_EQ(kept.discharge[3], 2.5f);
    EXPECT_FLOAT_EQ(kept.stage[4], 0.0f);

    library.storage[0] = 0.01f;  // wet from the first row: no stage to start dry from
    auto failure = KeepOneDryRow(library, kept);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->text, "The trench table holds water in its first row; it must start dry.");
    library.storage.fill(0.0f);
    failure = KeepOneDryRow(library, kept);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->text, "No row of the trench table holds water.");
}

TEST_F(SSDTablesTest, CompostStripWeighsCompostAndGravelByWidth)
{
    Link& link = AddLink(LinkTypeCompstrip, "Compost");
    Compstrip& cs =
        *scenario.CompstripS().Add(link.ID());  // 100 x 30 ft, 1 ft, 10 %, 1 in/hr; gravel 2 ft, 30 %, 2 in/hr
    ASSERT_TRUE(Build(link));
    const StoredTable t = TableOf(link);
    ASSERT_EQ(t.rows, 100);
    // K = (30 x 1 + 2 x 2) / 32 = 1.0625 in/hr, P = (10 x 30 + 30 x 2) / 32 = 11.25 %.
    const double sinSlope = 1.0 / std::sqrt(17.0);
    EXPECT_NEAR(cs.QCompstripMaxFilter, 1.0625 / 43200.0 * sinSlope * 100.0 * 1.0, 1e-9);
    EXPECT_NEAR(t.storage[59] * 43560.0, 0.1125 * 100.0 * 30.0 * 1.0, 1e-3);
    EXPECT_NEAR(t.area[0], 3000.0 * 4.0 / std::sqrt(17.0) / 43560.0, 1e-7);
}

TEST_F(SSDTablesTest, LayeredCellStoresBothRatingTablesAndNoLinkTable)
{
    Link& link = AddLink(LinkTypeBioRetentionVAD, "Layered");
    BioRetentionVAD& cell = *scenario.BioretentionVADs().Add(link.ID());
    DeviceTypeArray types{};
    types[0] = 3;
    DeviceParameterArray parameters{};
    parameters[0] = {100.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    cell.SetDeviceParameters(1, types, parameters, {}, 101.0f);
    const std::vector<float> ksat{5.0f, 2.0f, 1.0f};
    std::vector<bool> defaults;
    std::vector<int16_t> idx;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, k, alpha, lambda, bph;
    cell.GetSoilParms(defaults, idx, names, moisture, wilt, porosity, vgn, k, alpha, lambda, bph);
    cell.SetSoilParms(defaults, idx, names, moisture, std::vector<float>(3, 0.05f), std::vector<float>(3, 0.4f),
                      std::vector<float>(3, 1.5f), ksat, std::vector<float>(3, 0.05f), lambda, bph);
    run.TimeStepMinutes = 60;
    int32_t flag = 5;
    ASSERT_TRUE(BuildSSDTable(scenario, link, run, prompter, flag)) << prompter.Messages().back().text;
    EXPECT_EQ(flag, 5);  // no library status reaches the flag
    EXPECT_GT(cell.NoRowsSurf, 10);
    EXPECT_GT(cell.NoRowsSubsurf, 10);
    EXPECT_EQ(TableOf(link).rows, 0);

    // A fourth layer's worth of nonsense: the record keeps both tables.
    const int16_t rows = cell.NoRowsSurf;
    cell.SetSoilParms(defaults, idx, names, moisture, std::vector<float>(3, 0.05f), std::vector<float>(3, 0.4f),
                      std::vector<float>(3, 0.5f), ksat, std::vector<float>(3, 0.05f), lambda, bph);
    EXPECT_FALSE(BuildSSDTable(scenario, link, run, prompter, flag));
    EXPECT_EQ(flag, 1);
    EXPECT_NE(prompter.Messages().back().text.find("van Genuchten n must be above 1"), std::string::npos);
    EXPECT_EQ(cell.NoRowsSurf, rows);
}

TEST_F(SSDTablesTest, ScenarioPassStopsAtTheFirstFailureAndNamesIt)
{
    AddLink(LinkTypeFlowfork, "Splitter");
    AddLink(LinkTypeCopy, "Copy");
    AddLink(LinkTypePermapave, "Pavement");
    int32_t flag = -3;
    BuildSSDTables(scenario, run, prompter, flag);
    EXPECT_EQ(flag, -3);  // no table link: the flag as it came

    Link& good = AddLink(LinkTypeOpenChannel, "Channel 1");
    scenario.OpenChannels().Add(good.ID());
    Link& bad = AddLink(LinkTypeOpenChannel, "Channel 2");
    OpenChannel& ch = *scenario.OpenChannels().Add(bad.ID());
    ch.SetDeviceParameters(0.5f, 3.0f, 10.0f, 10.0f, 0.04f, 0.5f, 3.0f, 10.0f, 100.0f, 1000.0f, 0.02f, 0.024f, 0.5f,
                           3.0f, 10.0f, 10.0f, 0.5f, 3.0f, 0.04f, 1.0f, 0.0f, 0, 1, 0.0f, 0, 0, 1.0f, 1);
    Link& after = AddLink(LinkTypeOpenChannel, "Channel 3");
    scenario.OpenChannels().Add(after.ID());
    Link& orphan = AddLink(LinkTypeStructure, "No Record");
    BuildSSDTables(scenario, run, prompter, flag);
    EXPECT_EQ(flag, 283);  // depth to the water table 0
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text,
              "Scenario: Mitigated\r\nLink: Channel 2\r\nStage-Storage-Discharge Table not Built.\r\n"
              "Error in Channel Table Routine\r\nError Number: 283\r\n"
              "The depth to the water table must be above 0.");
    EXPECT_EQ(TableOf(good).rows, 100);
    EXPECT_EQ(TableOf(after).rows, 0);

    prompter.Clear();
    EXPECT_FALSE(Build(orphan));
    EXPECT_NE(prompter.Messages()[0].text.find("no facility record"), std::string::npos);
}

}  // namespace
}  // namespace rainmere::routing
