#include "editors/ui/HydraulicStructures.h"

#include "editors/OutletDevice.h"
#include "editors/ui/EditorWindow.h"
#include "editors/ui/NumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace rainmere::editors::ui {

HydraulicStructures::HydraulicStructures(QWidget* parent) : QWidget(parent)
{
    setObjectName("HydraulicStructures");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    lblEnable_ = new QLabel("Enable", this);
    lblEnable_->setObjectName("LblEnable");
    chkEnabled_ = new QCheckBox(this);
    chkEnabled_->setObjectName("ChkEnabled");
    lblStrType_ = new QLabel("Structure Type", this);
    lblStrType_->setObjectName("LblStrType");
    cmbo_ = new QComboBox(this);
    cmbo_->setObjectName("CmboStructureType");
    cmbo_->setMinimumWidth(200);
    grid->addWidget(lblEnable_, 0, 0);
    grid->addWidget(chkEnabled_, 1, 0, Qt::AlignHCenter);
    grid->addWidget(lblStrType_, 0, 1);
    grid->addWidget(cmbo_, 1, 1);

    for (int i = 1; i <= 5; ++i) {
        auto* label = new QLabel(i == 1 ? "Invert El. (ft)" : "", this);
        label->setObjectName(Indexed("LblStrParm", i));
        labels_[static_cast<std::size_t>(i - 1)] = label;
        grid->addWidget(label, 0, 1 + i);
    }
    for (int i = 1; i <= 4; ++i) {
        auto* box = new NumberBox(this);
        box->setObjectName(Indexed("TxtStrParm", i));
        box->setFixedWidth(90);
        box->SetClamp(DeviceBoxValue);
        box->SetFormat("");
        boxes_[static_cast<std::size_t>(i - 1)] = box;
        grid->addWidget(box, 1, 1 + i);
    }
    boxes_[3]->setVisible(false);

    auto pair = [this](const char* name, std::array<QRadioButton*, 2>& buttons) {
        auto* frame = new QWidget(this);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* group = new QButtonGroup(frame);
        for (int i = 1; i <= 2; ++i) {
            auto* button = new QRadioButton(frame);
            button->setObjectName(Indexed(name, i));
            group->addButton(button);
            column->addWidget(button);
            buttons[static_cast<std::size_t>(i - 1)] = button;
        }
        buttons[0]->setChecked(true);
        frame->setVisible(false);
        return frame;
    };
    option1Frame_ = pair("Option1", option1_);
    option2Frame_ = pair("Option2", option2_);
    option1_[0]->setText("Horizontal");
    option1_[1]->setText("Vertical");
    option2_[0]->setText("Yes");
    option2_[1]->setText("No");
    grid->addWidget(option1Frame_, 1, 5);
    grid->addWidget(option2Frame_, 1, 6);
    grid->setColumnStretch(7, 1);

    connect(cmbo_, &QComboBox::activated, this, &HydraulicStructures::TypeSelected);
    connect(chkEnabled_, &QCheckBox::stateChanged, this, &HydraulicStructures::EnableClicked);
    EnableClicked();
}

void HydraulicStructures::SetStructureList(int16_t& StrMin, int16_t& StrMax)
{
    ClampStructureList(StrMin, StrMax);
    cmbo_->clear();
    firstCode_ = StrMin;
    for (int16_t code = StrMin; code <= StrMax; ++code)
        cmbo_->addItem(DeviceTypeName(code), code);
    if (cmbo_->count() > 0) {
        cmbo_->setCurrentIndex(0);
        TypeSelected(0);
    }
}

void HydraulicStructures::EnableListbox(int16_t SetEnable)
{
    cmbo_->setVisible(SetEnable != 0);
    UpdateFocusProxy();
}

void HydraulicStructures::EnableCheckbox(int16_t value)
{
    const Qt::CheckState state = value == 1 ? Qt::Checked : Qt::Unchecked;
    if (chkEnabled_->checkState() != state)
        chkEnabled_->setCheckState(state);
}

void HydraulicStructures::EnableCheckboxValue(int16_t& value) const
{
    value = EnableCheckboxValue();
}

int16_t HydraulicStructures::EnableCheckboxValue() const
{
    return chkEnabled_->isChecked() ? 1 : 0;
}

