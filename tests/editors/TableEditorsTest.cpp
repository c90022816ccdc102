// The table checks and the three small editors' OK: the splitter's checks, balance and
// flat runs; the rating, elevation-volume and tailwater tables' codes; the copy link's
// name and statuses.

#include "editors/CopyLinkEditor.h"
#include "editors/EditorText.h"
#include "editors/PondTableDialogs.h"
#include "editors/SplitterEditor.h"
#include "editors/TableChecks.h"
#include "editors/UserRatingTableEditor.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <vector>

namespace rainmere::editors {
namespace {

using prompt::ScriptedPrompter;

struct Rows3 {
    std::vector<float> a, b, c;
};
Rows3 Splitter(const std::vector<std::array<float, 3>>& rows)
{
    Rows3 t;
    for (const auto& r : rows) {
        t.a.push_back(r[0]);
        t.b.push_back(r[1]);
        t.c.push_back(r[2]);
    }
    return t;
}

TEST(SplitterTable, OrderChecksComeFirst)
{
    struct Case {
        std::vector<std::array<float, 3>> rows;
        int16_t code;
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 0}, {10, 2, 8}, {12, 1, 11}}, 1},  // inflow fault in row 2 wins over row 4
        {{{0, 0, 0}, {10, 5, 5}, {12, 4, 8}}, 2},
        {{{0, 0, 0}, {10, 2, 8}, {12, 4, 7}}, 3},
        {{{0, 0, 0}, {10, 11, 0}}, 4},
        {{{0, 0, 0}}, 0},
        {{}, 0},
    };
    for (Case& c : cases) {
        Rows3 t = Splitter(c.rows);
        const Rows3 before = t;
        const auto n = static_cast<int32_t>(c.rows.size());
        EXPECT_EQ(ValidateSplitterTable(n, t.a, t.b, t.c), c.code);
        if (c.code != 0) {
            EXPECT_EQ(t.b, before.b);  // left as read
            EXPECT_EQ(t.c, before.c);
        }
    }
}

TEST(SplitterTable, BalanceThenFlatRunsRaiseOnlyTheFlatColumn)
{
    // Each case: the rows as typed, the code, outflow 1 and outflow 2 as stored.
    struct Case {
        const char* what;
        std::vector<std::array<float, 3>> rows;
        int16_t code;
        std::vector<float> outflow1, outflow2;
    } cases[] = {
        // A flat outflow 1 climbs 0.0001 a row; outflow 2 stays as typed.
        {"flat outflow 1", {{0, 0, 0}, {5, 5, 0}, {10, 5, 5}, {20, 5, 15}}, 0, {0, 5, 5.0001f, 5.0002f}, {0, 0, 5, 15}},
        // Balanced first (the warning), then the flat run.
        {"balance then flat", {{0, 0, 0}, {5, 5, 0}, {10, 5, 4}}, SplitterAdjusted, {0, 5, 5.0001f}, {0, 0, 5}},
        // A flat outflow 2 climbs alike; outflow 1 stays as typed.
        {"flat outflow 2", {{0, 0, 0}, {5, 1, 4}, {9, 5, 4}, {14, 10, 4}}, 0, {0, 1, 5, 10}, {0, 4, 4.0001f, 4.0002f}},
        // The corrected column is not checked again.
        {"corrected column unchecked", {{0, 0, 0}, {10, 2, 5}, {12, 9, 5}}, SplitterAdjusted, {0, 2, 9}, {0, 8, 3}},
        // Zero outflows that stay zero are not raised.
        {"zero run", {{0, 0, 0}, {5, 0, 5}, {10, 0, 10}}, 0, {0, 0, 0}, {0, 5, 10}},
    };
    for (const Case& c : cases) {
        Rows3 t = Splitter(c.rows);
        EXPECT_EQ(ValidateSplitterTable(static_cast<int32_t>(c.rows.size()), t.a, t.b, t.c), c.code) << c.what;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_NEAR(t.b[i], c.outflow1[i], 1e-6) << c.what << " row " << i + 1;
            EXPECT_NEAR(t.c[i], c.outflow2[i], 1e-6) << c.what << " row " << i + 1;
        }
    }
}

