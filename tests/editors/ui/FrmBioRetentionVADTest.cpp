// The layered bioretention window offscreen: a new cell on both tabs, a soil chosen in a
// layer's list, the underdrain switch, a refused geometry box (left, and again on OK),
// an unchanged OK, and the schematic button with its page present and missing.

#include "editors/ui/FrmBioRetentionVAD.h"

#include "editors/EditorText.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace rainmere::editors::ui {
namespace {

using testing::Activate;
using testing::App;
using testing::Find;
using testing::SaveScreenshot;
using testing::Text;

SoilLibrary Library()
{
    SoilLibrary library;
    for (int n = 1; n <= 30; ++n) {
        BioSoil soil;
        soil.BioSoilIdx = static_cast<int16_t>(n);
        soil.BioSoilName = "Mix " + std::to_string(n);
        soil.BiosoilWiltPoint = 0.001f * n;
        soil.BioSoilPorosity = 0.4f;
        soil.BiosoilKsat = 1.25f * n;
        soil.BiosoilVGn = 1.6f;
        soil.BiosoilAlpha = 0.035f;
        soil.BiosoilLambda = 0.5f;
        soil.BiosoilBPH = 12.0f;
        library.push_back(soil);
    }
    return library;
}

class FrmBioRetentionVADTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    testing_ui::ScriptedSeams seams;
    std::shared_ptr<BioRetentionVAD> record;

    void SetUp() override
    {
        project.Context().DefaultSoils = Library();
        project.Settings.CurrentScenarioNo = 1;
        project.Settings.CurrentLinkID[0] = "Lnk5";
        RainmereClass& s = project.ProjectScenarios(1);
        s.Links().Add("Lnk5");
        s.SimUpdateStatus = 3;
        record = s.BioretentionVADs().Add("Lnk5");
    }
};

TEST_F(FrmBioRetentionVADTest, ANewCellOnBothTabsAndAnUnchangedOk)
{
    FrmBioRetentionVAD window(project, prompter);
    window.SetSeams(seams);
    window.Load();
    Activate(window);
    EXPECT_EQ(window.windowTitle().trimmed(), "Vuriraz Bioretention Input Data - New Vad Bio Lnk5");
    EXPECT_EQ(Text(window, "TxtStrName"), "New Vad Bio Lnk5");
    EXPECT_EQ(Text(window, "TxtPondGeom(1)"), "3.00");
    EXPECT_EQ(Text(window, "TxtPondGeom(5)"), "50.00");
    EXPECT_EQ(Text(window, "TxtPondGeom(6)"), "25.00");
    EXPECT_EQ(Text(window, "TxtPondGeom(7)"), "100.00");
    EXPECT_EQ(Text(window, "TxtPondGeom(8)"), "0.000");
    EXPECT_EQ(Text(window, "TxtPondGeom(9)"), "104.00");
    EXPECT_EQ(Text(window, "txtLayerThickness(1)"), "0.25");
    EXPECT_EQ(Text(window, "txtLayerThickness(3)"), "1.50");
    EXPECT_EQ(Find<QComboBox>(window, "CmboLayer(1)")->currentText(), "24. Mix 24");
    EXPECT_EQ(Find<QComboBox>(window, "CmboLayer(2)")->currentText(), "1. Mix 1");
    EXPECT_EQ(Find<QComboBox>(window, "CmboLayer(3)")->currentText(), "3. Mix 3");
    EXPECT_EQ(Find<QComboBox>(window, "CmboLayer(1)")->count(), 30);
    EXPECT_EQ(Find<QLabel>(window, "lblLayerProperty(1)")->text(),
              "Wilting: 0.0240\nPorosity: 0.40\nKSat (cm/hr): 30.00\nVG n: 1.60\nA: 0.035\nL: 0.500\nBPH (cm): 12.00");
    EXPECT_TRUE(Find<QRadioButton>(window, "OptKSatSF(1)")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(window, "ChkSideSlopeInfilt")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(window, "chkLayer3Sloping")->isChecked());
    EXPECT_EQ(Text(window, "txtNativeInfilt"), "2.00");
    SaveScreenshot(window, "FrmBioRetentionVADGeometry");

    auto* tabs = Find<QTabWidget>(window, "TabStripStructures");
    EXPECT_EQ(tabs->tabText(1), "Riser/Outlet Structure(s)/Underdrain");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(window.Row(2).EnableCheckboxValue(), 0);
    EXPECT_EQ(window.Row(2).GetStructureType(), 3);
    EXPECT_EQ(window.Row(2).Box(1).text(), "100.00");
    EXPECT_EQ(window.Row(8).GetStructureType(), 9);
    EXPECT_EQ(window.Row(8).Box(1).text(), "103.00");
    EXPECT_EQ(window.Row(8).Box(2).text(), "6.00");
    EXPECT_FALSE(window.Row(8).findChild<QCheckBox*>("ChkEnabled")->isVisibleTo(&window.Row(8)));
    EXPECT_FALSE(Find<QCheckBox>(window, "chkUnderdrain")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(window, "txtUnderdrainEl")->isEnabled());
    EXPECT_EQ(Text(window, "txtOrificeDia"), "6.00");
    SaveScreenshot(window, "FrmBioRetentionVADOutlets");

    int32_t count = 0;
    DeviceTypeArray type{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    float crest = 0.0f;
    record->GetDeviceParameters(count, type, parameter, riser, crest);
    Find<QPushButton>(window, "CmdOk")->click();
    ASSERT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(prompter.Messages().empty());
    int32_t countAfter = 0;
    DeviceTypeArray typeAfter{};
    DeviceParameterArray parameterAfter{};
    RiserParameterArray riserAfter{};
    float crestAfter = 0.0f;
    record->GetDeviceParameters(countAfter, typeAfter, parameterAfter, riserAfter, crestAfter);
    EXPECT_EQ(countAfter, count);
    EXPECT_EQ(typeAfter, type);
    EXPECT_EQ(parameterAfter, parameter);
    EXPECT_EQ(riserAfter, riser);
    EXPECT_EQ(crestAfter, crest);
    EXPECT_EQ(record->LinkName, FixedName("New Vad Bio Lnk5"));
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 2);
}

