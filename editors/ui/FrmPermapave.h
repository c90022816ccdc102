#pragma once
// The porous pavement editor (rules in editors/PermapaveEditor).

#include "editors/PermapaveEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>

class QCheckBox;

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
    QLabel* schematic_ = nullptr;
};

}  // namespace rainmere::editors::ui
