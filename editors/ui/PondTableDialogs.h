#pragma once
// The pond editor's two table dialogs: "Low Orifice Elevation-Discharge Values" (FrmBW)
// and "Pond Elevation-Volume Table " (FrmUserVolume), each over the pond editor's
// working table (rules in editors/PondTableDialogs).

#include "editors/PondEditor.h"
#include "model/ProjectSettings.h"
#include "platform/prompt/Prompter.h"

#include <QDialog>

namespace rainmere::editors::ui {

class EditableTable;

class FrmBW : public QDialog {
    Q_OBJECT
public:
    FrmBW(TailwaterTable& working, ProjectSettings& settings, prompt::Prompter& prompter, QWidget* parent = nullptr);
    EditableTable& Table() { return *table_; }
    void Ok();

private:
    TailwaterTable& working_;
    ProjectSettings& settings_;
    prompt::Prompter& prompter_;
    EditableTable* table_;
};

class FrmUserVolume : public QDialog {
    Q_OBJECT
public:
    FrmUserVolume(ElevationVolumeTable& working, prompt::Prompter& prompter, QWidget* parent = nullptr);
    EditableTable& Table() { return *table_; }
    void Ok();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ElevationVolumeTable& working_;
    prompt::Prompter& prompter_;
    EditableTable* table_;
};

}  // namespace rainmere::editors::ui
