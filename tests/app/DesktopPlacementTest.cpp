// Where the program's windows open on a real desktop: a virtual X display of 1280 x 800
// whose window manager (openbox) draws title bars and frames and keeps a panel at the
// bottom of the screen (cmake/desktop-launcher.sh). Every window is judged by its frame as
// the window manager drew it, title bar included, against the work area; each test waits
// until the window manager has framed the windows it looks at.
#include "AssembledProgram.h"

#include "network/ui/NetworkWindow.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

using namespace rainmere;

namespace {

// How long the window manager may take to frame or move a window.
constexpr int SettleMilliseconds = 10000;

QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// Where a widget lies on the screen.
QRect OnScreen(const QWidget& w)
{
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// Whether the window manager has framed the window: it is shown, and its title bar is
// counted in its frame.
bool Framed(const QWidget& w)
{
    const QWindow* handle = w.windowHandle();
    if (!w.isVisible() || !handle || !handle->isExposed())
        return false;
    const QMargins m = handle->frameMargins();
    return m.top() > std::max({m.left(), m.right(), m.bottom()}) && m.left() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

// The window's frame as the window system tells it now.
QRect Frame(const QWidget& w)
{
    return w.windowHandle() ? w.windowHandle()->frameGeometry() : w.frameGeometry();
}

class OnTheDesktop : public testing_app::AssembledProgram {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(started.window);
        // The panel the window manager keeps free: the work area is smaller than the screen.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
        ASSERT_TRUE(QTest::qWaitFor([] { return WorkArea() == QRect(0, 0, 1280, 760); }, SettleMilliseconds))
            << Text(WorkArea());
    }

    // Waits until the window is framed and its whole frame lies in the work area; fails
    // (saying where it is) when it does not get there.
    static void ExpectFramedInWorkArea(const QWidget& w, const std::string& what)
    {
        const bool placed =
            QTest::qWaitFor([&] { return Framed(w) && WorkArea().contains(Frame(w)); }, SettleMilliseconds);
        EXPECT_TRUE(Framed(w)) << what << " was not framed by the window manager";
        EXPECT_TRUE(placed) << what << ": frame " << Text(Frame(w)) << ", work area " << Text(WorkArea());
    }
};

TEST_F(OnTheDesktop, TheMainWindowOpensInTheWorkAreaWithItsStatusBarInView)
{
    ASSERT_FALSE(Main().isMaximized());
    ExpectFramedInWorkArea(Main(), "main window at the first start");
    const QStatusBar* status = Main().statusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(WorkArea().contains(OnScreen(*status))) << "status bar at " << Text(OnScreen(*status));
    Screenshot("desktop_first_start");
}

// The main window keeps its place from start to start: the position it stores as it closes
// gives back the same frame at the next start, however often the program is started.
TEST_F(OnTheDesktop, TheMainWindowOpensAgainWithTheFrameItClosedWith)
{
    ExpectFramedInWorkArea(Main(), "main window at the first start");
    // Somewhere of the user's own, off the work area's edges, where the whole frame fits.
    const QPoint corner(97, 5);
    ASSERT_TRUE(WorkArea().contains(QRect(corner, Frame(Main()).size())));
    Main().move(corner);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Framed(Main()) && Frame(Main()).topLeft() == corner; }, SettleMilliseconds))
        << Text(Frame(Main()));
    const QRect closedWith = Frame(Main());
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ASSERT_TRUE(Main().close());
        started.window.reset();
        QApplication::processEvents();
        started = app::StartRainmere(project, *store, prompter, seams, libbind::ProgramFolder(), app::SplashWait{});
        ASSERT_TRUE(started.window);
        ExpectFramedInWorkArea(Main(), "main window");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(Main()) == closedWith; }, SettleMilliseconds))
            << "closed with " << Text(closedWith) << ", opened with " << Text(Frame(Main()));
    }
    Screenshot("desktop_main_window_after_restarts");
}

