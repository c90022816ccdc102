// The pond and vault editor window offscreen: a new structure as it opens on each tab,
// the predeveloped optimiser tab, the geometry modes, a field rule, the derived values,
// the tailwater and elevation-volume dialogs through the modal seam, and OK.

#include "editors/ui/FrmStructures.h"
#include "editors/ui/EditableTable.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"
#include "editors/ui/PondTableDialogs.h"

#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>

namespace rainmere::editors::ui {
namespace {

using testing::Activate;
using testing::App;
using testing::Find;
using testing::SaveScreenshot;
using testing::Text;

class FrmStructuresTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    std::shared_ptr<Structure> record;

    void Current(int16_t scenarioNo)
    {
        project.Settings.CurrentScenarioNo = scenarioNo;
        project.Settings.CurrentLinkID[static_cast<std::size_t>(scenarioNo - 1)] = "Lnk7";
        RainmereClass& s = project.ProjectScenarios(scenarioNo);
        s.Links().Add("Lnk7");
        s.SimUpdateStatus = 3;
        record = s.Structures().Add("Lnk7");
    }
    ~FrmStructuresTest() override { SetModalRunner(nullptr); }
};

TEST_F(FrmStructuresTest, ANewStructureOnEveryTab)
{
    Current(2);
    FrmStructures window(project, prompter);
    window.Load();
    Activate(window);
    EXPECT_EQ(window.windowTitle().trimmed(), "Structure Input Data - New Structure Lnk7");
    EXPECT_EQ(Text(window, "TxtStrName"), "New Structure Lnk7");
    EXPECT_EQ(Text(window, "TxtPondGeom(7)"), "50.00");
    EXPECT_EQ(Find<QLabel>(window, "LblBottomArea")->text(), "5000. sq ft");
    // Floor 100, crest 103, maximum 104, side slopes 3: the closed form gives 19374 and 27968.
    EXPECT_EQ(Find<QLabel>(window, "LblVolRiser")->text(), "19374. cu ft,   (0.445 ac-ft)");
    EXPECT_EQ(Find<QLabel>(window, "LblVolPond")->text(), "27968. cu ft,   (0.642 ac-ft)");

    HydraulicStructures& row2 = window.Row(2);
    EXPECT_EQ(row2.GetStructureType(), 3);
    EXPECT_EQ(row2.EnableCheckboxValue(), 1);
    EXPECT_EQ(row2.Box(1).text(), "100.00");
    EXPECT_EQ(row2.Box(2).text(), "1.000");
    EXPECT_TRUE(row2.findChild<QRadioButton*>("Option1(1)")->isChecked());
    EXPECT_TRUE(row2.findChild<QRadioButton*>("Option2(1)")->isChecked());
    for (int r = 3; r <= 7; ++r)
        EXPECT_EQ(window.Row(r).EnableCheckboxValue(), 0) << r;
    HydraulicStructures& riser = window.Row(8);
    EXPECT_EQ(riser.findChild<QComboBox*>("CmboStructureType")->currentText(), "Circular Overflow Riser");
    EXPECT_EQ(riser.Box(1).text(), "103.00");
    EXPECT_EQ(riser.Box(2).text(), "24.00");
    auto* tailwater = Find<QPushButton>(window, "CmdTailwater");
    EXPECT_FALSE(tailwater->isEnabled());
    row2.SetStructureType(2);
    EXPECT_TRUE(tailwater->isEnabled());
    row2.SetStructureType(3);
    EXPECT_FALSE(tailwater->isEnabled());
    EXPECT_TRUE(Find<QLabel>(window, "LblOptimizeMessage")->isHidden());

    auto* tabs = Find<QTabWidget>(window, "TabStripStructures");
    // A click on the outlet tab puts the focus in row 2, on its enable box.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(row2.findChild<QCheckBox*>("ChkEnabled")->hasFocus());
    const char* names[] = {"FrmStructures-Geometry", "FrmStructures-Outlets", "FrmStructures-Infiltration",
                           "FrmStructures-Optimization", "FrmStructures-SandFilter"};
    for (int t = 0; t < 5; ++t) {
        tabs->setCurrentIndex(t);
        SaveScreenshot(window, names[t]);
    }

    // OK without edits: accepted, the values as they were.
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    int32_t n = 0, prismatic = 0;
    DeviceTypeArray types{};
    SandFilterArray sand{};
    DeviceParameterArray p{};
    RiserParameterArray rp{};
    float crest = 0;
    record->GetDeviceParameters(n, types, sand, p, rp, crest, prismatic);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(p[0][1], 1.0f / 12.0f);
    EXPECT_EQ(rp[1], 2.0f);
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 2);
}

