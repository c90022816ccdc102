#pragma once
// Where the program's windows go: every top-level window opens inside the work area of
// its screen, title bar included, and a dialog opens over the window the user is
// working in, which gets the focus back when it closes. The rules are in
// platform/placement; this is their Qt side.

#include "platform/placement/WorkArea.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace rainmere::placement {

// The work area (the screen less task bars and panels) of the screen that holds the
// window's frame; an empty rectangle without screens.
QRect WorkAreaFor(const QWidget& window);

// Moves the window (and makes it smaller, down to its minimum size, where it is larger
// than the work area) so that its whole frame and title bar lie inside the work area of
// its screen.
void KeepInWorkArea(QWidget& window);

// The room kept above the window's frame for a title bar the window system has not
// counted in the frame yet (0 once it has, and for windows without one).
int TitleBarRoom(const QWidget& window);

// Puts the window's frame at `frameTopLeft` (screen pixels), also once a window manager
// has framed it (the work-area keeper moves it there when it first shows the window).
void PlaceFrameAt(QWidget& window, const QPoint& frameTopLeft);

// The same, then keeps it in the work area.
void PlaceInWorkArea(QWidget& window, const QPoint& frameTopLeft);

// The window a dialog or a question opens over: the modal dialog the user is answering,
// else the window the user is working in, else `fallback` (the main window). Parenting a
// dialog to it keeps that window in front while the dialog is open and gives it the
// focus back when the dialog closes.
QWidget* DialogParent(QWidget* fallback);

// Opens a dialog over the window the user is working in (DialogParent) and, when the
// dialog has closed, gives that window the front and the focus back: the window system
// is not bound to, and would otherwise often activate the main window instead.
//
//   DialogOpener opener(fallback);
//   Dialog dialog(..., opener.Parent());
//   dialog.exec();
class DialogOpener {
public:
    explicit DialogOpener(QWidget* fallback);
    ~DialogOpener();
    DialogOpener(const DialogOpener&) = delete;
    DialogOpener& operator=(const DialogOpener&) = delete;
    QWidget* Parent() const { return parent_.data(); }

private:
    QPointer<QWidget> parent_;
};

// Installed on the application: every top-level window that is shown keeps in the work
// area of its screen, by its frame as the window manager draws it once it has (menus,
// tool tips and the splash place themselves).
class WorkAreaKeeper : public QObject {
public:
    // Its objectName, by which a second installation is avoided.
    static constexpr const char* Name = "WorkAreaKeeper";
    explicit WorkAreaKeeper(QObject* parent = nullptr) : QObject(parent) { setObjectName(Name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How often, and how far apart, a window on the screen is looked at again while its
    // window system has not told its frame yet; how long after it is framed a window the
    // window system moves back where it was before is put where it belongs again.
    static constexpr int FrameChecks = 40;
    static constexpr int FrameCheckMilliseconds = 50;
    static constexpr int SettleMilliseconds = 5000;

    // A window shown and not yet settled on the screen.
    struct Shown {
        QPointer<QWidget> window;
        bool frameLate = false;  // its frame was not known when it was shown
        bool settling = false;   // framed, and kept where it belongs until `settled`
        QDeadlineTimer settled;
        std::vector<QRect> asked;  // where the window was put before it was framed
        QRect placed;              // where the keeper last put it once it was framed
    };
    Shown* Find(const QObject* watched);
    void Forget(const QWidget* window);
    // Keeps a window on the screen by its frame once the window system tells it (puts its
    // frame where PlaceFrameAt asked first), else by the frame it will get, looking again.
    void KeepFramed(QWidget* window, int checksLeft);
    // KeepInWorkArea, after PutFrameAtWanted where `wanted`: the keeper's own moves, which
    // it does not take for anyone else's.
    void Place(QWidget& window, bool wanted);
    // The window is left where the program or the user puts it from now on.
    void StopKeeping(QWidget& window);

    std::vector<Shown> shown_;
    bool placing_ = false;  // the keeper itself is moving a window
};

}  // namespace rainmere::placement
