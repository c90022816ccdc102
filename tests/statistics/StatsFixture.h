// Test helpers of the statistics procedures: a project on a working folder of its own,
// synthetic hourly flow series written as the runoff and link work files, and a status
// display that records what it was told.
#pragma once

#include "statistics/StatsFrame.h"

#include "SeriesFile.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/WorkingFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace rainmere::statstest {

namespace fs = std::filesystem;

class RecordingDisplay : public statistics::StatsDisplay {
public:
    void SetStatusBarText(const std::string& t) override { calls.push_back("bar:" + t); }
    void SetStatusLabel(const std::string& t) override { calls.push_back("label:" + t); }
    void SetToolsLabel(const std::string& t) override { calls.push_back("tools:" + t); }
    void ShowToolsFrame(bool v) override { calls.push_back(v ? "tools shown" : "tools hidden"); }
    void ShowStatusFrame(bool v) override { calls.push_back(v ? "frame shown" : "frame hidden"); }
    std::vector<std::string> calls;
};

// OLE date of a calendar date.
inline double Ole(int year, int month, int day)
{
    using namespace std::chrono;
    const sys_days d{std::chrono::year{year} / month / day};
    return static_cast<double>((d - sys_days{std::chrono::year{1899} / December / 30}).count());
}

// A project whose period is water years firstWaterYear .. firstWaterYear + years - 1 at
// hourly steps, with the working folder TempDir() / name (emptied).
struct StatsProject {
    StatsProject(const std::string& name, int firstWaterYear, int years)
        : work(fs::path(testing::TempDir()) / name), context(project, prompter, display, expansion)
    {
        fs::remove_all(work);
        fs::create_directories(work / "LinkDA");
        settings::WorkingFolder::Redirect(work);
        ProjectSettings& s = project.Settings;
        s.ProgramFolder = libbind::ProgramFolder().string() + "/";
        s.DateStart = Ole(firstWaterYear - 1, 10, 1);
        s.DateEnd = Ole(firstWaterYear - 1 + years, 10, 1);
        s.DELT60 = 1.0f;
        s.FlowStandards = {FlowStandard{"Half 2-Year", 2, 0.5f}, FlowStandard{"2-Year", 2, 1.0f},
                           FlowStandard{"50-Year", 6, 1.0f}};
        s.LIDStandards = {FlowStandard{"LID low", 2, 0.1f}, FlowStandard{"LID high", 2, 0.5f}};
        steps = static_cast<std::int64_t>(std::llround((s.DateEnd - s.DateStart) * 24.0));
    }
    ~StatsProject() { std::filesystem::current_path(fs::path(testing::TempDir())); }

    // Another period, from 00:00 of the first date to 00:00 of the second (one that
    // begins in the middle of a water year, say).
    void SetPeriod(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay)
    {
        ProjectSettings& s = project.Settings;
        s.DateStart = Ole(startYear, startMonth, startDay);
        s.DateEnd = Ole(endYear, endMonth, endDay);
        steps = static_cast<std::int64_t>(std::llround((s.DateEnd - s.DateStart) * 24.0));
    }
    // Index in a series of the hourly step that ends at `hour` of the date.
    std::size_t StepEndingAt(int year, int month, int day, int hour) const
    {
        return static_cast<std::size_t>(std::llround((Ole(year, month, day) - project.Settings.DateStart) * 24.0) +
                                        hour - 1);
    }

    // Writes series (each `steps` long) as a work file of the working folder.
    void WriteFile(const std::string& name, const std::vector<std::vector<float>>& series) const
    {
        statcal::SeriesFile file;
        ASSERT_TRUE(file.Open((work / name).string(), statcal::FileMode::Create, static_cast<int32_t>(series.size())));
        std::vector<float> record(file.RecordValues(), 0.0f);
        const std::int64_t n = statcal::SeriesBlockLength;
        for (std::int64_t rec = 1; (rec - 1) * n < steps; ++rec) {
            for (std::size_t s = 0; s < series.size(); ++s)
                for (std::int64_t p = 0; p < n; ++p) {
                    const std::int64_t t = (rec - 1) * n + p;
                    record[s * n + p] = t < steps ? series[s][t] : 0.0f;
                }
            ASSERT_TRUE(file.WriteRecord(rec, record));
        }
    }

    fs::path work;
    Project project;
    prompt::ScriptedPrompter prompter;
    RecordingDisplay display;
    simulation::ExpansionView expansion;
    statistics::StatsContext context;
    std::int64_t steps = 0;
};

// The annual maxima an element stores under a series selector, with their dates.
struct StoredAnnualMaxima {
    int32_t count = 0;
    std::vector<float> ams = std::vector<float>(250), ranked = ams, plot = ams;
    std::vector<int32_t> year = std::vector<int32_t>(250), month = year, day = year, hour = year;
};
template <typename Element>
StoredAnnualMaxima AnnualMaximaOf(const Element& element, int16_t selector)
{
    StoredAnnualMaxima s;
    element.GetFloodFrequencyAMS(selector, s.count, s.ams, s.year, s.month, s.day, s.hour, s.ranked, s.plot);
    return s;
}

// An hourly flow series: a base flow with storms of random size that recede over hours.
inline std::vector<float> StormSeries(std::int64_t steps, unsigned seed, float scale = 1.0f)
{
    std::mt19937 random(seed);
    std::exponential_distribution<float> size(0.5f);
    std::bernoulli_distribution starts(0.004);
    std::vector<float> q(static_cast<std::size_t>(steps));
    float storm = 0.0f;
    for (auto& v : q) {
        if (starts(random))
            storm += size(random);
        storm *= 0.9f;
        v = scale * (0.05f + storm);
    }
    return q;
}

}  // namespace rainmere::statstest
