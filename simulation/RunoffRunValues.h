#pragma once
// The values a runoff run leaves for routing, the statistics and the series expansion.
// The drivers keep one set per scenario (what that scenario's runoff files hold) and the
// set of their last call; with separate climates each scenario is routed and expanded
// with its own set, never with the other scenario's.

#include "model/ProjectSettings.h"

#include <cstdint>
#include <string>

namespace rainmere::simulation {

struct RunoffRunValues {
    std::int32_t TimeStepMinutes = 0;  // base step in minutes
    // Steps computed and written (all of them; for a compressed record counted in the
    // record's own steps). Positions after it in the last record are padding: flow 0,
    // step length 0, precipitation and evaporation 0.
    std::int32_t SimStepCount = 0;
    std::int32_t TSBlockCount = 0;       // records written per runoff file
    std::int32_t TSBlockLength = 10000;  // steps per record
    std::int16_t Compression = 1;        // 1 fixed-step, 2 compressed record
    std::int16_t FullRecordRun = 0;
    std::string RunoffFileName;    // "TSRunoff" + n + ".da" (compressed: "VTS.da")
    std::string RechargeFileName;  // "TSGWRecharge" + n + ...; empty when none is written
    std::string PPTEvapFileName;   // step index file of the series above
    // Compressed runs: the expanded files at the base step ("TSRunoff" + n + ".da", and
    // this step index file), their steps and records. Fixed-step runs: the same as above.
    std::string ExpandedStepIndexFileName;
    std::int64_t ExpandedStepCount = 0;
    std::int32_t ExpandedBlockCount = 0;
    OleDate DateStart = 0;  // the simulated period
    OleDate DateEnd = 0;
};

}  // namespace rainmere::simulation
