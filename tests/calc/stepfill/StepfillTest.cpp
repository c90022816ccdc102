#include "Stepfill.h"

#include "SeriesFile.h"
#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

using namespace rainmere::stepfill;
using namespace rainmere::statcal;

namespace {

struct VariableStep {
    int32_t minutes;
    std::vector<float> values;  // one per series
    float precip = 0;
    float evap = 0;
};

class StepfillTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("RAINMERE_TEST_ROOT");
        folder_ = std::filesystem::path(root ? root : testing::TempDir()) / "stepfill" /
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    std::string P(const std::string& name) const { return (folder_ / name).string(); }

    // Writes the compressed series and step index files; returns the record count.
    int32_t WriteCompressed(const std::vector<VariableStep>& steps, int32_t n, int32_t s,
                            const std::string& seriesName = "comp.da", const std::string& indexName = "compidx.da")
    {
        SeriesFile series;
        StepIndexFile index;
        EXPECT_TRUE(series.Open(P(seriesName), FileMode::Create, s, n));
        EXPECT_TRUE(index.Open(P(indexName), FileMode::Create, n));
        const int32_t records = static_cast<int32_t>(RecordCountForSteps(static_cast<int64_t>(steps.size()), n));
        std::vector<float> buffer(static_cast<std::size_t>(n) * s, 0.0f);
        std::vector<int32_t> minutes(n, 0);
        std::vector<float> precip(n, 0.0f), evap(n, 0.0f);
        for (int32_t k = 1; k <= records; ++k) {
            // Positions after the last step: length 0, so they add nothing.
            std::fill(minutes.begin(), minutes.end(), 0);
            for (int32_t p = 1; p <= n; ++p) {
                const std::size_t t = static_cast<std::size_t>(k - 1) * n + p - 1;
                if (t >= steps.size())
                    break;
                minutes[p - 1] = steps[t].minutes;
                precip[p - 1] = steps[t].precip;
                evap[p - 1] = steps[t].evap;
                for (int32_t ss = 1; ss <= s; ++ss)
                    buffer[RecordIndex(ss, p, n)] = steps[t].values[ss - 1];
            }
            EXPECT_TRUE(series.WriteRecord(k, buffer));
            EXPECT_TRUE(index.WriteRecord(k, minutes, precip, evap));
        }
        return records;
    }

    struct Expanded {
        std::vector<std::vector<float>> values;  // [series][step]
        std::vector<int32_t> minutes;
        std::vector<float> precip, evap;
        int64_t records = 0;
    };
    Expanded ReadExpanded(int32_t n, int32_t s, bool withIndex = true)
    {
        Expanded e;
        SeriesFile series;
        EXPECT_TRUE(series.Open(P("exp.da"), FileMode::Read, s, n));
        e.records = series.RecordCount();
        e.values.resize(s);
        std::vector<float> buffer(static_cast<std::size_t>(n) * s);
        for (int64_t k = 1; k <= e.records; ++k) {
            EXPECT_TRUE(series.ReadRecord(k, buffer));
            for (int32_t ss = 1; ss <= s; ++ss)
                for (int32_t p = 1; p <= n; ++p)
                    e.values[ss - 1].push_back(buffer[RecordIndex(ss, p, n)]);
        }
        if (withIndex) {
            StepIndexFile index;
            EXPECT_TRUE(index.Open(P("expidx.da"), FileMode::Read, n));
            EXPECT_EQ(index.RecordCount(), e.records);
            std::vector<int32_t> m(n);
            std::vector<float> pp(n), ee(n);
            for (int64_t k = 1; k <= e.records; ++k) {
                EXPECT_TRUE(index.ReadRecord(k, m, pp, ee));
                e.minutes.insert(e.minutes.end(), m.begin(), m.end());
                e.precip.insert(e.precip.end(), pp.begin(), pp.end());
                e.evap.insert(e.evap.end(), ee.begin(), ee.end());
            }
        }
        return e;
    }

