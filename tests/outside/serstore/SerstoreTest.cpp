// The time-series store and its readers: blocks written by record number through Serstore and
// read back bit-identical through Serfetch and Serdump, windows across records, replaced
// records, the step index file, and failures as statuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RecordLayout.h"
#include "Serdump.h"
#include "SerdumpFace.h"
#include "Serfetch.h"
#include "SerfetchFace.h"
#include "SeriesFile.h"
#include "Serstore.h"
#include "SerstoreFace.h"
#include "platform/libbind/LibraryBinder.h"

namespace {

namespace fs = std::filesystem;
using namespace rainmere;

constexpr std::int32_t N = statcal::SeriesBlockLength;

using StoreFace = serstore::SERSTOREVTSFunction;
using CloseFace = serstore::TSSCLOSEFunction;
using FetchFace = serfetch::SerfetchFunction;
using RunoffExportFace = serdump::TSSRUNOFFEXPORTFunction;
using CloseRunoffFace = serdump::TSSCLOSERUNOFFFunction;
using ExtractFace = serdump::TSSEXTRANEXPORTFunction;

// Runs each test in a fresh folder of its own as the current folder, as the program runs the
// libraries in its program folder, and names files relative to it.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        folder_ = fs::path(::testing::TempDir()) / ("serstore-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::current_path(folder_);
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // A block as callers hold it, the series index fastest (all series of step 1, then of step 2,
    // ...), whose every value tells its series, record and position, plus odd bit patterns.
    static std::vector<float> Block(int series, int record)
    {
        std::vector<float> v(static_cast<std::size_t>(series) * N);
        for (int s = 0; s < series; ++s) {
            for (int i = 0; i < N; ++i) {
                v[static_cast<std::size_t>(i) * series + s] =
                    static_cast<float>(record * 1.0e6 + s * 1.0e4 + i) * 0.001f;
            }
        }
        v[0] = -0.0f;
        v[1] = 1.0e-40f;  // a denormal survives the trip
        return v;
    }
    // Value of series s (1-based) at position p (1-based) of such a block.
    static float At(const std::vector<float>& block, int series, int s, int p)
    {
        return block[static_cast<std::size_t>(p - 1) * series + (s - 1)];
    }
    struct Steps {
        std::vector<std::int32_t> Minutes = std::vector<std::int32_t>(N);
        std::vector<float> Precipitation = std::vector<float>(N);
        std::vector<float> Evaporation = std::vector<float>(N);
    };
    static Steps StepsOf(int record)
    {
        Steps s;
        for (int i = 0; i < N; ++i) {
            s.Minutes[i] = 5 + (i + record) % 1436;
            s.Precipitation[i] = 0.001f * static_cast<float>(i % 17) + static_cast<float>(record);
            s.Evaporation[i] = 0.0001f * static_cast<float>(i % 23);
        }
        return s;
    }

    fs::path previous_;
    fs::path folder_;
};

// The two layouts of a record for series counts and block lengths on both sides of the store's
// squares of 4 and its tiles of 256 steps: every value lands where the file layout puts it
// (series s, step p at s * N + p), bit for bit, NaN payloads and negative zero included.
TEST(RecordLayout, EveryValueMovesToItsPlaceForAnySeriesCountAndBlockLength)
{
    for (const std::size_t series : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 20u}) {
        for (const std::size_t length : {1u, 3u, 4u, 5u, 255u, 256u, 257u, 1001u}) {
            SCOPED_TRACE(std::to_string(series) + " series, " + std::to_string(length) + " steps");
            std::vector<float> block(series * length), record(series * length, 1.0f), back(series * length, 1.0f);
            for (std::size_t i = 0; i < block.size(); ++i) {
                // Distinct patterns, every eighth a quiet or signalling NaN with a payload.
                const std::uint32_t bits = i % 8 == 5   ? 0x7fa00000u + static_cast<std::uint32_t>(i)
                                           : i % 8 == 6 ? 0x80000000u
                                                        : 0x3f800000u + static_cast<std::uint32_t>(i);
                std::memcpy(&block[i], &bits, 4);
            }
            serstore::ToFileLayout(block.data(), record.data(), series, length);
            serstore::ToCallerLayout(record.data(), back.data(), series, length);
            bool placed = true;
            for (std::size_t s = 0; s < series; ++s)
                for (std::size_t p = 0; p < length; ++p)
                    placed = placed && std::memcmp(&record[s * length + p], &block[p * series + s], 4) == 0;
            EXPECT_TRUE(placed);
            EXPECT_EQ(std::memcmp(back.data(), block.data(), 4 * block.size()), 0);
        }
    }
}

