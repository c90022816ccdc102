#pragma once
// Flow-duration curves over the complete water years: the share of time a flow series
// exceeds each of 201 flow levels.
//
//  - SubbasinDurStatsPre, LinkDurStatsPre: an element of the predeveloped scenario (1),
//    on levels that ExceedBefore chooses from the element's own 2-, 5- and 50-year flows
//    and largest flow (stored first by the flood statistics). Stored as set 1 with the
//    returned flow step.
//  - SubbasinDurStatsPost, LinkDurStatsPost: an element of the post-developed scenario
//    (2), through ExceedAfter, on its own levels (set 1) and on the levels i x the flow
//    step of the predeveloped point of compliance, i = 0 to 200 (set 2), both stored with
//    that step. The point of compliance (POCSubbasinID of scenario 1, else POCLinkID with
//    its POCStatus as series) must have its flood statistics and curve first.
//
// A flood quantile of 99999 (none) is handed to the libraries as the largest flow of
// the element it belongs to. The result flag is 0 at the start, 124 where a series
// without flow is reported (by the procedure's own rule), 99 for a short period, and 1
// after a library failure ("Streamflows < Zero", "Error reading Flow Timeseries File",
// "Streamflows > FlowMax"), which clears the element's computed flag of the series and
// stops the pass.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <string>

namespace rainmere::statistics {

void SubbasinDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
// The selector is not used: subbasin curves are stored under series 2.
void SubbasinDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);

}  // namespace rainmere::statistics
