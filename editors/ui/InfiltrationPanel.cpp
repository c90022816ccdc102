#include "editors/ui/InfiltrationPanel.h"

#include "editors/Infiltration.h"
#include "editors/ui/EditorWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <cstdio>

namespace rainmere::editors::ui {

InfiltrationPanel::InfiltrationPanel(const InfiltrationNames& names, QWidget* parent)
    : QGroupBox("Infiltration Option", parent)
{
    setObjectName("Frame2");
    auto* grid = new QGridLayout(this);
    optMoundingInfilt =
        Named<QRadioButton>("optMoundingInfilt", "Saturated Hydraulic Conductivity and Hydraulic Gradient", this);
    optConstantInfilt = Named<QRadioButton>("OptConstantInfilt", "Constant Infiltration ", this);
    auto* method = new QButtonGroup(this);
    method->addButton(optMoundingInfilt);
    method->addButton(optConstantInfilt);
    optMoundingInfilt->setChecked(true);
    optMoundingHydGrad = Named<QRadioButton>(
        "optMoundingHydGrad", "Estimate Hydraulic Gradient Using Mounding Equation and Depth to Groundwater", this);
    optUserHydGrad = Named<QRadioButton>("OptUserHydGrad", "Specify Hydraulic Gradient", this);
    auto* gradient = new QButtonGroup(this);
    gradient->addButton(optMoundingHydGrad);
    gradient->addButton(optUserHydGrad);
    optMoundingHydGrad->setChecked(true);
    chkHydGradUserMass =
        Named<QCheckBox>("ChkHydGradUserMass", "Include Mounding Bio-Fouling and Maintenance Factors", this);
    chkInfiltBioFoul = Named<QCheckBox>("ChkInfiltBioFoul", "Low Bio-Fouling Potential", this);
    chkInfiltMaintenance = Named<QCheckBox>("ChkInfiltMaintenance", "Average or Better Maintenance", this);
    for (QCheckBox* c : {chkHydGradUserMass, chkInfiltBioFoul, chkInfiltMaintenance})
        c->setChecked(true);

    auto box = [this](const QString& name, const char* format) {
        auto* b = new NumberBox(this);
        b->setObjectName(name);
        b->SetFormat(format);
        b->setFixedWidth(90);
        connect(b, &NumberBox::Left, this, &InfiltrationPanel::Changed);
        return b;
    };
    conductivity = box(names.conductivity, names.conductivityFormat);
    conductivity->SetRule([](float v) { return InfiltrationBoxRule(1, v); });
    depth = box(names.depth, names.depthFormat);
    depth->SetRule([](float v) { return InfiltrationBoxRule(2, v); });
    userGradient = box(names.userGradient, "0.000");
    userGradient->SetClamp(ClampGradient);
    constantRate = box(names.constantRate, names.constantFormat);
    constantRate->SetClamp([](float v) { return v < 0.0f ? 0.0f : v; });
    lblKSat = Named<QLabel>("lblKSat", "Hydraulic Conductivity (in/hr)", this);
    lblDepth = Named<QLabel>("lblDepthWT", "Depth to Water Table (ft)", this);
    lblUserHydGrad = Named<QLabel>("lblUserHydGrad", "User Hydraulic Gradient (ft/ft)", this);
    lblInfiltConst = Named<QLabel>("lblInfiltConst", "Constant Infiltration Rate (in/hr)", this);

    int row = 0;
    grid->addWidget(optMoundingInfilt, row++, 0, 1, 2);
    grid->addWidget(optConstantInfilt, row++, 0, 1, 2);
    grid->addWidget(optMoundingHydGrad, row++, 0, 1, 2);
    grid->addWidget(optUserHydGrad, row++, 0, 1, 2);
    grid->addWidget(chkHydGradUserMass, row++, 0, 1, 2);
    grid->addWidget(lblKSat, row, 0);
    grid->addWidget(conductivity, row++, 1);
    grid->addWidget(lblDepth, row, 0);
    grid->addWidget(depth, row++, 1);
    grid->addWidget(lblUserHydGrad, row, 0);
    grid->addWidget(userGradient, row++, 1);
    grid->addWidget(chkInfiltBioFoul, row++, 0, 1, 2);
    grid->addWidget(chkInfiltMaintenance, row++, 0, 1, 2);
    if (names.showRate) {
        rateCaption = Named<QLabel>("lblInfiltEffective(0)", names.rateCaption, this);
        rate = Named<QLabel>("lblInfiltEffective(1)", "0.000", this);
        grid->addWidget(rateCaption, row, 0);
        grid->addWidget(rate, row++, 1);
    }
    grid->addWidget(lblInfiltConst, row, 0);
    grid->addWidget(constantRate, row++, 1);

    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{optMoundingInfilt, optConstantInfilt, optMoundingHydGrad,
                                                 optUserHydGrad, chkInfiltBioFoul, chkInfiltMaintenance}) {
        connect(b, &QAbstractButton::clicked, this, [this] {
            gradientTouched_ = true;
            Enable();
            emit Changed();
        });
    }
    connect(chkHydGradUserMass, &QAbstractButton::clicked, this, [this] {
        massTouched_ = true;
        Enable();
        emit Changed();
    });
    Enable();
}

