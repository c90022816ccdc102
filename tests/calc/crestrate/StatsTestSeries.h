// Test helpers of the statistics libraries: synthetic series written as
// direct-access files, a calendar of step indexes independent of the library
// module (std::chrono), and 60-character name fields.
#pragma once

#include "SeriesFile.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace rainmere::statstest {

inline std::filesystem::path TestFolder()
{
    const char* root = std::getenv("RAINMERE_TEST_ROOT");
    std::filesystem::path folder =
        root && *root ? std::filesystem::path(root) : std::filesystem::path(testing::TempDir());
    folder /= "stats";
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string TestFile(const std::string& name)
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string stem = info ? std::string(info->test_suite_name()) + "_" + info->name() : "series";
    for (char& c : stem)
        if (c == '/')
            c = '_';
    return (TestFolder() / (stem + "_" + name)).string();
}

// Writes series (all of one length) into a file of S = series.size() series.
inline void WriteSeries(const std::string& path, const std::vector<std::vector<float>>& series,
                        int32_t blockLength = statcal::SeriesBlockLength)
{
    statcal::SeriesFile file;
    ASSERT_TRUE(file.Open(path, statcal::FileMode::Create, static_cast<int32_t>(series.size()), blockLength));
    const int64_t steps = static_cast<int64_t>(series.front().size());
    std::vector<float> record(file.RecordValues(), 0.0f);
    for (int64_t rec = 1; (rec - 1) * blockLength < steps; ++rec) {
        for (std::size_t s = 0; s < series.size(); ++s)
            for (int32_t p = 0; p < blockLength; ++p) {
                const int64_t t = (rec - 1) * blockLength + p;
                record[s * blockLength + p] = t < steps ? series[s][t] : 0.0f;
            }
        ASSERT_TRUE(file.WriteRecord(rec, record));
    }
}

inline statcal::SeriesFile OpenSeries(const std::string& path, int32_t seriesCount,
                                      int32_t blockLength = statcal::SeriesBlockLength)
{
    statcal::SeriesFile file;
    EXPECT_TRUE(file.Open(path, statcal::FileMode::Read, seriesCount, blockLength));
    return file;
}

// Flows that are no finite number at steps of the analysed window of an hourly series of
// 26,344 steps from 1 October 2000 (water years 2001 to 2003 and 64 steps of 2004): the
// file of a reported failure (NaN at 12,017, 13,733 and 14,579, all in water year 2002),
// and single infinite and NaN flows at the first step, the last step of a record and the
// last step of the series. Every statistics library reads such a file as one it cannot
// read.
struct NonFiniteCase {
    const char* what;
    std::vector<int64_t> steps;  // 1-based
    float value;
};
inline constexpr int64_t NonFiniteSeriesSteps = 26344;
inline std::vector<NonFiniteCase> NonFiniteCases()
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {{"NaN at 12,017, 13,733 and 14,579", {12017, 13733, 14579}, nan},
            {"NaN at the first step", {1}, nan},
            {"NaN at the last step of the first record", {10000}, nan},
            {"+inf in water year 2003", {20000}, inf},
            {"-inf at the last step", {NonFiniteSeriesSteps}, -inf}};
}
inline std::vector<float> WithNonFinite(std::vector<float> flow, const NonFiniteCase& c)
{
    for (int64_t step : c.steps)
        flow[static_cast<std::size_t>(step - 1)] = c.value;
    return flow;
}

// Calendar of a series whose step 1 begins at 00:00 on 1 October of the year
// before the first water year.
struct Calendar {
    int32_t firstWaterYear;
    int32_t stepMinutes;

    std::chrono::sys_days Start() const
    {
        return std::chrono::sys_days{std::chrono::year{firstWaterYear - 1} / std::chrono::October / 1};
    }
    // Index of the step that ends at the given date and time.
    int64_t StepEndingAt(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0) const
    {
        using namespace std::chrono;
        const sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                         std::chrono::day{static_cast<unsigned>(day)}};
        const int64_t minutes = (d - Start()).count() * 1440 + hour * 60 + minute;
        return minutes / stepMinutes;
    }
    // Steps of water years first..last.
    int64_t StepsOfWaterYears(int32_t count) const
    {
        using namespace std::chrono;
        const sys_days end{std::chrono::year{firstWaterYear + count - 1} / std::chrono::October / 1};
        return (end - Start()).count() * 1440 / stepMinutes;
    }
};

// A series file that begins `leadDays` days before 1 October of the year before the
// first water year (a run that starts in the middle of a water year): file step
// FirstStep() begins at 00:00 on that 1 October.
struct EarlyFile {
    Calendar cal;
    int32_t leadDays;

    int64_t FirstStep() const { return int64_t{leadDays} * 1440 / cal.stepMinutes + 1; }
    // File steps up to the end of `years` water years.
    int64_t Steps(int32_t years) const { return FirstStep() - 1 + cal.StepsOfWaterYears(years); }
    // File index of the step that ends at the given date and time.
    int64_t StepEndingAt(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0) const
    {
        return FirstStep() - 1 + cal.StepEndingAt(year, month, day, hour, minute);
    }
    // The date on which file step `step` begins.
    std::chrono::year_month_day DateOfStep(int64_t step) const
    {
        using namespace std::chrono;
        const int64_t minutes = (step - FirstStep()) * cal.stepMinutes;
        const int64_t day = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
        return year_month_day{cal.Start() + days{static_cast<int>(day)}};
    }
};

// The steps of an early file that runs `tailDays` days past `years` water years: the
// flow of each step of those water years by the month in which the step begins, and
// `outside` before and after them.
template <typename ByMonth>
std::vector<float> FlowsByMonth(const EarlyFile& f, int32_t years, int32_t tailDays, ByMonth byMonth, float outside)
{
    const int64_t last = f.Steps(years);
    std::vector<float> flow(static_cast<std::size_t>(last + int64_t{tailDays} * 1440 / f.cal.stepMinutes), outside);
    for (int64_t step = f.FirstStep(); step <= last; ++step)
        flow[static_cast<std::size_t>(step - 1)] = byMonth(static_cast<unsigned>(f.DateOfStep(step).month()));
    return flow;
}

// Points a duration-curve input at `years` water years of an early file, in season
// windows `season`.
template <typename Input, typename Window>
void SeasonsOf(const EarlyFile& f, int32_t years, const Window& season, Input& in)
{
    in.firstWaterYear = f.cal.firstWaterYear;
    in.firstStep = f.FirstStep();
    in.recordCount = f.cal.StepsOfWaterYears(years);
    in.stepMinutes = f.cal.stepMinutes;
    in.seasonal = true;
    in.window = season;
}

inline std::array<char, 60> NameField(const std::string& path)
{
    std::array<char, 60> field;
    field.fill(' ');
    EXPECT_LE(path.size(), field.size()) << "test path too long for a name field: " << path;
    std::copy_n(path.begin(), std::min(path.size(), field.size()), field.begin());
    return field;
}

// A test file named as the program passes names: relative to the current folder
// (the program folder the tests run in) where that is the shorter name, else the
// full path, so it fits a 60-character field wherever the checkout lies.
inline std::string RelativeTestFile(const std::string& name)
{
    const std::filesystem::path full = TestFolder() / name;
    const std::string relative = std::filesystem::relative(full, std::filesystem::current_path()).string();
    const std::string absolute = std::filesystem::absolute(full).lexically_normal().string();
    return relative.size() <= absolute.size() ? relative : absolute;
}

}  // namespace rainmere::statstest
