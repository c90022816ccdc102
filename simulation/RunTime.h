#pragma once
// Time of the runoff run in whole minutes. Dates of the project and of the climate
// tables are OLE automation dates (days since 30 December 1899); the step loop turns
// them into integer minutes once and keeps every step time as an exact count of minutes
// from there, so that no fraction of a day is ever accumulated over millions of steps.

#include "model/ProjectSettings.h"

#include <cstdint>

namespace rainmere::simulation {

using RunMinute = std::int64_t;

inline constexpr RunMinute MinutesPerDay = 1440;

// The date rounded to the nearest whole minute.
RunMinute ToRunMinute(OleDate date);
OleDate ToOleDate(RunMinute minute);

// Calendar year of a minute.
int YearOfMinute(RunMinute minute);

// Clock-hour boundaries from a to b (negative when b lies in an earlier hour).
std::int64_t HourBoundaries(OleDate a, OleDate b);

}  // namespace rainmere::simulation
