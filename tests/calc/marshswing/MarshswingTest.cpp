// Wetland flow impact over a record with leap days: daily and monthly means from
// series whose every step is known, 29 February left out, the month of the steps
// that end at midnight, and the changes.
#include "Marshswing.h"
#include "StatsTestSeries.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace rainmere;
using statstest::Calendar;

namespace {

struct Record {
    std::vector<float> pre;
    std::vector<float> post;
};

// Ten water years (2001 to 2010, leap days in 2004 and 2008) of hourly steps:
// 1 cfs everywhere, 0 predeveloped on 5 October, 1000 on every 29 February, and
// post-developed flow doubled in October.
Record TenYears(const Calendar& cal)
{
    using namespace std::chrono;
    Record r;
    const std::size_t steps = static_cast<std::size_t>(cal.StepsOfWaterYears(10));
    r.pre.assign(steps, 1.0f);
    r.post.assign(steps, 1.0f);
    for (std::size_t i = 0; i < steps; ++i) {
        // The hour that step i + 1 covers begins i hours after the start.
        const sys_days day = cal.Start() + days{static_cast<int>(i / 24)};
        const year_month_day date{day};
        if (date.month() == February && date.day() == std::chrono::day{29})
            r.pre[i] = r.post[i] = 1000.0f;
        if (date.month() == October)
            r.post[i] = 2.0f;
        if (date.month() == October && date.day() == std::chrono::day{5})
            r.pre[i] = 0.0f;
    }
    return r;
}

TEST(Marshswing, MeansOverARecordWithLeapDays)
{
    const Calendar cal{2001, 60};
    const Record rec = TenYears(cal);
    ASSERT_EQ(rec.pre.size(), 87648u);  // 3,652 days
    // The record alone, and as a run that starts on 1 February 2000 with 500 cfs in the
    // 243 days before 1 October: the same means.
    for (const int32_t leadDays : {0, 243}) {
        SCOPED_TRACE(leadDays);
        const statstest::EarlyFile f{cal, leadDays};
        std::vector<float> pre(static_cast<std::size_t>(f.FirstStep() - 1), 500.0f), post = pre;
        pre.insert(pre.end(), rec.pre.begin(), rec.pre.end());
        post.insert(post.end(), rec.post.begin(), rec.post.end());
        const std::string prePath = statstest::TestFile("pre.da");
        const std::string postPath = statstest::TestFile("post.da");
        statstest::WriteSeries(prePath, std::vector<std::vector<float>>(7, pre));
        statstest::WriteSeries(postPath, {post, post, post, post, post, post, post});
        const statcal::SeriesFile preFile = statstest::OpenSeries(prePath, 7);
        const statcal::SeriesFile postFile = statstest::OpenSeries(postPath, 7);
        std::vector<float> preBuffer(preFile.RecordValues()), postBuffer(postFile.RecordValues());
        marshswing::WetlandInput in;
        in.firstWaterYear = 2001;
        in.firstStep = f.FirstStep();
        in.stepCount = static_cast<int64_t>(rec.pre.size());
        in.preSeries = 1;
        in.postSeries = 2;
        in.stepMinutes = 60;
        marshswing::WetlandResult r;
        ASSERT_EQ(marshswing::WetlandHydroperiod(preFile, postFile, in, preBuffer, postBuffer, r), 0);
        EXPECT_EQ(r.years, 10);

        // Days of the water year: each gets its 24 hourly steps, the step that ends at
        // midnight included; 29 February reaches no day. Day 5 is 5 October (0 cfs).
        for (int d = 1; d <= 365; ++d) {
            SCOPED_TRACE(d);
            EXPECT_NEAR(r.dailyPre[d - 1], d == 5 ? 0.0f : 1.0f, 1e-5);
        }
        // October in the post-developed series: the first step of 1 October ends at
        // 01:00 and is October's; 31 October's last step ends on 1 November at 00:00.
        EXPECT_NEAR(r.dailyPost[0], 2.0f, 1e-5);
        EXPECT_NEAR(r.dailyPost[30], 2.0f, 1e-5);
        EXPECT_NEAR(r.dailyPost[31], 1.0f, 1e-5);
        EXPECT_NEAR(r.dailyChange[0], 1.0f, 1e-5);
        EXPECT_EQ(r.dailyChange[4], marshswing::NoChange);  // predeveloped mean 0
        EXPECT_NEAR(r.dailyChange[100], 0.0f, 1e-5);

        // Months: February holds 28 days a year, none of the 1000 cfs; the step that
        // ends at 00:00 on 1 January stays in January, so January has one step more
        // and December one less.
        const float hoursJanuary = 31 * 24;
        EXPECT_NEAR(r.monthlyPre[1], 1.0f, 1e-4);
        EXPECT_NEAR(r.monthlyPre[0], (hoursJanuary + 1) / hoursJanuary, 1e-4);
        EXPECT_NEAR(r.monthlyPre[11], (hoursJanuary - 1) / hoursJanuary, 1e-4);
        EXPECT_NEAR(r.monthlyPost[9], 2.0f, 1e-4);
        EXPECT_NEAR(r.monthlyPre[9], 720.0f / 744.0f, 1e-4);
        EXPECT_NEAR(r.monthlyChange[9], 2.0f * 744.0f / 720.0f - 1.0f, 1e-4);
        EXPECT_NEAR(r.monthlyChange[5], 0.0f, 1e-5);
    }
}

TEST(Marshswing, ALastYearCutShortAddsNothingToTheMeans)
{
    // Two water years of 1 cfs before and 2 cfs after development, then 100 days of a run
    // cut short at 7 cfs: the means are those of the two complete years.
    const Calendar cal{2001, 60};
    const std::size_t complete = static_cast<std::size_t>(cal.StepsOfWaterYears(2));
    std::vector<float> pre(complete, 1.0f), post(complete, 2.0f);
    pre.resize(complete + 100 * 24, 7.0f);
    post.resize(complete + 100 * 24, 7.0f);
    const std::string prePath = statstest::TestFile("pre.da");
    const std::string postPath = statstest::TestFile("post.da");
    statstest::WriteSeries(prePath, std::vector<std::vector<float>>(7, pre));
    statstest::WriteSeries(postPath, std::vector<std::vector<float>>(7, post));
    const statcal::SeriesFile preFile = statstest::OpenSeries(prePath, 7);
    const statcal::SeriesFile postFile = statstest::OpenSeries(postPath, 7);
    std::vector<float> a(preFile.RecordValues()), b(postFile.RecordValues());
    marshswing::WetlandInput in;
    in.firstWaterYear = 2001;
    in.stepCount = static_cast<int64_t>(pre.size());
    in.stepMinutes = 60;
    marshswing::WetlandResult r;
    ASSERT_EQ(marshswing::WetlandHydroperiod(preFile, postFile, in, a, b, r), 0);
    EXPECT_EQ(r.years, 2);
    for (const int d : {1, 50, 100, 101, 365}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(r.dailyPre[d - 1], 1.0f, 1e-5);
        EXPECT_NEAR(r.dailyPost[d - 1], 2.0f, 1e-5);
        EXPECT_NEAR(r.dailyChange[d - 1], 1.0f, 1e-5);
    }
    EXPECT_NEAR(r.monthlyPre[9], 1.0f, 1e-5);                      // October, in the cut year too
    EXPECT_NEAR(r.monthlyPost[11], 2.0f * 743.0f / 744.0f, 1e-5);  // December less its last step
}

TEST(Marshswing, ZeroPredevelopedMeanAndShortRuns)
{
    const Calendar cal{2001, 60};
    const std::size_t steps = static_cast<std::size_t>(cal.StepsOfWaterYears(1));
    const std::string path = statstest::TestFile("zero.da");
    statstest::WriteSeries(path, std::vector<std::vector<float>>(7, std::vector<float>(steps, 0.0f)));
    const statcal::SeriesFile file = statstest::OpenSeries(path, 7);
    std::vector<float> a(file.RecordValues()), b(file.RecordValues());
    marshswing::WetlandInput in;
    in.firstWaterYear = 2001;
    in.stepCount = static_cast<int64_t>(steps);
    in.stepMinutes = 60;
    marshswing::WetlandResult r;
    EXPECT_EQ(marshswing::WetlandHydroperiod(file, file, in, a, b, r), 0);
    EXPECT_EQ(r.years, 1);
    EXPECT_EQ(r.dailyChange[10], marshswing::NoChange);
    EXPECT_EQ(r.monthlyChange[3], marshswing::NoChange);

    // Less than a year: no complete year, means 0 rather than a division by 0.
    in.stepCount = 24 * 200;
    EXPECT_EQ(marshswing::WetlandHydroperiod(file, file, in, a, b, r), 0);
    EXPECT_EQ(r.years, 0);
    EXPECT_EQ(r.dailyPre[3], 0.0f);
    EXPECT_EQ(r.monthlyChange[0], marshswing::NoChange);

    // A step count that fills its last record reads exactly that record.
    in.stepCount = 10000;
    EXPECT_EQ(marshswing::WetlandHydroperiod(file, file, in, a, b, r), 0);
    in.stepCount = 10001;
    EXPECT_EQ(marshswing::WetlandHydroperiod(file, file, in, a, b, r), marshswing::ReadError);
    // A step count beyond the file's records: 411.
    in.stepCount = static_cast<int64_t>(steps) + 20000;
    EXPECT_EQ(marshswing::WetlandHydroperiod(file, file, in, a, b, r), marshswing::ReadError);
}

// Mended: a flow that is no finite number entered the sums, and every mean of its day
// and month came out as no number with status 0. Every non-finite flow of a step that is
// counted fails with the I/O status, in either file.
TEST(Marshswing, NonFiniteFlowsFail)
{
    const std::vector<float> flow(static_cast<std::size_t>(statstest::NonFiniteSeriesSteps), 2.0f);
    auto run = [](const std::vector<float>& pre, const std::vector<float>& post) {
        const std::string prePath = statstest::TestFile("pre.da");
        const std::string postPath = statstest::TestFile("post.da");
        statstest::WriteSeries(prePath, {pre});
        statstest::WriteSeries(postPath, {post});
        const statcal::SeriesFile preFile = statstest::OpenSeries(prePath, 1);
        const statcal::SeriesFile postFile = statstest::OpenSeries(postPath, 1);
        std::vector<float> a(preFile.RecordValues()), b(postFile.RecordValues());
        marshswing::WetlandInput in;
        in.firstWaterYear = 2001;
        in.stepCount = statstest::NonFiniteSeriesSteps;
        in.stepMinutes = 60;
        marshswing::WetlandResult r;
        return marshswing::WetlandHydroperiod(preFile, postFile, in, a, b, r);
    };
    ASSERT_EQ(run(flow, flow), 0);
    for (const statstest::NonFiniteCase& c : statstest::NonFiniteCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(statstest::WithNonFinite(flow, c), flow), marshswing::ReadError);
        EXPECT_EQ(run(flow, statstest::WithNonFinite(flow, c)), marshswing::ReadError);
    }
}

