// Level-pool routing through the link files, record by record, and the RTPULS face
// as the program binds it from LIB/.
#include "LinkFileFixture.h"
#include "PondFixtures.h"
#include "Storwalk.h"
#include "StorwalkExports.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace rainmere;
using namespace rainmere::storwalk;
using namespace rainmere::storwalk::testing;
using namespace rainmere::routingtest;

namespace {

float StormInflow(int64_t t)
{
    // A storm every 3,000 steps, so that blocks end mid-storm and mid-recession.
    const double x = static_cast<double>(t % 3000) / 150.0;
    return x < 1.0 ? static_cast<float>(12.0 * std::sin(3.14159265 * x)) : 0.0f;
}
int32_t Fifteen(int64_t)
{
    return 15;
}
float Rain(int64_t t)
{
    return t % 3000 < 150 ? 0.02f : 0.0f;
}
float Evaporation(int64_t)
{
    return 0.002f;
}

class StorwalkFiles : public LinkFolder {
protected:
    OwnedTable table_ = PrismaticPond(0.5, 8.0, Outlet{0.4, 5.0, 4.0}, 1.0);
    PondOptions options_ = [] {
        PondOptions o;
        o.collectedPercent = 30.0f;
        o.precipitationOnSurface = true;
        return o;
    }();

