// The land-segment dialogs offscreen: keys and clicks on the grids, the Edit menu, OK
// and Cancel, the opening from the network editor, and a picture of every window.

#include "editors/ui/LandUseDialogs.h"
#include "editors/ui/LandUseDoors.h"

#include "model/Project.h"
#include "model/Subbasin.h"
#include "model/Subbasins.h"
#include "network/NetworkContext.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "../../platform/ui/ActOnModal.h"
#include "EditorsUiTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace rainmere::editors::ui {
namespace {

using testing::Activate;
using testing::App;
using testing::SaveScreenshot;

template <typename T = QWidget>
T& Child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        throw std::runtime_error(std::string("no control ") + name);
    return *c;
}

class LandUseDialogsTest : public ::testing::Test {
protected:
    LandUseDialogsTest()
    {
        const char* names[] = {"Till Forest, Flat", "Till Forest, Mod",     "Till Forest, Steep", "Till Pasture, Flat",
                               "Till Pasture, Mod", "Till Pasture, Steep",  "Till Grass, Flat",   "Till Grass, Mod",
                               "Till Grass, Steep", "Outwash Forest, Flat", "Outwash Forest, Mod"};
        for (int i = 0; i < 11; ++i)
            project.Settings.PerlndParms.PerlndName[i] = names[i];
        project.Settings.ImplndParms.ImplndName[0] = "Impervious";
        sub = project.ProjectScenarios(1).Subbasins().Add("Sub1");
        sub->SubbasinName = "North Basin";
        std::array<float, MaxPerlnds> perv{};
        perv[1] = 2.5f;
        std::array<float, MaxImplnds> imp{1.0f};
        sub->SetArea(perv, imp);
        std::array<PerlndComponentRow, MaxPerlnds> comps{};
        comps.fill({1.0f, 1.0f, 1.0f});
        comps[2] = {1.0f, 0.5f, 0.0f};
        sub->SetPerlndComponents(comps);
        std::array<float, MaxImplnds> impComps{1.0f};
        sub->SetImplndComponents(impComps);
        project.ProjectScenarios(1).SimUpdateStatus = 3;
        project.Settings.ReportUptoDate = VbTrue;
        project.Settings.CurrentScenarioNo = 1;
        project.Settings.CurrentSubbasinID[0] = "Sub1";
    }

    // Clicks the data cell (row, col) of a grid (rows as on screen, 1 = first data row).
    static void ClickCell(QTableView& table, int row, int col)
    {
        const QRect r = table.visualRect(table.model()->index(row - 1, col));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    static QFont CellFont(QTableView& table, int row, int col)
    {
        return table.model()->index(row - 1, col).data(Qt::FontRole).value<QFont>();
    }
    static QString CellText(QTableView& table, int row, int col)
    {
        return table.model()->index(row - 1, col).data().toString();
    }

    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    std::shared_ptr<Subbasin> sub;
};

TEST_F(LandUseDialogsTest, TypingInTheAreaGridTakesValuesByKey)
{
    FrmSubbasinArea dialog(project);
    dialog.Load();
    Activate(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Subbasin Land Use - North Basin");
    auto& table = Child<QTableView>(dialog, "FGArea");
    auto& editor = Child<QLineEdit>(dialog, "txtEdit");
    auto& total = Child<QLabel>(dialog, "lblTotal");
    EXPECT_EQ(total.text(), "3.5000");
    EXPECT_EQ(CellText(table, 12, 0), "Impervious");
    EXPECT_EQ(table.model()->headerData(11, Qt::Vertical).toString(), "Impervious");
    EXPECT_TRUE(table.isColumnHidden(0));  // the names stay in the row header
    EXPECT_EQ(table.model()->index(11, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 192));
    EXPECT_EQ(table.model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 255, 192));

    // 12.5 and Enter: bold 12.5000, one row down, total updated.
    ClickCell(table, 3, 1);
    table.setFocus();
    QTest::keyClicks(&table, "12.5");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.text(), "12.5");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(CellText(table, 3, 1), "12.5000");
    EXPECT_TRUE(CellFont(table, 3, 1).bold());
    EXPECT_EQ(table.currentIndex().row(), 3);
    EXPECT_EQ(total.text(), "16.0000");

    // F2 edits the shown text; Escape drops the change.
    ClickCell(table, 2, 1);
    QTest::keyClick(&table, Qt::Key_F2);
    EXPECT_EQ(editor.text(), "2.5000");
    EXPECT_EQ(editor.cursorPosition(), 6);
    QTest::keyClicks(&editor, "9");
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(CellText(table, 2, 1), "2.5000");
    EXPECT_TRUE(dialog.isVisible());  // Escape in the grid does not close the dialog

