#pragma once
// "Water Quality Data - " + the link's name: the water-quality design values and volume
// statistics stored on the link CurrentLinkID of scenario CurrentScenarioNo, the commands
// that compute each again and the flow splitter calculator (statistics/WQWindowLogic.h).

#include "statistics/StatsFrame.h"

#include <QDialog>

#include <map>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace rainmere::statistics::ui {

class FrmWQInput : public QDialog {
    Q_OBJECT
public:
    FrmWQInput(StatsContext& context, QWidget* parent = nullptr);

    void ShowWQResults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Result(const char* name);
    void Command(const std::function<std::optional<int16_t>()>& command, bool repaintFirst);

    StatsContext& context_;
    std::map<std::string, QLabel*> labels_;
    QLineEdit* orifice_;
    QLineEdit* splitterQ_;
    QLabel* busy_;
};

}  // namespace rainmere::statistics::ui