// The name box selects its text on the focus; optimiser box 11 opens with three decimals
// and keeps two once left; the optimiser's gradient caption is greyed under the constant
// rate, however the user got there; a typed orifice diameter is stored as its row shows it.
TEST_F(FrmStructuresTest, NameFocusOptimiserBoxesAndATypedDiameter)
{
    Current(2);
    FrmStructures window(project, prompter);
    window.Load();
    Activate(window);
    auto* name = Find<QLineEdit>(window, "TxtStrName");
    window.Geom(1).setFocus();
    name->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(name->selectedText(), "New Structure Lnk7");

    auto* tabs = Find<QTabWidget>(window, "TabStripStructures");
    tabs->setCurrentIndex(3);
    auto* box11 = Find<NumberBox>(window, "TxtOptPondGeom(11)");
    auto* box6 = Find<NumberBox>(window, "TxtOptPondGeom(6)");
    auto* caption = Find<QLabel>(window, "lblUserHydGradOPT");
    EXPECT_FALSE(caption->isEnabled());  // Mounding gradient
    Find<QRadioButton>(window, "OptUserHydGradOPT")->click();
    EXPECT_TRUE(caption->isEnabled());
    Find<QRadioButton>(window, "OptConstantInfiltOpt")->click();
    EXPECT_FALSE(caption->isEnabled());
    EXPECT_FALSE(Find<NumberBox>(window, "TxtOptPondGeom(12)")->isEnabled());
    const QString opened = box11->text();
    EXPECT_EQ(opened.size() - opened.indexOf('.'), 4) << opened.toStdString();  // "0.000"
    box11->setFocus();
    box6->setFocus();
    EXPECT_EQ(box11->text(), opened.left(opened.size() - 1));  // the same value in "0.00"
    box11->setFocus();
    box11->setText("1.2345");
    box6->setFocus();
    EXPECT_EQ(box11->text(), "1.23");
    SaveScreenshot(window, "FrmStructures-OptimizationConstant");

    tabs->setCurrentIndex(1);
    HydraulicStructures& row2 = window.Row(2);
    row2.Box(2).setFocus();
    row2.Box(2).setText("1.23456");
    row2.Box(1).setFocus();
    EXPECT_EQ(row2.Box(2).text(), "1.235");
    Find<QPushButton>(window, "CmdOk")->click();
    ASSERT_EQ(window.result(), QDialog::Accepted);
    int32_t n = 0, prismatic = 0;
    DeviceTypeArray types{};
    SandFilterArray sand{};
    DeviceParameterArray p{};
    RiserParameterArray rp{};
    float crest = 0;
    record->GetDeviceParameters(n, types, sand, p, rp, crest, prismatic);
    EXPECT_FLOAT_EQ(p[0][1], 1.235f / 12.0f);  // 1.235 in, as the row shows it
}

