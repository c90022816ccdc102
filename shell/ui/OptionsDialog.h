#pragma once
// The options dialog `frmOptions` over OptionsSettings: data folder, structure minimum
// sizes, conductivity units, LID duration criterion and the log-Pearson switch.

#include "shell/OptionsSettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTreeView;

namespace rainmere::shell::ui {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter,
                  QWidget* parent = nullptr);

    OptionsSettings& Logic() { return logic_; }
    // Apply: the controls into the logic, then its Apply.
    OptionsStore Apply();

private:
    void ShowLogic();
    void ShowFolder();

    OptionsSettings logic_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* drive_ = nullptr;
    QTreeView* folders_ = nullptr;
    QFileSystemModel* folderModel_ = nullptr;
    QCheckBox* warn_ = nullptr;
    std::array<QLineEdit*, 2> minParm_{};
    QRadioButton* inhr_ = nullptr;
    QRadioButton* ftday_ = nullptr;
    QRadioButton* vuriraz_ = nullptr;
    QRadioButton* kelu_ = nullptr;
    QRadioButton* lp3On_ = nullptr;
    QRadioButton* lp3Off_ = nullptr;
};

}  // namespace rainmere::shell::ui
