#include "editors/ui/FrmStructures.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/Infiltration.h"
#include "editors/PondVolumes.h"
#include "editors/ui/Drawings.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"
#include "editors/ui/PondTableDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {

QLabel* Label(const QString& name, const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = Named<QLabel>(name, text, parent);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QGroupBox* Frame(const QString& name, const QString& title, QWidget* parent, bool bold = true)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    // Only the title is bold; the frame's own controls keep the window's font.
    if (bold)
        frame->setStyleSheet("QGroupBox { font-weight: bold; }");
    return frame;
}

}  // namespace

FrmStructures::FrmStructures(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent), editor_(project, prompter)
{
    setObjectName("FrmStructures");
    setWindowTitle("Structure Input Data - New Structure");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    auto* layout = new QVBoxLayout(Body());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStripStructures");
    tabs_->addTab(BuildGeometryTab(), "Pond/Vault Geometry");
    tabs_->addTab(BuildOutletTab(), "Outlet Structure(s)");
    tabs_->addTab(BuildInfiltrationTab(), "Infiltration Input");
    tabs_->addTab(BuildOptimiserTab(), "Optimization Input");
    tabs_->addTab(BuildSandFilterTab(), "Sand Filter Data");
    layout->addWidget(tabs_, 1);
    AddOkCancelWithEscape(
        *layout, [this] { OkClicked(); }, [this] { CancelClicked(); });
    // A fixed-size dialog, at least its 10245 x 7095 twips, as large as its tabs need.
    tabs_->setMinimumSize(TwipsToPixels(10095), TwipsToPixels(6510));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 0)
            name_->setFocus();
        else if (tab == 1)
            Row(2).setFocus();
        else if (tab == 4)
            chkSandFilter_->setFocus();
        VolumeCompute();
    });
}

NumberBox* FrmStructures::Box(const QString& name, const char* format, QWidget* parent)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->SetFormat(format);
    box->setFixedWidth(80);
    connect(box, &NumberBox::RuleFailed, this, [this, box](const QString& message) { ShowRule(box, message); });
    return box;
}

void FrmStructures::ShowRule(NumberBox* box, const QString& message)
{
    lastFailed_ = box;
    prompter_.Show(ShortInvalidText(message.toStdString()), "Invalid", prompt::Icon::Critical);
}

