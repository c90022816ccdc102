#pragma once
// The land-segment dialogs over the rules of editors/LandUseEditors.h:
//  - FrmSubbasinArea, "Subbasin Land Use - <name>", modal, from the network editor's
//    "Edit..." on a subbasin;
//  - FrmSubbasinPerlndComponents, "Subbasin Perlnd Components - <name>", modal, from the
//    land-use dialog's "Runoff Components" menu;
//  - FrmHSPFParms, "HSPF Runoff Parameters", modeless, from the scenario window's "..."
//    button beside "Edit HSPF Parameters".

#include "editors/LandUseEditors.h"
#include "editors/ui/LandSegmentGrids.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::editors::ui {

class FrmSubbasinArea : public QDialog {
    Q_OBJECT
public:
    explicit FrmSubbasinArea(Project& project, QWidget* parent = nullptr);
    // The grid goes before the rules it shows.
    ~FrmSubbasinArea() override;

    // Where the opener wants the window's left and top edge (twips).
    int32_t LeftPos = 0;
    int32_t TopPos = 0;
    // Runs after OK has stored the subbasin and recomputed the area totals (the
    // scenario window shows them).
    std::function<void()> AreaTotalsChanged;

    // Fills the window from the subbasin the network editor selected.
    void Load();
    void EditCopy();
    void EditPaste();
    // The "Runoff Components" menu: the component dialog, modal.
    void ShowComponents();
    // Seam of the tests: runs the component dialog instead of exec() when set.
    std::function<void(QDialog&)> RunComponents;

    SubbasinAreaEditor& Rules() { return editor_; }
    SubArea& Grid() { return *SubArea1_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Ok();

    Project& project_;
    SubbasinAreaEditor editor_;
    QLineEdit* TxtSubName_;
    SubArea* SubArea1_;
    QCheckBox* chkHideZeroInput_;
};

class FrmSubbasinPerlndComponents : public QDialog {
    Q_OBJECT
public:
    FrmSubbasinPerlndComponents(Project& project, ComponentsWork& work, QWidget* parent = nullptr);
    ~FrmSubbasinPerlndComponents() override;
    void Load();
    RunoffComponentsEditor& Rules() { return editor_; }
    PerlndComponents& Grid() { return *PerlndComponents1_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    RunoffComponentsEditor editor_;
    PerlndComponents* PerlndComponents1_;
};

class FrmHSPFParms : public QWidget {
    Q_OBJECT
public:
    FrmHSPFParms(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    ~FrmHSPFParms() override;
    void Load();
    HSPFParmsEditor& Rules() { return editor_; }
    HSPFParms& Grid() { return *HSPFParms1_; }

private:
    void Ok();

    prompt::Prompter& prompter_;
    HSPFParmsEditor editor_;
    QLineEdit* TxtScaleEvap_;
    HSPFParms* HSPFParms1_;
};

}  // namespace rainmere::editors::ui
