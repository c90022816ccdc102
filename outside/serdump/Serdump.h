// Serdump: the readers behind the series exports.
//
// RunoffReader reads one record at a time into a buffer with the series index fastest (series s
// at position p in buffer[(p-1) * S + (s-1)]) and keeps its file open between calls (the exports
// read a file record after record) until Close; another name or series count, or a file deleted
// or replaced on disk since it was opened, makes it open the file again.
// ExtractWindows copies runs of steps of one series, which may cross records, opening and
// closing the file within the call. A step index file reads as 3 series (minutes, precipitation,
// evaporation); the minutes keep their 32-bit integer bits in the single-precision buffers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FileIdentity.h"
#include "SeriesFile.h"

namespace rainmere::serdump {

enum DumpStatus : std::int32_t {
    DumpOk = 0,
    DumpBadArguments = 1,  // counts, series, record, step or block length out of range
    DumpOpen = 2,          // the file cannot be opened
    DumpRead = 3,          // a record is not wholly in the file
};

class RunoffReader {
public:
    DumpStatus ReadRecord(const std::string& path, std::int32_t seriesCount, std::int32_t record,
                          std::int32_t blockLength, std::span<float> buffer);
    void Close();

private:
    statcal::SeriesFile file_;
    std::vector<float> record_;  // one record in the file's layout
    std::string path_;
    serstore::FileIdentity id_;
};

// For each window w (0-based), copies steps firstSteps[w] .. firstSteps[w] + windowLength - 1
// (1-based steps) of series `series` into out[w * windowLength ...].
DumpStatus ExtractWindows(const std::string& path, std::int32_t seriesCount, std::int32_t series,
                          std::span<const std::int32_t> firstSteps, std::int32_t windowLength, std::span<float> out,
                          std::int32_t blockLength);

}  // namespace rainmere::serdump