    ExpandRequest Request(int32_t n, int32_t k, int32_t s, int32_t b, bool withIndex = true) const
    {
        ExpandRequest r;
        r.compressedSeries = P("comp.da");
        r.compressedStepIndex = P("compidx.da");
        r.expandedSeries = P("exp.da");
        r.expandedStepIndex = withIndex ? P("expidx.da") : "";
        r.blockLength = n;
        r.recordCount = k;
        r.seriesCount = s;
        r.baseStepMinutes = b;
        return r;
    }

    std::filesystem::path folder_;
};

}  // namespace

TEST_F(StepfillTest, WholeMultiplesRampFromTheStepBeforeAndSplitDepthsEvenly)
{
    // B = 15. First step ramps up from 0; L = 2B with u = 1, w = 3 gives 2 and 3.
    const std::vector<VariableStep> steps = {
        {30, {3.0f, 30.0f}, 0.2f, 0.02f},
        {15, {1.0f, 10.0f}, 0.1f, 0.01f},
        {30, {3.0f, 30.0f}, 0.4f, 0.04f},
    };
    const int32_t k = WriteCompressed(steps, 4, 2);
    ASSERT_EQ(Expand(Request(4, k, 2, 15)), ExpandOk);
    const auto e = ReadExpanded(4, 2);
    ASSERT_GE(e.values[0].size(), 5u);
    const float expect0[] = {1.5f, 3.0f, 1.0f, 2.0f, 3.0f};
    const float precip[] = {0.1f, 0.1f, 0.1f, 0.2f, 0.2f};
    for (int j = 0; j < 5; ++j) {
        EXPECT_FLOAT_EQ(e.values[0][j], expect0[j]) << j;
        EXPECT_FLOAT_EQ(e.values[1][j], 10 * expect0[j]) << j;
        EXPECT_FLOAT_EQ(e.precip[j], precip[j]) << j;
        EXPECT_FLOAT_EQ(e.evap[j], precip[j] / 10) << j;
        EXPECT_EQ(e.minutes[j], 15);
    }
    EXPECT_EQ(e.records, 2);  // 5 base steps in records of 4
}

TEST_F(StepfillTest, RemaindersAndShortStepsCarryTimeRainAndFlow)
{
    // B = 15: 20 + 25 minutes = three base steps; 5 + 10 minutes = one.
    const std::vector<VariableStep> steps = {
        {20, {4.0f}, 0.4f, 0.0f},
        {25, {8.0f}, 0.5f, 0.0f},
        {5, {2.0f}, 0.1f, 0.0f},
        {10, {4.0f}, 0.2f, 0.0f},
    };
    const int32_t k = WriteCompressed(steps, 8, 1);
    ASSERT_EQ(Expand(Request(8, k, 1, 15)), ExpandOk);
    const auto e = ReadExpanded(8, 1);
    // By hand: ends at 15, 30, 45, 60 minutes.
    const float values[] = {4.0f * 15 / 20, 4.0f + 4.0f * 10 / 25, 8.0f, 4.0f};
    const float precip[] = {0.3f, 0.1f + 0.2f, 0.3f, 0.3f};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(e.values[0][j], values[j], 1e-6) << j;
        EXPECT_NEAR(e.precip[j], precip[j], 1e-6) << j;
    }
}

