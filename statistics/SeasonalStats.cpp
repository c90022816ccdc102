#include "statistics/SeasonalStats.h"

#include "statistics/CrestrateRun.h"
#include "statistics/LP3Stats.h"
#include "statistics/StatsLibraries.h"
#include "statistics/StatusTexts.h"

#include "platform/prompt/Prompter.h"

#include <array>
#include <memory>

namespace rainmere::statistics {

namespace {

// The active seasons of the post-developed scenario's definitions, with their windows.
struct SeasonWindow {
    int32_t season = 0;  // 1..12
    int32_t startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
};

std::vector<SeasonWindow> ActiveSeasons(Project& project)
{
    SeasonActiveArray active{};
    SeasonDateArray start{}, end{};
    project.ProjectScenarios(2).SeasonStats().GetSeasons(active, start, end);
    std::vector<SeasonWindow> seasons;
    for (std::size_t s = 0; s < active.size(); ++s)
        if (active[s] == 1)
            seasons.push_back({static_cast<int32_t>(s + 1), static_cast<int32_t>(unsigned(start[s].month())),
                               static_cast<int32_t>(unsigned(start[s].day())),
                               static_cast<int32_t>(unsigned(end[s].month())),
                               static_cast<int32_t>(unsigned(end[s].day()))});
    return seasons;
}

// The element's season record in its scenario's collection; made when missing and
// `create` is set.
std::shared_ptr<SeasonStat> SeasonRecord(Project& project, int16_t scenarioNo, const std::string& id, bool create)
{
    rainmere::SeasonStats& records = project.ProjectScenarios(scenarioNo).SeasonStats();
    for (const auto& record : records.NewEnum())
        if (record->ID() == id)
            return record;
    return create ? records.Add(id) : nullptr;
}

bool IsSeasonSeries(int16_t selector)
{
    return selector >= 1 && selector <= SeasonSeriesCount;
}

template <class Element>
const std::string& NameOf(const Element& element)
{
    if constexpr (std::is_same_v<Element, Link>)
        return element.LinkName;
    else
        return element.SubbasinName;
}

template <class Element>
std::optional<SeriesFileRef> FileOf(Project& project, int16_t scenarioNo, const Element& element, int16_t selector)
{
    if constexpr (std::is_same_v<Element, Link>)
        return LinkSeriesFile(scenarioNo, element.ID(), selector);
    else
        return SubbasinSeriesFile(project, scenarioNo, element);
}

// ---- Flood frequency ----------------------------------------------------------------

void StoreSeasonPeaks(SeasonStat& record, int32_t season, int16_t selector, CrestrateResults& r)
{
    record.SetFloodFrequencyAMS(season, selector, r.annualCount, r.annual, r.year, r.month, r.day, r.hour, r.minute,
                                r.ranked, r.plotPosition);
    record.SetFloodFrequencyPDS(season, selector, r.peakCount, r.peaks, r.peakYear, r.peakMonth, r.peakDay, r.peakHour,
                                r.peakMinute, r.rankedPeaks, r.peakPlotPosition);
    InterpolateQuantiles(r);
    record.SetFloodPeakValues(season, selector, r.quantiles, r.flowMax);
}

template <class Element>
void SeasonFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    constexpr bool isLink = std::is_same_v<Element, Link>;
    AnnounceStats(context, isLink ? "Computing Link Seasonal Stats..." : "Computing Subbasin Seasonal Stats...",
                  isLink);
    int32_t first = 0, count = 0;
    if (!SeasonStatsTimeSpan(context, first, count)) {
        flag = 99;
        return;
    }
    EnterWorkFolder();
    const auto seasons = ActiveSeasons(context.project);
    auto r = std::make_unique<CrestrateResults>();
    for (const auto& [scenarioNo, element] : ElementsInScope<Element>(context.project, id, Scope::BothScenarios)) {
        if (!IsSeasonSeries(selector))
            break;
        const auto file = FileOf(context.project, scenarioNo, *element, selector);
        const std::string& name = NameOf(*element);
        if constexpr (isLink) {
            ShowElementText(context, "Computing Seasonal Stats " + name.substr(0, id.empty() ? 25 : 10) + " ...");
            ExpandWhenCompressed(context, scenarioNo, *element);
        }
        const auto record = SeasonRecord(context.project, scenarioNo, element->ID(), true);
        for (const SeasonWindow& window : seasons) {
            if (!isLink && id.empty())
                ShowElementText(context, "Computing Seasonal Stats " + name.substr(0, 10) + " ...");
            const CrestrateWindow seasonWindow{{'A', 'L', 'L'}, 1, window.startMonth, window.startDay, window.endMonth,
                                               window.endDay};
            if (!CrestrateAndStore(context, file, seasonWindow, *r, isLink, flag, [&](CrestrateResults& peaks) {
                    StoreSeasonPeaks(*record, window.season, selector, peaks);
                }))
                return;
            if constexpr (isLink) {
                element->StatsSeasonComputed = true;
                if (bool* computed = SeasonSeriesFlag(*element, selector))
                    *computed = true;
            } else {
                element->StatsSeasonComputedOutflow1 = true;
            }
        }
    }
    EndStatusDisplay(context, isLink);
}

// ---- Log-Pearson type III -------------------------------------------------------------

template <class Element>
bool& SeasonLP3Flag(Element& element)
{
    if constexpr (std::is_same_v<Element, Link>)
        return element.StatsSeasonLP3Computed;
    else
        return element.StatsLP3SeasonComputed;
}

template <class Element>
void SeasonLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    const auto elements = ElementsInScope<Element>(context.project, id, Scope::BothScenarios);
    if (context.project.Settings.LP3Enabled == 0) {
        for (const auto& scoped : elements)
            SeasonLP3Flag(*scoped.element) = false;
        return;
    }
    if (!IsSeasonSeries(selector))
        return;
    LoadLP3Tables(context);
    const auto seasons = ActiveSeasons(context.project);
    int32_t last = 0;
    bool fitted = false;
    for (const auto& [scenarioNo, element] : elements) {
        const auto record = SeasonRecord(context.project, scenarioNo, element->ID(), false);
        if (!record) {
            SeasonLP3Flag(*element) = false;
            if (!id.empty())
                return;
            continue;
        }
        for (const SeasonWindow& window : seasons) {
            int32_t n = 0;
            std::vector<float> annual(MaxAMSRows), ranked(MaxAMSRows), plot(MaxAMSRows);
            std::vector<int32_t> year(MaxAMSRows), month(MaxAMSRows), day(MaxAMSRows), hour(MaxAMSRows),
                minute(MaxAMSRows);
            record->GetFloodFrequencyAMS(window.season, selector, n, annual, year, month, day, hour, minute, ranked,
                                         plot);
            LP3Fit fit;
            if (!FitLP3(context, n, annual, year, month, day, fit)) {
                SeasonLP3Flag(*element) = false;
                break;
            }
            record->SetLP3Stats(window.season, selector, fit.aep, fit.plotPosition, fit.best, fit.upper, fit.lower,
                                fit.lowFlow, fit.truncated);
            SeasonLP3Flag(*element) = true;
            last = fit.status;
            fitted = true;
        }
    }
    flag = static_cast<int16_t>(fitted ? last : 0);
}

