#pragma once
// The infiltration panel of the trench, open channel and filter strip editors: the
// method (conductivity with gradient, or a constant rate), the gradient (Mounding or
// user), the factor check boxes, the four boxes and, where the editor shows one, the
// effective rate. It enables its controls by the choices and tells its host when a
// choice or a box changed so that the host recomputes the rate.

#include "editors/ui/NumberBox.h"

#include <QGroupBox>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace rainmere::editors::ui {

struct InfiltrationNames {
    QString conductivity, depth, userGradient, constantRate;  // box object names
    const char* conductivityFormat = "0.00";
    const char* depthFormat = "0.0";
    const char* constantFormat = "0.00";
    bool showRate = true;
    QString rateCaption = "Effective Infiltration Rate (in/hr)";
};

// The stored choices of a facility record (coding: editors/Infiltration.h).
struct InfiltrationChoices {
    int16_t infiltOption = 0;
    int16_t optHydGradUser = 0;
    int16_t optHydGradUserMass = 1;
    int16_t bioFoul = 0;
    int16_t maintenance = 1;
};

class InfiltrationPanel : public QGroupBox {
    Q_OBJECT
public:
    InfiltrationPanel(const InfiltrationNames& names, QWidget* parent);

    // Selects the loaded choices as the editors open: a constant rate leaves the gradient
    // options in their design state, a Mounding gradient leaves the factor box ticked.
    void Load(const InfiltrationChoices& loaded);
    // The choices as the controls show them; a control the user never touched keeps the
    // loaded value, so an unchanged OK writes the record back as it was.
    InfiltrationChoices Choices() const;
    void SetRate(float inHr);
    void SetConductivityCaption(const QString& caption);

    NumberBox* conductivity = nullptr;
    NumberBox* depth = nullptr;
    NumberBox* userGradient = nullptr;
    NumberBox* constantRate = nullptr;
    QRadioButton* optMoundingInfilt = nullptr;
    QRadioButton* optConstantInfilt = nullptr;
    QRadioButton* optMoundingHydGrad = nullptr;
    QRadioButton* optUserHydGrad = nullptr;
    QCheckBox* chkHydGradUserMass = nullptr;
    QCheckBox* chkInfiltBioFoul = nullptr;
    QCheckBox* chkInfiltMaintenance = nullptr;
    QLabel* lblKSat = nullptr;
    QLabel* lblDepth = nullptr;
    QLabel* lblUserHydGrad = nullptr;
    QLabel* lblInfiltConst = nullptr;
    QLabel* rateCaption = nullptr;
    QLabel* rate = nullptr;

signals:
    // A choice, a check box or a box changed; the host recomputes its rate.
    void Changed();

private:
    void Enable();

    InfiltrationChoices loaded_;
    bool massTouched_ = false;
    bool gradientTouched_ = false;
};

}  // namespace rainmere::editors::ui
