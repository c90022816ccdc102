// C face of Purisplit: every argument by address, the file names in 60-character
// fields, the status last (SplitterCalc writes it only on failure).
#include "Purisplit.h"

#include "SeriesCursor.h"
#include "SeriesFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
DailyDischarge(const char* fileName, int32_t* seriesCount, int32_t* seriesNumber, int32_t* steps, int32_t* stepMinutes,
               float* years, float* totalVolume, float* dailyVolume91, int32_t* rank, int32_t* dayCount,
               float* largestDays, float* recordBuffer, int32_t* blockLength, int32_t* status)
{
    try {
        statcal::SeriesFile file;
        if (!stats::OpenSeriesField(file, fileName, *seriesCount, *blockLength)) {
            *status = purisplit::DailyReadError;
            return;
        }
        auto r = std::make_unique<purisplit::DailyResult>();
        purisplit::DailyDischarge(file, {*seriesNumber, *steps, *stepMinutes},
                                  std::span<float>(recordBuffer, file.RecordValues()), *r);
        file.Close();
        if (r->status != purisplit::DailyReadError) {
            *years = r->years;
            *totalVolume = r->totalVolume;
            *dailyVolume91 = r->dailyVolume91;
            *rank = r->rank;
            *dayCount = r->dayCount;
            std::copy(r->largestDays.begin(), r->largestDays.end(), largestDays);
        }
        *status = r->status;
    } catch (...) {
        *status = purisplit::DailyReadError;
    }
}

extern "C" __attribute__((visibility("default"))) void
HourlyDischarge(const char* fileName, int32_t* seriesCount, int32_t* seriesNumber, int32_t* steps, int32_t* stepMinutes,
                float* outwashPercent, float* imperviousPercent, float* years, float* totalVolume, float* onlineFlow,
                int32_t* onlineRank, float* offlineFlow, int32_t* offlineRank, float* onlineDesignFlow,
                float* offlineDesignFlow, int32_t* flowCount, float* largeFlows, float* recordBuffer,
                int32_t* blockLength, int32_t* status)
{
    try {
        statcal::SeriesFile file;
        if (!stats::OpenSeriesField(file, fileName, *seriesCount, *blockLength)) {
            *status = purisplit::HourlyReadError;
            return;
        }
        purisplit::HourlyResult r;
        purisplit::HourlyDischarge(file, {*seriesNumber, *steps, *stepMinutes}, *outwashPercent, *imperviousPercent,
                                   std::span<float>(recordBuffer, file.RecordValues()), r);
        file.Close();
        if (r.status == purisplit::HourlyReadError) {
            *status = r.status;
            return;
        }
        *years = r.years;
        *totalVolume = r.totalVolume;
        *flowCount = static_cast<int32_t>(r.largeFlows.size());
        std::copy(r.largeFlows.begin(), r.largeFlows.end(), largeFlows);
        // A refused outwash share runs no search: the flow outputs stay as they were.
        if (r.status != purisplit::OutwashOutOfRange) {
            *onlineFlow = r.onlineFlow;
            *onlineRank = r.onlineRank;
            *offlineFlow = r.offlineFlow;
            *offlineRank = r.offlineRank;
            *onlineDesignFlow = r.onlineDesignFlow;
            *offlineDesignFlow = r.offlineDesignFlow;
        }
        *status = r.status;
    } catch (...) {
        *status = purisplit::HourlyReadError;
    }
}

extern "C" __attribute__((visibility("default"))) void SplitterCalc(float* designFlow, float* orificeInches,
                                                                    float* flow100, float* head, float* ratio,
                                                                    float* headAt110, float* baffleLength,
                                                                    int32_t* status)
{
    const purisplit::SplitterResult r = purisplit::SplitterCalc(*designFlow, *orificeInches, *flow100);
    if (r.status != 0) {
        *status = r.status;
        return;
    }
    *head = r.head;
    *ratio = r.ratio;
    *headAt110 = r.headAt110;
    *baffleLength = r.baffleLength;
}
