#include "editors/ui/FrmEvenrun.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/ui/Drawings.h"
#include "editors/ui/InfiltrationPanel.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace rainmere::editors::ui {

namespace {
struct Row {
    int column;  // 0 left, 1 main, 2 right
    int index;
    const char* caption;
    const char* format;
    QColor colour;
};
const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);
// The boxes in the order the record lists them.
const Row Rows[] = {
    {0, 1, "Upper Sideslope (Z)", "0.00", Blue},          {0, 2, "Upper Width, W (ft)", "0.00", Blue},
    {0, 3, "Middle Sideslope (Z)", "0.00", Green},        {0, 4, "Middle Width, W (ft)", "0.00", Green},
    {0, 5, "Mannings n Roughness", "0.000", Black},       {1, 1, "Lower Sideslope Left (Z)", "0.00", Red},
    {1, 2, "Lower Width Left W (ft)", "0.00", Red},       {1, 6, "Base Width W (ft)", "0.00", Black},
    {1, 7, "Base Elevation (ft)", "0.00", Black},         {1, 9, "Channel Length (ft)", "0.0", Black},
    {1, 8, "Channel Bed Slope (ft/ft)", "0.0000", Black}, {1, 5, "Mannings n Roughness", "0.000", Black},
    {1, 3, "Lower Sideslope Right (Z)", "0.00", Red},     {1, 4, "Lower Width Right W (ft)", "0.00", Red},
    {2, 3, "Middle Sideslope (Z)", "0.00", Green},        {2, 4, "Middle Width W (ft)", "0.00", Green},
    {2, 1, "Upper Sideslope (Z)", "0.00", Blue},          {2, 2, "Upper Width W (ft)", "0.00", Blue},
    {2, 5, "Mannings n Roughness", "0.000", Black},
};
const char* const Names[3] = {"TxtLeft", "TxtMain", "TxtRight"};
const char* const Headings[3] = {"Left Overbank", "Main Channel", "Right Overbank"};
}  // namespace

