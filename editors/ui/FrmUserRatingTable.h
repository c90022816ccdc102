#pragma once
// The user rating table editor window (rules in editors/UserRatingTableEditor).

#include "editors/UserRatingTableEditor.h"
#include "editors/ui/EditorWindow.h"

class QLineEdit;

namespace rainmere::editors::ui {

class EditableTable;

class FrmUserRatingTable : public EditorWindow {
    Q_OBJECT
public:
    FrmUserRatingTable(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();
    void Ok();
    EditableTable& Table() { return *table_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    UserRatingTableEditor editor_;
    QLineEdit* name_;
    EditableTable* table_;
};

}  // namespace rainmere::editors::ui
