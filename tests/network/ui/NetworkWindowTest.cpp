// The network editor windows offscreen: a drop from the palette, a connection through
// the context menu and the picker, deletion with the redraw, copy and paste between
// the two windows, the pictures (screenshots, clipboard, PDF).

#include "network/ui/NetworkWindow.h"
#include "PaletteCaptions.h"
#include "network/Twips.h"
#include "network/ui/DiagramView.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <climits>
#include <memory>
#include <vector>

namespace rainmere::network::ui {
namespace {

struct App {
    int argc = 1;
    char name[20] = "NetworkWindowTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

// A page of a printer of `dpi` dots per inch that keeps where the names and pictures were
// painted, in its own pixels: what a printed sheet shows, without rendering one.
class PrintedPage : public QPaintDevice {
public:
    PrintedPage(QSizeF inches, int dpi) : size_((inches * dpi).toSize()), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    // The names' boxes and the pictures' rectangles (icons and the scenario label).
    const std::vector<QRectF>& Names() const { return engine_.names; }
    const std::vector<QRectF>& Pictures() const { return engine_.pictures; }
    QSize Size() const { return size_; }
    int Dpi() const { return dpi_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return static_cast<int>(size_.width() * 25.4 / dpi_);
        case PdmHeightMM:
            return static_cast<int>(size_.height() * 25.4 / dpi_);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
        {
            pictures.push_back(transform.mapRect(r));
        }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            pictures.push_back(transform.mapRect(r));
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QFontMetricsF metrics(item.font());
            names.push_back(transform.mapRect(QRectF(p.x(), p.y() - metrics.ascent(), item.width(), metrics.height())));
        }
        // Lines and fills are not measured.
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        QTransform transform;
        std::vector<QRectF> names, pictures;
    };
    QSize size_;
    int dpi_;
    mutable Engine engine_;
};

class NetworkWindowTest : public ::testing::Test {
protected:
    App app;
    Project project;
    prompt::ScriptedPrompter prompter;
    NetworkContext context{project, prompter};
    std::unique_ptr<NetworkWindow> pre = std::make_unique<NetworkWindow>(context, 1);
    std::unique_ptr<NetworkWindow> post = std::make_unique<NetworkWindow>(context, 2);

    // A drag of the palette image `name` released over the diagram at `at` (viewport
    // pixels), as QDrag delivers it.
    void DropFromPalette(NetworkWindow& window, const QString& name, QPoint at)
    {
        auto* image = window.findChild<PaletteImage*>(name);
        ASSERT_NE(image, nullptr) << name.toStdString();
        std::unique_ptr<QMimeData> data(image->DragData());
        QWidget* target = window.View().viewport();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        ASSERT_TRUE(drop.isAccepted());
    }

    QPoint NodePoint(NetworkWindow& window, int32_t nodeId)
    {
        const Node* node = window.Editor().WebView1().GetNodeByID(nodeId);
        return window.View().mapFromScene(QPointF(node->X + 16, node->Y + 16));
    }

    // A right click at `at`; returns the context menu, open.
    QMenu& RightClick(NetworkWindow& window, QPoint at)
    {
        QTest::mousePress(window.View().viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(window.View().viewport(), Qt::RightButton, Qt::NoModifier, at);
        return window.ContextMenu();
    }
    QAction* Action(NetworkWindow& window, const char* name) { return window.ContextMenu().findChild<QAction*>(name); }

    int SceneCount(NetworkWindow& window, int type)
    {
        int n = 0;
        for (QGraphicsItem* item : window.Scene().items())
            n += item->type() == type;
        return n;
    }

    static QString Artifact(const QString& file)
    {
        QDir().mkpath(RAINMERE_TEST_ARTIFACTS);
        return QString(RAINMERE_TEST_ARTIFACTS) + "/" + file;
    }
};

TEST_F(NetworkWindowTest, DropConnectThroughTheMenuAndDelete)
{
    post->show();
    EXPECT_EQ(post->windowTitle(), "Scenario 2 : ");
    DropFromPalette(*post, "ImgLink(1)", {60, 60});
    DropFromPalette(*post, "ImgLink(0)", {260, 160});
    RainmereClass& s = project.ProjectScenarios(2);
    ASSERT_EQ(s.Links().Count(), 2);
    const Link& pond = *s.Links().Item("Lnk1");
    EXPECT_EQ(pond.LinkName, "New Structure Lnk1");
    EXPECT_EQ(project.POCLinkID[2], "Lnk1");
    // The icon's centre lands under the pointer.
    EXPECT_EQ(NodePoint(*post, pond.IconID), QPoint(60, 60));

    QMenu& menu = RightClick(*post, NodePoint(*post, pond.IconID));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(Action(*post, "mnuLinkConnection1")->isEnabled());
    EXPECT_FALSE(Action(*post, "mnuLinkConnection2")->isVisible());
    EXPECT_TRUE(Action(*post, "mnuOptimize")->isVisible());
    EXPECT_TRUE(Action(*post, "mnuPOC1")->isVisible());
    EXPECT_FALSE(Action(*post, "mnuSubStats")->isVisible());
    EXPECT_FALSE(Action(*post, "mnuEditSubLink")->isEnabled());  // no editor registered
    EXPECT_EQ(Action(*post, "mnuOptimize")->text(), "Use Optimizer to Size this Structure (Toggle On/Off)");
    EXPECT_TRUE(menu.grab().save(Artifact("mnuRightClick.png")));
    menu.hide();
    Action(*post, "mnuLinkConnection1")->trigger();
    QComboBox* picker = post->Picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(0), "New Copy Lnk2");
    EXPECT_EQ(picker->itemText(1), "<None>");
    EXPECT_EQ(picker->currentIndex(), -1);
    picker->setCurrentIndex(0);
    DownstreamArray entries{};
    pond.GetDownstreamConnections(entries);
    EXPECT_EQ(entries[0], "Lnk2");
    EXPECT_EQ(SceneCount(*post, QGraphicsPathItem::Type), 1);