TEST_F(StepfillTest, LongSeriesKeepsItsTimeVolumeAndRainAcrossRecords)
{
    // Variable steps of 5 to 240 minutes (many not multiples of 15) over records of 100.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> len(1, 48);
    std::uniform_real_distribution<float> val(0.0f, 5.0f);
    std::vector<VariableStep> steps(2345);
    int64_t totalMinutes = 0;
    double totalPrecip = 0;
    for (auto& st : steps) {
        st.minutes = 5 * len(rng);
        st.values = {val(rng)};
        st.precip = val(rng) / 100;
        totalMinutes += st.minutes;
        totalPrecip += st.precip;
    }
    constexpr int32_t n = 100;
    constexpr int32_t b = 15;
    const int32_t k = WriteCompressed(steps, n, 1);
    ASSERT_EQ(Expand(Request(n, k, 1, b)), ExpandOk);
    const auto e = ReadExpanded(n, 1);

    // Independent: the piecewise linear series evaluated at every base-step end.
    const int64_t baseSteps = totalMinutes / b;
    ASSERT_GE(static_cast<int64_t>(e.values[0].size()), baseSteps);
    std::vector<int64_t> ends(steps.size());
    int64_t t = 0;
    for (std::size_t i = 0; i < steps.size(); ++i)
        ends[i] = (t += steps[i].minutes);
    double volume = 0, expandedVolume = 0, expandedPrecip = 0;
    std::size_t i = 0;
    for (int64_t jj = 1; jj <= baseSteps; ++jj) {
        const int64_t at = jj * b;
        while (ends[i] < at)
            ++i;
        const double u = i == 0 ? 0.0 : steps[i - 1].values[0];
        const double w = steps[i].values[0];
        const double start = ends[i] - steps[i].minutes;
        const double expected = u + (w - u) * (at - start) / steps[i].minutes;
        ASSERT_NEAR(e.values[0][jj - 1], expected, 1e-5) << jj;
        expandedVolume += e.values[0][jj - 1] * b;
        expandedPrecip += e.precip[jj - 1];
    }
    for (std::size_t s = 0; s < steps.size(); ++s)
        volume += 0.5 * ((s == 0 ? 0.0 : steps[s - 1].values[0]) + steps[s].values[0]) * steps[s].minutes;
    // The right-end sum of a piecewise linear series differs from its integral by
    // at most one base step of flow at either end.
    EXPECT_NEAR(expandedVolume, volume, 2 * 5.0 * b);
    // Rain: all but the part of the last, incomplete base step.
    EXPECT_NEAR(expandedPrecip, totalPrecip, 0.05 + 1e-4 * totalPrecip);
    EXPECT_LE(expandedPrecip, totalPrecip + 1e-4);
}

TEST_F(StepfillTest, AnExactlyFilledLastRecordIsFollowedByACopy)
{
    const std::vector<VariableStep> steps = {{15, {1.0f}}, {15, {2.0f}}, {15, {3.0f}}, {15, {4.0f}}};
    const int32_t k = WriteCompressed(steps, 4, 1);
    ASSERT_EQ(Expand(Request(4, k, 1, 15, false)), ExpandOk);
    const auto e = ReadExpanded(4, 1, false);
    EXPECT_EQ(e.records, 2);
    EXPECT_EQ(e.values[0][3], 4.0f);
    EXPECT_EQ(e.values[0][7], 4.0f);
    EXPECT_FALSE(std::filesystem::exists(P("expidx.da")));
}

TEST_F(StepfillTest, FailuresGiveTheirCodes)
{
    const std::vector<VariableStep> steps = {{15, {1.0f}}, {30, {2.0f}}};
    const int32_t k = WriteCompressed(steps, 4, 1);
    auto r = Request(4, k, 1, 15);
    r.compressedSeries = P("missing.da");
    EXPECT_EQ(Expand(r), ExpandSeriesOpenFailed);
    r = Request(4, k, 1, 15);
    r.compressedStepIndex = P("missing.da");
    EXPECT_EQ(Expand(r), ExpandStepIndexOpenFailed);
    r = Request(4, k, 1, 15);
    r.expandedSeries = P("no/such/folder.da");
    EXPECT_EQ(Expand(r), ExpandOutputOpenFailed);
    r = Request(4, k, 1, 15);
    r.expandedStepIndex = P("no/such/folder.da");
    EXPECT_EQ(Expand(r), ExpandOutputOpenFailed);
    EXPECT_EQ(Expand(Request(4, k + 1, 1, 15)), ExpandReadFailed);  // K beyond the end
    EXPECT_EQ(Expand(Request(4, k, 2, 15)), ExpandReadFailed);      // two series in a file of one
    EXPECT_EQ(Expand(Request(0, k, 1, 15)), ExpandBadArguments);
    EXPECT_EQ(Expand(Request(4, k, 0, 15)), ExpandBadArguments);
    EXPECT_EQ(Expand(Request(4, k, 1, 0)), ExpandBadArguments);
    EXPECT_EQ(Expand(Request(4, -1, 1, 15)), ExpandBadArguments);
    std::vector<float> small(3);
    EXPECT_EQ(Expand(Request(4, k, 1, 15), small, small), ExpandBadArguments);

    const std::vector<VariableStep> damaged = {{15, {1.0f}}, {-30, {2.0f}}};
    WriteCompressed(damaged, 4, 1);
    EXPECT_EQ(Expand(Request(4, 1, 1, 15)), ExpandReadFailed);

    // Values that are no finite number, in the series or in the step index, are
    // refused as a damaged step length is, rather than spread over the base steps.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<VariableStep>> nonFinite = {
        {{15, {1.0f}}, {30, {nan}}},
        {{15, {-inf}}, {30, {2.0f}}},
        {{15, {1.0f}, nan}, {30, {2.0f}}},
        {{15, {1.0f}}, {30, {2.0f}, 0.1f, inf}},
    };
    for (const auto& steps : nonFinite) {
        WriteCompressed(steps, 4, 1);
        EXPECT_EQ(Expand(Request(4, 1, 1, 15)), ExpandReadFailed);
    }
}

