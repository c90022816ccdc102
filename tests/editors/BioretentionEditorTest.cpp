// The older bioretention editor's rules: the box rules, the underdrain switches, the
// whole-record check with its messages, warnings and questions, and loading and saving
// a BioRetention record (unchanged by OK without edits, devices in and out of rows).

#include "editors/BioretentionEditor.h"
#include "editors/EditorText.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace rainmere::editors {
namespace {

using prompt::Answer;
using prompt::ScriptedPrompter;

TEST(BioretentionBoxes, RulesAndFormats)
{
    struct Case {
        int box;
        float value;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {1, -0.01f, "Sideslope Must not be Negative"},
        {4, -1.0f, "Sideslope Must not be Negative"},
        {4, 0.0f, nullptr},
        {5, 0.0f, "Length Must be Greater Than 0"},
        {5, 0.01f, nullptr},
        {6, -2.0f, "Width Must be Greater Than 0"},
        {6, 0.0f, "Width Must be Greater Than 0"},
        {7, -5.0f, nullptr},
        {8, -0.01f, "Bioretention Soil Thickness Must not be Negative"},
        {8, 0.0f, nullptr},
        {9, -1.0f, "Bioretention Soil Porosity Must not be Negative"},
        {10, -1.0f, nullptr},
        {11, -1.0f, nullptr},
        {12, -1.0f, nullptr},
        {13, -1.0f, nullptr},
        {14, -1.0f, nullptr},
    };
    for (const Case& c : cases) {
        const auto message = BioBoxRule(c.box, c.value);
        if (c.message)
            EXPECT_EQ(message, std::string(c.message)) << c.box << " " << c.value;
        else
            EXPECT_FALSE(message.has_value()) << c.box << " " << c.value;
    }
    for (int box = 1; box <= BioBoxCount; ++box)
        EXPECT_STREQ(BioBoxFormat(box), box == 10 || box == 11 || box == 13 ? "0.000" : "0.00") << box;
}

TEST(BioretentionBoxes, UnderdrainSwitchesEnableAndClear)
{
    EXPECT_FALSE(UnderdrainEnabled(false, true).orificeSwitch);
    EXPECT_FALSE(UnderdrainEnabled(false, true).orificeInputs);
    EXPECT_TRUE(UnderdrainEnabled(true, false).orificeSwitch);
    EXPECT_FALSE(UnderdrainEnabled(true, false).orificeInputs);
    EXPECT_TRUE(UnderdrainEnabled(true, true).orificeInputs);
    // Ticking the underdrain clears the orifice; clearing it keeps the orifice's value.
    EXPECT_FALSE(OrificeAfterUnderdrainClick(true, true));
    EXPECT_FALSE(OrificeAfterUnderdrainClick(true, false));
    EXPECT_TRUE(OrificeAfterUnderdrainClick(false, true));
    EXPECT_FALSE(OrificeAfterUnderdrainClick(false, false));
}

// A valid cell: floor 100, soil 1 ft thick, riser crest 103 (circular, 6 inches), one
// circular orifice of 1.5 inches at 100.5; no underdrain.
BioWorkingCopy ValidCell()
{
    BioWorkingCopy w;
    w.PondFloorElevation = 100;
    w.SoilThickness = 1;
    w.RiserCrestEl = 103;
    w.NumberDevices = 2;
    w.DeviceType = {3, 9};
    w.DeviceParameter[0] = {100.5f, 0.125f, 0, 1, 0};
    w.RiserParameter = {103, 0.5f, 0, 0, 0, 1};
    w.UnderdrainOrificeEl = 99;
    return w;
}

class BioCheckTest : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    PondCheckOptions options;
    int16_t Check(const BioWorkingCopy& w) { return ValidateStructureData(w, options, prompter); }
    std::string LastText() const { return prompter.Messages().empty() ? "" : prompter.Messages().back().text; }
};

