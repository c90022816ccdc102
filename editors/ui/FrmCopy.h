#pragma once
// The copy link dialog (rules in editors/CopyLinkEditor).

#include "editors/CopyLinkEditor.h"
#include "editors/ui/EditorWindow.h"

class QLineEdit;

namespace rainmere::editors::ui {

class FrmCopy : public EditorWindow {
    Q_OBJECT
public:
    FrmCopy(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();

private:
    CopyLinkEditor editor_;
    QLineEdit* name_;
};

}  // namespace rainmere::editors::ui
