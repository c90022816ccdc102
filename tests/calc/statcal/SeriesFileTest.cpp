#include "SeriesFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace rainmere::statcal;

namespace {

std::filesystem::path TestFolder()
{
    // Each build's own test root, so that two builds' suites never share files.
    const char* root = std::getenv("RAINMERE_TEST_ROOT");
    auto folder = std::filesystem::path(root ? root : testing::TempDir()) / "statcal_seriesfile";
    std::filesystem::create_directories(folder);
    return folder;
}

// The value a test writes for step t of series s: both recoverable from the bytes.
float Tag(int64_t step, int32_t series)
{
    return static_cast<float>(step * 10 + series);
}

// Reads 4 bytes at a byte offset with plain stdio, independent of SeriesFile.
float RawFloatAt(const std::filesystem::path& path, int64_t offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    EXPECT_TRUE(in.good());
    uint32_t word = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    float value;
    std::memcpy(&value, &word, 4);
    return value;
}

}  // namespace

TEST(SeriesFile, StepsNAndNPlusOneOfASevenSeriesFileLieWhereTheLayoutSays)
{
    constexpr int32_t n = SeriesBlockLength;
    constexpr int32_t s = 7;
    const auto path = TestFolder() / "seven.da";
    const int64_t steps = 2 * n + 5;  // last record partly filled
    {
        SeriesFile file;
        ASSERT_TRUE(file.Open(path.string(), FileMode::Create, s));
        std::vector<float> record(file.RecordValues(), -1.0f);
        for (int64_t k = 1; k <= RecordCountForSteps(steps); ++k) {
            for (int32_t series = 1; series <= s; ++series)
                for (int32_t p = 1; p <= n; ++p)
                    record[RecordIndex(series, p)] = Tag((k - 1) * n + p, series);
            ASSERT_TRUE(file.WriteRecord(k, record));
        }
    }
    EXPECT_EQ(std::filesystem::file_size(path), 3u * 4u * n * s);

    // By hand: record bytes 4*N*S = 280,000; step N of series s is the last value
    // of block s of record 1; step N+1 the first value of block s of record 2.
    for (int32_t series = 1; series <= s; ++series) {
        const int64_t offsetN = 4LL * ((series - 1) * 10000LL + 9999);
        const int64_t offsetN1 = 280000LL + 4LL * ((series - 1) * 10000LL);
        EXPECT_EQ(SeriesByteOffset(n, series, s), offsetN);
        EXPECT_EQ(SeriesByteOffset(n + 1, series, s), offsetN1);
        EXPECT_EQ(RawFloatAt(path, offsetN), Tag(n, series));
        EXPECT_EQ(RawFloatAt(path, offsetN1), Tag(n + 1, series));
    }
    EXPECT_EQ(RecordOfStep(n), 1);
    EXPECT_EQ(PositionOfStep(n), n);
    EXPECT_EQ(RecordOfStep(n + 1), 2);
    EXPECT_EQ(PositionOfStep(n + 1), 1);
    EXPECT_EQ(RecordCountForSteps(2 * n), 2);
    EXPECT_EQ(RecordCountForSteps(2 * n + 1), 3);

    SeriesFile reader;
    ASSERT_TRUE(reader.Open(path.string(), FileMode::Read, s));
    EXPECT_EQ(reader.RecordCount(), 3);
    std::vector<float> record(reader.RecordValues());
    ASSERT_TRUE(reader.ReadRecord(2, record));
    EXPECT_EQ(record[RecordIndex(4, 1)], Tag(n + 1, 4));
    ASSERT_TRUE(reader.ReadRecord(3, record));
    EXPECT_EQ(record[RecordIndex(7, 5)], Tag(2 * n + 5, 7));
}

TEST(SeriesFile, ARecordBeyondTheEndOrCutShortIsAReadFailureNotZeros)
{
    const auto path = TestFolder() / "short.da";
    constexpr int32_t n = 100;
    {
        SeriesFile file;
        ASSERT_TRUE(file.Open(path.string(), FileMode::Create, 2, n));
        std::vector<float> record(2 * n, 1.5f);
        ASSERT_TRUE(file.WriteRecord(1, record));
        ASSERT_TRUE(file.WriteRecord(2, record));
    }
    SeriesFile reader;
    ASSERT_TRUE(reader.Open(path.string(), FileMode::Read, 2, n));
    std::vector<float> record(2 * n);
    EXPECT_TRUE(reader.ReadRecord(2, record));
    EXPECT_FALSE(reader.ReadRecord(3, record));
    EXPECT_FALSE(reader.ReadRecord(0, record));
    std::vector<float> tooSmall(2 * n - 1);
    EXPECT_FALSE(reader.ReadRecord(1, tooSmall));
    reader.Close();

    std::filesystem::resize_file(path, 4 * 2 * n + 10);  // second record cut short
    ASSERT_TRUE(reader.Open(path.string(), FileMode::Read, 2, n));
    EXPECT_EQ(reader.RecordCount(), 1);
    EXPECT_TRUE(reader.ReadRecord(1, record));
    EXPECT_FALSE(reader.ReadRecord(2, record));
}

