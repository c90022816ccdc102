#pragma once
// Stand-ins for the statistics and the optimiser library, for the tests of what the
// interface writes, shows and applies.

#include "routing/OptimizerInterface.h"

#include <cstdint>
#include <functional>
#include <string>

namespace rainmere::optimizertest {

// Statistics that compute nothing; the statistics window holds `recordMax` steps from step
// 1 (1 October 1948, the start of water year 1949) after the first procedure, as the real
// ones leave it for a run that starts on that day.
class NoStatistics : public routing::OptimizerStatistics {
public:
    explicit NoStatistics(std::int32_t recordMax) : recordMax_(recordMax) {}
    void SubbasinFloodStats(const std::string&, std::int16_t) override { stepCount_ = recordMax_; }
    void LinkFloodStats(const std::string&, std::int16_t) override { stepCount_ = recordMax_; }
    void SubbasinDurStatsPre(const std::string&, std::int16_t) override {}
    void LinkDurStatsPre(const std::string&, std::int16_t) override {}
    void LinkDurStatsPost(const std::string&, std::int16_t) override {}
    void SetStatsWindowStepCount(std::int32_t steps) override { wholeRun = stepCount_ = steps; }
    std::int32_t StatsWindowStepCount() const override { return stepCount_; }
    std::int32_t StatsWindowFirstStep() const override { return 1; }
    std::int32_t StatsWindowFirstWaterYear() const override { return 1949; }
    std::int32_t wholeRun = 0;

private:
    std::int32_t recordMax_;
    std::int32_t stepCount_ = 0;
};

// What the stand-in optimiser returns: a pond of 100 by 50 ft with a 3-inch orifice at
// 100 ft under a riser, a table of three rows (stages 100, 101, 102, then 0), and `code`.
struct FakeResult {
    std::int32_t code = 0;
    float orificeDiameter = 0.25f;  // ft
    float width = 50.0f;
    float trenchDimension = 12.5f;
    std::int32_t calls = 0;
    // Run inside the call, on the thread that makes it, before it returns.
    std::function<void()> whileRunning;
};
FakeResult& Fake();
extern optimize::OptimizeFunction FakeOptimize;

}  // namespace rainmere::optimizertest