void InfiltrationPanel::Load(const InfiltrationChoices& loaded)
{
    loaded_ = loaded;
    chkInfiltBioFoul->setChecked(loaded.bioFoul != 1);
    chkInfiltMaintenance->setChecked(loaded.maintenance == 1);
    if (loaded.infiltOption == 0) {
        optMoundingInfilt->setChecked(true);
        if (loaded.optHydGradUser == 1) {
            optUserHydGrad->setChecked(true);
            chkHydGradUserMass->setChecked(loaded.optHydGradUserMass == 1);
        } else {
            optMoundingHydGrad->setChecked(true);
        }
    } else {
        optConstantInfilt->setChecked(true);
    }
    massTouched_ = gradientTouched_ = false;
    Enable();
}

InfiltrationChoices InfiltrationPanel::Choices() const
{
    InfiltrationChoices c;
    c.infiltOption = optMoundingInfilt->isChecked() ? 0 : 1;
    c.bioFoul = chkInfiltBioFoul->isChecked() ? 0 : 1;
    c.maintenance = chkInfiltMaintenance->isChecked() ? 1 : 0;
    // A gradient choice hidden behind the constant method, or a factor box the load left
    // in its design state, keeps what the record held until the user changes it.
    const bool gradientShown = c.infiltOption == 0 || gradientTouched_;
    c.optHydGradUser = gradientShown ? (optUserHydGrad->isChecked() ? 1 : 0) : loaded_.optHydGradUser;
    const bool massShown = massTouched_ || (c.optHydGradUser == 1 && loaded_.optHydGradUser == 1) || gradientTouched_;
    c.optHydGradUserMass = massShown ? (chkHydGradUserMass->isChecked() ? 1 : 0) : loaded_.optHydGradUserMass;
    return c;
}

void InfiltrationPanel::SetRate(float inHr)
{
    if (!rate)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(inHr));
    rate->setText(text);
}

void InfiltrationPanel::SetConductivityCaption(const QString& caption)
{
    lblKSat->setText(caption);
}

void InfiltrationPanel::Enable()
{
    const bool mounding = optMoundingInfilt->isChecked();
    const bool user = optUserHydGrad->isChecked();
    const bool factors = !user || chkHydGradUserMass->isChecked();
    lblKSat->setEnabled(mounding);
    conductivity->setEnabled(mounding);
    lblDepth->setEnabled(mounding && !user);
    depth->setEnabled(mounding && !user);
    lblUserHydGrad->setEnabled(mounding && user);
    userGradient->setEnabled(mounding && user);
    chkHydGradUserMass->setEnabled(mounding && user);
    chkInfiltBioFoul->setEnabled(mounding && factors);
    chkInfiltMaintenance->setEnabled(mounding && factors);
    if (rate) {
        rateCaption->setEnabled(mounding);
        rate->setEnabled(mounding);
    }
    optMoundingHydGrad->setEnabled(mounding);
    optUserHydGrad->setEnabled(mounding);
    lblInfiltConst->setEnabled(!mounding);
    constantRate->setEnabled(!mounding);
}

}  // namespace rainmere::editors::ui
