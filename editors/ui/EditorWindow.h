#pragma once
// The frame of every element editor window: a dialog over the project and the prompter
// that opens at its opener's top-left corner (LeftPos, TopPos in twips), shown modally
// by its door (editors/ui/EditorDoors). Dialogs opened from an editor are shown through
// RunModal, which a test replaces to drive them without a blocking loop.

#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/TextBoxFocus.h"

#include <QDialog>

#include <functional>
#include <string>

class QKeyEvent;
class QVBoxLayout;

namespace rainmere::editors::ui {

class EditorWindow : public QDialog {
    Q_OBJECT
public:
    EditorWindow(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);

    int32_t LeftPos = 0;  // twips
    int32_t TopPos = 0;   // twips
    // Moves the window to (LeftPos, TopPos).
    void Place();
    // The layout along the window's bottom edge, below the scrolling body, where Ok and
    // Cancel stay in view (AddOkCancel puts them there); nullptr before Body().
    QVBoxLayout* Foot() const { return foot_; }

protected:
    // The window's own area, inside a scroll area that fills the window: the window opens
    // at the size of its controls and, where the screen is smaller, is made smaller and
    // scrolls, so that every control stays reachable. The window's layout goes on it; its
    // Ok and Cancel go below it (Foot), out of the scrolling.
    QWidget* Body();
    // Ok and Cancel (AddOkCancel): Ok runs `ok`; Cancel, and the Escape key that no
    // control of the window takes, run `cancel`.
    void AddOkCancelWithEscape(QVBoxLayout& layout, std::function<void()> ok, std::function<void()> cancel);
    // For the editors whose Escape key does not press Cancel: Escape then does nothing.
    void EscapeDoesNotCancel() { escapeCancels_ = false; }
    void keyPressEvent(QKeyEvent* event) override;

    Project& project_;
    prompt::Prompter& prompter_;

private:
    QWidget* body_ = nullptr;
    QVBoxLayout* foot_ = nullptr;
    std::function<void()> escape_;  // what Escape runs; unset: the dialog's own Escape
    bool escapeCancels_ = true;
};

// Shows a dialog modally and returns its result (QDialog::exec unless a test set
// another runner).
int RunModal(QDialog& dialog);
void SetModalRunner(std::function<int(QDialog&)> runner);

// The editors' text boxes select their text on the focus like every box of the program.
using widgets::SelectAllOnFocus;

inline QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A control of `parent` with the object name `name`, showing `text` (a label's text, a
// button's caption, a frame's title).
template <class W>
W* Named(const QString& name, const QString& text, QWidget* parent)
{
    auto* w = new W(text, parent);
    w->setObjectName(name);
    return w;
}

// The name of the `index`th control of an array of controls: "name(index)".
inline QString Indexed(const QString& name, int index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

}  // namespace rainmere::editors::ui
