// The exported face of Soakvol; the argument list is documented in SoakvolFace.h.
#include "Soakvol.h"
#include "SoakvolFace.h"
#include "VolumeFace.h"

#include <cstdint>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
Soakvol(const char* fileName, const std::int32_t* firstStep, const std::int32_t* stepCount,
        const std::int32_t* seriesCount, const std::int32_t* inflowSeries, const std::int32_t* inflowPPTSeries,
        const std::int32_t* infiltratedSeries, const std::int32_t* filteredSeries, const std::int32_t* outflow1Series,
        const std::int32_t* outflow2Series, const std::int32_t* stepMinutes, float* inflowVolume,
        float* inflowVolumePPT, float* infiltVolume, float* filterVolume, float* outflowVolume1, float* outflowVolume2,
        float* ratioInfilt, float* ratioFilter, float* buffer, const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    using namespace rainmere::soakvol;
    static_assert(std::is_same_v<decltype(::Soakvol), SoakvolFunction>);
    if (status == nullptr)
        return;
    if (!volumeface::AllGiven(fileName, firstStep, stepCount, seriesCount, inflowSeries, inflowPPTSeries,
                              infiltratedSeries, filteredSeries, outflow1Series, outflow2Series, stepMinutes,
                              inflowVolume, inflowVolumePPT, infiltVolume, filterVolume, outflowVolume1, outflowVolume2,
                              ratioInfilt, ratioFilter, buffer, blockLength)) {
        *status = SoakvolBadArguments;
        return;
    }
    volumeface::TotalFromLinkFile(
        fileName, *seriesCount, *blockLength, {SoakvolBadArguments, SoakvolOpenFailed, SoakvolReadFailed}, status,
        [&](const statcal::SeriesFile& file) {
            FacilityVolumes v;
            const VolumeSeries series{*inflowSeries,   *inflowPPTSeries, *infiltratedSeries,
                                      *filteredSeries, *outflow1Series,  *outflow2Series};
            const SoakvolStatus result = TotalVolumes(file, *firstStep, *stepCount, series, *stepMinutes,
                                                      std::span<float>(buffer, file.RecordValues()), v);
            if (result != SoakvolOk)
                return result;
            *inflowVolume = static_cast<float>(v.inflow);
            *inflowVolumePPT = static_cast<float>(v.inflowPPT);
            *infiltVolume = static_cast<float>(v.infiltrated);
            *filterVolume = static_cast<float>(v.filtered);
            *outflowVolume1 = static_cast<float>(v.outflow1);
            *outflowVolume2 = static_cast<float>(v.outflow2);
            *ratioInfilt = v.inflowPPT > 0.0 ? static_cast<float>(v.infiltrated / v.inflowPPT) : 0.0f;
            *ratioFilter = v.inflowPPT > 0.0 ? static_cast<float>(v.filtered / v.inflowPPT) : 0.0f;
            return SoakvolOk;
        });
}
