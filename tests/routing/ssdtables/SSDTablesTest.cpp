// The stage-storage-discharge tables of ponds, channels, trenches and strips, built through
// the libraries in LIB/ as the routing builds them, against hand-computed values.
#include "routing/SSDTables.h"

#include "model/RainmereClass.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

}  // namespace
}  // namespace rainmere::routing
