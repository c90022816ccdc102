// The splitter, user rating table and copy link windows offscreen: loading, the name
// and caption, OK through the table control, the doors the network editor opens, and
// their pictures.

#include "editors/ui/EditableTable.h"
#include "editors/ui/EditorDoors.h"
#include "editors/ui/FrmCopy.h"
#include "editors/ui/FrmSplitter.h"
#include "editors/ui/FrmUserRatingTable.h"

#include "network/NetworkContext.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace rainmere::editors::ui {
namespace {

using testing::App;
using testing::SaveScreenshot;

class TableEditorWindowsTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    RainmereClass& Scenario() { return project.ProjectScenarios(1); }
    void Current(const std::string& id)
    {
        project.Settings.CurrentScenarioNo = 1;
        project.Settings.CurrentLinkID[0] = id;
        Scenario().Links().Add(id);
        Scenario().SimUpdateStatus = 3;
    }
    static void Click(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
};

TEST_F(TableEditorWindowsTest, SplitterThroughItsTable)
{
    Current("Lnk1");
    auto record = Scenario().Flowforks().Add("Lnk1");
    const std::array<float, 3> in{0, 5, 10}, o1{0, 1.0f / 3.0f, 2}, o2{0, 5 - 1.0f / 3.0f, 8};
    record->SetDeviceParameters(3, in, o1, o2);
    FrmSplitter window(project, prompter);
    window.LeftPos = 3000;
    window.TopPos = 1200;
    window.Load();
    window.show();
    EXPECT_EQ(window.pos(), QPoint(200, 80));
    EXPECT_EQ(window.windowTitle(), "Splitter Input - New Splitter Lnk1");
    EXPECT_EQ(window.Table().Grid().Text(2, 2), "0.333");
    auto* name = window.findChild<QLineEdit*>("TxtStrName");
    name->setText("  Fork");
    EXPECT_EQ(window.windowTitle(), "Splitter Input - Fork");
    SaveScreenshot(window, "FrmSplitter");

    // Paste a fourth row through the Edit menu and accept.
    window.Table().View().setCurrentIndex(window.Table().View().model()->index(3, 0));
    QGuiApplication::clipboard()->setText("20\t3\t17\r\n");
    window.findChild<QAction*>("mnuEditPaste")->trigger();
    // Copy through the Edit menu puts the selected block on the clipboard.
    auto* model = window.Table().View().model();
    window.Table().View().setCurrentIndex(model->index(1, 0));
    window.Table().View().selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 1)),
                                                   QItemSelectionModel::ClearAndSelect);
    window.findChild<QAction*>("mnuEditCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "5.000\t0.333\r\n10.000\t2.000\r\n");
    Click(window, "CmdOk");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    int32_t rows = 0;
    std::array<float, 100> a{}, b{}, c{};
    record->GetDeviceParameters(rows, a, b, c);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(b[1], 1.0f / 3.0f);  // unedited values bit for bit
    EXPECT_EQ(a[3], 20.0f);
    EXPECT_EQ(Scenario().SimUpdateStatus, 2);
    EXPECT_EQ(record->LinkName.substr(0, 6), "  Fork");
}

TEST_F(TableEditorWindowsTest, RatingTableRefusesThenAccepts)
{
    Current("Lnk2");
    auto record = Scenario().UserRatingTables().Add("Lnk2");
    FrmUserRatingTable window(project, prompter);
    window.Load();
    window.show();
    EXPECT_EQ(window.windowTitle(), "User Defined Rating Table");
    Click(window, "CmdOk");  // an empty grid
    EXPECT_EQ(prompter.Messages().back().text, "Minimum of 3 Elevation-Volume Values Required");
    EXPECT_NE(window.result(), QDialog::Accepted);
    window.Table().PasteData("100\t0.1\t0\t0\t0\r\n101\t0.2\t0.15\t1\t0\r\n102\t0.3\t0.4\t3\t0.1\r\n");
    SaveScreenshot(window, "FrmUserRatingTable");
    Click(window, "CmdOk");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    int16_t rows = 0;
    float init = 0;
    std::array<float, 100> s{}, a{}, v{}, q{}, iq{};
    record->GetRatingTable(rows, init, s, a, v, q, iq);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(s[0], 100.0f);
    EXPECT_EQ(a[0], 0.0f);  // row 1 keeps only its pasted stage (and infiltration)
    EXPECT_EQ(a[1], 0.2f);
    EXPECT_EQ(v[2], 0.4f);
}

TEST_F(TableEditorWindowsTest, CopyLinkThroughItsDoor)
{
    Current("Lnk3");
    auto record = Scenario().Copys().Add("Lnk3");
    network::NetworkContext context(project, prompter);
    RegisterStructureEditors(context, nullptr);
    ASSERT_NE(context.Editor(LinkTypeCopy), nullptr);
    ASSERT_NE(context.Editor(LinkTypeFlowfork), nullptr);
    ASSERT_NE(context.Editor(LinkTypeUserRatingTable), nullptr);
    bool shown = false;
    SetModalRunner([&](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.objectName(), "frmCopy");
        EXPECT_EQ(dialog.windowTitle(), "Copy Link - New Copy Lnk3");
        dialog.show();
        SaveScreenshot(dialog, "frmCopy");
        dialog.findChild<QLineEdit*>("TxtStrName")->setText(" Copy A");
        EXPECT_EQ(dialog.windowTitle(), "Copy Link -  Copy A");
        dialog.findChild<QPushButton*>("CmdOk")->click();
        return dialog.result();
    });
    context.Editor(LinkTypeCopy)->Show(0, 0);
    SetModalRunner(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(record->LinkName.size(), 60u);
    EXPECT_EQ(record->LinkName.substr(0, 7), " Copy A");
    EXPECT_EQ(Scenario().SimUpdateStatus, 2);
    EXPECT_EQ(Scenario().Links().Item("Lnk3")->RouteStatus, 0);
}

}  // namespace
}  // namespace rainmere::editors::ui
