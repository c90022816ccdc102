// The step rules of the driver against a plain account of them written here: dates in
// days with the tolerances of the rules (0.00001 day for the precipitation records,
// 0.999 day for the evaporation day, 0.0001 day for the end of the loop), over irregular
// fixed-step and compressed tables, a start that falls between records, and records
// before the start.
#include "SimulationFixture.h"

#include "simulation/RunoffDriver.h"

#include <cstdint>

namespace rainmere::simtest {
namespace {

struct RefStep {
    int minutes;
    double precip;
    double pet;
};

// The rules, step by step, in days.
std::vector<RefStep> Reference(const std::vector<ClimateRow>& precip, const std::vector<ClimateRow>& evap,
                               bool compressed, int ts, float scale, float scaleEvap, double dateStart, double dateEnd)
{
    std::vector<RefStep> steps;
    // Records before the start: a fixed-step record is stamped at its start, a compressed
    // one at its end, so a compressed record ending at the start lies before the run.
    std::size_t pi = 0;
    while (pi < precip.size() && (precip[pi].date < dateStart || (compressed && precip[pi].date <= dateStart)))
        ++pi;
    std::size_t ei = 0;
    while (ei + 1 < evap.size() && evap[ei].date < dateStart)
        ++ei;
    double current = dateStart;
    while (current <= dateEnd - ts / 1440.0 + 0.0001) {
        int length = ts;
        float p = 0.0f;
        if (!compressed) {
            while (pi < precip.size() && precip[pi].date <= current + 0.00001)
                p = precip[pi++].value * scale + p;
            current += ts / 1440.0;
        } else {
            const int recordLength = precip.at(pi).ts;
            current += ts / 1440.0;
            if (recordLength < ts) {
                while (pi < precip.size() && precip[pi].date <= current + 0.00001)
                    p = precip[pi++].value * scale + p;
            } else {
                length = recordLength;
                p = precip[pi].value * scale;
                current = precip[pi].date;
                ++pi;
            }
        }
        const float hours = static_cast<float>(length) / 60.0f;
        while (ei + 1 < evap.size() && current - evap[ei].date > 0.999)
            ++ei;
        steps.push_back({length, p, evap[ei].value * (scaleEvap * hours / 24.0f)});
    }
    return steps;
}

std::uint32_t Next(std::uint32_t& x)
{
    x = x * 1664525u + 1013904223u;
    return x >> 8;
}

struct ReferenceCase {
    const char* name;
    bool compressed;
    int timeStep;
};

class RunoffReferenceTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(RunoffReferenceTest, StepIndexMatchesTheRules)
{
    const ReferenceCase& c = GetParam();
    const double day0 = Ole(2003, 9, 30);  // the tables start a day before the run
    const double start = Ole(2003, 10, 1, 0, c.compressed ? 0 : 7);
    const double end = Ole(2003, 10, 5, 13, 0);
    std::uint32_t x = 2024u + static_cast<std::uint32_t>(c.timeStep);

    std::vector<ClimateRow> precip;
    if (!c.compressed) {
        // 5-minute records with gaps.
        for (int m = 0; m <= 7 * 1440; m += 5)
            if (Next(x) % 7 != 0)
                precip.push_back({day0 + m / 1440.0, static_cast<float>(Next(x) % 50) / 1000.0f, 0});
    } else {
        // Records of mixed lengths laid end to end from the start of the run, some shorter
        // than the base step, some longer, some not a whole number of base steps.
        const int lengths[] = {5, 5, 5, 10, 15, 15, 30, 45, 60, 120, 360, 1440};
        int m = 0;
        precip.push_back({start, 0.0f, 60});  // a record ending at the start
        while (m < 7 * 1440) {
            const int ts = lengths[Next(x) % 12];
            m += ts;
            precip.push_back({start + m / 1440.0, static_cast<float>(Next(x) % 80) / 1000.0f, ts});
        }
    }
    std::vector<ClimateRow> evap;
    for (int d = 0; d <= 8; ++d)
        evap.push_back({day0 + d, 0.05f + 0.02f * static_cast<float>(d), 0});

    SmallRegion region(fs::path(testing::TempDir()) / (std::string("reference_") + c.name), precip, evap, c.compressed);
    ProjectSettings& s = region.project.Settings;
    s.DateStart = start;
    s.DateEnd = end;
    s.PrecipScaleFactor = 1.3f;
    s.ScaleEvap = 0.8f;
    AddSubbasin(region.project, 1, {1.0f}, {0.5f});
    AddSubbasin(region.project, 2, {0, 0, 2.0f}, {0.25f});

    simulation::RunoffDriver driver(region.project, region.prompter, region.progress);
    std::int32_t flag = -1;
    driver.ComputeRunoff(c.timeStep, flag);
    ASSERT_EQ(flag, 0) << (region.prompter.Messages().empty() ? "" : region.prompter.Messages()[0].text);

    const std::vector<RefStep> expected =
        Reference(precip, evap, c.compressed, c.timeStep, 1.3f, 0.8f, s.DateStart, s.DateEnd);
    const auto& v = driver.RunValues();
    ASSERT_EQ(v.SimStepCount, static_cast<std::int32_t>(expected.size()));
    const StepData d = ReadStepData(region.work / v.PPTEvapFileName, v.SimStepCount);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(d.minutes[i], expected[i].minutes) << "step " << i + 1;
        ASSERT_NEAR(d.precip[i], expected[i].precip, 1e-6) << "step " << i + 1;
        ASSERT_NEAR(d.evap[i], expected[i].pet, 1e-7) << "step " << i + 1;
    }
}

const ReferenceCase ReferenceCases[] = {
    {"Fixed15", false, 15},     {"Fixed60", false, 60},     {"Compressed15", true, 15},
    {"Compressed30", true, 30}, {"Compressed60", true, 60},
};

INSTANTIATE_TEST_SUITE_P(Cases, RunoffReferenceTest, testing::ValuesIn(ReferenceCases),
                         [](const testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rainmere::simtest
