// The pond and vault editor's rules: the prismatic volumes against the closed form of
// the pond's volume, the effective infiltration rate by hand, the whole-record check
// with its messages and warnings, and loading and saving a Structure record.

#include "editors/PondEditor.h"
#include "editors/EditorText.h"
#include "editors/Infiltration.h"
#include "editors/PondVolumes.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rainmere::editors {
namespace {

using prompt::Answer;
using prompt::ScriptedPrompter;

// Volume of the pond L 100, W 50 with every side slope z, from the floor to depth h:
// the integral of (50 + 2 z y)(100 + 2 z y) dy.
double ClosedVolume(double z, double h)
{
    return 5000.0 * h + 0.5 * (2 * z * 50 + 2 * z * 100) * h * h + 4 * z * z * h * h * h / 3.0;
}

PondVolumeInput Pond(float z, float crest, float maximum)
{
    return PondVolumeInput{{z, z, z, z}, 100.0f, 50.0f, 100.0f, maximum, crest};
}

TEST(PondVolumes, AgainstTheClosedForm)
{
    PondVolumes v = VolumeCompute(Pond(0, 104, 106));
    EXPECT_EQ(BottomAreaText(v.bottomArea), "5000. sq ft");
    EXPECT_EQ(VolumeText(v.toCrest), "20000. cu ft,   (0.459 ac-ft)");
    EXPECT_EQ(VolumeText(v.toMaximum), "30000. cu ft,   (0.689 ac-ft)");

    v = VolumeCompute(Pond(3, 104, 106));
    EXPECT_EQ(VolumeText(v.toCrest), "27968. cu ft,   (0.642 ac-ft)");
    EXPECT_EQ(VolumeText(v.toMaximum), "48792. cu ft,   (1.120 ac-ft)");

    // A crest below the floor, or above the maximum, counts as the maximum.
    v = VolumeCompute(Pond(3, 90, 106));
    EXPECT_EQ(VolumeText(v.toCrest), "48792. cu ft,   (1.120 ac-ft)");
    v = VolumeCompute(Pond(3, 110, 106));
    EXPECT_EQ(VolumeText(v.toCrest), "48792. cu ft,   (1.120 ac-ft)");

    // An off-grid crest: the levels above it go on from the crest, counting no slice twice.
    for (float crest : {103.95f, 102.33f, 104.37f}) {
        v = VolumeCompute(Pond(3, crest, 106));
        EXPECT_NEAR(v.toCrest, ClosedVolume(3, crest - 100.0), 2.0) << crest;
        EXPECT_NEAR(v.toMaximum, ClosedVolume(3, 6), 2.0) << crest;
    }
    v = VolumeCompute(Pond(2, 127.5f, 160));  // 0.5 ft steps
    EXPECT_NEAR(v.toMaximum, ClosedVolume(2, 60), 0.0002 * ClosedVolume(2, 60));
}

TEST(PondVolumes, StepsAndLimits)
{
    EXPECT_FLOAT_EQ(VolumeCompute(Pond(3, 106, 110)).step, 0.1f);
    EXPECT_FLOAT_EQ(VolumeCompute(Pond(3, 106.01f, 110)).step, 0.2f);
    EXPECT_FLOAT_EQ(VolumeCompute(Pond(3, 141, 150)).step, 1.0f);
    PondVolumes v = VolumeCompute(Pond(3, 100, 106));  // crest at the floor
    EXPECT_FALSE(v.volumesShown);
    EXPECT_EQ(v.bottomArea, 5000.0f);
    EXPECT_FALSE(VolumeCompute(Pond(3, 104, 300)).volumesShown);
    EXPECT_TRUE(VolumeCompute(Pond(3, 104, 299.9f)).volumesShown);
}

TEST(Infiltration, EffectiveRateByHand)
{
    InfiltrationRateInput in;
    in.length = in.width = 100.0f;
    in.conductivity = 3.0f;  // in/hr shown: K = 6 ft/day
    in.depthWaterTable = 10.0f;
    // i = 10 / 138.62 / 6^0.1 = 0.0603; Keff = 1.0 x 0.9 x 6 x i = 0.3257 ft/day.
    EXPECT_NEAR(EffectiveInfiltrationRate(in), 0.3257 / 2, 5e-5);
    EXPECT_EQ(FormatPattern(EffectiveInfiltrationRate(in), "0.000"), "0.163");
    in.depthWaterTable = 150.0f;  // counts as 100
    EXPECT_EQ(FormatPattern(EffectiveInfiltrationRate(in), "0.000"), "1.628");

    InfiltrationRateInput user = in;
    user.userGradientSelected = true;
    user.userGradient = 0.5f;
    user.includeFactors = false;
    EXPECT_FLOAT_EQ(EffectiveInfiltrationRate(user), 1.5f);
    user.includeFactors = true;
    user.lowBioFouling = false;  // 0.5 with average maintenance
    EXPECT_FLOAT_EQ(EffectiveInfiltrationRate(user), 0.75f);

    InfiltrationRateInput feet = in;
    feet.kSatFlag = 1;
    feet.conductivity = 6.0f;
    EXPECT_FLOAT_EQ(EffectiveInfiltrationRate(feet), EffectiveInfiltrationRate(in));

    InfiltrationRateInput none = in;  // no floor area: the size factor is 1
    none.width = 0.0f;
    EXPECT_TRUE(std::isfinite(EffectiveInfiltrationRate(none)));
    EXPECT_EQ(ClampGradient(1.5f), 1.0f);
    EXPECT_EQ(ClampGradient(-0.2f), 0.0f);
    EXPECT_EQ(InfiltrationBoxRule(4, -1), "Infiltration Rate Must not be Negative");
    EXPECT_FALSE(InfiltrationBoxRule(3, -1).has_value());
}

// A valid pond: floor 100, riser crest 103, maximum 104, a circular orifice of 1 inch
// at 100 and a circular riser of 2 ft.
PondWorkingCopy ValidPond()
{
    PondWorkingCopy w;
    w.VolumePrismatic = 1;
    w.PondFloorElevation = 100;
    w.RiserCrestEl = 103;
    w.DamCrestElevation = 104;
    w.NumberDevices = 2;
    w.DeviceType = {3, 9};
    w.DeviceParameter[0] = {100, 1.0f / 12, 0, 1, 0};
    w.RiserParameter = {103, 2, 0, 0, 0, 1};
    w.Option2Opt = 1;
    w.PondFloorElevOPT = w.InvertLowOutletOPT = 100;
    w.RiserCrestElOPT = 103;
    return w;
}

class PondCheckTest : public ::testing::Test {
protected:
    ScriptedPrompter prompter;
    PondCheckOptions options;
    int16_t Check(const PondWorkingCopy& w) { return ValidateStructureData(w, options, prompter); }
    std::string LastText() const { return prompter.Messages().empty() ? "" : prompter.Messages().back().text; }
    std::string LastTitle() const { return prompter.Messages().empty() ? "" : prompter.Messages().back().title; }
};

TEST_F(PondCheckTest, ElevationsOfStageOne)
{
    EXPECT_EQ(Check(ValidPond()), 0);
    EXPECT_TRUE(prompter.Messages().empty());

    PondWorkingCopy w = ValidPond();
    w.RiserCrestEl = 100;  // equal is refused too
    w.DamCrestElevation = 100;
    EXPECT_EQ(Check(w), 1);
    EXPECT_EQ(LastTitle(), "Invalid");
    EXPECT_EQ(LastText(), "The Following Input Error(s) were Found:\r\nPond Floor Elevation > Riser Crest "
                          "Elevation\r\nRiser Crest Elevation > Maximum Elevation \r\n\r\nPlease Re-enter");

    // The depth warning: Cancel stops, OK goes on to the devices.
    w = ValidPond();
    w.PondFloorElevation = 0;
    w.RiserCrestEl = 51;
    w.DamCrestElevation = 52;
    w.DeviceParameter[0][0] = 0;
    prompter.Expect("Warning", Answer::Cancel, "Depth of Pond is Greater than 50 feet\r\nClick OK to Continue");
    EXPECT_EQ(Check(w), 1);
    prompter.Expect("Warning", Answer::OK);
    EXPECT_EQ(Check(w), 0);
    w.RiserCrestEl = 50;  // exactly 50 passes
    prompter.Clear();
    EXPECT_EQ(Check(w), 0);
    EXPECT_TRUE(prompter.Messages().empty());

    // An orifice exactly 5 ft below the floor and one at the crest pass.
    w = ValidPond();
    w.NumberDevices = 3;
    w.DeviceType = {3, 6, 9};
    w.DeviceParameter[0][0] = 95;
    w.DeviceParameter[1] = {103, 2, 0, 0, 0};
    EXPECT_EQ(Check(w), 0);
    w.DeviceParameter[1][0] = 103.5f;
    EXPECT_EQ(Check(w), 1);
    EXPECT_NE(LastText().find("Structure No. 2 Elevation > Riser Crest Elevation"), std::string::npos);

    // A sand filter first: the 5-ft warning numbers the orifice 2, stage 2 numbers it 1.
    w = ValidPond();
    w.NumberDevices = 4;
    w.DeviceType = {1, 3, 3, 9};
    w.SandFilterParameter = {101, 100, 1, 2};
    w.DeviceParameter[1] = {94, 0, 0, 0, 0};
    w.DeviceParameter[2] = {100, 0.1f, 0, 0, 0};
    prompter.Expect("Warning", Answer::OK, "Structure No. 2 Elevation is Greater Than 5 ft Below Pond Bottom");
    EXPECT_EQ(Check(w), 1);
    EXPECT_EQ(LastTitle(), "Invalid Optimization Input");
    EXPECT_NE(LastText().find("\r\nStructure No. 1 Diameter <=0"), std::string::npos);
    EXPECT_EQ(prompter.Messages()[prompter.Messages().size() - 2].icon, prompt::Icon::Exclamation);
}

TEST_F(PondCheckTest, DeviceSizesTablesAndTheSizeNote)
{
    // A circular orifice of 0.4 inches: the size note, and the structure passes.
    PondWorkingCopy w = ValidPond();
    w.DeviceParameter[0][1] = 0.4f / 12;
    EXPECT_EQ(Check(w), 0);
    EXPECT_EQ(LastTitle(), "Warning");
    EXPECT_EQ(prompter.Messages().back().icon, prompt::Icon::Question);
    EXPECT_EQ(LastText(), "The following structures were smaller than default minimums:\r\nStructure No. 1 "
                          "Diameter = 0.40 < 0.50 inches");
    prompter.Clear();
    options.strSizeCheck = 0;
    EXPECT_EQ(Check(w), 0);
    EXPECT_TRUE(prompter.Messages().empty());

    struct Case {
        int32_t type;
        std::array<float, 5> p;
        const char* line;  // nullptr: passes
    } cases[] = {
        {5, {100, 150, 0, 0, 0}, nullptr},
        {5, {100, 150.5f, 0, 0, 0}, "Structure No. 1 Theta >150"},
        {5, {100, 0, 0, 0, 0}, "Structure No. 1 Theta <=0"},
        {4, {100, 0.5f, 0, 0, 0}, "Structure No. 1 Height <=0"},
        {7, {100, 1, 0, 0, 0}, "Structure No. 1 Side Wall <=0"},
        {8, {100, 0, 1, 0, 0}, "Structure No. 1 Length <=0"},
    };
    for (const Case& c : cases) {
        prompter.Clear();
        w = ValidPond();
        w.DeviceType[0] = c.type;
        w.DeviceParameter[0] = c.p;
        EXPECT_EQ(Check(w), c.line ? 1 : 0) << c.type;
        if (c.line) {
            EXPECT_NE(LastText().find(c.line), std::string::npos) << c.line;
        }
    }

    // A tailwater orifice needs 4 rows; a predeveloped riser of width 0 is reported
    // under the optimiser's title.
    w = ValidPond();
    w.DeviceType[0] = 2;
    w.Tailwater.NumberTailwater = 3;
    EXPECT_EQ(Check(w), 1);
    EXPECT_NE(LastText().find("Orifice with Tail Water Selected.  Tail Water Rating Table must Contain 4 Rows Minimum"),
              std::string::npos);
    w.Tailwater.NumberTailwater = 4;
    EXPECT_EQ(Check(w), 0);
    w = ValidPond();
    w.DeviceType[1] = 10;
    w.RiserParameter = {103, 0, 4, 0, 0, 1};
    EXPECT_EQ(Check(w), 1);
    EXPECT_EQ(LastTitle(), "Invalid Optimization Input");
    EXPECT_NE(LastText().find("Riser Structure Width <=0"), std::string::npos);
}

TEST_F(PondCheckTest, SandFilterAndRiserMessages)
{
    struct Case {
        std::array<float, 4> sand;
        int32_t riserType;
        RiserParameterArray riser;
        const char* title;
        const char* line;
    } cases[] = {
        {{103.5f, 10, 1, 1}, 9, {103, 2, 0, 0, 0, 1}, "Invalid", "Sand Filter Elevation > Riser Crest Elevation"},
        {{99, 10, 1, 1}, 9, {103, 2, 0, 0, 0, 1}, "Invalid", "Sand Filter Elevation < Pond Floor Elevation"},
        {{101, 0, 1, 1}, 9, {103, 2, 0, 0, 0, 1}, "Invalid Optimization Input", "Sand Filter Surface Area <=0"},
        {{101, 10, 0, 1}, 9, {103, 2, 0, 0, 0, 1}, "Invalid Optimization Input", "Sand Filter Thickness <=0"},
        {{101, 10, 1, 0}, 9, {103, 2, 0, 0, 0, 1}, "Invalid Optimization Input", "Sand Filter Permeability <=0"},
        {{101, 10, 1, 1}, 9, {103, 0, 0, 0, 0, 1}, "Invalid Optimization Input", "Riser Structure Diameter <=0"},
        {{101, 10, 1, 1}, 10, {103, 0, 0, 4, 0, 1}, "Invalid Optimization Input", "Riser Structure Length <=0"},
    };
    for (const Case& c : cases) {
        prompter.Clear();
        PondWorkingCopy w = ValidPond();
        w.NumberDevices = 3;
        w.DeviceType = {1, 3, c.riserType};
        w.SandFilterParameter = c.sand;
        w.DeviceParameter[1] = w.DeviceParameter[0];
        w.RiserParameter = c.riser;
        EXPECT_EQ(Check(w), 1) << c.line;
        EXPECT_EQ(LastTitle(), c.title) << c.line;
        EXPECT_NE(LastText().find(std::string("\r\n") + c.line), std::string::npos) << c.line;
    }
}

TEST_F(PondCheckTest, ElevationVolumeTableOnlyCountsItsRows)
{
    PondWorkingCopy w = ValidPond();
    w.VolumePrismatic = 0;
    w.Volume.NumberUserVolume = 0;  // no rows: refused, not read at row 0
    w.Volume.StageUserVolume[5] = 110;
    const char* line = "User Specified Elevation-Volume-Area Table Must Extend to the Max Pond Elevation";
    EXPECT_EQ(Check(w), 1);
    EXPECT_NE(LastText().find(line), std::string::npos);
    w.Volume.NumberUserVolume = 3;  // a stale row 6 does not count
    w.Volume.StageUserVolume[0] = 100;
    w.Volume.StageUserVolume[1] = 102;
    w.Volume.StageUserVolume[2] = 103.9f;
    EXPECT_EQ(Check(w), 1);
    w.Volume.StageUserVolume[2] = 104;
    EXPECT_EQ(Check(w), 0);
}

TEST_F(PondCheckTest, OptimiserStartValues)
{
    options.scenarioNo = 2;
    PondWorkingCopy w = ValidPond();
    EXPECT_EQ(Check(w), 0);  // orifice at the bottom of live storage: no warning
    w.PondFloorElevOPT = 99;
    prompter.Expect("Warning", Answer::Cancel, "Optimizer Low Level Orifice Reference Elevation is Above");
    EXPECT_EQ(Check(w), 1);
    w.PondFloorElevOPT = 101;
    prompter.Expect("Warning", Answer::OK, "is Below Optimizer Bottom of Live Storage Elevation.");
    EXPECT_EQ(Check(w), 0);
    w.PondFloorElevOPT = 100;
    w.HydraulicConductivityOpt = 0.3f;
    prompter.Expect("Warning", Answer::Cancel, "Optimizer Pond Hydraulic Conductivity is Greater Than 0.10 in/hr.");
    EXPECT_EQ(Check(w), 1);
    options.kSatFlag = 1;
    prompter.Expect("Warning", Answer::OK, "Greater Than 0.20 ft/dy.");
    EXPECT_EQ(Check(w), 0);
    options.kSatFlag = 0;

    // An infiltration pond: no conductivity warning; a zero conductivity or rate refused.
    w.Option2Opt = 2;
    EXPECT_EQ(Check(w), 0);
    w.HydraulicConductivityOpt = 0;
    EXPECT_EQ(Check(w), 1);
    EXPECT_NE(LastText().find("Optimizer Infiltration Pond Hydraulic Conductivity Must be Greater than 0."),
              std::string::npos);
    w.InfiltOptionOpt = 1;
    EXPECT_EQ(Check(w), 1);
    EXPECT_NE(LastText().find("Optimizer Infiltration Rate Must be Greater than 0."), std::string::npos);
    w.InvertLowOutletOPT = 104;
    w.InfiltConstOpt = 1;
    EXPECT_EQ(Check(w), 1);
    EXPECT_NE(LastText().find("Optimizer Low Level Orifice Elev > Optimizer Riser Crest Elev"), std::string::npos);
}

TEST(PondBoxRules, Messages)
{
    EXPECT_EQ(PondGeometryRule(2, -1), "Sideslope Must not be Negative");
    EXPECT_EQ(PondGeometryRule(6, 0), "Length Must be Greater Than 0");
    EXPECT_EQ(PondGeometryRule(7, 0), "Width Must be Greater Than 0");
    EXPECT_FALSE(PondGeometryRule(1, -50).has_value());
    EXPECT_EQ(OptimiserBoxRule(1, -1), "Sideslope Must not be Negative ");
    EXPECT_EQ(OptimiserBoxRule(5, 0.8f), "Length to Width Ratio Must be Greater Than or Equal to 1");
    EXPECT_FALSE(OptimiserBoxRule(12, 7).has_value());
    EXPECT_STREQ(OptimiserBoxFormat(10), "0.0");
}

class PondEditorTest : public ::testing::Test {
protected:
    Project project;
    ScriptedPrompter prompter;
    std::shared_ptr<Structure> record;
    void Current(int16_t scenarioNo)
    {
        project.Settings.CurrentScenarioNo = scenarioNo;
        project.Settings.CurrentLinkID[static_cast<std::size_t>(scenarioNo - 1)] = "Lnk1";
        RainmereClass& s = project.ProjectScenarios(scenarioNo);
        s.Links().Add("Lnk1")->RouteStatus = 1;
        s.SimUpdateStatus = 3;
        record = s.Structures().Add("Lnk1");
    }
};

// Every Get group of a structure, compared bit for bit.
std::vector<unsigned char> Bytes(const Structure& s)
{
    PondWorkingCopy w;
    s.GetDeviceParameters(w.NumberDevices, w.DeviceType, w.SandFilterParameter, w.DeviceParameter, w.RiserParameter,
                          w.RiserCrestEl, w.VolumePrismatic);
    s.GetPondGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                      w.DamCrestElevation);
    s.GetTailWaterParameters(w.Tailwater.NumberTailwater, w.Tailwater.StageTailwater, w.Tailwater.DischargeTailwater);
    s.GetInfiltrationParameters(w.HydraulicConductivity, w.DepthWaterTable, w.BioFoul, w.Maintenance, w.InfiltConst,
                                w.InfiltOption, w.OptHydGradUser, w.UserHydGrad, w.OptHydGradUserMass);
    s.GetUserRating(w.Volume.NumberUserVolume, w.Volume.StageUserVolume, w.Volume.UserVolume, w.Volume.UserSurfArea);
    s.GetOptimizeParms(w.PondFloorElevOPT, w.InvertLowOutletOPT, w.RiserCrestElOPT, w.Option2Opt, w.SideSlopeOpt,
                       w.LengthWidthRatioOpt, w.HydraulicConductivityOpt, w.DepthWaterTableOpt, w.MaintenanceOpt,
                       w.BioFoulOpt, w.InfiltConstOpt, w.InfiltOptionOpt, w.OptHydGradUserOpt, w.UserHydGradOpt,
                       w.OptHydGradUserMassOpt);
    std::vector<unsigned char> bytes;
    auto add = [&bytes](const auto& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
    };
    add(w.NumberDevices), add(w.DeviceType), add(w.SandFilterParameter), add(w.DeviceParameter);
    add(w.RiserParameter), add(w.RiserCrestEl), add(w.VolumePrismatic), add(w.LengthPond), add(w.WidthPond);
    add(w.LengthWidthRatio), add(w.DepthMax), add(w.SideSlope), add(w.PondFloorElevation), add(w.DamCrestElevation);
    add(w.Tailwater.NumberTailwater), add(w.Tailwater.StageTailwater), add(w.HydraulicConductivity);
    add(w.DepthWaterTable), add(w.BioFoul), add(w.Maintenance), add(w.InfiltConst), add(w.InfiltOption);
    add(w.OptHydGradUser), add(w.UserHydGrad), add(w.OptHydGradUserMass), add(w.Volume.NumberUserVolume);
    add(w.Volume.StageUserVolume), add(w.PondFloorElevOPT), add(w.Option2Opt), add(w.SideSlopeOpt);
    add(w.LengthWidthRatioOpt), add(w.HydraulicConductivityOpt), add(w.MaintenanceOpt), add(w.BioFoulOpt);
    add(w.InfiltConstOpt), add(w.InfiltOptionOpt), add(w.OptHydGradUserOpt), add(w.UserHydGradOpt);
    add(w.OptHydGradUserMassOpt), add(s.FlagSandFilt);
    return bytes;
}