TEST(TableChecks, LastFailingTestWins)
{
    using V = std::vector<float>;
    // Tailwater: stage fault row 3, discharge fault row 5 -> discharge; reversed -> stage.
    EXPECT_EQ(ValidateBWTable(5, V{1, 2, 2, 3, 4}, V{1, 2, 3, 4, 4}), 2);
    EXPECT_EQ(ValidateBWTable(5, V{1, 2, 3, 4, 4}, V{1, 2, 2, 3, 4}), 1);
    EXPECT_EQ(ValidateBWTable(3, V{1, 2, 2}, V{1, 2, 2}), 2);
    EXPECT_EQ(ValidateBWTable(4, V{1, 2, 3, 4}, V{0, 1, 2, 3}), 0);
    // Elevation-volume: a vault's constant area is refused; volume row 2, stage row 4 -> stage.
    EXPECT_EQ(ValidateVolumeTable(3, V{1, 2, 3}, V{0, 10, 20}, V{5, 5, 5}), 3);
    EXPECT_EQ(ValidateVolumeTable(4, V{1, 2, 3, 3}, V{0, 0, 20, 30}, V{1, 2, 3, 4}), 1);
    EXPECT_EQ(ValidateVolumeTable(3, V{1, 1, 3}, V{0, 10, 20}, V{1, 1, 3}), 3);
    // Rating table: equal areas and zero discharges pass; stage row 2 and infiltration
    // row 3 -> 5; discharge and stage in one row -> 4.
    const V q0{0, 0, 0};
    EXPECT_EQ(ValidateRatingTable(3, V{1, 2, 3}, V{1, 1, 1}, V{0, 1, 2}, q0, q0), 0);
    EXPECT_EQ(ValidateRatingTable(3, V{1, 2, 3}, V{1, 1, 1}, V{0, 1, 1}, q0, q0), 2);
    EXPECT_EQ(ValidateRatingTable(3, V{1, 1, 3}, V{1, 1, 1}, V{0, 1, 2}, q0, V{0, 2, 1}), 5);
    EXPECT_EQ(ValidateRatingTable(3, V{1, 2, 1}, V{1, 1, 1}, V{0, 1, 2}, V{0, 2, 1}, q0), 4);
    EXPECT_STREQ(RatingTableMessage(5), "Pond Infiltration Discharge Must not be Decreasing");
}

