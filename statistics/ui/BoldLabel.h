#pragma once
// The bold captions of the statistics windows.

#include <QFont>
#include <QLabel>
#include <QString>

namespace rainmere::statistics::ui {

// A label showing `text` in the bold form of its font.
inline QLabel* Bold(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace rainmere::statistics::ui
