#pragma once
// The open channel editor (rules in editors/ChannelEditor): the compound section's boxes in
// three columns, the infiltration panel without an effective rate, and the cross-section
// graph drawn from the working copy on opening and on Refresh; while a project file is open,
// every drawing is also written beside the project as a JPEG (ChannelSectionImageName).

#include "editors/ChannelEditor.h"
#include "editors/ui/FacilityWindow.h"

#include <array>

class QChart;
class QGraphicsSimpleTextItem;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
class QPushButton;
class QRadioButton;

namespace rainmere::editors::ui {

class InfiltrationPanel;

class FrmEvenrun : public FacilityWindow {
    Q_OBJECT
public:
    FrmEvenrun(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);
    void Load();
    // Draws the section from the working copy and writes the drawing's image while a project
    // file is open; false when it has no drawing.
    bool Refresh();

private:
    void Ok();
    void SetCaption();
    void ViewChanged();
    void SectionLeft(int column, int index);
    void InfiltrationBoxLeft(bool conductivity);
    void InfiltrationBoxRefused(bool conductivity, const std::string& message);
    float* WorkingOf(int column, int index);
    void PlaceLabels();
    void WriteSectionImage();

    ChannelWorking working_;
    bool post_ = false;
    // Columns: 0 left overbank (1..5), 1 main channel (1..9), 2 right overbank (1..5).
    std::array<std::array<NumberBox*, 10>, 3> boxes_{};
    InfiltrationPanel* infiltration_ = nullptr;
    QLineEdit* name_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* line_ = nullptr;
    QScatterSeries* marks_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QChartView* graph_ = nullptr;
    QWidget* definitions_ = nullptr;  // the definitions sketch
    QPushButton* refresh_ = nullptr;
    QRadioButton* optGraph_ = nullptr;
    QRadioButton* optDefinitions_ = nullptr;
    std::array<QGraphicsSimpleTextItem*, 8> labels_{};
    // A failed image write is said once per opening, not on every Refresh.
    bool imageFailureShown_ = false;
};

}  // namespace rainmere::editors::ui
