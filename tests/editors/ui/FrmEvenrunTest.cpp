// The open channel window offscreen: an unchanged OK writes the record back bit for bit, a
// refused section value keeps OK from writing, the section graph with its eight labelled
// points, and the image of every drawing written beside the open project.

#include "editors/ui/FrmEvenrun.h"
#include "editors/ui/FrmSoakditch.h"

#include "editors/ui/EditorDoors.h"
#include "editors/ui/NumberBox.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "EditorsUiTestSupport.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValueAxis>

#include <algorithm>
#include <vector>

namespace rainmere::editors::ui {
namespace {

using testing::App;
using testing::SaveScreenshot;

std::vector<double> Values(const OpenChannel& r)
{
    float f[23];
    int16_t i[5];
    r.GetDeviceParameters(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14],
                          f[15], f[16], f[17], f[18], f[19], f[20], i[0], i[1], f[21], i[2], i[3], f[22], i[4]);
    std::vector<double> v(f, f + 23);
    v.insert(v.end(), i, i + 5);
    return v;
}

class FrmEvenrunTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    RainmereClass& Scenario() { return project.ProjectScenarios(2); }
    std::shared_ptr<OpenChannel> Channel()
    {
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = "Lnk3";
        Scenario().SimUpdateStatus = 3;
        Scenario().Links().Add("Lnk3");
        return Scenario().OpenChannels().Add("Lnk3");
    }
    static QLineEdit* Box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name); }
};

TEST_F(FrmEvenrunTest, UnchangedOkWritesTheRecordBackAndTheGraphIsDrawn)
{
    auto record = Channel();
    const auto before = Values(*record);
    FrmEvenrun window(project, prompter);
    window.Load();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Channel Routing Definition (Post): New Channel Lnk3");
    EXPECT_EQ(Box(window, "TxtLeft(1)")->text(), "0.50");
    EXPECT_EQ(Box(window, "TxtMain(8)")->text(), "0.0200");
    EXPECT_EQ(Box(window, "TxtMain(9)")->text(), "1000.0");
    EXPECT_EQ(Box(window, "TxtWaterTableDepth")->text(), "100.0");

    // The defaults' section: stations 0 to 42, elevations 100 to 113, axis 100 to 120.
    auto* chart = window.findChild<QChartView*>("GraphChannelSection")->chart();
    ASSERT_EQ(chart->series().size(), 2);
    auto* line = qobject_cast<QLineSeries*>(chart->series()[0]);
    ASSERT_EQ(line->count(), 8);
    EXPECT_DOUBLE_EQ(line->at(7).x(), 42.0);
    EXPECT_DOUBLE_EQ(line->at(3).y(), 100.0);
    auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical)[0]);
    EXPECT_DOUBLE_EQ(y->min(), 100.0);
    EXPECT_DOUBLE_EQ(y->max(), 120.0);
    QStringList labels;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible())
            labels << text->text();
    EXPECT_TRUE(labels.contains("(.0,113.00)")) << labels.join(" ").toStdString();
    EXPECT_TRUE(labels.contains("(42.0,113.00)")) << labels.join(" ").toStdString();
    SaveScreenshot(window, "FrmEvenrun");

    window.findChild<QPushButton*>("CmdOk")->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(Values(*record), before);
    EXPECT_EQ(Scenario().SimUpdateStatus, 2);
    EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(FrmEvenrunTest, ARefusedSideSlopeKeepsOkFromWriting)
{
    auto record = Channel();
    const auto before = Values(*record);
    FrmEvenrun window(project, prompter);
    window.Load();
    Box(window, "TxtMain(1)")->setText("0.19");
    window.findChild<QPushButton*>("CmdOk")->click();
    EXPECT_NE(window.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Invalid");
    EXPECT_EQ(prompter.Messages()[0].text, "The Following Input Error(s) were Found:\r\nSide Slopes Must be between "
                                           "0.2 and 1000\r\n\r\nPlease Re-enter");
    EXPECT_EQ(Values(*record), before);
}

// A negative conductivity or depth to water table is refused with its message when the
// box is left; the box shows the previous value again in "0.00" and keeps the focus. An
// accepted value is stored as the box shows it.
TEST_F(FrmEvenrunTest, ANegativeConductivityOrDepthIsRefusedAndThePreviousValueComesBack)
{
    auto record = Channel();
    FrmEvenrun window(project, prompter);
    window.Load();
    testing::Activate(window);
    QLineEdit* elsewhere = Box(window, "TxtLeft(1)");
    struct Case {
        const char* box;
        const char* message;
        const char* previous;  // shown after the refusal
        const char* typed;     // then accepted
        const char* shown;
    } cases[] = {
        {"TxtKSat", "Hydraulic Conductivity Rate Must Not Be Negative\r\nPlease Re-enter", "0.00", "1.2345", "1.23"},
        {"TxtWaterTableDepth", "Depth to Water Table Must Not Be Negative\r\nPlease Re-enter", "100.00", "12.345",
         "12.3"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = Box(window, c.box);
        box->setFocus();
        box->setText("-2");
        elsewhere->setFocus();
        ASSERT_FALSE(prompter.Messages().empty()) << c.box;
        EXPECT_EQ(prompter.Messages().back().text, c.message);
        EXPECT_EQ(prompter.Messages().back().title, "Invalid");
        EXPECT_EQ(box->text(), c.previous);
        QApplication::processEvents();
        EXPECT_TRUE(box->hasFocus()) << c.box;
        if (std::string(c.box) == "TxtWaterTableDepth")
            SaveScreenshot(window, "FrmEvenrunRefusedDepth");
        box->setText(c.typed);
        elsewhere->setFocus();
        EXPECT_EQ(box->text(), c.shown);
    }
    const std::size_t messages = prompter.Messages().size();
    window.findChild<QPushButton*>("CmdOk")->click();
    ASSERT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.Messages().size(), messages);
    const auto v = Values(*record);
    EXPECT_EQ(static_cast<float>(v[19]), 1.2345f);  // conductivity, as typed
    EXPECT_EQ(static_cast<float>(v[20]), 12.345f);  // depth to water table
}

// Escape does not press Cancel in the channel editor; in the other editors it does.
TEST_F(FrmEvenrunTest, EscapeDoesNotCancelTheChannelEditor)
{
    Channel();
    FrmEvenrun window(project, prompter);
    window.Load();
    testing::Activate(window);
    window.setResult(-1);
    QTest::keyClick(Box(window, "TxtLeft(2)"), Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Escape);
    // A button's shortcut holds the button down and clicks it a moment later: once no button
    // is down, any click the keys started has happened.
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    EXPECT_TRUE(QTest::qWaitFor([&buttons] {
        return std::none_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
    }));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), -1);

    project.Settings.CurrentLinkID[1] = "Lnk4";
    Scenario().Links().Add("Lnk4");
    Scenario().InfiltTrenches().Add("Lnk4");
    FrmSoakditch trench(project, prompter);
    trench.Load();
    testing::Activate(trench);
    QTest::keyClick(&trench, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&trench] { return !trench.isVisible(); }));
    EXPECT_EQ(trench.result(), QDialog::Rejected);
}

