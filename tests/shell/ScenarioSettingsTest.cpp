#include "shell/ScenarioSettings.h"
#include "shell/DateText.h"
#include "shell/ReferenceDatabase.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;

TEST(ScenarioRules, TimeStepsOfferedForEachSeriesStep)
{
    auto texts = [](int step) {
        std::string s;
        for (const ListEntry& e : TimeStepEntries(step))
            s += e.text + "=" + std::to_string(e.itemData) + ";";
        return s;
    };
    EXPECT_EQ(texts(5), "5 Min=5;10 Min=10;15 Min=15;30 Min=30;1 Hour=60;");
    EXPECT_EQ(texts(15), "15 Min=15;30 Min=30;1 Hour=60;");
    EXPECT_EQ(texts(60), "1 Hour=60;");
}

TEST(ScenarioRules, SpecialRegionsScaleFactorAndSpanLabel)
{
    EXPECT_EQ(ClimateMapKindOf("11. Elton County"), 2);
    EXPECT_EQ(ClimateMapKindOf("12. Ashcombe County"), 1);
    EXPECT_EQ(ClimateMapKindOf("1. Elton County"), 0);  // the name must start at the fifth character
    EXPECT_EQ(ClimateMapKindOf("13. Other"), 0);
    EXPECT_EQ(ClimateMapKindOf("Elt"), 0);

    EXPECT_FLOAT_EQ(StationScaleFactor(0.0f, 4.0f), 0.8f);
    EXPECT_FLOAT_EQ(StationScaleFactor(2.0f, 4.0f), 0.8f);
    EXPECT_FLOAT_EQ(StationScaleFactor(6.0f, 4.0f), 1.5f);
    EXPECT_FLOAT_EQ(StationScaleFactor(-3.0f, 4.0f), 0.8f);

    const double oct1990 = DateSerial(1990, 10, 1);
    EXPECT_EQ(SimulationSpanLabel(oct1990, oct1990 + 1826).text, "(1826 Days)");
    EXPECT_EQ(SimulationSpanLabel(oct1990, oct1990 + 1827).text, "(5 Years)");
    EXPECT_EQ(SimulationSpanLabel(DateSerial(1948, 10, 1), DateSerial(2009, 10, 1)).text, "(61 Years)");
    const SpanLabel negative = SimulationSpanLabel(oct1990, oct1990 - 365);
    EXPECT_TRUE(negative.red);
    EXPECT_EQ(negative.text, "(-365 Days)");
}

class ScenarioSettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        project.Settings.ProgramFolder = fs::current_path().string() + "/";
        project.Settings.RegionsDBName = "ZunRegions.mdb";
        project.Settings.UserDBName = "ZunUserData.mdb";
    }
    int Status(int sc) { return project.ProjectScenarios(static_cast<int16_t>(sc)).SimUpdateStatus; }

    Project project;
    prompt::ScriptedPrompter prompter;
    settings::SettingsStore store{fs::path(testing::TempDir()) / "shell_scenario_settings"};
    ScenarioSettings rules{project, prompter, store};
};

