// The optimiser judges its trials on the water years the run's statistics analyse: a run
// that starts on 1 February, with storms before its first water year and after its last
// complete one, gives the optimiser the same annual maxima as the flood statistics give
// for the series of the pond it sized.
#include "OptimizerFixture.h"

#include "statistics/FloodStats.h"

#include "platform/db/Value.h"

#include <array>
#include <cmath>

using namespace rainmere;
using namespace rainmere::optimizertest;

namespace {

// Annual maxima as an element holds them.
struct Maxima {
    std::int32_t count = 0;
    std::array<float, MaxAMSRows> flow{}, ranked{}, positions{};
    std::array<std::int32_t, MaxAMSRows> year{}, month{}, day{}, hour{};
};

Maxima MaximaOf(const Link& link, std::int16_t series)
{
    Maxima m;
    link.GetFloodFrequencyAMS(series, m.count, m.flow, m.year, m.month, m.day, m.hour, m.ranked, m.positions);
    return m;
}

// The value of an input-file line: what follows its 24-character key.
std::string Value(const std::string& text, const std::string& key)
{
    const auto at = text.find("\r\n" + key);
    if (at == std::string::npos)
        return "(no " + key + ")";
    const auto end = text.find("\r\n", at + 2);
    return text.substr(at + 2 + 24, end - at - 2 - 24);
}

}  // namespace

TEST_F(OptimizerFixture, ARunFromFebruaryIsJudgedOnTheWaterYearsOfItsStatistics)
{
    // Hourly from 1 February 1949 to 1 March 1955: 242 days (5,808 steps) before water
    // year 1950 begins on 1 October 1949; water years 1950 to 1954 (1,826 days, 43,824
    // steps) end on 1 October 1954.
    const OleDate start = db::OleDateFromCivil(1949, 2, 1), end = db::OleDateFromCivil(1955, 3, 1);
    std::vector<float> storms(static_cast<std::size_t>(std::llround((end - start) * 24.0)), 0.0f);
    auto storm = [&](int y, int m, int d, float depth) {
        storms[static_cast<std::size_t>(std::llround((db::OleDateFromCivil(y, m, d) - start) * 24.0)) + 6] = depth;
    };
    storm(1949, 3, 15, 8.0f);  // decoys before the first water year
    storm(1949, 8, 20, 6.0f);
    storm(1950, 1, 15, 2.0f);  // one storm in each water year
    storm(1951, 4, 15, 3.0f);
    storm(1952, 2, 15, 1.5f);
    storm(1952, 12, 15, 2.5f);
    storm(1954, 6, 15, 1.0f);
    storm(1954, 11, 15, 7.0f);  // decoys after the last complete one
    storm(1955, 1, 15, 5.0f);
    WriteRunoff(start, end, storms);
    SetPond(20.0f, 0.5f, 1);

    ASSERT_EQ(RouteBoth(true), 0);
    ASSERT_FALSE(prompter.Messages().empty());
    ASSERT_EQ(prompter.Messages().front().title, "Optimization") << prompter.Messages().front().text;
    const std::string input = ReadFile("Input_Pond.txt");
    EXPECT_EQ(Value(input, "WaterYear"), "    1950");
    EXPECT_EQ(Value(input, "RecordStartWaterYear"), "       5809");
    EXPECT_EQ(Value(input, "RecordMax"), "   43824");

    // The optimiser's maxima of the sized pond's outflow, then the flood statistics' of the
    // same outflow as the routing left it after the optimiser.
    const Link& pond = *Scenario(2).Links().Item("Lnk1");
    const Maxima optimiser = MaximaOf(pond, 2);
    project.Settings.CurrentScenarioNo = 2;
    std::int16_t flag = 0;
    statistics::LinkFloodStats(stats, "Lnk1", 2, flag);
    ASSERT_EQ(flag, 0);
    const Maxima flood = MaximaOf(pond, 2);

    const std::array<std::array<int, 2>, 5> stormMonths{{{1950, 1}, {1951, 4}, {1952, 2}, {1952, 12}, {1954, 6}}};
    ASSERT_EQ(flood.count, 5);
    ASSERT_EQ(optimiser.count, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flood.year[i], stormMonths[i][0]);
        EXPECT_EQ(flood.month[i], stormMonths[i][1]);
        EXPECT_NEAR(optimiser.flow[i], flood.flow[i], 1e-4f * flood.flow[i]);
        EXPECT_EQ(optimiser.year[i], flood.year[i]);
        EXPECT_EQ(optimiser.month[i], flood.month[i]);
        EXPECT_EQ(optimiser.day[i], flood.day[i]);
    }
}