TEST_F(BioCheckTest, RecordCheckCases)
{
    struct Case {
        const char* what;
        void (*change)(BioWorkingCopy&);
        int16_t result;
        const char* text;  // the last box shown, nullptr: none
    };
    const char* invalid = "The Following Input Error(s) were Found:\r\n";
    const Case cases[] = {
        {"valid", [](BioWorkingCopy&) {}, 0, nullptr},
        {"floor at the crest, device errors not reached",
         [](BioWorkingCopy& w) {
             w.PondFloorElevation = 103;
             w.DeviceParameter[0][1] = 0;
         },
         1, "Bottom Elevation > Riser Crest Elevation\r\n\r\nPlease Re-enter"},
        {"device 5 ft below the floor", [](BioWorkingCopy& w) { w.DeviceParameter[0][0] = 95; }, 0, nullptr},
        {"device at the crest", [](BioWorkingCopy& w) { w.DeviceParameter[0][0] = 103; }, 0, nullptr},
        {"device above the crest", [](BioWorkingCopy& w) { w.DeviceParameter[0][0] = 103.01f; }, 1,
         "Structure No. 1 Elevation > Riser Crest Elevation\r\n\r\nPlease Re-enter"},
        {"theta 150",
         [](BioWorkingCopy& w) {
             w.DeviceType[0] = 5;
             w.DeviceParameter[0][1] = 150;
         },
         0, nullptr},
        {"theta above 150",
         [](BioWorkingCopy& w) {
             w.DeviceType[0] = 5;
             w.DeviceParameter[0][1] = 150.01f;
         },
         1, "Structure No. 1 Theta >150"},
        {"several devices in device order",
         [](BioWorkingCopy& w) {
             w.NumberDevices = 3;
             w.DeviceType = {4, 7, 10};
             w.DeviceParameter[0] = {100.5f, 0, 0, 0, 0};
             w.DeviceParameter[1] = {101, 1, 0, 0, 0};
             w.RiserParameter = {103, 0, 0, 0, 0, 0};
         },
         1,
         "Structure No. 1 Length <=0\r\nStructure No. 1 Height <=0\r\nStructure No. 2 Side Wall <=0\r\n"
         "Riser Structure Length <=0\r\nRiser Structure Width <=0\r\n\r\nPlease Re-enter"},
        {"circular riser without diameter", [](BioWorkingCopy& w) { w.RiserParameter[1] = 0; }, 1,
         "Riser Structure Diameter <=0"},
        {"orifice exactly at the minimum", [](BioWorkingCopy&) {}, 0, nullptr},
        {"underdrain orifice at the bottom of the soil",
         [](BioWorkingCopy& w) {
             w.PctUnderdrain = 100;
             w.UnderdrainOrifice = true;
         },
         0, nullptr},
        {"underdrain orifice above the soil, but no underdrain",
         [](BioWorkingCopy& w) {
             w.UnderdrainOrifice = true;
             w.UnderdrainOrificeEl = 99.5f;
         },
         0, nullptr},
        {"underdrain without orifice above the soil",
         [](BioWorkingCopy& w) {
             w.PctUnderdrain = 100;
             w.UnderdrainOrificeEl = 99.5f;
         },
         0, nullptr},
    };
    options.strOrificeCircMinDia = 1.5f;
    for (const Case& c : cases) {
        prompter.Clear();
        BioWorkingCopy w = ValidCell();
        c.change(w);
        EXPECT_EQ(Check(w), c.result) << c.what;
        if (!c.text) {
            EXPECT_TRUE(prompter.Messages().empty()) << c.what << ": " << LastText();
            continue;
        }
        ASSERT_EQ(prompter.Messages().size(), 1u) << c.what;
        EXPECT_EQ(prompter.Messages()[0].title, "Invalid") << c.what;
        EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Critical) << c.what;
        EXPECT_EQ(LastText().rfind(invalid, 0), 0u) << c.what;
        EXPECT_NE(LastText().find(c.text), std::string::npos) << c.what << ": " << LastText();
    }
}

