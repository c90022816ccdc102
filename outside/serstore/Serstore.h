// Serstore: the writer of the runoff and recharge series files and their step index file.
//
// A unit (a small number the caller chooses: the scenario for its runoff file, the scenario + 10
// for its recharge file) names a series file and a step index file that stay open between
// calls, until Close. Each WriteBlock writes one record of N steps of every series into the
// series file, and the same record of the step index file (N step lengths in minutes, N
// precipitation and N evaporation depths): the record after the caller's record counter, which
// is advanced to it. A record that exists is replaced; nothing is truncated, so a file written
// over by a shorter run keeps its later records.
//
// Files are opened for reading and writing and created when missing. When the name, the series
// count or the block length of a unit changes, or the file the name points to is no longer the
// one open (deleted or replaced since), the unit opens the file again.
//
// Calls for different units may come from different threads at once (a run writes the files
// of both scenarios side by side); the calls of one unit come one after the other.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "FileIdentity.h"
#include "SeriesFile.h"

namespace rainmere::serstore {

// Status codes of the store; above 0 is a failure.
enum StoreStatus : std::int32_t {
    StoreOk = 0,
    StoreBadArguments = 1,    // N, the series count or the record counter out of range, short spans
    StoreSeriesOpen = 2,      // the series file cannot be opened or created
    StoreStepIndexOpen = 3,   // the step index file cannot be opened or created
    StoreSeriesWrite = 4,     // the series record cannot be written
    StoreStepIndexWrite = 5,  // the step index record cannot be written
    StoreUnitNotOpen = 6,     // Close of a unit that has no files
};

struct StepData {
    std::span<const std::int32_t> Minutes;
    std::span<const float> Precipitation;
    std::span<const float> Evaporation;
};

class SeriesStore {
public:
    // values: seriesCount x blockLength singles with the series index fastest, as callers hold a
    // block (all series of step 1, then of step 2, ...): series s at position p is
    // values[(p-1) * seriesCount + (s-1)]. The store turns it into the file's layout (the N steps
    // of series 1, then of series 2, ...). recordCounter: 0 before a file's first block; on success
    // it holds the record written.
    StoreStatus WriteBlock(int unit, const std::string& seriesPath, const std::string& stepIndexPath,
                           std::int32_t blockLength, std::int32_t& recordCounter, std::int32_t seriesCount,
                           std::span<const float> values, const StepData& steps);

    // Closes the unit's files.
    StoreStatus Close(int unit);
    void CloseAll();

private:
    struct Unit {
        int Number = 0;
        std::string SeriesPath;
        std::string StepIndexPath;
        FileIdentity SeriesId;
        FileIdentity StepIndexId;
        statcal::SeriesFile Series;
        statcal::StepIndexFile StepIndex;
        std::vector<float> Record;  // one record in the file's layout, sized when the file opens
        std::mutex Busy;            // held by the call that writes through the unit
    };
    std::shared_ptr<Unit> UnitFor(int unit);
    static StoreStatus Ready(Unit& u, const std::string& seriesPath, const std::string& stepIndexPath,
                             std::int32_t blockLength, std::int32_t seriesCount);

    std::mutex unitsMutex_;  // guards the list, not the units
    std::vector<std::shared_ptr<Unit>> units_;
};

}  // namespace rainmere::serstore
