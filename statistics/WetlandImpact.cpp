#include "statistics/WetlandImpact.h"

#include "statistics/DesignLibraries.h"

#include "platform/prompt/Prompter.h"

#include <cmath>

namespace rainmere::statistics {

namespace {

std::string TrimRight(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Trim(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : TrimRight(text.substr(start));
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The link ID and series (1 inflow, 2 outflow) of an entry.
struct Location {
    std::string id;
    int32_t series = 2;
};

Location ParseEntry(const std::string& entry)
{
    const std::string text = Trim(entry);
    return {text.substr(0, text.find(':')), EndsWith(text, "Inflow") ? 1 : 2};
}

std::string Description(const Link& link, int32_t series)
{
    return Trim(link.LinkName) + (series == 1 ? ", Inflow" : ", Outflow");
}

void EndStatusDisplay(StatsContext& context)
{
    context.display.SetStatusBarText("");
    context.display.SetToolsLabel("");
    context.display.ShowToolsFrame(false);
}

}  // namespace

std::vector<std::string> WetlandEntries(const RainmereClass& scenario)
{
    std::vector<std::string> entries;
    for (const auto& link : scenario.Links().NewEnum()) {
        const std::string base = link->ID() + ": " + TrimRight(link->LinkName);
        entries.push_back(base + ", Inflow");
        entries.push_back(base + ", Outflow");
    }
    return entries;
}

std::optional<std::size_t> StoredEntry(const RainmereClass& scenario, const std::vector<std::string>& entries,
                                       const std::string& storedDescription)
{
    std::optional<std::size_t> selected;
    std::size_t position = 0;
    for (const auto& link : scenario.Links().NewEnum()) {
        const std::string name = TrimRight(link->LinkName);
        if (name + ", Outflow" == storedDescription)
            selected = position + 1;
        else if (name + ", Inflow" == storedDescription)
            selected = position;
        position += 2;
    }
    if (!selected && !entries.empty())
        selected = 0;
    return selected;
}

int32_t WetlandFlowImpact(StatsContext& context, const std::optional<std::string>& preEntry,
                          const std::optional<std::string>& postEntry)
{
    const ProjectSettings& settings = context.project.Settings;
    int32_t stepCount = static_cast<int32_t>(
        std::nearbyint((settings.RunoffDateEnd - settings.RunoffDateStart) * 24.0 / settings.DELT60));
    int32_t minutes = BaseStepMinutes(settings.DELT60);
    if (!preEntry) {
        context.prompter.Show("No Valid Predeveloped Wetland/Structure Defined", "Error", prompt::Icon::Critical);
        return NoWetlandSelection;
    }
    if (!postEntry) {
        context.prompter.Show("No Valid Postdeveloped Wetland/Structure Defined", "Error", prompt::Icon::Critical);
        return NoWetlandSelection;
    }
    const Location pre = ParseEntry(*preEntry), post = ParseEntry(*postEntry);
    const auto preLink = context.project.ProjectScenarios(1).Links().Item(pre.id);
    const auto postLink = context.project.ProjectScenarios(2).Links().Item(post.id);
    ExpandWhenCompressed(context, 1, *preLink);
    ExpandWhenCompressed(context, 2, *postLink);

    WetlandResults& w = context.project.WetlandResults;
    w.WH_DescrPre = Description(*preLink, pre.series);
    w.WH_DescrPost = Description(*postLink, post.series);
    const auto preFile = LinkSeriesFile(1, pre.id, 1), postFile = LinkSeriesFile(2, post.id, 1);
    auto preName = NameField(preFile ? preFile->name : std::string());
    auto postName = NameField(postFile ? postFile->name : std::string());
    w.DailyQPre.fill(0.0f);
    w.DailyQPost.fill(0.0f);
    w.DailyDiff.fill(0.0f);
    w.MonthlyQPre.fill(0.0f);
    w.MonthlyQPost.fill(0.0f);
    w.MonthlyDiff.fill(0.0f);

    // The first water year of the current period, whatever an earlier check left.
    StatsWindowValues window = context.StatsWindow;
    ProjectSettings longEnough = settings;
    longEnough.DateEnd = std::max(settings.DateEnd, settings.DateStart + 3660.0);
    StatsTimeSpan(longEnough, window);
    int32_t firstWaterYear = window.FirstWaterYear;
    // The files begin with the run; the analysis reads from 1 October before the first
    // water year to the end of the run.
    int32_t firstStep = window.FirstStep;
    stepCount -= firstStep - 1;

    int32_t seriesCount = 7, preSeries = pre.series, postSeries = post.series;
    int32_t blockLength = 10000;
    context.project.Settings.TSBlockLength = blockLength;
    int32_t status = 0;
    if (!preFile || !postFile)
        return 411;
    try {
        WetlandHydExport()(preName.data(), postName.data(), &firstWaterYear, &firstStep, &stepCount, &seriesCount,
                           &preSeries, &seriesCount, &postSeries, &minutes, w.DailyQPre.data(), w.DailyQPost.data(),
                           w.DailyDiff.data(), w.MonthlyQPre.data(), w.MonthlyQPost.data(), w.MonthlyDiff.data(),
                           &blockLength, &status);
    } catch (const libbind::BindError&) {
        status = 411;
    }
    return status;
}

WetlandOutcome RunWetlandCommand(StatsContext& context, const std::optional<std::string>& preEntry,
                                 const std::optional<std::string>& postEntry)
{
    WetlandOutcome outcome;
    if (context.project.ProjectScenarios(2).SimUpdateStatus < 3) {
        context.prompter.Show("Flows Must be Routed before Performing Hydroperiod Analysis", "Error",
                              prompt::Icon::Critical);
        return outcome;
    }
    outcome.ran = true;
    const std::string text = "Computing Hydroperiod Analysis, Please Wait...";
    context.display.SetStatusBarText(text);
    context.display.SetToolsLabel(text);
    context.display.ShowToolsFrame(true);
    context.display.Refresh();
    EnterWorkFolder();
    const int32_t status = WetlandFlowImpact(context, preEntry, postEntry);
    if (status == 411) {
        context.project.WetlandResults.WH_Flag = 0;
        context.prompter.Show("Error Reading Link Direct Access File", "Error", prompt::Icon::Critical);
        context.project.Settings.ReportUptoDate = 0;
        EndStatusDisplay(context);
        return outcome;
    }
    if (status == 0)
        context.project.WetlandResults.WH_Flag = 1;
    EndStatusDisplay(context);
    outcome.showStatus = true;
    outcome.statusText = "Finished";
    return outcome;
}

}  // namespace rainmere::statistics
