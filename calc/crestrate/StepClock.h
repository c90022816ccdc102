// The date at the end of a step, for loops that need it at every step: the day
// number is converted to a date only when a step ends on a new day, not at every
// step.
#pragma once

#include "StatCalendar.h"

#include <cstdint>
#include <limits>

namespace rainmere::stats {

class StepClock {
public:
    // Step `firstStep` begins at 00:00 of day number `firstDay`.
    StepClock(int64_t firstStep, int32_t firstDay, int32_t stepMinutes)
        : firstStep_(firstStep), firstDay_(firstDay), stepMinutes_(stepMinutes)
    {}

    // Sets the end of step `step`: its date, and whether it falls on 00:00.
    void At(int64_t step)
    {
        const int64_t endMinute = (step - firstStep_ + 1) * stepMinutes_;
        int64_t offset = endMinute / 1440;
        if (endMinute % 1440 < 0)
            --offset;
        midnight = endMinute - offset * 1440 == 0;
        if (offset != offset_) {
            statcal::DayToDate(static_cast<int32_t>(firstDay_ + offset), day, month, year);
            offset_ = offset;
        }
    }

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    bool midnight = false;

private:
    int64_t firstStep_;
    int64_t firstDay_;
    int64_t stepMinutes_;
    int64_t offset_ = std::numeric_limits<int64_t>::min();
};

}  // namespace rainmere::stats