TEST_F(ScenarioSettingsTest, LoadOfANewProjectResolvesTheDefaultRegion)
{
    project.Settings.ReportUptoDate = VbTrue;
    rules.Load();
    const ProjectSettings& s = project.Settings;
    ASSERT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;
    ASSERT_EQ(rules.ClimateList.size(), 3u);
    EXPECT_EQ(rules.ClimateList[0].text.substr(0, 3), "1. ");
    EXPECT_EQ(rules.ClimateList[2].itemData, 42);
    EXPECT_EQ(rules.ClimateListIndex, 0);
    EXPECT_EQ(s.ClimateListNo, 1);
    EXPECT_EQ(s.PrecipSTANO, 1001);
    EXPECT_EQ(s.PrecipTSTable, "PrecipSynLowland15min");
    EXPECT_EQ(s.Compression, 1);
    // A 15-minute series; the stored position 2 selects "1 Hour".
    ASSERT_EQ(rules.TimeStepList.size(), 3u);
    EXPECT_EQ(rules.TimeStepListIndex, 2);
    EXPECT_EQ(s.DateStart, DateSerial(1948, 10, 1));
    EXPECT_EQ(s.DateEnd, DateSerial(2009, 10, 1));
    EXPECT_EQ(rules.TxtStart, "1948");
    EXPECT_EQ(rules.LblNoSimDays.text, "(61 Years)");
    EXPECT_EQ(rules.LblFileStart, "10/01/1948 00:00");
    EXPECT_EQ(rules.LblPPTSpan, "10/01/1948-10/01/2009");
    EXPECT_EQ(s.PrecipScaleFactor, 1.0f);
    // Parameter region 1 and the program options.
    EXPECT_EQ(rules.ParameterRegionListIndex, 0);
    EXPECT_EQ(project.Context().NoPerlnds, 11);
    EXPECT_EQ(s.PerlndParms.PerlndName[0], "C, Forest, Flat");
    EXPECT_FLOAT_EQ(s.PerlndParms.LZSN[0], 4.5f);
    EXPECT_EQ(project.Context().DefaultSoils.size(), 24u);
    EXPECT_FLOAT_EQ(s.StrOrificeCircMinDia, 0.5f);
    EXPECT_TRUE(rules.chkDualClimateVisible);
    EXPECT_FALSE(rules.chkDualClimateTicked);
    // The load's own handlers ran silently: statuses 0, report flag as it was.
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(s.ReportUptoDate, VbTrue);
    EXPECT_EQ(project.ProjectScenarios(1).ScenarioName, "Predeveloped");
}

TEST_F(ScenarioSettingsTest, RegionChangeResetsThePeriodToTheCommonRecord)
{
    rules.Load();
    project.ProjectScenarios(1).SimUpdateStatus = 3;
    project.Settings.ReportUptoDate = VbTrue;
    rules.TxtStart_LostFocus("1990");
    EXPECT_EQ(project.Settings.DateStart, DateSerial(1990, 10, 1));

    rules.SelectClimate(1);  // central region: evaporation from 1955 only
    const ProjectSettings& s = project.Settings;
    EXPECT_EQ(s.RegionClimate, 2);
    EXPECT_EQ(s.EvapDateStart, DateSerial(1955, 10, 1));
    EXPECT_EQ(s.DateStart, DateSerial(1955, 10, 1));
    EXPECT_EQ(s.DateEnd, DateSerial(2009, 10, 1));
    EXPECT_EQ(rules.TxtStart, "1955");
    EXPECT_EQ(rules.TimeStepListIndex, 0);  // the finest step after every change of region
    EXPECT_EQ(s.CmboTSIdx, 0);
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(s.ReportUptoDate, VbFalse);
}

TEST_F(ScenarioSettingsTest, PeriodBoxesKeepInsideThePrecipitationRecord)
{
    rules.Load();
    struct Case {
        bool start;
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {true, "1900", "1948"}, {true, "", "1948"},      {true, "1975", "1975"},  {true, "abc", "1975"},
        {false, "", "2009"},    {false, "3100", "2009"}, {false, "2000", "2000"},
    };
    for (const Case& c : cases) {
        project.ProjectScenarios(2).SimUpdateStatus = 3;
        if (c.start)
            rules.TxtStart_LostFocus(c.typed);
        else
            rules.TxtEnd_LostFocus(c.typed);
        EXPECT_EQ(c.start ? rules.TxtStart : rules.TxtEnd, c.shown) << c.typed;
        EXPECT_EQ(Status(2), 0) << c.typed;
    }
    EXPECT_EQ(project.Settings.DateStart, DateSerial(1975, 10, 1));
    EXPECT_EQ(project.Settings.DateEnd, DateSerial(2000, 10, 1));
    EXPECT_EQ(rules.LblNoSimDays.text, "(25 Years)");
}

