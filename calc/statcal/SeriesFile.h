// The direct-access series files that carry long time series between the program
// and the calculation libraries, and the 60-character file name fields of the
// libraries' C faces.
//
// Time-series file: no header; record k (k = 1, 2, ...) holds S blocks of N
// little-endian 32-bit reals, 4*N*S bytes; block s holds steps (k-1)*N+1 .. k*N of
// series s. Step t of series s lives in record (t-1)/N + 1 at position
// (t-1) mod N + 1 of block s. No file stores its step or record count; callers
// pass them. N is 10,000 throughout the system.
//
// Step index file: no header; record k holds three blocks of N 4-byte values,
// 12*N bytes: step lengths in minutes (32-bit integers), precipitation (inches),
// potential evaporation (inches).
//
// Records are addressed by number and read and written whole; a reader that needs
// only some series of a record may read or write those blocks alone, within a record
// already wholly in the file. Reading a record that is not wholly in the file (beyond
// the end, or cut short) fails, whole or in part: it never yields zeros. Writing a
// whole record beyond the current end extends the file.
//
// Every reader and writer of the system (calculation libraries, outside libraries,
// graphs and exports) uses these two classes; nobody writes another.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rainmere::statcal {

static_assert(std::endian::native == std::endian::little,
              "series files are little-endian and are read and written without conversion");

// Steps per record; the only block length the system supports.
inline constexpr int32_t SeriesBlockLength = 10000;

// Length of a file name field at the libraries' C faces.
inline constexpr std::size_t FileNameFieldLength = 60;

// ---- File name fields -----------------------------------------------------------

// Name held in a 60-character 8-bit field: ends at the first NUL or, without one,
// at the end of the field; trailing blanks are not part of it. A null pointer
// gives an empty name.
std::string FileNameFromField(const char* field);

// As FileNameFromField, and folder separators written as '\' become '/', so that
// the names the program composes ("LinkDA\Scn2Lnk3.da") open on this platform.
// The name stays relative to the current folder.
std::string FilePathFromField(const char* field);

// Writes name blank-padded into a 60-character field (no terminator). A name
// longer than 60 characters does not fit: the field becomes all blanks and the
// result is false.
bool FileNameToField(std::string_view name, char* field);
std::array<char, FileNameFieldLength> FileNameField(std::string_view name);  // blank field if too long

// ---- Step arithmetic ----------------------------------------------------------

// Record (1-based) that holds step t (1-based).
constexpr int64_t RecordOfStep(int64_t step, int32_t blockLength = SeriesBlockLength)
{
    return (step - 1) / blockLength + 1;
}

// Position (1-based) of step t within its record's blocks.
constexpr int32_t PositionOfStep(int64_t step, int32_t blockLength = SeriesBlockLength)
{
    return static_cast<int32_t>((step - 1) % blockLength) + 1;
}

// Records needed for a number of steps.
constexpr int64_t RecordCountForSteps(int64_t steps, int32_t blockLength = SeriesBlockLength)
{
    return steps <= 0 ? 0 : (steps - 1) / blockLength + 1;
}

// Bytes of one record of a time-series file of S series.
constexpr int64_t SeriesRecordBytes(int32_t seriesCount, int32_t blockLength = SeriesBlockLength)
{
    return int64_t{4} * blockLength * seriesCount;
}

// Byte offset in the file of step t (1-based) of series s (1-based).
constexpr int64_t SeriesByteOffset(int64_t step, int32_t series, int32_t seriesCount,
                                   int32_t blockLength = SeriesBlockLength)
{
    return (RecordOfStep(step, blockLength) - 1) * SeriesRecordBytes(seriesCount, blockLength) +
           int64_t{4} * ((int64_t{series} - 1) * blockLength + PositionOfStep(step, blockLength) - 1);
}

// Index (0-based) into a record buffer of the value of series s (1-based) at
// position p (1-based).
constexpr std::size_t RecordIndex(int32_t series, int32_t position, int32_t blockLength = SeriesBlockLength)
{
    return static_cast<std::size_t>(series - 1) * static_cast<std::size_t>(blockLength) +
           static_cast<std::size_t>(position - 1);
}

enum class FileMode {
    Read,       // the file must exist
    Create,     // created, or emptied when present; read and write
    ReadWrite,  // opened for reading and writing, created empty when missing
};