    LinkRun Run(int64_t steps, int32_t mode = 0)
    {
        LinkRun run;
        run.linkFile = "LinkDA/Scn2Lnk1.da";
        run.downstreamFile = "LinkDA/Scn2Lnk2.da";
        run.complianceFile = "LinkDA/ComplyPostFile.da";
        run.stepIndexFile = "PPTEvapFile.da";
        run.stepCount = static_cast<int32_t>(steps);
        run.downstreamMode = mode;
        return run;
    }
    void SetUpFiles(int64_t steps)
    {
        WriteLinkFile("LinkDA/Scn2Lnk1.da", steps, StormInflow);
        WriteLinkFile("LinkDA/Scn2Lnk2.da", steps, [](int64_t) { return 1.0f; });
        WriteLinkFile("LinkDA/ComplyPostFile.da", steps, [](int64_t t) { return 0.5f + 0.001f * (t % 7); });
        WriteStepIndex("PPTEvapFile.da", steps, Fifteen, Rain, Evaporation);
    }
    // The same record routed in memory.
    PondResult InMemory(int64_t steps, Routed& routed)
    {
        Record r;
        for (int64_t t = 1; t <= steps; ++t) {
            r.inflow.push_back(StormInflow(t));
            r.minutes.push_back(15);
            r.precipitation.push_back(Rain(t));
            r.evaporation.push_back(Evaporation(t));
        }
        return RoutePond(table_.View(), options_, In(r), routed.Out());
    }
};

TEST_F(StorwalkFiles, RoutesAcrossRecordBoundariesAsInMemory)
{
    const int64_t steps = N + 1;  // record 1 full, record 2 with one step
    SetUpFiles(steps);
    const PondResult result = RouteLink(Run(steps), table_.View(), options_);
    ASSERT_EQ(result.status, StatusOk);
    Routed expected(static_cast<std::size_t>(steps));
    const PondResult memory = InMemory(steps, expected);
    EXPECT_EQ(result.volumes.inflow, memory.volumes.inflow);
    EXPECT_EQ(result.volumes.outflow, memory.volumes.outflow);
    EXPECT_EQ(result.peaks.values, memory.peaks.values);

    const std::string link = "LinkDA/Scn2Lnk1.da";
    const std::vector<float> written[] = {ReadSeries(link, 2, -1), ReadSeries(link, 4, -1), ReadSeries(link, 5, -1),
                                          ReadSeries(link, 6, -1), ReadSeries(link, 7, -1)};
    const std::vector<float>* wanted[] = {&expected.outflow, &expected.netInflow, &expected.collected, &expected.lost,
                                          &expected.stage};
    ASSERT_EQ(written[0].size(), static_cast<std::size_t>(2 * N));
    for (int s = 0; s < 5; ++s) {
        for (std::size_t t = 0; t < static_cast<std::size_t>(steps); ++t)
            ASSERT_EQ(written[s][t], (*wanted[s])[t]) << "series " << s << " step " << t + 1;
    }
    // Step 10,000 closes record 1, step 10,001 opens record 2; the rest of record 2
    // keeps what the file held, and series 3 is never written.
    EXPECT_NE(written[0][N - 1], Untouched);
    EXPECT_NE(written[4][N], Untouched);
    EXPECT_EQ(written[0][N + 1], Untouched);
    EXPECT_EQ(written[4][2 * N - 1], Untouched);
    for (float v : ReadSeries(link, 3, steps))
        ASSERT_EQ(v, Untouched);

    // The outflow is added to the downstream inflow; nothing else there changes.
    const std::vector<float> downstream = ReadSeries("LinkDA/Scn2Lnk2.da", 1, steps);
    for (std::size_t t = 0; t < downstream.size(); ++t)
        ASSERT_FLOAT_EQ(downstream[t], 1.0f + expected.outflow[t]) << "step " << t + 1;
    for (float v : ReadSeries("LinkDA/Scn2Lnk2.da", 2, steps))
        ASSERT_EQ(v, Untouched);
}

TEST_F(StorwalkFiles, StartsAtAStepInsideARecord)
{
    // Steps N - 2 .. N + 2: the run starts three steps before the end of record 1.
    const int64_t steps = N + 10;
    const int64_t first = N - 2, count = 5;
    SetUpFiles(steps);
    LinkRun run = Run(count);
    run.firstStep = static_cast<int32_t>(first);
    const PondResult result = RouteLink(run, table_.View(), options_);
    ASSERT_EQ(result.status, StatusOk);
    EXPECT_EQ(result.stepsRouted, count);

    Record r;
    for (int64_t t = first; t < first + count; ++t) {
        r.inflow.push_back(StormInflow(t));
        r.minutes.push_back(15);
        r.precipitation.push_back(Rain(t));
        r.evaporation.push_back(Evaporation(t));
    }
    Routed expected(static_cast<std::size_t>(count));
    const PondResult memory = RoutePond(table_.View(), options_, In(r), expected.Out());
    EXPECT_EQ(result.volumes.outflow, memory.volumes.outflow);

    const std::vector<float> stage = ReadSeries("LinkDA/Scn2Lnk1.da", 7, steps);
    const std::vector<float> downstream = ReadSeries("LinkDA/Scn2Lnk2.da", 1, steps);
    for (int64_t t = 1; t <= steps; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        if (t < first || t >= first + count) {
            ASSERT_EQ(stage[i], Untouched) << "step " << t;
            ASSERT_EQ(downstream[i], 1.0f) << "step " << t;
        } else {
            ASSERT_EQ(stage[i], expected.stage[static_cast<std::size_t>(t - first)]) << "step " << t;
            ASSERT_FLOAT_EQ(downstream[i], 1.0f + expected.outflow[static_cast<std::size_t>(t - first)])
                << "step " << t;
        }
    }
}

TEST_F(StorwalkFiles, ComplianceModesSetTheDownstreamInflow)
{
    const int64_t steps = 4000;
    for (int32_t mode : {1, 2}) {
        SetUpFiles(steps);
        const PondResult result = RouteLink(Run(steps, mode), table_.View(), options_);
        ASSERT_EQ(result.status, StatusOk);
        const std::vector<float> outflow = ReadSeries("LinkDA/Scn2Lnk1.da", 2, steps);
        const std::vector<float> comply = ReadSeries("LinkDA/ComplyPostFile.da", 1, steps);
        const std::vector<float> downstream = ReadSeries("LinkDA/Scn2Lnk2.da", 1, steps);
        float largestSum = 0.0f, largestOutflow = 0.0f;
        for (std::size_t t = 0; t < downstream.size(); ++t) {
            ASSERT_EQ(downstream[t], comply[t] + outflow[t]);
            largestSum = std::max(largestSum, downstream[t]);
            largestOutflow = std::max(largestOutflow, outflow[t]);
        }
        EXPECT_EQ(result.peaks.values[5], mode == 2 ? largestSum : largestOutflow) << "mode " << mode;
    }
}

TEST_F(StorwalkFiles, InputOutputFailuresGiveTheirCodes)
{
    const int64_t steps = N + 10;
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        int32_t mode;
        int32_t status;
    } cases[] = {
        {"missing link file", [] { std::filesystem::remove("LinkDA/Scn2Lnk1.da"); }, 0, StatusOpenFailed},
        {"missing step index file", [] { std::filesystem::remove("PPTEvapFile.da"); }, 0, StatusOpenFailed},
        {"missing compliance file", [] { std::filesystem::remove("LinkDA/ComplyPostFile.da"); }, 1, StatusOpenFailed},
        {"missing downstream file (created, then unreadable)", [] { std::filesystem::remove("LinkDA/Scn2Lnk2.da"); }, 0,
         StatusReadFailed},
        {"short link file", [] { WriteLinkFile("LinkDA/Scn2Lnk1.da", N + 10, StormInflow, 1); }, 0, StatusReadFailed},
        {"short step index file", [] { WriteStepIndex("PPTEvapFile.da", N, Fifteen, Rain, Evaporation); }, 0,
         StatusReadFailed},
    };
    for (const Case& c : cases) {
        SetUpFiles(steps);
        c.breakIt();
        EXPECT_EQ(RouteLink(Run(steps, c.mode), table_.View(), options_).status, c.status) << c.what;
    }
    EXPECT_TRUE(std::filesystem::exists("LinkDA/Scn2Lnk2.da"));
    // A short link file: the record routed before the failure stays written.
    EXPECT_NE(ReadSeries("LinkDA/Scn2Lnk1.da", 7, N)[N - 1], Untouched);
}