QWidget* FrmStructures::BuildGeometryTab()
{
    auto* tab = new QWidget;
    auto* outer = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);
    left->addWidget(Label("Label3", "Structure Name", tab, true));
    name_ = new QLineEdit("New Structure", tab);
    name_->setObjectName("TxtStrName");
    name_->setMaxLength(NameLength);
    SelectAllOnFocus(*name_);
    left->addWidget(name_);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.Working.StructureName = FixedName(text.toStdString());
        setWindowTitle(Qs(editor_.Caption()));
    });

    auto* maxRow = new QHBoxLayout;
    lblPrismatic_[4] = Label("LblPrismatic(5)", "Max Pond Elevation (ft)", tab, true);
    maxRow->addWidget(lblPrismatic_[4]);
    for (int i = 1; i <= 8; ++i) {
        NumberBox* box = Box(Indexed("TxtPondGeom", i), "0.00", tab);
        box->setText("3.0");
        box->SetRule([i](float v) { return PondGeometryRule(i, v); });
        connect(box, &NumberBox::Left, this, [this] {
            VolumeCompute();
            UpdateEffectiveInfiltration();
        });
        geom_[static_cast<std::size_t>(i - 1)] = box;
    }
    maxRow->addWidget(geom_[0]);
    maxRow->addWidget(Label("Label1", "(Should be 1 foot above Structure with Highest Elevation)", tab));
    maxRow->addStretch(1);
    left->addLayout(maxRow);

    optPrismatic_ = Named<QRadioButton>("OptPrismaticVolume", "Use Prismatic Pond Geometry", tab);
    optUserVol_ = Named<QRadioButton>("OptUserVol", "Use Elevation Volume Table", tab);
    for (QRadioButton* b : {optPrismatic_, optUserVol_}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        connect(b, &QRadioButton::clicked, this, &FrmStructures::GeometryMode);
    }
    optPrismatic_->setChecked(true);
    left->addWidget(optPrismatic_);
    left->addWidget(optUserVol_);

    QGroupBox* prismatic = Frame("framPrismatic", "Prismatic Pond/Vault Geometry", tab);
    auto* grid = new QGridLayout(prismatic);
    grid->addWidget(
        Label("LblPrismatic(7)", "      Z1                 Z2                Z3               Z4", prismatic), 0, 1, 1,
        4);
    lblPrismatic_[0] = Label("LblPrismatic(1)", "Side Slopes (ZH:1V)", prismatic);
    grid->addWidget(lblPrismatic_[0], 1, 0);
    for (int i = 2; i <= 5; ++i) {
        geom_[static_cast<std::size_t>(i - 1)]->setParent(prismatic);
        grid->addWidget(geom_[static_cast<std::size_t>(i - 1)], 1, i - 1);
    }
    const char* captions[] = {"Pond Bottom Length, L (ft)", "Pond Bottom Width, W (ft)",
                              "Pond Floor or Bottom of Live Storage Elevation (ft)"};
    for (int i = 0; i < 3; ++i) {
        lblPrismatic_[static_cast<std::size_t>(i) + 1] = Label(Indexed("LblPrismatic", i + 2), captions[i], prismatic);
        grid->addWidget(lblPrismatic_[static_cast<std::size_t>(i) + 1], 2 + i, 0, 1, 3);
        geom_[static_cast<std::size_t>(i) + 5]->setParent(prismatic);
        grid->addWidget(geom_[static_cast<std::size_t>(i) + 5], 2 + i, 3);
    }
    lblArea_ = Label("LblArea", "Pond Bottom Area:", prismatic, true);
    lblBottomArea_ = Label("LblBottomArea", "10,000", prismatic);
    lblVol_ = Label("LblVol", "Pond Volume At:", prismatic, true);
    lblVol1_ = Label("LblVol1", "Riser Crest Elevation:", prismatic);
    lblVolRiser_ = Label("LblVolRiser", "10,000", prismatic);
    lblVol2_ = Label("LblVol2", "Maximum Pond Elevation:", prismatic);
    lblVolPond_ = Label("LblVolPond", "10,000", prismatic);
    grid->addWidget(lblArea_, 5, 0);
    grid->addWidget(lblBottomArea_, 5, 1, 1, 4);
    grid->addWidget(lblVol_, 6, 0);
    grid->addWidget(lblVol1_, 7, 0);
    grid->addWidget(lblVolRiser_, 7, 1, 1, 4);
    grid->addWidget(lblVol2_, 8, 0);
    grid->addWidget(lblVolPond_, 8, 1, 1, 4);
    left->addWidget(prismatic);

    QGroupBox* userVolume = Frame("FramUserVolume", "User Defined Elevation Volume Table", tab);
    auto* userRow = new QHBoxLayout(userVolume);
    cmdUserVolume_ = Named<QPushButton>("CmdUserVolume", "...", userVolume);
    cmdUserVolume_->setFixedWidth(40);
    cmdUserVolume_->setEnabled(false);
    lblUserVolume_ = Label("LblUserVolume", "Open Pond Elevation-Volume Input Screen", userVolume);
    lblUserVolume_->setEnabled(false);
    userRow->addWidget(cmdUserVolume_);
    userRow->addWidget(lblUserVolume_, 1);
    left->addWidget(userVolume);
    left->addStretch(1);
    connect(cmdUserVolume_, &QPushButton::clicked, this, [this] {
        FrmUserVolume dialog(editor_.Working.Volume, prompter_, this);
        if (RunModal(dialog) == QDialog::Accepted) {
            const ElevationVolumeTable& t = editor_.Working.Volume;
            Geom(8).SetValue(t.StageUserVolume[0], "0.00");
            Geom(1).SetValue(t.StageUserVolume[static_cast<std::size_t>(t.NumberUserVolume - 1)], "0.00");
        }
    });

    outer->addWidget(NewDrawing(Drawing::PondSection, "ImgPond", tab), 0, Qt::AlignTop);
    return tab;
}

QWidget* FrmStructures::BuildOutletTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* frame3 = Frame("Frame3", "Control Orifice/Weir Structures", tab);
    auto* column = new QVBoxLayout(frame3);
    cmdTailwater_ = Named<QPushButton>("CmdTailwater", "Tail Water...", frame3);
    column->addWidget(cmdTailwater_, 0, Qt::AlignRight);
    for (int row = FirstDeviceRow; row <= RiserRow; ++row) {
        auto* control = new HydraulicStructures(row < RiserRow ? frame3 : tab);
        control->setObjectName(Indexed("HydraulicStructures", row));
        QFont f = control->font();
        f.setBold(false);
        control->setFont(f);
        rows_[static_cast<std::size_t>(row - FirstDeviceRow)] = control;
        if (row < RiserRow)
            column->addWidget(control);
    }
    layout->addWidget(frame3);
    QGroupBox* frame2 = Frame("Frame2", "Riser Structure", tab);
    auto* riser = new QVBoxLayout(frame2);
    Row(RiserRow).setParent(frame2);
    riser->addWidget(&Row(RiserRow));
    layout->addWidget(frame2);
    layout->addStretch(1);
    // The tailwater button follows row 2: enabled exactly while it holds code 2.
    connect(&Row(2), &HydraulicStructures::StrChanged, this,
            [this] { cmdTailwater_->setEnabled(Row(2).GetStructureType() == 2); });
    connect(cmdTailwater_, &QPushButton::clicked, this, [this] {
        FrmBW dialog(editor_.Working.Tailwater, project_.Settings, prompter_, this);
        RunModal(dialog);
    });
    for (HydraulicStructures* row : rows_) {
        for (int i = 1; i <= 4; ++i)
            connect(&row->Box(i), &NumberBox::Left, this, &FrmStructures::VolumeCompute);
    }
    return tab;
}

