#include "Serfetch.h"

#include <vector>

#include "RecordLayout.h"
#include "SeriesFile.h"

namespace rainmere::serfetch {

FetchStatus FetchRecord(const std::string& path, std::int32_t seriesCount, std::int32_t record,
                        std::int32_t blockLength, std::span<float> buffer)
{
    if (seriesCount <= 0 || blockLength <= 0 || record < 1 || path.empty() ||
        buffer.size() < static_cast<std::size_t>(seriesCount) * static_cast<std::size_t>(blockLength)) {
        return FetchBadArguments;
    }
    statcal::SeriesFile file;
    if (!file.Open(path, statcal::FileMode::Read, seriesCount, blockLength)) {
        return FetchOpen;
    }
    std::vector<float> fileRecord(file.RecordValues());
    if (!file.ReadRecord(record, fileRecord)) {
        return FetchRead;
    }
    serstore::ToCallerLayout(fileRecord.data(), buffer.data(), static_cast<std::size_t>(seriesCount),
                             static_cast<std::size_t>(blockLength));
    return FetchOk;
}

}  // namespace rainmere::serfetch
