#include "SeriesFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rainmere::statcal {

std::string FileNameFromField(const char* field)
{
    if (field == nullptr)
        return {};
    std::size_t length = 0;
    while (length < FileNameFieldLength && field[length] != '\0')
        ++length;
    while (length > 0 && field[length - 1] == ' ')
        --length;
    return std::string(field, length);
}

std::string FilePathFromField(const char* field)
{
    std::string name = FileNameFromField(field);
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    return name;
}

bool FileNameToField(std::string_view name, char* field)
{
    std::memset(field, ' ', FileNameFieldLength);
    if (name.size() > FileNameFieldLength)
        return false;
    std::memcpy(field, name.data(), name.size());
    return true;
}

std::array<char, FileNameFieldLength> FileNameField(std::string_view name)
{
    std::array<char, FileNameFieldLength> field{};
    FileNameToField(name, field.data());
    return field;
}

// ---- DirectAccessFile -----------------------------------------------------------

DirectAccessFile::~DirectAccessFile()
{
    Close();
}

DirectAccessFile::DirectAccessFile(DirectAccessFile&& other) noexcept
    : fd_(other.fd_), recordBytes_(other.recordBytes_), knownSize_(other.knownSize_), path_(std::move(other.path_))
{
    other.fd_ = -1;
}

DirectAccessFile& DirectAccessFile::operator=(DirectAccessFile&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        recordBytes_ = other.recordBytes_;
        knownSize_ = other.knownSize_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

void DirectAccessFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    knownSize_ = 0;
}

