#include "editors/ui/FrmBioRetention.h"

#include "editors/EditorText.h"
#include "editors/ui/Drawings.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {

QGroupBox* Frame(const QString& title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setStyleSheet("QGroupBox { font-weight: bold; }");
    return frame;
}

// The window's background picture, painted under everything the widget it watches
// holds: the drawing scaled to cover the widget and faded, so that the controls over it
// stay legible.
class BackgroundPicture : public QObject {
public:
    explicit BackgroundPicture(QWidget* on) : QObject(on)
    {
        setObjectName("BackgroundPicture");
        on->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        const QSizeF frame = FrameOf(Drawing::BioretentionBackdrop);
        const double scale = std::max(w->width() / frame.width(), w->height() / frame.height());
        QPainter painter(w);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(0.3);
        painter.translate((w->width() - frame.width() * scale) / 2, (w->height() - frame.height() * scale) / 2);
        painter.scale(scale, scale);
        shell::ui::Sketch sketch(painter);
        PaintingOf(Drawing::BioretentionBackdrop)(sketch);
        return false;
    }
};

}  // namespace

FrmBioRetention::FrmBioRetention(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent), editor_(project, prompter)
{
    setObjectName("frmBioRetention");
    setWindowTitle("Bioretention Input Data - New Bioretention Structure");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    new BackgroundPicture(this);
    auto* layout = new QVBoxLayout(Body());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStripStructures");
    tabs_->addTab(BuildGeometryTab(), "Geometry");
    tabs_->addTab(BuildOutletTab(), "Outlet Structure(s)/Underdrain");
    layout->addWidget(tabs_, 1);
    AddOkCancelWithEscape(
        *layout, [this] { OkClicked(); }, [this] { CancelClicked(); });
    QLabel* note = Named<QLabel>(
        "Label2", "Obsolete Bioretention - Provided for Compatibility. Use Vuriraz Bioretention for new projects.",
        this);
    note->setStyleSheet("QLabel { color: red; }");
    layout->addWidget(note);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 0)
            name_->setFocus();
        else
            Row(2).setFocus();
    });
}

QWidget* FrmBioRetention::BuildGeometryTab()
{
    auto* tab = new QWidget;
    auto* outer = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(Named<QLabel>("Label3", "Structure Name", tab));
    name_ = new QLineEdit("New Structure", tab);
    name_->setObjectName("TxtStrName");
    name_->setMaxLength(NameLength);
    SelectAllOnFocus(*name_);
    nameRow->addWidget(name_, 1);
    left->addLayout(nameRow);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.Working.StructureName = FixedName(text.toStdString());
        setWindowTitle(Qs(editor_.Caption()));
    });

    QGroupBox* frame = Frame("Geometry", tab);
    auto* grid = new QGridLayout(frame);
    for (int i = 1; i <= BioBoxCount; ++i) {
        auto* box = new NumberBox(frame);
        box->setObjectName(Indexed("TxtPondGeom", i));
        box->SetFormat(BioBoxFormat(i));
        box->setText("3.0");
        box->setFixedWidth(70);
        box->SetRule([i](float v) { return BioBoxRule(i, v); });
        connect(box, &NumberBox::RuleFailed, this,
                [this, box](const QString& message) { ShowRule(box, message.toStdString()); });
        geom_[static_cast<std::size_t>(i)] = box;
    }
    for (int i = 1; i <= 4; ++i) {
        grid->addWidget(Named<QLabel>(Indexed("LblZ", i), QString("Z%1").arg(i), frame), 0, i, Qt::AlignHCenter);
        grid->addWidget(&Geom(i), 1, i);
    }
    grid->addWidget(Named<QLabel>("LblSideSlopes", "Side Slopes (ZH:1V)", frame), 1, 0);
    struct Line {
        int box;
        const char* caption;
    };
    const Line lines[] = {
        {5, "Bottom Length, L (ft)"},
        {6, "Bottom Width, W (ft)"},
        {14, "Maximum Elevation of Bioretention Soil  (ft)"},
        {7, "Bioretention Floor Elevation (ft)"},
        {8, "Bioretention Soil Thickness (ft)"},
        {9, "Bioretention Soil Porosity (%)"},
        {10, "Bioretention Soil Infiltration Rate (in/hr)"},
        {11, "Native Soil Infiltration Rate (in/hr)"},
    };
    int row = 2;
    for (const Line& line : lines) {
        grid->addWidget(Named<QLabel>(Indexed("LblPondGeom", line.box), line.caption, frame), row, 0, 1, 4);
        grid->addWidget(&Geom(line.box), row++, 4);
    }
    optBottomandSides_ = new QRadioButton("Infiltration on Bottom and Sideslopes", frame);
    optBottomandSides_->setObjectName("optBottomandSides");
    optBottomOnly_ = new QRadioButton("Infiltration on Bottom Only", frame);
    optBottomOnly_->setObjectName("optBottomOnly");
    optBottomandSides_->setChecked(true);
    grid->addWidget(optBottomandSides_, row++, 0, 1, 5);
    grid->addWidget(optBottomOnly_, row, 0, 1, 5);
    left->addWidget(frame);
    left->addStretch(1);

    outer->addWidget(NewDrawing(Drawing::BioretentionSection, "ImgBio", tab), 0, Qt::AlignTop);
    return tab;
}

