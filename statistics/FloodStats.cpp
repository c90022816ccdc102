#include "statistics/FloodStats.h"

#include "statistics/CrestrateRun.h"

#include <memory>
#include <optional>

namespace rainmere::statistics {

namespace {

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    return text.substr(0, count);
}

void Store(FlowStatistics& element, int16_t selector, CrestrateResults& r)
{
    element.SetFloodFrequencyAMS(selector, r.annualCount, r.annual, r.year, r.month, r.day, r.hour, r.ranked,
                                 r.plotPosition);
    element.SetFloodFrequencyPDS(selector, r.peakCount, r.peaks, r.peakYear, r.peakMonth, r.peakDay, r.rankedPeaks,
                                 r.peakPlotPosition);
    element.SetFloodPeakLMOMStats(selector, r.lMoments);
    InterpolateQuantiles(r);
    element.SetFloodPeakValues(selector, r.quantiles, r.flowMax);
}

// The frame of both flood procedures; Kind tells subbasins from links.
template <class Element>
void FloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    constexpr bool isLink = std::is_same_v<Element, Link>;
    AnnounceStats(context, isLink ? "Computing Link Stats..." : "Computing Subbasin Stats...", isLink);

    if (!CheckTimeSpan(context, flag))
        return;
    EnterWorkFolder();

    const auto elements = ElementsInScope<Element>(context.project, id, Scope::BothScenarios);

    auto results = std::make_unique<CrestrateResults>();
    for (const auto& [scenarioNo, element] : elements) {
        std::optional<SeriesFileRef> file;
        if constexpr (isLink) {
            file = LinkSeriesFile(scenarioNo, element->ID(), selector);
            const std::size_t nameLength = id.empty() ? 25 : 10;
            ShowElementText(context, "Computing Stats " + FirstCharacters(element->LinkName, nameLength) + " ...");
            ExpandWhenCompressed(context, scenarioNo, *element);
        } else {
            file = SubbasinSeriesFile(context.project, scenarioNo, *element);
            if (id.empty())
                ShowElementText(context, "Computing Stats " + FirstCharacters(element->SubbasinName, 10) + " ...");
        }

        if (!CrestrateAndStore(context, file, WaterYearWindow, *results, isLink, flag,
                               [&](CrestrateResults& r) { Store(*element, selector, r); }))
            return;
        if constexpr (isLink) {
            if (bool* computed = LinkComputedFlag(*element, selector))
                *computed = true;
        } else {
            element->StatsComputedOutflow1 = true;
        }
    }
    EndStatusDisplay(context, isLink);
}

}  // namespace

void SubbasinFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    FloodStats<Subbasin>(context, id, selector, flag);
}

void LinkFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag)
{
    FloodStats<Link>(context, id, selector, flag);
}

}  // namespace rainmere::statistics
