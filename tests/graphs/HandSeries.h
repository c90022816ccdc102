#pragma once
// Work files written by hand: `steps` values of each of `seriesCount` series in records of
// `block` steps, value(series, step) with both counted from 1, so an export's lines can be
// checked by counting steps.

#include "SeriesFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace rainmere::graphs::testing_export {

inline void WriteSeries(const std::filesystem::path& file, int seriesCount, int steps, int block,
                        const std::function<float(int series, int step)>& value)
{
    statcal::SeriesFile f;
    ASSERT_TRUE(f.Open(file.string(), statcal::FileMode::Create, seriesCount, block));
    std::vector<float> record(f.RecordValues());
    for (int r = 1; r <= steps / block; ++r) {
        for (int s = 1; s <= seriesCount; ++s)
            for (int p = 1; p <= block; ++p)
                record[static_cast<std::size_t>((s - 1) * block + p - 1)] = value(s, (r - 1) * block + p);
        ASSERT_TRUE(f.WriteRecord(r, record));
    }
}

}  // namespace rainmere::graphs::testing_export