void HydraulicStructures::EnableCheckBoxVisible(int16_t Visible)
{
    chkEnabled_->setVisible(Visible != 0);
    lblEnable_->setVisible(Visible != 0);
    UpdateFocusProxy();
}

void HydraulicStructures::SetStructureType(int16_t Index)
{
    const int position = Index - firstCode_;
    // A code outside the row's list selects nothing (no host passes one).
    if (position < 0 || position >= cmbo_->count())
        return;
    cmbo_->setCurrentIndex(position);
    TypeSelected(position);
}

void HydraulicStructures::GetStructureType(int16_t& Index) const
{
    Index = GetStructureType();
}

int16_t HydraulicStructures::GetStructureType() const
{
    return static_cast<int16_t>(cmbo_->currentIndex() + firstCode_);
}

void HydraulicStructures::SetParmVals(const std::array<float, 4>& BoxVals, int16_t Opt1BoxVal, int16_t Opt2BoxVal)
{
    for (std::size_t i = 0; i < 4; ++i)
        boxes_[i]->SetValue(BoxVals[i]);
    option1_[Opt1BoxVal == 1 ? 1 : 0]->setChecked(true);
    option2_[Opt2BoxVal == 1 ? 0 : 1]->setChecked(true);
}

void HydraulicStructures::GetParmVals(std::array<float, 4>& BoxVals, int16_t& Opt1BoxVal, int16_t& Opt2BoxVal) const
{
    for (std::size_t i = 0; i < 4; ++i)
        BoxVals[i] = boxes_[i]->Value();
    Opt1BoxVal = option1_[0]->isChecked() ? 0 : 1;
    Opt2BoxVal = option2_[0]->isChecked() ? 1 : 0;
}

void HydraulicStructures::TypeSelected(int position)
{
    const DeviceRowLayout layout = LayoutOf(position + firstCode_);
    for (std::size_t i = 0; i < 5; ++i) {
        QLabel* label = labels_[i];
        const auto& caption = layout.captions[i];
        if (i == 4 && layout.keepCaption5Visibility) {
            label->setText(QString());
            continue;
        }
        label->setVisible(caption.has_value());
        if (caption)
            label->setText(QString::fromStdString(*caption));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // The texts stay as they are: the new format applies when a box is next left
        // or next filled.
        boxes_[i]->SetFormat(layout.formats[i]);
        boxes_[i]->setVisible(layout.boxShown[i]);
        if (layout.tips[i] == TipChange::Clear)
            boxes_[i]->setToolTip(QString());
        else if (layout.tips[i] == TipChange::Set)
            boxes_[i]->setToolTip(i == 0 ? OrificeTip : CommonLengthTip);
    }
    option1Frame_->setVisible(layout.firstPair);
    option2Frame_->setVisible(layout.secondPair);
    UpdateFocusProxy();
    emit StrChanged();
}

void HydraulicStructures::EnableClicked()
{
    const bool on = chkEnabled_->isChecked();
    lblStrType_->setEnabled(on);
    cmbo_->setEnabled(on);
    for (QLabel* label : labels_)
        label->setEnabled(on);
    const QPalette::ColorRole role = on ? QPalette::Base : QPalette::Button;
    for (NumberBox* box : boxes_) {
        box->setEnabled(on);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, palette().color(role));
        box->setPalette(p);
    }
    for (QRadioButton* b : option1_)
        b->setEnabled(on);
    for (QRadioButton* b : option2_)
        b->setEnabled(on);
    UpdateFocusProxy();
}

void HydraulicStructures::UpdateFocusProxy()
{
    // In the order the row shows them; hidden ones are those hidden in the row itself,
    // so the choice holds before the window is first shown.
    std::vector<QWidget*> controls{chkEnabled_, cmbo_};
    controls.insert(controls.end(), boxes_.begin(), boxes_.end());
    controls.insert(controls.end(), option1_.begin(), option1_.end());
    controls.insert(controls.end(), option2_.begin(), option2_.end());
    QWidget* first = nullptr;
    for (QWidget* control : controls) {
        if (control->isVisibleTo(this) && control->isEnabledTo(this)) {
            first = control;
            break;
        }
    }
    setFocusProxy(first);
}

}  // namespace rainmere::editors::ui
