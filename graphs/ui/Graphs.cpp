#include "graphs/ui/Graphs.h"

#include "graphs/GraphImage.h"
#include "graphs/PartialFiles.h"
#include "graphs/ProbabilityScale.h"
#include "graphs/SeriesExport.h"
#include "graphs/ui/GraphLegend.h"

#include "shell/DateText.h"
#include "shell/FileCommands.h"

#include "platform/prompt/Prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>

namespace rainmere::graphs {

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// OLE days to the date axis' unit, milliseconds since 1970 of the local clock time that
// the axis shows (so the labels are the dates of the series whatever the time zone).
qint64 OleToMs(double ole)
{
    const double days = std::floor(ole);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    const auto ms = static_cast<int>(std::llround((ole - days) * 86400000.0));
    return QDateTime(date, QTime(0, 0).addMSecs(ms)).toMSecsSinceEpoch();
}

struct Span {
    double from = 0, to = 0;
};

// A log axis reaches from a power of ten to a power of ten, so that both ends are labelled.
// (A hair beyond each power, or the axis may round the end's own label away.)
Span Decades(Span s)
{
    const double from = std::pow(10.0, std::floor(std::log10(s.from) + 1e-9));
    const double to = std::pow(10.0, std::ceil(std::log10(s.to) - 1e-9));
    return {from * (1 - 1e-9), to * (1 + 1e-9)};
}

// The dashed threshold lines, in colours of their own apart from the curves'.
const std::array<QColor, 4> LineColours{QColor(0xd9, 0x7b, 0x20), QColor(0x7b, 0x4f, 0xb0), QColor(0x1f, 0x5f, 0xbf),
                                        QColor(0x40, 0x40, 0x40)};

// Chart space around the legend below the axes.
constexpr double LegendInset = 14;

// Room kept below the axes for the legend: its rows for the chart's width.
void PlaceLegend(QChart& chart, GraphLegend& legend)
{
    const QRectF area = chart.rect();
    const double height = legend.Arrange(area.width() - 2 * LegendInset);
    QMargins margins = chart.margins();
    margins.setBottom(static_cast<int>(std::ceil(height)) + static_cast<int>(LegendInset) + 6);
    if (margins != chart.margins()) {
        chart.setMargins(margins);
        // Now, not at the next turn of the event loop: a chart grabbed or printed right
        // after a resize shows its axes above the legend's rows.
        if (QGraphicsLayout* layout = chart.layout())
            layout->activate();
    }
    legend.setPos(LegendInset, area.bottom() - height - 12);
}

QLogValueAxis* LogAxis()
{
    auto* axis = new QLogValueAxis;
    axis->setLabelFormat("%g");
    axis->setMinorTickCount(8);
    return axis;
}

}  // namespace

