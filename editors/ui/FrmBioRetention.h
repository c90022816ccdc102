#pragma once
// The older bioretention editor window: two tabs over the rules of
// editors/BioretentionEditor. The window shows the BioForm the rules give when it
// opens, keeps the enabled states of the underdrain inputs, and on OK hands the rules
// the BioForm it shows.

#include "editors/BioretentionEditor.h"
#include "editors/ui/EditorWindow.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace rainmere::editors::ui {

class HydraulicStructures;
class NumberBox;

class FrmBioRetention : public EditorWindow {
    Q_OBJECT
public:
    FrmBioRetention(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);

    void Load();
    // What the window shows, as OK reads it.
    BioForm Form() const;
    BioretentionEditor& Editor() { return editor_; }
    HydraulicStructures& Row(int row) { return *rows_[BioForm::RowIndex(row)]; }
    NumberBox& Geom(int i) { return *geom_[static_cast<std::size_t>(i)]; }

    void OkClicked();
    void CancelClicked();

private:
    QWidget* BuildGeometryTab();
    QWidget* BuildOutletTab();
    // The focused box whose rule fails stops OK and Cancel; its message is shown unless
    // leaving it just showed it.
    bool BlockedByFocusedBox();
    void ShowRule(NumberBox* box, const std::string& message);
    void UnderdrainSwitches();

    BioretentionEditor editor_;
    QTabWidget* tabs_;
    QLineEdit* name_;
    std::array<NumberBox*, BioBoxCount + 1> geom_{};  // [1..14]
    QRadioButton *optBottomandSides_, *optBottomOnly_;
    std::array<HydraulicStructures*, 3> rows_{};
    QCheckBox *chkUnderdrain_, *chkUnderdrainOrifice_;
    QLabel *lblOrificeEl_, *lblOrificeDiameter_;
    NumberBox* lastFailed_ = nullptr;
};

}  // namespace rainmere::editors::ui
