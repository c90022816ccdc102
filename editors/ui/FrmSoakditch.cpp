#include "editors/ui/FrmSoakditch.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/ui/Drawings.h"
#include "editors/ui/InfiltrationPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {
const char* const Captions[TrenchBoxes + 1] = {"",
                                               "Trench Bottom Elev at Downstream  End (ft)",
                                               "Trench Length (ft)",
                                               "Trench Depth (ft)",
                                               "Trench Width (ft)",
                                               "Rock Fill Porosity % (Vol Voids/Tot Vol)",
                                               "",
                                               "",
                                               "Trench Sideslope Left (ZH:1V)",
                                               "Trench Sideslope Right (ZH:1V)",
                                               "Ditch Bedslope (ft/ft)",
                                               "Ditch Mannings n Roughness",
                                               "",
                                               ""};
const char* const Formats[TrenchBoxes + 1] = {"",    "0.00", "0.00", "0.00",  "0.00",  "0.0",  "0.00",
                                              "0.0", "0.00", "0.00", "0.000", "0.000", "0.00", "0.000"};
}  // namespace

FrmSoakditch::FrmSoakditch(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : FacilityWindow(project, prompter, parent)
{
    setObjectName("frmSoakditch");
    setWindowTitle("Infiltration Trench Input");
    auto* layout = new QVBoxLayout(Body());
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs);

    auto* geometry = new QWidget;
    auto* gLayout = new QVBoxLayout(geometry);
    name_ = AddName(*gLayout);
    BuildGeometry(device_, false, geometry, *gLayout);
    picSideslope_ = NewDrawing(Drawing::TrenchSideslope, "PicInfiltTrenchSideslope", geometry);
    picStandard_ = NewDrawing(Drawing::TrenchBeneathDitch, "PicInfiltTrenchStandard", geometry);
    gLayout->addWidget(picSideslope_);
    gLayout->addWidget(picStandard_);
    picStandard_->hide();
    tabs->addTab(geometry, "Trench Geometry");

    auto* infiltration = new QWidget;
    auto* iLayout = new QVBoxLayout(infiltration);
    iLayout->addWidget(device_.infiltration);
    device_.infiltration->setParent(infiltration);
    iLayout->addStretch(1);
    tabs->addTab(infiltration, "Infiltration Input");

    auto* optimiser = new QWidget;
    auto* oLayout = new QVBoxLayout(optimiser);
    optimizeMessage_ = new QLabel("Optimization is only Available for Post-develpment Network Structures", optimiser);
    optimizeMessage_->setObjectName("LblOptimizeMessage");
    optimizeMessage_->setAlignment(Qt::AlignCenter);
    QFont bold = optimizeMessage_->font();
    bold.setBold(true);
    optimizeMessage_->setFont(bold);
    oLayout->addWidget(optimizeMessage_);
    optimiserInputs_ = new QWidget(optimiser);
    auto* inputs = new QVBoxLayout(optimiserInputs_);
    auto* notes = new QLabel("Specify 2 of three dimensions and optimizer will solve for the third dimension (Length, "
                             "Width, or Depth).  Enter an initial guess as a starting point for the third dimension, "
                             "or zero if unsure.",
                             optimiserInputs_);
    notes->setObjectName("LblNotes");
    notes->setWordWrap(true);
    inputs->addWidget(notes);
    BuildGeometry(optimiser_, true, optimiserInputs_, *inputs);
    auto* solves = new QGroupBox("Program Solves For:", optimiserInputs_);
    auto* sLayout = new QHBoxLayout(solves);
    optLength_ = new QRadioButton("Trench Length", solves);
    optLength_->setObjectName("OptLength");
    optDepth_ = new QRadioButton("Trench Depth", solves);
    optDepth_->setObjectName("OptDepth");
    optWidth_ = new QRadioButton("Trench Width", solves);
    optWidth_->setObjectName("OptWidth");
    optWidth_->setChecked(true);
    optLength_->setStyleSheet("color: red");
    optDepth_->setStyleSheet("color: green");
    optWidth_->setStyleSheet("color: blue");
    for (QRadioButton* b : {optLength_, optDepth_, optWidth_}) {
        sLayout->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this] { codeTouched_ = true; });
    }
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the button layout belongs to its box
    inputs->addWidget(solves);
    inputs->addWidget(optimiser_.infiltration);
    oLayout->addWidget(optimiserInputs_);
    oLayout->addStretch(1);
    tabs->addTab(optimiser, "Optimization Input");

    AddButtons(*layout, [this] { Ok(); });
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        working_.name = text.toStdString();
        SetCaption();
    });
    connect(device_.infiltration, &InfiltrationPanel::Changed, this, [this] { UpdateEffectiveInfiltration(); });
}

