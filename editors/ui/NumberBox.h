#pragma once
// A right-aligned number box of the element editors. It keeps the full-precision value
// behind its rounded text (editors/BoxValue): Value() is that value while the text is
// the one written for it, and the value the box shows for the text once the user
// changed it (the text's number rounded to the box's format).
// When it loses the focus the text is shown again in the box's format, after an
// optional clamp; a box with a rule refuses to be left while the rule fails (the host
// shows the message and the focus goes back into the box).

#include "editors/BoxValue.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::editors::ui {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    void SetFormat(std::string format) { format_ = std::move(format); }
    const std::string& Format() const { return format_; }
    // Shows `value` in the box's format (the format given, when one is).
    void SetValue(float value);
    void SetValue(float value, const std::string& format);
    // Shows `value` in `shownFormat` for now, while the box keeps its own format for
    // when it is next left (a box whose opening text has more decimals than it keeps).
    void ShowValueAs(float value, const std::string& shownFormat);
    float Value() const;

    // Bounds the value when the box is left (for example negatives to 0).
    void SetClamp(std::function<float(float)> clamp) { clamp_ = std::move(clamp); }
    // The box's rule: a message when the value breaks it, nothing when it holds.
    void SetRule(std::function<std::optional<std::string>(float)> rule) { rule_ = std::move(rule); }
    // The rule's message for the current text, if it fails.
    std::optional<std::string> Check() const;
    // The box holds text typed since it was last left or set (a text its rule refused
    // when the box was left, or one not left yet).
    bool Pending() const { return !value_.Untouched(text().toStdString()); }
    // Keeps the number typed in full behind the rounded text (BoxValue::KeepTypedNumber).
    void KeepTypedNumber(bool on) { value_.KeepTypedNumber(on); }
    // Selects the text (its first 200 characters) when the box gets the focus, as every
    // text box of the program does; on unless turned off.
    void SetSelectOnFocus(bool on) { selectOnFocus_ = on; }

    // Reformats as when the box is left: clamp, then the format.
    void Reformat();

signals:
    // The box was left and reformatted.
    void Left();
    // The rule failed when the box was about to be left; the focus stays in the box.
    void RuleFailed(const QString& message);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    BoxValue value_;
    std::string format_ = "0.00";
    std::function<float(float)> clamp_;
    std::function<std::optional<std::string>(float)> rule_;
    bool selectOnFocus_ = true;
    bool inRule_ = false;
};

// The boxes of `boxes` that are Pending. Editors whose OK runs no field rule still refuse
// these: a click on OK that takes the focus from a refused box runs OK, while the box keeps
// the value its rule refused.
std::vector<NumberBox*> PendingBoxes(const std::vector<NumberBox*>& boxes);

}  // namespace rainmere::editors::ui
