#pragma once
// The filter strip editor (rules in editors/FilterStripEditor).

#include "editors/FilterStripEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>
#include <optional>

class QCheckBox;

namespace rainmere::editors::ui {

class InfiltrationPanel;

class FrmFilterStrip : public FacilityWindow {
    Q_OBJECT
public:
    FrmFilterStrip(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();

private:
    void Ok();
    void SetCaption();
    void ReadBoxes();
    void UpdateEffectiveInfiltration();
    void UpdateWQMinWidths();

    FilterStripWorking working_;
    std::optional<TreatmentFlows> flows_;
    std::array<NumberBox*, 9> boxes_{};
    QLineEdit* name_ = nullptr;
    QCheckBox* pptEvap_ = nullptr;
    InfiltrationPanel* panel_ = nullptr;
    QLabel* online_ = nullptr;
    QLabel* offline_ = nullptr;
    QLabel* notComputed_ = nullptr;
    QLabel* parmErr_ = nullptr;
};

}  // namespace rainmere::editors::ui
