#pragma once
// The ways the desktop ends the program from outside: SIGTERM (logout, shutdown, a kill),
// SIGHUP (the terminal that started it closed) and the session manager's commit-data
// request. Each closes the main window as File Exit does, so that the Exit question comes
// first and Yes saves; Cancel keeps the program (and asks the session manager to stay).
//
// A signal handler may do almost nothing: it writes a byte into a socket pair, and a socket
// notifier turns that byte into a close of the main window on the event loop. While a modal
// window is open (an editor, a question) the close waits until the user has finished it.

#include <QObject>
#include <QPointer>

#include <array>
#include <csignal>

class QSessionManager;
class QSocketNotifier;
class QWidget;

namespace rainmere::app {

class SessionEnd : public QObject {
public:
    // Handles the signals and the session's requests for `mainWindow` (and is owned by it)
    // until it is destroyed; then the handlers before it are back. One at a time: a second
    // one, while the first lives, handles nothing.
    explicit SessionEnd(QWidget& mainWindow);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void SignalArrived();
    void CloseMainWindow();
    void CommitData(QSessionManager& manager);

    QPointer<QWidget> window_;
    QSocketNotifier* notifier_ = nullptr;
    bool closePending_ = false;
    bool handling_ = false;
    std::array<struct sigaction, 2> previous_{};
};

}  // namespace rainmere::app
