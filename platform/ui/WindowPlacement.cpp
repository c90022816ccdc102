#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace rainmere::placement {

namespace {

// The height of a usual title bar (pixels at 96 dpi).
constexpr int UsualTitleBar = 30;

// The property that keeps where PlaceInWorkArea put a window's frame until the window
// manager has framed it.
constexpr const char* WantedFrameCorner = "rainmereWantedFrameCorner";

ScreenBox Box(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect Rect(const ScreenBox& b)
{
    return {b.left, b.top, b.width, b.height};
}

// The frame the window system tells of a window it shows, nothing while it tells none or
// one still being built (X11 tells a frame smaller than the window then).
QMargins KnownFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->isExposed())
        return {};
    const QMargins m = handle->frameMargins();
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 ? m : QMargins();
}

// The window's frame: as the window system tells it of a window it shows (asked of the
// window system each time, since a widget keeps the first frame it was told), else as the
// widget knows it.
QRect FrameGeometry(const QWidget& window)
{
    const QMargins known = KnownFrame(window);
    return known.isNull() ? window.frameGeometry() : window.geometry().marginsAdded(known);
}

// The frame of the window with room for its title bar: where the window system has not
// framed the window yet, or tells a top edge no thicker than the others (the title bar
// lies outside what it reports), a usual title bar is counted above the window, so that
// the title bar, the one handle to move the window, never ends above the work area.
QRect FrameOf(const QWidget& window)
{
    const QRect frame = FrameGeometry(window);
    const QRect inner = window.geometry();
    const bool titled = !(window.windowFlags() & Qt::FramelessWindowHint) && window.windowType() != Qt::Popup &&
                        window.windowType() != Qt::ToolTip && window.windowType() != Qt::SplashScreen;
    const int top = inner.top() - frame.top();
    const int edge =
        std::max({inner.left() - frame.left(), frame.right() - inner.right(), frame.bottom() - inner.bottom()});
    const bool titleCounted = top > edge;
    return titled && !titleCounted && top < UsualTitleBar ? frame.adjusted(0, top - UsualTitleBar, 0, 0) : frame;
}

}  // namespace

QRect WorkAreaFor(const QWidget& window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<ScreenBox> areas;
    areas.reserve(static_cast<std::size_t>(screens.size()));
    for (const QScreen* s : screens)
        areas.push_back(Box(s->availableGeometry()));
    const int i = WorkAreaOf(Box(FrameOf(window)), areas.data(), static_cast<int>(areas.size()));
    return i < 0 ? QRect() : Rect(areas[static_cast<std::size_t>(i)]);
}

void KeepInWorkArea(QWidget& window)
{
    // A maximised, full-screen or minimised window is where the window system keeps it.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect area = WorkAreaFor(window);
    if (area.isEmpty())
        return;
    const QRect frame = FrameOf(window);
    const QRect fitted = Rect(FitIntoWorkArea(Box(frame), Box(area)));
    if (fitted == frame)
        return;
    // What lies around the window itself: its frame and the title bar room.
    const QSize around = frame.size() - window.size();
    QSize size = window.size();
    if (fitted.size() != frame.size())
        size = (fitted.size() - around).expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    // A window that cannot be made small enough keeps its top-left corner (title bar and
    // close box) inside the work area.
    const QSize now = size + around;
    const QRect placed = Rect(FitIntoWorkArea(Box(QRect(fitted.topLeft(), now)), Box(area)));
    const QPoint corner = now.width() > area.width() || now.height() > area.height()
                              ? QPoint(std::max(placed.left(), area.left()), std::max(placed.top(), area.top()))
                              : placed.topLeft();
    // The window itself lies inside its frame (and below the title bar room) by the
    // frame's edges; placed by its own rectangle, which every window system takes as it is.
    window.setGeometry(QRect(corner + (window.geometry().topLeft() - frame.topLeft()), size));
}

int TitleBarRoom(const QWidget& window)
{
    return FrameGeometry(window).top() - FrameOf(window).top();
}

void PlaceFrameAt(QWidget& window, const QPoint& frameTopLeft)
{
    window.move(frameTopLeft);
    // Before the window manager has framed the window, the window system puts the window
    // itself there and its frame around it: once framed, the frame is put there again.
    window.setProperty(WantedFrameCorner, frameTopLeft);
}

void PlaceInWorkArea(QWidget& window, const QPoint& frameTopLeft)
{
    PlaceFrameAt(window, frameTopLeft);
    KeepInWorkArea(window);
}

QWidget* DialogParent(QWidget* fallback)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* active = QApplication::activeWindow();
    // The splash goes by itself (and is deleted), taking any dialog over it along.
    if (active && active->windowType() == Qt::SplashScreen)
        active = nullptr;
    if (active) {
        // A tool window (the downstream picker) belongs to the window that opened it.
        if ((active->windowType() == Qt::Tool || active->windowType() == Qt::Popup) && active->parentWidget())
            return active->parentWidget()->window();
        return active;
    }
    return fallback;
}

DialogOpener::DialogOpener(QWidget* fallback) : parent_(DialogParent(fallback)) {}

DialogOpener::~DialogOpener()
{
    if (!parent_ || !parent_->isVisible())
        return;
    parent_->raise();
    parent_->activateWindow();
}