TEST_F(BioCheckTest, WarningsAndQuestions)
{
    // More than 5 ft below the floor: Cancel refuses without a further box, OK goes on.
    BioWorkingCopy w = ValidCell();
    w.DeviceParameter[0][0] = 94.99f;
    prompter.Expect("Warning", Answer::Cancel, "Structure No. 1 Elevation is Greater Than 5 ft Below Bottom\r\n");
    EXPECT_EQ(Check(w), 1);
    EXPECT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Exclamation);
    EXPECT_EQ(prompter.Messages()[0].buttons, prompt::Buttons::OKCancel);
    prompter.Expect("Warning", Answer::OK, "Click OK to continue or cancel to change entry");
    EXPECT_EQ(Check(w), 0);

    // Orifices below the minimum sizes: a note, shown only while the size check is on.
    prompter.Clear();
    w = ValidCell();
    w.NumberDevices = 3;
    w.DeviceType = {3, 4, 9};
    w.DeviceParameter[0][1] = 0.0625f;  // 0.75 inch
    w.DeviceParameter[1] = {100.5f, 0.0625f, 0.5f, 0, 0};
    options.strOrificeCircMinDia = 1.0f;
    options.strOrificeSlotMinL = 0.75f;  // the slot's 0.75 inch is not below it
    EXPECT_EQ(Check(w), 0);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Warning");
    EXPECT_EQ(prompter.Messages()[0].icon, prompt::Icon::Question);
    EXPECT_EQ(LastText(), "The following structures were smaller than default minimums:\r\n"
                          "Structure No. 1 Diameter = 0.75 < 1.00 inches");
    prompter.Clear();
    options.strSizeCheck = 0;
    EXPECT_EQ(Check(w), 0);
    EXPECT_TRUE(prompter.Messages().empty());

    // An underdrain orifice above the bottom of the soil asks whether to go on.
    w = ValidCell();
    w.PctUnderdrain = 100;
    w.UnderdrainOrifice = true;
    w.UnderdrainOrificeEl = 99.01f;
    prompter.Expect("Warning", Answer::No,
                    "Underdrain Orifice Elevation is higher than bottom of Biosoil\r\nThis could cause unpredictable "
                    "results.\r\nContinue?");
    EXPECT_EQ(Check(w), 1);
    EXPECT_EQ(prompter.Messages().back().buttons, prompt::Buttons::YesNo);
    EXPECT_EQ(prompter.Messages().back().icon, prompt::Icon::None);
    prompter.Expect("Warning", Answer::Yes);
    EXPECT_EQ(Check(w), 0);
}

// Every value of the record's four groups and its name.
BioWorkingCopy Stored(const BioRetention& r)
{
    BioWorkingCopy w;
    w.StructureName = r.LinkName;
    r.GetDeviceParameters(w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter, w.RiserCrestEl);
    r.GetGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                  w.DamCrestElevation, w.InfiltSides, w.MaxBioSoilElev);
    r.GetSoilParameters(w.BioSoilHydraulicConductivity, w.BioSoilPorosity, w.NativeSoilHydraulicConductivity,
                        w.SoilThickness);
    r.GetUnderdrain(w.UnderdrainOrifice, w.UnderdrainOrificeEl, w.UnderdrainOrificeDia, w.PctUnderdrain);
    return w;
}

auto Tie(const BioWorkingCopy& w)
{
    return std::tie(w.StructureName, w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter, w.RiserCrestEl,
                    w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                    w.DamCrestElevation, w.InfiltSides, w.MaxBioSoilElev, w.BioSoilHydraulicConductivity,
                    w.BioSoilPorosity, w.NativeSoilHydraulicConductivity, w.SoilThickness, w.UnderdrainOrifice,
                    w.UnderdrainOrificeEl, w.UnderdrainOrificeDia, w.PctUnderdrain);
}

