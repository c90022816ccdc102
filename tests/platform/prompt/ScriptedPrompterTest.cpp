#include "platform/prompt/ScriptedPrompter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace rainmere::prompt;

namespace {

// Code under test as the program writes it: asks, then acts on the answer.
bool SaveBeforeExit(Prompter& prompter)
{
    prompter.Show("Error Opening File, or File Not Found", "File Error", Icon::Critical);
    return prompter.Ask("Save File and Exit?\r\nClick Yes to Save File and Exit, No to Exit without Saving",
                        "Exit Program?", Buttons::YesNoCancel) == Answer::Yes;
}

}  // namespace

TEST(ScriptedPrompter, RecordsEveryMessageAndAnswersFromTheScript)
{
    ScriptedPrompter prompter;
    prompter.Expect("Exit Program?", Answer::Yes, "Save File and Exit?").Expect("Exit Program?", Answer::Cancel);
    EXPECT_TRUE(SaveBeforeExit(prompter));
    EXPECT_FALSE(SaveBeforeExit(prompter));
    EXPECT_TRUE(prompter.ScriptDone());
    ASSERT_EQ(prompter.Messages().size(), 4u);
    EXPECT_EQ(prompter.Titles(),
              (std::vector<std::string>{"File Error", "Exit Program?", "File Error", "Exit Program?"}));
    const Message& first = prompter.Messages()[0];
    EXPECT_EQ(first.icon, Icon::Critical);
    EXPECT_EQ(first.buttons, Buttons::OK);
    EXPECT_EQ(first.text, "Error Opening File, or File Not Found");
    EXPECT_EQ(prompter.Messages()[1].buttons, Buttons::YesNoCancel);
}

TEST(ScriptedPrompter, FailsTheTestOnAQuestionItWasNotToldAbout)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            SaveBeforeExit(prompter);
        },
        "Unexpected question titled \"Exit Program?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.Expect("Create New Project Directory?", Answer::Yes);
            SaveBeforeExit(prompter);
        },
        "where the script expects \"Create New Project Directory?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.Expect("Exit Program?", Answer::OK);
            SaveBeforeExit(prompter);
        },
        "offers Yes/No/Cancel, the script answers OK");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.Expect("Exit Program?", Answer::No, "Print");
            SaveBeforeExit(prompter);
        },
        "lacks the text \"Print\"");
    EXPECT_NONFATAL_FAILURE({ ScriptedPrompter().Expect("Print Schematic?", Answer::Yes); }, "was never asked for");
}

TEST(ScriptedPrompter, TakesExactlyTheAnswersEachBoxOffers)
{
    struct Case {
        Buttons buttons;
        std::vector<Answer> offered;
    };
    const Case cases[] = {
        {Buttons::OKCancel, {Answer::OK, Answer::Cancel}},
        {Buttons::AbortRetryIgnore, {Answer::Abort, Answer::Retry, Answer::Ignore}},
        {Buttons::YesNoCancel, {Answer::Yes, Answer::No, Answer::Cancel}},
        {Buttons::YesNo, {Answer::Yes, Answer::No}},
        {Buttons::RetryCancel, {Answer::Retry, Answer::Cancel}},
    };
    const Answer all[] = {Answer::OK,     Answer::Cancel, Answer::Abort, Answer::Retry,
                          Answer::Ignore, Answer::Yes,    Answer::No};
    for (const Case& c : cases) {
        for (Answer answer : all) {
            SCOPED_TRACE(std::string(ButtonsName(c.buttons)) + " answered " + AnswerName(answer));
            const bool offered = std::find(c.offered.begin(), c.offered.end(), answer) != c.offered.end();
            ScriptedPrompter prompter;
            prompter.Expect("Title", answer);
            if (offered) {
                EXPECT_EQ(prompter.Ask("Text", "Title", c.buttons), answer);
            } else {
                EXPECT_NONFATAL_FAILURE(prompter.Ask("Text", "Title", c.buttons),
                                        std::string("offers ") + ButtonsName(c.buttons) + ", the script answers " +
                                            AnswerName(answer));
            }
        }
    }
}
