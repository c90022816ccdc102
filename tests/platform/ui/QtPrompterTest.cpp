#include "platform/ui/QtPrompter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace rainmere::prompt;

namespace {

// One application per test, gone before the process ends (a static one would be
// destroyed after Qt's own globals).
struct App {
    int argc = 1;
    char name[16] = "QtPrompterTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

// Looks at the open box once it is shown, then presses `press` on it.
void WhenShown(const std::function<void(QMessageBox&)>& look, QMessageBox::StandardButton press)
{
    QTimer::singleShot(0, [look, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        look(*box);
        box->button(press)->click();
    });
}

}  // namespace

TEST(QtPrompter, ShowsTitleTextIconAndButtonsAndReturnsTheAnswer)
{
    App app;
    QtPrompter prompter;
    WhenShown(
        [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Exit Program?");
            EXPECT_EQ(box.text(), "Save File and Exit?\nClick Yes to Save File and Exit, No to Exit without Saving");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
        },
        QMessageBox::No);
    EXPECT_EQ(prompter.Ask("Save File and Exit?\r\nClick Yes to Save File and Exit, No to Exit without Saving",
                           "Exit Program?", Buttons::YesNoCancel, Icon::Question, DefaultButton::Second),
              Answer::No);

    WhenShown(
        [](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box.text(), "Drive or Device Not Available.\nDefaulting to Program Directory");
        },
        QMessageBox::Ok);
    prompter.Show("Drive or Device Not Available.\n\rDefaulting to Program Directory", "Error", Icon::Critical);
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
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(prompter.Ask("Text", "Title", c.buttons), c.expected) << ButtonsName(c.buttons);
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
        WhenShown([&c](QMessageBox& box) { EXPECT_EQ(box.standardButtons(), c.shown) << ButtonsName(c.buttons); },
                  c.press);
        EXPECT_EQ(prompter.Ask("Text", "Title", c.buttons), c.expected) << ButtonsName(c.buttons);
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
    WhenShown([&parent](QMessageBox& box) { parent = box.parentWidget(); }, QMessageBox::Yes);
    EXPECT_EQ(prompter.Ask("Compute Statistics?", "Statistics", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(parent, &editor);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &editor);

    // Not over a splash window, which closes by itself and would take the box along.
    QWidget splash(nullptr, Qt::SplashScreen);
    splash.show();
    splash.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &splash);
    WhenShown([&parent](QMessageBox& box) { parent = box.parentWidget(); }, QMessageBox::Ok);
    prompter.Show("Starting", "Rainmere");
    EXPECT_EQ(parent, &main);
    splash.hide();

    // With no window active the given one is the parent.
    editor.hide();
    main.hide();
    QApplication::processEvents();
    WhenShown([&parent](QMessageBox& box) { parent = box.parentWidget(); }, QMessageBox::Ok);
    prompter.Show("Done", "Statistics");
    EXPECT_EQ(parent, &main);
}