TEST_F(PondEditorTest, ANewStructureOpensAsItsDefaults)
{
    Current(2);
    PondEditor editor(project, prompter);
    editor.Load();
    const PondForm f = editor.InitialForm();
    EXPECT_EQ(f.geom[6], 50.0f);
    EXPECT_EQ(f.Row(2).enabled, 1);
    EXPECT_EQ(f.Row(2).type, 3);
    EXPECT_EQ(FormatPattern(f.Row(2).values[1], "##0.000"), "1.000");
    EXPECT_EQ(f.Row(2).opt1, 0);  // horizontal
    EXPECT_EQ(f.Row(2).opt2, 1);  // elbow
    for (int row = 3; row <= 7; ++row)
        EXPECT_EQ(f.Row(row).enabled, 0);
    EXPECT_EQ(f.Row(8).type, 9);
    EXPECT_EQ(f.Row(8).values[1], 24.0f);
    EXPECT_EQ(f.Row(8).opt2, 1);
    EXPECT_EQ(editor.Caption(), "Structure Input Data - " + FixedName("New Structure Lnk1"));
}

TEST_F(PondEditorTest, OkWithoutEditsLeavesTheRecordUnchanged)
{
    Current(2);
    // Values that inches and L / W do not bring back exactly.
    DeviceTypeArray types{1, 2, 4, 7, 10};
    DeviceParameterArray p{};
    p[1] = {100.1f, 0.1f, 1, 0.3f, 0};
    p[2] = {100.7f, 0.7f, 0.23f, 1, 0};
    p[3] = {101.3f, 1.3f, 0.6f, 0.7f, 0};
    record->SetDeviceParameters(5, types, {101.1f, 55.5f, 1.5f, 0.37f}, p, {103.3f, 0, 3.1f, 2.9f, 0.3f, 1}, 103.3f, 1);
    record->FlagSandFilt = 1;
    record->SetPondGeometry(100, 100.0f / 3.0f, 3, 103.3f - 100.0f, {0, 3, 2.5f, 3.5f, 0.1f}, 100, 104.2f);
    TailwaterArray stage{}, q{};
    for (int i = 0; i < 5; ++i)
        stage[static_cast<std::size_t>(i)] = 100.0f + 0.3f * static_cast<float>(i),
        q[static_cast<std::size_t>(i)] = 0.7f * static_cast<float>(i);
    record->SetTailWaterParameters(5, stage, q);
    record->SetInfiltrationParameters(0.37f, 12.3f, 1, 0, 0.77f, 0, 1, 0.33f, 0);
    record->SetOptimizeParms(100.3f, 100.6f, 103.1f, 2, {0, 3.3f, 3, 3, 3}, 2.2f, 0.13f, 33.3f, 0, 1, 0.7f, 1, 1, 0.4f,
                             0);
    project.Settings.KSatFlag = 1;
    const auto before = Bytes(*record);
    PondEditor editor(project, prompter);
    editor.Load();
    EXPECT_TRUE(editor.Ok(editor.InitialForm()));
    EXPECT_EQ(Bytes(*record), before);
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 2);
    EXPECT_EQ(project.ProjectScenarios(2).Links().Item("Lnk1")->RouteStatus, 0);
}

