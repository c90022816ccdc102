// The two controls that the editors share, offscreen: the outlet device row and the
// editable table (typing, F2, Escape, Enter, Delete, copy and paste, an open edit
// committed before the host reads the table).

#include "editors/ui/EditableTable.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"

#include "EditorsUiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace rainmere::editors::ui {
namespace {

using testing::App;
using testing::SaveScreenshot;

class ControlsTest : public ::testing::Test {
protected:
    App app;
};

TEST_F(ControlsTest, DeviceRowListsSelectsAndReads)
{
    HydraulicStructures row;
    QSignalSpy changed(&row, &HydraulicStructures::StrChanged);
    int16_t lo = 3, hi = 8;
    row.SetStructureList(lo, hi);
    EXPECT_EQ(changed.count(), 1);
    auto* list = row.findChild<QComboBox*>("CmboStructureType");
    EXPECT_EQ(list->count(), 6);
    row.SetStructureType(5);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(row.GetStructureType(), 5);
    EXPECT_EQ(changed.count(), 2);

    // Disabled until enabled; the values stay and are read back.
    auto* box2 = row.findChild<NumberBox*>("TxtStrParm(2)");
    EXPECT_FALSE(box2->isEnabled());
    row.EnableCheckbox(1);
    EXPECT_TRUE(box2->isEnabled());
    EXPECT_EQ(row.EnableCheckboxValue(), 1);

    row.SetStructureType(3);
    EXPECT_TRUE(row.findChild<QRadioButton*>("Option1(1)")->isVisibleTo(&row));
    EXPECT_EQ(row.findChild<QLabel*>("LblStrParm(2)")->text(), "Diameter (in)");
    row.SetParmVals({100.0f, 1.0f / 3.0f, 7.0f, 9.0f}, 2, 1);
    EXPECT_EQ(box2->text(), "0.333");
    EXPECT_TRUE(row.findChild<QRadioButton*>("Option1(1)")->isChecked());  // 2 is not 1: Horizontal
    EXPECT_TRUE(row.findChild<QRadioButton*>("Option2(1)")->isChecked());
    std::array<float, 4> values{};
    int16_t opt1 = -1, opt2 = -1;
    row.GetParmVals(values, opt1, opt2);
    EXPECT_EQ(values[1], 1.0f / 3.0f);  // full precision
    EXPECT_EQ(values[3], 9.0f);         // box 4 also when hidden
    EXPECT_EQ(opt1, 0);
    EXPECT_EQ(opt2, 1);
    row.EnableCheckbox(0);
    row.GetParmVals(values, opt1, opt2);
    EXPECT_EQ(values[0], 100.0f);
    row.EnableCheckbox(1);

    // Leaving a box: negatives to 0, the row's format; a type change reformats nothing.
    row.SetStructureList(lo = 2, hi = 8);
    row.show();
    QApplication::setActiveWindow(&row);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&row));
    box2->setFocus();
    box2->setText("12.3456");
    row.findChild<NumberBox*>("TxtStrParm(1)")->setFocus();
    EXPECT_EQ(box2->text(), "12.346");
    row.SetStructureType(6);
    EXPECT_EQ(box2->text(), "12.346");
    box2->setFocus();
    row.findChild<NumberBox*>("TxtStrParm(1)")->setFocus();
    EXPECT_EQ(box2->text(), "12.35");
    row.GetParmVals(values, opt1, opt2);
    EXPECT_EQ(values[1], 12.35f);  // read back as the box shows it
    box2->setFocus();
    box2->setText("-3");
    row.findChild<NumberBox*>("TxtStrParm(1)")->setFocus();
    EXPECT_EQ(box2->text(), "0.00");

    row.SetStructureList(lo = 9, hi = 10);
    row.SetStructureType(10);
    EXPECT_TRUE(row.findChild<NumberBox*>("TxtStrParm(4)")->isVisibleTo(&row));
    EXPECT_FALSE(row.findChild<QRadioButton*>("Option1(1)")->isVisibleTo(&row));
    EXPECT_EQ(row.findChild<NumberBox*>("TxtStrParm(4)")->toolTip().toStdString(),
              "Common Length With Other Devices.  Enter Length Taken up by Devices Such as V Notch");
    // The row passes the focus to its first shown, enabled control.
    row.setFocus();
    EXPECT_TRUE(row.findChild<QCheckBox*>("ChkEnabled")->hasFocus());
    row.EnableCheckBoxVisible(0);
    EXPECT_FALSE(row.findChild<QCheckBox*>("ChkEnabled")->isVisibleTo(&row));
    row.setFocus();
    EXPECT_TRUE(list->hasFocus());
    row.EnableCheckbox(0);  // a hidden enable box off: nothing in the row takes the focus
    EXPECT_EQ(row.focusProxy(), nullptr);
    row.EnableCheckbox(1);
    SaveScreenshot(row, "HydraulicStructures");
}

