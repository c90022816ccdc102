#include "statistics/ui/FrmTSExpandWait.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace rainmere::statistics::ui {

namespace {
constexpr int TwipsPerPixel = 15;
}

FrmTSExpandWait::FrmTSExpandWait() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmTSExpandWait");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(4725 / TwipsPerPixel, 1215 / TwipsPerPixel);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* label = new QLabel("Decompressing Time Series...", frame);
    label->setObjectName("Label1");
    label->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    label->setFont(bold);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(label);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(frame);
}

WindowExpansionView::WindowExpansionView() = default;
WindowExpansionView::~WindowExpansionView() = default;

bool WindowExpansionView::AnalysisWindowLoaded() const
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const QString name = w->objectName();
        if (name == QLatin1String("frmWQInput") || name == QLatin1String("frmWetlandHydroperiod"))
            return true;
    }
    return false;
}

void WindowExpansionView::ShowWaitWindow()
{
    if (!wait_)
        wait_ = std::make_unique<FrmTSExpandWait>();
    wait_->show();
    wait_->raise();
    // The window must be on screen before the expansion holds the thread: let the
    // window system map it (no input is taken meanwhile), then paint it at once.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    wait_->repaint();
}

void WindowExpansionView::UnloadWaitWindow()
{
    wait_.reset();
}

}  // namespace rainmere::statistics::ui
