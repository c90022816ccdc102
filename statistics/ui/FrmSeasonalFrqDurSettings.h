#pragma once
// "Define Seasons for Frequency and Duration Analysis": the switch of the seasonal
// statistics and twelve seasons, one row (SeasonFrqDur) each; the rules are
// statistics/SeasonSettings.h.

#include "statistics/SeasonSettings.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::statistics::ui {

// One season: a check box without caption and two "mm/dd" boxes (mask "##/##", prompt
// "_"). A box that loses focus with a text that is not a date shows "Invalid Date, Please
// reenter" and takes the focus back, its text unchanged.
class SeasonFrqDur : public QWidget {
    Q_OBJECT
public:
    SeasonFrqDur(prompt::Prompter& prompter, QWidget* parent = nullptr);

    void SetCheckVisible(bool visible);
    void SetChkEnable(int16_t enable);
    int16_t GetChkEnable() const;
    void SetStartDate(int16_t month, int16_t day);
    void GetStartDate(int16_t& month, int16_t& day) const;
    void SetEndDate(int16_t month, int16_t day);
    void GetEndDate(int16_t& month, int16_t& day) const;
    void EnableControl(bool enable);

    // The text of a box as "mm/dd", prompt characters kept.
    std::string StartText() const;
    std::string EndText() const;
    QLineEdit* Box(int which) const { return which == 0 ? start_ : end_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    prompt::Prompter& prompter_;
    QCheckBox* enable_;
    QLineEdit* start_;
    QLineEdit* end_;
};

class FrmSeasonalFrqDurSettings : public QDialog {
    Q_OBJECT
public:
    FrmSeasonalFrqDurSettings(Project& project, prompt::Prompter& prompter, QWidget* parent = nullptr);

    SeasonFrqDur* Row(int k) const { return rows_[static_cast<std::size_t>(k)]; }

private:
    void Ok();

    Project& project_;
    prompt::Prompter& prompter_;
    QCheckBox* enableSeasonal_;
    std::array<SeasonFrqDur*, SeasonCount> rows_{};
};

}  // namespace rainmere::statistics::ui
