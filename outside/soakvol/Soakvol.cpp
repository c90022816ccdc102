#include "Soakvol.h"

#include "LinkFileIO.h"

namespace rainmere::soakvol {

double AcreFeetPerCfsStep(std::int32_t stepMinutes)
{
    return static_cast<double>(stepMinutes) * 60.0 / 43560.0;
}

SoakvolStatus ScanWindow(const statcal::SeriesFile& file, std::int64_t firstStep, std::int64_t stepCount,
                         std::span<float> buffer,
                         const std::function<void(std::span<const float>, std::size_t, std::size_t)>& visit)
{
    if (firstStep < 1 || stepCount < 0 || buffer.size() < file.RecordValues())
        return SoakvolBadArguments;
    if (stepCount == 0)
        return SoakvolOk;
    const std::int32_t n = file.BlockLength();
    const std::int64_t lastStep = firstStep + stepCount - 1;
    for (std::int64_t record = statcal::RecordOfStep(firstStep, n); record <= statcal::RecordOfStep(lastStep, n);
         ++record) {
        if (!file.ReadRecord(record, buffer))
            return SoakvolReadFailed;
        const linkfileio::RecordSteps steps = linkfileio::StepsInRecord(record, firstStep, lastStep, n);
        visit(buffer, steps.from, steps.to);
    }
    return SoakvolOk;
}

SoakvolStatus TotalVolumes(const statcal::SeriesFile& file, std::int64_t firstStep, std::int64_t stepCount,
                           const VolumeSeries& series, std::int32_t stepMinutes, std::span<float> buffer,
                           FacilityVolumes& volumes)
{
    const std::array<std::int32_t, 6> numbers{series.inflow,   series.inflowPPT, series.infiltrated,
                                              series.filtered, series.outflow1,  series.outflow2};
    for (std::int32_t s : numbers)
        if (s < 1 || s > file.SeriesCount())
            return SoakvolBadArguments;
    if (stepMinutes < 1)
        return SoakvolBadArguments;
    const std::size_t n = static_cast<std::size_t>(file.BlockLength());
    std::array<double, 6> sums{};
    const SoakvolStatus status = ScanWindow(
        file, firstStep, stepCount, buffer, [&](std::span<const float> record, std::size_t from, std::size_t to) {
            // The six series side by side, each summed in its own order of steps, so that
            // their additions overlap instead of each waiting for the one before it.
            std::array<const float*, numbers.size()> values{};
            for (std::size_t k = 0; k < numbers.size(); ++k)
                values[k] = record.data() + static_cast<std::size_t>(numbers[k] - 1) * n;
            std::array<double, numbers.size()> part{};
            for (std::size_t i = from; i < to; ++i)
                for (std::size_t k = 0; k < numbers.size(); ++k)
                    part[k] += values[k][i];
            for (std::size_t k = 0; k < numbers.size(); ++k)
                sums[k] += part[k];
        });
    if (status != SoakvolOk)
        return status;
    const double f = AcreFeetPerCfsStep(stepMinutes);
    volumes.inflow = sums[0] * f;
    volumes.inflowPPT = sums[1] * f;
    volumes.infiltrated = sums[2] * f;
    volumes.filtered = sums[3] * f;
    volumes.outflow1 = (sums[4] - sums[3]) * f;
    volumes.outflow2 = sums[5] * f;
    return SoakvolOk;
}

}  // namespace rainmere::soakvol
