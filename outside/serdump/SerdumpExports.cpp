// The exported face of Serdump, as the series exports call it (all by reference):
//   TSSRUNOFFEXPORT(file name field, series count, record number, buffer (series, N: the series
//                   index fastest), N, status)   reads one record; the file stays open until TSSCLOSERUNOFF
//   TSSCLOSERUNOFF(status)    closes it (callers also call it before their first read)
//   TSSEXTRANEXPORT(file name field, series count, series number, window count, first step of
//                   each window, window length, windows out (length x count), work array, N,
//                   status)   copies runs of steps of one series, across records
// Status 0 on success, above 0 a failure (see Serdump.h). The work array is not used.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <type_traits>

#include "Serdump.h"
#include "SerdumpFace.h"
#include "SeriesFile.h"

namespace {

rainmere::serdump::RunoffReader& Reader()
{
    static rainmere::serdump::RunoffReader reader;
    return reader;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void
TSSRUNOFFEXPORT(const char* file, const std::int32_t* seriesCount, const std::int32_t* record, float* buffer,
                const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr) {
        return;
    }
    try {
        if (file == nullptr || seriesCount == nullptr || record == nullptr || buffer == nullptr ||
            blockLength == nullptr || *seriesCount <= 0 || *blockLength <= 0) {
            *status = serdump::DumpBadArguments;
            return;
        }
        const auto values = static_cast<std::size_t>(*seriesCount) * static_cast<std::size_t>(*blockLength);
        *status = Reader().ReadRecord(statcal::FilePathFromField(file), *seriesCount, *record, *blockLength,
                                      {buffer, values});
    } catch (const std::exception&) {
        *status = serdump::DumpRead;
    }
}

extern "C" __attribute__((visibility("default"))) void TSSCLOSERUNOFF(std::int32_t* status)
{
    Reader().Close();
    if (status != nullptr) {
        *status = rainmere::serdump::DumpOk;
    }
}

extern "C" __attribute__((visibility("default"))) void
TSSEXTRANEXPORT(const char* file, const std::int32_t* seriesCount, const std::int32_t* seriesNumber,
                const std::int32_t* windowCount, const std::int32_t* firstSteps, const std::int32_t* windowLength,
                float* windows, float* /*work*/, const std::int32_t* blockLength, std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr) {
        return;
    }
    try {
        if (file == nullptr || seriesCount == nullptr || seriesNumber == nullptr || windowCount == nullptr ||
            firstSteps == nullptr || windowLength == nullptr || windows == nullptr || blockLength == nullptr ||
            *windowCount < 0 || *windowLength < 0) {
            *status = serdump::DumpBadArguments;
            return;
        }
        const auto count = static_cast<std::size_t>(*windowCount);
        *status = serdump::ExtractWindows(statcal::FilePathFromField(file), *seriesCount, *seriesNumber,
                                          {firstSteps, count}, *windowLength,
                                          {windows, count * static_cast<std::size_t>(*windowLength)}, *blockLength);
    } catch (const std::exception&) {
        *status = serdump::DumpRead;
    }
}

static_assert(std::is_same_v<decltype(TSSRUNOFFEXPORT), rainmere::serdump::TSSRUNOFFEXPORTFunction>);
static_assert(std::is_same_v<decltype(TSSCLOSERUNOFF), rainmere::serdump::TSSCLOSERUNOFFFunction>);
static_assert(std::is_same_v<decltype(TSSEXTRANEXPORT), rainmere::serdump::TSSEXTRANEXPORTFunction>);
