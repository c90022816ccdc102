// Civil calendar arithmetic for the generator: dates are day counts of the
// date-time convention the databases use (day 0 = 30 December 1899), so that a
// date-time is days plus the time of day as a fraction. The conversions are the
// database layer's own, so the generator and the program count days alike.
#pragma once

#include "platform/db/Value.h"

namespace rainmere::refdata {

struct CivilDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// Days since 30 December 1899 of the given civil date (proleptic Gregorian).
inline long DaySerial(int y, int m, int d)
{
    return static_cast<long>(db::OleDateFromCivil(y, m, d));
}

inline CivilDate CivilFromSerial(long serial)
{
    const db::CivilDateTime c = db::CivilFromOleDate(static_cast<double>(serial));
    return {c.year, c.month, c.day};
}

// Water year of a day: the year in which its water year (1 October - 30 September) ends.
inline int WaterYear(long serial)
{
    const CivilDate c = CivilFromSerial(serial);
    return c.month >= 10 ? c.year + 1 : c.year;
}

}  // namespace rainmere::refdata