class BioEditorTest : public ::testing::Test {
protected:
    Project project;
    ScriptedPrompter prompter;
    std::shared_ptr<BioRetention> record;
    void SetUp() override
    {
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = "Lnk3";
        RainmereClass& s = project.ProjectScenarios(2);
        s.Links().Add("Lnk3")->RouteStatus = 1;
        s.SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = 1;
        record = s.Bioretentions().Add("Lnk3");
    }
    // A record as this editor writes it: two orifices, a third weir no row shows, a
    // rectangular riser, an underdrain orifice ticked while the underdrain is off.
    void WrittenRecord()
    {
        DeviceTypeArray types{4, 5, 8, 10};
        DeviceParameterArray p{};
        p[0] = {100.7f, 7.3f / 12.0f, 2.9f / 12.0f, 1, 0};
        p[1] = {101.3f, 60, 0.7f, 0.2f, 0};
        p[2] = {101.9f, 4.1f, 2.5f, 0, 0};
        p[3] = {5, 6, 7, 8, 9};  // the riser's entry is not the riser's parameters
        record->SetDeviceParameters(4, types, p, {103.3f, 0.9f, 2.2f, 1.7f, 0.4f, 1}, 103.3f);
        const float length = 77.7f, width = 5.3f;
        record->SetGeometry(length, width, length / width, 103.3f - 100.0f, {0.7f, 3.1f, 2.9f, 0, 4.4f}, 100,
                            103.3f + 2.0f, false, 102.2f);
        record->SetSoilParameters(1.37f, 33.3f, 0.23f, 1.7f);
        record->SetUnderdrain(true, 98.1f, 1.3f / 12.0f, 0);
        record->LinkName = FixedName("  Cell by the road");
    }
};

TEST_F(BioEditorTest, OkWithoutEditsLeavesTheRecordAsItWas)
{
    WrittenRecord();
    project.Settings.KSatFlag = 1;  // not applied here
    const BioWorkingCopy before = Stored(*record);
    BioretentionEditor editor(project, prompter);
    editor.Load();
    EXPECT_EQ(editor.HiddenDevices(), 1);
    const BioForm f = editor.InitialForm();
    EXPECT_EQ(FormatPattern(f.geom[10], BioBoxFormat(10)), "1.370");
    EXPECT_EQ(FormatPattern(f.geom[13], BioBoxFormat(13)), "1.300");
    EXPECT_FALSE(f.underdrain);
    EXPECT_FALSE(f.underdrainOrifice);  // stored ticked, shown cleared while the underdrain is off
    EXPECT_EQ(f.Row(2).type, 4);
    EXPECT_EQ(f.Row(3).type, 5);
    EXPECT_EQ(f.Row(8).type, 10);
    EXPECT_EQ(f.Row(2).values[1], 7.3f / 12.0f * 12.0f);
    EXPECT_EQ(f.Row(2).opt1, 1);
    EXPECT_TRUE(editor.Ok(f));
    EXPECT_TRUE(prompter.Messages().empty());
    BioWorkingCopy expected = before;
    expected.UnderdrainOrifice = false;  // as the window showed it
    EXPECT_EQ(Tie(Stored(*record)), Tie(expected));
    EXPECT_EQ(record->LinkName.size(), 60u);
    EXPECT_EQ(TrimBlanks(record->LinkName), "Cell by the road");
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 2);
    EXPECT_EQ(project.ProjectScenarios(2).Links().Item("Lnk3")->RouteStatus, 0);
    EXPECT_EQ(project.Settings.ReportUptoDate, 0);
}