TEST_F(ScenarioSettingsTest, StationSourceEltonAndAshcombeRules)
{
    rules.Load();
    // Subbasins whose components the user changed.
    auto sub = project.ProjectScenarios(2).Subbasins().Add("Sub1");
    std::vector<PerlndComponentRow> off(MaxPerlnds, PerlndComponentRow{0, 0, 0});
    sub->SetPerlndComponents(off);
    project.Settings.DualClimate = VbTrue;

    rules.OptStaData_Click();  // region 1 is the Elton station
    const ProjectSettings& s = project.Settings;
    ASSERT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;
    EXPECT_EQ(s.TimeseriesExtended, 0);
    EXPECT_EQ(s.DualClimate, VbFalse);
    EXPECT_FALSE(rules.chkDualClimateVisible);
    ASSERT_EQ(rules.ClimateList.size(), 3u);
    EXPECT_EQ(s.ClimateMapKind, 2);
    EXPECT_EQ(s.PrecipScaleFactor, s.Region25yr24hr);  // the station's value is the factor itself
    EXPECT_FALSE(rules.SiteControlsVisible);
    ASSERT_EQ(rules.TimeStepList.size(), 1u);
    EXPECT_EQ(rules.TimeStepList[0].text, "1 Hour");
    // Elton forces parameter region 2, which resets every subbasin's components.
    EXPECT_EQ(s.RegionHSPF, 2);
    EXPECT_EQ(project.Context().NoImplnds, 2);
    std::vector<PerlndComponentRow> comps(MaxPerlnds);
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[0], (PerlndComponentRow{1, 1, 0}));
    EXPECT_EQ(comps[7], (PerlndComponentRow{1, 1, 1}));

    rules.SelectClimate(1);  // Ashcombe
    EXPECT_EQ(s.ClimateMapKind, 1);
    EXPECT_EQ(s.RegionHSPF, 1);
    EXPECT_TRUE(rules.SiteControlsVisible);
    EXPECT_EQ(s.Site25yr24hr, s.Region25yr24hr);
    EXPECT_EQ(s.PrecipScaleFactor, 1.0f);
    EXPECT_EQ(rules.TxtSite25yr24hr, FormatFixed(s.Region25yr24hr, 2));

    // Site value rules.
    const float station = s.Region25yr24hr;
    project.ProjectScenarios(1).SimUpdateStatus = 3;
    project.Settings.ReportUptoDate = VbTrue;
    rules.TxtSite25yr24hr_LostFocus("0");
    EXPECT_EQ(rules.TxtSite25yr24hr, "00");
    EXPECT_FLOAT_EQ(s.PrecipScaleFactor, 0.8f);
    EXPECT_EQ(rules.LblPPTScaleFact, "0.800 ");
    EXPECT_EQ(Status(1), 0);
    EXPECT_EQ(s.ReportUptoDate, VbTrue);  // the site value leaves the report flag alone
    rules.TxtSite25yr24hr_LostFocus(FormatFixed(station * 1.5, 4));
    EXPECT_NEAR(s.PrecipScaleFactor, 1.5f, 1e-3);
    project.ProjectScenarios(1).SimUpdateStatus = 3;
    rules.TxtSite25yr24hr_LostFocus("not a number");  // keeps the value, nothing changed
    EXPECT_NEAR(s.PrecipScaleFactor, 1.5f, 1e-3);
    EXPECT_EQ(Status(1), 3);
    // The site value is the number typed, shown at two decimals; the scale factor is
    // taken from it in full. A box left untouched keeps the stored value's bits.
    struct Case {
        const char* what;
        float stored;
        const char* text;
        bool typed;
        float site;
        const char* shown;
        int status;  // of scenario 1, 3 before
    } cases[] = {
        {"typed in full", 1.0f, "2.3456", true, 2.3456f, "2.35", 0},
        {"the shown text typed over a longer value", 2.3456f, "2.35", true, 2.35f, "2.35", 0},
        {"the same value typed again", 2.35f, "2.35", true, 2.35f, "2.35", 3},
        {"untouched over a looked-up value", 2.3456f, "2.35", false, 2.3456f, "2.35", 3},
        {"beyond single precision", 2.5f, "1e99", true, 2.5f, "2.50", 3},
    };
    for (const Case& c : cases) {
        project.Settings.Site25yr24hr = c.stored;
        project.ProjectScenarios(1).SimUpdateStatus = 3;
        rules.TxtSite25yr24hr_LostFocus(c.text, c.typed);
        EXPECT_EQ(s.Site25yr24hr, c.site) << c.what;
        EXPECT_EQ(rules.TxtSite25yr24hr, c.shown) << c.what;
        EXPECT_EQ(Status(1), c.status) << c.what;
        EXPECT_FLOAT_EQ(s.PrecipScaleFactor, StationScaleFactor(c.site, s.Region25yr24hr)) << c.what;
    }

    // The compressed station.
    rules.SelectClimate(2);
    EXPECT_EQ(s.Compression, 2);
    EXPECT_EQ(s.ClimateMapKind, 0);
}

