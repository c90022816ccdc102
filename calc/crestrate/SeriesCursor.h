// Forward reading of one series of a direct-access series file, one record at a
// time, as every statistics library reads its input: steps are read in order from
// the file's first record, each record's block of the series into its place in the
// caller's record buffer (the other series are not read: a runoff file of twenty
// subbasins holds twenty times what one needs), and the steps of a record are handed
// over as contiguous spans so that the loops over time steps stay free of per-step
// bookkeeping.
#pragma once

#include "SeriesFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace rainmere::stats {

// Whether series `series` (1-based) is one of the file's and `buffer` holds one of
// its records: what reading that series needs of its arguments.
inline bool CanReadSeries(const statcal::SeriesFile& file, int32_t series, std::span<const float> buffer)
{
    return series >= 1 && series <= file.SeriesCount() && buffer.size() >= file.RecordValues();
}

// Opens for reading the series file named by a 60-character name field, as the
// libraries' C faces receive it; false where the series count or block length
// cannot describe a file or the file does not open.
inline bool OpenSeriesField(statcal::SeriesFile& file, const char* nameField, int32_t seriesCount, int32_t blockLength)
{
    return seriesCount >= 1 && blockLength >= 1 &&
           file.Open(statcal::FilePathFromField(nameField), statcal::FileMode::Read, seriesCount, blockLength);
}

class SeriesCursor {
public:
    // Reads series `series` (1-based) of `file`; no step beyond `stepLimit` is read.
    // `buffer` holds one record (N x S values) and must outlive the cursor; callers
    // check both with CanReadSeries first.
    SeriesCursor(const statcal::SeriesFile& file, int32_t series, std::span<float> buffer, int64_t stepLimit)
        : file_(file), series_(series), buffer_(buffer), limit_(std::max<int64_t>(stepLimit, 0))
    {}

    // Steps read so far (the last step handed over or skipped).
    int64_t StepsRead() const { return read_; }
    int64_t Limit() const { return limit_; }
    bool AtEnd() const { return read_ >= limit_; }
    bool Failed() const { return failed_; }

    // Reads on up to step `to` (clamped to the limit), handing each part of a record
    // to visit(std::span<const float> values, int64_t firstStep). visit returns false
    // to stop early; the cursor then stands after the step at which it stopped
    // (the caller reports that step through `stopAt`). Returns false on a read
    // failure.
    template <typename Visit>
    bool ReadTo(int64_t to, Visit&& visit)
    {
        const int64_t last = std::min(to, limit_);
        const int32_t n = file_.BlockLength();
        while (!failed_ && read_ < last) {
            const int64_t step = read_ + 1;
            const int64_t record = statcal::RecordOfStep(step, n);
            if (record != loaded_ && !Load(record))
                return false;
            const int64_t recordEnd = record * n;
            const int64_t partEnd = std::min(last, recordEnd);
            const std::size_t offset = statcal::RecordIndex(series_, statcal::PositionOfStep(step, n), n);
            const std::span<const float> part(buffer_.data() + offset, static_cast<std::size_t>(partEnd - step + 1));
            stopAt_ = 0;
            const bool goOn = visit(part, step);
            if (!goOn) {
                read_ = stopAt_ > 0 ? stopAt_ : partEnd;
                return true;
            }
            read_ = partEnd;
        }
        return !failed_;
    }

    // Starts reading after step `stepsRead` without reading the steps before it
    // (forward only).
    void Seek(int64_t stepsRead)
    {
        if (stepsRead > read_)
            read_ = std::min(stepsRead, limit_);
    }

    // Reads on without examining the steps.
    bool SkipTo(int64_t to)
    {
        return ReadTo(to, [](std::span<const float>, int64_t) { return true; });
    }

    // Reads on up to step `to`, raising `maximum` to each larger value and keeping its step in
    // `maximumStep`. A value that is no number would be passed over unseen, an infinite one
    // would be the maximum: false then, as on a read failure (the file is not usable).
    bool ReadLargestTo(int64_t to, float& maximum, int64_t& maximumStep)
    {
        bool finite = true;
        const bool read = ReadTo(to, [&](std::span<const float> values, int64_t first) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (!std::isfinite(values[i]))
                    return finite = false;
                if (values[i] > maximum) {
                    maximum = values[i];
                    maximumStep = first + static_cast<int64_t>(i);
                }
            }
            return true;
        });
        return read && finite;
    }

    // A visitor that stops early calls this with the last step it consumed.
    void StopAt(int64_t step) { stopAt_ = step; }

private:
    bool Load(int64_t record)
    {
        const int32_t n = file_.BlockLength();
        const std::size_t block = statcal::RecordIndex(series_, 1, n);
        if (!file_.ReadSeries(record, series_, buffer_.subspan(block, static_cast<std::size_t>(n)))) {
            failed_ = true;
            return false;
        }
        loaded_ = record;
        return true;
    }

    const statcal::SeriesFile& file_;
    int32_t series_;
    std::span<float> buffer_;
    int64_t limit_;
    int64_t read_ = 0;
    int64_t loaded_ = 0;
    int64_t stopAt_ = 0;
    bool failed_ = false;
};

}  // namespace rainmere::stats