QWidget* FrmStructures::BuildInfiltrationTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* frame1 = Frame("Frame1", "Infiltration Option", tab);
    auto* options = new QVBoxLayout(frame1);
    optMoundingInfilt_ =
        Named<QRadioButton>("optMoundingInfilt", "Saturated Hydraulic Conductivity and Hydraulic Gradient", frame1);
    optConstantInfilt_ = Named<QRadioButton>("OptConstantInfilt", "Constant Infiltration ", frame1);
    optMoundingInfilt_->setChecked(true);
    options->addWidget(optMoundingInfilt_);
    options->addWidget(optConstantInfilt_);
    layout->addWidget(frame1);

    QGroupBox* mounding =
        Frame("framMoundingInfilt", "Saturated Hydraulic Conductivity and Hydraulic Gradient Input", tab);
    auto* grid = new QGridLayout(mounding);
    auto* gradientGroup = new QButtonGroup(mounding);
    optMoundingHydGrad_ = Named<QRadioButton>(
        "optMoundingHydGrad", "Estimate Hydraulic Gradient Using Mounding Equation and Depth to Groundwater", mounding);
    optUserHydGrad_ = Named<QRadioButton>("OptUserHydGrad", "Specify Hydraulic Gradient", mounding);
    gradientGroup->addButton(optMoundingHydGrad_);
    gradientGroup->addButton(optUserHydGrad_);
    optMoundingHydGrad_->setChecked(true);
    chkHydGradUserMass_ =
        Named<QCheckBox>("ChkHydGradUserMass", "Include Mounding Bio-Fouling and Maintenance Factors", mounding);
    chkHydGradUserMass_->setChecked(true);
    grid->addWidget(optMoundingHydGrad_, 0, 0, 1, 3);
    grid->addWidget(optUserHydGrad_, 1, 0, 1, 2);
    grid->addWidget(chkHydGradUserMass_, 2, 0, 1, 3);
    lblKsat_ = Label("lblKsat", "Hydraulic Conductivity (in/hr)", mounding);
    lblDepthWT_ = Label("lblDepthWT", "Depth to Water Table (ft)", mounding);
    lblUserHydGrad_ = Label("lblUserHydGrad", "User Hydraulic Gradient (ft/ft)", mounding);
    const char* formats[] = {"0.000", "0.0", "0.000", "0.000"};
    for (int i = 1; i <= 4; ++i) {
        NumberBox* box = Box(Indexed("txtInfilt", i), formats[i - 1], i == 4 ? tab : mounding);
        box->setText("3.0");
        box->SetRule([i](float v) { return InfiltrationBoxRule(i, v); });
        if (i == 3)
            box->SetClamp(ClampGradient);
        if (i <= 3)
            connect(box, &NumberBox::Left, this, &FrmStructures::UpdateEffectiveInfiltration);
        infilt_[static_cast<std::size_t>(i - 1)] = box;
    }
    QLabel* labels[] = {lblKsat_, lblDepthWT_, lblUserHydGrad_};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(labels[i], 3 + i, 0);
        grid->addWidget(infilt_[static_cast<std::size_t>(i)], 3 + i, 1);
    }
    chkInfiltBioFoul_ = Named<QCheckBox>("ChkInfiltBioFoul", "Low Bio-Fouling Potential", mounding);
    chkInfiltMaintenance_ = Named<QCheckBox>("ChkInfiltMaintenance", "Average or Better Maintenance", mounding);
    chkInfiltBioFoul_->setChecked(true);
    chkInfiltMaintenance_->setChecked(true);
    grid->addWidget(chkInfiltBioFoul_, 6, 0);
    grid->addWidget(chkInfiltMaintenance_, 7, 0);
    lblInfiltEffective1_ = Label("lblInfiltEffective1", "Effective Infiltration Rate at 0 Depth (in/hr)", mounding);
    lblInfiltEffective_ = Label("lblInfiltEffective", "0.000", mounding);
    grid->addWidget(lblInfiltEffective1_, 8, 0);
    grid->addWidget(lblInfiltEffective_, 8, 1);
    layout->addWidget(mounding);

    QGroupBox* constant = Frame("framConstInfilt", "Constant Infiltration Input", tab);
    auto* row = new QHBoxLayout(constant);
    lblinfiltconst_ = Label("lblinfiltconst", "Constant Infiltration Rate (in/hr)", constant);
    infilt_[3]->setParent(constant);
    row->addWidget(lblinfiltconst_);
    row->addWidget(infilt_[3]);
    row->addStretch(1);
    layout->addWidget(constant);
    layout->addStretch(1);

    for (QRadioButton* b : {optMoundingInfilt_, optConstantInfilt_, optMoundingHydGrad_, optUserHydGrad_})
        connect(b, &QRadioButton::clicked, this, &FrmStructures::DesignInfiltrationOptions);
    for (QCheckBox* c : {chkHydGradUserMass_, chkInfiltBioFoul_, chkInfiltMaintenance_})
        connect(c, &QCheckBox::clicked, this, &FrmStructures::DesignInfiltrationOptions);
    return tab;
}

