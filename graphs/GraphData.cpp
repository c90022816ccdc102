#include "graphs/GraphData.h"
#include "graphs/RunSteps.h"

#include "statistics/StatsFrame.h"

#include "outside/serfetch/SerfetchFace.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/settings/WorkingFolder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace rainmere::graphs {

namespace {

std::int32_t NumberOf(const std::string& id)
{
    std::int32_t n = 0;
    if (id.size() > 3)
        std::from_chars(id.data() + 3, id.data() + id.size(), n);
    return n;
}

const FlowStatistics* Statistics(const Project& project, std::int16_t scenarioNo, const LocationEntry& location)
{
    if (location.id.empty())
        return nullptr;
    const RainmereClass& scenario = project.ProjectScenarios(scenarioNo);
    if (location.id.starts_with("Sub")) {
        if (!scenario.Subbasins().Contains(location.id))
            return nullptr;
        return scenario.Subbasins().Item(location.id).get();
    }
    if (!scenario.Links().Contains(location.id))
        return nullptr;
    return scenario.Links().Item(location.id).get();
}

std::string LocationName(const Project& project, std::int16_t scenarioNo, const LocationEntry& location)
{
    const auto colon = location.text.find(": ");
    const std::string name = colon == std::string::npos ? location.text : location.text.substr(colon + 2);
    return project.ProjectScenarios(scenarioNo).ScenarioName + " " + name;
}

// Return periods of the flood quantile positions shown (2 to 500 years) and of the
// water-level quantiles (all ten).
constexpr std::array<std::pair<int, double>, 8> FloodQuantiles{
    {{2, 2.0}, {3, 5.0}, {4, 10.0}, {5, 25.0}, {6, 50.0}, {7, 100.0}, {8, 200.0}, {10, 500.0}}};
constexpr std::array<double, 10> WSELQuantiles{1.05, 1.11, 1.25, 2.0, 3.33, 5.0, 10.0, 25.0, 50.0, 100.0};

void AddFrequencyCurves(GraphData& g, const FlowStatistics& s, std::int16_t series, const std::string& name,
                        std::int16_t scenarioNo)
{
    std::int32_t n = 0;
    std::vector<float> ams(250), ranked(250), position(250);
    std::vector<std::int32_t> year(250), month(250), day(250), hour(250);
    s.GetFloodFrequencyAMS(series, n, ams, year, month, day, hour, ranked, position);
    Curve peaks{name + " peaks", {}, false, true, scenarioNo};
    for (std::int32_t i = 0; i < n; ++i)
        if (position[i] > 0 && ranked[i] > 0)
            peaks.points.push_back({position[i], ranked[i]});
    QuantileArray q{};
    float flowMax = 0;
    s.GetFloodPeakValues(series, q, flowMax);
    Curve fit{name, {}, false, false, scenarioNo};
    for (const auto& [row, period] : FloodQuantiles)
        if (q[row - 1] != statistics::NoQuantile && q[row - 1] > 0)
            fit.points.push_back({period, q[row - 1]});
    if (!fit.points.empty())
        g.curves.push_back(std::move(fit));
    if (!peaks.points.empty())
        g.curves.push_back(std::move(peaks));
}

// The water-level statistics of a link, as the water-level frequency statistics store
// them: levels in ft, the ranked maxima with their return periods.
void AddLevelCurves(GraphData& g, const Link& link, const std::string& name, std::int16_t scenarioNo)
{
    std::int32_t n = 0;
    std::array<float, MaxWLRows> wl{}, ranked{}, position{};
    std::array<std::int32_t, MaxWLRows> year{}, month{}, day{};
    link.GetWLFrqStats(n, wl, year, month, day, ranked, position);
    Curve peaks{name + " peaks", {}, false, true, scenarioNo};
    for (std::int32_t i = 0; i < std::min<std::int32_t>(n, MaxWLRows); ++i)
        if (position[i] > 0 && std::isfinite(ranked[i]))
            peaks.points.push_back({position[i], ranked[i]});
    QuantileArray q{};
    float highest = 0;
    link.GetWLQuantileStats(q, highest);
    Curve fit{name, {}, false, false, scenarioNo};
    for (std::size_t i = 0; i < WSELQuantiles.size(); ++i)
        if (q[i] != statistics::NoQuantile && q[i] != LevelNotComputed && std::isfinite(q[i]))
            fit.points.push_back({WSELQuantiles[i], q[i]});
    if (!fit.points.empty())
        g.curves.push_back(std::move(fit));
    if (!peaks.points.empty())
        g.curves.push_back(std::move(peaks));
}

}  // namespace