Graphs::Graphs(Project& project, prompt::Prompter& prompter, RunValuesOf runValues, QWidget* parent)
    : QWidget(parent), project_(project), prompter_(prompter), runValues_(std::move(runValues))
{
    setObjectName("Graphs1");
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);

    auto* typeFrame = new QGroupBox("Graph Type", this);
    auto* typeLayout = new QVBoxLayout(typeFrame);
    typeGroup_ = new QButtonGroup(this);
    const char* const names[4] = {"Flood Frequency", "Flow Duration", "WSEL Frequency", "Hydrographs"};
    for (int i = 0; i < 4; ++i) {
        type_[i] = new QRadioButton(names[i], typeFrame);
        typeGroup_->addButton(type_[i], i + 1);
        typeLayout->addWidget(type_[i]);
    }
    type_[1]->setChecked(true);
    connect(typeGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        std::int16_t t = static_cast<std::int16_t>(id);
        SetGraphOpt(t);
    });
    side->addWidget(typeFrame);

    auto* where = new QGroupBox("Locations", this);
    auto* whereLayout = new QVBoxLayout(where);
    whereLayout->addWidget(new QLabel("Predeveloped", where));
    pre_ = new QComboBox(where);
    pre_->setObjectName("CmboGraphPredeveloped");
    whereLayout->addWidget(pre_);
    whereLayout->addWidget(new QLabel("Post Developed", where));
    post_ = new QComboBox(where);
    post_->setObjectName("CmboGraphDeveloped");
    whereLayout->addWidget(post_);
    side->addWidget(where);

    lp3Frame_ = new QGroupBox("LP3", this);
    auto* lp3Layout = new QVBoxLayout(lp3Frame_);
    lp3Off_ = new QRadioButton("LP3 Line Off", lp3Frame_);
    lp3On_ = new QRadioButton("LP3 Line On", lp3Frame_);
    lp3Off_->setChecked(true);
    lp3Layout->addWidget(lp3Off_);
    lp3Layout->addWidget(lp3On_);
    lp3Frame_->hide();
    side->addWidget(lp3Frame_);

    complianceFrame_ = new QGroupBox("Duration Compliance", this);
    auto* complianceLayout = new QVBoxLayout(complianceFrame_);
    flowCompliance_ = new QCheckBox("Show Flow Duration Compliance", complianceFrame_);
    lidCompliance_ = new QCheckBox("Show LID Duration Compliance", complianceFrame_);
    complianceLayout->addWidget(flowCompliance_);
    complianceLayout->addWidget(lidCompliance_);
    // The switches are the project's ShowFlowComplianceFlag and ShowLIDComplianceFlag.
    connect(flowCompliance_, &QCheckBox::toggled, this,
            [this](bool on) { project_.Settings.ShowFlowComplianceFlag = on ? 1 : 0; });
    connect(lidCompliance_, &QCheckBox::toggled, this,
            [this](bool on) { project_.Settings.ShowLIDComplianceFlag = on ? 1 : 0; });
    side->addWidget(complianceFrame_);

    spanFrame_ = new QGroupBox("Hydrograph Time Span", this);
    auto* spanLayout = new QVBoxLayout(spanFrame_);
    span_ = new QLabel(spanFrame_);
    start_ = new QLineEdit(spanFrame_);
    end_ = new QLineEdit(spanFrame_);
    spanLayout->addWidget(span_);
    spanLayout->addWidget(new QLabel("Start (mm/dd/yyyy)", spanFrame_));
    spanLayout->addWidget(start_);
    spanLayout->addWidget(new QLabel("End (mm/dd/yyyy)", spanFrame_));
    spanLayout->addWidget(end_);
    spanFrame_->hide();
    side->addWidget(spanFrame_);
    startHeld_ = project_.Settings.GraphStartDate;
    endHeld_ = project_.Settings.GraphEndDate;
    connect(start_, &QLineEdit::editingFinished, this, [this] { LeaveDateBox(start_, startHeld_); });
    connect(end_, &QLineEdit::editingFinished, this, [this] { LeaveDateBox(end_, endHeld_); });

    auto* draw = new QPushButton("Draw Graph", this);
    draw->setObjectName("CmdGraphDraw");
    connect(draw, &QPushButton::clicked, this, &Graphs::CmdGraphDraw_Click);
    auto* copy = new QPushButton("Copy to Clipboard", this);
    connect(copy, &QPushButton::clicked, this, &Graphs::CopyToClipboard);
    auto* saveImage = new QPushButton("Save Graph as JPEG...", this);
    saveImage->setObjectName("CmdGraphSaveImage");
    connect(saveImage, &QPushButton::clicked, this, &Graphs::CmdGraphSaveImage_Click);
    side->addWidget(draw);
    side->addWidget(copy);
    side->addWidget(saveImage);
    side->addStretch();

    view_ = new QChartView(new QChart, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(560, 420);
    layout->addWidget(view_, 1);
}

std::int16_t Graphs::SelectedType() const
{
    const int id = typeGroup_->checkedId();
    return static_cast<std::int16_t>(id < 1 ? 2 : id);
}

void Graphs::FillList(QComboBox* box, std::vector<LocationEntry>& entries, std::int16_t scenarioNo,
                      std::int16_t graphType, std::array<int, 5>& remembered, Choice& chosen, const std::string& pocId,
                      std::int16_t pocSeries)
{
    // A water level chosen for the link already chosen keeps that link's flow series for
    // the flow lists.
    const LocationEntry before = Selected(box, entries);
    if (!before.id.empty() && (before.series != WaterLevelSeries || before.id != chosen.id))
        chosen = {before.id, before.series};
    box->clear();
    entries = LocationList(project_, scenarioNo, graphType);
    for (const LocationEntry& e : entries)
        box->addItem(Q(e.text), e.itemData);
    if (entries.empty())
        return;
    int at = FindSeries(entries, chosen.id, chosen.series, graphType);
    if (at < 0)
        at = FindSeries(entries, pocId, pocSeries == 1 ? 1 : 2, graphType);
    if (at < 0) {
        const std::int16_t current = project_.Settings.GraphType;
        at = current >= 1 && current <= 4 ? remembered[current] : 0;
    }
    box->setCurrentIndex(at >= 0 && at < box->count() ? at : 0);
}