TEST_F(ScenarioSettingsTest, OpenedProjectKeepsItsParametersAndDualClimate)
{
    project.Settings.ProjectFileOpen = VbTrue;
    project.Settings.RegionHSPF = 1;
    project.Settings.DualClimate = VbTrue;
    project.Settings.RegionClimatePost = 42;
    project.Settings.PerlndParms.LZSN[0] = 9.0f;
    project.Settings.CmboTSIdx = 5;  // beyond the list: the last step
    project.Settings.DateStart = DateSerial(1990, 10, 1);
    rules.Load();
    const ProjectSettings& s = project.Settings;
    EXPECT_EQ(s.PerlndParms.LZSN[0], 9.0f);
    EXPECT_FLOAT_EQ(s.PerlndDefaults.LZSN[0], 4.5f);
    EXPECT_EQ(rules.TimeStepListIndex, 2);
    EXPECT_EQ(s.DateStart, DateSerial(1948, 10, 1));  // the whole common record again
    EXPECT_TRUE(rules.chkDualClimateTicked);
    EXPECT_TRUE(rules.FramClimateRegionPostVisible);
    EXPECT_EQ(rules.framClimateRegionCaption, "Select Predeveloped Climate Region");
    EXPECT_EQ(s.ClimateListNoPost, 3);
    EXPECT_EQ(s.PrecipTSTablePost, "PrecipSynUpland15min");

    rules.chkDualClimate_Click(false);
    EXPECT_EQ(s.DualClimate, VbFalse);
    EXPECT_FALSE(rules.FramClimateRegionPostVisible);
}

TEST_F(ScenarioSettingsTest, MissingDatabaseIsReportedAndTheRulesStayUsable)
{
    project.Settings.ProgramFolder = (fs::path(testing::TempDir()) / "shell_empty_program").string() + "/";
    fs::create_directories(project.Settings.ProgramFolder);
    rules.Load();
    ASSERT_EQ(prompter.Messages().size(), 1u);  // once, although every step of the load failed
    for (const auto& m : prompter.Messages()) {
        EXPECT_EQ(m.title, ReferenceErrorTitle);
        EXPECT_NE(m.text.find("ZunRegions.mdb"), std::string::npos);
    }
    EXPECT_TRUE(rules.ClimateList.empty());
    EXPECT_EQ(project.Settings.RegionClimate, 1);
    rules.TxtStart_LostFocus("1990");  // still usable
    EXPECT_FALSE(rules.TxtStart.empty());
}

TEST_F(ScenarioSettingsTest, UserSourceReadsTheUserDatabase)
{
    rules.Load();
    project.Settings.RegionClimate = 3;  // not a region of the user database: its first region
    rules.OptUserData_Click();
    const ProjectSettings& s = project.Settings;
    ASSERT_TRUE(prompter.Messages().empty()) << prompter.Messages()[0].text;
    EXPECT_EQ(s.UserClimateDB, 1);
    EXPECT_EQ(s.TimeseriesExtended, 0);
    ASSERT_EQ(rules.ClimateList.size(), 1u);
    EXPECT_EQ(s.RegionClimate, 1);
    EXPECT_EQ(s.PrecipSTANO, 4001);
    EXPECT_EQ(s.PrecipTSTable, "PrecipSynUserHourly");
    EXPECT_EQ(s.DateStart, DateSerial(1989, 10, 1));
    EXPECT_EQ(s.Site25yr24hr, s.Region25yr24hr);
    EXPECT_EQ(s.PrecipScaleFactor, 1.0f);
    EXPECT_EQ(rules.CmboClimeDefaultToolTip, "User Defined Precipitation Data");

    rules.OptExtended_Click();  // back to the region database
    EXPECT_EQ(s.UserClimateDB, 0);
    EXPECT_EQ(rules.ClimateList.size(), 3u);
    EXPECT_EQ(s.PrecipScaleFactor, 1.0f);
    EXPECT_TRUE(rules.chkDualClimateVisible);
    EXPECT_FALSE(rules.chkDualClimateTicked);
}

