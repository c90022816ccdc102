// Acting on the modal box a test means, for every window test (header only: the suites of
// the lowest window folder use it too).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace rainmere::testing_ui {

// Runs `trigger`, which opens a modal box, and `act` on that box once it is up: the first
// modal box of the class `Box` (QDialog: any) that `meant` accepts (any, when not given),
// watched for as long as the trigger runs. A box that comes before it and is not the one
// meant fails the test and is rejected, so that the trigger goes on and the case never
// waits on another box until it times out; a box already open when the trigger starts (the
// one it is given from) is left alone. The box is rejected after `act` if still open.
// False when the trigger returned without the box.
//
//   EXPECT_TRUE(ActOnModal<QMessageBox>([&] { prompter.Show("Text", "Title"); },
//                                       [](QMessageBox& box) { box.accept(); }));
template <typename Box = QDialog>
bool ActOnModal(const std::function<void()>& trigger, const std::type_identity_t<std::function<void(Box&)>>& act,
                const std::type_identity_t<std::function<bool(const Box&)>>& meant = {})
{
    static_assert(std::is_base_of_v<QDialog, Box>, "a modal box is a QDialog");
    bool came = false;
    QWidget* const openBefore = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* up = QApplication::activeModalWidget();
        if (!up || up == openBefore)
            return;
        auto* box = qobject_cast<Box*>(up);
        if (!box || (meant && !meant(*box))) {
            std::string text;
            if (const auto* message = qobject_cast<QMessageBox*>(up))
                text = ": " + message->text().toStdString();
            ADD_FAILURE() << "another modal box came first: " << up->metaObject()->className() << " \""
                          << up->windowTitle().toStdString() << "\"" << text;
            if (auto* dialog = qobject_cast<QDialog*>(up))
                dialog->reject();
            else
                up->close();
            return;
        }
        poll.stop();
        came = true;
        act(*box);
        if (box->isVisible())
            box->reject();
    });
    poll.start();
    trigger();
    poll.stop();
    QApplication::processEvents();
    return came;
}

}  // namespace rainmere::testing_ui
