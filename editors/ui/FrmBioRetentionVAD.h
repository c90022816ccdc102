#pragma once
// The layered bioretention editor window: two tabs over the rules of
// editors/BioretentionVADEditor. It shows the VadForm the rules give when it opens,
// forwards a soil chosen in a layer's list, keeps the underdrain boxes enabled with
// their switch, refuses to leave a geometry box whose rule fails, opens the schematic
// page through the desktop's viewer, and on OK hands the rules the VadForm it shows.

#include "editors/BioretentionVADEditor.h"
#include "editors/ui/EditorWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace rainmere::shell::ui {
class UiSeams;
}

namespace rainmere::editors::ui {

class HydraulicStructures;
class NumberBox;

class FrmBioRetentionVAD : public EditorWindow {
    Q_OBJECT
public:
    FrmBioRetentionVAD(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    // Where the schematic is opened (the desktop's viewer unless a test sets another).
    void SetSeams(shell::ui::UiSeams& seams) { seams_ = &seams; }

    void Load();
    // What the window shows, as OK reads it.
    VadForm Form() const;
    BioretentionVADEditor& Editor() { return editor_; }
    HydraulicStructures& Row(int row) { return *rows_[VadForm::RowSlot(row)]; }
    NumberBox& Geom(int i) { return *geom_[static_cast<std::size_t>(i)]; }

    void OkClicked();
    void CancelClicked();
    // The schematic page: true when the viewer took it.
    bool ShowSchematic();

private:
    QWidget* BuildGeometryTab();
    QWidget* BuildOutletTab();
    NumberBox* Box(const QString& name, const char* format, QWidget* parent);
    void ShowRule(NumberBox* box, const QString& message);
    // The box whose rule failed when it was left, while it still fails.
    bool BlockedByFieldRule();
    void SoilChosen(int layer);
    void ShowLayer(int layer);
    void UnderdrainSwitch();

    BioretentionVADEditor editor_;
    shell::ui::UiSeams* seams_;
    QTabWidget* tabs_;
    QLineEdit* name_;
    std::array<NumberBox*, 10> geom_{};  // TxtPondGeom(1..9) at [1..9]
    std::array<NumberBox*, VadLayers> thickness_{};
    std::array<QComboBox*, VadLayers> soil_{};
    std::array<QLabel*, VadLayers> property_{};
    std::array<QRadioButton*, 3> kSat_{};
    QCheckBox *chkLayer3Sloping_, *chkSideSlopeInfilt_, *chkUnderdrain_;
    NumberBox* nativeInfilt_;
    std::array<HydraulicStructures*, 3> rows_{};
    std::array<NumberBox*, 3> underdrain_{};
    std::array<QLabel*, 3> underdrainLabels_{};
    NumberBox* lastFailed_ = nullptr;
};

}  // namespace rainmere::editors::ui
