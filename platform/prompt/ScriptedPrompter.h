#pragma once

#include "platform/prompt/Prompter.h"

#include <deque>
#include <string>
#include <vector>

namespace rainmere::prompt {

// The prompter of the tests (library rainmere_prompt_testing, links GoogleTest).
// Records every message; answers a box with only an OK button by itself; answers a
// question (any box with more than one button) from the script, in order, and fails
// the running test (ADD_FAILURE) on a question it was not told about or whose title
// or buttons differ from the script. At destruction, an answer left unused fails too.
//
//   ScriptedPrompter prompter;
//   prompter.Expect("Exit Program?", Answer::Yes);
//   ... code under test ...
//   EXPECT_EQ(prompter.Messages().size(), 1u);
class ScriptedPrompter : public Prompter {
public:
    struct Scripted {
        std::string title;     // the title the question must have
        Answer answer;         // what to answer
        std::string textPart;  // when not empty, the text must contain it
    };

    ScriptedPrompter() = default;
    ~ScriptedPrompter() override;

    using Prompter::Ask;
    Answer Ask(const Message& message) override;

    // The next question must have this title; it is answered so.
    ScriptedPrompter& Expect(std::string title, Answer answer, std::string textPart = {});

    // Every box shown, in order (questions and plain messages).
    const std::vector<Message>& Messages() const { return messages_; }
    // Titles of every box shown, in order.
    std::vector<std::string> Titles() const;
    // Whether every scripted answer has been used.
    bool ScriptDone() const { return script_.empty(); }
    void Clear();

private:
    std::vector<Message> messages_;
    std::deque<Scripted> script_;
};

}  // namespace rainmere::prompt
