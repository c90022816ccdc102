#pragma once
// "Wetland Flow Impact Calculator": one link series of each network and the command that
// compares them (statistics/WetlandImpact.h); the output goes to the project report.

#include "statistics/StatsFrame.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace rainmere::statistics::ui {

class FrmWetlandHydroperiod : public QDialog {
    Q_OBJECT
public:
    FrmWetlandHydroperiod(StatsContext& context, QWidget* parent = nullptr);

    void LoadWetlandLinksPre();
    void LoadWetlandLinksPost();

private:
    void Compute();

    StatsContext& context_;
    QComboBox* pre_;
    QComboBox* post_;
    QLabel* status_;
};

}  // namespace rainmere::statistics::ui
