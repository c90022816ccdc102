#include "AssembledProgram.h"

#include "network/NetworkEditor.h"
#include "network/ui/DiagramView.h"
#include "network/ui/NetworkIcons.h"
#include "network/ui/NetworkWindow.h"
#include "platform/libbind/LibraryBinder.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ScenarioWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace rainmere::testing_app {

namespace {

fs::path TestRoot()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return fs::path(::testing::TempDir()) / ("assembled-" + name);
}

}  // namespace

class AssembledProgram::Stacking : public QObject {
public:
    Stacking() { qApp->installEventFilter(this); }
    ~Stacking() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && w->isWindow()) {
                order.erase(std::remove_if(order.begin(), order.end(),
                                           [w](const QPointer<QWidget>& p) { return !p || p == w; }),
                            order.end());
                order.emplace_back(w);
            }
        }
        return false;
    }
    std::vector<QPointer<QWidget>> order;
};

void PrepareProcess(const fs::path& root)
{
    const fs::path home = root / "home";
    fs::remove_all(root);
    for (const char* sub : {"", "/.config", "/.local/share", "/Documents"})
        fs::create_directories(home.string() + sub);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    // A second copy of the program shares the data folder (and so the work folder) of the
    // first one's home, as two copies of one user do.
    const char* shared = std::getenv(SharedDataHomeVariable);
    setenv("XDG_DATA_HOME", shared && *shared ? shared : (home / ".local/share").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    // On the virtual X display of the desktop tests (cmake/desktop-launcher.sh) the display
    // and its window manager are real.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && std::string(platform) == "xcb")
        return;
    // Qt's offscreen platform reads its screens from a configuration file named in the
    // platform's arguments; without one its screen is 800 x 600.
    const fs::path config = root / "offscreen.json";
    std::ofstream(config) << "{\n  \"synchronousWindowSystemEvents\": false,\n  \"windowFrameMargins\": true,\n"
                          << "  \"screens\": [ { \"name\": \"Screen1280x800\", \"x\": 0, \"y\": 0, \"width\": "
                          << ScreenWidth << ", \"height\": " << ScreenHeight
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ]\n}\n";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
}

AssembledProgram::AssembledProgram() : root(TestRoot()), documents(root / "home" / "Documents")
{
    PrepareProcess(root);
    app = std::make_unique<testing_ui::App>();
    stacking = std::make_unique<Stacking>();
    store = std::make_unique<settings::SettingsStore>();
    // The splash closes at once: the program as main starts it waits 3 s there.
    started = app::StartRainmere(project, *store, prompter, seams, libbind::ProgramFolder(), app::SplashWait{});
    if (!started.window) {
        ADD_FAILURE() << "the program did not start (exit code " << started.exitCode << ")";
        return;
    }
    QApplication::processEvents();
}

AssembledProgram::~AssembledProgram()
{
    if (started.window) {
        started.window->UnloadChildForms();
        started.window.reset();
    }
    QApplication::processEvents();
    stacking.reset();
}

shell::ui::ScenarioWindow& AssembledProgram::Scenario()
{
    shell::ui::ScenarioView* view = Main().ScenarioWindow();
    auto* window = view ? qobject_cast<shell::ui::ScenarioWindow*>(view->Widget()) : nullptr;
    if (!window)
        throw std::runtime_error("no scenario window");
    return *window;
}

QWidget* AssembledProgram::ScenarioWidget()
{
    return &Scenario();
}

void AssembledProgram::New()
{
    Main().FileNew();
    QApplication::processEvents();
}

network::ui::NetworkWindow& AssembledProgram::OpenSchematic(int scenarioNo)
{
    Scenario().ShowTab(1);
    QApplication::processEvents();
    auto* button = Control<QPushButton>(scenarioNo == 1 ? "cmdSchematicPre" : "cmdSchematicPost");
    if (!button)
        throw std::runtime_error("no Open Schematic button");
    button->click();
    QApplication::processEvents();
    shell::ui::NetworkView* view = Main().NetworkEditor(scenarioNo);
    auto* window = view ? dynamic_cast<network::ui::NetworkWindow*>(view->Widget()) : nullptr;
    if (!window)
        throw std::runtime_error("no network editor");
    EXPECT_TRUE(window->isVisible());
    return *window;
}