TEST_F(FrmBioRetentionVADTest, SoilChoiceUnderdrainAndARefusedBox)
{
    FrmBioRetentionVAD window(project, prompter);
    window.SetSeams(seams);
    window.Load();
    Activate(window);

    // The user steps layer 1 from soil 24 to soil 25: the library's values show.
    auto* list = Find<QComboBox>(window, "CmboLayer(1)");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), "25. Mix 25");
    EXPECT_TRUE(Find<QLabel>(window, "lblLayerProperty(1)")->text().contains("KSat (cm/hr): 31.25"));

    // The underdrain switch greys its three boxes and their labels; OK still saves them.
    Find<QTabWidget>(window, "TabStripStructures")->setCurrentIndex(1);
    EXPECT_TRUE(window.Row(2).findChild<QCheckBox*>("ChkEnabled")->hasFocus());  // row 2 takes the focus
    auto* drain = Find<QCheckBox>(window, "chkUnderdrain");
    drain->click();
    EXPECT_TRUE(Find<QLineEdit>(window, "txtUnderdrainDia")->isEnabled());
    EXPECT_TRUE(Find<QLabel>(window, "lblOrificeDiameter")->isEnabled());
    Find<QLineEdit>(window, "txtUnderdrainDia")->setText("8");
    drain->click();
    EXPECT_FALSE(Find<QLineEdit>(window, "txtUnderdrainDia")->isEnabled());
    EXPECT_FALSE(Find<QLabel>(window, "lblOrificeDiameter")->isEnabled());

    // The name and geometry boxes select their text on the focus; the soil boxes do not.
    Find<QTabWidget>(window, "TabStripStructures")->setCurrentIndex(0);
    auto* name = Find<QLineEdit>(window, "TxtStrName");
    name->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(name->selectedText(), name->text());
    EXPECT_FALSE(name->text().isEmpty());
    window.Geom(6).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(window.Geom(6).selectedText(), window.Geom(6).text());
    auto* thickness = Find<NumberBox>(window, "txtLayerThickness(1)");
    thickness->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(thickness->hasSelectedText());

    // A width left at 0 is refused and the focus stays; OK then is not carried out.
    window.Geom(6).setFocus();
    window.Geom(6).setText("0");
    window.Geom(7).setFocus();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages().back().text, "Width Must be Greater Than 0\r\nPlease Re-enter");
    EXPECT_EQ(prompter.Messages().back().title, "Invalid");
    QApplication::processEvents();
    EXPECT_TRUE(window.Geom(6).hasFocus());
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    window.Geom(6).setText("20");
    window.Geom(7).setFocus();
    EXPECT_EQ(Text(window, "TxtPondGeom(6)"), "20.00");

    // A refused value that never left its box is refused by OK as well.
    window.Geom(9).setText("-1");
    prompter.Clear();
    Find<QPushButton>(window, "CmdOk")->click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages().back().text, "Max Elevation of Biosoil must not be Negative\r\nPlease Re-enter");
    float maxSoil = 0, l = 0, w = 0, ratio = 0, depth = 0, floor = 0, dam = 0, slope = 0;
    SideSlopeArray slopes{};
    bool sides = false;
    record->GetGeometry(l, w, ratio, depth, slopes, floor, dam, sides, maxSoil, slope);
    EXPECT_EQ(maxSoil, 104.0f);
    EXPECT_EQ(w, 25.0f);

    window.Geom(9).setText("103.5");
    Find<QPushButton>(window, "CmdOk")->click();
    ASSERT_EQ(window.result(), QDialog::Accepted);
    record->GetGeometry(l, w, ratio, depth, slopes, floor, dam, sides, maxSoil, slope);
    EXPECT_EQ(maxSoil, 103.5f);
    EXPECT_EQ(w, 20.0f);
    EXPECT_EQ(ratio, 2.5f);
    const auto soils = LoadSoilLayers(*record);
    EXPECT_EQ(soils[0].soilNumber, 25);
    EXPECT_EQ(soils[0].kSat, 31.25f);
    bool underdrain = false;
    float offset = 0, dia = 0, orifice = 0;
    record->GetUnderdrain(underdrain, offset, dia, orifice);
    EXPECT_FALSE(underdrain);
    EXPECT_EQ(dia, 8.0f);  // a greyed box is saved all the same
}