void Graphs::SetPreDevList(std::int16_t& graphType)
{
    const ComplianceResults& r = project_.ComplianceResults;
    FillList(pre_, preEntries_, 1, graphType, prePosition_, preChosen_, r.DCSubLinkIDPre, r.DCLinkSubIOPre);
}

void Graphs::SetPostDevList(std::int16_t& graphType)
{
    const ComplianceResults& r = project_.ComplianceResults;
    FillList(post_, postEntries_, 2, graphType, postPosition_, postChosen_, r.DCSubLinkIDPost, r.DCLinkSubIOPost);
}

void Graphs::SetGraphOpt(std::int16_t& graphType)
{
    ProjectSettings& s = project_.Settings;
    if (graphType >= 1 && graphType <= 4) {
        type_[graphType - 1]->setChecked(true);
        lp3Frame_->hide();
        complianceFrame_->setVisible(graphType == FlowDuration);
        spanFrame_->setVisible(graphType == Hydrographs);
        // The lists remember their positions under the type they were left at.
        const std::int16_t previous = s.GraphType;
        if (previous >= 1 && previous <= 4) {
            prePosition_[previous] = pre_->currentIndex();
            postPosition_[previous] = post_->currentIndex();
        }
        s.GraphType = graphType;
        SetPreDevList(graphType);
        SetPostDevList(graphType);
    }
    span_->setText(Q(shell::FormatDateMDYHour(s.RunoffDateStart) + " - " + shell::FormatDateMDYHour(s.RunoffDateEnd)));
    FitHydrographWindow(s, runValues_ && RunGivesBounds(runValues_(1), runValues_(2)));
    startHeld_ = s.GraphStartDate;
    endHeld_ = s.GraphEndDate;
    start_->setText(Q(shell::FormatDateMDY(s.GraphStartDate)));
    end_->setText(Q(shell::FormatDateMDY(s.GraphEndDate)));
}

void Graphs::SetSelectedLinkSub(std::string& preId, std::string& postId, std::int16_t& preSelector,
                                std::int16_t& postSelector)
{
    const std::int16_t type = SelectedType();
    const int a = FindLocation(preEntries_, preId, preSelector, type);
    if (a >= 0)
        pre_->setCurrentIndex(a);
    const int b = FindLocation(postEntries_, postId, postSelector, type);
    if (b >= 0)
        post_->setCurrentIndex(b);
}

void Graphs::SetComplianceChecks(std::int32_t& flowFlag, std::int32_t& lidFlag)
{
    flowCompliance_->setChecked(flowFlag == 1);
    lidCompliance_->setChecked(lidFlag == 1);
}

void Graphs::ResetLP3Option()
{
    lp3Off_->setChecked(true);
}

OleDate Graphs::DateOfBox(QLineEdit* box, OleDate held)
{
    if (const auto typed = shell::ParseDateMDY(box->text().trimmed().toStdString()))
        return *typed;
    box->setText(Q(shell::FormatDateMDY(held)));
    return held;
}

void Graphs::LeaveDateBox(QLineEdit* box, OleDate& held)
{
    // A date stays as typed and becomes the date the box holds.
    held = DateOfBox(box, held);
}

bool Graphs::GetGraphDates(OleDate& start, OleDate& end) const
{
    // A box still being edited: its leave rule first.
    start = DateOfBox(start_, startHeld_);
    end = DateOfBox(end_, endHeld_);
    return true;
}

LocationEntry Graphs::Selected(QComboBox* box, const std::vector<LocationEntry>& entries) const
{
    const int i = box->currentIndex();
    return i >= 0 && i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)] : LocationEntry{};
}