QWidget* FrmStructures::BuildOptimiserTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout;
    framOptTypeofPond_ = Frame("FramOptTypeofPond", "Type of Pond", tab);
    auto* type = new QVBoxLayout(framOptTypeofPond_);
    optDetention_ =
        Named<QRadioButton>("OptDetention", "Detention (Riser Structure with Orifices, May Include Minor Infiltration)",
                            framOptTypeofPond_);
    optInfilt_ = Named<QRadioButton>("OptInfilt", "Infiltration (Riser Structure without Orifices, Infiltration Only)",
                                     framOptTypeofPond_);
    optDetention_->setChecked(true);
    type->addWidget(optDetention_);
    type->addWidget(optInfilt_);
    framOptQuickFull_ = Frame("FramOptQuickFull", "Optimization Level", tab);
    auto* level = new QVBoxLayout(framOptQuickFull_);
    optQuick_ = Named<QRadioButton>("OptQuickOptimization", "Quick Optimization", framOptQuickFull_);
    optFull_ = Named<QRadioButton>("OptFullOptimization", "Full Optimization", framOptQuickFull_);
    optQuick_->setChecked(true);
    level->addWidget(optQuick_);
    level->addWidget(optFull_);
    top->addWidget(framOptTypeofPond_, 2);
    top->addWidget(framOptQuickFull_, 1);
    layout->addLayout(top);

    framOptInfo_ = Frame("FramOptInfo", "Initial Structure Geometry for Optimization", tab);
    auto* grid = new QGridLayout(framOptInfo_);
    for (int i = 1; i <= 12; ++i) {
        NumberBox* box = Box(Indexed("TxtOptPondGeom", i), OptimiserBoxFormat(i), framOptInfo_);
        box->setText(i == 11 || i == 12 ? "3.0" : "3.00");
        box->SetSelectOnFocus(false);
        box->SetRule([i](float v) { return OptimiserBoxRule(i, v); });
        if (i == 12)
            box->SetClamp(ClampGradient);
        opt_[static_cast<std::size_t>(i - 1)] = box;
    }
    grid->addWidget(
        Label("LblOptimize(0)", "        Z1               Z2                Z3               Z4", framOptInfo_), 0, 1,
        1, 4);
    grid->addWidget(Label("LblOptSideSlope", "Pond Side Slopes (ZH:1V)", framOptInfo_), 1, 0);
    auto* slopes = new QHBoxLayout;
    for (std::size_t i = 0; i < 4; ++i)
        slopes->addWidget(opt_[i]);
    slopes->addStretch(1);
    grid->addLayout(slopes, 1, 1, 1, 4);
    grid->addWidget(Label("LblOptLWRatio", "Pond Length to Width Ratio", framOptInfo_), 2, 0);
    grid->addWidget(opt_[4], 2, 1);
    grid->addWidget(Label("Label6", "Bottom of Live Storage Elevation (ft)", framOptInfo_), 3, 0);
    grid->addWidget(opt_[5], 3, 1);
    lblLowOrifice_ = Label("LblLowOrifice", "Low Level Orifice Elevation (ft)", framOptInfo_);
    grid->addWidget(lblLowOrifice_, 2, 2, 1, 2);
    grid->addWidget(opt_[6], 2, 4);
    grid->addWidget(Label("Label5", "Riser Crest Elevation (ft)", framOptInfo_), 3, 2, 1, 2);
    grid->addWidget(opt_[7], 3, 4);

    QGroupBox* frame4 = Frame("Frame4", "Infiltration Option", framOptInfo_);
    auto* options = new QVBoxLayout(frame4);
    optMoundingInfiltOpt_ =
        Named<QRadioButton>("optMoundingInfiltOpt", "Saturated Hydraulic Conductivity and Hydraulic Gradient", frame4);
    optConstantInfiltOpt_ = Named<QRadioButton>("OptConstantInfiltOpt", "Constant Infiltration ", frame4);
    optMoundingInfiltOpt_->setChecked(true);
    options->addWidget(optMoundingInfiltOpt_);
    options->addWidget(optConstantInfiltOpt_);
    grid->addWidget(frame4, 4, 0, 1, 2);
    QGroupBox* mounding =
        Frame("framMoundingInfiltOpt", "Saturated Hydraulic Conductivity and Hydraulic Gradient Input", framOptInfo_);
    auto* m = new QGridLayout(mounding);
    auto* gradientGroup = new QButtonGroup(mounding);
    optMoundingHydGradOPT_ =
        Named<QRadioButton>("optMoundingHydGradOPT",
                            "Estimate Hydraulic Gradient Using Mounding Equation and Depth to Groundwater", mounding);
    optUserHydGradOPT_ = Named<QRadioButton>("OptUserHydGradOPT", "Specify Hydraulic Gradient", mounding);
    gradientGroup->addButton(optMoundingHydGradOPT_);
    gradientGroup->addButton(optUserHydGradOPT_);
    optMoundingHydGradOPT_->setChecked(true);
    chkHydGradUserMassOpt_ =
        Named<QCheckBox>("ChkHydGradUserMassOpt", "Include Mounding Bio-Fouling and Maintenance Factors", mounding);
    chkHydGradUserMassOpt_->setChecked(true);
    lblKSatOpt_ = Label("lblKSatOpt", "Soil Hyd Conductivity (in/hr)", mounding);
    lblDepthWTOpt_ = Label("lblDepthWTOpt", "Depth to Water Table (ft)", mounding);
    lblUserHydGradOPT_ = Label("lblUserHydGradOPT", "User Hydraulic Gradient (ft/ft)", mounding);
    chkInfiltBioFoulOpt_ = Named<QCheckBox>("ChkInfiltBioFoulOpt", "Low Bio-Fouling Potential", mounding);
    chkInfiltMaintenanceOpt_ = Named<QCheckBox>("ChkInfiltMaintenanceOpt", "Average or Better Maintenance", mounding);
    chkInfiltBioFoulOpt_->setChecked(true);
    chkInfiltMaintenanceOpt_->setChecked(true);
    m->addWidget(optMoundingHydGradOPT_, 0, 0, 1, 2);
    m->addWidget(optUserHydGradOPT_, 1, 0, 1, 2);
    m->addWidget(chkHydGradUserMassOpt_, 2, 0, 1, 2);
    QLabel* labels[] = {lblKSatOpt_, lblDepthWTOpt_, lblUserHydGradOPT_};
    NumberBox* boxes[] = {opt_[8], opt_[9], opt_[11]};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setParent(mounding);
        m->addWidget(labels[i], 3 + i, 0);
        m->addWidget(boxes[i], 3 + i, 1);
    }
    m->addWidget(chkInfiltBioFoulOpt_, 6, 0);
    m->addWidget(chkInfiltMaintenanceOpt_, 7, 0);
    grid->addWidget(mounding, 4, 2, 2, 3);
    QGroupBox* constant = Frame("framConstInfiltOpt", "Constant Infiltration Input", framOptInfo_);
    auto* c = new QHBoxLayout(constant);
    lblinfiltconstOpt_ = Label("lblinfiltconstOpt", "Constant Infiltration Rate (in/hr)", constant);
    opt_[10]->setParent(constant);
    c->addWidget(lblinfiltconstOpt_);
    c->addWidget(opt_[10]);
    grid->addWidget(constant, 5, 0, 1, 2);
    layout->addWidget(framOptInfo_);

    lblOptimizeMessage_ =
        Label("LblOptimizeMessage", "Optimization is only Available for Post-develpment Network Structures", tab, true);
    QFont f = lblOptimizeMessage_->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    lblOptimizeMessage_->setFont(f);
    lblOptimizeMessage_->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(lblOptimizeMessage_);

    connect(optDetention_, &QRadioButton::clicked, this, &FrmStructures::PondType);
    connect(optInfilt_, &QRadioButton::clicked, this, &FrmStructures::PondType);
    for (QRadioButton* b : {optMoundingInfiltOpt_, optConstantInfiltOpt_, optMoundingHydGradOPT_, optUserHydGradOPT_})
        connect(b, &QRadioButton::clicked, this, &FrmStructures::OptimiserInfiltrationOptions);
    connect(chkHydGradUserMassOpt_, &QCheckBox::clicked, this, &FrmStructures::OptimiserInfiltrationOptions);
    return tab;
}