// ---- Flow duration -----------------------------------------------------------------

enum class Phase { Pre, Post };

template <class Element>
void SeasonDurStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag, Phase phase)
{
    constexpr bool isLink = std::is_same_v<Element, Link>;
    if (!isLink && phase == Phase::Post)
        selector = 2;
    const bool seasonalTexts = !isLink && phase == Phase::Pre;
    AnnounceStats(context,
                  isLink          ? "Computing Link Duration Stats..."
                  : seasonalTexts ? "Computing Subbasin Duration Seasonal Stats..."
                                  : "Computing Subbasin Duration Stats...",
                  false);
    flag = 0;
    int32_t first = 0, count = 0;
    if (!SeasonStatsTimeSpan(context, first, count)) {
        flag = 99;
        return;
    }
    EnterWorkFolder();
    const auto seasons = ActiveSeasons(context.project);
    const Scope scope = phase == Phase::Pre ? Scope::Predeveloped : Scope::Postdeveloped;
    std::string title =
        phase == Phase::Pre ? "Predeveloped Flow Duration Routine" : "Postdeveloped Flow Duration Routine";
    if (isLink && phase == Phase::Pre && id.empty())
        title = "Predeveloped Season Flow Duration Routine";
    const ProjectSettings& settings = context.project.Settings;

    for (const auto& [n, element] : ElementsInScope<Element>(context.project, id, scope)) {
        if (!IsSeasonSeries(selector))
            break;
        const auto file = FileOf(context.project, n, *element, selector);
        const std::string name = NameOf(*element).substr(0, 10);
        if constexpr (isLink) {
            ShowElementText(context, "Computing Dur Stats " + name + " ...");
            ExpandWhenCompressed(context, n, *element);
        }
        const auto record = SeasonRecord(context.project, n, element->ID(), true);
        bool* computed = nullptr;
        if constexpr (isLink)
            computed = SeasonSeriesFlag(*element, selector);
        else
            computed = &element->StatsSeasonComputedOutflow1;

        for (const SeasonWindow& window : seasons) {
            if constexpr (!isLink)
                ShowElementText(
                    context, (seasonalTexts && id.empty() ? "Computing Dur Seasonal Stats " : "Computing Dur Stats ") +
                                 name + " ...");
            QuantileArray q{};
            float flowMax = 0.0f;
            record->GetFloodPeakValues(window.season, selector, q, flowMax);
            float q2 = UsableQuantile(q[1], flowMax), q5 = UsableQuantile(q[2], flowMax),
                  q50 = UsableQuantile(q[5], flowMax);
            float step = SeasonFlowStep(flowMax);
            auto field = NameField(file ? file->name : std::string());
            int32_t seriesCount = file ? file->seriesCount : 1, column = file ? file->column : 1;
            int32_t minutes = BaseStepMinutes(settings.DELT60), blockLength = settings.TSBlockLength;
            int32_t season = 1;
            SeasonWindow w = window;
            std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
            DurationArray levels{}, probabilities{}, levels2{}, probabilities2{};
            float returnedStep = 0.0f;
            int32_t status = 122;
            std::string failure;
            try {
                if (!file) {
                    status = 122;
                } else if (phase == Phase::Pre) {
                    status = 0;
                    FlowDurationCurvePreExport()(
                        field.data(), &seriesCount, &column, &context.StatsWindow.StepCount, &q2, &q5, &q50, &flowMax,
                        &context.StatsWindow.FirstWaterYear, &context.StatsWindow.FirstStep, &minutes, &season,
                        &w.startMonth, &w.startDay, &w.endMonth, &w.endDay, levels.data(), probabilities.data(),
                        &returnedStep, buffer.data(), &blockLength, &status);
                } else {
                    status = 0;
                    FlowDurationCurvePostExport()(
                        field.data(), &seriesCount, &column, &context.StatsWindow.StepCount, &q2, &q5, &q50, &flowMax,
                        &step, &context.StatsWindow.FirstWaterYear, &context.StatsWindow.FirstStep, &minutes, &season,
                        &w.startMonth, &w.startDay, &w.endMonth, &w.endDay, levels.data(), probabilities.data(),
                        levels2.data(), probabilities2.data(), buffer.data(), &blockLength, &status);
                }
            } catch (const libbind::BindError& e) {
                status = 122;
                failure = e.what();
            }
            const bool noFlowSetsFlag = NoFlowSetsFlag(isLink, phase == Phase::Pre, !id.empty());
            if (!FinishDurationCall(context, status, failure, title, computed, noFlowSetsFlag, flag,
                                    [&] { record->SetDurStats(window.season, selector, levels, probabilities); }))
                return;
        }
    }
    EndStatusDisplay(context, true);
}

}  // namespace

