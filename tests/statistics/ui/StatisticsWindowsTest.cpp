// The season definition, water-quality and wetland windows, offscreen: their controls
// driven by name, what they show and store, and a picture of each.
#include "StatsFixture.h"
#include "UiTestSupport.h"

#include "statistics/WaterQuality.h"
#include "statistics/ui/FrmSeasonalFrqDurSettings.h"
#include "statistics/ui/FrmWQInput.h"
#include "statistics/ui/FrmWetlandHydroperiod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace rainmere;
using namespace rainmere::statistics;
using namespace rainmere::statstest;
using rainmere::testing_ui::App;
using rainmere::testing_ui::SaveScreenshot;

namespace {

template <class T>
T* Find(QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void LoseFocus(QWidget* box)
{
    QFocusEvent event(QEvent::FocusOut);
    QApplication::sendEvent(box, &event);
}

}  // namespace

TEST(SeasonWindow, ShowsTheDefinitionsRefusesBadDatesAndStoresOnOk)
{
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    {
        ui::FrmSeasonalFrqDurSettings window(project, prompter);
        window.show();
        EXPECT_EQ(window.windowTitle(), "Define Seasons for Frequency and Duration Analysis");
        EXPECT_FALSE(Find<QCheckBox>(window, "chkEnableSeasonalFrqDur")->isChecked());
        ui::SeasonFrqDur* row0 = Find<ui::SeasonFrqDur>(window, "SeasonFrqDur1(0)");
        EXPECT_FALSE(row0->findChild<QCheckBox*>("chkEnable")->isVisible());
        ui::SeasonFrqDur* row2 = Find<ui::SeasonFrqDur>(window, "SeasonFrqDur1(2)");
        EXPECT_TRUE(row2->findChild<QCheckBox*>("chkEnable")->isVisible());
        EXPECT_EQ(row2->StartText(), "10/01");
        EXPECT_EQ(row2->EndText(), "09/30");

        auto* start = row2->findChild<QLineEdit*>("txtStartDate");
        start->setText("1345");
        LoseFocus(start);
        ASSERT_EQ(prompter.Messages().size(), 1u);
        EXPECT_EQ(prompter.Messages()[0].text, "Invalid Date, Please reenter");
        EXPECT_EQ(prompter.Messages()[0].title, "Invalid Date");
        EXPECT_EQ(row2->StartText(), "13/45") << "the text stays";
        start->setText("1115");
        auto* end = row2->findChild<QLineEdit*>("txtEndDate");
        end->setText("0229");
        LoseFocus(end);
        EXPECT_EQ(prompter.Messages().size(), 1u) << "02/29 is a date of 1984";
        row2->findChild<QCheckBox*>("chkEnable")->setChecked(true);
        Find<QCheckBox>(window, "chkEnableSeasonalFrqDur")->setChecked(true);
        SaveScreenshot(window, "frmSeasonalFrqDurSettings");
        QTest::mouseClick(Find<QPushButton>(window, "cmdClose"), Qt::LeftButton);
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    EXPECT_EQ(project.ProjectScenarios(2).SeasonStats().SeasonsActive, 1);
    ui::FrmSeasonalFrqDurSettings again(project, prompter);
    ui::SeasonFrqDur* row2 = again.Row(2);
    EXPECT_EQ(row2->StartText(), "11/15");
    EXPECT_EQ(row2->EndText(), "02/28");
    EXPECT_EQ(row2->GetChkEnable(), 1);
    // Cancel stores nothing.
    again.Row(2)->SetChkEnable(0);
    QTest::mouseClick(Find<QPushButton>(again, "cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(ui::FrmSeasonalFrqDurSettings(project, prompter).Row(2)->GetChkEnable(), 1);
}

TEST(WQWindow, ShowsTheLinksValuesAndRunsItsCommands)
{
    App app;
    StatsProject p("wq_window", 1991, 5);
    auto link = p.project.ProjectScenarios(2).Links().Add("Lnk3");
    link->LinkName = "Treatment Pond";
    link->SetWQStats(60, 25, 43560.0f, 0.85f, 0.62f, 1.4f, 7.5f);
    link->SetInfiltStats(9, 10, 6, 1, 0, 0.6f);
    link->SetFilterStats(6, 2.5f, 0.25f, 0, 0);
    link->SetWQSplitter(6.0f, -99, -99, -99, -99, -99);  // as a run's clearing leaves it
    p.project.Settings.CurrentScenarioNo = 2;
    p.project.Settings.CurrentLinkID[1] = "Lnk3";
    ui::FrmWQInput window(p.context);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Water Quality Data - Treatment Pond");
    EXPECT_EQ(Find<QLabel>(window, "LblWQWetPond")->text(), "43560. ");
    EXPECT_EQ(Find<QLabel>(window, "lblInfilt")->text(), "6.00 ac-ft  60.00%");
    EXPECT_EQ(Find<QLabel>(window, "lblpctTreated")->text(), "85.00%");
    EXPECT_EQ(Find<QLabel>(window, "LblWQOffLineQ")->text(), "0.620 ");
    EXPECT_EQ(Find<QLineEdit>(window, "TxtWQOrifice")->text(), "6.000");
    EXPECT_EQ(Find<QLineEdit>(window, "txtSplitterQ")->text(), "0.620");
    EXPECT_EQ(Find<QLabel>(window, "LblWQRatioOK")->text(), "Ratio < 2.0, FAIL");
    EXPECT_FALSE(Find<QLabel>(window, "LblWQStatus")->isVisible());
    SaveScreenshot(window, "frmWQInput");
    Find<QTabWidget>(window, "SSTab1")->setCurrentIndex(1);
    SaveScreenshot(window, "frmWQInput_splitter");

    // The scenario is not routed: the command only says so.
    QTest::mouseClick(Find<QPushButton>(window, "CmdWQ2yr"), Qt::LeftButton);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].text, "Runoff Must Be Computed before Statistics can be Analyzed");

    // Routed: the splitter against a stored 100-year inflow of 5 cfs.
    p.project.ProjectScenarios(2).SimUpdateStatus = 3;
    link->StatsComputedWQDischarge = true;
    link->StatsComputedInflow = true;
    QuantileArray q{};
    q[6] = 5.0f;
    link->SetFloodPeakValues(1, q, 6.0f);
    Find<QLineEdit>(window, "TxtWQOrifice")->setText("3");
    LoseFocus(Find<QLineEdit>(window, "TxtWQOrifice"));
    EXPECT_EQ(Find<QLineEdit>(window, "TxtWQOrifice")->text(), "3.000");
    QTest::mouseClick(Find<QPushButton>(window, "CmdSplitterCalc"), Qt::LeftButton);
    EXPECT_EQ(p.prompter.Messages().size(), 1u);
    float d = 0, h = 0, l = 0, ratio = 0, q100 = 0, qs = 0;
    link->GetWQSplitter(d, h, l, ratio, q100, qs);
    EXPECT_EQ(d, 3.0f);
    EXPECT_FLOAT_EQ(qs, 0.62f);
    EXPECT_EQ(Find<QLabel>(window, "LblWQSplitterH")->text().toStdString(), FixedText(h, 2) + " ");
    EXPECT_EQ(Find<QLabel>(window, "LblWQRatioOK")->text(), ratio >= 2.0f ? "Ratio >= 2.0, PASS" : "Ratio < 2.0, FAIL");
    SaveScreenshot(window, "frmWQInput_sized");
}

TEST(WetlandWindow, ListsBothNetworksAndReportsWhatItCannotDo)
{
    App app;
    StatsProject p("wetland_window", 1991, 5);
    p.project.ProjectScenarios(2).Links().Add("Lnk4")->LinkName = "Wetland";
    p.project.ProjectScenarios(2).Links().Add("Lnk5")->LinkName = "Outfall";
    p.project.WetlandResults.WH_DescrPost = "Outfall, Inflow";
    ui::FrmWetlandHydroperiod window(p.context);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Wetland Flow Impact Calculator");
    auto* pre = Find<QComboBox>(window, "CmboHydroPerPredeveloped");
    auto* post = Find<QComboBox>(window, "CmboHydroPerDeveloped");
    EXPECT_EQ(pre->count(), 0);
    ASSERT_EQ(post->count(), 4);
    EXPECT_EQ(post->currentText(), "Lnk5: Outfall, Inflow") << "the stored location again";
    EXPECT_FALSE(Find<QLabel>(window, "lblStatus")->isVisible());
    SaveScreenshot(window, "frmWetlandHydroperiod");

    p.project.ProjectScenarios(2).SimUpdateStatus = 3;
    QTest::mouseClick(Find<QPushButton>(window, "CmdWetlandHydroperiod"), Qt::LeftButton);
    ASSERT_EQ(p.prompter.Messages().size(), 1u);
    EXPECT_EQ(p.prompter.Messages()[0].text, "No Valid Predeveloped Wetland/Structure Defined");
    EXPECT_TRUE(Find<QLabel>(window, "lblStatus")->isVisible());
    EXPECT_EQ(Find<QLabel>(window, "lblStatus")->text(), "Finished");
    SaveScreenshot(window, "frmWetlandHydroperiod_finished");
}
