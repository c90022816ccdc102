#include "statistics/ui/FrmSeasonalFrqDurSettings.h"

#include "platform/prompt/Prompter.h"
#include "statistics/ui/BoldLabel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rainmere::statistics::ui {

namespace {

QLineEdit* DateBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setInputMask("99/99;_");
    box->setFixedWidth(60);
    return box;
}

QString MonthDay(int16_t month, int16_t day)
{
    return QString("%1/%2").arg(month, 2, 10, QChar('0')).arg(day, 2, 10, QChar('0'));
}

void ReadMonthDay(const QLineEdit* box, int16_t& month, int16_t& day)
{
    const QString text = box->displayText();
    month = static_cast<int16_t>(text.mid(0, 2).toInt());
    day = static_cast<int16_t>(text.mid(3, 2).toInt());
}

}  // namespace

SeasonFrqDur::SeasonFrqDur(prompt::Prompter& prompter, QWidget* parent)
    : QWidget(parent), prompter_(prompter), enable_(new QCheckBox), start_(DateBox("txtStartDate")),
      end_(DateBox("txtEndDate"))
{
    enable_->setObjectName("chkEnable");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(enable_);
    layout->addSpacing(40);
    layout->addWidget(start_);
    layout->addSpacing(40);
    layout->addWidget(end_);
    layout->addStretch();
    start_->installEventFilter(this);
    end_->installEventFilter(this);
    // The check box keeps its place when hidden, so the boxes of every row line up.
    QSizePolicy policy = enable_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    enable_->setSizePolicy(policy);
}

void SeasonFrqDur::SetCheckVisible(bool visible)
{
    enable_->setVisible(visible);
}

void SeasonFrqDur::SetChkEnable(int16_t enable)
{
    enable_->setChecked(enable != 0);
}

int16_t SeasonFrqDur::GetChkEnable() const
{
    return enable_->isChecked() ? 1 : 0;
}

void SeasonFrqDur::SetStartDate(int16_t month, int16_t day)
{
    start_->setText(MonthDay(month, day));
}

void SeasonFrqDur::GetStartDate(int16_t& month, int16_t& day) const
{
    ReadMonthDay(start_, month, day);
}

void SeasonFrqDur::SetEndDate(int16_t month, int16_t day)
{
    end_->setText(MonthDay(month, day));
}

void SeasonFrqDur::GetEndDate(int16_t& month, int16_t& day) const
{
    ReadMonthDay(end_, month, day);
}

void SeasonFrqDur::EnableControl(bool enable)
{
    enable_->setEnabled(enable);
    start_->setEnabled(enable);
    end_->setEnabled(enable);
}

std::string SeasonFrqDur::StartText() const
{
    return start_->displayText().toStdString();
}

std::string SeasonFrqDur::EndText() const
{
    return end_->displayText().toStdString();
}

bool SeasonFrqDur::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == start_ || watched == end_)) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (!ValidSeasonDateText(box->displayText().toStdString())) {
            prompter_.Show(InvalidSeasonDateText, InvalidSeasonDateTitle, prompt::Icon::Critical);
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

FrmSeasonalFrqDurSettings::FrmSeasonalFrqDurSettings(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project_(project), prompter_(prompter), enableSeasonal_(new QCheckBox("Enable Seasonal Analysis"))
{
    setObjectName("frmSeasonalFrqDurSettings");
    setWindowTitle("Define Seasons for Frequency and Duration Analysis");
    setModal(true);
    enableSeasonal_->setObjectName("chkEnableSeasonalFrqDur");
    QFont bold = enableSeasonal_->font();
    bold.setBold(true);
    enableSeasonal_->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enableSeasonal_);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    auto* headings = new QHBoxLayout;
    headings->addWidget(Bold("Enable"));
    headings->addSpacing(10);
    headings->addWidget(Bold("Start Date"));
    headings->addSpacing(20);
    headings->addWidget(Bold("End Date"));
    headings->addStretch();
    layout->addLayout(headings);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::NoFrame);
    auto* rowsLayout = new QVBoxLayout(frame);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < SeasonCount; ++k) {
        auto* row = new SeasonFrqDur(prompter, frame);
        row->setObjectName(QString("SeasonFrqDur1(%1)").arg(k));
        rowsLayout->addWidget(row);
        rows_[static_cast<std::size_t>(k)] = row;
    }
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    ok->setObjectName("cmdClose");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("cmdCancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &FrmSeasonalFrqDurSettings::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const SeasonWindowValues values = LoadSeasonWindow(project_);
    enableSeasonal_->setChecked(values.enableSeasonal == 1);
    for (int k = 0; k < SeasonCount; ++k) {
        const SeasonRow& row = values.rows[static_cast<std::size_t>(k)];
        SeasonFrqDur* r = rows_[static_cast<std::size_t>(k)];
        r->SetChkEnable(row.enable);
        r->SetStartDate(static_cast<int16_t>(std::stoi(row.startText.substr(0, 2))),
                        static_cast<int16_t>(std::stoi(row.startText.substr(3, 2))));
        r->SetEndDate(static_cast<int16_t>(std::stoi(row.endText.substr(0, 2))),
                      static_cast<int16_t>(std::stoi(row.endText.substr(3, 2))));
    }
    rows_[0]->SetCheckVisible(false);
}

void FrmSeasonalFrqDurSettings::Ok()
{
    SeasonWindowValues values;
    values.enableSeasonal = enableSeasonal_->isChecked() ? 1 : 0;
    for (int k = 0; k < SeasonCount; ++k) {
        SeasonFrqDur* r = rows_[static_cast<std::size_t>(k)];
        values.rows[static_cast<std::size_t>(k)] = {r->GetChkEnable(), r->StartText(), r->EndText()};
    }
    if (const auto bad = ApplySeasonWindow(project_, values)) {
        prompter_.Show(InvalidSeasonDateText, InvalidSeasonDateTitle, prompt::Icon::Critical);
        rows_[static_cast<std::size_t>(*bad / 2)]->Box(*bad % 2)->setFocus();
        return;
    }
    accept();
}

}  // namespace rainmere::statistics::ui
