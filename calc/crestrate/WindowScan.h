// The walk over the windows of successive water years that the statistics
// libraries share: each window's steps are read through a series cursor and handed
// over, the steps between windows are read past without being examined.
#pragma once

#include "SeasonWindows.h"
#include "SeriesCursor.h"
#include "StatCalendar.h"

#include <cstdint>
#include <span>

namespace rainmere::stats {

// Walks the windows of water years `firstWaterYear`, `firstWaterYear` + 1, ... of a
// series whose step `firstStep` begins at 00:00 on 1 October before the first water
// year, until the cursor's limit (the steps before `firstStep` are read past).
// visit(values, step) receives the steps of each window as SeriesCursor::ReadTo hands
// them over; returning false ends the walk there. windowDone(range) follows every window that holds a step once it has been
// read to its end or to the limit. Returns the number of window steps read, or -1
// when a read fails.
template <typename Visit, typename WindowDone>
int64_t ScanWindows(SeriesCursor& cursor, const WindowDates& window, int32_t firstWaterYear, int64_t firstStep,
                    int32_t stepMinutes, Visit&& visit, WindowDone&& windowDone)
{
    const int32_t mode = WindowMode(window);
    const int32_t baseDay = statcal::DateToDay(1, 10, firstWaterYear - 1);
    int64_t examined = 0;
    bool stopped = false;
    for (int32_t year = firstWaterYear; !cursor.AtEnd(); ++year) {
        const StepRange w = WindowSteps(window, mode, year, baseDay, stepMinutes, firstStep);
        if (!cursor.SkipTo(w.first - 1))
            return -1;
        if (w.Empty())
            continue;
        const int64_t before = cursor.StepsRead();
        const bool ok = cursor.ReadTo(w.last, [&](std::span<const float> values, int64_t first) {
            stopped = !visit(values, first);
            return !stopped;
        });
        if (!ok)
            return -1;
        examined += cursor.StepsRead() - before;
        if (stopped)
            break;
        windowDone(w);
    }
    return examined;
}

template <typename Visit>
int64_t ScanWindows(SeriesCursor& cursor, const WindowDates& window, int32_t firstWaterYear, int64_t firstStep,
                    int32_t stepMinutes, Visit&& visit)
{
    return ScanWindows(cursor, window, firstWaterYear, firstStep, stepMinutes, visit, [](const StepRange&) {});
}

}  // namespace rainmere::stats
