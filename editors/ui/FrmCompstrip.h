#pragma once
// The compost-amended filter strip editor (rules in editors/CompstripEditor).

#include "editors/CompstripEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>

class QCheckBox;

namespace rainmere::editors::ui {

class FrmCompstrip : public FacilityWindow {
    Q_OBJECT
public:
    FrmCompstrip(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();

private:
    void Ok();
    void SetCaption();

    CompstripWorking working_;
    std::array<NumberBox*, 11> boxes_{};
    std::array<QLabel*, 11> labels_{};
    QLineEdit* name_ = nullptr;
    QCheckBox* pptEvap_ = nullptr;
};

}  // namespace rainmere::editors::ui