TEST_F(FrmBioRetentionVADTest, TheSchematicButton)
{
    // The program ships the page in its folder (the tests run from it).
    EXPECT_TRUE(QFileInfo::exists(
        QString::fromStdString(SchematicPath(QCoreApplication::applicationDirPath().toStdString() + "/"))));

    QTemporaryDir folder;
    project.Settings.ProgramFolder = folder.path().toStdString() + "/";
    FrmBioRetentionVAD window(project, prompter);
    window.SetSeams(seams);
    window.Load();
    window.show();
    const std::string page = SchematicPath(project.Settings.ProgramFolder);

    Find<QPushButton>(window, "cmdDefinition")->click();
    EXPECT_TRUE(seams.openedUrls.empty());
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].text, SchematicMissingText(page));
    EXPECT_EQ(prompter.Messages()[0].title, SchematicTitle);

    ASSERT_TRUE(QDir(folder.path()).mkpath("help"));
    QFile file(QString::fromStdString(page));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    Find<QPushButton>(window, "cmdDefinition")->click();
    ASSERT_EQ(seams.openedUrls.size(), 1u);
    EXPECT_EQ(seams.openedUrls[0], QUrl::fromLocalFile(QString::fromStdString(page)));
    EXPECT_EQ(prompter.Messages().size(), 1u);

    seams.urlOpens = false;
    EXPECT_FALSE(window.ShowSchematic());
    EXPECT_EQ(prompter.Messages().back().text, SchematicNotOpenedText(page));
}

}  // namespace
}  // namespace rainmere::editors::ui
