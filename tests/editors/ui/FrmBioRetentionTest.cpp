// The older bioretention editor window offscreen: opened through its door with both
// tabs pictured, OK without edits, the underdrain switches, a refused box on leaving
// and on OK, and a record with more orifices and weirs than rows.

#include "editors/ui/FrmBioRetention.h"
#include "editors/ui/EditorDoors.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"

#include "editors/EditorText.h"
#include "network/NetworkContext.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace rainmere::editors::ui {
namespace {

using testing::Activate;
using testing::App;
using testing::Find;
using testing::SaveScreenshot;
using testing::Text;

class FrmBioRetentionTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    std::shared_ptr<BioRetention> record;

    void SetUp() override
    {
        project.Settings.CurrentScenarioNo = 1;
        project.Settings.CurrentLinkID[0] = "Lnk5";
        RainmereClass& s = project.ProjectScenarios(1);
        s.Links().Add("Lnk5")->RouteStatus = 1;
        s.SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = 1;
        record = s.Bioretentions().Add("Lnk5");
        // Stored as this editor stores it: width and ratio agree, the top of the cell is
        // the riser crest + 2; a circular orifice of 2 inches and a V-notch weir.
        DeviceTypeArray types{3, 5, 9};
        DeviceParameterArray p{};
        p[0] = {100.25f, 2.0f / 12.0f, 0, 1, 0};
        p[1] = {101.5f, 45, 0, 0, 0};
        record->SetDeviceParameters(3, types, p, {103.5f, 0.5f, 0, 0, 0.2f, 1}, 103.5f);
        record->SetGeometry(50, 4, 12.5f, 3.5f, {0, 3, 3, 2.5f, 2}, 100, 105.5f, true, 100.5f);
        record->SetUnderdrain(true, 98.5f, 0.5f / 12.0f, 0);
    }
    static QString RowType(FrmBioRetention& w, int row)
    {
        return w.Row(row).findChild<QComboBox*>("CmboStructureType")->currentText();
    }
};