QWidget* FrmSoakditch::BuildGeometry(Panel& panel, bool optimiser, QWidget* parent, QVBoxLayout& layout)
{
    const QString boxName = optimiser ? "TxtOptInfTrench" : "txtInfTrench";
    auto* types = new QGroupBox(optimiser ? "Type of Trench" : "", parent);
    types->setObjectName(optimiser ? "FramOptTypeofTrench" : "framTrenchType");
    auto* tLayout = new QVBoxLayout(types);
    panel.sideSlope = new QRadioButton("Trench Located on Embankment Sideslope", types);
    panel.sideSlope->setObjectName(optimiser ? "OptSideSlopeOpt" : "OptSideslope");
    panel.ditch = new QRadioButton("Trench Located Beneath Ditch", types);
    panel.ditch->setObjectName(optimiser ? "OptDitchOpt" : "OptDitch");
    panel.sideSlope->setChecked(true);
    tLayout->addWidget(panel.sideSlope);
    tLayout->addWidget(panel.ditch);
    layout.addWidget(types);
    auto rule = [optimiser](int box) {
        return [optimiser, box](float v) { return optimiser ? TrenchOptimiserRule(box, v) : TrenchDeviceRule(box, v); };
    };
    const QString labelName = optimiser ? "lblInfTrenchOpt" : "lblInfTrench";
    std::array<QLabel*, TrenchBoxes + 1> labels{};
    auto* grid = new QGridLayout;
    for (int i = 1; i <= 5; ++i)
        panel.boxes[i] = AddBox(*grid, i, boxName, i, Captions[i], Formats[i], rule(i), &labels[i]);
    layout.addLayout(grid);
    panel.ditchFrame = new QGroupBox("Trench Geometry", parent);
    panel.ditchFrame->setObjectName(optimiser ? "framTrenchGeometryOPT" : "framTrenchGeometry");
    auto* dGrid = new QGridLayout(panel.ditchFrame);
    for (int i = 8; i <= 11; ++i) {
        panel.boxes[i] = AddBox(*dGrid, i, boxName, i, Captions[i], Formats[i], rule(i), &labels[i]);
        panel.boxes[i]->setParent(panel.ditchFrame);
    }
    for (int i = 1; i <= TrenchBoxes; ++i)
        if (labels[i])
            labels[i]->setObjectName(Indexed(labelName, i));
    layout.addWidget(panel.ditchFrame);

    InfiltrationNames names;
    names.conductivity = Indexed(boxName, 6);
    names.depth = Indexed(boxName, 7);
    names.userGradient = Indexed(boxName, 13);
    names.constantRate = Indexed(boxName, 12);
    names.showRate = !optimiser;
    names.rateCaption = "Effective Infiltration Rate at 0 Depth (in/hr)";
    panel.infiltration = new InfiltrationPanel(names, parent);
    panel.boxes[6] = panel.infiltration->conductivity;
    panel.boxes[7] = panel.infiltration->depth;
    panel.boxes[12] = panel.infiltration->constantRate;
    panel.boxes[13] = panel.infiltration->userGradient;
    panel.boxes[12]->SetClamp([](float v) { return v; });
    if (optimiser) {
        for (QObject* child : panel.infiltration->findChildren<QObject*>())
            if (!child->objectName().isEmpty() && !child->objectName().startsWith(boxName))
                child->setObjectName(child->objectName() + "Opt");
        panel.infiltration->optMoundingInfilt->setObjectName("OptMoundingInfiltOPT");
        panel.infiltration->optConstantInfilt->setObjectName("OptConstInfiltOPT");
        panel.infiltration->optMoundingHydGrad->setObjectName("optMoundingHydGradOPT");
        panel.infiltration->optUserHydGrad->setObjectName("OptUserHydGradOPT");
    }
    const QString suffix = optimiser ? "Opt" : "";
    panel.infiltration->lblKSat->setObjectName("lblKsat" + suffix);
    panel.infiltration->lblDepth->setObjectName(Indexed(labelName, 7));
    panel.infiltration->lblDepth->setText("Depth to Water Table Beneath Trench (ft)");
    panel.infiltration->lblUserHydGrad->setObjectName(optimiser ? "lblUserHydGradOPT" : "lblUserHydGrad");
    panel.infiltration->lblInfiltConst->setObjectName("lblinfiltconst" + suffix);
    if (optimiser) {
        panel.infiltration->lblInfiltConst->setText("Infiltration Rate (in/hr)");
        // Each dimension the optimiser may solve for has its colour: its box, its caption
        // and its "Program Solves For:" option (length red, depth green, width blue).
        const std::pair<int, const char*> colours[] = {{2, "red"}, {3, "green"}, {4, "blue"}};
        for (const auto& [box, colour] : colours) {
            const QString style = QString("color: %1").arg(colour);
            panel.boxes[box]->setStyleSheet(style);
            labels[box]->setStyleSheet(style);
        }
    }
    for (int i : {6, 7}) {
        NumberBox* box = panel.boxes[i];
        box->SetRule(rule(i));
        connect(box, &NumberBox::RuleFailed, this,
                [this, box](const QString& m) { ShowInvalid(box, m.toStdString()); });
    }
    for (QRadioButton* b : {panel.sideSlope, panel.ditch})
        connect(b, &QRadioButton::clicked, this, [this, optimiser] {
            if (optimiser)
                codeTouched_ = true;
            TypeChanged();
        });
    // A box left sets its working value to the number typed; it only shows it in its format.
    for (int i = 1; i <= TrenchBoxes; ++i)
        panel.boxes[i]->KeepTypedNumber(true);
    if (!optimiser)
        for (int i = 1; i <= TrenchBoxes; ++i)
            connect(panel.boxes[i], &NumberBox::Left, this, [this] { UpdateEffectiveInfiltration(); });
    return types;
}

