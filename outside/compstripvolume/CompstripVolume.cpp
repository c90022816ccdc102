#include "CompstripVolume.h"

#include "Soakvol.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rainmere::compstripvolume {

CompstripVolumeStatus StripBalance(const statcal::SeriesFile& file, std::int64_t firstStep, std::int64_t stepCount,
                                   const StripSeries& series, std::int32_t stepMinutes, float maxFilteredFlow,
                                   std::span<float> buffer, StripVolumes& volumes)
{
    for (std::int32_t s : {series.inflowPPT, series.outflow, series.infiltrated})
        if (s < 1 || s > file.SeriesCount())
            return CompstripVolumeBadArguments;
    if (stepMinutes < 1 || !(maxFilteredFlow >= 0.0f))
        return CompstripVolumeBadArguments;
    const std::size_t n = static_cast<std::size_t>(file.BlockLength());
    const auto at = [n](std::span<const float> record, std::int32_t s) {
        return record.data() + static_cast<std::size_t>(s - 1) * n;
    };
    double inflow = 0.0, infiltrated = 0.0, filtered = 0.0, overflow = 0.0;
    const soakvol::SoakvolStatus status = soakvol::ScanWindow(
        file, firstStep, stepCount, buffer, [&](std::span<const float> record, std::size_t from, std::size_t to) {
            const float* in = at(record, series.inflowPPT);
            const float* out = at(record, series.outflow);
            const float* lost = at(record, series.infiltrated);
            for (std::size_t i = from; i < to; ++i) {
                inflow += in[i];
                infiltrated += lost[i];
                const float q = std::max(out[i], 0.0f);
                const float through = std::min(q, maxFilteredFlow);
                filtered += through;
                overflow += q - through;
            }
        });
    switch (status) {
    case soakvol::SoakvolOk:
        break;
    case soakvol::SoakvolReadFailed:
        return CompstripVolumeReadFailed;
    default:
        return CompstripVolumeBadArguments;
    }
    const double f = soakvol::AcreFeetPerCfsStep(stepMinutes);
    volumes.inflowPPT = inflow * f;
    volumes.infiltrated = infiltrated * f;
    volumes.filtered = filtered * f;
    volumes.overflow = overflow * f;
    return CompstripVolumeOk;
}

}  // namespace rainmere::compstripvolume
