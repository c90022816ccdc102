#pragma once

#include <atomic>
// Test helpers of the facility optimiser: a project on a working folder of its own whose
// predeveloped point of compliance is a subbasin and whose post-developed subbasin drains
// into a pond, synthetic hourly runoff of both scenarios written as their runoff files,
// the statistics procedures behind the optimiser interface, and the routing and the
// statistics of a whole run.

#include "routing/OptimizerInterface.h"
#include "routing/RoutingContext.h"
#include "statistics/DurationCompliance.h"
#include "statistics/StatsFrame.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rainmere::optimizertest {

namespace fs = std::filesystem;

// The statistics procedures as the run wires them behind the optimiser interface.
class StatisticsProcedures : public routing::OptimizerStatistics {
public:
    explicit StatisticsProcedures(statistics::StatsContext& context) : context_(context) {}
    void SubbasinFloodStats(const std::string& id, std::int16_t selector) override;
    void LinkFloodStats(const std::string& id, std::int16_t selector) override;
    void SubbasinDurStatsPre(const std::string& id, std::int16_t selector) override;
    void LinkDurStatsPre(const std::string& id, std::int16_t selector) override;
    void LinkDurStatsPost(const std::string& id, std::int16_t selector) override;
    void SetStatsWindowStepCount(std::int32_t steps) override { context_.StatsWindow.StepCount = steps; }
    std::int32_t StatsWindowStepCount() const override { return context_.StatsWindow.StepCount; }
    std::int32_t StatsWindowFirstStep() const override { return context_.StatsWindow.FirstStep; }
    std::int32_t StatsWindowFirstWaterYear() const override { return context_.StatsWindow.FirstWaterYear; }

private:
    statistics::StatsContext& context_;
};

// Thrown by QuietProgress's repaint once a cancel is asked for, as the run's relay does.
struct Cancelled {};

class QuietProgress : public routing::RoutingProgress {
public:
    void SetStatusLabel(const std::string& t) override { labels.push_back(t); }
    void RefreshWindow() override
    {
        ++refreshes;
        if (cancel)
            throw Cancelled{};
    }
    std::vector<std::string> labels;
    std::atomic<int> refreshes{0};
    std::atomic<bool> cancel{false};
};

class OptimizerFixture : public ::testing::Test {
protected:
    OptimizerFixture();
    void SetUp() override;
    void TearDown() override;

    RainmereClass& Scenario(std::int16_t s) { return project.ProjectScenarios(s); }
    Structure& Pond() { return *Scenario(2).Structures().Item("Lnk1"); }
    float PondLength();  // the bottom length of the pond's geometry (ft)

    // Water years of hourly runoff: the predeveloped subbasin's slow response and the
    // post-developed subbasin's quicker and larger one to the same storms; a second
    // post-developed subbasin, where there is one, has a tenth of the predeveloped runoff.
    void WriteRunoff(int years = 6);
    // The same responses to the hourly storm depths given, for a run from `start` to `end`.
    void WriteRunoff(OleDate start, OleDate end, const std::vector<float>& storms);
    // The runoff files of the run WriteRunoff set up last, from the two series given (one
    // value per step of that run).
    void WriteSeries(const std::vector<float>& pre, const std::vector<float>& post);
    // The pond's start values for the optimiser (floor 100 ft, riser crest 105 ft, a
    // length-to-width ratio of 2, 3:1 side slopes) and its current size: bottom length and
    // one orifice at the floor under a riser of 2 ft.
    void SetPond(float length, float orificeDiameter, std::int32_t optionCode = 0);

    // Routes both scenarios (the optimiser on when `optimise`); the flag of the second.
    std::int32_t RouteBoth(bool optimise);
    // The run's statistics of the points of compliance (the post-developed one a link's
    // series) and the duration comparison.
    statistics::Verdict Verdict(const std::string& postId = "Lnk1", std::int16_t series = 2);

    fs::path folder, previous;
    Project project;
    prompt::ScriptedPrompter prompter;
    QuietProgress progress;
    statistics::StatsDisplay display;
    simulation::ExpansionView expansion;
    statistics::StatsContext stats;
    routing::RoutingContext context;
    StatisticsProcedures procedures;
    std::int64_t steps = 0;
};

std::string ReadFile(const fs::path& path);

}  // namespace rainmere::optimizertest
