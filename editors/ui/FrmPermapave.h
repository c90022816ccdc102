#pragma once
// The porous pavement editor (rules in editors/PermapaveEditor).

#include "editors/PermapaveEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>

class QCheckBox;

namespace rainmere::shell::ui {
class DrawingView;
}

namespace rainmere::editors::ui {

class FrmPermapave : public FacilityWindow {
    Q_OBJECT
public:
    FrmPermapave(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();

private:
    void Ok();
    void CheckDamsClicked();

    PermapaveWorking working_;
    std::array<NumberBox*, 12> boxes_{};
    std::array<QLabel*, 12> labels_{};
    QLineEdit* name_ = nullptr;
    QCheckBox* checkDams_ = nullptr;
    shell::ui::DrawingView* schematic_ = nullptr;  // picture 1 with check dams, 2 without
};

}  // namespace rainmere::editors::ui