    // Delete the copy link: its node, its arrow and the connection to it go.
    const QPoint copyAt = NodePoint(*post, s.Links().Item("Lnk2")->IconID);
    RightClick(*post, copyAt).hide();
    EXPECT_EQ(post->Picker(), nullptr);  // the release closed the picker
    Action(*post, "mnuDelete")->trigger();
    EXPECT_EQ(s.Links().Count(), 1);
    EXPECT_EQ(SceneCount(*post, QGraphicsPathItem::Type), 0);
    pond.GetDownstreamConnections(entries);
    EXPECT_EQ(entries[0], "");
    EXPECT_EQ(post->Editor().WebView1().NodeCount(), 1);

    // A right click on empty area with nothing selected: Paste alone is offered.
    post->Editor().WebView1().SelectOnly(0);
    post->Scene().Sync();
    RightClick(*post, {400, 300}).hide();
    EXPECT_TRUE(Action(*post, "mnuPaste")->isEnabled());
    EXPECT_FALSE(Action(*post, "mnuDelete")->isEnabled());
    EXPECT_FALSE(Action(*post, "mnuPOC2")->isVisible());
}

TEST_F(NetworkWindowTest, OpensAtTheOpenersPlaceAndWorksInsideAFrame)
{
    pre->LeftPos1 = 1500;
    pre->TopPos1 = 3000;
    pre->Load();  // loaded hidden first, as Print Report does
    pre->show();
    EXPECT_EQ(pre->pos(), QPoint(fTwipsToPixels(1500, pre->logicalDpiX()), fTwipsToPixels(3000, pre->logicalDpiY())));

    QMdiArea frame;
    frame.resize(900, 700);
    frame.show();
    QMdiSubWindow* child = frame.addSubWindow(post.release());
    auto* window = qobject_cast<NetworkWindow*>(child->widget());
    child->show();
    EXPECT_TRUE(window->Loaded());
    DropFromPalette(*window, "ImgLink(3)", {100, 100});
    EXPECT_EQ(project.ProjectScenarios(2).Links().Count(), 1);
    EXPECT_EQ(window->Editor().WebView1().NodeCount(), 1);
}

TEST_F(NetworkWindowTest, DraggingANodeStoresItsNewPlaceAndTheArrowFollows)
{
    post->show();
    DropFromPalette(*post, "ImgSubbasin", {60, 60});
    DropFromPalette(*post, "ImgLink(2)", {300, 200});
    RainmereClass& s = project.ProjectScenarios(2);
    s.Subbasins().Item("Sub1")->SubbasintoLink = "Lnk1";
    post->DrawNetwork();
    QWidget* viewport = post->View().viewport();
    const QPoint from = NodePoint(*post, s.Links().Item("Lnk1")->IconID);
    const QPoint to = from + QPoint(-80, 40);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k)
        send(QEvent::MouseMove, from + (to - from) * k / 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    const Link& channel = *s.Links().Item("Lnk1");
    EXPECT_EQ(channel.IconLinkX, static_cast<float>(post->Editor().WebView1().GetNodeByID(channel.IconID)->X));
    EXPECT_NEAR(channel.IconLinkX, post->View().mapToScene(to).x() - 16, 1.0);
    EXPECT_NEAR(channel.IconLinkY, post->View().mapToScene(to).y() - 16, 1.0);
    EXPECT_EQ(project.Settings.CurrentLinkID[1], "Lnk1");  // the press selected it
    // The arrow ends where the node now stands.
    for (QGraphicsItem* item : post->Scene().items()) {
        if (auto* arrow = dynamic_cast<QGraphicsPathItem*>(item))
            EXPECT_LT(QLineF(arrow->path().pointAtPercent(1.0), post->View().mapToScene(to)).length(), 40.0);
    }
}

TEST_F(NetworkWindowTest, CopyInOneWindowPasteInTheOther)
{
    pre->show();
    post->show();
    DropFromPalette(*pre, "ImgSubbasin", {80, 80});
    DropFromPalette(*pre, "ImgLink(5)", {200, 80});
    RainmereClass& s1 = project.ProjectScenarios(1);
    const int32_t sub = s1.Subbasins().Item("Sub1")->IconID;
    RightClick(*pre, NodePoint(*pre, sub)).hide();
    Action(*pre, "mnuCopy")->trigger();
    EXPECT_EQ(context.Selection.Buffer.CopyCount(), 1);

    RightClick(*post, {300, 300}).hide();
    Action(*post, "mnuPaste")->trigger();
    RainmereClass& s2 = project.ProjectScenarios(2);
    ASSERT_EQ(s2.Subbasins().Count(), 1);
    EXPECT_EQ(s2.Subbasins().Item("Sub1")->SubbasinName, "Copy of Subbasin 1");
    EXPECT_EQ(project.POCSubbasinID[2], "Sub1");
    EXPECT_EQ(s1.Subbasins().Count(), 1);
    EXPECT_EQ(post->Editor().WebView1().NodeCount(), 1);
    EXPECT_EQ(SceneCount(*post, QGraphicsPathItem::Type), 0);
}

TEST_F(NetworkWindowTest, ImportButtonRunsTheChosenImportAndRedraws)
{
    project.Settings.ImplndParms.ImplndName[0] = "ROADS/FLAT";
    const QString file = QString::fromStdString(::testing::TempDir()) + "subbasins.csv";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("Name,ROADS/FLAT\r\nWest,1.5\r\nEast,x\r\n");
    }
    pre->show();
    QString caption;
    pre->importChoice = [](QWidget*) { return std::optional<ImportChoice>(ImportChoice{false, 2}); };
    pre->cdlSubbasinImport = [&](QWidget*, const QString& c, const QString&) {
        caption = c;
        return file;
    };
    pre->findChild<QPushButton*>("cmdImportSubbasins")->click();
    EXPECT_EQ(caption, "Import Subbasins");
    ASSERT_EQ(project.ProjectScenarios(1).Subbasins().Count(), 1);
    EXPECT_EQ(pre->Editor().WebView1().NodeCount(), 1);
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].title, "Import Subbasins");
    EXPECT_EQ(prompter.Messages()[0].text, "1 subbasin imported.\r\n1 line was left out:\r\n"
                                           "Line 3: \"x\" under \"ROADS/FLAT\" is not an area in acres.");
    // Cancel in the file dialog imports nothing.
    pre->cdlSubbasinImport = [](QWidget*, const QString&, const QString&) { return QString(); };
    pre->findChild<QPushButton*>("cmdImportSubbasins")->click();
    EXPECT_EQ(prompter.Messages().size(), 1u);
    // The project import asks for a project file with the project dialogs' filter.
    QString filter;
    pre->importChoice = [](QWidget*) { return std::optional<ImportChoice>(ImportChoice{true, 2}); };
    pre->cdlSubbasinImport = [&](QWidget*, const QString& c, const QString& f) {
        caption = c;
        filter = f;
        return QString();
    };
    pre->findChild<QPushButton*>("cmdImportSubbasins")->click();
    EXPECT_EQ(caption, "Import Rainmere Project");
    EXPECT_EQ(filter.toStdString(), "Rainmere Files (*.rnm)");
    EXPECT_EQ(prompter.Messages().size(), 1u);

    ImportDialog dialog;
    EXPECT_FALSE(dialog.Choice().project);
    dialog.findChild<QRadioButton*>("optImportRainmere")->setChecked(true);
    EXPECT_TRUE(dialog.findChild<QComboBox*>("cmboImportScenario")->isEnabled());
    EXPECT_TRUE(dialog.Choice().project);
    EXPECT_EQ(dialog.Choice().sourceScenario, 2);
}

