#include "app/SessionEnd.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace rainmere::app {

namespace {

constexpr std::array<int, 2> EndingSignals = {SIGTERM, SIGHUP};
// The socket pair of the one SessionEnd that handles the signals: [0] read on the event
// loop, [1] written by the handler. -1 while none handles them.
int signalSockets[2] = {-1, -1};

// How long a close waits before it looks again whether the modal window is gone.
constexpr int ModalRecheckMilliseconds = 200;

extern "C" void OnEndingSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full socket already holds a close to come: the byte may be dropped.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
    errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(QWidget& mainWindow) : QObject(&mainWindow), window_(&mainWindow)
{
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::CommitData, Qt::DirectConnection);
    if (signalSockets[0] != -1 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    handling_ = true;
    notifier_ = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::SignalArrived);
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        ::sigaction(EndingSignals[i], &action, &previous_[i]);
}

SessionEnd::~SessionEnd()
{
    if (!handling_)
        return;
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        ::sigaction(EndingSignals[i], &previous_[i], nullptr);
    delete notifier_;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void SessionEnd::SignalArrived()
{
    char bytes[16];
    while (::read(signalSockets[0], bytes, sizeof bytes) > 0) {
    }
    if (closePending_)
        return;
    closePending_ = true;
    CloseMainWindow();
}

void SessionEnd::CloseMainWindow()
{
    if (!window_ || !window_->isVisible()) {
        closePending_ = false;
        return;
    }
    // Closing the main window under a modal window would take that window away while the
    // user works in it: the close comes once it is finished.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(ModalRecheckMilliseconds, this, &SessionEnd::CloseMainWindow);
        return;
    }
    closePending_ = false;
    window_->close();
}

void SessionEnd::CommitData(QSessionManager& manager)
{
    // The session is ending: the same close while the session manager waits; without
    // leave to ask, nothing is asked (and nothing is written unasked).
    if (!window_ || !window_->isVisible() || QApplication::activeModalWidget() || !manager.allowsInteraction())
        return;
    const bool closed = window_->close();
    manager.release();
    if (!closed)
        manager.cancel();
}

}  // namespace rainmere::app
