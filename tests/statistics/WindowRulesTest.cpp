// The rules of the season, water-quality and wetland windows, without the windows.
#include "StatsFixture.h"

#include "statistics/SeasonSettings.h"
#include "statistics/WQWindowLogic.h"
#include "statistics/WetlandImpact.h"

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;

TEST(SeasonWindowRules, ANewProjectAndItsFirstOk)
{
    Project project;
    SeasonWindowValues v = LoadSeasonWindow(project);
    EXPECT_EQ(v.enableSeasonal, 0);
    for (const SeasonRow& row : v.rows) {
        EXPECT_EQ(row.enable, 0);
        EXPECT_EQ(row.startText, "10/01");
        EXPECT_EQ(row.endText, "09/30");
    }
    v.rows[1].startText = "02/29";
    v.rows[1].endText = "11/15";
    v.rows[2] = {1, "11/15", "02/15"};
    project.Settings.ReportUptoDate = 1;
    EXPECT_FALSE(ApplySeasonWindow(project, v));
    EXPECT_EQ(project.Settings.ReportUptoDate, 0);
    const SeasonWindowValues again = LoadSeasonWindow(project);
    EXPECT_EQ(again.rows[0].enable, 1) << "season 1 is active after every OK";
    EXPECT_EQ(again.rows[1].enable, 0);
    EXPECT_EQ(again.rows[1].startText, "02/28");
    EXPECT_EQ(again.rows[2].startText, "11/15");
    EXPECT_EQ(again.rows[2].endText, "02/15");
    EXPECT_EQ(again.enableSeasonal, 0);

    for (const char* bad : {"13/45", "02/30", "__/__", "1/1", ""})
        EXPECT_FALSE(ValidSeasonDateText(bad)) << bad;
    for (const char* good : {"02/29", "12/31", "01/01"})
        EXPECT_TRUE(ValidSeasonDateText(good)) << good;
    v.enableSeasonal = 1;
    v.rows[4].endText = "__/__";
    EXPECT_EQ(ApplySeasonWindow(project, v), 9) << "the end box of row 4 refuses the OK";
    EXPECT_EQ(project.ProjectScenarios(2).SeasonStats().SeasonsActive, 0) << "nothing stored";
}

TEST(WQWindowRules, TheTextsOfTheStoredValues)
{
    Project project;
    auto link = project.ProjectScenarios(2).Links().Add("Lnk1");
    link->LinkName = "Wet Pond";
    WQResultTexts t = ShowWQResults(project, 2, "Lnk1");
    EXPECT_EQ(t.caption, "Water Quality Data - Wet Pond");
    EXPECT_EQ(t.LblWQWetPond, "Not Computed ");
    EXPECT_EQ(t.lblDailyVol91InfiltTime, "Not Computed ");
    EXPECT_EQ(t.lblROTotal, "Not Computed ");
    EXPECT_EQ(t.lblpctTreated, "Not Computed ");
    EXPECT_EQ(t.lblOffLineFlowRate, "Off Line Flow Rate (cfs):  Not Computed");
    EXPECT_EQ(t.TxtWQOrifice, "6.000");
    EXPECT_EQ(t.LblWQRatioOK, "Ratio < 2.0, FAIL");
    EXPECT_FALSE(t.ratioPass);

    link->SetWQStats(60, 25, 12345.6f, 0.1234f, 0.5f, 1.25f, -9999.0f);
    link->SetInfiltStats(9, 10, 6, 1, 0, 0.6f);
    link->SetFilterStats(6, 2.5f, 0.25f, 0, 0);
    link->SetWQSplitter(4, 1.234f, 2.5f, 2.0f, 5, -99);
    t = ShowWQResults(project, 2, "Lnk1");
    EXPECT_EQ(t.LblWQWetPond, "12346. ");
    EXPECT_EQ(t.LblWQWetPondEnhanced, "18518. ");
    EXPECT_EQ(t.lblDailyVol91InfiltTime, "N/A ");
    EXPECT_EQ(t.lblROTotal, "10.00 ac-ft");
    EXPECT_EQ(t.lblInfilt, "6.00 ac-ft  60.00%");
    EXPECT_EQ(t.lblFilter, "2.50 ac-ft  25.00%");
    EXPECT_EQ(t.lblpctTreated, "85.00%");
    EXPECT_EQ(t.LblWQOnLineQ, "0.123 ");
    EXPECT_EQ(t.LblWQ2yrQ, "1.250 ");
    EXPECT_EQ(t.lblOffLineFlowRate, "Off Line Flow Rate (cfs):  0.500");
    EXPECT_EQ(t.txtSplitterQ, "0.500") << "no splitter flow stored: the off-line design flow";
    EXPECT_EQ(t.LblWQSplitterH, "1.23 ");
    EXPECT_EQ(t.LblWQSplitterLin, "30.0 ");
    EXPECT_EQ(t.LblWQSplitterRatio, "2.0 ");
    EXPECT_EQ(t.LblWQRatioOK, "Ratio >= 2.0, PASS");
    link->SetWQStats(60, 25, 12345.6f, 0.1234f, -99, 1.25f, 2.0f);
    t = ShowWQResults(project, 2, "Lnk1");
    EXPECT_EQ(t.txtSplitterQ, "1.000");
    EXPECT_EQ(t.lblDailyVol91InfiltTime, "2.00 hrs");
}