void Graphs::CmdGraphDraw_Click()
{
    ProjectSettings& s = project_.Settings;
    const std::int16_t type = SelectedType();
    s.GraphType = type;
    const LocationEntry pre = Selected(pre_, preEntries_);
    const LocationEntry post = Selected(post_, postEntries_);
    switch (type) {
    case FloodFrequency:
    case WSELFrequency:
        Draw(FrequencyGraph(project_, pre, post, type), true);
        break;
    case FlowDuration:
        Draw(DurationGraph(project_, pre, post, flowCompliance_->isChecked(), lidCompliance_->isChecked()), false);
        break;
    case Hydrographs: {
        OleDate start = s.GraphStartDate, end = s.GraphEndDate;
        if (!GetGraphDates(start, end) || end <= start) {
            prompter_.Show("Enter the hydrograph start and end dates as mm/dd/yyyy, the end after the start.",
                           "Hydrograph Dates", prompt::Icon::Exclamation);
            return;
        }
        s.GraphStartDate = start;
        s.GraphEndDate = end;
        const simulation::RunoffRunValues preRun = runValues_ ? runValues_(1) : simulation::RunoffRunValues{};
        const simulation::RunoffRunValues postRun = runValues_ ? runValues_(2) : simulation::RunoffRunValues{};
        // A compressed run's link series is read from its expanded copy (a failed expansion
        // shows its own message).
        ExpandLinkForExport(project_, prompter_, *expansion_, preRun, 1, pre.id);
        ExpandLinkForExport(project_, prompter_, *expansion_, postRun, 2, post.id);
        const int pixels = std::max(200, view_->width());
        Draw(HydrographGraph(project_, pre, post, preRun, postRun, start, end, pixels), false);
        break;
    }
    default:
        break;
    }
}

void Graphs::Draw(const GraphData& g, bool probabilityX)
{
    drawn_ = g;
    auto* chart = new QChart;
    chart->setTitle(Q(g.title));
    chart->legend()->hide();
    std::vector<GraphLegend::Entry> entries;
    QAbstractAxis* x = nullptr;
    QAbstractAxis* y = nullptr;
    QCategoryAxis* periods = nullptr;
    if (probabilityX) {
        periods = new QCategoryAxis;
        periods->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        x = periods;
    } else if (g.dateX) {
        auto* axis = new QDateTimeAxis;
        axis->setFormat("MM/dd/yyyy");
        x = axis;
    } else if (g.logX) {
        x = LogAxis();
    } else {
        x = new QValueAxis;
    }
    if (g.logY)
        y = LogAxis();
    else
        y = new QValueAxis;
    x->setTitleText(Q(g.xTitle));
    y->setTitleText(Q(g.yTitle));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Where a curve's x is drawn: return periods at their normal deviate, dates in the date
    // axis' unit; nothing for a value the axis cannot show.
    auto place = [&](double value) -> std::optional<double> {
        if (probabilityX)
            return ReturnPeriodPosition(value);
        if (g.dateX)
            return static_cast<double>(OleToMs(value));
        if (g.logX && value <= 0)
            return std::nullopt;
        return value;
    };
    double ymin = 1e30, ymax = -1e30, xmin = 1e30, xmax = -1e30, lowest = 0, highest = 0;
    std::size_t dashed = 0;
    for (const Curve& c : g.curves) {
        QXYSeries* series = nullptr;
        if (c.markers) {
            auto* scatter = new QScatterSeries;
            scatter->setMarkerSize(6);
            series = scatter;
        } else {
            series = new QLineSeries;
        }
        series->setName(Q(c.name));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(c.points.size()));
        for (const Point& p : c.points) {
            const std::optional<double> px = place(p.x);
            if (!px || (g.logY && p.y <= 0))
                continue;
            points.append(QPointF(*px, p.y));
            if (*px < xmin)
                lowest = p.x;
            if (*px > xmax)
                highest = p.x;
            xmin = std::min(xmin, *px);
            xmax = std::max(xmax, *px);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        series->replace(points);
        chart->addSeries(series);
        const QColor colour = c.scenario >= 1 && c.scenario <= 2 ? ScenarioColour(c.scenario)
                                                                 : LineColours[dashed++ % LineColours.size()];
        if (c.markers) {
            auto* scatter = static_cast<QScatterSeries*>(series);
            scatter->setColor(colour);
            scatter->setBorderColor(colour.darker(130));
        } else {
            QPen pen(colour, 2);
            pen.setStyle(c.dashed ? Qt::DashLine : Qt::SolidLine);
            series->setPen(pen);
        }
        entries.push_back({Q(c.name), colour,
                           c.markers  ? GraphLegend::Sample::Point
                           : c.dashed ? GraphLegend::Sample::Dashed
                                      : GraphLegend::Sample::Line});
        series->attachAxis(x);
        series->attachAxis(y);
    }
    if (periods) {
        const ProbabilityRange r = ReturnPeriodRange(lowest, highest, g.xFrom, g.xTo);
        periods->setRange(r.from, r.to);
        periods->setStartValue(r.from);
        LabelPeriods(periods, view_->width() - 140);
        // The labels that fit depend on the width the plot gets.
        connect(chart, &QChart::plotAreaChanged, periods,
                [periods](const QRectF& area) { LabelPeriods(periods, area.width()); });
    } else if (xmax > xmin) {
        if (g.dateX)
            static_cast<QDateTimeAxis*>(x)->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(xmin)),
                                                     QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(xmax)));
        else {
            Span span{g.xTo > g.xFrom ? std::min(xmin, g.xFrom) : xmin, g.xTo > g.xFrom ? std::max(xmax, g.xTo) : xmax};
            if (g.logX)
                span = Decades(span);
            x->setRange(span.from, span.to);
        }
    }
    if (ymax > ymin) {
        if (g.logY) {
            const Span span = Decades({ymin, ymax * 1.05});
            y->setRange(span.from, span.to);
        } else {
            const double from = g.yFromZero ? std::min(0.0, ymin) : ymin - 0.05 * (ymax - ymin);
            y->setRange(from, ymax + 0.05 * (ymax - from));
            static_cast<QValueAxis*>(y)->applyNiceNumbers();
        }
    } else if (ymax == ymin && !g.yFromZero) {
        y->setRange(ymin - 1, ymax + 1);  // one level: a foot either side
    }
    auto* legend = new GraphLegend(chart);
    legend->SetEntries(std::move(entries));
    PlaceLegend(*chart, *legend);
    connect(chart, &QChart::geometryChanged, chart, [chart, legend] { PlaceLegend(*chart, *legend); });
    if (!g.message.empty() && g.curves.empty())
        chart->setTitle(Q(g.title + " - " + g.message));
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