TEST(SeriesFile, OpenFailsForMissingFilesFoldersAndBadSizes)
{
    SeriesFile file;
    EXPECT_FALSE(file.Open((TestFolder() / "missing.da").string(), FileMode::Read, 7));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Open(TestFolder().string(), FileMode::Read, 7));
    EXPECT_FALSE(file.Open((TestFolder() / "x.da").string(), FileMode::Create, 0));
    EXPECT_FALSE(file.Open((TestFolder() / "x.da").string(), FileMode::Create, 7, -5));
    EXPECT_FALSE(file.Open("", FileMode::Create, 7));
    std::vector<float> record(70);
    EXPECT_FALSE(file.WriteRecord(1, record));
    EXPECT_FALSE(file.ReadRecord(1, record));
}

TEST(SeriesFile, RecordsAreAddressedByNumberAndRewrittenInPlace)
{
    const auto path = TestFolder() / "direct.da";
    constexpr int32_t n = 10;
    SeriesFile file;
    ASSERT_TRUE(file.Open(path.string(), FileMode::Create, 1, n));
    std::vector<float> a(n, 1.0f), b(n, 2.0f), c(n, 3.0f), got(n);
    ASSERT_TRUE(file.WriteRecord(3, c));  // out of order
    ASSERT_TRUE(file.WriteRecord(1, a));
    ASSERT_TRUE(file.WriteRecord(2, b));
    ASSERT_TRUE(file.WriteRecord(1, c));  // rewrite
    EXPECT_EQ(file.RecordCount(), 3);
    ASSERT_TRUE(file.ReadRecord(1, got));
    EXPECT_EQ(got, c);
    ASSERT_TRUE(file.ReadRecord(2, got));
    EXPECT_EQ(got, b);
    file.Close();

    // ReadWrite keeps what is there.
    ASSERT_TRUE(file.Open(path.string(), FileMode::ReadWrite, 1, n));
    EXPECT_EQ(file.RecordCount(), 3);
    ASSERT_TRUE(file.ReadRecord(3, got));
    EXPECT_EQ(got, c);
}

// One series of a record, or a run of its positions, moves alone: the neighbouring series
// and positions keep their bytes; a record not wholly in the file is refused, part or whole,
// also when another handle cut the file short after this one saw it whole.
TEST(SeriesFile, SeriesAndPositionRunsOfARecordMoveAloneWithinRecordsWhollyInTheFile)
{
    const auto path = TestFolder() / "parts.da";
    constexpr int32_t n = 8;
    constexpr int32_t seriesCount = 3;
    SeriesFile file;
    ASSERT_TRUE(file.Open(path.string(), FileMode::Create, seriesCount, n));
    for (int64_t k = 1; k <= 2; ++k) {
        std::vector<float> record(seriesCount * n);
        for (int32_t s = 1; s <= seriesCount; ++s)
            for (int32_t p = 1; p <= n; ++p)
                record[RecordIndex(s, p, n)] = Tag((k - 1) * n + p, s);
        ASSERT_TRUE(file.WriteRecord(k, record));
    }

    std::vector<float> block(n);
    ASSERT_TRUE(file.ReadSeries(2, 3, block));
    for (int32_t p = 1; p <= n; ++p)
        EXPECT_EQ(block[p - 1], Tag(n + p, 3));

    const float run[3] = {-1.0f, -2.0f, -3.0f};
    ASSERT_TRUE(file.WriteSeriesPart(2, 2, 4, 3, run));  // positions 5..7 of series 2
    const std::vector<float> blocks(2 * n, -9.0f);
    ASSERT_TRUE(file.WriteSeriesBlocks(1, 2, 2, blocks.data()));  // series 2 and 3 of record 1
    const auto at = [&](int64_t step, int32_t s) {
        return RawFloatAt(path, SeriesByteOffset(step, s, seriesCount, n));
    };
    EXPECT_EQ(at(n + 4, 2), Tag(n + 4, 2));
    EXPECT_EQ(at(n + 5, 2), -1.0f);
    EXPECT_EQ(at(n + 7, 2), -3.0f);
    EXPECT_EQ(at(n + 8, 2), Tag(n + 8, 2));
    EXPECT_EQ(at(n + 5, 1), Tag(n + 5, 1));
    EXPECT_EQ(at(n + 5, 3), Tag(n + 5, 3));
    EXPECT_EQ(at(1, 1), Tag(1, 1));
    EXPECT_EQ(at(1, 2), -9.0f);
    EXPECT_EQ(at(n, 3), -9.0f);

    // Beyond the end, past the record, or outside the series: refused, the file unchanged.
    EXPECT_FALSE(file.ReadSeries(3, 1, block));
    EXPECT_FALSE(file.ReadSeries(1, 4, block));
    EXPECT_FALSE(file.WriteSeriesPart(3, 1, 0, 1, run));
    EXPECT_FALSE(file.WriteSeriesPart(1, 1, 6, 3, run));
    EXPECT_FALSE(file.WriteSeriesBlocks(1, 3, 2, blocks.data()));
    EXPECT_EQ(file.RecordCount(), 2);

    std::filesystem::resize_file(path, 4 * seriesCount * n + 4 * n);  // record 2 holds series 1 only
    SeriesFile other;
    ASSERT_TRUE(other.Open(path.string(), FileMode::Read, seriesCount, n));
    EXPECT_TRUE(other.ReadSeries(1, 3, block));
    EXPECT_FALSE(other.ReadSeries(2, 1, block));
    EXPECT_FALSE(file.ReadSeries(2, 3, block));
}

