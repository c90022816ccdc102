#include "Serdump.h"

#include <algorithm>
#include <vector>

#include "RecordLayout.h"

namespace rainmere::serdump {

DumpStatus RunoffReader::ReadRecord(const std::string& path, std::int32_t seriesCount, std::int32_t record,
                                    std::int32_t blockLength, std::span<float> buffer)
{
    if (seriesCount <= 0 || blockLength <= 0 || record < 1 || path.empty() ||
        buffer.size() < static_cast<std::size_t>(seriesCount) * static_cast<std::size_t>(blockLength)) {
        return DumpBadArguments;
    }
    const bool current = file_.IsOpen() && path_ == path && file_.SeriesCount() == seriesCount &&
                         file_.BlockLength() == blockLength && id_.SameFile(serstore::FileIdentity::Of(path));
    if (!current) {
        path_ = path;
        if (!file_.Open(path, statcal::FileMode::Read, seriesCount, blockLength)) {
            path_.clear();
            return DumpOpen;
        }
        id_ = serstore::FileIdentity::Of(path);
        record_.assign(file_.RecordValues(), 0.0f);
    }
    if (!file_.ReadRecord(record, record_)) {
        return DumpRead;
    }
    serstore::ToCallerLayout(record_.data(), buffer.data(), static_cast<std::size_t>(seriesCount),
                             static_cast<std::size_t>(blockLength));
    return DumpOk;
}

void RunoffReader::Close()
{
    file_.Close();
    path_.clear();
}

DumpStatus ExtractWindows(const std::string& path, std::int32_t seriesCount, std::int32_t series,
                          std::span<const std::int32_t> firstSteps, std::int32_t windowLength, std::span<float> out,
                          std::int32_t blockLength)
{
    if (seriesCount <= 0 || blockLength <= 0 || series < 1 || series > seriesCount || windowLength < 0 ||
        path.empty() || out.size() < firstSteps.size() * static_cast<std::size_t>(windowLength)) {
        return DumpBadArguments;
    }
    for (const auto first : firstSteps) {
        if (first < 1) {
            return DumpBadArguments;
        }
    }
    statcal::SeriesFile file;
    if (!file.Open(path, statcal::FileMode::Read, seriesCount, blockLength)) {
        return DumpOpen;
    }
    std::vector<float> record(file.RecordValues());
    std::int64_t loaded = 0;
    const auto seriesOffset = static_cast<std::size_t>(series - 1) * static_cast<std::size_t>(blockLength);
    for (std::size_t w = 0; w < firstSteps.size(); ++w) {
        float* target = out.data() + w * static_cast<std::size_t>(windowLength);
        std::int64_t step = firstSteps[w];
        std::int32_t left = windowLength;
        while (left > 0) {
            const auto recordNo = statcal::RecordOfStep(step, blockLength);
            if (recordNo != loaded) {
                if (!file.ReadRecord(recordNo, record)) {
                    return DumpRead;
                }
                loaded = recordNo;
            }
            // Copy the run of the window that lies in this record.
            const auto position = statcal::PositionOfStep(step, blockLength);
            const std::int32_t inRecord = std::min(left, blockLength - position + 1);
            const float* source = record.data() + seriesOffset + (position - 1);
            std::copy(source, source + inRecord, target);
            target += inRecord;
            step += inRecord;
            left -= inRecord;
        }
    }
    return DumpOk;
}

}  // namespace rainmere::serdump
