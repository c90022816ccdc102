#pragma once
// The open channel editor (rules in editors/ChannelEditor): the compound section's boxes in
// three columns, the infiltration panel without an effective rate, and the cross-section
// graph drawn from the working copy on opening and on Refresh, with its image written to a
// file the user names.

#include "editors/ChannelEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>

class QChart;
class QGraphicsSimpleTextItem;
class QChartView;
class QLabel;
class QPushButton;
class QRadioButton;

namespace rainmere::shell::ui {
class UiSeams;
}

namespace rainmere::editors::ui {

class InfiltrationPanel;

class FrmEvenrun : public FacilityWindow {
    Q_OBJECT
public:
    FrmEvenrun(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();
    // The save dialog the image export asks; the Qt dialogs unless a test puts its own.
    void SetSeams(shell::ui::UiSeams& seams) { seams_ = &seams; }
    // Draws the section from the working copy; false when it has no drawing.
    bool Refresh();
    // Asks for a file name and writes the graph there; false when cancelled or failed.
    bool ExportImage();

private:
    void Ok();
    void SetCaption();
    void ViewChanged();
    void SectionLeft(int column, int index);
    void InfiltrationBoxLeft(bool conductivity);
    void InfiltrationBoxRefused(bool conductivity, const std::string& message);
    float* WorkingOf(int column, int index);
    void PlaceLabels();

    ChannelWorking working_;
    bool post_ = false;
    // Columns: 0 left overbank (1..5), 1 main channel (1..9), 2 right overbank (1..5).
    std::array<std::array<NumberBox*, 10>, 3> boxes_{};
    InfiltrationPanel* infiltration_ = nullptr;
    QLineEdit* name_ = nullptr;
    QChart* chart_ = nullptr;
    QChartView* graph_ = nullptr;
    QLabel* definitions_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* export_ = nullptr;
    QRadioButton* optGraph_ = nullptr;
    QRadioButton* optDefinitions_ = nullptr;
    std::array<QGraphicsSimpleTextItem*, 8> labels_{};
    shell::ui::UiSeams* seams_ = nullptr;
};

}  // namespace rainmere::editors::ui
