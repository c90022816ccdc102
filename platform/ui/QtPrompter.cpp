#include "platform/ui/QtPrompter.h"

#include "platform/ui/WindowPlacement.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <vector>

namespace rainmere::prompt {

namespace {

QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

struct ButtonOf {
    QMessageBox::StandardButton qt;
    Answer answer;
};

QMessageBox::StandardButton ToQt(Answer answer)
{
    switch (answer) {
    case Answer::OK:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

std::vector<ButtonOf> ButtonsOf(Buttons buttons)
{
    std::vector<ButtonOf> of;
    for (Answer answer : AnswersOf(buttons))
        of.push_back({ToQt(answer), answer});
    if (of.empty())
        of.push_back({QMessageBox::Ok, Answer::OK});
    return of;
}

}  // namespace

Answer QtPrompter::Ask(const Message& message)
{
    // The callers join lines with CR LF (a few with LF CR); each pair is one line break.
    QString text = QString::fromUtf8(message.text.data(), static_cast<qsizetype>(message.text.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    const placement::DialogOpener opener(parent_);
    QMessageBox box(ToQt(message.icon), QString::fromStdString(message.title), text, QMessageBox::NoButton,
                    opener.Parent());
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonOf> buttons = ButtonsOf(message.buttons);
    QMessageBox::StandardButtons all;
    for (const ButtonOf& b : buttons)
        all |= b.qt;
    box.setStandardButtons(all);
    const std::size_t defaultIndex =
        std::min<std::size_t>(static_cast<std::size_t>(message.defaultButton), buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex].qt);
    // Closing the box answers Cancel where there is one, else the last button.
    box.setEscapeButton(all.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : buttons.back().qt);

    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonOf& b : buttons)
        if (b.qt == pressed)
            return b.answer;
    return all.testFlag(QMessageBox::Cancel) ? Answer::Cancel : buttons.back().answer;
}

}  // namespace rainmere::prompt
