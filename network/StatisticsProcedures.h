#pragma once
// The element statistics of the network editor's context menu, computed by the
// statistics procedures on the program's statistics context (the run values with which
// compressed link series are expanded live there). A procedure that fails by an
// exception (an element that is gone, a file that cannot be read) shows its text and
// ends the command like a failed library call.

#include "network/NetworkContext.h"

namespace rainmere::statistics {
struct StatsContext;
}

namespace rainmere::network {

class StatisticsProcedures : public ElementStatistics {
public:
    explicit StatisticsProcedures(statistics::StatsContext& context) : context_(context) {}

    void SubbasinFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) override;
    void SubbasinDurStatsPre(const std::string& id, int16_t series, int16_t& flag) override;
    void SubbasinDurStatsPost(const std::string& id, int16_t series, int16_t& flag) override;
    void LinkFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) override;
    void LinkDurStatsPre(const std::string& id, int16_t series, int16_t& flag) override;
    void LinkDurStatsPost(const std::string& id, int16_t series, int16_t& flag) override;
    bool HasWaterLevelStatistics() const override { return true; }
    void LinkWSELStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) override;

private:
    template <class Procedure>
    void Run(int16_t scenarioNo, Procedure&& procedure, int16_t& flag);

    statistics::StatsContext& context_;
};

}  // namespace rainmere::network