TEST_F(NetworkWindowTest, EveryElementKindInBothWindowsWithPictures)
{
    // Every kind in a column of three, each draining into the next; marks on a few.
    for (NetworkWindow* window : {pre.get(), post.get()}) {
        NetworkEditor& editor = window->Editor();
        window->show();
        int i = 0;
        for (const PaletteEntry& entry : Palette) {
            const int row = i / 4;  // four to a row
            editor.Drop(entry.Kind, 30 + (i % 4) * 130, 20 + row * 110);
            ++i;
        }
        RainmereClass& s = editor.Scenario();
        s.ScenarioName = window == pre.get() ? "Pre Developed" : "Post Developed";
        s.Subbasins().Item("Sub1")->SubbasintoLink = "Lnk2";
        const char* chain[][2] = {{"Lnk1", "Lnk3"},  {"Lnk2", "Lnk4"},  {"Lnk3", "Lnk6"},  {"Lnk4", "Lnk6"},
                                  {"Lnk6", "Lnk7"},  {"Lnk5", "Lnk8"},  {"Lnk7", "Lnk10"}, {"Lnk8", "Lnk9"},
                                  {"Lnk9", "Lnk11"}, {"Lnk10", "Lnk11"}};
        for (const auto& [from, to] : chain)
            s.Links().Item(from)->SetDownstreamConnections({to, "", "", ""});
        s.Links().Item("Lnk6")->SetDownstreamConnections({"Lnk7", "Lnk5", "", ""});
        window->Load();
    }
    // Post-developed: the trench as optimiser target with the point of compliance at
    // its outlet's inflow.
    NetworkEditor& editor = post->Editor();
    editor.RightPress(project.ProjectScenarios(2).Links().Item("Lnk4")->IconID);
    editor.Optimize();
    editor.RightPress(project.ProjectScenarios(2).Links().Item("Lnk6")->IconID);
    editor.POC1();
    pre->Editor().RightPress(project.ProjectScenarios(1).Links().Item("Lnk11")->IconID);
    pre->Editor().POC2();
    for (NetworkWindow* window : {pre.get(), post.get()}) {
        window->Editor().WebView1().SelectOnly(0);
        window->Scene().Sync();
        window->resize(720, 520);
        EXPECT_EQ(window->Editor().WebView1().NodeCount(), 12);
        EXPECT_EQ(SceneCount(*window, QGraphicsPathItem::Type), 12);
        const QString name = window->objectName();
        EXPECT_TRUE(window->grab().save(Artifact(name + ".png")));

        window->PrintToPdf = Artifact(name + ".pdf");
        window->PrintSchematic();
        EXPECT_GT(QFileInfo(window->PrintToPdf).size(), 1000);
        {
            // The network is wider than tall: a landscape page (A4 is 842 x 595 pt).
            QFile pdf(window->PrintToPdf);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.readAll().contains("/MediaBox [0 0 842.000000 595.000000]"));
        }
        // A landscape A4 page of a 1200-dpi printer: the names and icons reach across most
        // of the page, and the names print at a size one reads (11 screen pixels are 8.25
        // pt on the screen; the page is larger than the window's drawing).
        PrintedPage page(QSizeF(11.69, 8.27), 1200);
        window->PrintPage(page);
        ASSERT_EQ(page.Names().size(), 12u);
        QRectF drawn;
        for (const auto* rects : {&page.Names(), &page.Pictures()})
            for (const QRectF& r : *rects)
                drawn = drawn.united(r);
        EXPECT_GT(drawn.width(), 0.85 * page.Size().width()) << drawn.width() << " of " << page.Size().width();
        EXPECT_GE(drawn.left(), 0.0);
        EXPECT_LE(drawn.right(), page.Size().width());
        EXPECT_LE(drawn.bottom(), page.Size().height());
        for (const QRectF& name : page.Names())
            EXPECT_GT(name.height() / page.Dpi() * 72.0, 10.0) << "pt";
        // The same page at 100 dpi, to look at.
        QImage sheet(QSize(1169, 827), QImage::Format_RGB32);
        sheet.setDotsPerMeterX(3937);
        sheet.setDotsPerMeterY(3937);
        sheet.fill(Qt::lightGray);
        window->PrintPage(sheet);
        EXPECT_TRUE(sheet.save(Artifact(name + "_printed.png")));
        QApplication::clipboard()->clear();
        window->CopyImage();
        EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    }
    EXPECT_EQ(pre->windowTitle(), "Scenario 1 : Pre Developed");
    EXPECT_EQ(pre->findChild<QLabel*>("LblLegend(9)")->text(), "Compstrip");
    EXPECT_EQ(pre->findChild<QLabel*>("LblLegend(8)")->text(), "Porous Pavement");
    for (NetworkWindow* window : {pre.get(), post.get()})
        testing_ui::ExpectPaletteCaptionsWhole(*window);
}

}  // namespace
}  // namespace rainmere::network::ui
