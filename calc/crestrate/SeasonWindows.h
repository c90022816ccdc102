// The windows of the flood-frequency and flow-duration statistics: for every water
// year Y (1 October of Y - 1 to 30 September of Y) either the water year itself or
// a season window given by a start and an end date (month and day). Where a season
// lies relative to the water year is its mode:
//   0  start month 10..12, end month 1..9    starts in Y - 1, ends in Y
//   1  start month 10..12, end month 10..12  starts and ends in Y - 1
//   2  start and end month 1..9, end >= start  starts and ends in Y
//   3  start month 1..9, end month 10..12    starts and ends in Y
//   4  start month 1..9, end month < start    starts in Y, ends in Y + 1
// A window whose end date precedes its start date (15 March to 10 March, or
// 1 November to 15 October) holds no step.
#pragma once

#include "StatCalendar.h"

#include <cstdint>

namespace rainmere::stats {

struct WindowDates {
    int32_t startMonth = 10;
    int32_t startDay = 1;
    int32_t endMonth = 9;
    int32_t endDay = 30;
};

inline constexpr WindowDates WaterYearWindow{10, 1, 9, 30};

// First and last step index (1-based) of a window; last = first - 1 for an empty one.
struct StepRange {
    int64_t first = 1;
    int64_t last = 0;
    bool Empty() const { return last < first; }
};

inline int32_t WindowMode(const WindowDates& w)
{
    if (w.startMonth >= 10)
        return w.endMonth <= 9 ? 0 : 1;
    if (w.endMonth >= 10)
        return 3;
    return w.endMonth >= w.startMonth ? 2 : 4;
}

// Steps of the window of water year `waterYear` in a series whose step `firstStep`
// begins at 00:00 of day number `baseDay` (1 October of the year before the first
// water year; a run that starts before that day puts it past step 1). The first step
// of day D is (D - B) * 1440 / minutes + firstStep, the last
// (D - B + 1) * 1440 / minutes + firstStep - 1.
inline StepRange WindowSteps(const WindowDates& w, int32_t mode, int32_t waterYear, int32_t baseDay,
                             int32_t stepMinutes, int64_t firstStep = 1)
{
    int32_t startYear = waterYear;
    int32_t endYear = waterYear;
    switch (mode) {
    case 0:
        startYear = waterYear - 1;
        break;
    case 1:
        startYear = waterYear - 1;
        endYear = waterYear - 1;
        break;
    case 4:
        endYear = waterYear + 1;
        break;
    default:
        break;
    }
    const int64_t startDay = statcal::DateToDay(w.startDay, w.startMonth, startYear);
    const int64_t endDay = statcal::DateToDay(w.endDay, w.endMonth, endYear);
    StepRange range;
    range.first = (startDay - baseDay) * 1440 / stepMinutes + firstStep;
    // An empty window keeps its place (first) so that a scan still moves past it.
    range.last = endDay < startDay ? range.first - 1 : (endDay - baseDay + 1) * 1440 / stepMinutes + firstStep - 1;
    return range;
}

}  // namespace rainmere::stats