TEST_F(FrmBioRetentionTest, OpensThroughItsDoorAndOkKeepsTheRecord)
{
    project.Settings.KSatFlag = 1;  // not applied by this editor
    record->SetSoilParameters(2.5f, 30, 0.25f, 1.5f);
    std::array<float, 4> soil{};
    network::NetworkContext context(project, prompter);
    RegisterStructureEditors(context, nullptr);
    ASSERT_NE(context.Editor(LinkTypeBioRetention), nullptr);
    bool shown = false;
    SetModalRunner([&](QDialog& dialog) {
        shown = true;
        auto& window = static_cast<FrmBioRetention&>(dialog);
        EXPECT_EQ(window.objectName(), "frmBioRetention");
        EXPECT_EQ(window.windowTitle(), QString::fromStdString("Structure Input Data - " + FixedName("New Bio Lnk5")));
        EXPECT_EQ(window.pos(), QPoint(200, 80));
        auto* tabs = Find<QTabWidget>(window, "TabStripStructures");
        EXPECT_EQ(tabs->tabText(0), "Geometry");
        EXPECT_EQ(tabs->tabText(1), "Outlet Structure(s)/Underdrain");
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(Text(window, "TxtStrName"), "New Bio Lnk5");
        EXPECT_EQ(Text(window, "TxtPondGeom(1)"), "3.00");
        EXPECT_EQ(Text(window, "TxtPondGeom(3)"), "2.50");
        EXPECT_EQ(Text(window, "TxtPondGeom(6)"), "4.00");
        EXPECT_EQ(Text(window, "TxtPondGeom(10)"), "2.500");  // in/hr whatever the option
        EXPECT_EQ(Text(window, "TxtPondGeom(11)"), "0.250");
        EXPECT_EQ(Text(window, "TxtPondGeom(13)"), "0.500");
        EXPECT_EQ(Text(window, "TxtPondGeom(14)"), "100.50");
        EXPECT_TRUE(Find<QRadioButton>(window, "optBottomandSides")->isChecked());
        EXPECT_EQ(Find<QLabel>(window, "Label2")->text(),
                  "Obsolete Bioretention - Provided for Compatibility. Use Vuriraz Bioretention for new projects.");
        Activate(window);
        SaveScreenshot(window, "frmBioRetention-Geometry");
        // The background picture shows around the tabs: the native ground at the bottom
        // corner, the sky at the top one, neither the plain window colour.
        EXPECT_NE(window.findChild<QObject*>("BackgroundPicture"), nullptr);
        const QImage shot = window.grab().toImage();
        const QColor plain = window.palette().color(QPalette::Window);
        EXPECT_NE(shot.pixelColor(2, shot.height() - 3), plain);
        EXPECT_NE(shot.pixelColor(shot.width() - 3, 2), plain);

        tabs->setCurrentIndex(1);
        EXPECT_EQ(RowType(window, 2), "Circular Orifice");
        EXPECT_EQ(RowType(window, 3), "V-notch Sharp Crest Weir");
        EXPECT_EQ(RowType(window, 8), "Circular Overflow Riser");
        EXPECT_EQ(window.Row(2).Box(2).text(), "2.000");
        EXPECT_EQ(window.Row(3).Box(2).text(), "45.00");
        EXPECT_EQ(window.Row(8).Box(2).text(), "6.00");
        EXPECT_TRUE(window.Row(8).findChild<QCheckBox*>("ChkEnabled")->isHidden());
        EXPECT_EQ(window.Row(2).findChild<QComboBox*>("CmboStructureType")->count(), 6);
        SaveScreenshot(window, "frmBioRetention-Outlet");
        Find<QPushButton>(window, "CmdOk")->click();
        return window.result();
    });
    DeviceParameterArray before{};
    RiserParameterArray riserBefore{};
    int32_t n = 0;
    DeviceTypeArray types{};
    float crest = 0;
    record->GetDeviceParameters(n, types, before, riserBefore, crest);
    context.Editor(LinkTypeBioRetention)->Show(3000, 1200);
    SetModalRunner(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompter.Messages().empty());

    DeviceParameterArray after{};
    RiserParameterArray riserAfter{};
    record->GetDeviceParameters(n, types, after, riserAfter, crest);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(types, (DeviceTypeArray{3, 5, 9}));
    EXPECT_EQ(after, before);
    EXPECT_EQ(riserAfter, riserBefore);
    record->GetSoilParameters(soil[0], soil[1], soil[2], soil[3]);
    EXPECT_EQ(soil, (std::array<float, 4>{2.5f, 30, 0.25f, 1.5f}));
    bool orifice = false;
    float el = 0, dia = 0, pct = -1;
    record->GetUnderdrain(orifice, el, dia, pct);
    EXPECT_FALSE(orifice);  // stored ticked without the underdrain, shown and stored cleared
    EXPECT_EQ(dia, 0.5f / 12.0f);
    EXPECT_EQ(pct, 0.0f);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 2);
    EXPECT_EQ(project.ProjectScenarios(1).Links().Item("Lnk5")->RouteStatus, 0);
    EXPECT_EQ(project.Settings.ReportUptoDate, 0);
}

TEST_F(FrmBioRetentionTest, UnderdrainSwitchesClearTheOrificeAsTheyEnableIt)
{
    FrmBioRetention window(project, prompter);
    window.Load();
    auto* underdrain = Find<QCheckBox>(window, "chkUnderdrain");
    auto* orifice = Find<QCheckBox>(window, "chkUnderdrainOrifice");
    // Each step: the click, then the two check boxes and whether the orifice inputs
    // (elevation, diameter and their labels) are enabled.
    struct Step {
        const char* what;
        QCheckBox* click;
        bool underdrainTicked, orificeTicked, orificeEnabled, inputsEnabled;
    } steps[] = {
        // Stored with the orifice ticked while the underdrain is off: shown cleared, greyed.
        {"opened", nullptr, false, false, false, false},
        {"underdrain ticked: the orifice offered cleared", underdrain, true, false, true, false},
        {"orifice ticked", orifice, true, true, true, true},
        {"underdrain cleared: the orifice greyed, still ticked", underdrain, false, true, false, false},
        {"underdrain ticked again: the orifice cleared", underdrain, true, false, true, false},
        {"orifice ticked again", orifice, true, true, true, true},
    };
    for (const Step& s : steps) {
        if (s.click)
            s.click->click();
        EXPECT_EQ(underdrain->isChecked(), s.underdrainTicked) << s.what;
        EXPECT_EQ(orifice->isChecked(), s.orificeTicked) << s.what;
        EXPECT_EQ(orifice->isEnabled(), s.orificeEnabled) << s.what;
        for (QWidget* input :
             std::initializer_list<QWidget*>{&window.Geom(12), &window.Geom(13), Find<QLabel>(window, "lblOrificeEl"),
                                             Find<QLabel>(window, "lblOrificeDiameter")})
            EXPECT_EQ(input->isEnabled(), s.inputsEnabled) << s.what << " " << input->objectName().toStdString();
    }

    // With the underdrain and its orifice 0.5 ft above the bottom of the soil, OK asks.
    window.Geom(12).setText("100.5");
    prompter.Expect("Warning", prompt::Answer::No, "Continue?");
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.Editor().ErrorFlag(), 1);
    prompter.Expect("Warning", prompt::Answer::Yes, "Continue?");
    QTest::keyClick(&window, Qt::Key_Escape);  // Cancel asks again, and closes on Yes
    EXPECT_EQ(window.result(), QDialog::Rejected);
    bool stored = false;
    float el = 0, dia = 0, pct = -1;
    record->GetUnderdrain(stored, el, dia, pct);
    EXPECT_EQ(el, 98.5f);  // Cancel writes nothing
    EXPECT_EQ(pct, 0.0f);
}