TEST(StepIndexFile, RecordIsLengthsThenPrecipitationThenEvaporation)
{
    const auto path = TestFolder() / "pptevap.da";
    constexpr int32_t n = SeriesBlockLength;
    std::vector<int32_t> minutes(n);
    std::vector<float> ppt(n), evap(n);
    for (int32_t i = 0; i < n; ++i) {
        minutes[i] = 15 + i;
        ppt[i] = 0.01f * i;
        evap[i] = -0.5f * i;
    }
    {
        StepIndexFile file;
        ASSERT_TRUE(file.Open(path.string(), FileMode::Create));
        ASSERT_TRUE(file.WriteRecord(1, minutes, ppt, evap));
        ASSERT_TRUE(file.WriteRecord(2, minutes, ppt, evap));
    }
    EXPECT_EQ(std::filesystem::file_size(path), 2u * 12u * n);
    // Record 2, position 1 of each block, read as raw bytes.
    std::ifstream in(path, std::ios::binary);
    in.seekg(12LL * n);
    int32_t length = 0;
    in.read(reinterpret_cast<char*>(&length), 4);
    EXPECT_EQ(length, 15);
    EXPECT_EQ(RawFloatAt(path, 12LL * n + 4LL * n + 4 * 7), ppt[7]);
    EXPECT_EQ(RawFloatAt(path, 12LL * n + 8LL * n + 4 * (n - 1)), evap[n - 1]);

    StepIndexFile reader;
    ASSERT_TRUE(reader.Open(path.string(), FileMode::Read));
    std::vector<int32_t> m2(n);
    std::vector<float> p2(n), e2(n);
    ASSERT_TRUE(reader.ReadRecord(2, m2, p2, e2));
    EXPECT_EQ(m2, minutes);
    EXPECT_EQ(p2, ppt);
    EXPECT_EQ(e2, evap);
    EXPECT_FALSE(reader.ReadRecord(3, m2, p2, e2));
}

TEST(FileNameField, SixtyCharactersWithoutTerminatorAreUsedWhole)
{
    char field[60];
    std::memset(field, 'a', sizeof field);
    field[59] = 'z';
    // The byte after the field is not part of it.
    char guarded[61];
    std::memcpy(guarded, field, 60);
    guarded[60] = 'X';
    const std::string name = FileNameFromField(guarded);
    EXPECT_EQ(name.size(), 60u);
    EXPECT_EQ(name.back(), 'z');
}

TEST(FileNameField, TrailingBlanksAndTheTerminatorEndTheName)
{
    struct Case {
        std::string field;
        std::string name;
    } cases[] = {
        {"TSRunoff1.da" + std::string(48, ' '), "TSRunoff1.da"},
        {std::string("Dummy.da\0garbage", 16), "Dummy.da"},
        {std::string("My File.da  \0xx", 15), "My File.da"},
        {std::string(60, ' '), ""},
        {" lead.da", " lead.da"},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(60, '\0');
        std::memcpy(buffer.data(), c.field.data(), c.field.size());
        EXPECT_EQ(FileNameFromField(buffer.data()), c.name) << c.field;
    }
    EXPECT_EQ(FileNameFromField(nullptr), "");

    char field[60];
    std::memcpy(field, "LinkDA\\Scn2Lnk3.da", 18);
    std::memset(field + 18, ' ', 42);
    EXPECT_EQ(FilePathFromField(field), "LinkDA/Scn2Lnk3.da");

    char out[61];
    out[60] = '#';
    EXPECT_TRUE(FileNameToField("PPTEvapFile.da", out));
    EXPECT_EQ(std::string(out, 60), "PPTEvapFile.da" + std::string(46, ' '));
    EXPECT_EQ(out[60], '#');
    EXPECT_FALSE(FileNameToField(std::string(61, 'q'), out));
    EXPECT_EQ(std::string(out, 60), std::string(60, ' '));
    EXPECT_EQ(FileNameFromField(FileNameField("abc").data()), "abc");
}