TEST(MarshswingFace, RunsThroughTheLibraryAsTheProgramBindsIt)
{
    const Calendar cal{2001, 60};
    const std::size_t steps = static_cast<std::size_t>(cal.StepsOfWaterYears(1));
    const std::string name = statstest::RelativeTestFile("wetland_face.da");
    // A day of 9 cfs before 1 October 2000 is not read.
    std::vector<float> flow(24, 9.0f);
    flow.resize(24 + steps, 3.0f);
    statstest::WriteSeries(name, std::vector<std::vector<float>>(7, flow));
    auto* face =
        libbind::Bind<void(const char*, const char*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                           int32_t*, int32_t*, float*, float*, float*, float*, float*, float*, int32_t*, int32_t*)>(
            "Marshswing", "WetlandHyd");
    auto field = statstest::NameField(name);
    const std::string missing = "statstest_missing.da";
    int32_t fwy = 2001, first = 25, count = static_cast<int32_t>(steps), s1 = 7, c1 = 1, s2 = 7, c2 = 2, minutes = 60;
    int32_t blockLength = 10000, status = -1;
    std::vector<float> dPre(365, -5), dPost(365), dChange(365), mPre(12), mPost(12), mChange(12);
    face(field.data(), field.data(), &fwy, &first, &count, &s1, &c1, &s2, &c2, &minutes, dPre.data(), dPost.data(),
         dChange.data(), mPre.data(), mPost.data(), mChange.data(), &blockLength, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(dPre[0], 3.0f, 1e-5);
    EXPECT_NEAR(dPre[200], 3.0f, 1e-5);
    EXPECT_NEAR(mPost[6], 3.0f, 1e-4);
    EXPECT_NEAR(dChange[17], 0.0f, 1e-6);

    std::fill(dPre.begin(), dPre.end(), -5.0f);
    face(field.data(), missing.c_str(), &fwy, &first, &count, &s1, &c1, &s2, &c2, &minutes, dPre.data(), dPost.data(),
         dChange.data(), mPre.data(), mPost.data(), mChange.data(), &blockLength, &status);
    EXPECT_EQ(status, 411);
    EXPECT_EQ(dPre[0], -5.0f);  // untouched after a failed open

    // The hourly file of the reported failure, NaN inside water year 2002, as the
    // post-developed file: the I/O status.
    const std::string damaged = statstest::RelativeTestFile("wetland_face_nan.da");
    const std::vector<float> whole(statstest::NonFiniteSeriesSteps, 3.0f);
    statstest::WriteSeries(
        damaged, std::vector<std::vector<float>>(7, statstest::WithNonFinite(whole, statstest::NonFiniteCases()[0])));
    const std::string clean = statstest::RelativeTestFile("wetland_face_whole.da");
    statstest::WriteSeries(clean, std::vector<std::vector<float>>(7, whole));
    auto damagedField = statstest::NameField(damaged), cleanField = statstest::NameField(clean);
    int32_t one = 1, damagedSteps = static_cast<int32_t>(statstest::NonFiniteSeriesSteps);
    status = -1;
    face(cleanField.data(), damagedField.data(), &fwy, &one, &damagedSteps, &s1, &c1, &s2, &c2, &minutes, dPre.data(),
         dPost.data(), dChange.data(), mPre.data(), mPost.data(), mChange.data(), &blockLength, &status);
    EXPECT_EQ(status, 411);
}

}  // namespace
