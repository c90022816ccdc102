#pragma once
// What the facility editor windows share on top of the editor frame: numbered boxes with
// their labels, rules and long-form "Invalid" message, the name box, and the OK that
// refuses while a box holds a value its rule refused.

#include "editors/ui/EditorWindow.h"
#include "editors/ui/NumberBox.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace rainmere::editors::ui {

class FacilityWindow : public EditorWindow {
    Q_OBJECT
public:
    FacilityWindow(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);

protected:
    // A box "Name(index)" at `row` of `grid` with its label "LabelName(index)" to its left.
    NumberBox* AddBox(QGridLayout& grid, int row, const QString& name, int index, const QString& label,
                      const char* format, std::function<std::optional<std::string>(float)> rule = {},
                      QLabel** labelOut = nullptr);
    QLineEdit* AddName(QVBoxLayout& layout, const QString& label = "Structure Name");
    // The long-form field message; the focus goes back into the box.
    void ShowInvalid(NumberBox* box, const std::string& message);
    // OK's check of every box: the first that holds a refused value gets the message and
    // the focus; true when all hold.
    bool AllBoxesHold(const std::vector<NumberBox*>& boxes);
    // Ok and Cancel under `layout`, Ok running `ok`.
    void AddButtons(QVBoxLayout& layout, std::function<void()> ok);
    // The accepted-edit steps; `area` also recomputes the area summary.
    void Accept(bool area);
};

}  // namespace rainmere::editors::ui