FrmEvenrun::FrmEvenrun(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : FacilityWindow(project, prompter, parent)
{
    setObjectName("frmEvenrun");
    setWindowTitle("Channel Routing Definition");
    auto* layout = new QVBoxLayout(Body());

    chart_ = new QChart;
    chart_->legend()->hide();
    line_ = new QLineSeries;
    marks_ = new QScatterSeries;
    marks_->setMarkerSize(7);
    chart_->addSeries(line_);
    chart_->addSeries(marks_);
    axisX_ = new QValueAxis;
    axisX_->setLabelFormat("%.0f");
    axisX_->setTitleText("Station (ft)");
    axisY_ = new QValueAxis;
    axisY_->setLabelFormat("%.1f");
    axisY_->setTitleText("Elevation (ft)");
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    graph_ = new QChartView(chart_, this);
    graph_->setObjectName("GraphChannelSection");
    graph_->setRenderHint(QPainter::Antialiasing);
    graph_->setMinimumSize(560, 260);
    layout->addWidget(graph_);
    definitions_ = NewDrawing(Drawing::ChannelDefinitions, "PicDefinitions", this);
    layout->addWidget(definitions_);

    auto* viewRow = new QHBoxLayout;
    optGraph_ = new QRadioButton("View Graph of Input Data", this);
    optGraph_->setObjectName("OptGraphData");
    optGraph_->setChecked(true);
    optDefinitions_ = new QRadioButton("View Data Input Definitions", this);
    optDefinitions_->setObjectName("OptViewDataDefinitions");
    refresh_ = new QPushButton("Refresh", this);
    refresh_->setObjectName("CmdRefresh");
    for (QWidget* w : std::initializer_list<QWidget*>{optGraph_, optDefinitions_, refresh_})
        viewRow->addWidget(w);
    layout->addLayout(viewRow);

    name_ = AddName(*layout, "Channel Name");
    auto* grid = new QGridLayout;
    for (int c = 0; c < 3; ++c) {
        auto* heading = new QLabel(Headings[c], this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, 2 * c, 1, 2);
    }
    int rowOf[3] = {1, 1, 1};
    for (const Row& r : Rows) {
        auto* column = new QGridLayout;
        QLabel* caption = nullptr;
        NumberBox* box = AddBox(
            *column, 0, Names[r.column], r.index, r.caption, r.format,
            [index = r.index](float v) { return ChannelSectionRule(index, v); }, &caption);
        caption->setStyleSheet(QString("color: %1").arg(r.colour.name()));
        box->setAlignment(Qt::AlignRight);
        grid->addWidget(caption, rowOf[r.column], 2 * r.column);
        grid->addWidget(box, rowOf[r.column], 2 * r.column + 1);
        delete column;
        ++rowOf[r.column];
        boxes_[r.column][r.index] = box;
        connect(box, &NumberBox::Left, this, [this, r] { SectionLeft(r.column, r.index); });
    }
    layout->addLayout(grid);

    InfiltrationNames names;
    names.conductivity = "TxtKSat";
    names.depth = "TxtWaterTableDepth";
    names.userGradient = "txtUserHydGrad";
    names.constantRate = "txtConstInfiltRate";
    names.showRate = false;
    infiltration_ = new InfiltrationPanel(names, this);
    infiltration_->SetConductivityCaption("Soil Hyd Conductivity (in/hr)");
    infiltration_->lblKSat->setObjectName("lblHydConductivity");
    infiltration_->lblDepth->setObjectName("lblDepthWaterTable");
    infiltration_->lblDepth->setText("Depth to Water Table (ft) (Depth Below Main Channel)");
    layout->addWidget(infiltration_);
    // The channel's own rules and messages for these two boxes; a refused value puts the
    // previous one back into the box.
    infiltration_->conductivity->SetRule(ChannelConductivityRule);
    infiltration_->depth->SetRule(ChannelDepthRule);
    for (const bool conductivity : {true, false}) {
        NumberBox* box = conductivity ? infiltration_->conductivity : infiltration_->depth;
        connect(box, &NumberBox::Left, this, [this, conductivity] { InfiltrationBoxLeft(conductivity); });
        connect(box, &NumberBox::RuleFailed, this, [this, conductivity](const QString& message) {
            InfiltrationBoxRefused(conductivity, message.toStdString());
        });
    }
    infiltration_->userGradient->SetClamp([](float v) { return v > 1.0f ? 1.0f : v < 0.0f ? 0.0f : v; });
    infiltration_->constantRate->SetClamp([](float v) { return v < 0.0f ? 0.0f : v; });
    // A box left sets its working value to the number typed; it only shows it in its format.
    for (auto& column : boxes_)
        for (NumberBox* box : column)
            if (box)
                box->KeepTypedNumber(true);
    for (NumberBox* box :
         {infiltration_->conductivity, infiltration_->depth, infiltration_->userGradient, infiltration_->constantRate})
        box->KeepTypedNumber(true);

    AddButtons(*layout, [this] { Ok(); });
    // Escape does not cancel this editor: only the Cancel button and the close box do.
    findChild<QPushButton*>("CmdCancel")->setShortcut(QKeySequence());
    EscapeDoesNotCancel();
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        working_.name = text.toStdString();
        SetCaption();
    });
    connect(optGraph_, &QRadioButton::toggled, this, [this] { ViewChanged(); });
    connect(refresh_, &QPushButton::clicked, this, [this] { Refresh(); });
    for (auto& label : labels_) {
        label = new QGraphicsSimpleTextItem(chart_);
        label->setVisible(false);
    }
    connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceLabels(); });
    ViewChanged();
}

float* FrmEvenrun::WorkingOf(int column, int index)
{
    return column == 0 ? &working_.left[index] : column == 1 ? &working_.main[index] : &working_.right[index];
}

void FrmEvenrun::SectionLeft(int column, int index)
{
    // A box is left only with a value its rule accepts (NumberBox keeps the focus in a box
    // whose rule fails), so the working copy only ever takes accepted values.
    *WorkingOf(column, index) = boxes_[column][index]->Value();
}

void FrmEvenrun::InfiltrationBoxLeft(bool conductivity)
{
    NumberBox* box = conductivity ? infiltration_->conductivity : infiltration_->depth;
    (conductivity ? working_.conductivity : working_.depthWaterTable) = box->Value();
}

void FrmEvenrun::InfiltrationBoxRefused(bool conductivity, const std::string& message)
{
    // The working value stays; the box shows it again, in "0.00" for both boxes, and the
    // box keeps the focus (NumberBox puts it back).
    NumberBox* box = conductivity ? infiltration_->conductivity : infiltration_->depth;
    prompter_.Show(ShortInvalidText(message), "Invalid", prompt::Icon::Critical);
    box->ShowValueAs(conductivity ? working_.conductivity : working_.depthWaterTable, "0.00");
}

void FrmEvenrun::ViewChanged()
{
    const bool graph = optGraph_->isChecked();
    graph_->setVisible(graph);
    refresh_->setVisible(graph);
    definitions_->setVisible(!graph);
}

void FrmEvenrun::SetCaption()
{
    setWindowTitle(
        Qs((post_ ? "Channel Routing Definition (Post): " : "Channel Routing Definition (Pre): ") + working_.name));
}

