// Reference databases made for one test: the rules against tables that the shipped
// databases do not have (another row order, too many rows, missing rows, the
// writable option tables).
#include "shell/ParameterRegion.h"
#include "shell/ProgramOptions.h"
#include "shell/ReferenceDatabase.h"
#include "shell/ScenarioSettings.h"

#include "model/Project.h"
#include "platform/db/Database.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;

namespace {

db::TableDef Table(const std::string& name, std::initializer_list<std::pair<const char*, db::Type>> fields)
{
    db::TableDef def;
    def.name = name;
    for (const auto& [n, t] : fields)
        def.Add(db::Field{n, t});
    return def;
}

void AddRow(db::Database& database, const std::string& table,
            std::initializer_list<std::pair<const char*, db::Value>> values)
{
    db::Recordset rs = database.OpenRecordset(table);
    rs.AddNew();
    for (const auto& [n, v] : values)
        rs.Set(n, v);
    rs.Update();
}

void AddPerlndTable(db::Database& database, const std::string& name, int rows, float lzsn)
{
    db::TableDef def = Table(name, {{"PerlndName", db::Type::Text}, {"PerlndActive", db::Type::Integer}});
    for (const char* f :
         {"LZSN",   "Infilt", "LSUR", "SLSUR", "KVARY", "AGWRC", "INFEXP", "INFILD",      "BASETP",        "DEEPFR",
          "AGWETP", "CEPSC",  "UZSN", "NSUR",  "INTFW", "IRC",   "LZETP",  "CompSurface", "CompInterflow", "CompGW"})
        def.Add(db::Field{f, db::Type::Single});
    database.CreateTable(def);
    std::vector<std::string> names;
    for (const auto& f : def.fields)
        names.push_back(f.name);
    db::Appender app = database.OpenAppender(name, names);
    for (int i = 0; i < rows; ++i) {
        app.SetText(0, "Segment " + std::to_string(i + 1));
        app.Set(1, db::Value(static_cast<std::int16_t>(1)));
        app.SetSingle(2, lzsn + static_cast<float>(i));
        for (int c = 3; c < 19; ++c)
            app.SetSingle(c, 0.5f);
        app.SetSingle(4, 400.0f);  // LSUR and INFILD within HSPF's limits
        app.SetSingle(9, 2.0f);
        app.SetSingle(19, 1.0f);  // surface
        app.SetSingle(20, 0.0f);  // interflow
        app.SetSingle(21, 1.0f);  // groundwater
        app.Append();
    }
}

struct MinimumSizes {
    std::int16_t check;
    float circular, slot;
};

void AddMinimumSizes(db::Database& database, std::initializer_list<MinimumSizes> rows)
{
    database.CreateTable(Table("StructureMinimumSizes", {{"StrSizeCheck", db::Type::Integer},
                                                         {"StrOrificeCircMinDia", db::Type::Single},
                                                         {"StrOrificeSlotMinL", db::Type::Single}}));
    for (const MinimumSizes& r : rows) {
        AddRow(database, "StructureMinimumSizes",
               {{"StrSizeCheck", r.check}, {"StrOrificeCircMinDia", r.circular}, {"StrOrificeSlotMinL", r.slot}});
    }
}

void AddImplndTable(db::Database& database, const std::string& name, int rows)
{
    database.CreateTable(Table(name, {{"ImplndName", db::Type::Text},
                                      {"LSURi", db::Type::Single},
                                      {"SLSURi", db::Type::Single},
                                      {"NSURi", db::Type::Single},
                                      {"RETSC", db::Type::Single},
                                      {"CompSurface", db::Type::Single}}));
    for (int i = 0; i < rows; ++i)
        AddRow(database, name,
               {{"ImplndName", "Imp"},
                {"LSURi", 100.0f},
                {"SLSURi", 0.01f},
                {"NSURi", 0.1f},
                {"RETSC", 0.1f},
                {"CompSurface", 1.0f}});
}

class ReferenceFixture : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::path(testing::TempDir()) /
                 ("shell_fixture_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        project.Settings.ProgramFolder = folder.string() + "/";
    }
    db::Database Create() { return db::Database::Create(folder / "ZunRegions.mdb"); }

