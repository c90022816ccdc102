#include "editors/ui/FrmCopy.h"

#include "editors/EditorText.h"
#include "editors/ui/TableDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

FrmCopy::FrmCopy(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent), editor_(project)
{
    setObjectName("frmCopy");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    auto* layout = new QVBoxLayout(this);
    name_ = AddNameBox(*this, *layout);
    auto* label1 = new QLabel("The copy link copies a time series from the upstream link to the downstream link and "
                              "adds it to any existing flow at the downstream link.  Set the link Connection by right "
                              "clicking the link from the network screen.",
                              this);
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    layout->addWidget(label1);
    AddOkCancel(*this, *layout);
    setFixedSize(420, 200);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.NameChanged(text.toStdString());
        setWindowTitle(Qs(editor_.Caption()));
    });
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, [this] {
        editor_.Ok();
        accept();
    });
    connect(findChild<QPushButton*>("CmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCopy::Load()
{
    const std::string box = editor_.Load();
    setWindowTitle(Qs(editor_.Caption()));
    Place();
    name_->setText(Qs(box));
    // setText of an unchanged text raises no change: the caption follows the field.
    editor_.NameChanged(box);
    setWindowTitle(Qs(editor_.Caption()));
}

}  // namespace rainmere::editors::ui
