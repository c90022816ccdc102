#pragma once
// The wetland flow-impact analysis: mean daily and monthly flows of one link series of
// the predeveloped network against one of the post-developed network (Marshswing's
// WetlandHyd), kept in the project's WetlandResults, which the report prints while
// WH_Flag is 1. The daily arrays run from 1 October (day 1); the monthly arrays hold the
// calendar months from January (element [0]) as the library fills them.
//
// The choice of the two series is a list entry of each network: "Lnk3: Pond, Inflow" or
// "..., Outflow" (WetlandEntries); the window's lists reselect the stored location by
// name when they are filled (StoredEntry).

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::statistics {

// Two entries per link of the scenario in collection order: ID + ": " + the name without
// trailing blanks + ", Inflow", then the same with ", Outflow".
std::vector<std::string> WetlandEntries(const RainmereClass& scenario);

// The entry that the stored description names (the later of two equal names wins), else
// the first entry; nothing for an empty list.
std::optional<std::size_t> StoredEntry(const RainmereClass& scenario, const std::vector<std::string>& entries,
                                       const std::string& storedDescription);

// WetlandFlowImpact: 0 success; 999 when a list has no selection (its message shown);
// otherwise the status of WetlandHyd (411 a link file cannot be read). The first water
// year is the one of the current period (never one that an earlier span check left);
// the series are read from its first step (1 October before it) to the end of the run.
inline constexpr int32_t NoWetlandSelection = 999;
int32_t WetlandFlowImpact(StatsContext& context, const std::optional<std::string>& preEntry,
                          const std::optional<std::string>& postEntry);

// The window's command: refuses while the post-developed scenario is not routed
// ("Flows Must be Routed before Performing Hydroperiod Analysis"), runs the analysis with
// its status display and sets WH_Flag (1 on success, 0 after a read failure, with the
// report no longer up to date). What the window's status label then shows:
struct WetlandOutcome {
    bool ran = false;         // the analysis was started
    bool showStatus = false;  // lblStatus visible
    std::string statusText;   // lblStatus caption ("Finished")
};
WetlandOutcome RunWetlandCommand(StatsContext& context, const std::optional<std::string>& preEntry,
                                 const std::optional<std::string>& postEntry);

}  // namespace rainmere::statistics