void Graphs::LabelPeriods(QCategoryAxis* axis, double plotWidth)
{
    const std::vector<ProbabilityTick> all = ReturnPeriodTicks(axis->min(), axis->max());
    // Neighbouring labels keep a few pixels apart.
    const QFontMetricsF metrics(axis->labelsFont());
    const double perPixel = (axis->max() - axis->min()) / std::max(100.0, plotWidth);
    std::vector<double> widths;
    widths.reserve(all.size());
    for (const ProbabilityTick& t : all)
        widths.push_back(metrics.horizontalAdvance(Q(t.label)) * perPixel);
    const std::vector<ProbabilityTick> ticks = SpacedTicks(all, widths, 8.0 * perPixel);
    QStringList labels;
    for (const ProbabilityTick& t : ticks)
        labels.append(Q(t.label));
    if (labels == axis->categoriesLabels())
        return;
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    for (const ProbabilityTick& t : ticks)
        axis->append(Q(t.label), t.position);
}

void Graphs::CopyToClipboard()
{
    QApplication::clipboard()->setPixmap(view_->grab());
}

bool Graphs::SaveImage(const QString& file)
{
    // Written beside the file and renamed onto it once whole: a failed write leaves a file
    // the user chose to replace as it was.
    const std::filesystem::path target(file.toStdString());
    PartialFiles partial({target});
    const QString written = QString::fromStdString(PartialFiles::PartialOf(target).string());
    // Quality 90: the thin curves and the labels stay sharp.
    if (!view_->grab().toImage().save(written, "JPG", 90))
        return false;
    return partial.Commit().empty();
}

void Graphs::CmdGraphSaveImage_Click()
{
    if (drawn_.curves.empty()) {
        prompter_.Show(GraphNotDrawnText, GraphImageTitle, prompt::Icon::Exclamation);
        return;
    }
    if (!imageFileDialog_)
        return;
    // No to the replace question goes back to the dialog for another name.
    for (;;) {
        const std::optional<std::string> chosen = imageFileDialog_();
        if (!chosen || chosen->empty())
            return;
        const std::string file = JpegFileName(*chosen);
        if (!shell::MayReplaceFile(file, prompter_, prompt::DefaultButton::Second))
            continue;
        if (!SaveImage(QString::fromStdString(file)))
            prompter_.Show("The file " + file + " cannot be written.", "Export Error", prompt::Icon::Critical);
        return;
    }
}

}  // namespace rainmere::graphs
