#pragma once
// One outlet device row (editors/OutletDevice tells what each device type shows): an
// enable box, the list of device types, four parameter boxes with their captions and
// two pairs of option buttons. The row keeps no device data of its own: what a host
// reads back is what the boxes and buttons show (at full precision, see NumberBox).
//
// A host fills each row's list with SetStructureList, selects a default with
// SetStructureType, hides the enable box of a row that is always in use, then for each
// stored device calls EnableCheckbox(1), SetStructureType(code) and SetParmVals, so the
// values show in their own type's formats. On OK it reads EnableCheckboxValue, then
// GetStructureType and GetParmVals of each row in use. StrChanged is raised at the end
// of every type selection.
//
// Option values: Opt1BoxVal 1 selects Option1(2) ("Vertical"), anything else Option1(1);
// Opt2BoxVal 1 selects Option2(1) ("Yes"), anything else Option2(2).
//
// Giving the row the focus gives it to the row's first shown, enabled control: the enable
// box, or the list where the enable box is hidden.

#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace rainmere::editors::ui {

class NumberBox;

class HydraulicStructures : public QWidget {
    Q_OBJECT
public:
    explicit HydraulicStructures(QWidget* parent = nullptr);

    void SetStructureList(int16_t& StrMin, int16_t& StrMax);
    void EnableListbox(int16_t SetEnable);
    void EnableCheckbox(int16_t value);
    void EnableCheckboxValue(int16_t& value) const;
    int16_t EnableCheckboxValue() const;
    void EnableCheckBoxVisible(int16_t Visible);
    void SetStructureType(int16_t Index);
    void GetStructureType(int16_t& Index) const;
    int16_t GetStructureType() const;
    // BoxVals[0..3] are boxes 1..4.
    void SetParmVals(const std::array<float, 4>& BoxVals, int16_t Opt1BoxVal, int16_t Opt2BoxVal);
    void GetParmVals(std::array<float, 4>& BoxVals, int16_t& Opt1BoxVal, int16_t& Opt2BoxVal) const;

    NumberBox& Box(int i) const { return *boxes_[static_cast<std::size_t>(i - 1)]; }

signals:
    void StrChanged();

private:
    void TypeSelected(int position);
    void EnableClicked();
    void UpdateFocusProxy();

    QCheckBox* chkEnabled_;
    QLabel* lblEnable_;
    QLabel* lblStrType_;
    QComboBox* cmbo_;
    std::array<QLabel*, 5> labels_{};
    std::array<NumberBox*, 4> boxes_{};
    std::array<QRadioButton*, 2> option1_{}, option2_{};
    QWidget* option1Frame_;
    QWidget* option2Frame_;
    int16_t firstCode_ = 1;
};

}  // namespace rainmere::editors::ui