namespace {

// Puts the window's frame where PlaceFrameAt asked, now that the frame is known.
void PutFrameAtWanted(QWidget& window)
{
    const QVariant wanted = window.property(WantedFrameCorner);
    if (!wanted.isValid())
        return;
    const QPoint inset = window.geometry().topLeft() - FrameGeometry(window).topLeft();
    window.setGeometry(QRect(wanted.toPoint() + inset, window.size()));
}

}  // namespace

WorkAreaKeeper::Shown* WorkAreaKeeper::Find(const QObject* watched)
{
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [](const Shown& s) { return !s.window; }), shown_.end());
    for (Shown& s : shown_)
        if (s.window == watched || (s.window->windowHandle() && s.window->windowHandle() == watched))
            return &s;
    return nullptr;
}

void WorkAreaKeeper::Forget(const QWidget* window)
{
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                [window](const Shown& s) { return !s.window || s.window == window; }),
                 shown_.end());
}

void WorkAreaKeeper::KeepFramed(QWidget* window, int checksLeft)
{
    Shown* shown = Find(window);
    QWindow* handle = window->windowHandle();
    if (!shown || !handle || !handle->isExposed())
        return;
    // X11 may tell the frame a little after it shows the window (once the window manager
    // has configured it again): until then the window is kept by the frame it will get,
    // and looked at again shortly.
    const bool framed = !KnownFrame(*window).isNull();
    if (!framed && checksLeft > 0) {
        QTimer::singleShot(FrameCheckMilliseconds, window,
                           [this, window, checksLeft] { KeepFramed(window, checksLeft - 1); });
        Place(*window, false);
        return;
    }
    const QRect before = window->geometry();
    const QPoint frameCorner = FrameGeometry(*window).topLeft();
    Place(*window, framed);
    shown->placed = window->geometry();
    // An X11 window manager carries out what is asked of a window in its own time, and may
    // move it again after it has framed it. Once it has the window where it was last asked
    // to go (the window, or its frame's corner for a window placed by its frame), and that
    // is where the window belongs, every request of before the frame has been carried out:
    // from then on every move is the program's or the user's.
    const QRect last = shown->asked.back();
    const bool carriedOut = before == last || (before.size() == last.size() && frameCorner == last.topLeft());
    if ((!shown->frameLate && QGuiApplication::platformName() != QLatin1String("xcb")) ||
        (framed && carriedOut && shown->placed == before)) {
        StopKeeping(*window);
        return;
    }
    // A window manager that framed the window after it was shown may still carry out what
    // was asked of the window before it managed it, and move it back there: for a little
    // while such a move is undone.
    shown->settling = true;
    shown->settled.setRemainingTime(SettleMilliseconds);
}

bool WorkAreaKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
            type != Qt::Desktop && !(w->windowFlags() & Qt::BypassWindowManagerHint)) {
            // A window its opener placed keeps in the work area at once. One that was not
            // placed is left to its own placement first (a dialog centres itself over its
            // parent as it is shown, after this event, unless it has been moved).
            Forget(w);
            Shown shown;
            shown.window = w;
            shown.frameLate = !w->windowHandle() || w->windowHandle()->frameMargins().isNull();
            shown.asked.push_back(w->geometry());
            if (w->testAttribute(Qt::WA_Moved)) {
                Place(*w, false);
                shown.asked.push_back(w->geometry());
            }
            shown_.push_back(shown);
            // Once more when the window is placed (the platform may put a window that its
            // opener did not place), and when the window system has framed it: its real
            // frame, title bar included, is known only then.
            QTimer::singleShot(0, w, [this, w] {
                Place(*w, false);
                if (Shown* s = Find(w); s && !s->settling)
                    s->asked.push_back(w->geometry());
            });
        }
    } else if (event->type() == QEvent::Expose && !shown_.empty()) {
        // The window system shows a window once it has framed it (each time it maps it: a
        // window hidden and shown again before it came on the screen is shown anew).
        if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed())
            if (Shown* shown = Find(handle); shown && !shown->settling)
                KeepFramed(shown->window, FrameChecks);
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !shown_.empty() &&
               watched->isWidgetType() && !placing_) {
        if (Shown* shown = Find(watched); shown && shown->settling) {
            QWidget* w = shown->window;
            // The window manager carries out requests in order: once it has the window where
            // the keeper put it after the frame, it has carried out every request of before,
            // and a move the program makes itself (told at once, not by the window system)
            // is the program's own.
            const bool programsMove = event->type() == QEvent::Move && !event->spontaneous();
            if (shown->settled.hasExpired() || w->geometry() == shown->placed || programsMove) {
                StopKeeping(*w);
            } else if (event->type() == QEvent::Move &&
                       std::find(shown->asked.begin(), shown->asked.end(), w->geometry()) != shown->asked.end()) {
                // Back where it was asked to go before it was framed.
                Place(*w, true);
                shown->placed = w->geometry();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WorkAreaKeeper::Place(QWidget& window, bool wanted)
{
    placing_ = true;
    if (wanted)
        PutFrameAtWanted(window);
    KeepInWorkArea(window);
    placing_ = false;
}

void WorkAreaKeeper::StopKeeping(QWidget& window)
{
    window.setProperty(WantedFrameCorner, QVariant());
    Forget(&window);
}

}  // namespace rainmere::placement
