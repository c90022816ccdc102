#include "editors/ui/FrmBioRetentionVAD.h"

#include "editors/EditorText.h"
#include "editors/ui/HydraulicStructures.h"
#include "editors/ui/NumberBox.h"
#include "shell/ui/UiSeams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

namespace {

shell::ui::UiSeams& DesktopSeams()
{
    static shell::ui::QtUiSeams seams;
    return seams;
}

// The soil text of the rules, one property a line.
QString LayerText(const SoilLayer& layer)
{
    return Qs(SoilPropertyText(layer)).replace("\r\n", "\n").trimmed();
}

constexpr std::array<int16_t, 3> SafetyFactors = {0, 2, 4};

}  // namespace

FrmBioRetentionVAD::FrmBioRetentionVAD(Project& project, prompt::Prompter& prompter, QWidget* parent)
    : EditorWindow(project, prompter, parent), editor_(project, prompter), seams_(&DesktopSeams())
{
    setObjectName("frmBioRetentionVAD");
    setWindowTitle("Vuriraz Bioretention Input Data - New Bioretention Structure");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    auto* layout = new QVBoxLayout(Body());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStripStructures");
    tabs_->addTab(BuildGeometryTab(), "Geometry");
    tabs_->addTab(BuildOutletTab(), "Riser/Outlet Structure(s)/Underdrain");
    layout->addWidget(tabs_, 1);
    AddOkCancelWithEscape(
        *layout, [this] { OkClicked(); }, [this] { CancelClicked(); });
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 0)
            name_->setFocus();
        else
            Row(2).setFocus();
    });
}

NumberBox* FrmBioRetentionVAD::Box(const QString& name, const char* format, QWidget* parent)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->SetFormat(format);
    box->SetSelectOnFocus(false);
    box->setFixedWidth(80);
    return box;
}

void FrmBioRetentionVAD::ShowRule(NumberBox* box, const QString& message)
{
    lastFailed_ = box;
    prompter_.Show(ShortInvalidText(message.toStdString()), "Invalid", prompt::Icon::Critical);
}