    // Two parameter regions whose RegionNo do not follow the row order.
    void AddParameterRegions(db::Database& database, int perlndRows2 = 3)
    {
        database.CreateTable(Table("RegionHSPFParm", {{"RegionNo", db::Type::Integer},
                                                      {"RegionName", db::Type::Text},
                                                      {"PERLNDSetName", db::Type::Text},
                                                      {"IMPLNDSetName", db::Type::Text},
                                                      {"PERLNDStateName", db::Type::Text},
                                                      {"IMPLNDStateName", db::Type::Text}}));
        AddRow(database, "RegionHSPFParm",
               {{"RegionNo", 9},
                {"RegionName", "First"},
                {"PERLNDSetName", "PA"},
                {"IMPLNDSetName", "IA"},
                {"PERLNDStateName", "PA"},
                {"IMPLNDStateName", "IA"}});
        AddRow(database, "RegionHSPFParm",
               {{"RegionNo", 4},
                {"RegionName", "Second"},
                {"PERLNDSetName", "PB"},
                {"IMPLNDSetName", "IB"},
                {"PERLNDStateName", "PB"},
                {"IMPLNDStateName", "IB"}});
        AddPerlndTable(database, "PA", 2, 1.0f);
        AddImplndTable(database, "IA", 1);
        AddPerlndTable(database, "PB", perlndRows2, 10.0f);
        AddImplndTable(database, "IB", 3);
    }

    fs::path folder;
    Project project;
};

}  // namespace

TEST_F(ReferenceFixture, ParameterRegionIsThePositionInTableOrder)
{
    {
        db::Database database = Create();
        db::Transaction tx(database);
        AddParameterRegions(database);
        tx.Commit();
    }
    EXPECT_EQ(ParameterRegionEntries(project), (std::vector<std::string>{"9. First", "4. Second"}));

    auto sub = project.ProjectScenarios(1).Subbasins().Add("Sub1");
    project.Settings.RegionHSPF = 2;
    LoadROParms(project, false);
    const ProjectSettings& s = project.Settings;
    EXPECT_EQ(s.RegionName, "Second");
    EXPECT_EQ(s.PERLNDSetName, "PB");
    EXPECT_EQ(project.Context().NoPerlnds, 3);
    EXPECT_EQ(project.Context().NoImplnds, 3);
    EXPECT_FLOAT_EQ(s.PerlndParms.LZSN[2], 12.0f);
    EXPECT_EQ(s.PerlndParms.PerlndName[0], "Segment 1");
    EXPECT_FLOAT_EQ(s.PerlndDefaults.LZSN[1], 11.0f);
    std::vector<PerlndComponentRow> comps(MaxPerlnds);
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[2], (PerlndComponentRow{1, 0, 1}));

    // Defaults only (an opened project): the current set and the components stay.
    project.Settings.PerlndParms.LZSN[0] = 99.0f;
    std::vector<PerlndComponentRow> none(MaxPerlnds, PerlndComponentRow{0, 0, 0});
    sub->SetPerlndComponents(none);
    project.Settings.RegionHSPF = 1;
    LoadROParms(project, true);
    EXPECT_EQ(project.Context().NoPerlnds, 2);
    EXPECT_EQ(s.PerlndParms.LZSN[0], 99.0f);
    EXPECT_FLOAT_EQ(s.PerlndDefaults.LZSN[0], 1.0f);
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[0], (PerlndComponentRow{0, 0, 0}));
}

TEST_F(ReferenceFixture, ParameterRegionFailuresChangeNothing)
{
    {
        db::Database database = Create();
        db::Transaction tx(database);
        AddParameterRegions(database, MaxPerlnds + 1);
        tx.Commit();
    }
    project.Settings.RegionHSPF = 1;
    LoadROParms(project, false);
    const float before = project.Settings.PerlndParms.LZSN[0];

    project.Settings.RegionHSPF = 2;  // more rows than the arrays hold
    EXPECT_THROW(LoadROParms(project, false), ReferenceDataError);
    project.Settings.RegionHSPF = 3;  // no such row
    EXPECT_THROW(LoadROParms(project, false), ReferenceDataError);
    EXPECT_EQ(project.Context().NoPerlnds, 2);
    EXPECT_EQ(project.Settings.PerlndParms.LZSN[0], before);
    EXPECT_EQ(project.Settings.PERLNDSetName, "PA");

    // Through the list the failure is shown and the previous region stays selected.
    prompt::ScriptedPrompter prompter;
    settings::SettingsStore store(folder / "settings");
    ScenarioSettings rules(project, prompter, store);
    project.Settings.RegionHSPF = 1;
    rules.LoadCmboROParm();
    rules.SelectParameterRegion(1);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, ReferenceErrorTitle);
    EXPECT_NE(prompter.Messages()[0].text.find("PB"), std::string::npos);
    EXPECT_EQ(project.Settings.RegionHSPF, 1);
    EXPECT_EQ(rules.ParameterRegionListIndex, 0);
}