std::vector<LocationEntry> LocationList(const Project& project, std::int16_t scenarioNo, std::int16_t graphType)
{
    std::vector<LocationEntry> list;
    const RainmereClass& scenario = project.ProjectScenarios(scenarioNo);
    auto add = [&](const std::string& prefix, const std::string& name, const std::string& id, std::int16_t series) {
        list.push_back({prefix + name, NumberOf(id), id, series});
    };
    switch (graphType) {
    case FloodFrequency:
    case FlowDuration:
        for (const Subbasin& s : scenario.Subbasins())
            if (s.StatsComputedOutflow1)
                add("Sub: ", s.SubbasinName, s.ID(), 2);
        for (const Link& l : scenario.Links()) {
            if (l.StatsComputedInflow)
                add("Lnk Inflow: ", l.LinkName, l.ID(), 1);
            if (l.StatsComputedOutflow1)
                add("Lnk Outflow: ", l.LinkName, l.ID(), 2);
        }
        break;
    case WSELFrequency:
        for (const Link& l : scenario.Links())
            if (l.StatsComputedWSEL)
                add("Lnk WSEL: ", l.LinkName, l.ID(), WaterLevelSeries);
        list.push_back({"", 0, "", 0});
        break;
    case Hydrographs:
        for (const Subbasin& s : scenario.Subbasins())
            add("Sub: ", s.SubbasinName, s.ID(), 2);
        for (const Link& l : scenario.Links()) {
            add("Lnk Inflow: ", l.LinkName, l.ID(), 1);
            add("Lnk Outflow: ", l.LinkName, l.ID(), 2);
        }
        break;
    default:
        break;
    }
    return list;
}

int FindLocation(const std::vector<LocationEntry>& list, const std::string& id, std::int16_t selector,
                 std::int16_t graphType)
{
    std::string prefix;
    std::string kind;
    if (id.starts_with("Sub")) {
        prefix = "Sub";
        kind = "Sub";
    } else {
        prefix = "Lnk";
        kind = graphType > 2 ? "Lnk WSEL" : selector == 1 ? "Lnk Inflow" : "Lnk Outflow";
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].text.starts_with(kind) && prefix + std::to_string(list[i].itemData) == id)
            return static_cast<int>(i);
    return -1;
}

int FindSeries(const std::vector<LocationEntry>& list, const std::string& id, std::int16_t series,
               std::int16_t graphType)
{
    if (id.empty())
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const LocationEntry& e = list[i];
        if (e.id == id && (graphType == WSELFrequency || id.starts_with("Sub") || e.series == series))
            return static_cast<int>(i);
    }
    return -1;
}

GraphData FrequencyGraph(const Project& project, const LocationEntry& pre, const LocationEntry& post,
                         std::int16_t graphType)
{
    const bool wsel = graphType == WSELFrequency;
    const ProjectSettings& s = project.Settings;
    GraphData g;
    g.title = wsel ? "Water Surface Elevation Frequency Plot" : s.TitleFrq;
    g.xTitle = "Return Period (Years)";
    g.yTitle = wsel ? "Water Surface Elevation (ft)" : "Flow (cfs)";
    g.logX = true;
    g.logY = !wsel;
    g.yFromZero = !wsel;
    g.xFrom = 1.0;
    g.xTo = 100.0;
    for (std::int16_t n = 1; n <= 2; ++n) {
        const LocationEntry& at = n == 1 ? pre : post;
        const std::string& name = n == 1 ? s.LegendPreFrq : s.LegendPostFrq;
        if (wsel) {
            const RainmereClass& scenario = project.ProjectScenarios(n);
            if (at.id.starts_with("Lnk") && scenario.Links().Contains(at.id))
                AddLevelCurves(g, *scenario.Links().Item(at.id), name, n);
        } else if (const FlowStatistics* stats = Statistics(project, n, at)) {
            AddFrequencyCurves(g, *stats, at.series, name, n);
        }
    }
    if (g.curves.empty())
        g.message = "No frequency statistics computed for the selected locations.";
    return g;
}