TEST(WQWindowRules, CommandsNeedARoutedScenarioAndTheBoxesTheirRanges)
{
    StatsProject p("wq_window_rules", 1991, 5);
    p.project.ProjectScenarios(1).Links().Add("Lnk1");
    p.project.Settings.CurrentLinkID[0] = "Lnk1";
    EXPECT_FALSE(WQ2yrCommand(p.context));
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Compute Statistics");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Runoff Must Be Computed before Statistics can be Analyzed");

    p.project.ProjectScenarios(1).SimUpdateStatus = 3;
    p.project.Settings.DELT60 = 5.0f / 60.0f;
    p.prompter.Clear();
    EXPECT_FALSE(WQRateCommand(p.context));
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].title, "Invalid Time Step for Water Quality Flow Rate");
    EXPECT_EQ(p.prompter.Messages()[0].text, "Time Step Used in Simulation must be 15-min or \r\n1-hour to Compute "
                                             "Water Quality Rate.  Current Time Step: 5 min.");

    p.prompter.Clear();
    EXPECT_EQ(CheckOrificeText(p.prompter, "100"), "100.000");
    EXPECT_EQ(CheckOrificeText(p.prompter, " 2.5in"), "2.500");
    EXPECT_FALSE(CheckOrificeText(p.prompter, "100.01"));
    EXPECT_FALSE(CheckOrificeText(p.prompter, "abc"));
    EXPECT_EQ(CheckSplitterFlowText(p.prompter, "0.0001"), "0.000");
    EXPECT_FALSE(CheckSplitterFlowText(p.prompter, "0.00009"));
    ASSERT_EQ(p.prompter.Messages().size(), 3u);
    EXPECT_EQ(p.prompter.Messages()[0].text, "Orifice Diameter Must be Less Than 100 inches, Please Re-Enter");
    EXPECT_EQ(p.prompter.Messages()[1].text, "Orifice Diameter Too Small, Please Re-Enter");
    EXPECT_EQ(p.prompter.Messages()[2].title, "Invalid");
    EXPECT_DOUBLE_EQ(LeadingNumber("-1.5e2x"), -150.0);
    EXPECT_DOUBLE_EQ(LeadingNumber("."), 0.0);
}

