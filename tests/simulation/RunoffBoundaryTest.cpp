// The step rules across the boundaries of a long run, against values worked out from the
// climate rows alone: the record boundary of the series files (steps 10,000 and 10,001),
// the chunks in which the climate tables are read, a leap day, and for a compressed
// record the expansion of more than one record.
#include "SimulationFixture.h"

#include "simulation/RunoffDriver.h"

#include "platform/db/Database.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace rainmere::simtest {
namespace {

// Depth of 15-minute record r (0-based) and evaporation of day d: patterns whose
// periods do not divide the block length, so a step taken from the wrong rows shows.
float Depth15(int r)
{
    return static_cast<float>(r % 97 + 1) * 0.001f;
}
float DayEvap(int d)
{
    return static_cast<float>(d % 7 + 1) * 0.01f;
}

std::vector<ClimateRow> DailyRows(double start, int days)
{
    std::vector<ClimateRow> rows;
    for (int d = 0; d <= days; ++d)
        rows.push_back({start + d, DayEvap(d), 0});
    return rows;
}

TEST(RunoffBoundary, FixedStepRunOverTwoRecordsAndALeapDay)
{
    const double start = Ole(2003, 10, 1);
    const int steps = 10010;  // 60-minute steps: 417 days, through 29 February 2004
    std::vector<ClimateRow> precip;
    for (int r = 0; r <= 4 * steps; ++r)
        precip.push_back({start + r * 15 / 1440.0, r < 4 * steps ? Depth15(r) : 0.0f, 0});
    SmallRegion region(fs::path(testing::TempDir()) / "boundary_fixed", precip, DailyRows(start, steps / 24 + 2),
                       false);
    ProjectSettings& s = region.project.Settings;
    s.DateEnd = start + steps / 24.0;
    s.PrecipScaleFactor = 1.25f;
    AddSubbasin(region.project, 1, {1.0f}, {0.5f});
    AddSubbasin(region.project, 2, {0, 1.0f}, {});
    AddSubbasin(region.project, 2, {0, 0, 2.0f}, {0.25f});

    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoff(60, flag);
    ASSERT_EQ(flag, 0);
    const auto& v = driver.RunValues();
    EXPECT_EQ(v.SimStepCount, steps);
    EXPECT_EQ(v.TSBlockCount, 2);

    // Step i takes record 0 (i = 1) or records 4(i-2)+1 .. 4(i-1); it ends at i hours, so
    // its evaporation is that of day floor(i / 24), a step ending at midnight taking the
    // day that begins then.
    const StepData d = ReadStepData(region.work / v.PPTEvapFileName, 20000);
    for (int i = 1; i <= 20000; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        if (i > steps) {
            ASSERT_EQ(d.minutes[at], 0) << "padding " << i;
            ASSERT_EQ(d.precip[at], 0.0f) << "padding " << i;
            ASSERT_EQ(d.evap[at], 0.0f) << "padding " << i;
            continue;
        }
        double p = 0;
        if (i == 1)
            p = 1.25 * Depth15(0);
        else
            for (int r = 4 * (i - 2) + 1; r <= 4 * (i - 1); ++r)
                p += 1.25 * Depth15(r);
        const double pet = DayEvap(i / 24) * 0.75 / 24.0;
        ASSERT_EQ(d.minutes[at], 60) << "step " << i;
        ASSERT_NEAR(d.precip[at], p, 1e-6) << "step " << i;
        ASSERT_NEAR(d.evap[at], pet, 1e-7) << "step " << i;
    }

    // The flows of the steps on both sides of the record boundary sit in their records.
    const StepData run = ReadStepData(region.work / v.PPTEvapFileName, steps);
    const PerviousReplay t1 = ReplayPervious(s, 1, {0.05f, 0, 0.15f, 0, 4.0f, 0.5f, 0}, run, true);
    const ImperviousReplay i1 = ReplayImpervious(s, 1, {0.02f, 0.0f}, run, true);
    const auto q = ReadSeries(region.work / "TSRunoff1.da", 1, 1, steps);
    const double cf = 43560.0 / 12.0 / 3600.0;
    int wet = 0;
    for (int i = 9990; i < steps; ++i) {
        const double e = cf * (double(t1.suro[i]) + t1.ifwo[i] + t1.agwo[i] + 0.5 * double(i1.suro[i]));
        EXPECT_NEAR(q[static_cast<std::size_t>(i)], e, 1e-5 * e + 1e-9) << "step " << i + 1;
        if (i1.suro[i] > 0)
            ++wet;
    }
    EXPECT_GT(wet, 0);

    // One full block: the bar steps to the year in which step 10,000 ends
    // (20 November 2004, 366 days after 1 October 2003 with the leap day), once per scenario.
    EXPECT_EQ(region.progress.values, (std::vector<int>{2004, 2004}));
}

TEST(RunoffBoundary, CompressedRunOverTwoRecordsExpandsWhole)
{
    const double start = Ole(2003, 10, 1);
    const int records = 10003;  // hourly records, each a step of its own at a 15-minute base step
    auto depth = [](int i) { return static_cast<float>(i % 89 + 1) * 0.002f; };
    std::vector<ClimateRow> precip;
    for (int i = 1; i <= records; ++i)
        precip.push_back({start + i / 24.0, depth(i), 60});
    SmallRegion region(fs::path(testing::TempDir()) / "boundary_vts", precip, DailyRows(start, records / 24 + 2), true);
    ProjectSettings& s = region.project.Settings;
    s.DateStart = start;
    s.PrecipDateStart = start;
    s.PrecipScaleFactor = 1.5f;
    AddSubbasin(region.project, 1, {1.0f}, {0.5f});
    AddSubbasin(region.project, 2, {0, 0, 2.0f}, {0.25f});

    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoff(15, flag);
    ASSERT_EQ(flag, 0);
    const auto& v = driver.RunValues();
    EXPECT_EQ(v.SimStepCount, records);
    EXPECT_EQ(v.TSBlockCount, 2);
    EXPECT_EQ(v.ExpandedStepCount, 4 * records);
    EXPECT_EQ(v.ExpandedBlockCount, 5);

    const StepData d = ReadStepData(region.work / v.PPTEvapFileName, records);
    for (int i : {1, 9999, 10000, 10001, 10003}) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        EXPECT_EQ(d.minutes[at], 60) << i;
        EXPECT_NEAR(d.precip[at], 1.5 * depth(i), 1e-6) << i;
        EXPECT_NEAR(d.evap[at], DayEvap(i / 24) * 0.75 / 24.0, 1e-7) << i;
    }
    // The expanded step index: base step b lies in record ceil(b / 4) and holds a quarter
    // of its depths.
    const StepData x = ReadStepData(region.work / "PPTEvapFile.da", 4 * records);
    for (int b : {1, 4, 5, 39996, 39997, 40000, 40001, 40004, 40005, 4 * records}) {
        const std::size_t at = static_cast<std::size_t>(b - 1);
        const int i = (b + 3) / 4;
        EXPECT_EQ(x.minutes[at], 15) << b;
        EXPECT_NEAR(x.precip[at], 1.5 * depth(i) / 4.0, 1e-6) << b;
        EXPECT_NEAR(x.evap[at], DayEvap(i / 24) * 0.75 / 24.0 / 4.0, 1e-7) << b;
    }
}

