#include "platform/prompt/Prompter.h"

namespace rainmere::prompt {

const char* AnswerName(Answer answer)
{
    switch (answer) {
    case Answer::OK:
        return "OK";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Abort:
        return "Abort";
    case Answer::Retry:
        return "Retry";
    case Answer::Ignore:
        return "Ignore";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    }
    return "?";
}

const char* ButtonsName(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OK:
        return "OK";
    case Buttons::OKCancel:
        return "OK/Cancel";
    case Buttons::AbortRetryIgnore:
        return "Abort/Retry/Ignore";
    case Buttons::YesNoCancel:
        return "Yes/No/Cancel";
    case Buttons::YesNo:
        return "Yes/No";
    case Buttons::RetryCancel:
        return "Retry/Cancel";
    }
    return "?";
}

std::span<const Answer> AnswersOf(Buttons buttons)
{
    static constexpr Answer ok[] = {Answer::OK};
    static constexpr Answer okCancel[] = {Answer::OK, Answer::Cancel};
    static constexpr Answer abortRetryIgnore[] = {Answer::Abort, Answer::Retry, Answer::Ignore};
    static constexpr Answer yesNoCancel[] = {Answer::Yes, Answer::No, Answer::Cancel};
    static constexpr Answer yesNo[] = {Answer::Yes, Answer::No};
    static constexpr Answer retryCancel[] = {Answer::Retry, Answer::Cancel};
    switch (buttons) {
    case Buttons::OK:
        return ok;
    case Buttons::OKCancel:
        return okCancel;
    case Buttons::AbortRetryIgnore:
        return abortRetryIgnore;
    case Buttons::YesNoCancel:
        return yesNoCancel;
    case Buttons::YesNo:
        return yesNo;
    case Buttons::RetryCancel:
        return retryCancel;
    }
    return {};
}

}  // namespace rainmere::prompt