TEST_F(StepfillTest, TheFacesAsTheProgramBindsThemFromLib)
{
    // Names relative to the current folder, with the program's '\' separators.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::create_directories(folder_ / "LinkDAComp");
    std::filesystem::create_directories(folder_ / "LinkDA");
    const std::vector<VariableStep> steps = {{30, {2, 4, 6, 8, 10, 12, 14}, 0.2f, 0.0f}};
    const int32_t k = WriteCompressed(steps, 10000, 7, "LinkDAComp/Scn2Lnk1.da", "PPTEvapFileVTS.da");
    std::filesystem::current_path(folder_);

    using LinkFace = void(const char*, const char*, const char*, const int32_t*, const int32_t*, const int32_t*,
                          const int32_t*, int32_t*);
    auto* expandLink = rainmere::libbind::Bind<LinkFace>("Stepfill", "ExpandLinkTS");
    const int32_t n = 10000, s = 7, b = 15;
    int32_t status = -1;
    expandLink("LinkDAComp\\Scn2Lnk1.da", "PPTEvapFileVTS.da", "LinkDA\\Scn2Lnk1.da", &n, &k, &s, &b, &status);
    EXPECT_EQ(status, 0);
    {
        SeriesFile out;
        ASSERT_TRUE(out.Open("LinkDA/Scn2Lnk1.da", FileMode::Read, 7));
        std::vector<float> record(out.RecordValues());
        ASSERT_TRUE(out.ReadRecord(1, record));
        EXPECT_FLOAT_EQ(record[RecordIndex(7, 1)], 7.0f);
        EXPECT_FLOAT_EQ(record[RecordIndex(7, 2)], 14.0f);
    }

    using RunoffFace = void(const char*, const char*, const char*, const char*, const int32_t*, const int32_t*,
                            const int16_t*, const int32_t*, float*, float*, int32_t*);
    auto* expandRunoff = rainmere::libbind::Bind<RunoffFace>("Stepfill", "ExpandROTS");
    const auto f1 = FileNameField("LinkDAComp\\Scn2Lnk1.da");
    const auto f2 = FileNameField("PPTEvapFileVTS.da");
    const auto f3 = FileNameField("TSRunoff2.da");
    const auto f4 = FileNameField("PPTEvapFile.da");
    const int16_t s16 = 7;
    std::vector<float> in(70000), outBuf(70000);
    status = -1;
    expandRunoff(f1.data(), f2.data(), f3.data(), f4.data(), &n, &k, &s16, &b, in.data(), outBuf.data(), &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::filesystem::file_size("PPTEvapFile.da"), 120000u);
    int32_t bad = 0;
    expandRunoff(f1.data(), f2.data(), f3.data(), f4.data(), &bad, &k, &s16, &b, in.data(), outBuf.data(), &status);
    EXPECT_EQ(status, ExpandBadArguments);
    expandLink("nothere.da", "PPTEvapFileVTS.da", "LinkDA\\x.da", &n, &k, &s, &b, &status);
    EXPECT_EQ(status, ExpandSeriesOpenFailed);
    std::filesystem::current_path(cwd);
}
