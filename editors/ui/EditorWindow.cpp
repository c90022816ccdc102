#include "editors/ui/EditorWindow.h"

#include "editors/EditorFrame.h"
#include "editors/ui/TableDialogs.h"
#include "platform/ui/WindowPlacement.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
// A scroll area that asks for the whole size of what it holds (a plain one caps its
// wish at a few dozen lines), so that a window on a large screen shows everything.
class BodyScroller : public QScrollArea {
public:
    BodyScroller(QWidget* parent, const QLayout& foot) : QScrollArea(parent), foot_(foot) {}
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        QSize s = widget()->sizeHint() + QSize(f, f);
        // Taller than the screen's work area leaves it (less a title bar and frame, and the
        // buttons below): the body will scroll up and down, and is made wider by the scroll
        // bar so that it need not scroll sideways too.
        if (const QScreen* sc = screen();
            sc && s.height() > sc->availableGeometry().height() - 40 - foot_.sizeHint().height())
            s.rwidth() += verticalScrollBar()->sizeHint().width();
        return s;
    }

private:
    const QLayout& foot_;
};

// The window's controls never shrink below the size they ask for: where there is less
// room, the scroll area shows a part of them.
class ControlsArea : public QWidget {
public:
    QSize minimumSizeHint() const override { return sizeHint(); }
};

std::function<int(QDialog&)>& Runner()
{
    static std::function<int(QDialog&)> runner;
    return runner;
}
}  // namespace

EditorWindow::EditorWindow(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : QDialog(parent), project_(project), prompter_(prompter)
{}

QWidget* EditorWindow::Body()
{
    if (!body_) {
        // The buttons' row below the body, outside the scroll area, with the body's side
        // and bottom margins.
        foot_ = new QVBoxLayout;
        const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        foot_->setContentsMargins(margin, 0, margin, style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
        auto* scroller = new BodyScroller(this, *foot_);
        scroller->setObjectName("EditorScroller");
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        body_ = new ControlsArea;
        body_->setObjectName("EditorBody");
        scroller->setWidget(body_);
        // The window shows through, so that what it paints (a background picture) lies
        // under the body and the buttons alike.
        scroller->viewport()->setAutoFillBackground(false);
        body_->setAutoFillBackground(false);
        auto* frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->setSpacing(0);
        frame->addWidget(scroller, 1);
        frame->addLayout(foot_);
    }
    return body_;
}

void EditorWindow::Place()
{
    // The whole window where the screen has room (a window left to size itself would
    // open at two thirds of the screen at most); the work-area keeper makes it smaller
    // where there is less room.
    if (body_ && !testAttribute(Qt::WA_Resized))
        resize(sizeHint());
    placement::PlaceFrameAt(*this, QPoint(TwipsToPixels(LeftPos), TwipsToPixels(TopPos)));
}

void EditorWindow::AddOkCancelWithEscape(QVBoxLayout& layout, std::function<void()> ok, std::function<void()> cancel)
{
    AddOkCancel(*this, layout);
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, std::move(ok));
    connect(findChild<QPushButton*>("CmdCancel"), &QPushButton::clicked, this, cancel);
    escape_ = std::move(cancel);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    if (!escapeCancels_ && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (escape_ && event->key() == Qt::Key_Escape) {
        escape_();
        return;
    }
    QDialog::keyPressEvent(event);
}

int RunModal(QDialog& dialog)
{
    if (Runner())
        return Runner()(dialog);
    return dialog.exec();
}

void SetModalRunner(std::function<int(QDialog&)> runner)
{
    Runner() = std::move(runner);
}

}  // namespace rainmere::editors::ui