void FrmSoakditch::TypeChanged()
{
    device_.ditchFrame->setVisible(device_.ditch->isChecked());
    picSideslope_->setVisible(!device_.ditch->isChecked());
    picStandard_->setVisible(device_.ditch->isChecked());
    optimiser_.ditchFrame->setVisible(optimiser_.ditch->isChecked());
}

void FrmSoakditch::SetCaption()
{
    setWindowTitle(Qs((post_ ? "Infiltration Trench Definition (Post): " : "Infiltration Trench Definition (Pre): ") +
                      working_.name));
}

void FrmSoakditch::Load()
{
    Place();
    post_ = project_.Settings.CurrentScenarioNo == 2;
    const int16_t kSat = project_.Settings.KSatFlag;
    working_ = LoadTrench(*CurrentRecord(project_, &RainmereClass::InfiltTrenches), post_, kSat);
    optimiserInputs_->setVisible(post_);
    optimizeMessage_->setVisible(!post_);
    for (Panel* p : {&device_, &optimiser_})
        p->infiltration->SetConductivityCaption(ConductivityCaption(kSat));
    const std::string name = working_.name;
    name_->setText(Qs(TrimTrailingBlanks(name)));
    working_.name = name;
    (working_.trenchCode < 40 ? device_.sideSlope : device_.ditch)->setChecked(true);
    auto fill = [](Panel& panel, const TrenchPanel& values) {
        for (int i = 1; i <= TrenchBoxes; ++i)
            panel.boxes[i]->SetValue(values.boxes[i]);
        panel.infiltration->Load({values.infiltOption, values.optHydGradUser, values.optHydGradUserMass, values.bioFoul,
                                  values.maintenance});
    };
    fill(device_, working_.device);
    if (post_) {
        fill(optimiser_, working_.optimiser);
        if (IsTrenchOptimiserCode(working_.optimiserCode)) {
            (working_.optimiserCode < 40 ? optimiser_.sideSlope : optimiser_.ditch)->setChecked(true);
            const auto solve = TrenchCodeSolvesFor(working_.optimiserCode);
            (solve == TrenchSolveFor::Length  ? optLength_
             : solve == TrenchSolveFor::Depth ? optDepth_
                                              : optWidth_)
                ->setChecked(true);
        }
    }
    codeTouched_ = false;
    TypeChanged();
    SetCaption();
    UpdateEffectiveInfiltration();
}

void FrmSoakditch::UpdateEffectiveInfiltration()
{
    TrenchPanel values = working_.device;
    ReadPanel(device_, values);
    device_.infiltration->SetRate(TrenchEffectiveRate(TrenchRateInputOf(values, project_.Settings.KSatFlag)));
}

void FrmSoakditch::ReadPanel(const Panel& panel, TrenchPanel& values) const
{
    for (int i = 1; i <= TrenchBoxes; ++i)
        values.boxes[i] = panel.boxes[i]->Value();
    const auto c = panel.infiltration->Choices();
    values.infiltOption = c.infiltOption;
    values.optHydGradUser = c.optHydGradUser;
    values.optHydGradUserMass = c.optHydGradUserMass;
    values.bioFoul = c.bioFoul;
    values.maintenance = c.maintenance;
}

void FrmSoakditch::Ok()
{
    auto boxesOf = [](const Panel& p) { return std::vector<NumberBox*>(p.boxes.begin() + 1, p.boxes.end()); };
    if (!AllBoxesHold(boxesOf(device_)))
        return;
    TrenchWorking w = working_;
    ReadPanel(device_, w.device);
    w.trenchCode = device_.ditch->isChecked() ? 41 : 31;
    if (post_) {
        if (!AllBoxesHold(boxesOf(optimiser_)))
            return;
        ReadPanel(optimiser_, w.optimiser);
        const auto solve = optLength_->isChecked()  ? TrenchSolveFor::Length
                           : optDepth_->isChecked() ? TrenchSolveFor::Depth
                                                    : TrenchSolveFor::Width;
        if (codeTouched_ || IsTrenchOptimiserCode(w.optimiserCode))
            w.optimiserCode = TrenchOptimiserCode(optimiser_.ditch->isChecked(), solve);
        if (auto message = TrenchOptimiserCheck(solve, w.optimiser)) {
            prompter_.Show(*message + "\r\n\r\nPlease Re-enter", "Invalid", prompt::Icon::Critical);
            return;
        }
    }
    SaveTrench(w, *CurrentRecord(project_, &RainmereClass::InfiltTrenches), post_, project_.Settings.KSatFlag);
    Accept(false);
}

}  // namespace rainmere::editors::ui
