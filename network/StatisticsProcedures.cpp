#include "network/StatisticsProcedures.h"

#include "statistics/DurationStats.h"
#include "statistics/FloodStats.h"
#include "statistics/WaterLevelStats.h"

#include "platform/prompt/Prompter.h"

#include <exception>

namespace rainmere::network {

template <class Procedure>
void StatisticsProcedures::Run(int16_t scenarioNo, Procedure&& procedure, int16_t& flag)
{
    // The procedures find a single element in the current scenario.
    context_.project.Settings.CurrentScenarioNo = scenarioNo;
    try {
        procedure();
    } catch (const std::exception& error) {
        context_.prompter.Show(error.what(), "Compute Statistics", prompt::Icon::Critical);
        flag = 1;
    }
}

void StatisticsProcedures::SubbasinFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        scenarioNo, [&] { statistics::SubbasinFloodStats(context_, id, series, flag); }, flag);
}

void StatisticsProcedures::SubbasinDurStatsPre(const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        1, [&] { statistics::SubbasinDurStatsPre(context_, id, series, flag); }, flag);
}

void StatisticsProcedures::SubbasinDurStatsPost(const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        2, [&] { statistics::SubbasinDurStatsPost(context_, id, series, flag); }, flag);
}

void StatisticsProcedures::LinkFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        scenarioNo, [&] { statistics::LinkFloodStats(context_, id, series, flag); }, flag);
}

void StatisticsProcedures::LinkDurStatsPre(const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        1, [&] { statistics::LinkDurStatsPre(context_, id, series, flag); }, flag);
}

void StatisticsProcedures::LinkDurStatsPost(const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        2, [&] { statistics::LinkDurStatsPost(context_, id, series, flag); }, flag);
}

void StatisticsProcedures::LinkWSELStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag)
{
    Run(
        scenarioNo, [&] { statistics::LinkWSELStats(context_, id, series, flag); }, flag);
}

}  // namespace rainmere::network
