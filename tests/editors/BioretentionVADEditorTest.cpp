// The layered bioretention editor's rules: the record check (a table of cases with
// its texts and warnings), what the rows show of a record, reading the window back,
// load then OK without edits leaving the record unchanged bit for bit, the devices no
// row can show, the box rules that OK runs again, Cancel after a refused check, and
// the statuses and area summary of an accepted OK.

#include "editors/BioretentionVADEditor.h"
#include "editors/EditorText.h"

#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace rainmere::editors {
namespace {

using prompt::Answer;
using prompt::ScriptedPrompter;

constexpr const char* Heading = "The Following Input Error(s) were Found:\r\n";
constexpr const char* Reenter = "\r\n\r\nPlease Re-enter";

// A cell with its floor at 100, the riser's crest at 103 (diameter 6 in) and the
// devices given, then the riser.
VadWorkingCopy Cell(std::initializer_list<std::pair<int32_t, std::array<float, 5>>> devices)
{
    VadWorkingCopy w;
    w.PondFloorElevation = 100.0f;
    w.RiserCrestEl = 103.0f;
    w.RiserParameter = {103.0f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f};
    for (const auto& [type, p] : devices) {
        w.DeviceType[static_cast<std::size_t>(w.NumberDevices)] = type;
        w.DeviceParameter[static_cast<std::size_t>(w.NumberDevices)] = p;
        ++w.NumberDevices;
    }
    w.DeviceType[static_cast<std::size_t>(w.NumberDevices++)] = 9;
    return w;
}

struct CheckCase {
    const char* name;
    VadWorkingCopy devices;
    std::vector<Answer> warnings;  // answers to the 5-ft warnings, in order
    int16_t result;
    std::string lastText;  // the last box shown; empty: none at all
    const char* lastTitle = "Invalid";
};

TEST(VadRecordCheck, TableOfCases)
{
    VadWorkingCopy level = Cell({});
    level.PondFloorElevation = 103.0f;
    VadWorkingCopy squareRiser = Cell({});
    squareRiser.DeviceType[0] = 10;
    squareRiser.RiserParameter = {103.0f, 0.0f, 0.0f, 2.0f, 0.0f, 1.0f};
    const std::string circle = "Structure No. 1 Diameter";
    const std::vector<CheckCase> cases = {
        {"riser only", Cell({}), {}, 0, ""},
        {"floor at the crest",
         level,
         {},
         1,
         std::string(Heading) + "Bottom Elevation > Riser Crest Elevation" + Reenter},
        {"orifice 5 ft below the floor", Cell({{3, {95.0f, 0.1f, 0, 0, 0}}}), {}, 0, ""},
        {"orifice 5.01 ft below, OK",
         Cell({{3, {94.99f, 0.1f, 0, 0, 0}}}),
         {Answer::OK},
         0,
         "Structure No. 1 Elevation is Greater Than 5 ft Below Bottom\r\nClick OK to continue or cancel to change "
         "entry",
         "Warning"},
        {"orifice 5.01 ft below, Cancel",
         Cell({{3, {94.99f, 0.0f, 0, 0, 0}}}),
         {Answer::Cancel},
         1,
         "Structure No. 1 Elevation is Greater Than 5 ft Below Bottom\r\nClick OK to continue or cancel to change "
         "entry",
         "Warning"},
        {"weir at the crest", Cell({{6, {103.0f, 2.0f, 0, 0, 0}}}), {}, 0, ""},
        {"second weir above the crest",
         Cell({{6, {101.0f, 2.0f, 0, 0, 0}}, {8, {103.01f, 0.0f, 0, 0, 0}}}),
         {},
         1,
         std::string(Heading) + "Structure No. 2 Elevation > Riser Crest Elevation" + Reenter},
        {"V-notch of 150 degrees", Cell({{5, {101.0f, 150.0f, 0, 0, 0}}}), {}, 0, ""},
        {"V-notch of 150.01 degrees",
         Cell({{5, {101.0f, 150.01f, 0, 0, 0}}}),
         {},
         1,
         std::string(Heading) + "Structure No. 1 Theta >150" + Reenter},
        {"errors of two devices and the riser, in device order",
         Cell({{4, {101.0f, 0.0f, 0.1f, 0, 0}}, {7, {101.0f, 1.0f, 0.0f, 0, 0}}}),
         {},
         1,
         std::string(Heading) + "Structure No. 1 Length <=0\r\nStructure No. 2 Side Wall <=0" + Reenter},
        {"rectangular riser without length",
         squareRiser,
         {},
         1,
         std::string(Heading) + "Riser Structure Length <=0" + Reenter},
        {"elevation and size errors never together",
         Cell({{3, {104.0f, 0.0f, 0, 0, 0}}}),
         {},
         1,
         std::string(Heading) + "Structure No. 1 Elevation > Riser Crest Elevation" + Reenter},
        {"an orifice below the minimum passes with its note",
         Cell({{3, {101.0f, 0.5f / 12.0f, 0, 0, 0}}}),
         {},
         0,
         "The following structures were smaller than default minimums:\r\nStructure No. 1 Diameter = 0.50 < 1.00 "
         "inches",
         "Warning"},
    };
    ProjectSettings settings;
    settings.StrSizeCheck = 1;
    settings.StrOrificeCircMinDia = 1.0f;
    settings.StrOrificeSlotMinL = 0.25f;
    for (const CheckCase& c : cases) {
        ScriptedPrompter prompter;
        for (Answer a : c.warnings)
            prompter.Expect("Warning", a, "Below Bottom");
        EXPECT_EQ(ValidateVadStructureData(c.devices, settings, prompter), c.result) << c.name;
        if (c.lastText.empty()) {
            EXPECT_TRUE(prompter.Messages().empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(prompter.Messages().empty()) << c.name;
        EXPECT_EQ(prompter.Messages().back().text, c.lastText) << c.name;
        EXPECT_EQ(prompter.Messages().back().title, c.lastTitle) << c.name;
    }

    // The size note only while the size check is on; a refused size still gets its note.
    ScriptedPrompter quiet;
    settings.StrSizeCheck = 0;
    EXPECT_EQ(ValidateVadStructureData(Cell({{3, {101.0f, 0.5f / 12.0f, 0, 0, 0}}}), settings, quiet), 0);
    EXPECT_TRUE(quiet.Messages().empty());
}

SoilLibrary Library(int count)
{
    SoilLibrary library;
    for (int n = 1; n <= count; ++n) {
        BioSoil soil;
        soil.BioSoilIdx = static_cast<int16_t>(n);
        soil.BioSoilName = "Soil " + std::to_string(n);
        soil.BiosoilKsat = 0.5f * n;
        soil.BioSoilPorosity = 0.3f;
        library.push_back(soil);
    }
    return library;
}

// Every value of a record that the editor reads or writes, for comparing bit for bit.
struct Snapshot {
    std::string name;
    int32_t count = 0;
    DeviceTypeArray type{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    float crest = 0.0f;
    std::array<float, 8> geometry{};
    SideSlopeArray slopes{};
    bool sides = false;
    std::vector<float> thickness;
    std::vector<int16_t> material;
    std::vector<SoilLayer> soils;
    bool underdrain = false;
    std::array<float, 3> drain{};
    int16_t kSat = 0;
    float native = 0.0f;
    bool sloping = false;

    explicit Snapshot(const BioRetentionVAD& r)
    {
        name = FixedName(r.LinkName);  // the editor keeps names at 60 characters
        r.GetDeviceParameters(count, type, parameter, riser, crest);
        auto& g = geometry;
        r.GetGeometry(g[0], g[1], g[2], g[3], slopes, g[4], g[5], sides, g[6], g[7]);
        r.GetLayers(thickness, material);
        soils = LoadSoilLayers(r);
        r.GetUnderdrain(underdrain, drain[0], drain[1], drain[2]);
        kSat = r.KSatSafety;
        native = r.NativeInfiltRate;
        sloping = r.Layer3SideSloping;
    }
    bool operator==(const Snapshot& o) const
    {
        auto sameSoils = [](const std::vector<SoilLayer>& a, const std::vector<SoilLayer>& b) {
            if (a.size() != b.size())
                return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                const SoilLayer &x = a[i], &y = b[i];
                if (x.defaultParms != y.defaultParms || x.soilNumber != y.soilNumber || x.name != y.name ||
                    x.moisture != y.moisture || x.wiltPoint != y.wiltPoint || x.porosity != y.porosity ||
                    x.vgN != y.vgN || x.kSat != y.kSat || x.alpha != y.alpha || x.lambda != y.lambda || x.bph != y.bph)
                    return false;
            }
            return true;
        };
        return name == o.name && count == o.count && type == o.type && parameter == o.parameter && riser == o.riser &&
               crest == o.crest && geometry == o.geometry && slopes == o.slopes && sides == o.sides &&
               thickness == o.thickness && material == o.material && sameSoils(soils, o.soils) &&
               underdrain == o.underdrain && drain == o.drain && kSat == o.kSat && native == o.native &&
               sloping == o.sloping;
    }
};

class VadEditorTest : public ::testing::Test {
protected:
    Project project;
    ScriptedPrompter prompter;
    BioretentionVADEditor editor{project, prompter};

    RainmereClass& Scenario() { return project.ProjectScenarios(2); }
    std::shared_ptr<BioRetentionVAD> Current(const std::string& id)
    {
        project.Context().DefaultSoils = Library(30);
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = id;
        project.Settings.ReportUptoDate = -1;
        Scenario().SimUpdateStatus = 3;
        auto link = Scenario().Links().Add(id);
        link->RouteStatus = 1;
        link->LinkType = LinkTypeBioRetentionVAD;
        return Scenario().BioretentionVADs().Add(id);
    }
    // The record's device set.
    struct DeviceSet {
        int32_t count = 0;
        DeviceTypeArray type{};
        DeviceParameterArray parameter{};
        RiserParameterArray riser{};
        float crest = 0.0f;
    };
    static DeviceSet StoredDevices(const BioRetentionVAD& r)
    {
        DeviceSet d;
        r.GetDeviceParameters(d.count, d.type, d.parameter, d.riser, d.crest);
        return d;
    }
    // Depth and dam crest as every OK derives them from the riser crest, so that an OK
    // without edits leaves the record as it was.
    static void DerivedFromCrest(BioRetentionVAD& r)
    {
        float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, dam = 0, maxSoil = 0, slope = 0;
        SideSlopeArray slopes{};
        bool sides = false;
        r.GetGeometry(length, width, ratio, depth, slopes, floor, dam, sides, maxSoil, slope);
        const float crest = StoredDevices(r).crest;
        r.SetGeometry(length, width, ratio, crest - floor, slopes, floor, crest + 2.0f, sides, maxSoil, slope);
    }
    // Stores the devices given, in this order, with a rectangular riser last.
    static void Devices(BioRetentionVAD& r, std::initializer_list<std::pair<int32_t, std::array<float, 5>>> devices)
    {
        DeviceSet d = StoredDevices(r);
        d.count = 0;
        for (const auto& [t, p] : devices) {
            d.type[static_cast<std::size_t>(d.count)] = t;
            d.parameter[static_cast<std::size_t>(d.count++)] = p;
        }
        r.SetDeviceParameters(d.count, d.type, d.parameter, d.riser, d.crest);
    }
};

TEST_F(VadEditorTest, NewCellShowsItsDefaultsAndOkWithoutEditsChangesNothing)
{
    auto record = Current("Lnk10");
    const Snapshot before(*record);
    editor.Load();
    EXPECT_EQ(editor.Caption(), "Vuriraz Bioretention Input Data - " + FixedName("New Vad Bio Lnk10"));
    const VadForm f = editor.InitialForm();
    EXPECT_EQ(f.geom[1], 3.0f);
    EXPECT_EQ(f.geom[5], 50.0f);
    EXPECT_EQ(f.geom[6], 25.0f);
    EXPECT_EQ(f.geom[9], 104.0f);
    EXPECT_EQ(f.thickness[0], 0.25f);
    EXPECT_TRUE(f.infiltSides);
    EXPECT_EQ(f.Row(2).enabled, 0);
    EXPECT_EQ(f.Row(2).type, 3);
    EXPECT_EQ(f.Row(2).values[0], 100.0f);
    EXPECT_EQ(f.Row(2).values[1], 2.0f);
    EXPECT_EQ(f.Row(8).enabled, 1);
    EXPECT_EQ(f.Row(8).type, 9);
    EXPECT_EQ(f.Row(8).values[1], 6.0f);
    EXPECT_EQ(f.Row(8).opt2, 1);
    EXPECT_FALSE(f.underdrain);
    EXPECT_EQ(f.underdrainBoxes[2], 6.0f);

    // The new record's ratio 33.3 is not what its boxes would give: unchanged boxes keep
    // it, and the soils stay on their defaults. Depth and dam crest follow the riser crest
    // (EveryOkTakesDepthAndDamCrestFromTheRiserCrest).
    ASSERT_TRUE(editor.Ok(f));
    Snapshot after(*record);
    after.geometry[3] = before.geometry[3];
    after.geometry[5] = before.geometry[5];
    EXPECT_TRUE(after == before);
    EXPECT_EQ(record->LinkName, FixedName("New Vad Bio Lnk10"));
    EXPECT_TRUE(LoadSoilLayers(*record)[0].defaultParms);
    EXPECT_EQ(Scenario().SimUpdateStatus, 2);
    EXPECT_EQ(Scenario().Links().Item("Lnk10")->RouteStatus, 0);
    EXPECT_EQ(project.Settings.ReportUptoDate, 0);
    EXPECT_FLOAT_EQ(project.PrePostAreas[2].FacilityArea, 50.0f * 25.0f / 43560.0f);
    EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(VadEditorTest, EditedCellUnchangedOkIsBitForBit)
{
    auto record = Current("Lnk11");
    // Values that do not survive a trip through inches (x 12 / 12) or L / W unchanged.
    Devices(*record, {{4, {101.1f, 0.1f, 0.07f, 1.0f, 0.0f}}, {7, {101.7f, 1.3f, 0.3f, 0.0f, 0.0f}}});
    DeviceTypeArray type{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    int32_t count = 0;
    float crest = 0.0f;
    record->GetDeviceParameters(count, type, parameter, riser, crest);
    type[2] = 10;
    riser = {102.9f, 0.0f, 3.3f, 1.7f, 0.1f, 1.0f};
    record->SetDeviceParameters(3, type, parameter, riser, 102.9f);
    SideSlopeArray slopes = {7.0f, 2.5f, 3.1f, 0.0f, 4.0f};
    // Depth and dam crest as every OK derives them from the riser crest.
    record->SetGeometry(33.3f, 11.7f, 33.3f / 11.7f, 102.9f - 100.0f, slopes, 100.0f, 102.9f + 2.0f, false, 102.3f,
                        0.005f);
    record->SetUnderdrain(true, 3.3f, 4.1f, 0.7f);
    record->KSatSafety = 4;
    record->NativeInfiltRate = 0.33f;
    record->Layer3SideSloping = true;
    auto soils = LoadSoilLayers(*record);
    soils[1].kSat = 7.77f;  // edited in the project: not the library's value
    SaveSoilLayers(soils, *record);
    const Snapshot before(*record);

    editor.Load();
    const VadForm f = editor.InitialForm();
    EXPECT_EQ(f.Row(2).type, 4);
    EXPECT_EQ(f.Row(3).type, 7);
    EXPECT_EQ(f.Row(8).type, 10);
    EXPECT_EQ(f.Row(2).opt1, 1);
    EXPECT_EQ(f.kSatSafety, 4);
    ASSERT_TRUE(editor.Ok(f));
    EXPECT_TRUE(Snapshot(*record) == before);
}

TEST_F(VadEditorTest, EveryOkTakesDepthAndDamCrestFromTheRiserCrest)
{
    // A new cell: riser crest 103 ft over a floor of 100 ft; the record holds depth 4 and
    // dam crest 104, which no OK keeps.
    struct Case {
        const char* what;
        std::function<void(VadForm&)> change;
        float depth, damCrest;
    } cases[] = {
        {"accepted as it comes", [](VadForm&) {}, 3.0f, 105.0f},
        {"floor raised", [](VadForm& f) { f.geom[7] = 101.0f; }, 2.0f, 105.0f},
        {"riser crest raised", [](VadForm& f) { f.Row(8).values[0] = 103.5f; }, 3.5f, 105.5f},
        {"an orifice row switched on", [](VadForm& f) { f.Row(2).enabled = 1; }, 3.0f, 105.0f},
    };
    int link = 20;
    for (const Case& c : cases) {
        auto record = Current("Lnk" + std::to_string(link++));
        editor.Load();
        VadForm f = editor.InitialForm();
        c.change(f);
        ASSERT_TRUE(editor.Ok(f)) << c.what;
        const Snapshot after(*record);
        EXPECT_EQ(after.geometry[3], c.depth) << c.what;
        EXPECT_EQ(after.geometry[5], c.damCrest) << c.what;
    }
}

TEST_F(VadEditorTest, ReadingTheRowsBack)
{
    auto record = Current("Lnk12");
    // A riser stored first and a V-notch weir after it; a tailwater orifice, which no row shows.
    Devices(*record, {{9, {}}, {5, {101.0f, 90.0f, 0, 0, 0}}, {2, {100.5f, 0.1f, 1, 0, 0}}});
    record->KSatSafety = 3;
    editor.Load();
    VadForm f = editor.InitialForm();
    EXPECT_EQ(f.Row(2).type, 5);
    EXPECT_EQ(f.Row(3).enabled, 0);
    EXPECT_EQ(f.kSatSafety, 0);  // shown as "None", stored as 0

    // Row 3 becomes a circular orifice of 3 inches, vertical, no elbow; the riser moves
    // to 103.5 with a diameter of 0; the width is 0.
    DeviceRowForm& r3 = f.Row(3);
    r3.enabled = 1;
    r3.type = 3;
    r3.values = {100.0f, 3.0f, 0.0f, 0.0f};
    r3.opt1 = 1;
    r3.opt2 = 0;
    f.Row(8).values[0] = 103.5f;
    f.Row(8).values[1] = 0.0f;
    f.geom[6] = 0.0f;
    editor.GetStructureData(f);
    const VadWorkingCopy& w = editor.Working;
    EXPECT_EQ(w.NumberDevices, 3);
    EXPECT_EQ(w.DeviceType[0], 5);
    EXPECT_EQ(w.DeviceType[1], 3);
    EXPECT_EQ(w.DeviceType[2], 9);
    EXPECT_EQ(w.DeviceParameter[1][1], 0.25f);
    EXPECT_EQ(w.DeviceParameter[1][2], 1.0f);
    EXPECT_EQ(w.DeviceParameter[1][3], 0.0f);
    EXPECT_EQ(w.RiserParameter[1], 0.0f);
    EXPECT_EQ(w.RiserParameter[5], 0.0f);  // no open top without a diameter
    EXPECT_EQ(w.RiserCrestEl, 103.5f);
    EXPECT_EQ(w.DepthMax, 3.5f);
    EXPECT_EQ(w.DamCrestElevation, 105.5f);
    EXPECT_EQ(w.LengthWidthRatio, 2.0f);
    EXPECT_EQ(w.KSatSafety, 0);

    // A new cell's riser, device 1, becomes the last device once row 2 is enabled.
    auto fresh = Current("Lnk13");
    editor.Load();
    f = editor.InitialForm();
    f.Row(2).enabled = 1;
    editor.GetStructureData(f);
    EXPECT_EQ(editor.Working.NumberDevices, 2);
    EXPECT_EQ(editor.Working.DeviceType[0], 3);
    EXPECT_EQ(editor.Working.DeviceParameter[0][1], 2.0f / 12.0f);
    EXPECT_EQ(editor.Working.DeviceType[1], 9);
}

TEST_F(VadEditorTest, AThirdOrificeIsKeptOutOfTheRowsAndInTheRecord)
{
    auto record = Current("Lnk14");
    Devices(*record,
            {{3, {101.0f, 0.1f, 0, 0, 0}}, {6, {102.0f, 1.0f, 0, 0, 0}}, {8, {102.5f, 2.0f, 3.0f, 0, 0}}, {9, {}}});
    DerivedFromCrest(*record);
    const Snapshot before(*record);
    editor.Load();
    VadForm f = editor.InitialForm();
    EXPECT_EQ(f.Row(2).type, 3);
    EXPECT_EQ(f.Row(3).type, 6);
    EXPECT_EQ(f.Row(8).type, 9);
    ASSERT_TRUE(editor.Ok(f));
    EXPECT_TRUE(Snapshot(*record) == before);

    // Switching row 3 off keeps the unseen weir, before the overflow device, and the
    // check numbers it as the device it now is.
    editor.Load();
    f = editor.InitialForm();
    f.Row(3).enabled = 0;
    f.Row(8).values[0] = 102.4f;  // below the unseen weir's crest
    EXPECT_FALSE(editor.Ok(f));
    EXPECT_EQ(prompter.Messages().back().text,
              std::string(Heading) + "Structure No. 2 Elevation > Riser Crest Elevation" + Reenter);
    const VadWorkingCopy& w = editor.Working;
    EXPECT_EQ(w.NumberDevices, 3);
    EXPECT_EQ(w.DeviceType[1], 8);
    EXPECT_EQ(w.DeviceParameter[1][2], 3.0f);
    EXPECT_EQ(w.DeviceType[2], 9);
    EXPECT_TRUE(Snapshot(*record) == before);  // refused: nothing written

    // Eight orifices and weirs and no overflow device: the rows and the unseen ones fill
    // the arrays, the overflow row takes the last place.
    Devices(*record, {{3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}},
                      {3, {101.0f, 0.1f, 0, 0, 0}}});
    editor.Load();
    editor.GetStructureData(editor.InitialForm());
    EXPECT_EQ(editor.Working.NumberDevices, MaxDevices);
    EXPECT_EQ(editor.Working.DeviceType[MaxDevices - 1], 9);
}

TEST_F(VadEditorTest, OkRunsEveryBoxRuleAgainAndCancelRepeatsTheCheck)
{
    auto record = Current("Lnk15");
    const Snapshot before(*record);
    editor.Load();
    VadForm f = editor.InitialForm();
    f.geom[7] = -0.01f;  // a refused floor left in its box
    EXPECT_FALSE(editor.Ok(f));
    EXPECT_EQ(editor.RefusedBox(), 7);
    EXPECT_EQ(prompter.Messages().back().text, "Floor Elevation Must be >= 0\r\nPlease Re-enter");
    EXPECT_EQ(editor.ErrorFlag(), 0);
    EXPECT_TRUE(editor.Cancel());
    for (int box : {5, 6}) {
        f = editor.InitialForm();
        f.geom[static_cast<std::size_t>(box)] = 0.0f;
        EXPECT_FALSE(editor.Ok(f));
        EXPECT_EQ(editor.RefusedBox(), box);
    }
    EXPECT_TRUE(Snapshot(*record) == before);

    // The record check refuses: Cancel shows its report again and stays, until the
    // working copy passes.
    f = editor.InitialForm();
    f.geom[7] = 103.0f;  // the floor at the riser's crest
    prompter.Clear();
    EXPECT_FALSE(editor.Ok(f));
    EXPECT_EQ(editor.ErrorFlag(), 1);
    EXPECT_FALSE(editor.Cancel());
    ASSERT_EQ(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[1].text, prompter.Messages()[0].text);
    editor.Working.PondFloorElevation = 100.0f;
    EXPECT_TRUE(editor.Cancel());
    EXPECT_TRUE(Snapshot(*record) == before);
    EXPECT_EQ(Scenario().SimUpdateStatus, 3);
}

TEST_F(VadEditorTest, ACellOfTwoLayersKeepsItsTwoLayers)
{
    auto record = Current("Lnk17");
    record->NoLayers = 2;
    std::vector<float> thickness = {0.5f, 2.0f};
    std::vector<int16_t> material = {0, 0};
    record->SetLayers(thickness, material);
    SaveSoilLayers({LoadSoilLayers(*record)[0], LoadSoilLayers(*record)[1]}, *record);
    DerivedFromCrest(*record);
    const Snapshot before(*record);
    editor.Load();
    EXPECT_EQ(editor.Layers(), 2);
    EXPECT_FALSE(editor.ChooseLayerSoil(3, 1));
    VadForm f = editor.InitialForm();
    f.thickness[2] = 9.0f;  // no third layer to take it
    ASSERT_TRUE(editor.Ok(f));
    EXPECT_TRUE(Snapshot(*record) == before);
}

TEST_F(VadEditorTest, ChoosingASoilTakesTheLibrarysValues)
{
    auto record = Current("Lnk16");
    auto soils = LoadSoilLayers(*record);
    soils[0].kSat = 9.0f;
    SaveSoilLayers(soils, *record);
    editor.Load();
    EXPECT_EQ(editor.Working.Soils[0].kSat, 9.0f);  // opening keeps the stored soil
    EXPECT_FALSE(editor.ChooseLayerSoil(1, 31));
    EXPECT_FALSE(editor.ChooseLayerSoil(1, 0));
    EXPECT_FALSE(editor.ChooseLayerSoil(4, 2));
    EXPECT_EQ(editor.Working.Soils[0].soilNumber, 24);
    ASSERT_TRUE(editor.ChooseLayerSoil(1, 30));
    ASSERT_TRUE(editor.Ok(editor.InitialForm()));
    const auto after = LoadSoilLayers(*record);
    EXPECT_EQ(after[0].soilNumber, 30);
    EXPECT_EQ(after[0].name, "Soil 30");
    EXPECT_EQ(after[0].kSat, 15.0f);
    EXPECT_FALSE(after[0].defaultParms);
    EXPECT_TRUE(after[1].defaultParms);
}

}  // namespace
}  // namespace rainmere::editors
