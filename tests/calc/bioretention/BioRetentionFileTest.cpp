// Layered bioretention routing through the link files, record by record, and the
// VADBioretentionRoute face as the program binds it from LIB/.
#include "BioRetention.h"
#include "BioRetentionExports.h"
#include "CellFixtures.h"
#include "LinkFileFixture.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace rainmere;
using namespace rainmere::bioretention;
using namespace rainmere::bioretention::testing;
using namespace rainmere::routingtest;

namespace {

float StormInflow(int64_t t)
{
    const double x = static_cast<double>(t % 2500) / 120.0;
    return x < 1.0 ? static_cast<float>(0.4 * std::sin(3.14159265 * x)) : 0.0f;
}
float Rain(int64_t t)
{
    return t % 2500 < 120 ? 0.01f : 0.0f;
}
float Evaporation(int64_t)
{
    return 0.001f;
}

class BioRetentionFiles : public LinkFolder {
protected:
    CellDesign design_;
    OwnedSurface surface_ = SurfaceOf(design_);
    OwnedSoil soil_ = SoilOf(design_);

    CellLinkRun Run(int64_t steps) const
    {
        CellLinkRun run;
        run.linkFile = "LinkDA/Scn2Lnk4.da";
        run.downstreamFile = "LinkDA/Dummy.da";
        run.stepIndexFile = "PPTEvapFile.da";
        run.stepCount = static_cast<int32_t>(steps);
        return run;
    }
    void SetUpFiles(int64_t steps, const std::function<float(int64_t)>& inflow = StormInflow)
    {
        WriteLinkFile("LinkDA/Scn2Lnk4.da", steps, inflow);
        WriteLinkFile("LinkDA/Dummy.da", steps, [](int64_t) { return 2.0f; });
        WriteStepIndex(
            "PPTEvapFile.da", steps, [](int64_t) { return 15; }, Rain, Evaporation);
    }
};

TEST_F(BioRetentionFiles, RoutesAcrossRecordBoundariesAsInMemory)
{
    const int64_t steps = N + 1;
    SetUpFiles(steps);
    const CellResult result = RouteCellLink(Run(steps), surface_.View(), soil_.View(), CellOptions{0.0f, true});
    ASSERT_EQ(result.status, StatusOk);

    std::vector<float> inflow, precipitation, evaporation;
    for (int64_t t = 1; t <= steps; ++t) {
        inflow.push_back(StormInflow(t));
        precipitation.push_back(Rain(t));
        evaporation.push_back(Evaporation(t));
    }
    const std::vector<int32_t> minutes(inflow.size(), 15);
    const std::size_t n = inflow.size();
    std::vector<float> outflow(n), netInflow(n), soilInflow(n, Untouched), infiltration(n), depth(n);
    const CellResult memory =
        RouteCell(surface_.View(), soil_.View(), CellOptions{0.0f, true}, {inflow, minutes, precipitation, evaporation},
                  {outflow, netInflow, soilInflow, infiltration, depth});
    ASSERT_EQ(memory.status, StatusOk);
    EXPECT_EQ(result.volumes.inflow, memory.volumes.inflow);
    EXPECT_EQ(result.volumes.infiltration, memory.volumes.infiltration);

    const std::string link = "LinkDA/Scn2Lnk4.da";
    EXPECT_EQ(ReadSeries(link, 2, steps), outflow);
    EXPECT_EQ(ReadSeries(link, 4, steps), netInflow);
    EXPECT_EQ(ReadSeries(link, 5, steps), soilInflow);  // step 1 keeps what the file held
    EXPECT_EQ(ReadSeries(link, 6, steps), infiltration);
    EXPECT_EQ(ReadSeries(link, 7, steps), depth);
    for (float v : ReadSeries(link, 3, steps))
        ASSERT_EQ(v, Untouched);
    EXPECT_EQ(ReadSeries(link, 7, -1)[N + 1], Untouched);  // after the last step of record 2
    const std::vector<float> downstream = ReadSeries("LinkDA/Dummy.da", 1, steps);
    for (std::size_t t = 0; t < n; ++t)
        ASSERT_FLOAT_EQ(downstream[t], 2.0f + outflow[t]) << "step " << t + 1;
}

TEST_F(BioRetentionFiles, BeyondTheSurfaceTableTheRecordInProgressIsNotWritten)
{
    const int64_t steps = N + 500;
    // Quiet through record 1, then far more than the cell can hold.
    SetUpFiles(steps, [](int64_t t) { return t > N + 50 ? 20.0f : 0.01f; });
    const CellResult result = RouteCellLink(Run(steps), surface_.View(), soil_.View(), CellOptions{0.0f, true});
    EXPECT_EQ(result.status, StatusAboveTable);
    const std::vector<float> written = ReadSeries("LinkDA/Scn2Lnk4.da", 2, steps);
    EXPECT_NE(written[N - 1], Untouched);  // record 1 stays written
    EXPECT_EQ(written[N], Untouched);      // record 2 is not
    EXPECT_EQ(ReadSeries("LinkDA/Dummy.da", 1, steps)[N], 2.0f);
}

TEST_F(BioRetentionFiles, InputOutputFailuresGiveTheirCodes)
{
    const int64_t steps = N + 10;
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        int32_t status;
    } cases[] = {
        {"missing link file", [] { std::filesystem::remove("LinkDA/Scn2Lnk4.da"); }, StatusOpenFailed},
        {"missing step index file", [] { std::filesystem::remove("PPTEvapFile.da"); }, StatusOpenFailed},
        {"missing downstream file", [] { std::filesystem::remove("LinkDA/Dummy.da"); }, StatusReadFailed},
        {"short link file", [] { WriteLinkFile("LinkDA/Scn2Lnk4.da", N + 10, StormInflow, 1); }, StatusReadFailed},
    };
    for (const Case& c : cases) {
        SetUpFiles(steps);
        c.breakIt();
        EXPECT_EQ(RouteCellLink(Run(steps), surface_.View(), soil_.View(), CellOptions{0.0f, true}).status, c.status)
            << c.what;
    }
}