QWidget* FrmBioRetention::BuildOutletTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* orifices = Frame("Optional Orifice/Weir Structures", tab);
    auto* orificeRows = new QVBoxLayout(orifices);
    QGroupBox* overflow = Frame("Optional Overflow Structure", tab);
    auto* overflowRow = new QVBoxLayout(overflow);
    for (int r : BioRows) {
        QGroupBox* host = r == 8 ? overflow : orifices;
        auto* control = new HydraulicStructures(host);
        control->setObjectName(Indexed("HydraulicStructures", r));
        control->setStyleSheet("font-weight: normal;");
        rows_[BioForm::RowIndex(r)] = control;
        (r == 8 ? overflowRow : orificeRows)->addWidget(control);
    }
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): each row layout belongs to its box
    layout->addWidget(orifices);
    layout->addWidget(overflow);

    QGroupBox* underdrain = Frame("Underdrain Data", tab);
    auto* grid = new QGridLayout(underdrain);
    chkUnderdrain_ = new QCheckBox("Include Underdrain", underdrain);
    chkUnderdrain_->setObjectName("chkUnderdrain");
    chkUnderdrainOrifice_ = new QCheckBox("Include Orifice in Underdrain", underdrain);
    chkUnderdrainOrifice_->setObjectName("chkUnderdrainOrifice");
    grid->addWidget(chkUnderdrain_, 0, 0, 1, 2);
    grid->addWidget(chkUnderdrainOrifice_, 1, 0, 1, 2);
    lblOrificeEl_ = Named<QLabel>("lblOrificeEl", "Underdrain Orifice Control Elevation (ft)", underdrain);
    lblOrificeDiameter_ = Named<QLabel>("lblOrificeDiameter", "Underdrain Orifice Diameter (inches)", underdrain);
    for (int i : {12, 13}) {
        Geom(i).setParent(underdrain);
        grid->addWidget(i == 12 ? lblOrificeEl_ : lblOrificeDiameter_, i - 10, 0);
        grid->addWidget(&Geom(i), i - 10, 1);
    }
    QLabel* note =
        Named<QLabel>("Label1",
                      "Note:  If underdrain is not included, then water infiltrates at the lesser of the biosoil "
                      "and native soil saturated hydraulic conductivity.",
                      underdrain);
    note->setWordWrap(true);
    note->setStyleSheet("font-weight: normal;");
    grid->addWidget(note, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkUnderdrain_, chkUnderdrainOrifice_, lblOrificeEl_, lblOrificeDiameter_})
        w->setStyleSheet("font-weight: normal;");
    layout->addWidget(underdrain);
    layout->addStretch(1);
    connect(chkUnderdrain_, &QCheckBox::clicked, this, [this](bool ticked) {
        chkUnderdrainOrifice_->setChecked(OrificeAfterUnderdrainClick(ticked, chkUnderdrainOrifice_->isChecked()));
    });
    connect(chkUnderdrain_, &QCheckBox::toggled, this, &FrmBioRetention::UnderdrainSwitches);
    connect(chkUnderdrainOrifice_, &QCheckBox::toggled, this, &FrmBioRetention::UnderdrainSwitches);
    return tab;
}

