#pragma once
// The porous pavement editor (rules in editors/PermapaveEditor).

#include "editors/PermapaveEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Ok();
    void CheckDamsClicked();
    // The messages of the stored values that break their boxes' rules, once the window is up.
    void TellBrokenRules();

    PermapaveWorking working_;
    std::array<NumberBox*, 12> boxes_{};
    std::array<QLabel*, 12> labels_{};
    QLineEdit* name_ = nullptr;
    QCheckBox* checkDams_ = nullptr;
    shell::ui::DrawingView* schematic_ = nullptr;            // picture 1 with check dams, 2 without
    std::vector<std::pair<int, std::string>> brokenAtLoad_;  // told once the window is up
};

}  // namespace rainmere::editors::ui
