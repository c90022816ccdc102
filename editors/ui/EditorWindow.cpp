#include "editors/ui/EditorWindow.h"

#include "editors/EditorFrame.h"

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
