#include "statistics/ui/FrmWetlandHydroperiod.h"

#include "statistics/WetlandImpact.h"
#include "statistics/ui/BoldLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace rainmere::statistics::ui {

namespace {

void Fill(QComboBox* list, const RainmereClass& scenario, const std::string& stored)
{
    list->clear();
    const std::vector<std::string> entries = WetlandEntries(scenario);
    for (const std::string& entry : entries)
        list->addItem(QString::fromStdString(entry));
    const auto selected = StoredEntry(scenario, entries, stored);
    list->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
}

std::optional<std::string> Selection(const QComboBox* list)
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentText().toStdString();
}

}  // namespace

FrmWetlandHydroperiod::FrmWetlandHydroperiod(StatsContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context), pre_(new QComboBox), post_(new QComboBox), status_(Bold("Computing Analysis, Please Wait..."))
{
    setObjectName("frmWetlandHydroperiod");
    setWindowTitle("Wetland Flow Impact Calculator");
    pre_->setObjectName("CmboHydroPerPredeveloped");
    post_->setObjectName("CmboHydroPerDeveloped");
    status_->setObjectName("lblStatus");
    status_->hide();
    auto* compute = new QPushButton("...");
    compute->setObjectName("CmdWetlandHydroperiod");
    compute->setFixedWidth(30);
    auto* close = new QPushButton("Close");
    close->setObjectName("CmdClose");

    auto* layout = new QGridLayout(this);
    layout->addWidget(Bold("Predeveloped Wetland Inflow Link:"), 0, 0, 1, 3);
    layout->addWidget(pre_, 1, 0, 1, 3);
    layout->addWidget(Bold("Post-Developed Wetland Inflow Link:"), 2, 0, 1, 3);
    layout->addWidget(post_, 3, 0, 1, 3);
    layout->addWidget(compute, 4, 0);
    layout->addWidget(Bold("Compute Wetland Flow Impact Statistics"), 4, 1, 1, 2);
    layout->addWidget(Bold("(Output Presented in Project Report)"), 5, 1, 1, 2);
    layout->addWidget(close, 6, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(status_, 6, 2, Qt::AlignRight);
    setMinimumWidth(5595 / 15);
    connect(compute, &QPushButton::clicked, this, &FrmWetlandHydroperiod::Compute);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::close);

    LoadWetlandLinksPre();
    LoadWetlandLinksPost();
}

void FrmWetlandHydroperiod::LoadWetlandLinksPre()
{
    Fill(pre_, context_.project.ProjectScenarios(1), context_.project.WetlandResults.WH_DescrPre);
}

void FrmWetlandHydroperiod::LoadWetlandLinksPost()
{
    Fill(post_, context_.project.ProjectScenarios(2), context_.project.WetlandResults.WH_DescrPost);
}

void FrmWetlandHydroperiod::Compute()
{
    const bool routed = context_.project.ProjectScenarios(2).SimUpdateStatus >= 3;
    if (routed) {
        status_->setText("Computing Analysis, Please Wait...");
        status_->show();
        repaint();
    }
    const WetlandOutcome outcome = RunWetlandCommand(context_, Selection(pre_), Selection(post_));
    if (!outcome.ran)
        return;
    status_->setVisible(outcome.showStatus);
    status_->setText(QString::fromStdString(outcome.statusText));
}

}  // namespace rainmere::statistics::ui
