#include "platform/ui/QtPrompter.h"

#include "ActOnModal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace rainmere::prompt;
using rainmere::testing_ui::ActOnModal;

namespace {

// One application per test, gone before the process ends (a static one would be
// destroyed after Qt's own globals).
struct App {
    int argc = 1;
    char name[16] = "QtPrompterTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

// Runs `show`, which shows a box; looks at the box once it is up, then presses `press` on it.
void OnTheBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& look,
              QMessageBox::StandardButton press)
{
    EXPECT_TRUE(ActOnModal<QMessageBox>(show, [&](QMessageBox& box) {
        look(box);
        box.button(press)->click();
    }));
}

}  // namespace

TEST(QtPrompter, ShowsTitleTextIconAndButtonsAndReturnsTheAnswer)
{
    App app;
    QtPrompter prompter;
    Answer answer = Answer::Cancel;
    OnTheBox(
        [&] {
            answer = prompter.Ask("Save File and Exit?\r\nClick Yes to Save File and Exit, No to Exit without Saving",
                                  "Exit Program?", Buttons::YesNoCancel, Icon::Question, DefaultButton::Second);
        },
        [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Exit Program?");
            EXPECT_EQ(box.text(), "Save File and Exit?\nClick Yes to Save File and Exit, No to Exit without Saving");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
        },
        QMessageBox::No);
    EXPECT_EQ(answer, Answer::No);

    OnTheBox(
        [&] {
            prompter.Show("Drive or Device Not Available.\n\rDefaulting to Program Directory", "Error", Icon::Critical);
        },
        [](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box.text(), "Drive or Device Not Available.\nDefaulting to Program Directory");
        },
        QMessageBox::Ok);
}

TEST(QtPrompter, EscapeAnswersCancelOrTheLastButton)
{
    App app;
    QtPrompter prompter;
    struct Case {
        Buttons buttons;
        Answer expected;
    };
    for (const Case c : {Case{Buttons::YesNoCancel, Answer::Cancel}, Case{Buttons::OKCancel, Answer::Cancel},
                         Case{Buttons::YesNo, Answer::No}, Case{Buttons::OK, Answer::OK}}) {
        Answer answer = Answer::OK;
        EXPECT_TRUE(ActOnModal<QMessageBox>([&] { answer = prompter.Ask("Text", "Title", c.buttons); },
                                            [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
        EXPECT_EQ(answer, c.expected) << ButtonsName(c.buttons);
    }
}

TEST(QtPrompter, EachKindOfBoxShowsItsButtonsAndAnswersThePressedOne)
{
    App app;
    QtPrompter prompter;
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButtons shown;
        QMessageBox::StandardButton press;
        Answer expected;
    };
    const Case cases[] = {
        {Buttons::OK, QMessageBox::Ok, QMessageBox::Ok, Answer::OK},
        {Buttons::OKCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, Answer::OK},
        {Buttons::AbortRetryIgnore, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Ignore,
         Answer::Ignore},
        {Buttons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Answer::No},
        {Buttons::RetryCancel, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, Answer::Retry},
    };
    for (const Case& c : cases) {
        Answer answer = Answer::Cancel;
        OnTheBox([&] { answer = prompter.Ask("Text", "Title", c.buttons); },
                 [&c](QMessageBox& box) { EXPECT_EQ(box.standardButtons(), c.shown) << ButtonsName(c.buttons); },
                 c.press);
        EXPECT_EQ(answer, c.expected) << ButtonsName(c.buttons);
    }
}

// A question belongs to the window the user works in: it opens over the active window
// (not the main window the prompter was given) and that window has the focus again once
// it is answered.
TEST(QtPrompter, AsksOverTheActiveWindowAndGivesItTheFocusBack)
{
    App app;
    QWidget main;
    main.setObjectName("main");
    main.show();
    QWidget editor;
    editor.setObjectName("editor");
    editor.show();
    editor.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &editor);

    QtPrompter prompter(&main);
    QWidget* parent = nullptr;
    Answer answer = Answer::No;
    OnTheBox([&] { answer = prompter.Ask("Compute Statistics?", "Statistics", Buttons::YesNo); },
             [&parent](QMessageBox& box) { parent = box.parentWidget(); }, QMessageBox::Yes);
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(parent, &editor);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &editor);

    // Not over a splash window, which closes by itself and would take the box along.
    QWidget splash(nullptr, Qt::SplashScreen);
    splash.show();
    splash.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &splash);
    OnTheBox([&] { prompter.Show("Starting", "Rainmere"); },
             [&parent](QMessageBox& box) { parent = box.parentWidget(); }, QMessageBox::Ok);
    EXPECT_EQ(parent, &main);
    splash.hide();

    // With no window active the given one is the parent.
    editor.hide();
    main.hide();
    QApplication::processEvents();
    OnTheBox([&] { prompter.Show("Done", "Statistics"); }, [&parent](QMessageBox& box) { parent = box.parentWidget(); },
             QMessageBox::Ok);
    EXPECT_EQ(parent, &main);
}

// A test acts only on the box it means: one that comes first fails the test and is closed,
// so that the case goes on to the box it waits for and never hangs on the other.
TEST(ActOnModal, FailsOnABoxItDoesNotMeanAndActsOnTheOneItMeans)
{
    App app;
    QtPrompter prompter;
    std::string acted;
    bool came = false;
    EXPECT_NONFATAL_FAILURE(came = ActOnModal<QMessageBox>(
                                [&] {
                                    prompter.Show("Something else first", "Other");
                                    prompter.Show("The one meant", "Meant");
                                },
                                [&](QMessageBox& box) {
                                    acted = box.windowTitle().toStdString();
                                    box.accept();
                                },
                                [](const QMessageBox& box) { return box.windowTitle() == "Meant"; }),
                            "another modal box came first: QMessageBox \"Other\": Something else first");
    EXPECT_TRUE(came);
    EXPECT_EQ(acted, "Meant");
    // A trigger that opens no box returns, and says so.
    EXPECT_FALSE(ActOnModal([] {}, [](QDialog&) {}));
}