TEST(WetlandRules, EntriesReselectionAndTheAnalysis)
{
    StatsProject p("wetland_rules", 1991, 5);
    RainmereClass& pre = p.project.ProjectScenarios(1);
    RainmereClass& post = p.project.ProjectScenarios(2);
    pre.Links().Add("Lnk1")->LinkName = "Marsh  ";
    pre.Links().Add("Lnk2")->LinkName = "Marsh";
    post.Links().Add("Lnk12")->LinkName = "Pond";
    const auto entries = WetlandEntries(pre);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], "Lnk1: Marsh, Inflow");
    EXPECT_EQ(entries[3], "Lnk2: Marsh, Outflow");
    EXPECT_EQ(StoredEntry(pre, entries, "Marsh, Inflow"), 2u) << "the later of two equal names";
    EXPECT_EQ(StoredEntry(pre, entries, "Other"), 0u);
    EXPECT_FALSE(StoredEntry(RainmereClass{}, {}, ""));

    // Not routed: refused.
    auto outcome = RunWetlandCommand(p.context, entries[1], std::string("Lnk12: Pond, Inflow"));
    EXPECT_FALSE(outcome.ran);
    EXPECT_EQ(p.prompter.Messages().back().text, "Flows Must be Routed before Performing Hydroperiod Analysis");

    // Series 2 of Lnk1 against series 1 of Lnk12: a constant 2 cfs against 3 cfs.
    post.SimUpdateStatus = 3;
    p.project.Settings.RunoffDateStart = p.project.Settings.DateStart;
    p.project.Settings.RunoffDateEnd = p.project.Settings.DateEnd;
    p.context.StatsWindow.FirstWaterYear = 1900;  // left by an earlier period
    std::vector<std::vector<float>> a(7, std::vector<float>(static_cast<std::size_t>(p.steps), 0.0f)), b = a;
    std::fill(a[1].begin(), a[1].end(), 2.0f);
    std::fill(b[0].begin(), b[0].end(), 3.0f);
    p.WriteFile("LinkDA/Scn1Lnk1.da", a);
    p.WriteFile("LinkDA/Scn2Lnk12.da", b);
    p.prompter.Clear();
    outcome = RunWetlandCommand(p.context, entries[1], std::string("Lnk12: Pond, Inflow"));
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(p.prompter.Messages().empty());
    EXPECT_EQ(outcome.statusText, "Finished");
    const WetlandResults& w = p.project.WetlandResults;
    EXPECT_EQ(w.WH_Flag, 1);
    EXPECT_EQ(w.WH_DescrPre, "Marsh, Outflow");
    EXPECT_EQ(w.WH_DescrPost, "Pond, Inflow");
    EXPECT_NEAR(w.DailyQPre[0], 2.0f, 1e-5f);
    EXPECT_NEAR(w.DailyQPost[200], 3.0f, 1e-5f);
    EXPECT_NEAR(w.DailyDiff[100], 0.5f, 1e-5f);
    EXPECT_NEAR(w.MonthlyDiff[0], 0.5f, 1e-5f);

    // No predeveloped selection; then a missing file.
    p.prompter.Clear();
    outcome = RunWetlandCommand(p.context, std::nullopt, std::string("Lnk12: Pond, Inflow"));
    EXPECT_EQ(p.prompter.Messages().back().text, "No Valid Predeveloped Wetland/Structure Defined");
    EXPECT_EQ(outcome.statusText, "Finished");
    EXPECT_EQ(w.WH_Flag, 1) << "unchanged";
    p.project.Settings.ReportUptoDate = 1;
    outcome = RunWetlandCommand(p.context, entries[2], std::string("Lnk12: Pond, Inflow"));
    EXPECT_EQ(p.prompter.Messages().back().text, "Error Reading Link Direct Access File");
    EXPECT_EQ(w.WH_Flag, 0);
    EXPECT_EQ(p.project.Settings.ReportUptoDate, 0);
    EXPECT_FALSE(outcome.showStatus);
}

TEST(WetlandRules, ARunStartingInFebruaryIsReadFromFirstOctober)
{
    // Water years 1991 to 1995 after 242 days of 100 cfs that belong to none.
    StatsProject p("wetland_february", 1991, 5);
    p.SetPeriod(1990, 2, 1, 1995, 10, 1);
    p.project.ProjectScenarios(1).Links().Add("Lnk1")->LinkName = "Marsh";
    RainmereClass& post = p.project.ProjectScenarios(2);
    post.Links().Add("Lnk2")->LinkName = "Pond";
    post.SimUpdateStatus = 3;
    p.project.Settings.RunoffDateStart = p.project.Settings.DateStart;
    p.project.Settings.RunoffDateEnd = p.project.Settings.DateEnd;
    const std::size_t lead = p.StepEndingAt(1990, 10, 1, 1);
    std::vector<std::vector<float>> a(7, std::vector<float>(static_cast<std::size_t>(p.steps), 100.0f)), b = a;
    std::fill(a[0].begin() + static_cast<std::ptrdiff_t>(lead), a[0].end(), 2.0f);
    std::fill(b[0].begin() + static_cast<std::ptrdiff_t>(lead), b[0].end(), 3.0f);
    p.WriteFile("LinkDA/Scn1Lnk1.da", a);
    p.WriteFile("LinkDA/Scn2Lnk2.da", b);
    const auto outcome =
        RunWetlandCommand(p.context, std::string("Lnk1: Marsh, Inflow"), std::string("Lnk2: Pond, Inflow"));
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(p.prompter.Messages().empty());
    const WetlandResults& w = p.project.WetlandResults;
    for (std::size_t d : {0u, 122u, 364u}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(w.DailyQPre[d], 2.0f, 1e-5f);
        EXPECT_NEAR(w.DailyQPost[d], 3.0f, 1e-5f);
    }
    EXPECT_NEAR(w.MonthlyQPre[1], 2.0f, 1e-4f);  // February
    EXPECT_NEAR(w.MonthlyDiff[6], 0.5f, 1e-5f);
}