QWidget* FrmBioRetentionVAD::BuildGeometryTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout;
    top->addWidget(Named<QLabel>("Label3", "Structure Name", tab));
    name_ = new QLineEdit(tab);
    name_->setObjectName("TxtStrName");
    name_->setMaxLength(NameLength);
    SelectAllOnFocus(*name_);
    top->addWidget(name_, 1);
    auto* definition = new QPushButton("...", tab);
    definition->setObjectName("cmdDefinition");
    definition->setFixedWidth(40);
    definition->setAutoDefault(false);
    top->addSpacing(20);
    top->addWidget(definition);
    top->addWidget(Named<QLabel>("lblDefinition", "Bioretention Schematic", tab));
    layout->addLayout(top);
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.Working.StructureName = FixedName(text.toStdString());
        setWindowTitle(Qs(editor_.Caption()));
    });
    connect(definition, &QPushButton::clicked, this, [this] { ShowSchematic(); });

    auto* middle = new QHBoxLayout;
    QGroupBox* geometry = Named<QGroupBox>("framGeometry", "Geometry", tab);
    auto* grid = new QGridLayout(geometry);
    const char* sides[] = {"Z Front", "Z Back", "Z Left", "Z Right"};
    grid->addWidget(Named<QLabel>("lblSideSlopes", "Side Slopes (ZH:1V)", geometry), 1, 0);
    for (int i = 1; i <= 9; ++i) {
        NumberBox* box = Box(Indexed("TxtPondGeom", i), i == 8 ? "0.000" : "0.00", geometry);
        box->SetSelectOnFocus(true);
        box->SetRule([i](float v) { return BioretentionGeometryRule(i, v); });
        connect(box, &NumberBox::RuleFailed, this, [this, box](const QString& message) { ShowRule(box, message); });
        geom_[static_cast<std::size_t>(i)] = box;
        if (i <= 4) {
            grid->addWidget(Named<QLabel>(Indexed("lblZ", i), sides[i - 1], geometry), 0, i, Qt::AlignHCenter);
            grid->addWidget(box, 1, i);
        }
    }
    const char* captions[] = {"Bottom Length, L (ft)", "Bottom Width, W (ft)", "Bioretention Floor Elevation (ft)",
                              "Bottom Slope  (0-1)", "Max Elevation of Bioretention Soil  (ft)"};
    for (int i = 5; i <= 9; ++i) {
        grid->addWidget(Named<QLabel>(Indexed("lblPondGeom", i), captions[i - 5], geometry), i - 3, 0, 1, 4);
        grid->addWidget(geom_[static_cast<std::size_t>(i)], i - 3, 4);
    }
    middle->addWidget(geometry);

    QGroupBox* native = Named<QGroupBox>("framNativeSoil", "Native Soil Infiltration", tab);
    auto* nativeGrid = new QGridLayout(native);
    chkSideSlopeInfilt_ = new QCheckBox("Infiltration on Bottom and Sideslopes (Uncheck for Bottom Only)", native);
    chkSideSlopeInfilt_->setObjectName("ChkSideSlopeInfilt");
    nativeGrid->addWidget(chkSideSlopeInfilt_, 0, 0, 1, 2);
    nativeGrid->addWidget(Named<QLabel>("lblNativeInfilt", "Native Soil Infiltration Rate (in/hr)", native), 1, 0);
    nativeInfilt_ = Box("txtNativeInfilt", "0.00", native);
    nativeGrid->addWidget(nativeInfilt_, 1, 1);
    nativeGrid->setRowStretch(2, 1);
    middle->addWidget(native, 1);
    layout->addLayout(middle);

    QGroupBox* soils = Named<QGroupBox>("framSoils", "Soil Material Properties", tab);
    auto* soilGrid = new QGridLayout(soils);
    const char* layers[] = {"Soil Layer 1 (Top)", "Soil Layer 2 (Middle)", "Soil Layer 3 (Bottom)"};
    soilGrid->addWidget(Named<QLabel>("lblThickness", "Thickness (ft)", soils), 1, 0);
    soilGrid->addWidget(Named<QLabel>("lblMaterialType", "Material Type", soils), 2, 0);
    soilGrid->addWidget(Named<QLabel>("lblMaterialParameters", "Material Parameters", soils), 3, 0, Qt::AlignTop);
    for (int k = 1; k <= VadLayers; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        soilGrid->addWidget(Named<QLabel>(Indexed("lblLayer", k), layers[k - 1], soils), 0, k);
        thickness_[slot] = Box(Indexed("txtLayerThickness", k), "0.00", soils);
        soilGrid->addWidget(thickness_[slot], 1, k);
        soil_[slot] = new QComboBox(soils);
        soil_[slot]->setObjectName(Indexed("CmboLayer", k));
        soil_[slot]->setMinimumWidth(220);
        soilGrid->addWidget(soil_[slot], 2, k);
        property_[slot] = Named<QLabel>(Indexed("lblLayerProperty", k), "", soils);
        property_[slot]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        property_[slot]->setMinimumHeight(110);
        soilGrid->addWidget(property_[slot], 3, k);
        // Only a choice of the user takes the library's values (not the selection made
        // when the window opens).
        connect(soil_[slot], &QComboBox::activated, this, [this, k] { SoilChosen(k); });
    }
    auto* safetyRow = new QHBoxLayout;
    QGroupBox* safety = Named<QGroupBox>("framKSatSF", "KSat Safety Factor", soils);
    auto* safetyButtons = new QHBoxLayout(safety);
    auto* safetyGroup = new QButtonGroup(safety);
    const char* factors[] = {"None", "2", "4"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QRadioButton(factors[i - 1], safety);
        b->setObjectName(Indexed("OptKSatSF", i));
        safetyGroup->addButton(b);
        safetyButtons->addWidget(b);
        kSat_[static_cast<std::size_t>(i - 1)] = b;
    }
    kSat_[0]->setChecked(true);
    safetyRow->addWidget(safety);
    chkLayer3Sloping_ = new QCheckBox("Layer 3 Sides Sloping (Uncheck for Vertical)", soils);
    chkLayer3Sloping_->setObjectName("chkLayer3Sloping");
    safetyRow->addWidget(chkLayer3Sloping_);
    safetyRow->addStretch(1);
    soilGrid->addLayout(safetyRow, 4, 0, 1, 4);
    layout->addWidget(soils);
    layout->addStretch(1);
    return tab;
}