void FrmEvenrun::Load()
{
    Place();
    post_ = project_.Settings.CurrentScenarioNo != 1;
    working_ = LoadChannel(*CurrentRecord(project_, &RainmereClass::OpenChannels));
    const std::string name = working_.name;
    name_->setText(Qs(TrimTrailingBlanks(name)));
    working_.name = name;
    for (int c = 0; c < 3; ++c)
        for (int i = 1; i <= (c == 1 ? 9 : 5); ++i)
            boxes_[c][i]->SetValue(*WorkingOf(c, i));
    infiltration_->conductivity->SetValue(working_.conductivity);
    infiltration_->depth->SetValue(working_.depthWaterTable);
    infiltration_->userGradient->SetValue(working_.userGradient);
    infiltration_->constantRate->SetValue(working_.constantRate);
    infiltration_->Load({working_.infiltOption, working_.optHydGradUser, working_.optHydGradUserMass, working_.bioFoul,
                         working_.maintenance});
    SetCaption();
    imageFailureShown_ = false;
    Refresh();
}

bool FrmEvenrun::Refresh()
{
    // The series and axes are made once and refilled: a removed axis leaves its tick labels
    // in the scene until the event loop deletes them, so they would be drawn under the new
    // ones, on screen and in the image written below.
    chart_->setTitle(Qs(ChannelGraphTitle(post_, TrimTrailingBlanks(working_.name))));
    const auto section = ChannelCrossSection(working_);
    axisX_->setVisible(section.has_value());
    axisY_->setVisible(section.has_value());
    if (!section) {
        line_->clear();
        marks_->clear();
        for (QGraphicsSimpleTextItem* label : labels_)
            label->setVisible(false);
        return false;
    }
    QList<QPointF> points;
    float xMax = 0.0f;
    for (const SectionPoint& p : section->points) {
        points.append(QPointF(p.x, p.y));
        xMax = std::max(xMax, p.x);
    }
    line_->replace(points);
    marks_->replace(points);
    axisX_->setRange(0.0, xMax > 0.0f ? xMax : 1.0);
    axisY_->setRange(section->axisMin, section->axisMax);
    axisY_->setTickCount(section->divisions + 1);
    // Each point carries its own "(x,y)" label, kept beside its point as the plot area moves.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i]->setText(Qs(SectionPointLabel(section->points[i])));
        labels_[i]->setData(0, QPointF(section->points[i].x, section->points[i].y));
        labels_[i]->setVisible(true);
    }
    PlaceLabels();
    WriteSectionImage();
    return true;
}

void FrmEvenrun::PlaceLabels()
{
    if (line_->count() == 0)
        return;
    for (QGraphicsSimpleTextItem* label : labels_) {
        const QPointF at = chart_->mapToPosition(label->data(0).toPointF(), line_);
        // Centred over its point, but kept inside the chart so the end labels are not cut off.
        const qreal width = label->boundingRect().width();
        const qreal left = std::clamp(at.x() - width / 2, 0.0, std::max(0.0, chart_->size().width() - width));
        label->setPos(left, at.y() - label->boundingRect().height() - 4);
    }
}

void FrmEvenrun::WriteSectionImage()
{
    const std::string name =
        ChannelSectionImageName(project_.Settings.ProjectFileOpen != VbFalse, project_.Settings.ProjectFilePath, post_);
    if (name.empty())
        return;
    // On opening the window is not laid out yet: the graph is drawn at its least size then.
    if (!graph_->isVisible())
        graph_->resize(graph_->size().expandedTo(graph_->minimumSize()));
    // The axes take their new ranges when the chart lays itself out, which Qt leaves for the
    // event loop; the image must show this drawing, so that layout runs now.
    QCoreApplication::sendPostedEvents(chart_, QEvent::LayoutRequest);
    // QImage::save writes a new file and replaces one of that name.
    if (graph_->grab().toImage().save(QString::fromStdString(name), "JPG") || imageFailureShown_)
        return;
    imageFailureShown_ = true;
    prompter_.Show(ChannelSectionImageFailure(name), "File Error", prompt::Icon::Exclamation);
}

void FrmEvenrun::Ok()
{
    std::vector<NumberBox*> boxes;
    for (const Row& r : Rows)
        boxes.push_back(boxes_[r.column][r.index]);
    if (!AllBoxesHold(boxes))
        return;
    for (const Row& r : Rows)
        SectionLeft(r.column, r.index);
    ChannelWorking w = working_;
    w.userGradient = infiltration_->userGradient->Value();
    w.constantRate = infiltration_->constantRate->Value();
    const auto c = infiltration_->Choices();
    w.infiltOption = c.infiltOption;
    w.optHydGradUser = c.optHydGradUser;
    w.optHydGradUserMass = c.optHydGradUserMass;
    w.bioFoul = c.bioFoul;
    w.maintenance = c.maintenance;
    SaveChannel(w, *CurrentRecord(project_, &RainmereClass::OpenChannels));
    Accept(false);
}

}  // namespace rainmere::editors::ui