int32_t AssembledProgram::Drop(network::ui::NetworkWindow& window, int16_t kind, QPoint at)
{
    const QString name = kind == network::PaletteSubbasin ? QString("ImgSubbasin") : QString("ImgLink(%1)").arg(kind);
    auto* image = window.findChild<network::ui::PaletteImage*>(name);
    EXPECT_NE(image, nullptr) << name.toStdString();
    if (!image)
        return 0;
    std::set<int32_t> before;
    for (const auto& node : window.Editor().WebView1().Nodes())
        before.insert(node->ID);
    // What QDrag delivers to the diagram when the palette image is released over it.
    std::unique_ptr<QMimeData> data(image->DragData());
    QWidget* target = window.View().viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    QApplication::processEvents();
    for (const auto& node : window.Editor().WebView1().Nodes())
        if (!before.count(node->ID))
            return node->ID;
    return 0;
}

QPoint AssembledProgram::NodePoint(network::ui::NetworkWindow& window, int32_t nodeId)
{
    const network::Node* node = window.Editor().WebView1().GetNodeByID(nodeId);
    EXPECT_NE(node, nullptr) << nodeId;
    if (!node)
        return {};
    return window.View().mapFromScene(
        QPointF(node->X + network::ui::IconSize / 2.0, node->Y + network::ui::IconSize / 2.0));
}

