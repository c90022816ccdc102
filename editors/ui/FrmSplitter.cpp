#include "editors/ui/FrmSplitter.h"

#include "editors/EditorText.h"
#include "editors/ui/EditableTable.h"
#include "editors/ui/TableDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

FrmSplitter::FrmSplitter(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent), editor_(project, prompter)
{
    setObjectName("FrmSplitter");
    setWindowTitle("Flow Splitter  ");
    auto* layout = new QVBoxLayout(Body());
    name_ = AddNameBox(*this, *layout);
    auto* label2 = new QLabel("(All Values in first row must be zero)", this);
    label2->setObjectName("Label2");
    table_ = new EditableTable(SplitterSpec(), this);
    table_->setObjectName("Splitter1");
    layout->addWidget(label2);
    layout->addWidget(table_, 1);
    AddOkCancel(*this, *layout);
    AddEditMenu(*this, *layout, *table_, true);
    resize(440, 560);

    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.NameChanged(text.toStdString());
        setWindowTitle(Qs(editor_.Caption()));
    });
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        const QString trimmed = Qs(editor_.BoxName());
        if (name_->text() != trimmed)
            name_->setText(trimmed);
    });
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, &FrmSplitter::Ok);
    connect(findChild<QPushButton*>("CmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSplitter::Load()
{
    Place();
    editor_.Load();
    int32_t rows = editor_.SpltRows;
    const std::array<std::span<const float>, 3> columns{editor_.Splt_Inflow, editor_.Splt_Outflow1,
                                                        editor_.Splt_Outflow2};
    table_->Set(rows, columns);
    name_->setText(Qs(editor_.BoxName()));
    setWindowTitle(Qs(editor_.Caption()));
}

void FrmSplitter::Ok()
{
    const std::array<std::span<float>, 3> columns{editor_.Splt_Inflow, editor_.Splt_Outflow1, editor_.Splt_Outflow2};
    editor_.SpltRows = table_->Get(columns);
    if (editor_.Ok())
        accept();
}

}  // namespace rainmere::editors::ui
