#include "statistics/CrestrateRun.h"

#include "statistics/StatsLibraries.h"
#include "statistics/StatusTexts.h"

#include "platform/prompt/Prompter.h"

#include <string>
#include <vector>

namespace rainmere::statistics {

int32_t RunCrestrate(StatsContext& context, const SeriesFileRef& file, CrestrateWindow window, CrestrateResults& r)
{
    StatsWindowValues& w = context.StatsWindow;
    auto name = NameField(file.name);
    int32_t seriesCount = file.seriesCount;
    int32_t column = file.column;
    int32_t minutes = BaseStepMinutes(context.project.Settings.DELT60);
    int32_t blockLength = context.project.Settings.TSBlockLength;
    std::vector<float> buffer = WorkBuffer(seriesCount, blockLength);
    int32_t status = 0;
    CrestrateExport()(&w.FirstWaterYear, name.data(), &w.FirstStep, window.label.data(), &w.StepCount, &seriesCount,
                      &column, &minutes, &window.season, &window.startMonth, &window.startDay, &window.endMonth,
                      &window.endDay, &r.annualCount, r.annual.data(), r.year.data(), r.month.data(), r.day.data(),
                      r.hour.data(), r.minute.data(), r.ranked.data(), r.plotPosition.data(), r.lMoments.data(),
                      r.quantiles.data(), &r.twoYear, &r.flowMax, &r.peakCount, r.peaks.data(), r.peakYear.data(),
                      r.peakMonth.data(), r.peakDay.data(), r.peakHour.data(), r.peakMinute.data(),
                      r.rankedPeaks.data(), r.peakPlotPosition.data(), buffer.data(), &blockLength, &status);
    // Counts outside the stores' capacity are the library's failures, never rows to copy.
    if (status == 0 || status > 133) {
        if (r.annualCount < 0 || r.annualCount > MaxAMSRows)
            status = 131;
        else if (r.peakCount < 0 || r.peakCount > MaxPDSRows)
            status = 132;
    }
    return status;
}

void InterpolateQuantiles(CrestrateResults& r)
{
    int32_t peakfillStatus = 0;
    InterpolatePeakFlowExport()(&r.annualCount, r.ranked.data(), r.plotPosition.data(), r.quantiles.data(),
                                &peakfillStatus);
}

bool CrestrateAndStore(StatsContext& context, const std::optional<SeriesFileRef>& file, const CrestrateWindow& window,
                       CrestrateResults& results, bool hideStatusFrame, int16_t& flag,
                       const std::function<void(CrestrateResults&)>& store)
{
    results = CrestrateResults{};
    int32_t status = 133;
    std::string failure;
    try {
        if (file)
            status = RunCrestrate(context, *file, window, results);
        if (status == 0 || status > 133)
            store(results);
    } catch (const libbind::BindError& e) {
        status = 133;
        failure = e.what();
    }
    if (status >= 1 && status <= 133) {
        EndStatusDisplay(context, hideStatusFrame);
        context.prompter.Show(failure.empty() ? FloodStatusText(status) : failure, "Flow Peak Routine",
                              prompt::Icon::Critical);
        flag = 1;
        return false;
    }
    return true;
}

}  // namespace rainmere::statistics
