#include "editors/ui/PondTableDialogs.h"

#include "editors/PondTableDialogs.h"
#include "editors/ui/EditableTable.h"
#include "editors/ui/TableDialogs.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

FrmBW::FrmBW(TailwaterTable& working, ProjectSettings& settings, prompt::Prompter& prompter, QWidget* parent)
    : QDialog(parent), working_(working), settings_(settings), prompter_(prompter)
{
    setObjectName("FrmBW");
    setWindowTitle("Low Orifice Elevation-Discharge Values");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    auto* layout = new QVBoxLayout(this);
    table_ = new EditableTable(BWTableSpec(), this);
    table_->setObjectName("BWTable1");
    layout->addWidget(table_, 1);
    AddOkCancel(*this, *layout);
    AddEditMenu(*this, *layout, *table_, false);
    resize(300, 420);
    int32_t rows = working_.NumberTailwater;
    const std::array<std::span<const float>, 2> columns{working_.StageTailwater, working_.DischargeTailwater};
    table_->Set(rows, columns);
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, &FrmBW::Ok);
    connect(findChild<QPushButton*>("CmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
}

void FrmBW::Ok()
{
    TailwaterTable grid = working_;
    const std::array<std::span<float>, 2> columns{grid.StageTailwater, grid.DischargeTailwater};
    grid.NumberTailwater = table_->Get(columns);
    if (AcceptTailwaterTable(working_, grid, settings_, prompter_))
        accept();
}

FrmUserVolume::FrmUserVolume(ElevationVolumeTable& working, prompt::Prompter& prompter, QWidget* parent)
    : QDialog(parent), working_(working), prompter_(prompter)
{
    setObjectName("FrmUserVolume");
    setWindowTitle("Pond Elevation-Volume Table ");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    auto* layout = new QVBoxLayout(this);
    table_ = new EditableTable(UserVolumeSpec(), this);
    table_->setObjectName("UserVolume1");
    layout->addWidget(table_, 1);
    AddOkCancel(*this, *layout);
    AddEditMenu(*this, *layout, *table_, true);
    resize(420, 460);
    int32_t rows = working_.NumberUserVolume;
    // Grid columns: stage, surface area, volume.
    const std::array<std::span<const float>, 3> columns{working_.StageUserVolume, working_.UserSurfArea,
                                                        working_.UserVolume};
    table_->Set(rows, columns);
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, &FrmUserVolume::Ok);
    connect(findChild<QPushButton*>("CmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
}

void FrmUserVolume::Ok()
{
    ElevationVolumeTable grid = working_;
    const std::array<std::span<float>, 3> columns{grid.StageUserVolume, grid.UserSurfArea, grid.UserVolume};
    grid.NumberUserVolume = table_->Get(columns);
    if (AcceptVolumeTable(working_, grid, prompter_))
        accept();
}

void FrmUserVolume::keyPressEvent(QKeyEvent* event)
{
    // The Escape key does not press Cancel here.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace rainmere::editors::ui