TEST_F(StoreTest, BlocksAndStepIndexRoundTripBitIdenticalThroughTheFaces)
{
    auto* store = libbind::Bind<StoreFace>("Serstore", "SERSTOREVTS");
    auto* close = libbind::Bind<CloseFace>("Serstore", "TSSCLOSE");
    auto* fetch = libbind::Bind<FetchFace>("Serfetch", "Serfetch");
    auto* runoffExport = libbind::Bind<RunoffExportFace>("Serdump", "TSSRUNOFFEXPORT");
    auto* closeRunoff = libbind::Bind<CloseRunoffFace>("Serdump", "TSSCLOSERUNOFF");
    auto* extract = libbind::Bind<ExtractFace>("Serdump", "TSSEXTRANEXPORT");

    // The runoff file of scenario 1 (unit 1) and its recharge file (unit 11) share one step index
    // file; names as the driver passes them, blank-padded to 60 characters.
    const auto runoffName = statcal::FileNameField("TSRunoff1.da");
    const auto rechargeName = statcal::FileNameField("TSGWRecharge1.da");
    const auto indexName = statcal::FileNameField("PPTEvapFile.da");
    const std::int16_t runoffUnit = 1, rechargeUnit = 11, series = 3;
    const std::int32_t n = N;
    std::int32_t runoffCounter = 0, status = -1;
    for (int record = 1; record <= 3; ++record) {
        const auto block = Block(series, record);
        const auto steps = StepsOf(record);
        std::int32_t rechargeCounter = runoffCounter;
        store(&runoffUnit, runoffName.data(), indexName.data(), &n, &runoffCounter, &series, block.data(),
              steps.Minutes.data(), steps.Precipitation.data(), steps.Evaporation.data(), &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(runoffCounter, record);
        store(&rechargeUnit, rechargeName.data(), indexName.data(), &n, &rechargeCounter, &series, block.data(),
              steps.Minutes.data(), steps.Precipitation.data(), steps.Evaporation.data(), &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(rechargeCounter, record);
    }
    std::int16_t closeStatus = -1;
    close(&runoffUnit, &closeStatus);
    EXPECT_EQ(closeStatus, 0);
    close(&rechargeUnit, &closeStatus);
    EXPECT_EQ(fs::file_size("TSRunoff1.da"), 3u * 3 * N * 4);
    EXPECT_EQ(fs::file_size("PPTEvapFile.da"), 3u * 12 * N);
    // On disk each record holds the N steps of series 1, then of series 2, ...
    {
        statcal::SeriesFile file;
        ASSERT_TRUE(file.Open("TSRunoff1.da", statcal::FileMode::Read, 3));
        std::vector<float> raw(3 * N);
        ASSERT_TRUE(file.ReadRecord(2, raw));
        const auto block = Block(3, 2);
        for (int s = 1; s <= 3; ++s) {
            for (int p : {1, 2, 777, N}) {
                EXPECT_EQ(raw[(s - 1) * N + p - 1], At(block, 3, s, p)) << s << " " << p;
            }
        }
    }

    // Serfetch: every record, alternating between the two files.
    std::vector<float> buffer(series * N);
    const std::int32_t seriesCount = series;
    for (std::int32_t record = 1; record <= 3; ++record) {
        for (const auto* name : {runoffName.data(), rechargeName.data()}) {
            fetch(name, &seriesCount, &record, &n, buffer.data(), &status);
            ASSERT_EQ(status, 0);
            const auto expected = Block(series, record);
            EXPECT_EQ(0, std::memcmp(buffer.data(), expected.data(), expected.size() * 4));
        }
    }
    // The step index file as 3 series: minutes keep their integer bits.
    const std::int32_t three = 3, two = 2;
    std::vector<float> index(3 * N);
    fetch(indexName.data(), &three, &two, &n, index.data(), &status);
    ASSERT_EQ(status, 0);
    const auto steps2 = StepsOf(2);
    for (int p = 0; p < N; p += 997) {
        EXPECT_EQ(0, std::memcmp(&index[3 * p], &steps2.Minutes[p], 4)) << p;
        EXPECT_EQ(0, std::memcmp(&index[3 * p + 1], &steps2.Precipitation[p], 4)) << p;
        EXPECT_EQ(0, std::memcmp(&index[3 * p + 2], &steps2.Evaporation[p], 4)) << p;
    }

    // Serdump record by record, after the close that callers make first.
    closeRunoff(&status);
    for (std::int32_t record = 1; record <= 3; ++record) {
        runoffExport(runoffName.data(), &seriesCount, &record, buffer.data(), &n, &status);
        ASSERT_EQ(status, 0);
        const auto expected = Block(series, record);
        EXPECT_EQ(0, std::memcmp(buffer.data(), expected.data(), expected.size() * 4));
    }
    const std::int32_t beyond = 4;
    runoffExport(runoffName.data(), &seriesCount, &beyond, buffer.data(), &n, &status);
    EXPECT_GT(status, 0);
    closeRunoff(&status);
    EXPECT_EQ(status, 0);

    // Windows of series 2, one across the boundary of records 1 and 2, one in record 3, one
    // starting at the very first step.
    const std::int32_t seriesNumber = 2, windowCount = 3, length = 7;
    const std::int32_t firsts[3] = {N - 2, 2 * N + 100, 1};
    std::vector<float> windows(length * windowCount, -1), work(series * N);
    extract(runoffName.data(), &seriesCount, &seriesNumber, &windowCount, firsts, &length, windows.data(), work.data(),
            &n, &status);
    ASSERT_EQ(status, 0);
    for (int w = 0; w < windowCount; ++w) {
        for (int i = 0; i < length; ++i) {
            const std::int64_t step = firsts[w] + i;
            const int record = static_cast<int>(statcal::RecordOfStep(step));
            const int position = statcal::PositionOfStep(step);
            const float expected = At(Block(series, record), series, seriesNumber, position);
            EXPECT_EQ(0, std::memcmp(&windows[w * length + i], &expected, 4)) << w << " " << i;
        }
    }
    // The step index file's evaporation, as 3 series, across records 2 and 3.
    const std::int32_t evaporation = 3, oneWindow = 1, first[1] = {2 * N - 1};
    std::vector<float> evap(length);
    extract(indexName.data(), &three, &evaporation, &oneWindow, first, &length, evap.data(), work.data(), &n, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(evap[0], StepsOf(2).Evaporation[N - 2]);
    EXPECT_EQ(evap[2], StepsOf(3).Evaporation[0]);
    // A window reaching past the file is a read failure.
    const std::int32_t late[1] = {3 * N - 2};
    extract(runoffName.data(), &seriesCount, &seriesNumber, &oneWindow, late, &length, evap.data(), work.data(), &n,
            &status);
    EXPECT_GT(status, 0);
}

TEST_F(StoreTest, ARecordWrittenAgainIsReplacedAndNothingIsTruncated)
{
    serstore::SeriesStore store;
    const auto steps = StepsOf(1);
    const serstore::StepData data{steps.Minutes, steps.Precipitation, steps.Evaporation};
    std::int32_t counter = 0;
    for (int record = 1; record <= 3; ++record) {
        ASSERT_EQ(store.WriteBlock(2, "TSRunoff2.da", "PPTEvapFile.da", N, counter, 2, Block(2, record), data),
                  serstore::StoreOk);
    }
    store.Close(2);
    // A second, shorter run over the same files (as the recharge files are written over): its
    // first record replaces record 1, records 2 and 3 of the first run stay.
    counter = 0;
    ASSERT_EQ(store.WriteBlock(2, "TSRunoff2.da", "PPTEvapFile.da", N, counter, 2, Block(2, 9), data),
              serstore::StoreOk);
    store.Close(2);
    EXPECT_EQ(fs::file_size("TSRunoff2.da"), 3u * 2 * N * 4);
    std::vector<float> buffer(2 * N);
    ASSERT_EQ(serfetch::FetchRecord("TSRunoff2.da", 2, 1, N, buffer), serfetch::FetchOk);
    EXPECT_EQ(buffer, Block(2, 9));
    ASSERT_EQ(serfetch::FetchRecord("TSRunoff2.da", 2, 3, N, buffer), serfetch::FetchOk);
    EXPECT_EQ(buffer, Block(2, 3));
    // Record counter passed back unchanged by the caller: a rewrite of record 2 in place.
    counter = 1;
    ASSERT_EQ(store.WriteBlock(2, "TSRunoff2.da", "PPTEvapFile.da", N, counter, 2, Block(2, 7), data),
              serstore::StoreOk);
    EXPECT_EQ(counter, 2);
    ASSERT_EQ(serfetch::FetchRecord("TSRunoff2.da", 2, 2, N, buffer), serfetch::FetchOk);
    EXPECT_EQ(buffer, Block(2, 7));
}

TEST_F(StoreTest, AUnitLeftOpenTakesTheNewSeriesCountOfAFileThatIsNotDeleted)
{
    // The recharge files survive between runs, and a run that stopped on a failure leaves its
    // units open. When the scenario has lost a subbasin since, the next run writes the kept file
    // with records of 2 series under the same unit and name: record 1 must read back as 2 series
    // (8 N bytes at offset 0), the old run's later bytes staying where they were.
    serstore::SeriesStore store;
    const auto steps = StepsOf(1);
    const serstore::StepData data{steps.Minutes, steps.Precipitation, steps.Evaporation};
    std::int32_t counter = 0;
    for (int record = 1; record <= 3; ++record) {
        ASSERT_EQ(store.WriteBlock(11, "TSGWRecharge1.da", "PPTEvapFile.da", N, counter, 3, Block(3, record), data),
                  serstore::StoreOk);
    }
    counter = 0;  // the unit is not closed: the next run starts over
    ASSERT_EQ(store.WriteBlock(11, "TSGWRecharge1.da", "PPTEvapFile.da", N, counter, 2, Block(2, 8), data),
              serstore::StoreOk);
    EXPECT_EQ(counter, 1);
    store.Close(11);
    EXPECT_EQ(fs::file_size("TSGWRecharge1.da"), 3u * 3 * N * 4);
    std::vector<float> buffer(2 * N);
    ASSERT_EQ(serfetch::FetchRecord("TSGWRecharge1.da", 2, 1, N, buffer), serfetch::FetchOk);
    EXPECT_EQ(buffer, Block(2, 8));
    // Bytes after the new record are untouched: read as a file of 1 series, record 3 (bytes
    // 8N..12N) still holds series 3 of the old record 1.
    statcal::SeriesFile raw;
    ASSERT_TRUE(raw.Open("TSGWRecharge1.da", statcal::FileMode::Read, 1));
    std::vector<float> third(N);
    ASSERT_TRUE(raw.ReadRecord(3, third));
    const auto old = Block(3, 1);
    EXPECT_EQ(third[5], At(old, 3, 3, 6));
}

TEST_F(StoreTest, AUnitFollowsItsFileWhenTheProgramDeletesItBetweenRuns)
{
    // A run that stopped on a failure leaves its units open; the next run deletes the work files
    // and writes them again under the same names. The store must write the new file, not the
    // deleted one it still holds open.
    serstore::SeriesStore store;
    const auto steps = StepsOf(1);
    const serstore::StepData data{steps.Minutes, steps.Precipitation, steps.Evaporation};
    std::int32_t counter = 0;
    ASSERT_EQ(store.WriteBlock(1, "TSRunoff1.da", "PPTEvapFile.da", N, counter, 1, Block(1, 1), data),
              serstore::StoreOk);
    fs::remove("TSRunoff1.da");
    fs::remove("PPTEvapFile.da");
    counter = 0;
    ASSERT_EQ(store.WriteBlock(1, "TSRunoff1.da", "PPTEvapFile.da", N, counter, 1, Block(1, 5), data),
              serstore::StoreOk);
    std::vector<float> buffer(N);
    ASSERT_EQ(serfetch::FetchRecord("TSRunoff1.da", 1, 1, N, buffer), serfetch::FetchOk);
    EXPECT_EQ(buffer, Block(1, 5));
    EXPECT_TRUE(fs::exists("PPTEvapFile.da"));

    // The export reader follows a replaced file the same way.
    serdump::RunoffReader reader;
    ASSERT_EQ(reader.ReadRecord("TSRunoff1.da", 1, 1, N, buffer), serdump::DumpOk);
    fs::remove("TSRunoff1.da");
    counter = 0;
    ASSERT_EQ(store.WriteBlock(1, "TSRunoff1.da", "PPTEvapFile.da", N, counter, 1, Block(1, 6), data),
              serstore::StoreOk);
    ASSERT_EQ(reader.ReadRecord("TSRunoff1.da", 1, 1, N, buffer), serdump::DumpOk);
    EXPECT_EQ(buffer, Block(1, 6));
}

TEST_F(StoreTest, FailuresAreStatusesAboveZero)
{
    serstore::SeriesStore store;
    const auto steps = StepsOf(1);
    const serstore::StepData data{steps.Minutes, steps.Precipitation, steps.Evaporation};
    const auto block = Block(2, 1);
    std::int32_t counter = 0;
    // A folder that does not exist, a series count the values do not fill, a negative counter.
    EXPECT_EQ(store.WriteBlock(1, "NoFolder/TSRunoff1.da", "PPTEvapFile.da", N, counter, 2, block, data),
              serstore::StoreSeriesOpen);
    EXPECT_EQ(store.WriteBlock(1, "TSRunoff1.da", "NoFolder/PPTEvapFile.da", N, counter, 2, block, data),
              serstore::StoreStepIndexOpen);
    EXPECT_EQ(store.WriteBlock(1, "TSRunoff1.da", "PPTEvapFile.da", N, counter, 3, block, data),
              serstore::StoreBadArguments);
    counter = -1;
    EXPECT_EQ(store.WriteBlock(1, "TSRunoff1.da", "PPTEvapFile.da", N, counter, 2, block, data),
              serstore::StoreBadArguments);
    EXPECT_EQ(store.Close(42), serstore::StoreUnitNotOpen);

    std::vector<float> buffer(2 * N);
    EXPECT_EQ(serfetch::FetchRecord("Missing.da", 2, 1, N, buffer), serfetch::FetchOpen);
    EXPECT_EQ(serfetch::FetchRecord("Missing.da", 2, 0, N, buffer), serfetch::FetchBadArguments);
    std::vector<float> windows(4);
    const std::int32_t firsts[2] = {1, 0};
    EXPECT_EQ(serdump::ExtractWindows("Missing.da", 2, 1, firsts, 2, windows, N), serdump::DumpBadArguments);
    EXPECT_EQ(serdump::ExtractWindows("Missing.da", 2, 3, {firsts, 1}, 2, windows, N), serdump::DumpBadArguments);
    EXPECT_EQ(serdump::ExtractWindows("Missing.da", 2, 1, {firsts, 1}, 2, windows, N), serdump::DumpOpen);
}

TEST_F(StoreTest, NamesInFieldsWithFolderSeparatorsAndWithoutTerminator)
{
    // A 60-character name has no terminator and is used whole; "\" separates folders.
    fs::create_directories("LinkDA");
    std::string name = "LinkDA\\";
    name += std::string(60 - name.size() - 3, 'x') + ".da";
    ASSERT_EQ(name.size(), 60u);
    char field[64];
    std::memcpy(field, name.data(), 60);
    std::memcpy(field + 60, "JUNK", 4);
    auto* store = libbind::Bind<StoreFace>("Serstore", "SERSTOREVTS");
    const auto index = statcal::FileNameField("PPTEvapFile.da");
    const std::int16_t unit = 3, one = 1;
    const std::int32_t n = N;
    std::int32_t counter = 0, status = -1;
    const auto block = Block(1, 1);
    const auto steps = StepsOf(1);
    store(&unit, field, index.data(), &n, &counter, &one, block.data(), steps.Minutes.data(),
          steps.Precipitation.data(), steps.Evaporation.data(), &status);
    EXPECT_EQ(status, 0);
    std::replace(name.begin(), name.end(), '\\', '/');
    EXPECT_TRUE(fs::exists(name));
    std::int16_t closeStatus;
    libbind::Bind<CloseFace>("Serstore", "TSSCLOSE")(&unit, &closeStatus);
}

}  // namespace