TEST_F(BioEditorTest, WhatOpeningAndOkDerive)
{
    // A new cell (length 100, ratio 33.3, width 3): the width shows as 100 / 33.3, the
    // top of the cell becomes the riser crest + 2 and the depth the crest above the floor.
    BioWorkingCopy before = Stored(*record);
    BioretentionEditor editor(project, prompter);
    editor.Load();
    BioForm f = editor.InitialForm();
    EXPECT_EQ(FormatPattern(f.geom[6], "0.00"), "3.00");
    EXPECT_FLOAT_EQ(f.geom[6], 100.0f / 33.3f);
    EXPECT_TRUE(editor.Ok(f));
    before.WidthPond = 100.0f / 33.3f;
    before.DamCrestElevation = 105;
    before.DepthMax = 3;
    before.StructureName = FixedName(before.StructureName);
    EXPECT_EQ(Tie(Stored(*record)), Tie(before));

    // A ratio below 0.001 is taken as 1; a soil top below the floor opens as the floor.
    record->SetGeometry(80, 0, 0, 3, {}, 100, 105, true, 99);
    editor.Load();
    f = editor.InitialForm();
    EXPECT_EQ(f.geom[6], 80.0f);
    EXPECT_EQ(f.geom[14], 100.0f);
    EXPECT_TRUE(editor.Ok(f));
    const BioWorkingCopy after = Stored(*record);
    EXPECT_EQ(after.MaxBioSoilElev, 100.0f);
    EXPECT_EQ(after.LengthWidthRatio, 1.0f);

    // A width changed to 8: the ratio is the length over it.
    f.geom[6] = 8;
    EXPECT_TRUE(editor.Ok(f));
    EXPECT_EQ(Stored(*record).LengthWidthRatio, 10.0f);
}

TEST_F(BioEditorTest, OkRunsEveryBoxRuleFirst)
{
    WrittenRecord();
    const BioWorkingCopy before = Stored(*record);
    BioretentionEditor editor(project, prompter);
    editor.Load();
    for (auto [box, value, message] :
         {std::tuple{5, 0.0f, "Length Must be Greater Than 0"}, std::tuple{6, 0.0f, "Width Must be Greater Than 0"},
          std::tuple{2, -1.0f, "Sideslope Must not be Negative"},
          std::tuple{9, -3.0f, "Bioretention Soil Porosity Must not be Negative"}}) {
        prompter.Clear();
        BioForm f = editor.InitialForm();
        f.geom[static_cast<std::size_t>(box)] = value;
        EXPECT_FALSE(editor.Ok(f)) << box;
        EXPECT_EQ(editor.RefusedBox(), box);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].text, std::string(message) + "\r\nPlease Re-enter");
        EXPECT_EQ(prompter.Messages()[0].title, "Invalid");
        EXPECT_EQ(editor.ErrorFlag(), 0);
        EXPECT_TRUE(editor.Cancel());  // not a refused record check
    }
    EXPECT_EQ(Tie(Stored(*record)), Tie(before));
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 3);
    EXPECT_EQ(project.Settings.ReportUptoDate, 1);
}