TEST_F(FrmEvenrunTest, EveryDrawingIsWrittenBesideTheOpenProjectAndAFailureIsSaidOnce)
{
    Channel();
    QTemporaryDir dir;
    project.Settings.ProjectFileOpen = VbTrue;
    project.Settings.ProjectFilePath = dir.filePath("Site.rnm").toStdString();
    const QString image = dir.filePath("SiteSectPOST0.jpg");
    {
        FrmEvenrun window(project, prompter);
        EXPECT_EQ(window.findChild<QPushButton*>("CmdSaveImage"), nullptr);
        // Opening draws the section and writes it.
        window.Load();
        ASSERT_TRUE(QFileInfo::exists(image));
        const QImage opened(image);
        EXPECT_GE(opened.width(), 560);
        EXPECT_GE(opened.height(), 260);
        opened.save(
            QString::fromStdString((testing_ui::ArtifactFolder() / "FrmEvenrun_SectPOST0_Opened.png").string()));
        window.show();
        QApplication::processEvents();
        // Refresh after a wider base replaces the file with the new drawing.
        auto* base = window.findChild<NumberBox*>("TxtMain(6)");
        base->setText("40.00");
        emit base->Left();
        const QByteArray before = [&] {
            QFile f(image);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QGraphicsScene* scene = window.findChild<QChartView*>("GraphChannelSection")->scene();
        const auto textItems = [scene] {
            int n = 0;
            for (QGraphicsItem* item : scene->items())
                n += dynamic_cast<QGraphicsSimpleTextItem*>(item) || dynamic_cast<QGraphicsTextItem*>(item);
            return n;
        };
        const int texts = textItems();
        window.findChild<QPushButton*>("CmdRefresh")->click();
        // The new drawing's axis labels take the place of the old ones.
        EXPECT_EQ(textItems(), texts);
        QFile after(image);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_NE(after.readAll(), before);
        // The file holds this drawing, axes included: what the graph shows once the window has
        // settled, written the same way.
        QApplication::processEvents();
        QByteArray shown;
        QBuffer buffer(&shown);
        buffer.open(QIODevice::WriteOnly);
        window.findChild<QChartView*>("GraphChannelSection")->grab().toImage().save(&buffer, "JPG");
        EXPECT_TRUE(after.seek(0));
        EXPECT_EQ(after.readAll(), shown);
        // The written JPEG as it reads back, kept as a PNG beside the window pictures.
        QImage(image).save(
            QString::fromStdString((testing_ui::ArtifactFolder() / "FrmEvenrun_SectPOST0.png").string()));
        EXPECT_TRUE(prompter.Messages().empty());
    }

    // A predeveloped channel writes its own file.
    project.Settings.CurrentScenarioNo = 1;
    project.Settings.CurrentLinkID[0] = "Lnk1";
    project.ProjectScenarios(1).Links().Add("Lnk1");
    project.ProjectScenarios(1).OpenChannels().Add("Lnk1");
    {
        FrmEvenrun window(project, prompter);
        window.Load();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("SiteSectPRE0.jpg")));
    }

    // Without a project file nothing is written.
    project.Settings.ProjectFileOpen = VbFalse;
    QFile::remove(image);
    project.Settings.CurrentScenarioNo = 2;
    {
        FrmEvenrun window(project, prompter);
        window.Load();
        EXPECT_FALSE(QFileInfo::exists(image));
    }
    EXPECT_TRUE(prompter.Messages().empty());

    // A folder that cannot be written: said once on opening, not again on each Refresh.
    project.Settings.ProjectFileOpen = VbTrue;
    project.Settings.ProjectFilePath = dir.filePath("gone/Site.rnm").toStdString();
    FrmEvenrun window(project, prompter);
    window.Load();
    window.findChild<QPushButton*>("CmdRefresh")->click();
    window.findChild<QPushButton*>("CmdRefresh")->click();
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "File Error");
    EXPECT_NE(prompter.Messages()[0].text.find(dir.filePath("gone/SiteSectPOST0.jpg").toStdString()),
              std::string::npos);
}

}  // namespace
}  // namespace rainmere::editors::ui
