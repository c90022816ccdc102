#include "statistics/ui/FrmWQInput.h"

#include "platform/ui/TextBoxFocus.h"
#include "statistics/WQWindowLogic.h"
#include "statistics/ui/BoldLabel.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace rainmere::statistics::ui {

namespace {

QPushButton* Dots(const char* name)
{
    auto* button = new QPushButton("...");
    button->setObjectName(name);
    button->setFixedWidth(30);
    return button;
}

}  // namespace

QLabel* FrmWQInput::Result(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Box);
    label->setMinimumWidth(150);
    labels_[name] = label;
    return label;
}

FrmWQInput::FrmWQInput(StatsContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context), orifice_(new QLineEdit("1.00")), splitterQ_(new QLineEdit("1.000")),
      busy_(Bold("Please Wait..."))
{
    setObjectName("frmWQInput");
    setModal(true);
    setFixedSize(9945 / 15, 6645 / 15);
    auto* tabs = new QTabWidget;
    tabs->setObjectName("SSTab1");

    // Tab 1: four sections, each a "..." button with its heading and results.
    auto* calc = new QFrame;
    calc->setObjectName("FramWQCalc");
    auto* grid = new QGridLayout(calc);
    int row = 0;
    const auto section = [&](const char* button, const char* heading, int span = 2) {
        auto* b = Dots(button);
        grid->addWidget(b, row, 0);
        grid->addWidget(Bold(heading), row, 1, 1, span);
        ++row;
        return b;
    };
    const auto result = [&](const char* caption, const char* name) {
        auto* c = new QLabel(caption);
        c->setWordWrap(true);
        grid->addWidget(c, row, 1);
        grid->addWidget(Result(name), row, 2);
        ++row;
    };
    auto* volume = section("CmdWQVolume", "Compute Water Quality Treatment Volume for Link Inflow");
    result("Computed Basic Wet Pond Volume, 91% Exceedance (cu-ft):", "LblWQWetPond");
    result("Computed Large Wet Pond Volume (Phosphorous Control), 1.5*Basic Volume (cu-ft):", "LblWQWetPondEnhanced");
    result("Time to Infiltrate 91% Treatment Volume, (Applies to Infiltration Facilities)", "lblDailyVol91InfiltTime");
    auto* infilt = section("cmdInfiltFilterStats", "Compute Infiltration/Filtration Statistics");
    result("Total Runoff Volume ", "lblROTotal");
    result("Total Runoff Infiltrated", "lblInfilt");
    result("Total Runoff Filtered", "lblFilter");
    result("Percent Treated (Infiltrated+Filtered)/Total", "lblpctTreated");
    auto* twoYear = section("CmdWQ2yr", "Compute 2-yr Discharge Rate for Link Outflow (cfs)", 1);
    grid->addWidget(Result("LblWQ2yrQ"), row - 1, 2);
    auto* rate = section("CmdWQRateCompute", "Compute Water Quality 15-Minute Design Discharge for Link Inflow");
    result("On-Line Facility Design Discharge Rate (cfs):", "LblWQOnLineQ");
    result("Off-Line Facility Design Discharge Rate (cfs):", "LblWQOffLineQ");
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    tabs->addTab(calc, "Water Quality Data");

    // Tab 2: the splitter calculator.
    auto* splitter = new QWidget;
    auto* s = new QGridLayout(splitter);
    s->addWidget(Bold("Flow Splitter Geometry Calculator for Off-Line Treatment Facility"), 0, 0, 1, 3);
    orifice_->setObjectName("TxtWQOrifice");
    splitterQ_->setObjectName("txtSplitterQ");
    for (QLineEdit* box : {orifice_, splitterQ_}) {
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(100);
        box->installEventFilter(this);
    }
    s->addWidget(new QLabel("Flow Splitter Orifice Diameter (inches):"), 1, 1);
    s->addWidget(orifice_, 1, 2);
    s->addWidget(new QLabel("Splitter Design Flow Rate (cfs)"), 2, 1);
    s->addWidget(splitterQ_, 2, 2);
    auto* offLine = new QLabel;
    offLine->setObjectName("lblOffLineFlowRate");
    labels_["lblOffLineFlowRate"] = offLine;
    s->addWidget(offLine, 3, 1, 1, 2);
    auto* size = Dots("CmdSplitterCalc");
    s->addWidget(size, 4, 0);
    s->addWidget(Bold("Compute Flow Splitter Geometry"), 4, 1, 1, 2);
    const std::pair<const char*, const char*> geometry[] = {
        {"Baffle Wall Height (ft):", "LblWQSplitterH"},
        {"Baffle Wall Length (ft):", "LblWQSplitterL"},
        {"Baffle Wall Length (in):", "LblWQSplitterLin"},
        {"Ratio:  Baffle Wall Height to Orifice Diameter:", "LblWQSplitterRatio"}};
    int r = 5;
    for (const auto& [caption, name] : geometry) {
        s->addWidget(new QLabel(caption), r, 1);
        s->addWidget(Result(name), r, 2);
        ++r;
    }
    auto* ratioOk = Bold("");
    ratioOk->setObjectName("LblWQRatioOK");
    ratioOk->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels_["LblWQRatioOK"] = ratioOk;
    s->addWidget(ratioOk, r++, 1, 1, 2);
    auto* note = new QLabel("(Note:  There is not a unique solution for a splitter design.  Select an orifice size "
                            "that produces a baffle wall height and overflow length convenient for construction and "
                            "meets the required wall height/diameter ratio of >= 2.0.)");
    note->setWordWrap(true);
    s->addWidget(note, r++, 0, 1, 3);
    s->setColumnStretch(1, 1);
    s->setRowStretch(r, 1);
    tabs->addTab(splitter, "Flow Splitter Calculator");

    auto* close = new QPushButton("Close");
    close->setObjectName("cmdClose");
    busy_->setObjectName("LblWQStatus");
    busy_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(close);
    bottom->addStretch();
    bottom->addWidget(busy_);
    layout->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(volume, &QPushButton::clicked, this,
            [this] { Command([this] { return WQVolumeCommand(context_); }, false); });
    connect(infilt, &QPushButton::clicked, this,
            [this] { Command([this] { return WQInfiltFilterCommand(context_); }, true); });
    connect(twoYear, &QPushButton::clicked, this,
            [this] { Command([this] { return WQ2yrCommand(context_); }, false); });
    connect(rate, &QPushButton::clicked, this, [this] { Command([this] { return WQRateCommand(context_); }, false); });
    connect(size, &QPushButton::clicked, this, [this] {
        Command(
            [this] {
                return WQSplitterCommand(context_, orifice_->text().toStdString(), splitterQ_->text().toStdString());
            },
            true);
    });
    ShowWQResults();
}