TEST_F(BioEditorTest, ReadingTheRowsAndTheUnderdrainBack)
{
    BioretentionEditor editor(project, prompter);
    editor.Load();
    BioForm f = editor.InitialForm();
    // Row 2 cleared, row 3 a rectangular orifice 6 x 3 inches, vertical, no elbow.
    f.Row(3) = DeviceRowForm{1, 4, {100.5f, 6, 3, 9}, 1, 0};
    f.Row(8) = DeviceRowForm{1, 9, {103.5f, 0, 0.4f, 0}, 0, 1};  // no diameter: top not open
    f.geom[7] = 100;
    f.geom[13] = 3;
    f.underdrain = false;
    f.underdrainOrifice = true;  // ticked, then the underdrain cleared: no question
    f.geom[12] = 100.5f;
    EXPECT_FALSE(editor.Ok(f));
    EXPECT_NE(prompter.Messages().back().text.find("Riser Structure Diameter <=0"), std::string::npos);
    EXPECT_EQ(editor.ErrorFlag(), 1);
    EXPECT_FALSE(editor.Cancel());  // the same report again
    EXPECT_EQ(prompter.Messages().size(), 2u);
    f.Row(8).values[1] = 12;
    EXPECT_TRUE(editor.Ok(f));
    BioWorkingCopy s = Stored(*record);
    EXPECT_EQ(s.NumberDevices, 2);
    EXPECT_EQ(s.DeviceType[0], 4);
    EXPECT_EQ(s.DeviceType[1], 9);
    EXPECT_EQ(s.DeviceParameter[0], (std::array<float, 5>{100.5f, 0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(s.RiserParameter[0], 103.5f);
    EXPECT_EQ(s.RiserParameter[1], 1.0f);
    EXPECT_EQ(s.RiserParameter[4], 0.4f);
    EXPECT_EQ(s.RiserParameter[5], 1.0f);
    EXPECT_EQ(s.RiserCrestEl, 103.5f);
    EXPECT_EQ(s.DepthMax, 3.5f);
    EXPECT_EQ(s.DamCrestElevation, 105.5f);
    EXPECT_EQ(s.UnderdrainOrificeDia, 0.25f);
    EXPECT_TRUE(s.UnderdrainOrifice);
    EXPECT_EQ(s.PctUnderdrain, 0.0f);

    // The row 3 device shows in row 2 at the next opening, row 3 cleared.
    editor.Load();
    f = editor.InitialForm();
    EXPECT_EQ(f.Row(2).enabled, 1);
    EXPECT_EQ(f.Row(2).type, 4);
    EXPECT_EQ(f.Row(3).enabled, 0);
    EXPECT_EQ(f.Row(3).type, 3);
    EXPECT_FALSE(f.underdrainOrifice);  // stored ticked, shown cleared without the underdrain
}

TEST(PlaceCellDevices, TwoRowsTheLastRiserAndHiddenUpToTheBound)
{
    std::array<int, 3> rows{};
    std::vector<int> hidden;
    const DeviceTypeArray eight{3, 4, 5, 6, 7, 8, 3, 4};
    PlaceCellDevices(eight, 8, 5, rows, hidden);
    EXPECT_EQ(rows, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(hidden, (std::vector<int>{3, 4, 5, 6, 7}));
    PlaceCellDevices(eight, 8, MaxDevices, rows, hidden);
    EXPECT_EQ(hidden, (std::vector<int>{3, 4, 5, 6, 7, 8}));

    // Sand filters, tailwater orifices and unknown types go nowhere; a count beyond the
    // arrays reads them all, a negative count none.
    const DeviceTypeArray mixed{9, 1, 2, 10, 3, 0, 11, 5};
    PlaceCellDevices(mixed, 20, 5, rows, hidden);
    EXPECT_EQ(rows, (std::array<int, 3>{5, 8, 4}));
    EXPECT_TRUE(hidden.empty());
    PlaceCellDevices(mixed, -1, 5, rows, hidden);
    EXPECT_EQ(rows, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(BioEditorTest, DevicesNoRowCanShow)
{
    // A sand filter and a tailwater orifice are not shown and no longer stored; orifices
    // and weirs beyond two are kept after the rows, as many as leave room for the riser.
    DeviceTypeArray types{1, 3, 2, 5, 6, 7, 8, 4};
    DeviceParameterArray p{};
    for (std::size_t k = 0; k < 8; ++k)
        p[k] = {100.5f + static_cast<float>(k) * 0.1f, 0.5f, 0.5f, 0, 0};
    record->SetDeviceParameters(8, types, p, {103, 0.5f, 0, 0, 0, 1}, 103);
    BioretentionEditor editor(project, prompter);
    editor.Load();
    EXPECT_EQ(editor.HiddenDevices(), 4);
    BioForm f = editor.InitialForm();
    EXPECT_EQ(f.Row(2).type, 3);
    EXPECT_EQ(f.Row(3).type, 5);
    EXPECT_EQ(f.Row(8).enabled, 1);  // no stored riser: the default row, still in use
    f.Row(8).values = {103, 6, 0, 0};
    EXPECT_TRUE(editor.Ok(f));
    const BioWorkingCopy s = Stored(*record);
    EXPECT_EQ(s.NumberDevices, 7);
    EXPECT_EQ(s.DeviceType, (DeviceTypeArray{3, 5, 6, 7, 8, 4, 9, 4}));
    EXPECT_EQ(s.DeviceParameter[2], p[4]);
    EXPECT_EQ(s.DeviceParameter[5], p[7]);
}

}  // namespace
}  // namespace rainmere::editors
