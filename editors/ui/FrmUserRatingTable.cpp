#include "editors/ui/FrmUserRatingTable.h"

#include "editors/EditorText.h"
#include "editors/ui/EditableTable.h"
#include "editors/ui/TableDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

FrmUserRatingTable::FrmUserRatingTable(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent), editor_(project, prompter)
{
    setObjectName("frmUserRatingTable");
    setWindowTitle("User Defined Rating Table");
    auto* layout = new QVBoxLayout(Body());
    name_ = AddNameBox(*this, *layout);
    table_ = new EditableTable(RouteTableSpec(), this);
    table_->setObjectName("RouteTable1");
    layout->addWidget(table_, 1);
    AddOkCancel(*this, *layout);
    AddEditMenu(*this, *layout, *table_, true);
    resize(560, 480);
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, &FrmUserRatingTable::Ok);
    connect(findChild<QPushButton*>("CmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
}

void FrmUserRatingTable::Load()
{
    Place();
    name_->setText(Qs(editor_.Load()));
    int32_t rows = editor_.UserRows;
    const std::array<std::span<const float>, 5> columns{editor_.UserDepth, editor_.UserArea, editor_.UserVolume,
                                                        editor_.UserQ, editor_.UserInfiltQ};
    table_->Set(rows, columns);
}

void FrmUserRatingTable::Ok()
{
    const std::array<std::span<float>, 5> columns{editor_.UserDepth, editor_.UserArea, editor_.UserVolume,
                                                  editor_.UserQ, editor_.UserInfiltQ};
    editor_.UserRows = static_cast<int16_t>(table_->Get(columns));
    if (editor_.Ok(name_->text().toStdString()))
        accept();
}

}  // namespace rainmere::editors::ui

namespace rainmere::editors::ui {

void FrmUserRatingTable::keyPressEvent(QKeyEvent* event)
{
    // The Escape key does not press Cancel here.
    if (event->key() == Qt::Key_Escape)
        return;
    EditorWindow::keyPressEvent(event);
}

}  // namespace rainmere::editors::ui
