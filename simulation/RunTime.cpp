#include "simulation/RunTime.h"

#include "shell/DateText.h"

#include <cmath>

namespace rainmere::simulation {

namespace {
// Floor division for minutes before the epoch (dates before 1899 stay correct).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
}  // namespace

RunMinute ToRunMinute(OleDate date)
{
    return static_cast<RunMinute>(std::llround(date * static_cast<double>(MinutesPerDay)));
}

OleDate ToOleDate(RunMinute minute)
{
    return static_cast<double>(minute) / static_cast<double>(MinutesPerDay);
}

int YearOfMinute(RunMinute minute)
{
    return shell::YearOf(static_cast<double>(FloorDiv(minute, MinutesPerDay)));
}

std::int64_t HourBoundaries(OleDate a, OleDate b)
{
    return FloorDiv(ToRunMinute(b), 60) - FloorDiv(ToRunMinute(a), 60);
}

}  // namespace rainmere::simulation