class TableTest : public ControlsTest {
protected:
    void Key(EditableTable& t, Qt::Key key, const QString& text = {})
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &t.View();
        QTest::keyClick(target, key, Qt::NoModifier);
        (void)text;
    }
    void Type(EditableTable& t, const char* text)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &t.View();
        QTest::keyClicks(target, text);
    }
    QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    void At(EditableTable& t, int row, int column)
    {
        t.View().setCurrentIndex(t.View().model()->index(row - 1, column - 1));
        t.View().setFocus();
    }
};

TEST_F(TableTest, TypingEnterF2AndEscape)
{
    EditableTable table(SplitterSpec());
    table.resize(420, 400);
    table.show();
    QApplication::setActiveWindow(&table);
    At(table, 2, 1);
    Type(table, "5");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "5");
    Key(table, Qt::Key_Return);  // commits and moves down
    EXPECT_EQ(table.Grid().Text(2, 1), "5.000");
    EXPECT_EQ(table.View().currentIndex().row(), 2);
    Type(table, "7");
    Key(table, Qt::Key_Escape);  // dropped
    EXPECT_EQ(table.Grid().Text(3, 1), "");
    EXPECT_EQ(QApplication::focusWidget(), &table.View());

    // F2 on a splitter cell puts the caret at the end of its text.
    table.PasteData("1.25\r\n");
    Key(table, Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "1.250");
    EXPECT_EQ(Editor()->cursorPosition(), 5);
    Key(table, Qt::Key_Escape);

    // Enter on the grid opens the editor holding a blank; committing it gives 0.
    At(table, 4, 1);
    Key(table, Qt::Key_Return);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), " ");
    Key(table, Qt::Key_Escape);

    // An edit still open when the host reads the table is part of it.
    At(table, 4, 1);
    Type(table, "9");
    std::vector<float> a(100), b(100), c(100);
    const std::array<std::span<float>, 3> columns{a, b, c};
    EXPECT_EQ(table.Get(columns), 4);
    EXPECT_EQ(a[3], 9.0f);
    SaveScreenshot(table, "SplitterTable");
}

TEST_F(TableTest, F2OnARatingTableLeavesTheCaretAtTheStart)
{
    EditableTable table(RouteTableSpec());
    table.show();
    QApplication::setActiveWindow(&table);
    At(table, 2, 2);
    table.PasteData("1.25");
    Key(table, Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "1.250");
    EXPECT_EQ(Editor()->cursorPosition(), 0);
    Key(table, Qt::Key_Right);  // commits and moves right
    EXPECT_EQ(table.View().currentIndex().column(), 2);
    SaveScreenshot(table, "RouteTable");
}

TEST_F(TableTest, DeleteCopyAndPasteBlocks)
{
    EditableTable table(BWTableSpec());
    table.show();
    QApplication::setActiveWindow(&table);
    At(table, 1, 1);
    table.PasteData("1\t2\r\n3\t4\r\n5\t6\r\n");
    // Select rows 1-2 of both columns from the current cell (1, 1).
    QItemSelection block(table.View().model()->index(0, 0), table.View().model()->index(1, 1));
    table.View().selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    std::string text;
    table.CopyData(text);
    EXPECT_EQ(text, "1.00\t2.000\r\n3.00\t4.000\r\n");
    Key(table, Qt::Key_Delete);  // values below: zeros
    EXPECT_EQ(table.Grid().Text(1, 1), "0.00");
    EXPECT_EQ(table.Grid().Text(2, 2), "0.000");
    EXPECT_EQ(table.Grid().Text(3, 1), "5.00");
    SaveScreenshot(table, "BWTable");
}

}  // namespace
}  // namespace rainmere::editors::ui