// Values that HSPF or the program cannot run with are refused with the loaders' error,
// naming the field, and change nothing.
TEST_F(ReferenceFixture, RegionValuesOutsideTheirRangesAreRefusedAndChangeNothing)
{
    {
        db::Database database = Create();
        AddParameterRegions(database);
    }
    project.Settings.RegionHSPF = 1;
    LoadROParms(project, false);
    const PerlndParameterSet before = project.Settings.PerlndParms;
    project.Settings.RegionHSPF = 2;
    struct Case {
        const char* table;
        const char* field;
        float value;
    };
    const Case cases[] = {
        {"PB", "NSUR", -0.1f}, {"PB", "SLSUR", -0.01f},       {"PB", "INFEXP", -2.0f}, {"PB", "INTFW", -1.0f},
        {"PB", "AGWRC", 1.5f}, {"PB", "CompSurface", -32769}, {"PB", "CompGW", 2.0f},  {"IB", "RETSC", -1.0f},
        {"IB", "NSURi", 5.0f}, {"IB", "CompSurface", 1.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        float was = 0.0f;
        {
            db::Database database = db::Database::Open(folder / "ZunRegions.mdb", db::Mode::ReadWrite);
            db::Recordset rs = database.OpenRecordset(k.table);
            was = rs.Field(k.field).AsSingle();
            rs.Edit();
            rs.Set(k.field, k.value);
            rs.Update();
        }
        try {
            LoadROParms(project, false);
            ADD_FAILURE() << "taken";
        } catch (const ReferenceDataError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + k.field + "\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(project.Settings.PERLNDSetName, "PA");
        EXPECT_EQ(project.Settings.PerlndParms.LZSN, before.LZSN);
        db::Database database = db::Database::Open(folder / "ZunRegions.mdb", db::Mode::ReadWrite);
        db::Recordset rs = database.OpenRecordset(k.table);
        rs.Edit();
        rs.Set(k.field, was);
        rs.Update();
    }
    LoadROParms(project, false);  // every value restored: the region loads
    EXPECT_EQ(project.Settings.PERLNDSetName, "PB");
}

TEST_F(ReferenceFixture, SeriesTableNamedInTheIndexMustBeATableOfTheFile)
{
    {
        db::Database database = Create();
        db::TableDef regions = Table("RegionExtended", {{"RegionNo", db::Type::Long},
                                                        {"Index", db::Type::Text},
                                                        {"RegionName", db::Type::Text},
                                                        {"TSPrecipName", db::Type::Text},
                                                        {"TSEvapName", db::Type::Text},
                                                        {"PrecipSTANO", db::Type::Long},
                                                        {"EvapSTANO", db::Type::Long}});
        regions.Add(db::Index{"PrimaryKey", {"RegionNo"}, true, true});
        database.CreateTable(regions);
        AddRow(database, "RegionExtended",
               {{"RegionNo", 5},
                {"Index", "2"},
                {"RegionName", "Later"},
                {"TSPrecipName", "P"},
                {"TSEvapName", "E"},
                {"PrecipSTANO", 1},
                {"EvapSTANO", 3}});
        AddRow(database, "RegionExtended",
               {{"RegionNo", 1},
                {"Index", "1"},
                {"RegionName", "Good"},
                {"TSPrecipName", "P"},
                {"TSEvapName", "E"},
                {"PrecipSTANO", 1},
                {"EvapSTANO", 2}});
        database.CreateTable(Table("IndexClimate", {{"STANO", db::Type::Long},
                                                    {"TSTableName", db::Type::Text},
                                                    {"DateStart", db::Type::Date},
                                                    {"DateEnd", db::Type::Date},
                                                    {"P25yr24hr", db::Type::Single},
                                                    {"P6Mo24hr", db::Type::Single},
                                                    {"Compression", db::Type::Integer},
                                                    {"Timestep", db::Type::Double}}));
        for (auto [stano, table] :
             {std::pair{1, "Precip1"}, std::pair{2, "Evap2"}, std::pair{3, "Options; DROP TABLE x"}})
            AddRow(database, "IndexClimate",
                   {{"STANO", stano},
                    {"TSTableName", table},
                    {"DateStart", db::Value::Date(17807.0)},
                    {"DateEnd", db::Value::Date(40087.0)},
                    {"P25yr24hr", 3.0f},
                    {"P6Mo24hr", 1.0f},
                    {"Compression", static_cast<std::int16_t>(1)},
                    {"Timestep", 0.25}});
        database.CreateTable(Table("Precip1", {{"DateTime", db::Type::Date}, {"Precip", db::Type::Single}}));
        database.CreateTable(Table("Evap2", {{"DateTime", db::Type::Date}, {"Evap", db::Type::Single}}));
    }
    prompt::ScriptedPrompter prompter;
    settings::SettingsStore store(folder / "settings");
    ScenarioSettings rules(project, prompter, store);
    rules.WindowLoading = true;
    rules.LoadCmboClimate();  // "PrimaryKey" order: region 1 first
    ASSERT_EQ(rules.ClimateList.size(), 2u);
    EXPECT_EQ(rules.ClimateList[0].text, "1. Good");
    rules.WindowLoading = false;
    rules.SelectClimate(0);
    ASSERT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(project.Settings.EvapTSTable, "Evap2");

    // Region 5's evaporation station names no table of the file: shown, and nothing changes.
    rules.SelectClimate(1);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_NE(prompter.Messages()[0].text.find("Options; DROP TABLE x"), std::string::npos);
    EXPECT_EQ(project.Settings.RegionClimate, 1);
    EXPECT_EQ(rules.ClimateListIndex, 0);
    EXPECT_EQ(project.Settings.EvapTSTable, "Evap2");
}

TEST_F(ReferenceFixture, ProgramOptionsReadFirstRowsAndWriteBack)
{
    {
        db::Database database = Create();
        AddMinimumSizes(database, {{1, 0.5f, 0.25f}, {0, 9.0f, 9.0f}});
        database.CreateTable(
            Table("Options", {{"KSatFlag", db::Type::Integer}, {"DualClimateEnable", db::Type::Boolean}}));
        AddRow(database, "Options", {{"KSatFlag", static_cast<std::int16_t>(0)}, {"DualClimateEnable", true}});
        db::TableDef soils = Table("BioretentionVADDefaultSoils",
                                   {{"BioVADSoilIdxDef", db::Type::Integer}, {"BioVADSoilNameDef", db::Type::Text}});
        for (const char* f :
             {"BioVADsoilMoistureDef", "BioVADsoilWiltPointDef", "BioVADsoilPorosityDef", "BioVADsoilVGnDef",
              "BioVADsoilKsatDef", "BioVADsoilAlphaDef", "BioVADsoilLambdaDef", "BioVADsoilBPHDef"})
            soils.Add(db::Field{f, db::Type::Single});
        database.CreateTable(soils);  // empty: a library of count 0
    }
    project.Context().DefaultSoils.resize(3);
    LoadProgramOptions(project);
    EXPECT_EQ(project.Settings.StrSizeCheck, 1);
    EXPECT_FLOAT_EQ(project.Settings.StrOrificeCircMinDia, 0.5f);
    EXPECT_EQ(project.Settings.DualClimateEnable, VbTrue);
    EXPECT_TRUE(project.Context().DefaultSoils.empty());

    SaveProgramOptions(project, {0, 0.75f, 0.5f}, 1);
    Project other;
    other.Settings.ProgramFolder = project.Settings.ProgramFolder;
    LoadProgramOptions(other);
    EXPECT_EQ(other.Settings.StrSizeCheck, 0);
    EXPECT_FLOAT_EQ(other.Settings.StrOrificeCircMinDia, 0.75f);
    EXPECT_FLOAT_EQ(other.Settings.StrOrificeSlotMinL, 0.5f);
    EXPECT_EQ(other.Settings.KSatFlag, 1);
    // Only the first row was rewritten.
    db::Database check = db::Database::Open(folder / "ZunRegions.mdb", db::Mode::ReadOnly);
    db::Recordset rs = check.OpenRecordset("StructureMinimumSizes");
    rs.MoveNext();
    EXPECT_FLOAT_EQ(rs.Field("StrOrificeCircMinDia").AsSingle(), 9.0f);

    // A damaged file: a message-worthy error naming it; the values in memory stay.
    check.Close();
    fs::resize_file(folder / "ZunRegions.mdb", 100);
    try {
        LoadProgramOptions(other);
        ADD_FAILURE() << "a damaged file was read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ZunRegions.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(other.Settings.KSatFlag, 1);
}

TEST_F(ReferenceFixture, NegativeStructureMinimumSizesAreRefused)
{
    {
        db::Database database = Create();
        AddMinimumSizes(database, {{1, 0.5f, -0.25f}});
    }
    project.Settings.StrOrificeSlotMinL = 0.125f;
    try {
        LoadProgramOptions(project);
        ADD_FAILURE() << "a negative size was taken";
    } catch (const ReferenceDataError& e) {
        EXPECT_NE(std::string(e.what()).find("\"StrOrificeSlotMinL\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(project.Settings.StrOrificeSlotMinL, 0.125f);
}
