#pragma once
// Test helpers of the network routing: a project whose scenario networks the tests build in
// a few lines, a working folder of their own, runoff and step index files written directly
// (one column per subbasin), and readers of the link files the routing leaves.

#include "routing/RoutingContext.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace rainmere::routingtest {

namespace fs = std::filesystem;

// Progress as the tests see it.
class RecordingProgress : public routing::RoutingProgress {
public:
    void ShowStatusFrame() override { calls.push_back("frame"); }
    void HideStatusFrame() override { calls.push_back("hide"); }
    void SetStatusLabel(const std::string& t) override { labels.push_back(t); }
    void ShowProgress(int a, int b, int v) override
    {
        calls.push_back("progress:" + std::to_string(a) + "-" + std::to_string(b) + "@" + std::to_string(v));
    }
    void SetProgressValue(int v) override { values.push_back(v); }
    std::vector<std::string> calls, labels;
    std::vector<int> values;
};

// A table of rows {stage ft, area acres, storage acre-ft, discharge cfs, infiltration cfs}.
struct TableRow {
    float stage, area, storage, discharge, infiltration;
};

class RoutingFixture : public ::testing::Test {
protected:
    RoutingFixture();
    void SetUp() override;
    void TearDown() override;

    RainmereClass& Scenario(std::int16_t s = 1) { return project.ProjectScenarios(s); }

    // A link of that type with its facility record, draining into the given links (entries
    // 1.. in order, "" for an empty entry), named "L" + its number.
    Link& AddLink(std::int16_t s, std::int16_t type, std::initializer_list<std::string> downstream = {});
    Link& AddLink(std::int16_t type, std::initializer_list<std::string> downstream = {})
    {
        return AddLink(1, type, downstream);
    }
    // A subbasin draining into `link`, with the next runoff column.
    Subbasin& AddSubbasin(std::int16_t s, const std::string& link);

    static void SetTable(Link& link, const std::vector<TableRow>& rows);
    // A pond of `acres` with an orifice-like discharge q = c * sqrt(depth) up to `depth` ft,
    // and constant floor infiltration.
    static std::vector<TableRow> PondTable(double acres, double depth, double c, double infiltration = 0.0);

    // Writes the runoff file of scenario s (column j from runoff[j](t), t = 1..steps) and the
    // step index file (15-minute steps unless `minutes` says otherwise), and sets the run
    // values for `steps` steps.
    void WriteRun(std::int16_t s, std::int64_t steps, const std::vector<std::function<float(std::int64_t)>>& runoff,
                  const std::function<float(std::int64_t)>& precipitation = {},
                  const std::function<float(std::int64_t)>& evaporation = {});

    // Series `series` (1..7) of a link file over the run's steps.
    std::vector<float> ReadSeries(const std::string& name, int series) const;
    std::vector<float> LinkSeries(std::int16_t s, const std::string& id, int series) const
    {
        return ReadSeries("LinkDA/Scn" + std::to_string(s) + id + ".da", series);
    }
    std::vector<float> SinkSeries() const { return ReadSeries("LinkDA/Dummy.da", 1); }

    // Orders, sets up and routes scenario s in mode 0 (no tables built); the flag.
    std::int32_t Route(std::int16_t s = 1);

    fs::path folder;
    fs::path previous;
    Project project;
    prompt::ScriptedPrompter prompter;
    RecordingProgress progress;
    routing::RoutingContext context;
    std::int64_t steps = 0;
};

// Sum of x over steps (cfs x steps).
double Sum(const std::vector<float>& x);

}  // namespace rainmere::routingtest
