// The exported face of Serstore, as the runoff drivers call it (every argument by reference):
//   SERSTOREVTS(unit 16-bit, series file name field, step index file name field, N,
//               record counter (in: 0 or the last record written; out: the record written),
//               series count 16-bit, values (series, N: series index fastest), step minutes
//               (N 32-bit), precipitation (N), evaporation (N), status 32-bit)
//   TSSCLOSE(unit 16-bit, status 16-bit)
// File names are 60-character 8-bit fields, blank-padded or ended by a NUL, relative to the
// current folder. The units live as long as the library is loaded; every failure is a status.
#include <cstdint>
#include <exception>
#include <type_traits>

#include "SeriesFile.h"
#include "Serstore.h"
#include "SerstoreFace.h"

namespace {

rainmere::serstore::SeriesStore& Store()
{
    static rainmere::serstore::SeriesStore store;
    return store;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void
SERSTOREVTS(const std::int16_t* unit, const char* seriesFile, const char* stepIndexFile,
            const std::int32_t* blockLength, std::int32_t* recordCounter, const std::int16_t* seriesCount,
            const float* values, const std::int32_t* minutes, const float* precipitation, const float* evaporation,
            std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr) {
        return;
    }
    try {
        if (unit == nullptr || seriesFile == nullptr || stepIndexFile == nullptr || blockLength == nullptr ||
            recordCounter == nullptr || seriesCount == nullptr || values == nullptr || minutes == nullptr ||
            precipitation == nullptr || evaporation == nullptr || *blockLength <= 0 || *seriesCount <= 0) {
            *status = serstore::StoreBadArguments;
            return;
        }
        const auto n = static_cast<std::size_t>(*blockLength);
        const serstore::StepData steps{{minutes, n}, {precipitation, n}, {evaporation, n}};
        *status = Store().WriteBlock(*unit, statcal::FilePathFromField(seriesFile),
                                     statcal::FilePathFromField(stepIndexFile), *blockLength, *recordCounter,
                                     *seriesCount, {values, n * static_cast<std::size_t>(*seriesCount)}, steps);
    } catch (const std::exception&) {
        *status = serstore::StoreSeriesWrite;
    }
}

extern "C" __attribute__((visibility("default"))) void TSSCLOSE(const std::int16_t* unit, std::int16_t* status)
{
    std::int16_t result = rainmere::serstore::StoreBadArguments;
    if (unit != nullptr) {
        result = static_cast<std::int16_t>(Store().Close(*unit));
    }
    if (status != nullptr) {
        *status = result;
    }
}

static_assert(std::is_same_v<decltype(SERSTOREVTS), rainmere::serstore::SERSTOREVTSFunction>);
static_assert(std::is_same_v<decltype(TSSCLOSE), rainmere::serstore::TSSCLOSEFunction>);