bool DirectAccessFile::OpenFile(const std::string& path, FileMode mode, int64_t recordBytes)
{
    Close();
    path_ = path;
    recordBytes_ = recordBytes;
    if (path.empty() || recordBytes <= 0)
        return false;
    int flags = O_CLOEXEC;
    switch (mode) {
    case FileMode::Read:
        flags |= O_RDONLY;
        break;
    case FileMode::Create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    case FileMode::ReadWrite:
        flags |= O_RDWR | O_CREAT;
        break;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    // A folder opens read-only on this platform; it is no series file.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    knownSize_ = static_cast<int64_t>(info.st_size);
    return true;
}

int64_t DirectAccessFile::RecordCount() const
{
    if (fd_ < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return -1;
    return static_cast<int64_t>(info.st_size) / recordBytes_;
}

bool DirectAccessFile::KeepRecords(int64_t records)
{
    if (fd_ < 0 || records < 0)
        return false;
    const int64_t size = records * recordBytes_;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
        return false;
    knownSize_ = size;
    return true;
}

bool DirectAccessFile::ReadAt(int64_t at, int64_t bytes, void* buffer) const
{
    auto* out = static_cast<char*>(buffer);
    int64_t offset = at;
    int64_t left = bytes;
    while (left > 0) {
        ssize_t got = ::pread(fd_, out, static_cast<std::size_t>(left), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;  // error, or the record is not wholly in the file
        out += got;
        offset += got;
        left -= got;
    }
    return true;
}

bool DirectAccessFile::WriteAt(int64_t at, int64_t bytes, const void* buffer)
{
    const auto* in = static_cast<const char*>(buffer);
    int64_t offset = at;
    int64_t left = bytes;
    while (left > 0) {
        ssize_t put = ::pwrite(fd_, in, static_cast<std::size_t>(left), static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        in += put;
        offset += put;
        left -= put;
    }
    if (at + bytes > knownSize_)
        knownSize_ = at + bytes;
    return true;
}

bool DirectAccessFile::RecordInFile(int64_t recordNo) const
{
    const int64_t end = recordNo * recordBytes_;
    if (end <= knownSize_)
        return true;
    // Another handle may have extended the file since.
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return false;
    knownSize_ = static_cast<int64_t>(info.st_size);
    return end <= knownSize_;
}

bool DirectAccessFile::ReadBytes(int64_t recordNo, void* buffer) const
{
    if (fd_ < 0 || recordNo < 1)
        return false;
    return ReadAt((recordNo - 1) * recordBytes_, recordBytes_, buffer);
}

bool DirectAccessFile::WriteBytes(int64_t recordNo, const void* buffer)
{
    if (fd_ < 0 || recordNo < 1)
        return false;
    return WriteAt((recordNo - 1) * recordBytes_, recordBytes_, buffer);
}

bool DirectAccessFile::ReadPart(int64_t recordNo, int64_t offset, int64_t bytes, void* buffer) const
{
    if (fd_ < 0 || recordNo < 1 || offset < 0 || bytes < 0 || offset + bytes > recordBytes_ || !RecordInFile(recordNo))
        return false;
    return ReadAt((recordNo - 1) * recordBytes_ + offset, bytes, buffer);
}

bool DirectAccessFile::WritePart(int64_t recordNo, int64_t offset, int64_t bytes, const void* buffer)
{
    if (fd_ < 0 || recordNo < 1 || offset < 0 || bytes < 0 || offset + bytes > recordBytes_ || !RecordInFile(recordNo))
        return false;
    return WriteAt((recordNo - 1) * recordBytes_ + offset, bytes, buffer);
}

// ---- SeriesFile -----------------------------------------------------------------

bool SeriesFile::Open(const std::string& path, FileMode mode, int32_t seriesCount, int32_t blockLength)
{
    seriesCount_ = 0;
    blockLength_ = 0;
    if (seriesCount <= 0 || blockLength <= 0) {
        Close();
        return false;
    }
    if (!OpenFile(path, mode, SeriesRecordBytes(seriesCount, blockLength)))
        return false;
    seriesCount_ = seriesCount;
    blockLength_ = blockLength;
    return true;
}

bool SeriesFile::ReadRecord(int64_t recordNo, std::span<float> buffer) const
{
    if (!IsOpen() || buffer.size() < RecordValues())
        return false;
    return ReadBytes(recordNo, buffer.data());
}

bool SeriesFile::WriteRecord(int64_t recordNo, std::span<const float> buffer)
{
    if (!IsOpen() || buffer.size() < RecordValues())
        return false;
    return WriteBytes(recordNo, buffer.data());
}

bool SeriesFile::ReadSeries(int64_t recordNo, int32_t series, std::span<float> block) const
{
    if (!IsOpen() || series < 1 || series > seriesCount_ || block.size() < static_cast<std::size_t>(blockLength_))
        return false;
    const int64_t bytes = int64_t{4} * blockLength_;
    return ReadPart(recordNo, (series - 1) * bytes, bytes, block.data());
}

bool SeriesFile::WriteSeriesPart(int64_t recordNo, int32_t series, int32_t first, int32_t count, const float* values)
{
    if (!IsOpen() || series < 1 || series > seriesCount_ || first < 0 || count < 0 || first + count > blockLength_ ||
        (count > 0 && values == nullptr))
        return false;
    const int64_t at = int64_t{4} * (static_cast<int64_t>(series - 1) * blockLength_ + first);
    return WritePart(recordNo, at, int64_t{4} * count, values);
}

bool SeriesFile::WriteSeriesBlocks(int64_t recordNo, int32_t series, int32_t count, const float* values)
{
    if (!IsOpen() || series < 1 || count < 0 || series + count - 1 > seriesCount_ || (count > 0 && values == nullptr))
        return false;
    const int64_t bytes = int64_t{4} * blockLength_;
    return WritePart(recordNo, (series - 1) * bytes, count * bytes, values);
}

// ---- StepIndexFile ------------------------------------------------------------

bool StepIndexFile::Open(const std::string& path, FileMode mode, int32_t blockLength)
{
    blockLength_ = 0;
    record_.reset();
    if (blockLength <= 0) {
        Close();
        return false;
    }
    if (!OpenFile(path, mode, int64_t{12} * blockLength))
        return false;
    blockLength_ = blockLength;
    record_ = std::make_unique<uint32_t[]>(static_cast<std::size_t>(3) * blockLength);
    return true;
}

bool StepIndexFile::ReadRecord(int64_t recordNo, std::span<int32_t> minutes, std::span<float> precipitation,
                               std::span<float> evaporation) const
{
    const auto n = static_cast<std::size_t>(blockLength_);
    if (!IsOpen() || minutes.size() < n || precipitation.size() < n || evaporation.size() < n)
        return false;
    if (!ReadBytes(recordNo, record_.get()))
        return false;
    std::memcpy(minutes.data(), record_.get(), 4 * n);
    std::memcpy(precipitation.data(), record_.get() + n, 4 * n);
    std::memcpy(evaporation.data(), record_.get() + 2 * n, 4 * n);
    return true;
}

bool StepIndexFile::WriteRecord(int64_t recordNo, std::span<const int32_t> minutes,
                                std::span<const float> precipitation, std::span<const float> evaporation)
{
    const auto n = static_cast<std::size_t>(blockLength_);
    if (!IsOpen() || minutes.size() < n || precipitation.size() < n || evaporation.size() < n)
        return false;
    std::memcpy(record_.get(), minutes.data(), 4 * n);
    std::memcpy(record_.get() + n, precipitation.data(), 4 * n);
    std::memcpy(record_.get() + 2 * n, evaporation.data(), 4 * n);
    return WriteBytes(recordNo, record_.get());
}

}  // namespace rainmere::statcal
