#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace rainmere::prompt {

namespace {

bool Offers(Buttons buttons, Answer answer)
{
    for (Answer offered : AnswersOf(buttons))
        if (offered == answer)
            return true;
    return false;
}

}  // namespace

ScriptedPrompter::~ScriptedPrompter()
{
    for (const Scripted& left : script_)
        ADD_FAILURE() << "Scripted answer " << AnswerName(left.answer) << " to a question titled \"" << left.title
                      << "\" was never asked for";
}

Answer ScriptedPrompter::Ask(const Message& message)
{
    messages_.push_back(message);
    if (message.buttons == Buttons::OK) {
        // A plain message: nothing to decide, unless the script expects a question here.
        return Answer::OK;
    }
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected question titled \"" << message.title << "\" (" << ButtonsName(message.buttons)
                      << "): " << message.text;
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    Scripted next = script_.front();
    script_.pop_front();
    if (next.title != message.title)
        ADD_FAILURE() << "Question titled \"" << message.title << "\" asked where the script expects \"" << next.title
                      << "\": " << message.text;
    if (!next.textPart.empty() && message.text.find(next.textPart) == std::string::npos)
        ADD_FAILURE() << "Question \"" << message.title << "\" lacks the text \"" << next.textPart
                      << "\": " << message.text;
    if (!Offers(message.buttons, next.answer))
        ADD_FAILURE() << "Question \"" << message.title << "\" offers " << ButtonsName(message.buttons)
                      << ", the script answers " << AnswerName(next.answer);
    return next.answer;
}

ScriptedPrompter& ScriptedPrompter::Expect(std::string title, Answer answer, std::string textPart)
{
    script_.push_back(Scripted{std::move(title), answer, std::move(textPart)});
    return *this;
}

std::vector<std::string> ScriptedPrompter::Titles() const
{
    std::vector<std::string> titles;
    titles.reserve(messages_.size());
    for (const Message& m : messages_)
        titles.push_back(m.title);
    return titles;
}

void ScriptedPrompter::Clear()
{
    messages_.clear();
    script_.clear();
}

}  // namespace rainmere::prompt
