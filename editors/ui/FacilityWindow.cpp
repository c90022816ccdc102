#include "editors/ui/FacilityWindow.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/ui/TableDialogs.h"
#include "shell/AreaSummary.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

FacilityWindow::FacilityWindow(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
}

NumberBox* FacilityWindow::AddBox(QGridLayout& grid, int row, const QString& name, int index, const QString& label,
                                  const char* format, std::function<std::optional<std::string>(float)> rule,
                                  QLabel** labelOut)
{
    auto* caption = new QLabel(label, this);
    caption->setObjectName(Indexed("Lbl" + name, index));
    auto* box = new NumberBox(this);
    box->setObjectName(Indexed(name, index));
    box->SetFormat(format);
    box->setFixedWidth(90);
    if (rule)
        box->SetRule(std::move(rule));
    connect(box, &NumberBox::RuleFailed, this,
            [this, box](const QString& message) { ShowInvalid(box, message.toStdString()); });
    grid.addWidget(caption, row, 0);
    grid.addWidget(box, row, 1);
    if (labelOut)
        *labelOut = caption;
    return box;
}

QLineEdit* FacilityWindow::AddName(QVBoxLayout& layout, const QString& label)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label, this);
    caption->setObjectName("Label4");
    auto* name = new QLineEdit(this);
    name->setObjectName("TxtStrName");
    name->setMaxLength(NameLength);
    row->addWidget(caption);
    row->addWidget(name, 1);
    layout.addLayout(row);
    return name;
}

void FacilityWindow::ShowInvalid(NumberBox* box, const std::string& message)
{
    prompter_.Show(LongInvalidText(message), "Invalid", prompt::Icon::Critical);
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

bool FacilityWindow::AllBoxesHold(const std::vector<NumberBox*>& boxes)
{
    for (NumberBox* box : boxes) {
        if (auto message = box->Check()) {
            ShowInvalid(box, *message);
            return false;
        }
    }
    return true;
}

void FacilityWindow::AddButtons(QVBoxLayout& layout, std::function<void()> ok)
{
    AddOkCancel(*this, layout);
    auto* cancel = findChild<QPushButton*>("CmdCancel");
    cancel->setShortcut(Qt::Key_Escape);
    connect(findChild<QPushButton*>("CmdOk"), &QPushButton::clicked, this, std::move(ok));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FacilityWindow::Accept(bool area)
{
    AcceptEdit(project_);
    if (area) {
        shell::PrePostAreaCompute(project_);
        project_.Settings.ReportUptoDate = 0;
    }
    accept();
}

}  // namespace rainmere::editors::ui