    // Enter on the last row wraps to row 1.
    ClickCell(table, 12, 1);
    QTest::keyClicks(&table, "2");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(table.currentIndex().row(), 0);
    EXPECT_EQ(CellText(table, 12, 1), "2.0000");

    // Delete with a block selected zeroes only the current cell (the one clicked last).
    ClickCell(table, 2, 1);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table.visualRect(table.model()->index(2, 1)).center());
    EXPECT_EQ(table.selectionModel()->selectedIndexes().size(), 2);
    QTest::keyClick(&table, Qt::Key_Delete);
    EXPECT_EQ(CellText(table, 3, 1), "0.0000");
    EXPECT_FALSE(CellFont(table, 3, 1).bold());
    EXPECT_EQ(CellText(table, 2, 1), "2.5000");
    EXPECT_EQ(total.text(), "4.5000");
    SaveScreenshot(dialog, "frmSubbasinArea");
}

TEST_F(LandUseDialogsTest, CopyAndPasteThroughTheEditMenu)
{
    FrmSubbasinArea dialog(project);
    dialog.Load();
    Activate(dialog);
    auto& table = Child<QTableView>(dialog, "FGArea");
    ClickCell(table, 4, 1);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table.visualRect(table.model()->index(1, 1)).center());
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2.5000\r\n0.0000\r\n0.0000\r\n");

    QApplication::clipboard()->setText("1.5\n2\n");
    ClickCell(table, 5, 1);
    QTest::keyClicks(&table, "7");  // an open edit is taken before the paste
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(CellText(table, 5, 1), "1.5000");
    EXPECT_EQ(CellText(table, 6, 1), "2.0000");
    EXPECT_EQ(Child<QLabel>(dialog, "lblTotal").text(), "7.0000");

    // With the name box focused, copy takes its selection and paste goes into it.
    auto& name = Child<QLineEdit>(dialog, "TxtSubName");
    name.setFocus();
    name.setSelection(0, 5);
    QTest::keyClick(&name, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "North");
    // A focused button: paste does nothing.
    Child<QPushButton>(dialog, "cmdOK").setFocus();
    dialog.EditPaste();
    EXPECT_EQ(CellText(table, 6, 1), "2.0000");
    EXPECT_EQ(name.text(), "North Basin");
}

TEST_F(LandUseDialogsTest, OkStoresTheSubbasinAndCancelNothing)
{
    {
        FrmSubbasinArea dialog(project);
        dialog.Load();
        dialog.show();
        auto& table = Child<QTableView>(dialog, "FGArea");
        ClickCell(table, 1, 1);
        QTest::keyClicks(&table, "3");
        Child<QLineEdit>(dialog, "TxtSubName").setText("Changed");
        dialog.reject();
    }
    EXPECT_EQ(sub->SubbasinName, "North Basin");
    EXPECT_EQ(sub->AreaTot(), 3.5f);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbTrue);

    FrmSubbasinArea dialog(project);
    bool totalsShown = false;
    dialog.AreaTotalsChanged = [&] { totalsShown = true; };
    dialog.Load();
    dialog.show();
    auto& name = Child<QLineEdit>(dialog, "TxtSubName");
    QTest::keyClicks(&name, " East");
    EXPECT_EQ(dialog.windowTitle(), "Subbasin Land Use - North Basin East");
    EXPECT_EQ(name.maxLength(), 60);
    auto& table = Child<QTableView>(dialog, "FGArea");
    ClickCell(table, 1, 1);
    QTest::keyClicks(&table, "3");  // still being typed when OK is clicked
    QTest::mouseClick(&Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(totalsShown);
    EXPECT_EQ(sub->SubbasinName, "North Basin East");
    EXPECT_EQ(sub->AreaTot(), 6.5f);
    EXPECT_EQ(project.PrePostAreas[1].SubbasinArea, 6.5f);
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
    EXPECT_EQ(project.Settings.ReportUptoDate, VbFalse);
}

