// Serfetch: one record of a series file, for the hydrograph graph. Each call opens the file,
// reads the record and closes it again, so successive calls may alternate between files. A step
// index file reads as a file of 3 series (the minutes block keeps its 32-bit integer bits).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rainmere::serfetch {

enum FetchStatus : std::int32_t {
    FetchOk = 0,
    FetchBadArguments = 1,  // series count, record number or block length out of range
    FetchOpen = 2,          // the file cannot be opened
    FetchRead = 3,          // the record is not wholly in the file
};

// Reads record `record` (1-based) into buffer, seriesCount x blockLength values with the series
// index fastest: series s at position p goes to buffer[(p-1) * seriesCount + (s-1)]. The
// buffer's content is unspecified after a failure.
FetchStatus FetchRecord(const std::string& path, std::int32_t seriesCount, std::int32_t record,
                        std::int32_t blockLength, std::span<float> buffer);

}  // namespace rainmere::serfetch