TEST_F(BioRetentionFiles, VadBioretentionRouteThroughLibraryBinding)
{
    const int64_t steps = N + 1;
    SetUpFiles(steps);
    auto* route = libbind::Bind<VadBioretentionRouteFunction>("BioRetention", "VADBioretentionRoute");
    const auto link = statcal::FileNameField("LinkDA\\Scn2Lnk4.da");
    const auto downstream = statcal::FileNameField("LinkDA\\Dummy.da");
    const auto unused = statcal::FileNameField("LinkDA\\ComplyPostFile.da");  // not read
    const auto stepIndex = statcal::FileNameField("PPTEvapFile.da");
    int32_t first = 1, count = static_cast<int32_t>(steps), block = N, status = -1, precipitation = 1;
    int32_t rows = static_cast<int32_t>(surface_.depth.size()), soilRows = static_cast<int32_t>(soil_.depth.size());
    float start = surface_.depth[0];
    float volumes[5] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    route(link.data(), downstream.data(), unused.data(), stepIndex.data(), &first, &count, &rows, surface_.depth.data(),
          surface_.area.data(), surface_.volume.data(), surface_.q1.data(), surface_.q2.data(), surface_.q3.data(),
          &start, &soilRows, soil_.depth.data(), soil_.area.data(), soil_.volume.data(), soil_.q1.data(),
          soil_.q2.data(), &precipitation, &volumes[0], &volumes[1], &volumes[2], &volumes[3], &volumes[4], &block,
          &status);
    ASSERT_EQ(status, StatusOk);

    SetUpFiles(steps);
    const CellResult core = RouteCellLink(Run(steps), surface_.View(), soil_.View(), CellOptions{0.0f, true});
    EXPECT_EQ(volumes[0], static_cast<float>(core.volumes.inflow));
    EXPECT_EQ(volumes[1], static_cast<float>(core.volumes.outflow));
    EXPECT_EQ(volumes[2], static_cast<float>(core.volumes.infiltration));
    EXPECT_EQ(volumes[3], static_cast<float>(core.volumes.filtered));
    EXPECT_EQ(volumes[4], static_cast<float>(core.volumes.underdrain));
    EXPECT_GT(volumes[2], 0.0f);

    // A soil table of 101 rows, as the subsurface table builder makes them, is routed.
    const OwnedSoil deep = SoilOf(design_, MaxSoilRows);
    SetUpFiles(steps);
    soilRows = MaxSoilRows;
    route(link.data(), downstream.data(), unused.data(), stepIndex.data(), &first, &count, &rows, surface_.depth.data(),
          surface_.area.data(), surface_.volume.data(), surface_.q1.data(), surface_.q2.data(), surface_.q3.data(),
          &start, &soilRows, deep.depth.data(), deep.area.data(), deep.volume.data(), deep.q1.data(), deep.q2.data(),
          &precipitation, &volumes[0], &volumes[1], &volumes[2], &volumes[3], &volumes[4], &block, &status);
    ASSERT_EQ(status, StatusOk);
    EXPECT_GT(volumes[2], 0.0f);

    soilRows = 102;  // more rows than the soil zone takes (101): refused, totals 0
    route(link.data(), downstream.data(), unused.data(), stepIndex.data(), &first, &count, &rows, surface_.depth.data(),
          surface_.area.data(), surface_.volume.data(), surface_.q1.data(), surface_.q2.data(), surface_.q3.data(),
          &start, &soilRows, soil_.depth.data(), soil_.area.data(), soil_.volume.data(), soil_.q1.data(),
          soil_.q2.data(), &precipitation, &volumes[0], &volumes[1], &volumes[2], &volumes[3], &volumes[4], &block,
          &status);
    EXPECT_EQ(status, StatusBadArguments);
    EXPECT_EQ(volumes[0], 0.0f);
}

}  // namespace