bool* SeasonSeriesFlag(Link& link, int16_t selector)
{
    switch (selector) {
    case 1:
        return &link.StatsSeasonComputedInflow;
    case 2:
        return &link.StatsSeasonComputedOutflow1;
    case 3:
        return &link.StatsSeasonComputedOutflow2;
    default:
        return nullptr;
    }
}

float SeasonFlowStep(float flowMax)
{
    const float step = flowMax / 200.0f;
    return step < 0.0002f ? 0.0002f : step;
}

bool SeasonStatsTimeSpan(StatsContext& context, int32_t& firstStep, int32_t& stepCount)
{
    int16_t flag = 0;
    const bool passed = CheckTimeSpan(context, flag);
    firstStep = context.StatsWindow.FirstStep;
    stepCount = context.StatsWindow.StepCount;
    return passed;
}

void SubbasinSeasonFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonFloodStats<Subbasin>(context, id, selector, flag);
}

void LinkSeasonFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonFloodStats<Link>(context, id, selector, flag);
}

void SubbasinSeasonLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonLP3Stats<Subbasin>(context, id, selector, flag);
}

void LinkSeasonLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonLP3Stats<Link>(context, id, selector, flag);
}

void SubbasinSeasonDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonDurStats<Subbasin>(context, id, selector, flag, Phase::Pre);
}

void SubbasinSeasonDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonDurStats<Subbasin>(context, id, selector, flag, Phase::Post);
}

void LinkSeasonDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonDurStats<Link>(context, id, selector, flag, Phase::Pre);
}

void LinkSeasonDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    SeasonDurStats<Link>(context, id, selector, flag, Phase::Post);
}

}  // namespace rainmere::statistics
