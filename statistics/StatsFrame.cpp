#include "statistics/StatsFrame.h"

#include "statistics/DurationCompliance.h"

#include "routing/LinkFiles.h"
#include "simulation/RunTime.h"

#include "platform/prompt/Prompter.h"
#include "platform/settings/WorkingFolder.h"

#include <chrono>
#include <cmath>
#include <filesystem>

namespace rainmere::statistics {

namespace {

std::chrono::year_month_day CalendarDate(OleDate date)
{
    using namespace std::chrono;
    const auto dayNumber = static_cast<int>(std::floor(date));
    return year_month_day{sys_days{year{1899} / December / 30} + days{dayNumber}};
}

OleDate FirstOfOctober(int year)
{
    using namespace std::chrono;
    const sys_days d{std::chrono::year{year} / October / 1};
    return static_cast<double>((d - sys_days{std::chrono::year{1899} / December / 30}).count());
}

int32_t RoundHalfEven(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

template <class Collection>
auto InScope(Project& project, const std::string& id, Scope scope, Collection collection)
{
    using Element = typename std::remove_reference_t<decltype(collection(project.ProjectScenarios(1)))>::Element;
    std::vector<ScopedElement<Element>> elements;
    if (!id.empty()) {
        const int16_t n = scope == Scope::BothScenarios  ? project.Settings.CurrentScenarioNo
                          : scope == Scope::Predeveloped ? int16_t{1}
                                                         : int16_t{2};
        elements.push_back({n, collection(project.ProjectScenarios(n)).Item(id)});
        return elements;
    }
    const int16_t first = scope == Scope::Postdeveloped ? 2 : 1;
    const int16_t last = scope == Scope::Predeveloped ? 1 : 2;
    for (int16_t n = first; n <= last; ++n)
        for (const auto& element : collection(project.ProjectScenarios(n)).NewEnum())
            elements.push_back({n, element});
    return elements;
}

}  // namespace

int32_t BaseStepMinutes(float DELT60)
{
    const float minutes = DELT60 * 60.0f;
    return RoundHalfEven(static_cast<double>(minutes));
}

bool StatsTimeSpan(const ProjectSettings& settings, StatsWindowValues& window)
{
    const float span = static_cast<float>(settings.DateEnd - settings.DateStart);
    if (span < 1825.0f) {
        window.FirstStep = -99;
        window.StepCount = -99;
        return false;
    }
    const auto start = CalendarDate(settings.DateStart);
    const auto end = CalendarDate(settings.DateEnd);
    const float s = static_cast<float>(static_cast<unsigned>(start.month())) +
                    static_cast<float>(static_cast<unsigned>(start.day()) - 1) / 100.0f;
    const int startYear = static_cast<int>(start.year());
    window.FirstWaterYear = s <= 10.0f ? startYear + 1 : startYear + 2;
    const OleDate windowStart = FirstOfOctober(window.FirstWaterYear - 1);
    const float e = static_cast<float>(static_cast<unsigned>(end.month())) +
                    static_cast<float>(static_cast<unsigned>(end.day())) / 100.0f;
    const int endYear = static_cast<int>(end.year());
    const OleDate windowEnd = FirstOfOctober(e >= 10.0f ? endYear : endYear - 1);

    const double m = BaseStepMinutes(settings.DELT60);
    const double h1 = static_cast<double>(simulation::HourBoundaries(settings.DateStart, windowStart));
    const double h2 = static_cast<double>(simulation::HourBoundaries(windowStart, windowEnd));
    window.FirstStep = RoundHalfEven(h1 * 60.0 / m + 1.0);
    window.StepCount = RoundHalfEven(h2 * 60.0 / m);
    return true;
}

bool CheckTimeSpan(StatsContext& context, int16_t& flag)
{
    StatsTimeSpan(context.project.Settings, context.StatsWindow);
    if (context.StatsWindow.FirstStep != -99)
        return true;
    context.prompter.Show("Simulated Flow Timespan Too Short to Compute Statistics\r\n"
                          "Flow Record Must be 5-Years or Greater in Length",
                          "Invalid Timespan", prompt::Icon::Critical);
    flag = 99;
    return false;
}

std::vector<ScopedElement<Subbasin>> SubbasinsInScope(Project& project, const std::string& id, Scope scope)
{
    return InScope(project, id, scope, [](RainmereClass& s) -> rainmere::Subbasins& { return s.Subbasins(); });
}

std::vector<ScopedElement<Link>> LinksInScope(Project& project, const std::string& id, Scope scope)
{
    return InScope(project, id, scope, [](RainmereClass& s) -> rainmere::Links& { return s.Links(); });
}

SeriesFileRef SubbasinSeriesFile(const Project& project, int16_t scenarioNo, const Subbasin& subbasin)
{
    return {"TSRunoff" + std::to_string(scenarioNo) + ".da", project.ProjectScenarios(scenarioNo).Subbasins().Count(),
            subbasin.DAFileFieldNo};
}

std::optional<SeriesFileRef> LinkSeriesFile(int16_t scenarioNo, const std::string& linkId, int16_t selector)
{
    if (!routing::IsFileSafeLinkId(linkId))
        return std::nullopt;
    return SeriesFileRef{"LinkDA\\Scn" + std::to_string(scenarioNo) + linkId + ".da", 7, selector};
}

std::array<char, 60> NameField(const std::string& name)
{
    std::array<char, 60> field;
    field.fill(' ');
    if (name.size() <= field.size())
        name.copy(field.data(), name.size());
    return field;
}

std::vector<float> WorkBuffer(int32_t seriesCount, int32_t blockLength)
{
    const auto values = static_cast<std::size_t>(std::max(seriesCount, 1)) * static_cast<std::size_t>(blockLength);
    return std::vector<float>(values, 0.0f);
}

void EnterWorkFolder()
{
    std::filesystem::current_path(settings::WorkingFolder::Path());
}

void AnnounceStats(StatsContext& context, const std::string& text, bool showStatusFrame)
{
    context.display.SetStatusBarText(text);
    context.display.SetStatusLabel(text);
    context.display.ShowToolsFrame(true);
    if (showStatusFrame)
        context.display.ShowStatusFrame(true);
    context.display.Refresh();
}

void ShowElementText(StatsContext& context, const std::string& text)
{
    context.display.SetToolsLabel(text);
    context.display.SetStatusLabel(text);
    context.display.Refresh();
}

void EndStatusDisplay(StatsContext& context, bool hideStatusFrame)
{
    context.display.ShowToolsFrame(false);
    context.display.SetStatusBarText("");
    if (hideStatusFrame)
        context.display.ShowStatusFrame(false);
}

void ExpandWhenCompressed(StatsContext& context, int16_t scenarioNo, Link& link)
{
    if (context.project.Settings.Compression == 2 && !link.TSExpanded)
        simulation::ExpandLinkSeries(context.project, context.prompter, context.expansion,
                                     context.RunValues[static_cast<std::size_t>(scenarioNo - 1)], scenarioNo,
                                     link.ID());
}

bool* LinkComputedFlag(Link& link, int16_t selector)
{
    switch (selector) {
    case 1:
        return &link.StatsComputedInflow;
    case 2:
        return &link.StatsComputedOutflow1;
    case 3:
        return &link.StatsComputedOutflow2;
    case 7:
        return &link.StatsComputedWSEL;
    default:
        return nullptr;
    }
}

void ClearAllStats(Project& project, int16_t scenarioNo)
{
    RainmereClass& scenario = project.ProjectScenarios(scenarioNo);
    for (Subbasin& subbasin : scenario.Subbasins())
        subbasin.ClearFRQDurStats();
    for (Link& link : scenario.Links())
        link.ClearFRQDurStats();
    rainmere::SeasonStats& seasons = scenario.SeasonStats();
    for (const auto& record : seasons.NewEnum())
        seasons.Delete(record->ID());
    ClearComplianceResults(project.ComplianceResults);
}

}  // namespace rainmere::statistics