TEST_F(PondEditorTest, ReadingTheRowsBack)
{
    Current(2);
    PondEditor editor(project, prompter);
    editor.Load();
    PondForm f = editor.InitialForm();
    // Row 3: a rectangular orifice 6 x 3 inches, vertical, no elbow.
    f.Row(3) = DeviceRowForm{1, 4, {100.5f, 6, 3, 9}, 1, 0};
    f.sandFilter = true;
    f.filt = {101, 50, 1, 2};
    f.Row(8).values[0] = 103.5f;
    f.infilt[0] = 1.0f;
    project.Settings.KSatFlag = 0;
    f.quickOptimization = false;
    EXPECT_TRUE(editor.Ok(f));
    int32_t n = 0, prismatic = 0;
    DeviceTypeArray types{};
    SandFilterArray sand{};
    DeviceParameterArray p{};
    RiserParameterArray rp{};
    float crest = 0;
    record->GetDeviceParameters(n, types, sand, p, rp, crest, prismatic);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[1], 3);
    EXPECT_EQ(types[2], 4);
    EXPECT_EQ(types[3], 9);
    EXPECT_EQ(p[2], (std::array<float, 5>{100.5f, 0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(crest, 103.5f);
    EXPECT_EQ(record->FlagSandFilt, 1);
    float l = 0, w = 0, ratio = 0, depth = 0, floor = 0, top = 0;
    SideSlopeArray slopes{};
    record->GetPondGeometry(l, w, ratio, depth, slopes, floor, top);
    EXPECT_EQ(depth, 3.5f);
    float opt[8]{};
    int32_t option2 = -1;
    SideSlopeArray so{};
    int16_t i16[5]{};
    record->GetOptimizeParms(opt[0], opt[1], opt[2], option2, so, opt[3], opt[4], opt[5], i16[0], i16[1], opt[6],
                             i16[2], i16[3], opt[7], i16[4]);
    EXPECT_EQ(option2, 0);  // detention, full optimisation
}

TEST_F(PondEditorTest, RefusedOkThenCancelAndTheTableMode)
{
    Current(1);
    PondEditor editor(project, prompter);
    editor.Load();
    PondForm f = editor.InitialForm();
    f.prismatic = false;
    editor.Working.VolumePrismatic = 0;
    EXPECT_FALSE(editor.Ok(f));  // no table rows
    EXPECT_EQ(editor.ErrorFlag(), 1);
    const std::size_t shown = prompter.Messages().size();
    EXPECT_FALSE(editor.Cancel());  // the same report again
    EXPECT_EQ(prompter.Messages().size(), shown + 1);
    EXPECT_EQ(prompter.Messages().back().text, prompter.Messages()[shown - 1].text);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);

    ElevationVolumeTable& t = editor.Working.Volume;
    t.NumberUserVolume = 3;
    t.StageUserVolume[0] = 100, t.StageUserVolume[1] = 104, t.StageUserVolume[2] = 108;
    EXPECT_TRUE(editor.Ok(f));
    float l = 0, w = 0, ratio = 0, depth = 0, floor = 0, top = 0;
    SideSlopeArray slopes{};
    record->GetPondGeometry(l, w, ratio, depth, slopes, floor, top);
    EXPECT_EQ(top, 108.0f);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 2);
}

}  // namespace
}  // namespace rainmere::editors