void FrmWQInput::Command(const std::function<std::optional<int16_t>()>& command, bool repaintFirst)
{
    busy_->show();
    if (repaintFirst)
        repaint();
    const std::optional<int16_t> flag = command();
    busy_->hide();
    if (flag && *flag <= 0)
        ShowWQResults();
}

void FrmWQInput::ShowWQResults()
{
    const Project& project = context_.project;
    const WQResultTexts t =
        statistics::ShowWQResults(project, project.Settings.CurrentScenarioNo, WQCurrentLink(project));
    setWindowTitle(QString::fromStdString(t.caption));
    const std::pair<const char*, const std::string*> texts[] = {{"LblWQWetPond", &t.LblWQWetPond},
                                                                {"LblWQWetPondEnhanced", &t.LblWQWetPondEnhanced},
                                                                {"lblDailyVol91InfiltTime", &t.lblDailyVol91InfiltTime},
                                                                {"lblROTotal", &t.lblROTotal},
                                                                {"lblInfilt", &t.lblInfilt},
                                                                {"lblFilter", &t.lblFilter},
                                                                {"LblWQOnLineQ", &t.LblWQOnLineQ},
                                                                {"LblWQ2yrQ", &t.LblWQ2yrQ},
                                                                {"LblWQOffLineQ", &t.LblWQOffLineQ},
                                                                {"lblOffLineFlowRate", &t.lblOffLineFlowRate},
                                                                {"LblWQSplitterH", &t.LblWQSplitterH},
                                                                {"LblWQSplitterL", &t.LblWQSplitterL},
                                                                {"LblWQSplitterLin", &t.LblWQSplitterLin},
                                                                {"LblWQSplitterRatio", &t.LblWQSplitterRatio},
                                                                {"LblWQRatioOK", &t.LblWQRatioOK}};
    for (const auto& [name, text] : texts)
        labels_[name]->setText(QString::fromStdString(*text));
    if (t.lblpctTreated)
        labels_["lblpctTreated"]->setText(QString::fromStdString(*t.lblpctTreated));
    QLabel* ratio = labels_["LblWQRatioOK"];
    QPalette palette = ratio->palette();
    palette.setColor(QPalette::WindowText, t.ratioPass ? palette.color(QPalette::ButtonText) : QColor(Qt::red));
    ratio->setPalette(palette);
    orifice_->setText(QString::fromStdString(t.TxtWQOrifice));
    splitterQ_->setText(QString::fromStdString(t.txtSplitterQ));
}

bool FrmWQInput::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == orifice_ || box == splitterQ_)) {
        if (event->type() == QEvent::FocusIn)
            widgets::SelectFocusText(*box);
        if (event->type() == QEvent::FocusOut) {
            const std::string text = box->text().toStdString();
            const auto checked = box == orifice_ ? CheckOrificeText(context_.prompter, text)
                                                 : CheckSplitterFlowText(context_.prompter, text);
            if (checked)
                box->setText(QString::fromStdString(*checked));
            else
                QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace rainmere::statistics::ui
