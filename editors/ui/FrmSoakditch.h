#pragma once
// The infiltration trench editor (rules in editors/TrenchEditor): trench geometry, the
// infiltration panel with the effective rate, and on the post-developed scenario the
// optimiser's start values.

#include "editors/TrenchEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>

class QGroupBox;
class QVBoxLayout;
class QRadioButton;

namespace rainmere::editors::ui {

class InfiltrationPanel;

class FrmSoakditch : public FacilityWindow {
    Q_OBJECT
public:
    FrmSoakditch(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();

private:
    struct Panel {
        std::array<NumberBox*, TrenchBoxes + 1> boxes{};
        InfiltrationPanel* infiltration = nullptr;
        QGroupBox* ditchFrame = nullptr;
        QRadioButton* sideSlope = nullptr;
        QRadioButton* ditch = nullptr;
    };
    QWidget* BuildGeometry(Panel& panel, bool optimiser, QWidget* parent, QVBoxLayout& layout);
    void Ok();
    void SetCaption();
    void UpdateEffectiveInfiltration();
    void TypeChanged();
    void ReadPanel(const Panel& panel, TrenchPanel& values) const;

    TrenchWorking working_;
    bool post_ = false;
    Panel device_;
    Panel optimiser_;
    QLineEdit* name_ = nullptr;
    QWidget* optimiserInputs_ = nullptr;
    QLabel* optimizeMessage_ = nullptr;
    QRadioButton* optLength_ = nullptr;
    QRadioButton* optWidth_ = nullptr;
    QRadioButton* optDepth_ = nullptr;
    bool codeTouched_ = false;
    QWidget* picSideslope_ = nullptr;  // the two trench types, one shown at a time
    QWidget* picStandard_ = nullptr;
};

}  // namespace rainmere::editors::ui
