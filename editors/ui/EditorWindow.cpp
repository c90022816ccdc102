#include "editors/ui/EditorWindow.h"

#include "editors/EditorFrame.h"
#include "editors/ui/TableDialogs.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
std::function<int(QDialog&)>& Runner()
{
    static std::function<int(QDialog&)> runner;
    return runner;
}
}  // namespace

EditorWindow::EditorWindow(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : QDialog(parent), project_(project), prompter_(prompter)
{}

void EditorWindow::Place()
{
    move(TwipsToPixels(LeftPos), TwipsToPixels(TopPos));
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
