// Date conversions run from another file's static initialiser, before main: the
// conversion must not depend on anything in the database layer being initialised at
// program start.

#include "platform/db/Value.h"

#include <gtest/gtest.h>

namespace {

using rainmere::db::CivilDateTime;
using rainmere::db::CivilFromOleDate;
using rainmere::db::OleDateFromCivil;

struct EarlyDates {
    double newYear1900;  // day 2 of the OLE calendar
    double epoch;        // day 0
    CivilDateTime fromDay36526;
};

// Runs during static initialisation of this file, which the linker places ahead of
// the database library's own initialisers.
const EarlyDates kEarly = [] {
    EarlyDates e{};
    e.newYear1900 = OleDateFromCivil(1900, 1, 1);
    e.epoch = OleDateFromCivil(1899, 12, 30, 12);
    e.fromDay36526 = CivilFromOleDate(36526.75);
    return e;
}();

TEST(StaticInitDate, ConversionsBeforeMainUseTheOleEpoch)
{
    EXPECT_DOUBLE_EQ(kEarly.newYear1900, 2.0);
    EXPECT_DOUBLE_EQ(kEarly.epoch, 0.5);
    // 36526 days after 1899-12-30 is 2000-01-01; .75 of a day is 18:00.
    EXPECT_EQ(kEarly.fromDay36526.year, 2000);
    EXPECT_EQ(kEarly.fromDay36526.month, 1);
    EXPECT_EQ(kEarly.fromDay36526.day, 1);
    EXPECT_EQ(kEarly.fromDay36526.hour, 18);
}

}  // namespace
