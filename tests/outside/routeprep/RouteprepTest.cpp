// Routeprep: link work files created over the run's steps and filled with subbasin runoff.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Routeprep.h"
#include "RouteprepFace.h"
#include "SeriesFile.h"
#include "Serstore.h"
#include "platform/libbind/LibraryBinder.h"

namespace {

namespace fs = std::filesystem;
using namespace rainmere;

constexpr std::int32_t N = statcal::SeriesBlockLength;

using RouteprepFace = routeprep::RouteprepFunction;

class RouteprepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        folder_ = fs::path(::testing::TempDir()) / ("routeprep-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "LinkDA");
        fs::current_path(folder_);
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    // A runoff file of 3 subbasins and 2 records: subbasin s, step t carries s * 1000 + t / 8.
    static void WriteRunoff(const std::string& path)
    {
        statcal::SeriesFile f;
        ASSERT_TRUE(f.Open(path, statcal::FileMode::Create, 3));
        std::vector<float> record(3 * N);
        for (int k = 1; k <= 2; ++k) {
            for (int s = 1; s <= 3; ++s) {
                for (int p = 1; p <= N; ++p) {
                    record[(s - 1) * N + p - 1] = RunoffValue(s, (k - 1) * N + p);
                }
            }
            ASSERT_TRUE(f.WriteRecord(k, record));
        }
    }
    static float RunoffValue(int s, int t) { return static_cast<float>(s * 1000 + t / 8.0); }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path previous_;
    fs::path folder_;
};

TEST_F(RouteprepTest, CreateCoversTheStepsAndAddSumsTheSubbasinsIntoTheInflow)
{
    WriteRunoff("TSRunoff1.da");
    auto* routeprep = libbind::Bind<RouteprepFace>("Routeprep", "Routeprep");
    const auto runoff = statcal::FileNameField("TSRunoff1.da");
    const auto link = statcal::FileNameField("LinkDA\\Scn1Lnk2.da");
    const std::int32_t create = 1, add = 0, one = 1, three = 3, n = N;
    const std::int32_t steps = N + 5;  // two records
    std::vector<float> work(N);
    std::int32_t status = -1;
    routeprep(runoff.data(), link.data(), &create, &one, &three, &steps, work.data(), &n, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(fs::file_size("LinkDA/Scn1Lnk2.da"), 2u * 7 * N * 4);
    // Subbasins 1 and 3 drain to the link.
    std::vector<float> subbasinWork(3 * N);
    for (const std::int32_t series : {1, 3}) {
        routeprep(runoff.data(), link.data(), &add, &series, &three, &steps, subbasinWork.data(), &n, &status);
        ASSERT_EQ(status, 0);
    }
    statcal::SeriesFile f;
    ASSERT_TRUE(f.Open("LinkDA/Scn1Lnk2.da", statcal::FileMode::Read, 7));
    std::vector<float> record(7 * N);
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(f.ReadRecord(k, record));
        for (int p : {1, 2, N / 2, N}) {
            const int t = (k - 1) * N + p;
            EXPECT_EQ(record[p - 1], RunoffValue(1, t) + RunoffValue(3, t)) << t;
            for (int s = 2; s <= 7; ++s)
                EXPECT_EQ(record[(s - 1) * N + p - 1], 0.0f);
        }
    }
}

TEST_F(RouteprepTest, ReadsTheRunoffFileTheStoreWrites)
{
    // The driver hands the store blocks with the subbasin index fastest; the link set-up reads the
    // subbasin's column of the file the store wrote.
    serstore::SeriesStore store;
    std::vector<float> block(2 * N);
    std::vector<std::int32_t> minutes(N, 15);
    std::vector<float> zeros(N, 0.0f);
    std::int32_t counter = 0;
    for (int k = 1; k <= 2; ++k) {
        for (int p = 1; p <= N; ++p) {
            block[(p - 1) * 2] = RunoffValue(1, (k - 1) * N + p);
            block[(p - 1) * 2 + 1] = RunoffValue(2, (k - 1) * N + p);
        }
        ASSERT_EQ(store.WriteBlock(1, "TSRunoff1.da", "PPTEvapFile.da", N, counter, 2, block, {minutes, zeros, zeros}),
                  serstore::StoreOk);
    }
    store.Close(1);
    ASSERT_EQ(routeprep::CreateLinkFile("LinkDA/Scn1Lnk1.da", 2 * N - 3, N), routeprep::RouteprepOk);
    ASSERT_EQ(routeprep::AddRunoffToLink("TSRunoff1.da", "LinkDA/Scn1Lnk1.da", 2, 2, 2 * N - 3, N),
              routeprep::RouteprepOk);
    statcal::SeriesFile f;
    ASSERT_TRUE(f.Open("LinkDA/Scn1Lnk1.da", statcal::FileMode::Read, 7));
    std::vector<float> record(7 * N);
    ASSERT_TRUE(f.ReadRecord(2, record));
    EXPECT_EQ(record[0], RunoffValue(2, N + 1));
    EXPECT_EQ(record[N - 4], RunoffValue(2, 2 * N - 3));
}

TEST_F(RouteprepTest, ShortRunsAndFailures)
{
    // A run of one step (step count 0 after the driver's "less one") still gets one record.
    EXPECT_EQ(routeprep::LinkRecordCount(0, N), 1);
    EXPECT_EQ(routeprep::LinkRecordCount(N, N), 1);
    EXPECT_EQ(routeprep::LinkRecordCount(N + 1, N), 2);
    ASSERT_EQ(routeprep::CreateLinkFile("LinkDA/Dummy.da", 0, N), routeprep::RouteprepOk);
    EXPECT_EQ(fs::file_size("LinkDA/Dummy.da"), 7u * N * 4);
    // Create replaces a longer file.
    ASSERT_EQ(routeprep::CreateLinkFile("LinkDA/Dummy.da", 3 * N, N), routeprep::RouteprepOk);
    ASSERT_EQ(routeprep::CreateLinkFile("LinkDA/Dummy.da", 10, N), routeprep::RouteprepOk);
    EXPECT_EQ(fs::file_size("LinkDA/Dummy.da"), 7u * N * 4);

    WriteRunoff("TSRunoff1.da");
    EXPECT_EQ(routeprep::AddRunoffToLink("Missing.da", "LinkDA/Dummy.da", 1, 3, 10, N), routeprep::RouteprepRunoffOpen);
    EXPECT_EQ(routeprep::AddRunoffToLink("TSRunoff1.da", "LinkDA/Missing.da", 1, 3, 10, N),
              routeprep::RouteprepLinkOpen);
    EXPECT_FALSE(fs::exists("LinkDA/Missing.da"));
    EXPECT_EQ(routeprep::AddRunoffToLink("TSRunoff1.da", "LinkDA/Dummy.da", 4, 3, 10, N),
              routeprep::RouteprepBadArguments);
    // The runoff file holds 2 records; a run of 3 records cannot be filled.
    ASSERT_EQ(routeprep::CreateLinkFile("LinkDA/Long.da", 3 * N, N), routeprep::RouteprepOk);
    EXPECT_EQ(routeprep::AddRunoffToLink("TSRunoff1.da", "LinkDA/Long.da", 1, 3, 3 * N, N),
              routeprep::RouteprepRunoffRead);
    EXPECT_EQ(routeprep::CreateLinkFile("NoFolder/Link.da", 10, N), routeprep::RouteprepLinkOpen);
}

TEST_F(RouteprepTest, SeveralLinksInPartsOfTheRecordGetTheBytesOfCreateAndAdds)
{
    WriteRunoff("TSRunoff1.da");
    const std::int32_t steps = N + 5;  // two records
    // One link at a time: the template, then link 1 with subbasins 1 and 3, link 2 with 2.
    for (const char* name : {"LinkDA/Dummy.da", "LinkDA/Scn1Lnk1.da", "LinkDA/Scn1Lnk2.da"})
        ASSERT_EQ(routeprep::CreateLinkFile(name, steps, N), routeprep::RouteprepOk);
    for (const auto& [link, series] :
         {std::pair{"LinkDA/Scn1Lnk1.da", 1}, {"LinkDA/Scn1Lnk1.da", 3}, std::pair{"LinkDA/Scn1Lnk2.da", 2}})
        ASSERT_EQ(routeprep::AddRunoffToLink("TSRunoff1.da", link, series, 3, steps, N), routeprep::RouteprepOk);

    // All at once through the library, over longer files of other bytes, the second record
    // first.
    const std::vector<std::string> names{"LinkDA/Sink.da", "LinkDA/A.da", "LinkDA/B.da"};
    for (const std::string& name : names)
        std::ofstream(name, std::ios::binary) << std::string(3 * 7 * N * 4, '\x7f');
    auto* links = libbind::Bind<routeprep::RouteprepLinksFunction>("Routeprep", "RouteprepLinks");
    const auto runoff = statcal::FileNameField("TSRunoff1.da");
    std::string fields;
    for (const char* name : {"LinkDA\\Sink.da", "LinkDA\\A.da", "LinkDA\\B.da"}) {
        const auto field = statcal::FileNameField(name);
        fields.append(field.data(), field.size());
    }
    const std::int32_t files = 3, adds[] = {2, 1, 2, 3, 3, 2}, addCount = 3, series = 3, n = N;
    for (const std::int32_t record : {2, 1}) {
        std::int32_t status = -1;
        links(runoff.data(), fields.data(), &files, adds, &addCount, &series, &steps, &record, &record, &n, &status);
        ASSERT_EQ(status, 0) << record;
    }
    EXPECT_EQ(Bytes("LinkDA/Sink.da"), Bytes("LinkDA/Dummy.da"));
    EXPECT_EQ(Bytes("LinkDA/A.da"), Bytes("LinkDA/Scn1Lnk1.da"));
    EXPECT_EQ(Bytes("LinkDA/B.da"), Bytes("LinkDA/Scn1Lnk2.da"));
    EXPECT_EQ(fs::file_size("LinkDA/A.da"), 2u * 7 * N * 4);
    statcal::SeriesFile f;
    ASSERT_TRUE(f.Open("LinkDA/A.da", statcal::FileMode::Read, 7));
    std::vector<float> record(7 * N);
    ASSERT_TRUE(f.ReadRecord(2, record));
    EXPECT_EQ(record[4], RunoffValue(1, N + 5) + RunoffValue(3, N + 5));
    EXPECT_EQ(record[N + 4], 0.0f);

    // Failures: a series the runoff file lacks, a missing runoff file, records beyond it; a
    // set-up without adds (the template alone) needs no runoff file.
    const std::vector<std::string> one{"LinkDA/C.da"};
    const routeprep::LinkInflow fourth[] = {{0, 4}}, first[] = {{0, 1}};
    EXPECT_EQ(routeprep::SetUpLinkRecords("TSRunoff1.da", one, fourth, 3, steps, N, 1, 2),
              routeprep::RouteprepBadArguments);
    EXPECT_EQ(routeprep::SetUpLinkRecords("Missing.da", one, first, 3, steps, N, 1, 2), routeprep::RouteprepRunoffOpen);
    EXPECT_EQ(routeprep::SetUpLinkRecords("TSRunoff1.da", one, first, 3, 3 * N, N, 1, 3),
              routeprep::RouteprepRunoffRead);
    EXPECT_EQ(routeprep::SetUpLinkRecords("Missing.da", one, {}, 3, steps, N, 1, 2), routeprep::RouteprepOk);
    EXPECT_EQ(fs::file_size("LinkDA/C.da"), 2u * 7 * N * 4);
}

}  // namespace