void AssembledProgram::RightClick(network::ui::NetworkWindow& window, int32_t nodeId)
{
    const QPoint at = NodePoint(window, nodeId);
    QTest::mousePress(window.View().viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(window.View().viewport(), Qt::RightButton, Qt::NoModifier, at);
    window.ContextMenu().hide();
}

void AssembledProgram::MenuCommand(network::ui::NetworkWindow& window, int32_t nodeId, const char* action)
{
    MenuCommandAt(window, NodePoint(window, nodeId), action);
}

void AssembledProgram::MenuCommandAt(network::ui::NetworkWindow& window, QPoint at, const char* action)
{
    QTest::mousePress(window.View().viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(window.View().viewport(), Qt::RightButton, Qt::NoModifier, at);
    window.ContextMenu().hide();
    auto* item = window.ContextMenu().findChild<QAction*>(action);
    EXPECT_NE(item, nullptr) << action;
    if (!item)
        return;
    EXPECT_TRUE(item->isVisible() && item->isEnabled()) << action;
    item->trigger();
    QApplication::processEvents();
}

void AssembledProgram::Connect(network::ui::NetworkWindow& window, int32_t from, int32_t to)
{
    MenuCommand(window, from, "mnuLinkConnection1");
    QComboBox* picker = window.Picker();
    EXPECT_NE(picker, nullptr) << "no downstream picker";
    if (!picker)
        return;
    const int index = picker->findData(to);
    EXPECT_GE(index, 0) << "node " << to << " is not offered downstream of " << from;
    picker->setCurrentIndex(index);
    QApplication::processEvents();
}

bool AssembledProgram::ActOnModal(const std::function<void()>& trigger, const std::function<void(QDialog&)>& act)
{
    return testing_ui::ActOnModal<QDialog>(trigger, act);
}

bool AssembledProgram::OpenEditor(network::ui::NetworkWindow& window, int32_t nodeId,
                                  const std::function<void(QDialog&)>& act)
{
    return ActOnModal(
        [&] {
            QTest::mouseDClick(window.View().viewport(), Qt::LeftButton, Qt::NoModifier, NodePoint(window, nodeId));
        },
        act);
}

void AssembledProgram::Route()
{
    Scenario().ShowTab(2);
    QApplication::processEvents();
    if (auto* route = Control<QPushButton>("CmdRoute"))
        route->click();
    QApplication::processEvents();
}

void AssembledProgram::ReloadPlacedOnALargerScreen()
{
    store->SaveSetting("Rainmere", "Settings", "MainLeft", "600");
    store->SaveSetting("Rainmere", "Settings", "MainTop", "450");
    store->SaveSetting("Rainmere", "Settings", "MainWidth", "24000");
    store->SaveSetting("Rainmere", "Settings", "MainHeight", "15000");
    Main().hide();
    Main().Load();
    Main().show();
}

void AssembledProgram::Activate(QWidget& window)
{
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
}

void AssembledProgram::TypeAndLeave(QLineEdit* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    Activate(*box->window());
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

void AssembledProgram::EnterLandUse(QDialog& dialog, const std::vector<std::pair<int, double>>& acres)
{
    ASSERT_EQ(dialog.objectName(), "frmSubbasinArea");
    auto* table = dialog.findChild<QTableView*>("FGArea");
    ASSERT_NE(table, nullptr);
    Activate(dialog);
    for (const auto& [row, value] : acres) {
        const QModelIndex cell = table->model()->index(row - 1, 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
        table->setFocus();
        QTest::keyClicks(table, QString::number(value, 'f', 4));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    auto* ok = dialog.findChild<QPushButton*>("cmdOK");
    ASSERT_NE(ok, nullptr);
    ok->click();
}

QWidget* AssembledProgram::TopWindow() const
{
    for (auto it = stacking->order.rbegin(); it != stacking->order.rend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->windowType() != Qt::Popup && (*it)->windowType() != Qt::ToolTip)
            return it->data();
    return nullptr;
}

fs::path AssembledProgram::Screenshot(const std::string& name)
{
    const fs::path file = testing_ui::ArtifactFolder() / (name + ".png");
    if (QGuiApplication::platformName() == "xcb") {
        // A real display: the screen as the window manager shows it.
        const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(shown.save(QString::fromStdString(file.string()))) << file;
        return file;
    }
    QImage screen(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    screen.fill(QColor(58, 110, 165));
    QPainter painter(&screen);
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& w : stacking->order)
        if (w && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            windows.push_back(w);
    for (QWidget* w : windows) {
        const QRect frame = w->frameGeometry();
        const QRect inner = w->geometry();
        painter.fillRect(frame, QColor(200, 200, 200));
        const bool framed = !(w->windowFlags() & Qt::FramelessWindowHint) && w->windowType() != Qt::Tool;
        if (framed) {
            const QRect title(frame.left(), frame.top() - TitleBarHeight, frame.width(), TitleBarHeight);
            painter.fillRect(title, QColor(40, 60, 90));
            painter.setPen(Qt::white);
            painter.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
        }
        painter.setPen(Qt::black);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.drawPixmap(inner.topLeft(), w->grab());
    }
    painter.end();
    EXPECT_TRUE(screen.save(QString::fromStdString(file.string()))) << file;
    return file;
}

fs::path AssembledProgram::Screenshot(QWidget& window, const std::string& name)
{
    return testing_ui::SaveScreenshot(window, name);
}

void AssembledProgram::SetLandInCode(Subbasin& sub, int pervType, float pervAcres, float impAcres)
{
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    perv.at(static_cast<std::size_t>(pervType)) = pervAcres;
    imp[0] = impAcres;
    sub.SetArea(perv, imp);
    std::array<PerlndComponentRow, MaxPerlnds> components;
    components.fill(PerlndComponentRow{1, 1, 0});
    std::array<float, MaxImplnds> impComponents;
    impComponents.fill(1.0f);
    sub.SetPerlndComponents(components);
    sub.SetImplndComponents(impComponents);
}

void AssembledProgram::SetPeriod(int firstYear, int lastYear, int minutes)
{
    auto* start = Control<QLineEdit>("TxtStart");
    auto* end = Control<QLineEdit>("TxtEnd");
    ASSERT_TRUE(start && end);
    start->setText(QString::number(firstYear));
    emit start->editingFinished();
    end->setText(QString::number(lastYear));
    emit end->editingFinished();
    auto* steps = Control<QComboBox>("cmboTS");
    ASSERT_TRUE(steps);
    ASSERT_GE(steps->findData(minutes), 0);
    steps->setCurrentIndex(steps->findData(minutes));
}

}  // namespace rainmere::testing_app