void FrmBioRetention::UnderdrainSwitches()
{
    const UnderdrainEnabling e = UnderdrainEnabled(chkUnderdrain_->isChecked(), chkUnderdrainOrifice_->isChecked());
    chkUnderdrainOrifice_->setEnabled(e.orificeSwitch);
    for (QWidget* w : std::initializer_list<QWidget*>{lblOrificeEl_, lblOrificeDiameter_, &Geom(12), &Geom(13)})
        w->setEnabled(e.orificeInputs);
}

void FrmBioRetention::Load()
{
    Place();
    editor_.Load();
    const BioForm f = editor_.InitialForm();
    const std::string name = editor_.Working.StructureName;
    name_->setText(Qs(TrimBlanks(name)));
    editor_.Working.StructureName = FixedName(name_->text().toStdString());
    setWindowTitle(Qs(editor_.Caption()));

    for (int i = 1; i <= BioBoxCount; ++i)
        Geom(i).SetValue(f.geom[static_cast<std::size_t>(i)], BioBoxFormat(i));
    (f.bottomAndSides ? optBottomandSides_ : optBottomOnly_)->setChecked(true);
    chkUnderdrain_->setChecked(f.underdrain);
    chkUnderdrainOrifice_->setChecked(f.underdrainOrifice);

    // The rows: lists and defaults, the riser always in use, then each shown device with
    // its type selected before its values are written in that type's formats.
    for (int r : BioRows) {
        int16_t lo = r == 8 ? 9 : 3;
        int16_t hi = r == 8 ? 10 : 8;
        Row(r).SetStructureList(lo, hi);
        Row(r).SetStructureType(lo);
    }
    Row(2).EnableCheckbox(0);
    Row(8).EnableCheckbox(1);
    Row(8).EnableCheckBoxVisible(0);
    for (int r : BioRows) {
        const DeviceRowForm& d = f.Row(r);
        if (d.enabled != 1)
            continue;
        Row(r).EnableCheckbox(1);
        Row(r).SetStructureType(d.type);
        Row(r).SetParmVals(d.values, d.opt1, d.opt2);
    }
    UnderdrainSwitches();
    tabs_->setCurrentIndex(0);
}

BioForm FrmBioRetention::Form() const
{
    BioForm f;
    for (int i = 1; i <= BioBoxCount; ++i)
        f.geom[static_cast<std::size_t>(i)] = geom_[static_cast<std::size_t>(i)]->Value();
    f.bottomAndSides = optBottomandSides_->isChecked();
    f.underdrain = chkUnderdrain_->isChecked();
    f.underdrainOrifice = chkUnderdrainOrifice_->isChecked();
    for (int r : BioRows) {
        const HydraulicStructures& control = *rows_[BioForm::RowIndex(r)];
        DeviceRowForm& d = f.Row(r);
        d.enabled = control.EnableCheckboxValue();
        d.type = control.GetStructureType();
        control.GetParmVals(d.values, d.opt1, d.opt2);
    }
    return f;
}

void FrmBioRetention::ShowRule(NumberBox* box, const std::string& message)
{
    lastFailed_ = box;
    prompter_.Show(ShortInvalidText(message), "Invalid", prompt::Icon::Critical);
}

bool FrmBioRetention::BlockedByFocusedBox()
{
    for (int i = 1; i <= BioBoxCount; ++i) {
        NumberBox* box = geom_[static_cast<std::size_t>(i)];
        if (!box->hasFocus())
            continue;
        if (auto message = box->Check()) {
            if (box == lastFailed_)
                lastFailed_ = nullptr;  // leaving it has just said so
            else
                ShowRule(box, *message);
            box->setFocus();
            return true;
        }
    }
    lastFailed_ = nullptr;
    return false;
}

void FrmBioRetention::OkClicked()
{
    if (BlockedByFocusedBox())
        return;
    if (editor_.Ok(Form())) {
        accept();
        return;
    }
    if (const int box = editor_.RefusedBox()) {
        tabs_->setCurrentIndex(box == 12 || box == 13 ? 1 : 0);
        Geom(box).setFocus();
    }
}

void FrmBioRetention::CancelClicked()
{
    if (BlockedByFocusedBox())
        return;
    if (editor_.Cancel())
        reject();
}

}  // namespace rainmere::editors::ui
