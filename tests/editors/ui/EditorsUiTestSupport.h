// What the editor window tests share: one QApplication per test and pictures of the
// windows kept among the build folder's test artifacts (those of every window test),
// finding a window's controls by name and making it the active window.
#pragma once

#include "UiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace rainmere::editors::ui::testing {

using testing_ui::App;
using testing_ui::SaveScreenshot;

// The child `name` of `w` (a failure when there is none).
template <class T>
T* Find(QWidget& w, const char* name)
{
    T* child = w.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}
inline QString Text(QWidget& w, const char* name)
{
    return Find<QLineEdit>(w, name)->text();
}
// Shows the window as the active one, so that focus moves between its controls.
inline void Activate(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

}  // namespace rainmere::editors::ui::testing