TEST_F(StorwalkFiles, StopStageEndsTheRunWithTheCurrentRecordWritten)
{
    const int64_t steps = 2 * N;
    SetUpFiles(steps);
    PondOptions options = options_;
    options.stopStage = 1.0f;
    const PondResult result = RouteLink(Run(steps), table_.View(), options);
    ASSERT_EQ(result.status, StatusOk);
    ASSERT_LT(result.stepsRouted, steps);
    const std::vector<float> stage = ReadSeries("LinkDA/Scn2Lnk1.da", 7, steps);
    const auto last = static_cast<std::size_t>(result.stepsRouted - 1);
    EXPECT_GT(stage[last], 1.0f);
    EXPECT_EQ(stage[last + 1], Untouched);
}

// ---- The face, bound by name from LIB/ -------------------------------------------------

std::array<char, 60> Field(const char* name)
{
    return statcal::FileNameField(name);
}

TEST_F(StorwalkFiles, RtpulsThroughLibraryBinding)
{
    const int64_t steps = N + 1;
    SetUpFiles(steps);
    auto* rtpuls = libbind::Bind<RtpulsFunction>("Storwalk", "RTPULS");

    // Names as the program composes them: blank-padded fields, '\' between folders.
    auto link = Field("LinkDA\\Scn2Lnk1.da");
    auto downstream = Field("LinkDA\\Scn2Lnk2.da");
    auto comply = Field("LinkDA\\ComplyPostFile.da");
    char stepIndex[] = "PPTEvapFile.da";  // a shorter, null-terminated copy
    int32_t first = 1, count = static_cast<int32_t>(steps), block = N, status = -1, precipitation = 1;
    int16_t rows = static_cast<int16_t>(table_.stage.size()), mode = 0, stopSwitch = 0;
    float start = table_.stage[0], collected = 30.0f, stopStage = 0.0f;
    float peaks[6] = {}, volumes[4] = {};
    rtpuls(link.data(), downstream.data(), comply.data(), stepIndex, &first, &count, &rows, table_.stage.data(),
           table_.area.data(), table_.storage.data(), table_.discharge.data(), table_.infiltration.data(), &start,
           &mode, &collected, &precipitation, &stopSwitch, &stopStage, peaks, &volumes[0], &volumes[1], &volumes[2],
           &volumes[3], &block, &status);
    ASSERT_EQ(status, StatusOk);

    Routed expected(static_cast<std::size_t>(steps));
    const PondResult memory = InMemory(steps, expected);
    EXPECT_EQ(volumes[0], static_cast<float>(memory.volumes.inflow));
    EXPECT_EQ(volumes[1], static_cast<float>(memory.volumes.outflow));
    EXPECT_EQ(volumes[2], static_cast<float>(memory.volumes.lost));
    EXPECT_EQ(volumes[3], static_cast<float>(memory.volumes.collected));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(peaks[k], memory.peaks.values[k]) << k;
    EXPECT_EQ(ReadSeries("LinkDA/Scn2Lnk1.da", 7, steps), expected.stage);

    // A table the routine cannot use: nothing routed, its own code.
    rows = 1;
    rtpuls(link.data(), downstream.data(), comply.data(), stepIndex, &first, &count, &rows, table_.stage.data(),
           table_.area.data(), table_.storage.data(), table_.discharge.data(), table_.infiltration.data(), &start,
           &mode, &collected, &precipitation, &stopSwitch, &stopStage, peaks, &volumes[0], &volumes[1], &volumes[2],
           &volumes[3], &block, &status);
    EXPECT_EQ(status, StatusBadArguments);
    EXPECT_EQ(peaks[3], -99.0f);
}

}  // namespace
