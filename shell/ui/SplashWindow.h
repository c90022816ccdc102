#pragma once
// The splash window `frmSplash`: product name, the line "Continuous Runoff Time Series
// Model" and the version, over a logo drawn for this program.

#include <QWidget>

namespace rainmere::shell::ui {

class SplashWindow : public QWidget {
public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rainmere::shell::ui