// Each code's box text, and the text of a code without one of its own.
TEST(TableChecks, EveryCodeHasItsMessage)
{
    struct Case {
        const char* (*message)(int16_t);
        int16_t code;
        const char* text;
    };
    const Case cases[] = {
        {BWTableMessage, 1, "Tailwater Stage Must be Increasing"},
        {BWTableMessage, 2, "Tailwater Discharge Must be Increasing"},
        {BWTableMessage, 0, "Rating Table must Contain 4 Rows Minimum"},
        {BWTableMessage, 3, "Rating Table must Contain 4 Rows Minimum"},
        {VolumeTableMessage, 1, "Pond Stage Must be Increasing"},
        {VolumeTableMessage, 2, "Pond Volume Must be Increasing"},
        {VolumeTableMessage, 3, "Pond Surface Area Must be Increasing"},
        {VolumeTableMessage, 4, "Minimum of 3 Elevation-Volume Values Required"},
        {RatingTableMessage, 1, "Pond Stage Must be Increasing"},
        {RatingTableMessage, 2, "Pond Volume Must be Increasing"},
        {RatingTableMessage, 3, "Pond Surface Area Must not be Decreasing"},
        {RatingTableMessage, 4, "Pond Discharge Must not be Decreasing"},
        {RatingTableMessage, -1, "Minimum of 3 Elevation-Volume Values Required"},
        {RatingTableMessage, 6, "Minimum of 3 Elevation-Volume Values Required"},
        {SplitterMessage, 1, "Splitter Inflow Column Must be Increasing"},
        {SplitterMessage, 2, "Splitter Outflow 1 Must not be Decreasing"},
        {SplitterMessage, 3, "Splitter Outflow 2 Must not be Decreasing"},
        {SplitterMessage, 4, "Outflow1 is Greater Than Inflow"},
        {SplitterMessage, SplitterAdjusted,
         "Outflow 2 from Splitter Table Adjusted to that Inflow=Outflow 1 +Outflow 2"},
        {SplitterMessage, 0, ""},
        {SplitterMessage, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.message(c.code), c.text) << c.code;
}

class EditorTest : public ::testing::Test {
protected:
    Project project;
    ScriptedPrompter prompter;
    RainmereClass& Scenario() { return project.ProjectScenarios(2); }
    void Current(const std::string& id)
    {
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = id;
        Scenario().Links().Add(id)->RouteStatus = 1;
        Scenario().SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = -1;
    }
    void ExpectAccepted()
    {
        EXPECT_EQ(Scenario().SimUpdateStatus, 2);
        EXPECT_EQ(Scenario().Links().Item(project.Settings.CurrentLinkID[1])->RouteStatus, 0);
        EXPECT_EQ(project.Settings.ReportUptoDate, 0);
    }
    void ExpectUntouched()
    {
        EXPECT_EQ(Scenario().SimUpdateStatus, 3);
        EXPECT_EQ(project.Settings.ReportUptoDate, -1);
    }
};

TEST_F(EditorTest, SplitterOk)
{
    Current("Lnk3");
    auto record = Scenario().Flowforks().Add("Lnk3");
    SplitterEditor editor(project, prompter);
    editor.Load();
    EXPECT_EQ(editor.Caption(), "Splitter Input - New Splitter Lnk3");
    editor.NameChanged("  Split A");
    EXPECT_EQ(editor.BoxName(), "Split A");
    EXPECT_EQ(editor.Caption(), "Splitter Input - Split A");

    // Refused: the message, nothing stored.
    editor.SpltRows = 3;
    editor.Splt_Inflow = {0, 5, 5};
    editor.Splt_Outflow1 = {0, 1, 1};
    editor.Splt_Outflow2 = {0, 4, 4};
    EXPECT_FALSE(editor.Ok());
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, "Splitter Inflow Column Must be Increasing");
    EXPECT_EQ(prompter.Messages()[0].title, "Invalid Splitter Table");
    ExpectUntouched();

    editor.Splt_Inflow = {0, 5, 10};
    editor.Splt_Outflow2 = {0, 4, 8};
    EXPECT_TRUE(editor.Ok());
    EXPECT_EQ(prompter.Messages().back().title, "Warning");
    EXPECT_EQ(prompter.Messages().back().icon, prompt::Icon::Exclamation);
    ExpectAccepted();
    int32_t rows = 0;
    std::array<float, 100> a{}, b{}, c{};
    record->GetDeviceParameters(rows, a, b, c);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(c[2], 9.0f);  // balanced; the flat outflow 1 raised alone
    EXPECT_NEAR(b[2], 1.0001f, 1e-6);
    EXPECT_EQ(record->LinkName.size(), 60u);
    EXPECT_EQ(record->LinkName.substr(0, 9), "  Split A");
}

TEST_F(EditorTest, RatingTableOk)
{
    Current("Lnk5");
    auto record = Scenario().UserRatingTables().Add("Lnk5");
    const std::array<float, 3> s{1, 2, 3}, a{1, 1, 2}, v{0, 1, 2}, q{0, 0, 1};
    record->SetRatingTable(3, 0.75f, s, a, v, q, q);
    UserRatingTableEditor editor(project, prompter);
    EXPECT_EQ(editor.Load(), "New User Rating Lnk5");
    EXPECT_EQ(editor.UserDepthInit, 0.75f);

    editor.UserRows = 1;  // an empty grid counts one row
    EXPECT_FALSE(editor.Ok("x"));
    EXPECT_EQ(prompter.Messages().back().text, "Minimum of 3 Elevation-Volume Values Required");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid Elevation Volume Table");
    editor.UserRows = 3;
    editor.UserVolume[2] = 1;
    EXPECT_FALSE(editor.Ok("x"));
    EXPECT_EQ(prompter.Messages().back().text, "Pond Volume Must be Increasing");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid Rating Table");
    ExpectUntouched();

    editor.UserVolume[2] = 2;
    EXPECT_TRUE(editor.Ok("  Rated  "));
    ExpectAccepted();
    EXPECT_EQ(record->LinkName, "Rated");
    int16_t rows = 0;
    float init = 0;
    std::array<float, 100> c1{}, c2{}, c3{}, c4{}, c5{};
    record->GetRatingTable(rows, init, c1, c2, c3, c4, c5);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(init, 0.75f);
}

