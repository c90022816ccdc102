#include "statistics/SeasonSettings.h"

#include <chrono>
#include <cstdio>

namespace rainmere::statistics {

namespace {

// The month and day of an "mm/dd" text.
std::optional<SeasonDate> ReadMonthDay(const std::string& text)
{
    if (text.size() != 5 || text[2] != '/')
        return std::nullopt;
    for (int i : {0, 1, 3, 4})
        if (text[static_cast<std::size_t>(i)] < '0' || text[static_cast<std::size_t>(i)] > '9')
            return std::nullopt;
    const unsigned month = static_cast<unsigned>((text[0] - '0') * 10 + (text[1] - '0'));
    const unsigned day = static_cast<unsigned>((text[3] - '0') * 10 + (text[4] - '0'));
    const SeasonDate date{std::chrono::year{1984}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok())
        return std::nullopt;
    return date;
}

}  // namespace

std::string MonthDayText(const SeasonDate& date)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02u/%02u", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

SeasonWindowValues LoadSeasonWindow(Project& project)
{
    const rainmere::SeasonStats& seasons = project.ProjectScenarios(2).SeasonStats();
    SeasonWindowValues values;
    values.enableSeasonal = seasons.SeasonsActive;
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    seasons.GetSeasons(active, start, end);
    for (std::size_t s = 0; s < values.rows.size(); ++s)
        values.rows[s] = {active[s], MonthDayText(start[s]), MonthDayText(end[s])};
    return values;
}

bool ValidSeasonDateText(const std::string& text)
{
    return ReadMonthDay(text).has_value();
}

std::optional<int> ApplySeasonWindow(Project& project, const SeasonWindowValues& values)
{
    using namespace std::chrono;
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    for (std::size_t s = 0; s < values.rows.size(); ++s) {
        const auto first = ReadMonthDay(values.rows[s].startText);
        if (!first)
            return static_cast<int>(2 * s);
        const auto last = ReadMonthDay(values.rows[s].endText);
        if (!last)
            return static_cast<int>(2 * s + 1);
        const auto noLeapDay = [](SeasonDate d) {
            return d.month() == February && d.day() == day{29} ? SeasonDate{d.year(), February, day{28}} : d;
        };
        active[s] = values.rows[s].enable;
        start[s] = noLeapDay(*first);
        end[s] = noLeapDay(*last);
    }
    active[0] = 1;
    rainmere::SeasonStats& seasons = project.ProjectScenarios(2).SeasonStats();
    seasons.SeasonsActive = values.enableSeasonal == 0 ? int16_t{0} : int16_t{1};
    seasons.SetSeasons(active, start, end);
    project.Settings.ReportUptoDate = 0;
    return std::nullopt;
}

}  // namespace rainmere::statistics
