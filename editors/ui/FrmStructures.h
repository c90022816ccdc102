#pragma once
// The pond and vault editor window: five tabs over the rules of editors/PondEditor. The
// window shows the PondForm the rules give when it opens, keeps the enabled states of
// its option panels, shows the derived values (bottom area, volumes, effective
// infiltration rate), opens the tailwater and elevation-volume dialogs, and on OK hands
// the rules the PondForm it shows.

#include "editors/PondEditor.h"
#include "editors/ui/EditorWindow.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace rainmere::editors::ui {

class HydraulicStructures;
class NumberBox;

class FrmStructures : public EditorWindow {
    Q_OBJECT
public:
    FrmStructures(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);

    void Load();
    // What the window shows, as OK reads it.
    PondForm Form() const;
    PondEditor& Editor() { return editor_; }
    HydraulicStructures& Row(int row) { return *rows_[static_cast<std::size_t>(row - FirstDeviceRow)]; }
    NumberBox& Geom(int i) { return *geom_[static_cast<std::size_t>(i - 1)]; }

    void OkClicked();
    void CancelClicked();
    void VolumeCompute();
    void UpdateEffectiveInfiltration();

private:
    QWidget* BuildGeometryTab();
    QWidget* BuildOutletTab();
    QWidget* BuildInfiltrationTab();
    QWidget* BuildOptimiserTab();
    QWidget* BuildSandFilterTab();
    NumberBox* Box(const QString& name, const char* format, QWidget* parent);
    // The first box with a rule that fails; its message is shown unless it was just shown.
    bool BlockedByFieldRule();
    void ShowRule(NumberBox* box, const QString& message);

    void GeometryMode();                  // OptPrismaticVolume / OptUserVol clicks
    void DesignInfiltrationOptions();     // H1 to H5
    void OptimiserInfiltrationOptions();  // O1 to O5
    void PondType();                      // OptDetention / OptInfilt clicks
    void SandFilterSwitch();

    PondEditor editor_;
    QTabWidget* tabs_;
    QLineEdit* name_;
    std::array<NumberBox*, 8> geom_{};
    QRadioButton *optPrismatic_, *optUserVol_;
    std::array<QLabel*, 5> lblPrismatic_{};
    QLabel *lblArea_, *lblBottomArea_, *lblVol_, *lblVol1_, *lblVolRiser_, *lblVol2_, *lblVolPond_;
    QPushButton* cmdUserVolume_;
    QLabel* lblUserVolume_;
    QPushButton* cmdTailwater_;
    std::array<HydraulicStructures*, DeviceRowCount> rows_{};
    // Infiltration, design set.
    QRadioButton *optMoundingInfilt_, *optConstantInfilt_, *optMoundingHydGrad_, *optUserHydGrad_;
    QCheckBox *chkHydGradUserMass_, *chkInfiltBioFoul_, *chkInfiltMaintenance_;
    std::array<NumberBox*, 4> infilt_{};
    QLabel *lblKsat_, *lblDepthWT_, *lblUserHydGrad_, *lblInfiltEffective1_, *lblInfiltEffective_, *lblinfiltconst_;
    // Optimiser.
    QGroupBox *framOptTypeofPond_, *framOptQuickFull_, *framOptInfo_;
    QLabel* lblOptimizeMessage_;
    QRadioButton *optDetention_, *optInfilt_, *optQuick_, *optFull_;
    std::array<NumberBox*, 12> opt_{};
    QLabel *lblLowOrifice_, *lblKSatOpt_, *lblDepthWTOpt_, *lblUserHydGradOPT_, *lblinfiltconstOpt_;
    QRadioButton *optMoundingInfiltOpt_, *optConstantInfiltOpt_, *optMoundingHydGradOPT_, *optUserHydGradOPT_;
    QCheckBox *chkHydGradUserMassOpt_, *chkInfiltBioFoulOpt_, *chkInfiltMaintenanceOpt_;
    // Sand filter.
    QCheckBox* chkSandFilter_;
    QGroupBox* framSandFilter_;
    std::array<NumberBox*, 4> filt_{};
    NumberBox* lastFailed_ = nullptr;
};

}  // namespace rainmere::editors::ui