QWidget* FrmBioRetentionVAD::BuildOutletTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    QGroupBox* orifices = Named<QGroupBox>("framOrifices", "Optional Orifice/Weir Structures", tab);
    auto* orificeColumn = new QVBoxLayout(orifices);
    QGroupBox* overflow = Named<QGroupBox>("framOverflow", "Optional Overflow Structure", tab);
    auto* overflowColumn = new QVBoxLayout(overflow);
    for (int row : VadRows) {
        auto* control = new HydraulicStructures(row == 8 ? overflow : orifices);
        control->setObjectName(Indexed("HydraulicStructures", row));
        rows_[VadForm::RowSlot(row)] = control;
        (row == 8 ? overflowColumn : orificeColumn)->addWidget(control);
    }
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): each row layout belongs to its box
    layout->addWidget(orifices);
    layout->addWidget(overflow);

    QGroupBox* drain = Named<QGroupBox>("framUnderdrain", "Underdrain Data", tab);
    auto* grid = new QGridLayout(drain);
    chkUnderdrain_ = new QCheckBox("Include Underdrain", drain);
    chkUnderdrain_->setObjectName("chkUnderdrain");
    grid->addWidget(chkUnderdrain_, 0, 0, 1, 2);
    const char* boxes[] = {"txtUnderdrainEl", "txtUnderdrainDia", "txtOrificeDia"};
    const char* labels[] = {"lblUnderdrainEl", "lblUnderdrainDiameter", "lblOrificeDiameter"};
    const char* captions[] = {"Underdrain Offset Distance from Bottom (in)", "Underdrain Diameter (inches)",
                              "Underdrain Orifice Diameter (inches)"};
    for (std::size_t i = 0; i < 3; ++i) {
        underdrainLabels_[i] = Named<QLabel>(labels[i], captions[i], drain);
        underdrain_[i] = Box(boxes[i], "0.00", drain);
        grid->addWidget(underdrainLabels_[i], static_cast<int>(i) + 1, 0);
        grid->addWidget(underdrain_[i], static_cast<int>(i) + 1, 1);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(drain);
    layout->addStretch(1);
    connect(chkUnderdrain_, &QCheckBox::clicked, this, &FrmBioRetentionVAD::UnderdrainSwitch);
    return tab;
}

void FrmBioRetentionVAD::Load()
{
    Place();
    editor_.Load();
    const VadForm f = editor_.InitialForm();
    const VadWorkingCopy& w = editor_.Working;
    // The box shows the name trimmed; the working name stays as stored until it is edited.
    {
        const QSignalBlocker quiet(name_);
        name_->setText(Qs(TrimBlanks(w.StructureName)));
    }
    setWindowTitle(Qs(editor_.Caption()));

    for (int i = 1; i <= 9; ++i)
        Geom(i).SetValue(f.geom[static_cast<std::size_t>(i)]);
    const auto entries = SoilListEntries(editor_.Library());
    for (int k = 1; k <= VadLayers; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        QComboBox* list = soil_[slot];
        list->clear();
        for (std::size_t i = 0; i < entries.size(); ++i)
            list->addItem(Qs(entries[i]), static_cast<int>(editor_.Library()[i].BioSoilIdx));
        thickness_[slot]->SetValue(f.thickness[slot]);
        // A record with fewer layers leaves the columns of the missing ones empty and greyed.
        const bool present = k <= editor_.Layers();
        thickness_[slot]->setEnabled(present);
        list->setEnabled(present);
        property_[slot]->setEnabled(present);
        if (!present)
            thickness_[slot]->clear();
        ShowLayer(k);
    }
    kSat_[f.kSatSafety == 2 ? 1 : f.kSatSafety == 4 ? 2 : 0]->setChecked(true);
    chkSideSlopeInfilt_->setChecked(f.infiltSides);
    chkLayer3Sloping_->setChecked(f.layer3Sloping);
    nativeInfilt_->SetValue(f.nativeInfilt);

    // The rows: lists and defaults, the overflow row always in use, then each shown
    // device with its type selected before its values are written in that type's formats.
    for (int row : VadRows) {
        int16_t lo = row == 8 ? 9 : 3;
        int16_t hi = row == 8 ? 10 : 8;
        Row(row).SetStructureList(lo, hi);
        Row(row).SetStructureType(lo);
    }
    Row(2).EnableCheckbox(0);
    Row(8).EnableCheckbox(1);
    Row(8).EnableCheckBoxVisible(0);
    for (int row : VadRows) {
        const DeviceRowForm& r = f.Row(row);
        Row(row).EnableCheckbox(r.enabled);
        Row(row).SetStructureType(r.type);
        Row(row).SetParmVals(r.values, r.opt1, r.opt2);
    }

    chkUnderdrain_->setChecked(f.underdrain);
    for (std::size_t i = 0; i < 3; ++i)
        underdrain_[i]->SetValue(f.underdrainBoxes[i]);
    UnderdrainSwitch();
    tabs_->setCurrentIndex(0);
}