TEST_F(ScenarioSettingsTest, StatisticsScopeLowersRoutedStatusToOne)
{
    project.ProjectScenarios(1).SimUpdateStatus = 3;
    project.ProjectScenarios(2).SimUpdateStatus = 0;
    rules.OptStats_Click();
    EXPECT_EQ(Status(1), 1);
    EXPECT_EQ(Status(2), 0);
}

TEST_F(ScenarioSettingsTest, StationSourceHidesTheSeparateClimateAndExtendedShowsItClear)
{
    // The shipped region database offers the separate post-developed climate.
    struct Case {
        const char* name;
        bool viaUser;
    };
    for (const Case& c : {Case{"station", false}, Case{"user", true}}) {
        Project p;
        p.Settings.ProgramFolder = project.Settings.ProgramFolder;
        prompt::ScriptedPrompter pr;
        ScenarioSettings r(p, pr, store);
        r.Load();
        ASSERT_TRUE(r.chkDualClimateVisible) << c.name;
        r.chkDualClimate_Click(true);
        EXPECT_EQ(r.framClimateRegionCaption, "Select Predeveloped Climate Region") << c.name;

        if (c.viaUser)
            r.OptUserData_Click();
        else
            r.OptStaData_Click();
        EXPECT_EQ(p.Settings.DualClimate, VbFalse) << c.name;
        EXPECT_FALSE(r.chkDualClimateVisible) << c.name;
        EXPECT_FALSE(r.FramClimateRegionPostVisible) << c.name;

        r.OptExtended_Click();
        EXPECT_TRUE(r.chkDualClimateVisible) << c.name;
        EXPECT_FALSE(r.chkDualClimateTicked) << c.name;
        EXPECT_FALSE(r.FramClimateRegionPostVisible) << c.name;
        EXPECT_EQ(r.framClimateRegionCaption, "Select Climate Region") << c.name;
        EXPECT_EQ(p.Settings.DualClimate, VbFalse) << c.name;
    }
}

TEST_F(ScenarioSettingsTest, LoadWithAStationOrUserSourceShowsTheStationTexts)
{
    struct Case {
        std::int16_t userClimateDB;
        const char* toolTip;
    };
    for (const Case& c : {Case{0, "Determine Climate Zone from Climate Region Map"},
                          Case{1, "Determine Climate Zone from Climate Region Map"}}) {
        Project p;
        p.Settings.ProgramFolder = project.Settings.ProgramFolder;
        p.Settings.ProjectFileOpen = VbTrue;  // as a project file left it
        p.Settings.TimeseriesExtended = 0;
        p.Settings.UserClimateDB = c.userClimateDB;
        prompt::ScriptedPrompter pr;
        ScenarioSettings r(p, pr, store);
        r.Load();
        ASSERT_TRUE(pr.Messages().empty()) << pr.Messages()[0].text;
        EXPECT_EQ(r.CmboClimeDefaultToolTip, c.toolTip) << c.userClimateDB;
        EXPECT_EQ(r.FramPPTCalcCaption, "25-Year, 24-Hour Precip Calculator") << c.userClimateDB;
        EXPECT_EQ(r.LblComputedPPT, "Compute 25-yr 24-Hr Prec (in)") << c.userClimateDB;
        EXPECT_FALSE(r.LblSelectClimateRegionVisible) << c.userClimateDB;
        EXPECT_TRUE(r.FramStaScaleDataVisible) << c.userClimateDB;
    }
}

