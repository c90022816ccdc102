#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace rainmere::placement {

namespace {

ScreenBox Box(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect Rect(const ScreenBox& b)
{
    return {b.left, b.top, b.width, b.height};
}

// The frame of the window, title bar included (before the window system has given the
// window its frame: the window itself).
QRect FrameOf(const QWidget& window)
{
    return window.frameGeometry();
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
    const QRect area = WorkAreaFor(window);
    if (area.isEmpty())
        return;
    const QRect frame = FrameOf(window);
    const QRect fitted = Rect(FitIntoWorkArea(Box(frame), Box(area)));
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size()) {
        // The frame's margins stay; the window itself gives up what the frame must.
        const QSize margins = frame.size() - window.size();
        window.resize((fitted.size() - margins).expandedTo(window.minimumSize()));
    }
    // A window that cannot be made small enough keeps its top-left corner (title bar
    // and close box) inside the work area.
    const QSize now = window.frameGeometry().size();
    const QRect placed = Rect(FitIntoWorkArea(Box(QRect(fitted.topLeft(), now)), Box(area)));
    window.move(now.width() > area.width() || now.height() > area.height()
                    ? QPoint(std::max(placed.left(), area.left()), std::max(placed.top(), area.top()))
                    : placed.topLeft());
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
    if (QWidget* active = QApplication::activeWindow()) {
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
            type != Qt::Desktop && !(w->windowFlags() & Qt::BypassWindowManagerHint))
            KeepInWorkArea(*w);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rainmere::placement
