// What the editor window tests share: one QApplication per test, finding a window's
// controls by name, making it the active window, and pictures of the windows kept
// among the build folder's test artifacts.
#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace rainmere::editors::ui::testing {

struct App {
    int argc = 1;
    char name[16] = "EditorsUiTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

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

// Saves a picture of the widget as <name>.png among the artifacts.
inline void SaveScreenshot(QWidget& widget, const std::string& name)
{
    QDir().mkpath(RAINMERE_ARTIFACT_DIR);
    const QImage image = widget.grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_TRUE(image.save(QString(RAINMERE_ARTIFACT_DIR) + "/" + QString::fromStdString(name) + ".png")) << name;
}

}  // namespace rainmere::editors::ui::testing
