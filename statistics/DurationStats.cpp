#include "statistics/DurationStats.h"

#include "statistics/StatsLibraries.h"
#include "statistics/StatusTexts.h"

#include "platform/prompt/Prompter.h"

namespace rainmere::statistics {

namespace {

// The design flows handed to a duration library: Q2, Q5, Q50 and the largest flow.
struct DesignFlows {
    float q2 = 0.0f, q5 = 0.0f, q50 = 0.0f, flowMax = 0.0f;
};

DesignFlows ReadDesignFlows(const FlowStatistics& element, int16_t selector)
{
    QuantileArray q{};
    DesignFlows d;
    element.GetFloodPeakValues(selector, q, d.flowMax);
    d.q2 = UsableQuantile(q[1], d.flowMax);
    d.q5 = UsableQuantile(q[2], d.flowMax);
    d.q50 = UsableQuantile(q[5], d.flowMax);
    return d;
}

// The predeveloped point of compliance: its flood quantiles (with its own largest flow
// for a missing one) and its stored flow step.
struct Reference {
    DesignFlows flows;
    float step = 0.0f;
};

Reference ReadReference(Project& project)
{
    Reference r;
    DurationArray levels{}, probabilities{};
    const std::string& subbasinId = project.POCSubbasinID[1];
    if (!subbasinId.empty()) {
        const auto subbasin = project.ProjectScenarios(1).Subbasins().Item(subbasinId);
        r.flows = ReadDesignFlows(*subbasin, 2);
        subbasin->GetDurStats(2, r.step, levels, probabilities);
    } else {
        const auto link = project.ProjectScenarios(1).Links().Item(project.POCLinkID[1]);
        // Inflow at status 1; the outflow otherwise, as the compliance comparison reads it.
        const int16_t series = link->POCStatus == 1 ? 1 : 2;
        r.flows = ReadDesignFlows(*link, series);
        link->GetDurStats(series, r.step, levels, probabilities);
    }
    return r;
}

enum class Phase { Pre, Post };

template <class Element>
void DurationStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag, Phase phase)
{
    constexpr bool isLink = std::is_same_v<Element, Link>;
    if (!isLink)
        selector = phase == Phase::Pre ? selector : int16_t{2};
    AnnounceStats(context, isLink ? "Computing Link Duration Stats..." : "Computing Subbasin Duration Stats...", false);
    flag = 0;

    if (!CheckTimeSpan(context, flag))
        return;
    EnterWorkFolder();
    const Reference reference = phase == Phase::Post ? ReadReference(context.project) : Reference{};

    const Scope scope = phase == Phase::Pre ? Scope::Predeveloped : Scope::Postdeveloped;
    const auto elements = ElementsInScope<Element>(context.project, id, scope);

    const std::string title =
        phase == Phase::Pre ? "Predeveloped Flow Duration Routine" : "Postdeveloped Flow Duration Routine";
    const ProjectSettings& settings = context.project.Settings;
    for (const auto& [n, element] : elements) {
        std::optional<SeriesFileRef> file;
        std::string name;
        if constexpr (isLink) {
            file = LinkSeriesFile(n, element->ID(), selector);
            name = element->LinkName;
        } else {
            file = SubbasinSeriesFile(context.project, n, *element);
            name = element->SubbasinName;
        }
        ShowElementText(context, "Computing Dur Stats " + name.substr(0, 10) + " ...");

        DesignFlows flows = ReadDesignFlows(*element, selector);
        if (phase == Phase::Post) {
            const float ownMax = flows.flowMax;
            flows = reference.flows;
            flows.flowMax = ownMax;
        }
        if constexpr (isLink)
            ExpandWhenCompressed(context, n, *element);

        auto field = NameField(file ? file->name : std::string());
        int32_t seriesCount = file ? file->seriesCount : 1;
        int32_t column = file ? file->column : 1;
        int32_t minutes = BaseStepMinutes(settings.DELT60);
        int32_t season = 0, startMonth = 10, startDay = 1, endMonth = 9, endDay = 30;
        int32_t blockLength = settings.TSBlockLength;
        std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
        DurationArray levels{}, probabilities{}, levels2{}, probabilities2{};
        float step = 0.0f;
        float referenceStep = reference.step;
        int32_t status = 122;
        std::string failure;
        try {
            if (!file) {
                status = 122;
            } else if (phase == Phase::Pre) {
                FlowDurationCurvePreExport()(
                    field.data(), &seriesCount, &column, &context.StatsWindow.StepCount, &flows.q2, &flows.q5,
                    &flows.q50, &flows.flowMax, &context.StatsWindow.FirstWaterYear, &context.StatsWindow.FirstStep,
                    &minutes, &season, &startMonth, &startDay, &endMonth, &endDay, levels.data(), probabilities.data(),
                    &step, buffer.data(), &blockLength, &status);
            } else {
                FlowDurationCurvePostExport()(field.data(), &seriesCount, &column, &context.StatsWindow.StepCount,
                                              &flows.q2, &flows.q5, &flows.q50, &flows.flowMax, &referenceStep,
                                              &context.StatsWindow.FirstWaterYear, &context.StatsWindow.FirstStep,
                                              &minutes, &season, &startMonth, &startDay, &endMonth, &endDay,
                                              levels.data(), probabilities.data(), levels2.data(),
                                              probabilities2.data(), buffer.data(), &blockLength, &status);
            }
        } catch (const libbind::BindError& e) {
            status = 122;
            failure = e.what();
        }

        bool* computed = nullptr;
        if constexpr (isLink)
            computed = LinkComputedFlag(*element, selector);
        else
            computed = &element->StatsComputedOutflow1;

        const bool noFlowSetsFlag = NoFlowSetsFlag(isLink, phase == Phase::Pre, !id.empty());
        if (!FinishDurationCall(context, status, failure, title, computed, noFlowSetsFlag, flag, [&] {
                if (phase == Phase::Pre) {
                    element->SetDurStats(selector, step, levels, probabilities);
                } else {
                    element->SetDurStats(selector, reference.step, levels, probabilities);
                    element->SetDurStats2(selector, reference.step, levels2, probabilities2);
                }
            }))
            return;
    }
    EndStatusDisplay(context, true);
}

}  // namespace

void SubbasinDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    DurationStats<Subbasin>(context, id, selector, flag, Phase::Pre);
}

void SubbasinDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    DurationStats<Subbasin>(context, id, selector, flag, Phase::Post);
}

void LinkDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    DurationStats<Link>(context, id, selector, flag, Phase::Pre);
}

void LinkDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    DurationStats<Link>(context, id, selector, flag, Phase::Post);
}

}  // namespace rainmere::statistics