// A move of the user's as the window manager carries it out (a pager's request): the
// window's frame to `frameCorner`.
void MoveAsTheUserDoes(const QWidget& w, QPoint frameCorner)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    const char* name = "_NET_MOVERESIZE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(w.winId());
    message.type = atom->atom;
    // North-west gravity (the frame's corner), x and y given, from a pager (the user).
    message.data.data32[0] = XCB_GRAVITY_NORTH_WEST | (1u << 8) | (1u << 9) | (2u << 12);
    message.data.data32[1] = static_cast<uint32_t>(frameCorner.x());
    message.data.data32[2] = static_cast<uint32_t>(frameCorner.y());
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// A move the user or the program makes just after the window appeared, to exactly where
// it stood before it was framed (a drag by the frame's edges, (-1, -20) under openbox), is
// left where it goes: only the window manager's own late moves are put back. The window is
// placed well inside the work area (the window manager frames it where it belongs) or
// against its far corner (the keeper moves it again once the frame is known, and the spot
// of before the frame lies a frame's edge beyond the work area).
struct JustAfterItAppeared {
    const char* name;
    bool byTheUser;
    QPoint frameCorner;  // where its opener places the window's frame
    bool againstTheCorner;
};

void PrintTo(const JustAfterItAppeared& c, std::ostream* os)
{
    *os << c.name;
}

class MovedJustAfterItAppeared : public OnTheDesktop, public testing::WithParamInterface<JustAfterItAppeared> {};

TEST_P(MovedJustAfterItAppeared, AWindowStaysWhereItStoodBeforeItsFrame)
{
    const JustAfterItAppeared& c = GetParam();
    QWidget window;
    window.setWindowTitle("Placed");
    window.resize(400, 300);
    placement::PlaceInWorkArea(window, c.frameCorner);
    window.show();
    const QRect before = window.geometry();
    const auto placed = [&] {
        const QRect f = Frame(window);
        return Framed(window) && WorkArea().contains(f) &&
               (c.againstTheCorner ? f.bottomRight() == WorkArea().bottomRight() : f.topLeft() == c.frameCorner);
    };
    ASSERT_TRUE(QTest::qWaitFor(placed, SettleMilliseconds)) << Text(Frame(window));
    ASSERT_NE(window.geometry(), before) << "no frame around the window";
    const QPoint frameCorner = before.topLeft() - (window.geometry().topLeft() - Frame(window).topLeft());
    if (c.byTheUser)
        MoveAsTheUserDoes(window, frameCorner);
    else
        window.setGeometry(before);
    // Judged by the frame, as the window manager tells it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(window).topLeft() == frameCorner; }, SettleMilliseconds))
        << Text(Frame(window)) << ", not at " << frameCorner.x() << "," << frameCorner.y();
    // The keeper, where it takes the move for the window manager's, puts it back at once.
    QTest::qWait(1000);
    EXPECT_EQ(Frame(window).topLeft(), frameCorner) << Text(Frame(window));
    Screenshot(std::string("desktop_window_moved_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(ByTheUserOrTheProgram, MovedJustAfterItAppeared,
                         testing::Values(JustAfterItAppeared{"ByTheUser", true, {200, 150}, false},
                                         JustAfterItAppeared{"ByTheProgramAtTheCorner", false, {1000, 600}, true}),
                         [](const testing::TestParamInfo<JustAfterItAppeared>& info) { return info.param.name; });

TEST_F(OnTheDesktop, AStoredMainWindowLargerThanTheScreenOpensWithinTheWorkArea)
{
    ReloadPlacedOnALargerScreen();
    ExpectFramedInWorkArea(Main(), "main window from a larger screen");
    EXPECT_TRUE(WorkArea().contains(OnScreen(*Main().statusBar())));
    Screenshot("desktop_main_window_from_a_larger_screen");
}

TEST_F(OnTheDesktop, TheNetworkEditorOpensAtTheMainWindowsCorner)
{
    ExpectFramedInWorkArea(Main(), "main window");
    network::ui::NetworkWindow& post = OpenSchematic(2);
    ExpectFramedInWorkArea(post, "post-developed network editor");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(post).topLeft() == Frame(Main()).topLeft(); }, SettleMilliseconds))
        << "editor " << Text(Frame(post)) << ", main window " << Text(Frame(Main()));
    Screenshot("desktop_network_editor_at_main_window");
}

