#include "statistics/FloodStats.h"

#include "statistics/StatsLibraries.h"
#include "statistics/StatusTexts.h"

#include "platform/prompt/Prompter.h"

#include <array>
#include <memory>

namespace rainmere::statistics {

namespace {

// The result arrays of one Crestrate call.
struct CrestrateResults {
    int32_t annualCount = 0;
    std::array<float, MaxAMSRows> annual{};
    std::array<int32_t, MaxAMSRows> year{}, month{}, day{}, hour{}, minute{};
    std::array<float, MaxAMSRows> ranked{}, plotPosition{};
    LMOMArray lMoments{};
    QuantileArray quantiles{};
    float twoYear = 0.0f;
    float flowMax = 0.0f;
    int32_t peakCount = 0;
    std::array<float, MaxPDSRows> peaks{};
    std::array<int32_t, MaxPDSRows> peakYear{}, peakMonth{}, peakDay{}, peakHour{}, peakMinute{};
    std::array<float, MaxPDSRows> rankedPeaks{}, peakPlotPosition{};
};

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    return text.substr(0, count);
}

// One Crestrate call on the element's series file; the status (133 when the file name
// cannot be formed or the library cannot be bound).
int32_t RunCrestrate(StatsContext& context, const SeriesFileRef& file, CrestrateResults& r)
{
    StatsWindowValues& w = context.StatsWindow;
    auto name = NameField(file.name);
    char label[3] = {'A', 'M', 'S'};
    int32_t seriesCount = file.seriesCount;
    int32_t column = file.column;
    int32_t minutes = BaseStepMinutes(context.project.Settings.DELT60);
    int32_t season = 0, startMonth = 10, startDay = 1, endMonth = 9, endDay = 30;
    int32_t blockLength = context.project.Settings.TSBlockLength;
    std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
    int32_t status = 0;
    CrestrateExport()(&w.FirstWaterYear, name.data(), &w.FirstStep, label, &w.StepCount, &seriesCount, &column,
                      &minutes, &season, &startMonth, &startDay, &endMonth, &endDay, &r.annualCount, r.annual.data(),
                      r.year.data(), r.month.data(), r.day.data(), r.hour.data(), r.minute.data(), r.ranked.data(),
                      r.plotPosition.data(), r.lMoments.data(), r.quantiles.data(), &r.twoYear, &r.flowMax,
                      &r.peakCount, r.peaks.data(), r.peakYear.data(), r.peakMonth.data(), r.peakDay.data(),
                      r.peakHour.data(), r.peakMinute.data(), r.rankedPeaks.data(), r.peakPlotPosition.data(),
                      buffer.data(), &blockLength, &status);
    // Counts outside the stores' capacity are the library's failures, never rows to copy.
    if (status == 0 || status > 133) {
        if (r.annualCount < 0 || r.annualCount > MaxAMSRows)
            status = 131;
        else if (r.peakCount < 0 || r.peakCount > MaxPDSRows)
            status = 132;
    }
    return status;
}

void Store(FlowStatistics& element, int16_t selector, CrestrateResults& r)
{
    element.SetFloodFrequencyAMS(selector, r.annualCount, r.annual, r.year, r.month, r.day, r.hour, r.ranked,
                                 r.plotPosition);
    element.SetFloodFrequencyPDS(selector, r.peakCount, r.peaks, r.peakYear, r.peakMonth, r.peakDay, r.rankedPeaks,
                                 r.peakPlotPosition);
    element.SetFloodPeakLMOMStats(selector, r.lMoments);
    // Peakfill's status is not examined: the quantiles are stored as it leaves them.
    int32_t peakfillStatus = 0;
    InterpolatePeakFlowExport()(&r.annualCount, r.ranked.data(), r.plotPosition.data(), r.quantiles.data(),
                                &peakfillStatus);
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
        SeriesFileRef file;
        if constexpr (isLink) {
            const auto linkFile = LinkSeriesFile(scenarioNo, element->ID(), selector);
            file = linkFile ? *linkFile : SeriesFileRef{};
            const std::size_t nameLength = id.empty() ? 25 : 10;
            ShowElementText(context, "Computing Stats " + FirstCharacters(element->LinkName, nameLength) + " ...");
            ExpandWhenCompressed(context, scenarioNo, *element);
        } else {
            file = SubbasinSeriesFile(context.project, scenarioNo, *element);
            if (id.empty())
                ShowElementText(context, "Computing Stats " + FirstCharacters(element->SubbasinName, 10) + " ...");
        }

        *results = CrestrateResults{};
        int32_t status = 133;
        std::string failure;
        try {
            if (!file.name.empty())
                status = RunCrestrate(context, file, *results);
            if (status == 0 || status > 133)
                Store(*element, selector, *results);
        } catch (const libbind::BindError& e) {
            status = 133;
            failure = e.what();
        }
        if (status >= 1 && status <= 133) {
            EndStatusDisplay(context, isLink);
            context.prompter.Show(failure.empty() ? FloodStatusText(status) : failure, "Flow Peak Routine",
                                  prompt::Icon::Critical);
            flag = 1;
            return;
        }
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
