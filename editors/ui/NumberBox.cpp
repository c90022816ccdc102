#include "editors/ui/NumberBox.h"
#include "platform/ui/TextBoxFocus.h"

#include <QFocusEvent>
#include <QTimer>

namespace rainmere::editors::ui {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumberBox::SetValue(float value)
{
    value_.Set(value, format_);
    setText(QString::fromStdString(value_.Shown()));
}

void NumberBox::SetValue(float value, const std::string& format)
{
    format_ = format;
    SetValue(value);
}

void NumberBox::ShowValueAs(float value, const std::string& shownFormat)
{
    value_.Set(value, shownFormat);
    setText(QString::fromStdString(value_.Shown()));
}

float NumberBox::Value() const
{
    return value_.Read(text().toStdString(), format_);
}

std::optional<std::string> NumberBox::Check() const
{
    if (!rule_)
        return std::nullopt;
    return rule_(Value());
}

void NumberBox::Reformat()
{
    const std::string current = text().toStdString();
    const std::string& shown = value_.Leave(current, format_, [this](float v) { return clamp_ ? clamp_(v) : v; });
    setText(QString::fromStdString(shown));
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (selectOnFocus_)
        widgets::SelectFocusText(*this);
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Only a move to another control leaves the box; another window or a menu taking
    // the focus does not.
    if (inRule_ || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (auto message = Check()) {
        // The box is not left: the message, then the focus back into the box.
        inRule_ = true;
        emit RuleFailed(QString::fromStdString(*message));
        inRule_ = false;
        QTimer::singleShot(0, this, [this] { setFocus(); });
        return;
    }
    Reformat();
    emit Left();
}

std::vector<NumberBox*> PendingBoxes(const std::vector<NumberBox*>& boxes)
{
    std::vector<NumberBox*> pending;
    for (NumberBox* box : boxes)
        if (box->Pending())
            pending.push_back(box);
    return pending;
}

}  // namespace rainmere::editors::ui