GraphData DurationGraph(const Project& project, const LocationEntry& pre, const LocationEntry& post,
                        bool flowCompliance, bool lidCompliance)
{
    const ProjectSettings& s = project.Settings;
    GraphData g;
    g.title = s.TitleDur;
    g.xTitle = "Percent Time Exceeding";
    g.yTitle = "Flow (cfs)";
    g.logX = true;
    double top = 0;
    for (std::int16_t n = 1; n <= 2; ++n) {
        const LocationEntry& at = n == 1 ? pre : post;
        const FlowStatistics* stats = Statistics(project, n, at);
        if (!stats)
            continue;
        float step = 0;
        DurationArray levels{}, probability{};
        stats->GetDurStats(at.series, step, levels, probability);
        Curve c{n == 1 ? s.LegendPreDur : s.LegendPostDur, {}, false, false, n};
        for (int i = 0; i < DurationLevels; ++i)
            if (probability[i] > 0) {
                c.points.push_back({100.0 * probability[i], levels[i]});
                top = std::max(top, double(levels[i]));
            }
        if (!c.points.empty())
            g.curves.push_back(std::move(c));
    }
    if (g.curves.empty()) {
        g.message = "No flow duration statistics computed for the selected locations.";
        return g;
    }
    double left = 1e9, right = 0;
    for (const Curve& c : g.curves)
        for (const Point& p : c.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    auto line = [&](const std::string& name, double q) {
        if (q > 0)
            g.curves.push_back(Curve{name, {{left, q}, {right, q}}, true});
    };
    const ComplianceResults& r = project.ComplianceResults;
    if (flowCompliance) {
        line("Lower Threshold", r.Q2halfPre);
        line("Upper Threshold", r.Q50Pre);
    }
    if (lidCompliance) {
        line("LID Level 1", r.LIDLevel1Q);
        line("LID Level 2", r.LIDLevel2Q);
    }
    return g;
}

std::vector<Point> Decimate(std::span<const float> y, double x0, double dx, int pixels)
{
    std::vector<Point> out;
    const std::size_t n = y.size();
    if (pixels < 1 || n <= 2 * static_cast<std::size_t>(pixels)) {
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back({x0 + static_cast<double>(i) * dx, y[i]});
        return out;
    }
    out.reserve(2 * static_cast<std::size_t>(pixels));
    for (int c = 0; c < pixels; ++c) {
        const std::size_t a = n * static_cast<std::size_t>(c) / static_cast<std::size_t>(pixels);
        const std::size_t b = n * (static_cast<std::size_t>(c) + 1) / static_cast<std::size_t>(pixels);
        std::size_t lo = a, hi = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            if (y[i] < y[lo])
                lo = i;
            if (y[i] > y[hi])
                hi = i;
        }
        const std::size_t first = std::min(lo, hi), second = std::max(lo, hi);
        out.push_back({x0 + static_cast<double>(first) * dx, y[first]});
        if (second != first)
            out.push_back({x0 + static_cast<double>(second) * dx, y[second]});
    }
    return out;
}