// Neither dialog binds a key to Escape: wherever the focus is, Escape closes nothing and
// the areas typed stay; OK stores the name exactly as typed.
TEST_F(LandUseDialogsTest, EscapeClosesNeitherDialogAndTheNameIsStoredAsTyped)
{
    FrmSubbasinArea area(project);
    area.Load();
    Activate(area);
    auto& table = Child<QTableView>(area, "FGArea");
    ClickCell(table, 1, 1);
    QTest::keyClicks(&table, "7");
    QTest::keyClick(&Child<QLineEdit>(area, "txtEdit"), Qt::Key_Return);  // 7 acres taken
    auto& name = Child<QLineEdit>(area, "TxtSubName");
    name.setText("  North Basin  ");
    for (const char* focus : {"TxtSubName", "FGArea", "cmdOK", "cmdCancel"}) {
        auto* w = area.findChild<QWidget*>(focus);
        w->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        EXPECT_TRUE(area.isVisible()) << focus;
        EXPECT_EQ(area.result(), 0) << focus;
    }
    bool componentsOpen = false;
    area.RunComponents = [&](QDialog& d) {
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        componentsOpen = d.isVisible();
        QTest::mouseClick(&Child<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
    };
    area.ShowComponents();
    EXPECT_TRUE(componentsOpen);
    QTest::mouseClick(&Child<QPushButton>(area, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(area.result(), QDialog::Accepted);
    EXPECT_EQ(sub->SubbasinName, "  North Basin  ");
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    sub->GetArea(perv, imp);
    EXPECT_EQ(perv[0], 7.0f);
}

TEST_F(LandUseDialogsTest, TheComponentDialogTogglesByClickOnly)
{
    FrmSubbasinArea area(project);
    area.Load();
    area.RunComponents = [&](QDialog& d) {
        auto& dialog = static_cast<FrmSubbasinPerlndComponents&>(d);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Subbasin Perlnd Components - North Basin");
        auto& table = Child<QTableView>(dialog, "FGComp");
        auto shown = [&](int row, int col) { return table.model()->index(row - 1, col).data(Qt::UserRole + 1); };
        EXPECT_EQ(shown(1, 1).toInt(), static_cast<int>(SwitchShown::On));
        EXPECT_EQ(shown(3, 2).toInt(), static_cast<int>(SwitchShown::Other));
        EXPECT_FALSE(shown(12, 2).isValid());
        ClickCell(table, 1, 2);
        EXPECT_EQ(shown(1, 2).toInt(), static_cast<int>(SwitchShown::Off));
        ClickCell(table, 12, 3);                      // impervious Groundwater: no switch
        QHeaderView* names = table.verticalHeader();  // a name
        QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, names->sectionViewportPosition(0) + 5));
        const QHeaderView* header = table.horizontalHeader();
        QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
        QTest::keyClick(&table, Qt::Key_Space);
        EXPECT_EQ(shown(1, 1).toInt(), static_cast<int>(SwitchShown::On));
        EXPECT_EQ(shown(1, 2).toInt(), static_cast<int>(SwitchShown::Off));
        SaveScreenshot(dialog, "frmSubbasinPerlndComponents");
        QTest::mouseClick(&Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    };
    area.ShowComponents();
    EXPECT_EQ(area.Rules().Work().PerlndComponentsWork[0], (PerlndComponentRow{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(area.Rules().Work().PerlndComponentsWork[2], (PerlndComponentRow{1.0f, 0.5f, 0.0f}));
    // Not yet in the subbasin: that is the land-use dialog's OK.
    std::array<PerlndComponentRow, MaxPerlnds> comps{};
    sub->GetPerlndComponents(comps);
    EXPECT_EQ(comps[0], (PerlndComponentRow{1.0f, 1.0f, 1.0f}));
}

TEST_F(LandUseDialogsTest, EditOnASubbasinOpensTheLandUseDialog)
{
    network::NetworkContext context(project, prompter);
    EXPECT_EQ(context.Editor(network::EditorSubbasin), nullptr);
    RegisterLandUseEditor(context, nullptr);
    network::ElementEditor* editor = context.Editor(network::EditorSubbasin);
    ASSERT_NE(editor, nullptr);
    QString title;
    EXPECT_TRUE(testing_ui::ActOnModal<FrmSubbasinArea>(
        [&] { editor->Show(1500, 1500); },
        [&](FrmSubbasinArea& dialog) {
            title = dialog.windowTitle();
            Child<QLineEdit>(dialog, "TxtSubName").setText("  Renamed  ");
            QTest::mouseClick(&Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        }));
    EXPECT_EQ(title, "Subbasin Land Use - North Basin");
    EXPECT_EQ(sub->SubbasinName, "  Renamed  ");  // as typed
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
}

class HSPFDialogTest : public LandUseDialogsTest {
protected:
    HSPFDialogTest()
    {
        ProjectSettings& s = project.Settings;
        for (int i = 0; i < 11; ++i) {
            s.PerlndDefaults.LZSN[i] = 4.5f + 0.1f * i;
            s.PerlndDefaults.INFILT[i] = 0.0624f;
            s.PerlndDefaults.LSUR[i] = 400.0f;
            s.PerlndDefaults.SLSUR[i] = 0.05f;
            s.PerlndDefaults.AGWRC[i] = 0.996f;
            s.PerlndDefaults.LZETP[i] = 0.7f;
        }
        s.ImplndDefaults.LSURi[0] = 400.0f;
        s.ImplndDefaults.SLSURi[0] = 0.01f;
        s.ImplndDefaults.NSURi[0] = 0.1f;
        s.ImplndDefaults.RETSC[0] = 0.1f;
        static_cast<PerlndValues&>(s.PerlndParms) = s.PerlndDefaults;
        static_cast<ImplndValues&>(s.ImplndParms) = s.ImplndDefaults;
        s.PerlndParms.UZSN[4] = 0.5f;
        s.ScaleEvap = 0.7512f;
    }
};

TEST_F(HSPFDialogTest, OpenAndOkLeavesEveryParameterUnchanged)
{
    const PerlndParameterSet before = project.Settings.PerlndParms;
    HSPFParmsDoor door(project, prompter);
    FrmHSPFParms* window = door.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(door.Open(), window);  // a second press brings the same window forward
    EXPECT_EQ(window->windowTitle(), "HSPF Runoff Parameters");
    auto& table = Child<QTableView>(*window, "FGHSPF");
    EXPECT_EQ(CellText(table, 1, 2), "0.062");
    EXPECT_EQ(table.model()->index(4, 13).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(table.model()->index(0, 13).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(CellText(table, 1, 18), "");
    EXPECT_EQ(Child<QLineEdit>(*window, "TxtScaleEvap").text(), "0.75");
    SaveScreenshot(*window, "FrmHSPFParms");
    QTest::mouseClick(&Child<QPushButton>(*window, "cmdOK"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(door.Window(), nullptr);
    EXPECT_EQ(std::memcmp(static_cast<const PerlndValues*>(&project.Settings.PerlndParms),
                          static_cast<const PerlndValues*>(&before), sizeof(PerlndValues)),
              0);
    EXPECT_EQ(project.Settings.ScaleEvap, 0.7512f);
    EXPECT_EQ(project.Settings.FlagHSPFDefault, VbFalse);
    EXPECT_EQ(project.ProjectScenarios(2).SimUpdateStatus, 0);
}

TEST_F(HSPFDialogTest, AValueTypedWhenOkIsPressedIsStoredAndCancelStoresNothing)
{
    HSPFParmsDoor door(project, prompter);
    {
        FrmHSPFParms* window = door.Open();
        auto& table = Child<QTableView>(*window, "FGHSPF");
        ClickCell(table, 5, 13);
        QTest::mouseClick(&Child<QPushButton>(*window, "cmdDefault"), Qt::LeftButton);
        ClickCell(table, 2, 1);
        QTest::keyClicks(&table, "7.25");
        QTest::mouseClick(&Child<QPushButton>(*window, "cmdCancel"), Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(project.Settings.PerlndParms.LZSN[1], 4.6f);
    EXPECT_EQ(project.Settings.PerlndParms.UZSN[4], 0.5f);

    FrmHSPFParms* window = door.Open();
    auto& table = Child<QTableView>(*window, "FGHSPF");
    ClickCell(table, 5, 13);
    QTest::mouseClick(&Child<QPushButton>(*window, "cmdDefault"), Qt::LeftButton);
    ClickCell(table, 2, 1);
    QTest::keyClicks(&table, "7.25");
    QTest::mouseClick(&Child<QPushButton>(*window, "cmdOK"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(project.Settings.PerlndParms.LZSN[1], 7.25f);
    EXPECT_EQ(project.Settings.PerlndParms.UZSN[4], 0.0f);
    EXPECT_EQ(project.Settings.FlagHSPFDefault, VbFalse);
}

TEST_F(HSPFDialogTest, ARegionChangeBehindTheWindowIsToldAndNotOverwritten)
{
    HSPFParmsDoor door(project, prompter);
    FrmHSPFParms* window = door.Open();
    project.Settings.PerlndParms.LZSN[0] = 6.0f;
    QTest::mouseClick(&Child<QPushButton>(*window, "cmdOK"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(prompter.Titles(), std::vector<std::string>{"Warning"});
    EXPECT_EQ(door.Window(), window);
    EXPECT_EQ(CellText(Child<QTableView>(*window, "FGHSPF"), 1, 1), "6.000");
    EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 3);
    window->close();
}

}  // namespace
}  // namespace rainmere::editors::ui
