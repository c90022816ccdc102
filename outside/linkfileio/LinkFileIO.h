// What the outside routing libraries (Seriescopy, Flowfork, Permapave) share of a routed
// link's work files: opening a 7-series file that must already exist (the link-file set-up
// makes every one; a missing file is a failure, never an empty new one), telling two names
// of one file apart, and the positions of a record that lie within the steps routed (which
// Soakvol's window scan also takes).
#pragma once

#include "SeriesFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace rainmere::linkfileio {

inline constexpr std::int32_t LinkSeriesCount = 7;

// Opens an existing link file for reading and writing.
inline bool OpenExisting(statcal::SeriesFile& file, const std::string& path, std::int32_t blockLength)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    return file.Open(path, statcal::FileMode::ReadWrite, LinkSeriesCount, blockLength);
}

// Both names reach the same existing file.
inline bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// Positions [from, to) (0-based) of record k that hold steps firstStep .. lastStep (1-based).
struct RecordSteps {
    std::size_t from = 0, to = 0;
};
inline RecordSteps StepsInRecord(std::int64_t record, std::int64_t firstStep, std::int64_t lastStep,
                                 std::int32_t blockLength)
{
    const std::int64_t start = (record - 1) * blockLength + 1;
    const std::int64_t from = firstStep > start ? firstStep - start : 0;
    const std::int64_t to = lastStep < start + blockLength - 1 ? lastStep - start + 1 : blockLength;
    return {static_cast<std::size_t>(from), static_cast<std::size_t>(to < from ? from : to)};
}

}  // namespace rainmere::linkfileio