TEST_F(EditorTest, CopyLinkKeepsLeadingBlanks)
{
    Current("Lnk2");
    auto record = Scenario().Copys().Add("Lnk2");
    CopyLinkEditor editor(project);
    EXPECT_EQ(editor.Load(), "New Copy Lnk2");
    EXPECT_EQ(editor.Caption(), "Copy Link - New Copy Lnk2");
    editor.NameChanged("  lead");
    EXPECT_EQ(editor.Caption(), "Copy Link - " + std::string("  lead"));
    editor.Ok();
    EXPECT_EQ(record->LinkName, FixedName("  lead"));
    ExpectAccepted();

    editor.NameChanged("");
    editor.Ok();
    EXPECT_EQ(record->LinkName, std::string(60, ' '));
}

}  // namespace
}  // namespace rainmere::editors

namespace rainmere::editors {
namespace {

TEST(PondTableDialogs, OnlyAnAcceptedTableChangesTheWorkingOne)
{
    ScriptedPrompter prompter;
    ProjectSettings settings;
    settings.ReportUptoDate = -1;
    TailwaterTable working;
    working.NumberTailwater = 2;
    working.StageTailwater[0] = 7;
    TailwaterTable grid;
    grid.NumberTailwater = 3;
    grid.StageTailwater = {100, 101, 102};
    grid.DischargeTailwater = {0, 1, 2};
    EXPECT_FALSE(AcceptTailwaterTable(working, grid, settings, prompter));
    EXPECT_EQ(prompter.Messages().back().text, "Rating Table must Contain 4 Rows Minimum");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid Tailwater Rating Table");
    EXPECT_EQ(working.NumberTailwater, 2);  // a refused table leaves it as it was
    EXPECT_EQ(working.StageTailwater[0], 7.0f);
    EXPECT_EQ(settings.ReportUptoDate, -1);
    grid.NumberTailwater = 4;
    grid.StageTailwater[3] = 102;  // equal stages
    grid.DischargeTailwater[3] = 3;
    EXPECT_FALSE(AcceptTailwaterTable(working, grid, settings, prompter));
    EXPECT_EQ(prompter.Messages().back().text, "Tailwater Stage Must be Increasing");
    grid.StageTailwater[3] = 103;
    EXPECT_TRUE(AcceptTailwaterTable(working, grid, settings, prompter));
    EXPECT_EQ(working.NumberTailwater, 4);
    EXPECT_EQ(settings.ReportUptoDate, 0);

    ElevationVolumeTable volume;
    volume.NumberUserVolume = 7;
    volume.StageUserVolume.fill(9);
    ElevationVolumeTable table;
    table.NumberUserVolume = 2;
    EXPECT_FALSE(AcceptVolumeTable(volume, table, prompter));
    EXPECT_EQ(prompter.Messages().back().text, "Minimum of 3 Elevation-Volume Values Required");
    EXPECT_EQ(volume.NumberUserVolume, 7);
    table.NumberUserVolume = 5;
    table.StageUserVolume = {100, 101, 102, 103, 104.5f, 77};
    table.UserVolume = {0, 1, 2, 3, 4, 77};
    table.UserSurfArea = {1, 2, 3, 4, 4, 77};  // a vault: the same area twice
    EXPECT_FALSE(AcceptVolumeTable(volume, table, prompter));
    EXPECT_EQ(prompter.Messages().back().text, "Pond Surface Area Must be Increasing");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid Elevation Volume Table");
    table.UserSurfArea[4] = 5;
    EXPECT_TRUE(AcceptVolumeTable(volume, table, prompter));
    EXPECT_EQ(volume.NumberUserVolume, 5);
    EXPECT_EQ(volume.StageUserVolume[4], 104.5f);
    EXPECT_EQ(volume.StageUserVolume[5], 0.0f);  // rows beyond the table are 0
}

}  // namespace
}  // namespace rainmere::editors