// The generated compressed station over two water years from 1 October 1960: every
// water year starts on a record boundary, so a record ends exactly at the start of the
// run. The steps are the table's records that end after the start, up to the end,
// counted and summed here from the table itself.
TEST(RunoffBoundary, GeneratedCompressedStationFromALaterWaterYear)
{
    GeneratedRegion region("boundary_station");
    const fs::path& work = region.work;
    Project& project = region.project;
    prompt::ScriptedPrompter& prompter = region.prompter;
    ASSERT_TRUE(prompter.Messages().empty());
    ProjectSettings& s = project.Settings;
    s.PrecipTSTable = "PrecipSynBrackwaterComp";
    s.Compression = 2;
    s.PrecipDateStart = Ole(1948, 10, 1);
    s.PrecipDateEnd = Ole(2009, 10, 1);
    s.PrecipScaleFactor = 1.0f;
    s.DateStart = Ole(1960, 10, 1);
    s.DateEnd = Ole(1962, 10, 1);
    ASSERT_LE(s.EvapDateStart, s.DateStart);
    ASSERT_GE(s.EvapDateEnd, s.DateEnd);

    const std::int64_t start = std::llround(s.DateStart * 1440.0), end = std::llround(s.DateEnd * 1440.0);
    std::int64_t records = 0, minutes = 0, endingAtStart = 0;
    double depth = 0;
    {
        db::Database database = db::Database::Open(fs::path(s.ProgramFolder) / s.RegionsDBName, db::Mode::ReadOnly);
        db::Recordset rs = database.OpenRecordset(s.PrecipTSTable);
        rs.SetIndex("DateTime");
        const int date = rs.FieldIndex("DateTime"), precip = rs.FieldIndex("Precip"), ts = rs.FieldIndex("TS");
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const std::int64_t m = std::llround(rs.Field(date).AsDate() * 1440.0);
            if (m == start)
                ++endingAtStart;
            if (m <= start || m > end)
                continue;
            ++records;
            minutes += rs.Field(ts).AsLong();
            depth += rs.Field(precip).AsSingle();
        }
    }
    ASSERT_EQ(endingAtStart, 1);
    ASSERT_EQ(minutes, end - start);

    AddSubbasin(project, 1, {1.0f}, {});
    AddSubbasin(project, 2, {1.0f}, {1.0f});
    RecordingProgress progress;
    simulation::RunoffDriver driver(project, prompter, progress);
    std::int32_t flag = -1;
    driver.ComputeRunoff(60, flag);
    ASSERT_EQ(flag, 0) << (prompter.Messages().empty() ? "" : prompter.Messages()[0].text);
    const auto& v = driver.RunValues();
    EXPECT_EQ(v.SimStepCount, records);
    EXPECT_EQ(v.ExpandedStepCount, 730 * 24);  // 1961 and 1962 have no 29 February
    const StepData d = ReadStepData(work / v.PPTEvapFileName, v.SimStepCount);
    std::int64_t stepMinutes = 0;
    double stepDepth = 0;
    for (std::size_t i = 0; i < d.minutes.size(); ++i) {
        stepMinutes += d.minutes[i];
        stepDepth += d.precip[i];
    }
    EXPECT_EQ(stepMinutes, end - start);
    EXPECT_NEAR(stepDepth, depth, 1e-6 * depth);
    EXPECT_GT(depth, 40.0);  // two years of rain
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The recharge files of an earlier, longer and wetter run are written over and cut to this
// run's records: each holds what a run into an empty folder writes, byte for byte. A file that
// has another name as well (a hard link) is not written through: the other name keeps the
// earlier run's bytes.
TEST(RunoffBoundary, RechargeFilesOfALongerRunHoldOnlyThisRunsRecords)
{
    const double start = Ole(2004, 10, 1);
    std::vector<ClimateRow> precip;
    for (int h = 0; h <= 24 * 5; ++h)
        precip.push_back({start + h / 24.0, h % 24 >= 6 && h % 24 < 9 ? 0.2f : 0.0f, 0});
    SmallRegion region(fs::path(testing::TempDir()) / "recharge-over", precip, DailyRows(start, 6), false);
    Project& project = region.project;
    project.Settings.TSBlockLength = 24;
    AddSubbasin(project, 1, {1.0f, 0.5f}, {});
    AddSubbasin(project, 2, {0.0f, 2.0f}, {0.5f});
    simulation::RunoffDriver driver(project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoff(60, flag);
    ASSERT_EQ(flag, 0);
    const fs::path pre = region.work / "TSGWRecharge1.da", post = region.work / "TSGWRecharge2.da";
    const std::string longPost = Bytes(post);
    ASSERT_EQ(longPost.size(), 5u * 4 * 24);  // 120 steps: five full records
    fs::create_hard_link(post, region.work / "Kept.da");

    project.Settings.DateEnd = start + 2.0;
    project.Settings.PrecipScaleFactor = 1.5f;  // every record differs from the earlier run's
    driver.ComputeRunoff(60, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(driver.RunValues().TSBlockCount, 2);
    const std::string shortPre = Bytes(pre), shortPost = Bytes(post);
    EXPECT_EQ(Bytes(region.work / "Kept.da"), longPost);

    fs::remove_all(region.work);
    fs::create_directories(region.work);
    driver.ComputeRunoff(60, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(shortPre.size(), 2u * 4 * 24);
    EXPECT_TRUE(shortPre == Bytes(pre));
    EXPECT_TRUE(shortPost == Bytes(post));
}

}  // namespace
}  // namespace rainmere::simtest