void FrmBioRetentionVAD::ShowLayer(int layer)
{
    const auto slot = static_cast<std::size_t>(layer - 1);
    QComboBox* list = soil_[slot];
    if (layer > editor_.Layers()) {
        list->setCurrentIndex(-1);
        property_[slot]->clear();
        return;
    }
    const SoilLayer& soil = editor_.Working.Soils[slot];
    // A soil number the library does not hold selects nothing; its stored values show.
    list->setCurrentIndex(list->findData(static_cast<int>(soil.soilNumber)));
    property_[slot]->setText(LayerText(soil));
}

void FrmBioRetentionVAD::SoilChosen(int layer)
{
    QComboBox* list = soil_[static_cast<std::size_t>(layer - 1)];
    const int number = list->currentData().toInt();
    if (!editor_.ChooseLayerSoil(layer, number))
        prompter_.Show(SoilNotInLibraryText(number), "Invalid", prompt::Icon::Critical);
    ShowLayer(layer);
}

void FrmBioRetentionVAD::UnderdrainSwitch()
{
    const bool on = chkUnderdrain_->isChecked();
    for (std::size_t i = 0; i < 3; ++i) {
        underdrain_[i]->setEnabled(on);
        underdrainLabels_[i]->setEnabled(on);
    }
}

VadForm FrmBioRetentionVAD::Form() const
{
    VadForm f;
    for (std::size_t i = 1; i <= 9; ++i)
        f.geom[i] = geom_[i]->Value();
    for (std::size_t k = 0; k < thickness_.size(); ++k)
        f.thickness[k] = thickness_[k]->Value();
    // No option selected keeps the working value.
    f.kSatSafety = editor_.Working.KSatSafety;
    for (std::size_t i = 0; i < kSat_.size(); ++i)
        if (kSat_[i]->isChecked())
            f.kSatSafety = SafetyFactors[i];
    f.layer3Sloping = chkLayer3Sloping_->isChecked();
    f.infiltSides = chkSideSlopeInfilt_->isChecked();
    f.nativeInfilt = nativeInfilt_->Value();
    for (int row : VadRows) {
        const HydraulicStructures& control = *rows_[VadForm::RowSlot(row)];
        DeviceRowForm& r = f.rows[VadForm::RowSlot(row)];
        r.enabled = control.EnableCheckboxValue();
        r.type = control.GetStructureType();
        control.GetParmVals(r.values, r.opt1, r.opt2);
    }
    f.underdrain = chkUnderdrain_->isChecked();
    for (std::size_t i = 0; i < 3; ++i)
        f.underdrainBoxes[i] = underdrain_[i]->Value();
    return f;
}

bool FrmBioRetentionVAD::BlockedByFieldRule()
{
    if (lastFailed_ && lastFailed_->Check()) {
        lastFailed_->setFocus();
        return true;
    }
    lastFailed_ = nullptr;
    return false;
}

void FrmBioRetentionVAD::OkClicked()
{
    if (BlockedByFieldRule())
        return;
    if (editor_.Ok(Form())) {
        accept();
        return;
    }
    if (editor_.RefusedBox() != 0) {
        tabs_->setCurrentIndex(0);
        Geom(editor_.RefusedBox()).setFocus();
    }
}

void FrmBioRetentionVAD::CancelClicked()
{
    if (BlockedByFieldRule())
        return;
    if (editor_.Cancel())
        reject();
}

bool FrmBioRetentionVAD::ShowSchematic()
{
    const std::string path = SchematicPath(project_.Settings.ProgramFolder);
    if (!QFileInfo::exists(Qs(path))) {
        prompter_.Show(SchematicMissingText(path), SchematicTitle, prompt::Icon::Exclamation);
        return false;
    }
    if (!seams_->OpenUrl(QUrl::fromLocalFile(Qs(path)))) {
        prompter_.Show(SchematicNotOpenedText(path), SchematicTitle, prompt::Icon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace rainmere::editors::ui
