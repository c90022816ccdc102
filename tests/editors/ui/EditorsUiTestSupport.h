// What the editor window tests share: one QApplication per test and pictures of the
// windows kept among the build folder's test artifacts.
#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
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

// Saves a picture of the widget as <name>.png among the artifacts.
inline void SaveScreenshot(QWidget& widget, const std::string& name)
{
    QDir().mkpath(RAINMERE_ARTIFACT_DIR);
    const QImage image = widget.grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_TRUE(image.save(QString(RAINMERE_ARTIFACT_DIR) + "/" + QString::fromStdString(name) + ".png")) << name;
}

}  // namespace rainmere::editors::ui::testing