TEST_F(FrmStructuresTest, PredevelopedGeometryModesRulesAndRates)
{
    Current(1);
    project.Settings.KSatFlag = 1;
    record->SetInfiltrationParameters(0.25f, 10, 0, 1, 0, 0, 0, 0, 1);
    record->SetPondGeometry(100, 100, 1, 3, {3, 3, 3, 3, 3}, 100, 104);
    FrmStructures window(project, prompter);
    window.Load();
    Activate(window);
    EXPECT_FALSE(Find<QLabel>(window, "LblOptimizeMessage")->isHidden());
    EXPECT_TRUE(window.findChild<QWidget*>("FramOptInfo")->isHidden());
    EXPECT_EQ(Find<QLabel>(window, "lblKsat")->text(), "Hydraulic Conductivity (ft/dy)");
    EXPECT_EQ(Text(window, "txtInfilt(1)"), "0.500");
    // 0.5 ft/day = 0.25 in/hr: i = 10 / 138.62 / 0.5^0.1; Keff = 0.9 x 0.5 x i.
    const double i = 10.0 / 138.62 / std::pow(0.5, 0.1);
    EXPECT_EQ(Find<QLabel>(window, "lblInfiltEffective")->text(), QString::number(0.9 * 0.5 * i / 2, 'f', 3));

    // Leaving the length box at 0 is refused and the focus stays in it.
    window.Geom(6).setFocus();
    window.Geom(6).setText("0");
    window.Geom(7).setFocus();
    ASSERT_FALSE(prompter.Messages().empty());
    EXPECT_EQ(prompter.Messages().back().text, "Length Must be Greater Than 0\r\nPlease Re-enter");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid");
    QApplication::processEvents();
    EXPECT_TRUE(window.Geom(6).hasFocus());
    const std::size_t shown = prompter.Messages().size();
    Find<QPushButton>(window, "CmdOk")->click();  // not carried out
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_LE(prompter.Messages().size(), shown + 1);
    window.Geom(6).setText("100");
    window.Geom(7).setFocus();
    EXPECT_EQ(Text(window, "TxtPondGeom(6)"), "100.00");

    Find<QRadioButton>(window, "OptUserVol")->click();
    EXPECT_FALSE(window.Geom(6).isEnabled());
    EXPECT_TRUE(window.Geom(1).isEnabled());
    EXPECT_TRUE(Find<QPushButton>(window, "CmdUserVolume")->isEnabled());
    // The elevation-volume dialog: an accepted table sets the floor and maximum boxes.
    SetModalRunner([&](QDialog& dialog) {
        auto& volume = static_cast<FrmUserVolume&>(dialog);
        EXPECT_EQ(volume.windowTitle(), "Pond Elevation-Volume Table ");
        volume.Table().PasteData("100\t1000\t0\r\n101\t1200\t1100\r\n102\t1500\t2450\r\n103\t1800\t4100\r\n104.5"
                                 "\t2000\t6900\r\n");
        volume.show();
        SaveScreenshot(volume, "FrmUserVolume");
        volume.Ok();
        return volume.result();
    });
    Find<QPushButton>(window, "CmdUserVolume")->click();
    EXPECT_EQ(Text(window, "TxtPondGeom(8)"), "100.00");
    EXPECT_EQ(Text(window, "TxtPondGeom(1)"), "104.50");
    EXPECT_EQ(window.Editor().Working.Volume.NumberUserVolume, 5);
    Find<QRadioButton>(window, "OptPrismaticVolume")->click();
    EXPECT_TRUE(window.Geom(6).isEnabled());
}

TEST_F(FrmStructuresTest, TheTailwaterDialog)
{
    Current(2);
    FrmStructures window(project, prompter);
    window.Load();
    window.Row(2).SetStructureType(2);
    project.Settings.ReportUptoDate = -1;
    int opened = 0;
    SetModalRunner([&](QDialog& dialog) {
        auto& bw = static_cast<FrmBW&>(dialog);
        ++opened;
        EXPECT_EQ(bw.windowTitle(), "Low Orifice Elevation-Discharge Values");
        bw.Table().PasteData("100\t0\r\n101\t1\r\n102\t3\r\n");
        bw.Ok();  // three rows: refused, the working table untouched
        EXPECT_EQ(prompter.Messages().back().text, "Rating Table must Contain 4 Rows Minimum");
        EXPECT_EQ(window.Editor().Working.Tailwater.NumberTailwater, 0);
        bw.Table().View().setCurrentIndex(bw.Table().View().model()->index(3, 0));
        bw.Table().PasteData("103\t6\r\n");
        bw.show();
        SaveScreenshot(bw, "FrmBW");
        bw.Ok();
        return bw.result();
    });
    Find<QPushButton>(window, "CmdTailwater")->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.Editor().Working.Tailwater.NumberTailwater, 4);
    EXPECT_EQ(project.Settings.ReportUptoDate, 0);
}

}  // namespace
}  // namespace rainmere::editors::ui