TEST_F(ScenarioSettingsTest, LocationBoxesKeepTheStoredValueAndClearTheGridResultsOnlyWhenItChanges)
{
    struct Case {
        bool latitude;
        float stored;
        const char* typed;
        const char* shown;
        float after;
        bool cleared;  // LblPPTCalc emptied, both grid results out of date
    };
    const Case cases[] = {
        {true, 41.5f, "40.7", "40.7000", 40.7f, true},
        {true, 41.5f, "41.5", "41.5000", 41.5f, false},
        {true, 41.5f, " 41.50 ", "41.5000", 41.5f, false},
        {true, 41.5f, "41.50001", "41.5000", 41.50001f, true},  // a different value, though shown alike
        {true, 41.5f, "north", "41.5000", 41.5f, false},
        {true, 41.5f, "", "41.5000", 41.5f, false},
        {true, 41.5f, "1e99", "41.5000", 41.5f, false},
        {false, 93.6f, "122.125", "122.1250", 122.125f, true},
        {false, 93.6f, "-93.25", "-93.2500", -93.25f, true},
        {false, 93.6f, "93.60", "93.6000", 93.6f, false},
        {false, 93.6f, "x93", "93.6000", 93.6f, false},
    };
    for (const Case& c : cases) {
        ProjectSettings& s = project.Settings;
        s.GridloadLat = 41.5f;
        s.GridloadLong = 93.6f;
        (c.latitude ? s.GridloadLat : s.GridloadLong) = c.stored;
        s.GridloadMAPUpToDate = VbTrue;
        s.Gridload2524UpToDate = VbTrue;
        rules.LblPPTCalc = "37.7 ";
        project.ProjectScenarios(1).SimUpdateStatus = 3;
        s.ReportUptoDate = VbTrue;
        if (c.latitude)
            rules.TxtLat_LostFocus(c.typed);
        else
            rules.TxtLong_LostFocus(c.typed);
        const std::string where = std::string(c.latitude ? "lat " : "long ") + "'" + c.typed + "'";
        EXPECT_EQ(c.latitude ? rules.TxtLat : rules.TxtLong, c.shown) << where;
        EXPECT_FLOAT_EQ(c.latitude ? s.GridloadLat : s.GridloadLong, c.after) << where;
        EXPECT_FLOAT_EQ(c.latitude ? s.GridloadLong : s.GridloadLat, c.latitude ? 93.6f : 41.5f) << where;
        EXPECT_EQ(rules.LblPPTCalc.empty(), c.cleared) << where;
        EXPECT_EQ(s.GridloadMAPUpToDate, c.cleared ? VbFalse : VbTrue) << where;
        EXPECT_EQ(s.Gridload2524UpToDate, c.cleared ? VbFalse : VbTrue) << where;
        // The location changes neither the run status nor the report.
        EXPECT_EQ(Status(1), 3) << where;
        EXPECT_EQ(s.ReportUptoDate, VbTrue) << where;
    }
}

TEST_F(ScenarioSettingsTest, StormExportBoxes)
{
    ProjectSettings& s = project.Settings;
    struct Case {
        const char* typed;
        const char* shown;
        std::int32_t stored;  // NoTSEXTRANExport after, from 7
    };
    const Case lengths[] = {
        {"14", "14", 14}, {"2.6", "3", 3},  {"0", "0", 7},
        {"0.3", "0", 7},  {"-2", "-2", -2}, {"250", "250", 250},  // no bound here: the export refuses it
        {"days", "7", 7}, {"", "7", 7},     {"1e12", "7", 7},
    };
    for (const Case& c : lengths) {
        s.NoTSEXTRANExport = 7;
        rules.txtNoTSEXTRANExport_LostFocus(c.typed);
        EXPECT_EQ(rules.txtNoTSEXTRANExport, c.shown) << c.typed;
        EXPECT_EQ(s.NoTSEXTRANExport, c.stored) << c.typed;
    }

    s.StormExportDate = DateSerial(1951, 2, 2) + 13.0 / 24.0;
    rules.txtEXTRANSubbasinDate_LostFocus("2/9/1996 12:00");
    EXPECT_EQ(rules.txtEXTRANSubbasinDate, "02/09/1996 12:00");
    rules.txtEXTRANSubbasinDate_LostFocus("12/25/1960");
    EXPECT_EQ(rules.txtEXTRANSubbasinDate, "12/25/1960 00:00");
    rules.txtEXTRANSubbasinDate_LostFocus("02/30/1996 12:00");  // no such day
    EXPECT_EQ(rules.txtEXTRANSubbasinDate, "02/02/1951 13:00");
    rules.txtEXTRANSubbasinDate_LostFocus("soon");
    EXPECT_EQ(rules.txtEXTRANSubbasinDate, "02/02/1951 13:00");
    EXPECT_DOUBLE_EQ(s.StormExportDate, DateSerial(1951, 2, 2) + 13.0 / 24.0);  // the box is not stored
}
