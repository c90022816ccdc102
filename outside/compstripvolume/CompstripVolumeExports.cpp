// The exported face of CompstripVolume; the argument list is documented in
// CompstripVolumeFace.h.
#include "CompstripVolume.h"
#include "CompstripVolumeFace.h"
#include "VolumeFace.h"

#include <cstdint>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
CompstripVolume(const char* fileName, const std::int32_t* firstStep, const std::int32_t* stepCount,
                const std::int32_t* seriesCount, const std::int32_t* inflowPPTSeries, const std::int32_t* outflowSeries,
                const std::int32_t* infiltratedSeries, const std::int32_t* stepMinutes, const float* maxFilteredFlow,
                float* infiltVolume, float* filterVolume, float* overflowVolume, float* inflowVolumePPT,
                float* ratioInfilt, float* ratioFilter, float* ratioOverflow, float* buffer,
                const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    using namespace rainmere::compstripvolume;
    static_assert(std::is_same_v<decltype(::CompstripVolume), CompstripVolumeFunction>);
    if (status == nullptr)
        return;
    if (!volumeface::AllGiven(fileName, firstStep, stepCount, seriesCount, inflowPPTSeries, outflowSeries,
                              infiltratedSeries, stepMinutes, maxFilteredFlow, infiltVolume, filterVolume,
                              overflowVolume, inflowVolumePPT, ratioInfilt, ratioFilter, ratioOverflow, buffer,
                              blockLength)) {
        *status = CompstripVolumeBadArguments;
        return;
    }
    volumeface::TotalFromLinkFile(
        fileName, *seriesCount, *blockLength,
        {CompstripVolumeBadArguments, CompstripVolumeOpenFailed, CompstripVolumeReadFailed}, status,
        [&](const statcal::SeriesFile& file) {
            StripVolumes v;
            const CompstripVolumeStatus result =
                StripBalance(file, *firstStep, *stepCount, {*inflowPPTSeries, *outflowSeries, *infiltratedSeries},
                             *stepMinutes, *maxFilteredFlow, std::span<float>(buffer, file.RecordValues()), v);
            if (result != CompstripVolumeOk)
                return result;
            const auto share = [&v](double volume) {
                return v.inflowPPT > 0.0 ? static_cast<float>(volume / v.inflowPPT) : 0.0f;
            };
            *infiltVolume = static_cast<float>(v.infiltrated);
            *filterVolume = static_cast<float>(v.filtered);
            *overflowVolume = static_cast<float>(v.overflow);
            *inflowVolumePPT = static_cast<float>(v.inflowPPT);
            *ratioInfilt = share(v.infiltrated);
            *ratioFilter = share(v.filtered);
            *ratioOverflow = share(v.overflow);
            return CompstripVolumeOk;
        });
}
