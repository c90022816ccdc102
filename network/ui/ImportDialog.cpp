#include "network/ui/ImportDialog.h"

#include "network/NetworkImport.h"
#include "network/ui/NetworkWindow.h"

#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rainmere::network::ui {

ImportDialog::ImportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("ImportDialog");
    setWindowTitle("Import");
    csv_ = new QRadioButton("Subbasins from a comma-separated file (*.csv)", this);
    csv_->setObjectName("optImportCSV");
    csv_->setChecked(true);
    project_ = new QRadioButton("Subbasins and links from a Rainmere project (*.rnm)", this);
    project_->setObjectName("optImportRainmere");
    scenario_ = new QComboBox(this);
    scenario_->setObjectName("cmboImportScenario");
    scenario_->addItem("Scenario 1 (Predeveloped)", 1);
    scenario_->addItem("Scenario 2 (Post Developed)", 2);
    scenario_->setCurrentIndex(1);
    scenario_->setEnabled(false);
    connect(project_, &QRadioButton::toggled, scenario_, &QComboBox::setEnabled);
    auto* format = new QLabel(
        "The file's first line is the header: \"ID\" or \"Name\" (or \"ID\" then \"Name\"), then one column "
        "per land type, named as the land-use grid shows it. Each further line is one subbasin with its areas "
        "in acres, written with a decimal point.",
        this);
    format->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(csv_);
    layout->addWidget(format);
    layout->addWidget(project_);
    layout->addWidget(scenario_);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

ImportChoice ImportDialog::Choice() const
{
    return ImportChoice{project_->isChecked(), static_cast<int16_t>(scenario_->currentData().toInt())};
}

void NetworkWindow::ImportSubbasins()
{
    std::optional<ImportChoice> choice;
    if (importChoice) {
        choice = importChoice(this);
    } else {
        ImportDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            choice = dialog.Choice();
    }
    if (!choice)
        return;
    if (choice->project)
        ImportRainmere(choice->sourceScenario);
    else
        ImportSubbasinCSV();
}

QString NetworkWindow::AskImportFile(const QString& caption, const QString& filter)
{
    if (cdlSubbasinImport)
        return cdlSubbasinImport(this, caption, filter);
    return QFileDialog::getOpenFileName(this, caption, ImportStartFolder(), filter);
}

QString NetworkWindow::ImportStartFolder() const
{
    return QString::fromStdString(ImportFolder ? ImportFolder() : context_.project.Settings.DataDir);
}

void NetworkWindow::ShowImportReport(const ImportReport& report, const char* title)
{
    const bool trouble = report.Refused || !report.Rejected.empty();
    context_.prompter.Show(report.Text(), title, trouble ? prompt::Icon::Exclamation : prompt::Icon::Information);
}

void NetworkWindow::ImportSubbasinCSV()
{
    const QString path = AskImportFile("Import Subbasins", SubbasinImportFilter);
    if (path.isEmpty())
        return;
    ShowImportReport(network::ImportSubbasinCSV(editor_, path.toStdString()), SubbasinImportTitle);
}

void NetworkWindow::ImportRainmere(int16_t sourceScenario)
{
    const QString path = AskImportFile("Import Rainmere Project", "Rainmere Files (*.rnm)");
    if (path.isEmpty())
        return;
    ShowImportReport(network::ImportRainmere(editor_, path.toStdString(), sourceScenario), ProjectImportTitle);
}

}  // namespace rainmere::network::ui
