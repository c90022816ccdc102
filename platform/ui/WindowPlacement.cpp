#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace rainmere::placement {

namespace {

// The height of a usual title bar (pixels at 96 dpi).
constexpr int UsualTitleBar = 30;

ScreenBox Box(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect Rect(const ScreenBox& b)
{
    return {b.left, b.top, b.width, b.height};
}

// The frame of the window with room for its title bar: where the window system has not
// told the frame yet, or tells a top edge thinner than a title bar (the title bar lies
// outside what it reports), a usual title bar is counted above the window, so that the
// title bar, the one handle to move the window, never ends above the work area.
QRect FrameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const bool titled = !(window.windowFlags() & Qt::FramelessWindowHint) && window.windowType() != Qt::Popup &&
                        window.windowType() != Qt::ToolTip && window.windowType() != Qt::SplashScreen;
    const int top = window.geometry().top() - frame.top();
    return titled && top < UsualTitleBar ? frame.adjusted(0, top - UsualTitleBar, 0, 0) : frame;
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
    if (fitted.size() != frame.size())
        window.resize((fitted.size() - around).expandedTo(window.minimumSize()));
    // A window that cannot be made small enough keeps its top-left corner (title bar and
    // close box) inside the work area.
    const QSize now = window.size() + around;
    const QRect placed = Rect(FitIntoWorkArea(Box(QRect(fitted.topLeft(), now)), Box(area)));
    const QPoint corner = now.width() > area.width() || now.height() > area.height()
                              ? QPoint(std::max(placed.left(), area.left()), std::max(placed.top(), area.top()))
                              : placed.topLeft();
    // The frame starts below the title bar room.
    window.move(corner + (window.frameGeometry().topLeft() - frame.topLeft()));
}

int TitleBarRoom(const QWidget& window)
{
    return window.frameGeometry().top() - FrameOf(window).top();
}

void PlaceInWorkArea(QWidget& window, const QPoint& frameTopLeft)
{
    window.move(frameTopLeft);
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

bool WorkAreaKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
            type != Qt::Desktop && !(w->windowFlags() & Qt::BypassWindowManagerHint)) {
            KeepInWorkArea(*w);
            // Once more when the window system has placed and framed the window: the
            // platform may put a window that its opener did not place, and the frame is
            // known only then.
            QTimer::singleShot(0, w, [w] { KeepInWorkArea(*w); });
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rainmere::placement
