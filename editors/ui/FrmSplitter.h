#pragma once
// The flow splitter editor window (rules in editors/SplitterEditor).

#include "editors/SplitterEditor.h"
#include "editors/ui/EditorWindow.h"

class QLineEdit;

namespace rainmere::editors::ui {

class EditableTable;

class FrmSplitter : public EditorWindow {
    Q_OBJECT
public:
    FrmSplitter(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();
    void Ok();
    EditableTable& Table() { return *table_; }

private:
    SplitterEditor editor_;
    QLineEdit* name_;
    EditableTable* table_;
};

}  // namespace rainmere::editors::ui