// Base of both files: an open file descriptor with a fixed record length.
class DirectAccessFile {
public:
    DirectAccessFile() = default;
    ~DirectAccessFile();
    DirectAccessFile(DirectAccessFile&& other) noexcept;
    DirectAccessFile& operator=(DirectAccessFile&& other) noexcept;
    DirectAccessFile(const DirectAccessFile&) = delete;
    DirectAccessFile& operator=(const DirectAccessFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    void Close();  // safe to call when closed
    const std::string& Path() const { return path_; }
    int64_t RecordBytes() const { return recordBytes_; }
    // Whole records now in the file (a cut-short last record is not counted);
    // -1 when closed.
    int64_t RecordCount() const;
    // Cuts the file to its first `records` records (or extends it with zeros); false when
    // closed or when the file cannot be cut.
    bool KeepRecords(int64_t records);

protected:
    bool OpenFile(const std::string& path, FileMode mode, int64_t recordBytes);
    bool ReadBytes(int64_t recordNo, void* buffer) const;
    bool WriteBytes(int64_t recordNo, const void* buffer);
    // `bytes` bytes from byte `offset` within record k, which must be wholly in the file.
    bool ReadPart(int64_t recordNo, int64_t offset, int64_t bytes, void* buffer) const;
    bool WritePart(int64_t recordNo, int64_t offset, int64_t bytes, const void* buffer);

private:
    bool RecordInFile(int64_t recordNo) const;
    bool ReadAt(int64_t at, int64_t bytes, void* buffer) const;
    bool WriteAt(int64_t at, int64_t bytes, const void* buffer);

    int fd_ = -1;
    int64_t recordBytes_ = 0;
    // Bytes the file is known to hold (what this handle wrote or last saw): a record
    // within it needs no look at the file's size before a part of it is read.
    mutable int64_t knownSize_ = 0;
    std::string path_;
};

// Direct-access time-series file of S series, N steps per record.
class SeriesFile : public DirectAccessFile {
public:
    SeriesFile() = default;
    // False (and closed) when the file cannot be opened, or S or N is not positive.
    bool Open(const std::string& path, FileMode mode, int32_t seriesCount, int32_t blockLength = SeriesBlockLength);

    int32_t SeriesCount() const { return seriesCount_; }
    int32_t BlockLength() const { return blockLength_; }
    std::size_t RecordValues() const { return static_cast<std::size_t>(seriesCount_) * blockLength_; }

    // Record k (1-based) into a buffer of N*S values (block of series 1 first).
    // False when closed, k < 1, the buffer is too small, or the record is not
    // wholly in the file. The buffer's content is unspecified after a failure.
    bool ReadRecord(int64_t recordNo, std::span<float> buffer) const;
    // Writes N*S values as record k (1-based). False when closed, k < 1, the
    // buffer is too small, or the write fails.
    bool WriteRecord(int64_t recordNo, std::span<const float> buffer);

    // The N values of series s (1-based) of record k into block. Same failures as
    // ReadRecord; the other series are not read.
    bool ReadSeries(int64_t recordNo, int32_t series, std::span<float> block) const;
    // Positions first .. first + count - 1 (0-based) of series s of record k from
    // values[0 .. count - 1]; the record must be wholly in the file already.
    bool WriteSeriesPart(int64_t recordNo, int32_t series, int32_t first, int32_t count, const float* values);
    // The whole blocks of `count` consecutive series from series s of record k, from
    // values (their blocks one after the other); the record must be wholly in the file.
    bool WriteSeriesBlocks(int64_t recordNo, int32_t series, int32_t count, const float* values);

private:
    int32_t seriesCount_ = 0;
    int32_t blockLength_ = 0;
};

// Step index file: per record N step lengths (minutes), N precipitation and N
// evaporation depths.
class StepIndexFile : public DirectAccessFile {
public:
    StepIndexFile() = default;
    bool Open(const std::string& path, FileMode mode, int32_t blockLength = SeriesBlockLength);

    int32_t BlockLength() const { return blockLength_; }

    // Each span must hold at least N values. Same failures as SeriesFile.
    bool ReadRecord(int64_t recordNo, std::span<int32_t> minutes, std::span<float> precipitation,
                    std::span<float> evaporation) const;
    bool WriteRecord(int64_t recordNo, std::span<const int32_t> minutes, std::span<const float> precipitation,
                     std::span<const float> evaporation);

private:
    int32_t blockLength_ = 0;
    // One record of 3*N words; reserved at Open, so no allocation per record.
    mutable std::unique_ptr<uint32_t[]> record_;
};

}  // namespace rainmere::statcal
