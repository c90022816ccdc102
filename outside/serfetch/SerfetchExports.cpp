// The exported face of Serfetch (all by reference):
//   Serfetch(file name field, series count, record number, N, buffer (series, N: series index fastest), status)
#include <cstdint>
#include <exception>
#include <type_traits>

#include "Serfetch.h"
#include "SerfetchFace.h"
#include "SeriesFile.h"

extern "C" __attribute__((visibility("default"))) void Serfetch(const char* file, const std::int32_t* seriesCount,
                                                                const std::int32_t* record,
                                                                const std::int32_t* blockLength, float* buffer,
                                                                std::int32_t* status)
{
    using namespace rainmere;
    if (status == nullptr) {
        return;
    }
    try {
        if (file == nullptr || seriesCount == nullptr || record == nullptr || blockLength == nullptr ||
            buffer == nullptr || *seriesCount <= 0 || *blockLength <= 0) {
            *status = serfetch::FetchBadArguments;
            return;
        }
        const auto values = static_cast<std::size_t>(*seriesCount) * static_cast<std::size_t>(*blockLength);
        *status = serfetch::FetchRecord(statcal::FilePathFromField(file), *seriesCount, *record, *blockLength,
                                        {buffer, values});
    } catch (const std::exception&) {
        *status = serfetch::FetchRead;
    }
}

static_assert(std::is_same_v<decltype(Serfetch), rainmere::serfetch::SerfetchFunction>);