QWidget* FrmStructures::BuildSandFilterTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    chkSandFilter_ = Named<QCheckBox>("ChkSandFilter", "Include Sand Filter", tab);
    layout->addWidget(chkSandFilter_);
    framSandFilter_ = Frame("FramSandFilter", "Sand Filter Data", tab, false);
    auto* grid = new QGridLayout(framSandFilter_);
    const char* captions[] = {"Elevation of Top of Filter (ft)", "Filter Surface Area (Square Feet)",
                              "Filter Thickness (ft)", "Permeability (inches/hour)"};
    for (int i = 1; i <= 4; ++i) {
        grid->addWidget(Label(Indexed("LblFilt", i), captions[i - 1], framSandFilter_), i - 1, 0);
        NumberBox* box = Box(Indexed("TxtFiltData", i), i == 4 ? "0.000" : "0.00", framSandFilter_);
        box->setText(i == 4 ? "0.000" : "0.00");
        filt_[static_cast<std::size_t>(i - 1)] = box;
        grid->addWidget(box, i - 1, 1);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(framSandFilter_);
    layout->addWidget(Label("LblFilterNotes1", "Notes:", tab, true));
    const char* notes[] = {
        "1.  Filtered water is assumed to be collected by an under drain system that discharges to the downstream "
        "node.  ",
        "2.  Infiltration through the pond floor is not allowed when a sand filter is present (Include Sand Filter "
        "Box Checked Above).",
        "3.  Any infiltration information entered on previous tabs for this structure will be ignored if Sand Filter "
        "Box is Checked.",
        "4.  Sand filter performance information (% of runoff filtered) is recorded in the project report following "
        "routing.",
        "5.  Sand filters are not used by the pond optimizer.  The Sand Filter checkbox will be unchecked following "
        "optimization.",
    };
    for (int i = 0; i < 5; ++i) {
        QLabel* note = Label(QString("LblFilterNotes2(%1)").arg(i), notes[i], tab);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addStretch(1);
    connect(chkSandFilter_, &QCheckBox::toggled, this, &FrmStructures::SandFilterSwitch);
    SandFilterSwitch();
    return tab;
}

void FrmStructures::GeometryMode()
{
    const bool prismatic = optPrismatic_->isChecked();
    for (int i = 2; i <= 8; ++i)
        Geom(i).setEnabled(prismatic);
    for (std::size_t i = 0; i < 4; ++i)
        lblPrismatic_[i]->setEnabled(prismatic);
    for (QLabel* l : {lblArea_, lblVol_, lblBottomArea_, lblVol1_, lblVol2_, lblVolRiser_, lblVolPond_})
        l->setEnabled(prismatic);
    cmdUserVolume_->setEnabled(!prismatic);
    lblUserVolume_->setEnabled(!prismatic);
    editor_.Working.VolumePrismatic = prismatic ? 1 : 0;
}

void FrmStructures::SandFilterSwitch()
{
    framSandFilter_->setEnabled(chkSandFilter_->isChecked());
}

void FrmStructures::PondType()
{
    const bool detention = optDetention_->isChecked();
    lblLowOrifice_->setEnabled(detention);
    opt_[6]->setEnabled(detention);
    optFull_->setEnabled(detention);
    if (!detention)
        optQuick_->setChecked(true);
}

void FrmStructures::DesignInfiltrationOptions()
{
    // H1 / H2 by the method, then H3 / H4 by the gradient, H5 by the factor box.
    const bool mounding = optMoundingInfilt_->isChecked();
    const bool user = optUserHydGrad_->isChecked();
    const bool factors = !user || chkHydGradUserMass_->isChecked();
    lblKsat_->setEnabled(mounding);
    infilt_[0]->setEnabled(mounding);
    lblDepthWT_->setEnabled(mounding && !user);
    infilt_[1]->setEnabled(mounding && !user);
    lblUserHydGrad_->setEnabled(mounding && user);
    infilt_[2]->setEnabled(mounding && user);
    chkHydGradUserMass_->setEnabled(mounding && user);
    chkInfiltBioFoul_->setEnabled(mounding && factors);
    chkInfiltMaintenance_->setEnabled(mounding && factors);
    lblInfiltEffective1_->setEnabled(mounding);
    lblInfiltEffective_->setEnabled(mounding);
    optMoundingHydGrad_->setEnabled(mounding);
    optUserHydGrad_->setEnabled(mounding);
    lblinfiltconst_->setEnabled(!mounding);
    infilt_[3]->setEnabled(!mounding);
    // The constant rate leaves the rate label at its last value, greyed.
    if (mounding)
        UpdateEffectiveInfiltration();
}

void FrmStructures::OptimiserInfiltrationOptions()
{
    const bool mounding = optMoundingInfiltOpt_->isChecked();
    const bool user = optUserHydGradOPT_->isChecked();
    const bool factors = !user || chkHydGradUserMassOpt_->isChecked();
    lblKSatOpt_->setEnabled(mounding);
    opt_[8]->setEnabled(mounding);
    lblDepthWTOpt_->setEnabled(mounding && !user);
    opt_[9]->setEnabled(mounding && !user);
    // The caption follows its box: greyed under the constant rate as under the Mounding
    // gradient, so no greyed gradient box sits beside a live caption.
    lblUserHydGradOPT_->setEnabled(mounding && user);
    opt_[11]->setEnabled(mounding && user);
    chkHydGradUserMassOpt_->setEnabled(mounding && user);
    chkInfiltBioFoulOpt_->setEnabled(mounding && factors);
    chkInfiltMaintenanceOpt_->setEnabled(mounding && factors);
    optMoundingHydGradOPT_->setEnabled(mounding);
    optUserHydGradOPT_->setEnabled(mounding);
    lblinfiltconstOpt_->setEnabled(!mounding);
    opt_[10]->setEnabled(!mounding);
}

void FrmStructures::Load()
{
    Place();
    editor_.Load();
    const PondForm f = editor_.InitialForm();
    const int16_t kSat = editor_.KSatFlag();
    lblKsat_->setText(ConductivityCaption(kSat));
    lblKSatOpt_->setText(ConductivityCaption(kSat));

    const std::string name = editor_.Working.StructureName;
    name_->setText(Qs(TrimBlanks(name)));
    editor_.Working.StructureName = FixedName(name_->text().toStdString());
    setWindowTitle(Qs(editor_.Caption()));

    (f.prismatic ? optPrismatic_ : optUserVol_)->setChecked(true);
    GeometryMode();
    for (int i = 1; i <= 8; ++i)
        Geom(i).SetValue(f.geom[static_cast<std::size_t>(i - 1)], "0.00");

    (f.constantInfilt ? optConstantInfilt_ : optMoundingInfilt_)->setChecked(true);
    (f.userGradient ? optUserHydGrad_ : optMoundingHydGrad_)->setChecked(true);
    chkHydGradUserMass_->setChecked(f.gradientMass == 1);
    const char* infiltFormats[] = {"0.000", "0.0", "0.000", "0.000"};
    for (std::size_t i = 0; i < 4; ++i)
        infilt_[i]->SetValue(f.infilt[i], infiltFormats[i]);
    chkInfiltBioFoul_->setChecked(f.lowBioFoul);
    chkInfiltMaintenance_->setChecked(f.averageMaintenance);

    // The rows: lists and defaults, the riser always in use, then each shown device with
    // its type selected before its values are written in that type's formats.
    for (int row = FirstDeviceRow; row <= RiserRow; ++row) {
        int16_t lo = row == FirstDeviceRow ? 2 : row == RiserRow ? 9 : 3;
        int16_t hi = row == RiserRow ? 10 : 8;
        Row(row).SetStructureList(lo, hi);
    }
    for (int row = FirstDeviceRow; row <= RiserRow; ++row)
        Row(row).SetStructureType(row == FirstDeviceRow ? 2 : row == RiserRow ? 9 : 3);
    Row(RiserRow).EnableCheckbox(1);
    Row(RiserRow).EnableCheckBoxVisible(0);
    for (int row = FirstDeviceRow; row <= RiserRow; ++row) {
        const DeviceRowForm& r = f.Row(row);
        if (r.enabled != 1)
            continue;
        Row(row).EnableCheckbox(1);
        Row(row).SetStructureType(r.type);
        Row(row).SetParmVals(r.values, r.opt1, r.opt2);
    }
    chkSandFilter_->setChecked(f.sandFilter);
    const char* filtFormats[] = {"0.00", "0.00", "0.00", "0.000"};
    for (std::size_t i = 0; i < 4; ++i)
        filt_[i]->SetValue(f.filt[i], filtFormats[i]);

    DesignInfiltrationOptions();
    VolumeCompute();
    UpdateEffectiveInfiltration();

    const bool post = editor_.PostDeveloped();
    framOptInfo_->setVisible(post);
    framOptQuickFull_->setVisible(post);
    framOptTypeofPond_->setVisible(post);
    lblOptimizeMessage_->setVisible(!post);
    if (post) {
        // Box 11 opens with three decimals and keeps two once it has been left.
        for (int i = 1; i <= 12; ++i) {
            NumberBox& box = *opt_[static_cast<std::size_t>(i - 1)];
            const float value = f.opt[static_cast<std::size_t>(i - 1)];
            if (i == 11)
                box.ShowValueAs(value, "0.000");
            else
                box.SetValue(value);
        }
        chkInfiltBioFoulOpt_->setChecked(f.lowBioFoulOpt);
        chkInfiltMaintenanceOpt_->setChecked(f.averageMaintenanceOpt);
        (f.constantInfiltOpt ? optConstantInfiltOpt_ : optMoundingInfiltOpt_)->setChecked(true);
        (f.userGradientOpt ? optUserHydGradOPT_ : optMoundingHydGradOPT_)->setChecked(true);
        chkHydGradUserMassOpt_->setChecked(f.gradientMassOpt == 1);
        OptimiserInfiltrationOptions();
        (f.infiltrationPond ? optInfilt_ : optDetention_)->setChecked(true);
        PondType();
        (f.quickOptimization ? optQuick_ : optFull_)->setChecked(true);
    }
    tabs_->setCurrentIndex(0);
}

PondForm FrmStructures::Form() const
{
    PondForm f;
    for (std::size_t i = 0; i < 8; ++i)
        f.geom[i] = geom_[i]->Value();
    f.prismatic = optPrismatic_->isChecked();
    for (std::size_t i = 0; i < 4; ++i)
        f.infilt[i] = infilt_[i]->Value();
    f.constantInfilt = !optMoundingInfilt_->isChecked();
    f.userGradient = !optMoundingHydGrad_->isChecked();
    f.gradientMass = chkHydGradUserMass_->isChecked() ? 1 : 0;
    f.lowBioFoul = chkInfiltBioFoul_->isChecked();
    f.averageMaintenance = chkInfiltMaintenance_->isChecked();
    f.sandFilter = chkSandFilter_->isChecked();
    for (std::size_t i = 0; i < 4; ++i)
        f.filt[i] = filt_[i]->Value();
    for (int row = FirstDeviceRow; row <= RiserRow; ++row) {
        const HydraulicStructures& control = *rows_[static_cast<std::size_t>(row - FirstDeviceRow)];
        DeviceRowForm& r = f.Row(row);
        r.enabled = control.EnableCheckboxValue();
        r.type = control.GetStructureType();
        control.GetParmVals(r.values, r.opt1, r.opt2);
    }
    for (std::size_t i = 0; i < 12; ++i)
        f.opt[i] = opt_[i]->Value();
    f.constantInfiltOpt = !optMoundingInfiltOpt_->isChecked();
    f.userGradientOpt = !optMoundingHydGradOPT_->isChecked();
    f.gradientMassOpt = chkHydGradUserMassOpt_->isChecked() ? 1 : 0;
    f.lowBioFoulOpt = chkInfiltBioFoulOpt_->isChecked();
    f.averageMaintenanceOpt = chkInfiltMaintenanceOpt_->isChecked();
    f.infiltrationPond = optInfilt_->isChecked();
    f.quickOptimization = optQuick_->isChecked();
    return f;
}

void FrmStructures::VolumeCompute()
{
    PondVolumeInput in;
    for (std::size_t i = 0; i < 4; ++i)
        in.z[i] = geom_[i + 1]->Value();
    in.length = Geom(6).Value();
    in.width = Geom(7).Value();
    in.floor = Geom(8).Value();
    in.maximum = Geom(1).Value();
    in.crest = Row(RiserRow).Box(1).Value();
    const PondVolumes v = editors::VolumeCompute(in);
    lblBottomArea_->setText(Qs(BottomAreaText(v.bottomArea)));
    lblVolRiser_->setText(v.volumesShown ? Qs(VolumeText(v.toCrest)) : QString());
    lblVolPond_->setText(v.volumesShown ? Qs(VolumeText(v.toMaximum)) : QString());
}

void FrmStructures::UpdateEffectiveInfiltration()
{
    InfiltrationRateInput in;
    in.length = Geom(6).Value();
    in.width = Geom(7).Value();
    in.conductivity = infilt_[0]->Value();
    in.depthWaterTable = infilt_[1]->Value();
    in.userGradient = infilt_[2]->Value();
    in.userGradientSelected = optUserHydGrad_->isChecked();
    in.lowBioFouling = chkInfiltBioFoul_->isChecked();
    in.averageMaintenance = chkInfiltMaintenance_->isChecked();
    in.includeFactors = chkHydGradUserMass_->isChecked();
    in.kSatFlag = editor_.KSatFlag();
    lblInfiltEffective_->setText(Qs(FormatPattern(EffectiveInfiltrationRate(in), "0.000")));
}

bool FrmStructures::BlockedByFieldRule()
{
    std::vector<NumberBox*> ruled(geom_.begin(), geom_.end());
    ruled.insert(ruled.end(), infilt_.begin(), infilt_.end());
    if (editor_.PostDeveloped())
        ruled.insert(ruled.end(), opt_.begin(), opt_.end());
    for (NumberBox* box : ruled) {
        if (!box->isEnabled() || !box->hasFocus())
            continue;
        if (auto message = box->Check()) {
            if (box != lastFailed_)
                ShowRule(box, Qs(*message));
            box->setFocus();
            return true;
        }
    }
    lastFailed_ = nullptr;
    return false;
}

void FrmStructures::OkClicked()
{
    if (BlockedByFieldRule())
        return;
    if (editor_.Ok(Form()))
        accept();
}

void FrmStructures::CancelClicked()
{
    if (BlockedByFieldRule())
        return;
    if (editor_.Cancel())
        reject();
}

}  // namespace rainmere::editors::ui
