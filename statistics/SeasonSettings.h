#pragma once
// The rules of the season definition window: the switch SeasonsActive and the twelve
// seasons of the post-developed scenario's SeasonStats, each shown as a row of a check box
// and two "mm/dd" boxes.

#include "model/Project.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::statistics {

struct SeasonRow {
    int16_t enable = 0;     // the row's check box (row 0's is hidden)
    std::string startText;  // "mm/dd"
    std::string endText;
};

struct SeasonWindowValues {
    int16_t enableSeasonal = 0;  // chkEnableSeasonalFrqDur
    std::array<SeasonRow, SeasonCount> rows{};
};

// A season date as "mm/dd" (only its month and day count).
std::string MonthDayText(const SeasonDate& date);

// The stored definitions of scenario 2 as the window shows them.
SeasonWindowValues LoadSeasonWindow(Project& project);

// "mm/dd" followed by "/1984" reads as a date (1984 is a leap year: 02/29 passes); a box
// left with prompt characters does not.
bool ValidSeasonDateText(const std::string& text);

// "Invalid Date, Please reenter" under "Invalid Date".
inline constexpr const char* InvalidSeasonDateText = "Invalid Date, Please reenter";
inline constexpr const char* InvalidSeasonDateTitle = "Invalid Date";

// OK: stores every row (29 February as 28 February, season 1 always active), the switch,
// and marks the report out of date. A box that does not hold a date refuses the OK and
// changes nothing: its index is returned (2 x row, + 1 for the end box).
std::optional<int> ApplySeasonWindow(Project& project, const SeasonWindowValues& values);

}  // namespace rainmere::statistics