SeriesRead ReadHydrograph(const Project& project, std::int16_t scenarioNo, const LocationEntry& location,
                          const simulation::RunoffRunValues& run, OleDate start, OleDate end, int pixels)
{
    SeriesRead result;
    const RainmereClass& scenario = project.ProjectScenarios(scenarioNo);
    std::optional<statistics::SeriesFileRef> file;
    if (location.id.starts_with("Sub") && scenario.Subbasins().Contains(location.id))
        file = statistics::SubbasinSeriesFile(project, scenarioNo, *scenario.Subbasins().Item(location.id));
    else if (location.id.starts_with("Lnk") && scenario.Links().Contains(location.id))
        file = statistics::LinkSeriesFile(scenarioNo, location.id, location.series);
    if (!file || file->column < 1) {
        result.error = "No series for " + location.text;
        return result;
    }
    const std::int32_t minutes = run.TimeStepMinutes;
    const std::int64_t steps = RunStepCount(run);
    if (minutes <= 0 || steps <= 0) {
        result.error = RouteFirstText;
        return result;
    }
    // Step k (1-based) ends at DateStart + k minutes / 1440.
    const double perDay = 1440.0 / minutes;
    const std::int64_t first = std::clamp<std::int64_t>(std::llround((start - run.DateStart) * perDay), 0, steps - 1);
    const std::int64_t last = std::clamp<std::int64_t>(std::llround((end - run.DateStart) * perDay), first, steps - 1);
    std::string name = file->name;
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::string path = (settings::WorkingFolder::Path() / name).string();
    if (!std::filesystem::exists(path)) {
        result.error = "The series file of " + location.text + " is missing: route the project again.";
        return result;
    }
    serfetch::SerfetchFunction* fetch = nullptr;
    try {
        fetch = libbind::Bind<serfetch::SerfetchFunction>("Serfetch", "Serfetch");
    } catch (const std::exception& e) {
        result.error = e.what();
        return result;
    }
    const std::int32_t n = run.TSBlockLength > 0 ? run.TSBlockLength : 10000;
    const std::int32_t count = file->seriesCount;
    std::vector<float> buffer(static_cast<std::size_t>(count) * n);
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(last - first + 1));
    // The library's names are relative to the working folder.
    statistics::EnterWorkFolder();
    const std::array<char, 60> field = statistics::NameField(file->name);
    std::array<char, 61> cname{};
    std::copy(field.begin(), field.end(), cname.begin());
    for (std::int64_t rec = first / n + 1; rec <= last / n + 1; ++rec) {
        std::int32_t status = 0;
        const auto record = static_cast<std::int32_t>(rec);
        fetch(cname.data(), &count, &record, &n, buffer.data(), &status);
        if (status != 0) {
            result.error = "Error reading " + file->name + " (status " + std::to_string(status) + ")";
            return result;
        }
        const std::int64_t from = std::max(first, (rec - 1) * n), to = std::min(last, rec * n - 1);
        for (std::int64_t t = from; t <= to; ++t)
            values.push_back(buffer[static_cast<std::size_t>((t - (rec - 1) * n) * count + file->column - 1)]);
    }
    result.points = Decimate(values, run.DateStart + static_cast<double>(first + 1) / perDay, 1.0 / perDay, pixels);
    return result;
}

bool RunGivesBounds(const simulation::RunoffRunValues& preRun, const simulation::RunoffRunValues& postRun)
{
    auto made = [](const simulation::RunoffRunValues& run) { return run.TimeStepMinutes > 0 && RunStepCount(run) > 0; };
    return made(preRun) || made(postRun);
}

void FitHydrographWindow(ProjectSettings& s, bool runGivesBounds)
{
    if (!runGivesBounds)
        return;
    s.GraphStartDate = std::clamp(s.GraphStartDate, s.RunoffDateStart, s.RunoffDateEnd);
    s.GraphEndDate = std::clamp(s.GraphEndDate, s.GraphStartDate, s.RunoffDateEnd);
}

GraphData HydrographGraph(const Project& project, const LocationEntry& pre, const LocationEntry& post,
                          const simulation::RunoffRunValues& preRun, const simulation::RunoffRunValues& postRun,
                          OleDate start, OleDate end, int pixels)
{
    GraphData g;
    g.title = "Hydrograph";
    g.xTitle = "Date";
    g.yTitle = "Flow (cfs)";
    g.dateX = true;
    if (!RunGivesBounds(preRun, postRun)) {
        g.message = RouteFirstText;
        return g;
    }
    for (std::int16_t n = 1; n <= 2; ++n) {
        const LocationEntry& at = n == 1 ? pre : post;
        if (at.id.empty())
            continue;
        SeriesRead r = ReadHydrograph(project, n, at, n == 1 ? preRun : postRun, start, end, pixels);
        if (!r.error.empty()) {
            g.message = r.error;
            continue;
        }
        g.curves.push_back(Curve{LocationName(project, n, at), std::move(r.points), false, false, n});
    }
    return g;
}

}  // namespace rainmere::graphs
