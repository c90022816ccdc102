#pragma once
// A scenario's seasonal result records, keyed by the ID of their link or subbasin, and
// the twelve season definitions with the switch SeasonsActive. The definitions that
// count are those of the post-developed scenario.

#include "KeyedCollection.h"
#include "ModelTypes.h"
#include "SeasonStat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rainmere {

class SeasonStats : public KeyedCollection<SeasonStat> {
public:
    SeasonStats();

    int16_t SeasonsActive = 0;  // 1 when the run computes seasonal statistics
    int16_t NoSeasons = 0;      // kept for the project file; nothing reads it

    // A record under LnkSubID (no numbering); DuplicateKey when one exists.
    std::shared_ptr<SeasonStat> Add(const std::string& LnkSubID);

    // All twelve definitions: active switch (1 takes part), start and end date (only
    // month and day count).
    void SetSeasons(const SeasonActiveArray& Activein, const SeasonDateArray& StartDatein,
                    const SeasonDateArray& EndDatein);
    void GetSeasons(SeasonActiveArray& Activein, SeasonDateArray& StartDatein, SeasonDateArray& EndDatein) const;

private:
    SeasonActiveArray active_{};
    SeasonDateArray startDate_{};
    SeasonDateArray endDate_{};
};

}  // namespace rainmere
