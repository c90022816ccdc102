#include "report/ui/FrmReport.h"

#include "report/ui/TextDocument.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace rainmere::report::ui {

namespace {
// 15 twips make one pixel.
constexpr int WindowWidth = 11025 / 15;
constexpr int WindowHeight = 7845 / 15;
constexpr int ReportHeight = 6480 / 15;
}  // namespace

FrmReport::FrmReport(Project& project, prompt::Prompter& prompter, std::function<OleDate()> now, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      logic_(project, prompter, std::move(now))
{
    setObjectName("FrmReport");
    setWindowTitle("Summary Report");
    setAttribute(Qt::WA_DeleteOnClose);

    txtReport_ = new QTextEdit(this);
    txtReport_->setObjectName("TxtReport");
    txtReport_->setAcceptRichText(true);
    txtReport_->setLineWrapMode(QTextEdit::NoWrap);
    txtReport_->setMinimumHeight(ReportHeight);

    auto* options = new QGroupBox("Report Output Level", this);
    options->setObjectName("FrmReportOptions");
    QFont bold = options->font();
    bold.setBold(true);
    options->setFont(bold);
    auto* optionsLayout = new QVBoxLayout(options);
    const char* captions[] = {"Minimal Output (Compliance Statistics Only)",
                              "Moderate Output (Includes Stats at All Locations)",
                              "Full Output (Includes Stat Tables,  Hydraulic Rating Tables)"};
    QFont plain = font();
    plain.setBold(false);  // the frame's caption alone is bold
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(captions[i], options);
        button->setObjectName(QString("OptReportOutput%1").arg(i + 1));
        button->setFont(plain);
        optionsLayout->addWidget(button);
        optReportOutput_[static_cast<std::size_t>(i)] = button;
        connect(button, &QRadioButton::clicked, this,
                [this, i] { logic_.OptReportOutputClick(static_cast<std::int16_t>(i + 1)); });
    }

    chkFlowDurOutput_ = new QCheckBox("Include Flow Duration Compliance Statistics", this);
    chkFlowDurOutput_->setObjectName("chkFlowDurOutput");
    chkLIDDurOutput_ = new QCheckBox("Include LID Duration Compliance Statistics", this);
    chkLIDDurOutput_->setObjectName("chkLIDDurOutput");
    auto* checks = new QVBoxLayout;
    checks->addStretch();
    checks->addWidget(chkFlowDurOutput_);
    checks->addWidget(chkLIDDurOutput_);
    checks->addStretch();

    auto* refresh = new QPushButton("Refresh", this);
    refresh->setObjectName("CmdRefresh");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("CmdClose");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(refresh);
    buttons->addWidget(close);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(options, 5);
    bottom->addLayout(checks, 4);
    bottom->addLayout(buttons, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 6);
    layout->addWidget(txtReport_, 1);
    layout->addLayout(bottom);

    // Load: the stored choices, then the report. A stored level outside 1 to 3 selects
    // no button.
    const std::int16_t level = logic_.ReportOutputLevel();
    if (level >= 1 && level <= 3)
        optReportOutput_[static_cast<std::size_t>(level - 1)]->setChecked(true);
    chkFlowDurOutput_->setChecked(logic_.ReportFlowDurOutput() == 1);
    chkLIDDurOutput_->setChecked(logic_.ReportLIDDurOutput() == 1);
    connect(chkFlowDurOutput_, &QCheckBox::toggled, this,
            [this](bool on) { logic_.ChkFlowDurOutputClick(on ? 1 : 0); });
    connect(chkLIDDurOutput_, &QCheckBox::toggled, this, [this](bool on) { logic_.ChkLIDDurOutputClick(on ? 1 : 0); });
    connect(refresh, &QPushButton::clicked, this, &FrmReport::CmdRefreshClick);
    connect(close, &QPushButton::clicked, this, &FrmReport::CmdCloseClick);

    ShowDocument();
    CreateReport();

    const QSize hint = sizeHint();
    setFixedSize(std::max(WindowWidth, hint.width()), std::max(WindowHeight, hint.height()));
}

void FrmReport::CreateReport()
{
    std::int16_t ierror = 0;
    if (logic_.CreateReport(ierror))
        ShowDocument();
}

void FrmReport::ShowDocument()
{
    FillTextDocument(logic_.Document(), *txtReport_->document());
    txtReport_->moveCursor(QTextCursor::Start);
}

void FrmReport::CmdRefreshClick()
{
    if (logic_.ConfirmRefresh(txtReport_->document()->isModified()))
        CreateReport();
}

void FrmReport::CmdCloseClick()
{
    close();
}

void FrmReport::closeEvent(QCloseEvent* event)
{
    QTextDocument* document = txtReport_->document();
    if (!logic_.ConfirmClose(document->isModified(), [document] { return FromTextDocument(*document); })) {
        event->ignore();
        return;
    }
    event->accept();
}

bool FrmReport::HasSelection() const
{
    return txtReport_->textCursor().hasSelection();
}

void FrmReport::Print(QPrinter& printer, bool selectionOnly)
{
    // Nothing selected prints the whole report.
    printer.setPrintRange(selectionOnly && HasSelection() ? QPrinter::Selection : QPrinter::AllPages);
    txtReport_->print(&printer);
}

}  // namespace rainmere::report::ui
