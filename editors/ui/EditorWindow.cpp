#include "editors/ui/EditorWindow.h"

#include "editors/EditorFrame.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace rainmere::editors::ui {

namespace {
std::function<int(QDialog&)>& Runner()
{
    static std::function<int(QDialog&)> runner;
    return runner;
}
class FocusSelect : public QObject {
public:
    explicit FocusSelect(QLineEdit& box) : QObject(&box), box_(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, &box_, [this] { box_.selectAll(); });
        return false;
    }

private:
    QLineEdit& box_;
};
}  // namespace

void SelectAllOnFocus(QLineEdit& box)
{
    box.installEventFilter(new FocusSelect(box));
}

EditorWindow::EditorWindow(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : QDialog(parent), project_(project), prompter_(prompter)
{}

void EditorWindow::Place()
{
    move(TwipsToPixels(LeftPos), TwipsToPixels(TopPos));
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