TEST_F(FrmBioRetentionTest, RefusedBoxesOnLeavingAndOnOk)
{
    FrmBioRetention window(project, prompter);
    window.Load();
    Activate(window);
    // Leaving the width at 0 is refused and the focus stays in the box.
    window.Geom(6).setFocus();
    window.Geom(6).setText("0");
    window.Geom(7).setFocus();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages().back().text, "Width Must be Greater Than 0\r\nPlease Re-enter");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid");
    QApplication::processEvents();
    EXPECT_TRUE(window.Geom(6).hasFocus());
    window.Geom(6).setText("4");
    window.Geom(7).setFocus();
    EXPECT_EQ(Text(window, "TxtPondGeom(6)"), "4.00");
    Find<QTabWidget>(window, "TabStripStructures")->setCurrentIndex(1);  // the focus goes to row 2
    EXPECT_TRUE(window.Row(2).findChild<QCheckBox*>("ChkEnabled")->hasFocus());
    Find<QTabWidget>(window, "TabStripStructures")->setCurrentIndex(0);
    // The name box, like the number boxes, selects its text when it gets the focus.
    Find<QLineEdit>(window, "TxtStrName")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Find<QLineEdit>(window, "TxtStrName")->selectedText(), "New Bio Lnk5");
    window.Geom(7).setFocus();

    // A refused value that never left its box is caught by OK, which stores nothing.
    window.Geom(9).setText("-5");
    window.Geom(5).setText("abc");
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.Messages().back().text, "Length Must be Greater Than 0\r\nPlease Re-enter");
    QApplication::processEvents();
    EXPECT_TRUE(window.Geom(5).hasFocus());
    float l = 0, w = 0, ratio = 0, depth = 0, floor = 0, top = 0, soilTop = 0;
    SideSlopeArray z{};
    bool sides = false;
    record->GetGeometry(l, w, ratio, depth, z, floor, top, sides, soilTop);
    EXPECT_EQ(l, 50.0f);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);

    window.Geom(5).setText("60");
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.Messages().back().text, "Bioretention Soil Porosity Must not be Negative\r\nPlease Re-enter");
    window.Geom(9).setText("25");
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    record->GetGeometry(l, w, ratio, depth, z, floor, top, sides, soilTop);
    EXPECT_EQ(l, 60.0f);
    EXPECT_EQ(ratio, 15.0f);
}

TEST_F(FrmBioRetentionTest, MoreOrificesAndWeirsThanRows)
{
    DeviceTypeArray types{3, 6, 4, 9};
    DeviceParameterArray p{};
    p[0] = {100.25f, 2.0f / 12.0f, 0, 1, 0};
    p[1] = {101, 2, 0, 0, 0};
    p[2] = {101.5f, 0.5f, 0.25f, 1, 0};
    record->SetDeviceParameters(4, types, p, {103.5f, 0.5f, 0, 0, 0.2f, 1}, 103.5f);
    FrmBioRetention window(project, prompter);
    window.Load();
    EXPECT_EQ(RowType(window, 2), "Circular Orifice");
    EXPECT_EQ(RowType(window, 3), "Rectangular Sharp Crest Weir");
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    int32_t n = 0;
    DeviceTypeArray stored{};
    DeviceParameterArray after{};
    RiserParameterArray rp{};
    float crest = 0;
    record->GetDeviceParameters(n, stored, after, rp, crest);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(stored, types);
    EXPECT_EQ(after, p);
}

}  // namespace
}  // namespace rainmere::editors::ui
