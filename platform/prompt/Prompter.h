#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::prompt {

// The icon of a message box.
enum class Icon { None, Critical, Question, Exclamation, Information };

// The buttons of a message box.
enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// Which button is the default (first = leftmost).
enum class DefaultButton { First, Second, Third };

// The button the user pressed (closing the box counts as Cancel where there is one,
// else as the only or the last button).
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

const char* AnswerName(Answer answer);
const char* ButtonsName(Buttons buttons);
// The answers a box with these buttons offers, leftmost first.
std::span<const Answer> AnswersOf(Buttons buttons);

// One message box request.
struct Message {
    std::string text;  // lines joined by "\r\n" as the callers build them
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    DefaultButton defaultButton = DefaultButton::First;
};

// The message-box and question service. The program's windows and logic take a
// Prompter& and never show a box themselves; app/ wires the Qt implementation, tests
// wire the scripted one.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows the box modally and returns the button pressed.
    virtual Answer Ask(const Message& message) = 0;

    // A box with only an OK button.
    void Show(std::string_view text, std::string_view title, Icon icon = Icon::None)
    {
        Ask(Message{std::string(text), std::string(title), icon, Buttons::OK, DefaultButton::First});
    }
    // A question; returns the answer.
    Answer Ask(std::string_view text, std::string_view title, Buttons buttons, Icon icon = Icon::Question,
               DefaultButton defaultButton = DefaultButton::First)
    {
        return Ask(Message{std::string(text), std::string(title), icon, buttons, defaultButton});
    }
};

// Keeps every message, each answered OK, so that work done aside (on another thread, or ahead
// of its turn) has its messages shown later, in the order they came, through ShowTo.
class KeptMessages : public Prompter {
public:
    using Prompter::Ask;
    Answer Ask(const Message& message) override
    {
        messages.push_back(message);
        return Answer::OK;
    }
    void ShowTo(Prompter& prompter) const
    {
        for (const Message& m : messages)
            prompter.Ask(m);
    }
    std::vector<Message> messages;
};

}  // namespace rainmere::prompt