TEST_F(OnTheDesktop, AnEditorTallerThanTheScreenScrollsItsBodyAndKeepsOkAndCancelInView)
{
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t pond = Drop(post, LinkTypeStructure, {200, 160});
    ASSERT_GT(pond, 0);
    ASSERT_TRUE(OpenEditor(post, pond, [&](QDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(dialog); }, SettleMilliseconds));
        ExpectFramedInWorkArea(dialog, "pond editor");
        auto* tabs = dialog.findChild<QTabWidget*>("TabStripStructures");
        auto* scroller = dialog.findChild<QScrollArea*>("EditorScroller");
        ASSERT_TRUE(tabs && scroller);
        for (const int tab : {1, 0, 1}) {
            SCOPED_TRACE(tab);
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            // Scrolled to the end of the body and back: the buttons never move out of view.
            for (const int to : {scroller->verticalScrollBar()->maximum(), 0}) {
                scroller->verticalScrollBar()->setValue(to);
                QApplication::processEvents();
                for (const char* name : {"CmdOk", "CmdCancel"}) {
                    auto* button = dialog.findChild<QPushButton*>(name);
                    ASSERT_NE(button, nullptr) << name;
                    EXPECT_FALSE(scroller->isAncestorOf(button)) << name << " scrolls with the body";
                    EXPECT_TRUE(button->isVisible()) << name;
                    EXPECT_TRUE(OnScreen(dialog).contains(OnScreen(*button)))
                        << name << " at " << Text(OnScreen(*button));
                    EXPECT_TRUE(WorkArea().contains(OnScreen(*button))) << name;
                }
            }
            if (tab == 1)
                Screenshot("desktop_pond_editor_outlet_tab");
        }
        // The outlet tab is taller than the work area: the body scrolls.
        EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
        dialog.reject();
    }));
}

TEST_F(OnTheDesktop, AMessageOpensCentredOverTheEditorTheUserWorksIn)
{
    network::ui::NetworkWindow& post = OpenSchematic(2);
    const int32_t pond = Drop(post, LinkTypeStructure, {200, 160});
    ASSERT_GT(pond, 0);
    // The prompter of the program as main makes it, with the main window as its fallback.
    prompt::QtPrompter shown(&Main());
    ASSERT_TRUE(OpenEditor(post, pond, [&](QDialog& editor) {
        ExpectFramedInWorkArea(editor, "pond editor");
        const bool came = testing_ui::ActOnModal<QMessageBox>(
            [&] {
                shown.Show("Depth Must be Greater Than 0\r\n\r\nPlease Re-enter", "Invalid", prompt::Icon::Critical);
            },
            [&](QMessageBox& box) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return Framed(box); }, SettleMilliseconds))
                    << "the message box was not framed";
                EXPECT_EQ(box.parentWidget(), &editor);
                ExpectFramedInWorkArea(box, "message box");
                // Centred over the editor (as far as the window manager's frames let it).
                const auto off = [&] { return Frame(box).center() - Frame(editor).center(); };
                EXPECT_TRUE(QTest::qWaitFor([&] { return off().manhattanLength() <= 40; }, SettleMilliseconds))
                    << "box " << Text(Frame(box)) << " over editor " << Text(Frame(editor));
                Screenshot("desktop_message_over_pond_editor");
                box.accept();
            });
        EXPECT_TRUE(came);
        editor.reject();
    }));
}

TEST_F(OnTheDesktop, TheReportWindowOpensInTheWorkArea)
{
    Main().ViewReport();
    QWidget* report = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "FrmReport")
            report = w;
    ASSERT_NE(report, nullptr);
    ExpectFramedInWorkArea(*report, "report window");
    Screenshot("desktop_report_window");
}

}  // namespace
