#pragma once
// Seasonal statistics: flood frequency, the log-Pearson type III fit and flow duration of
// subbasin and link series once for every active season (switch 1) of the definitions
// kept by the post-developed scenario's SeasonStats, each over that season's window of
// every year of the record instead of over whole water years. Each procedure is the
// seasonal twin of the procedure of the same name without "Season" (FloodStats.h,
// LP3Stats.h, DurationStats.h): the same scope, status display, messages and result flag,
// with the season window (flag 1 and the season's start and end month and day) handed to
// the libraries. Results go to the season record (SeasonStat) of the element's ID in the
// SeasonStats collection of the scenario computed, under the season and the series
// (1 to 3 only: another series computes nothing).
//
//  - Flood frequency: Crestrate with the label "ALL", so the season's partial-duration
//    peaks come too (with hour and minute), then Peakfill's quantiles; creates the element's
//    record when it has none. Flags: subbasin StatsSeasonComputedOutflow1; link
//    StatsSeasonComputed and the series' StatsSeasonComputedInflow / Outflow1 / Outflow2.
//  - Log-Pearson: each season's own stored annual maxima; an element without a record
//    clears its flag (StatsLP3SeasonComputed / StatsSeasonLP3Computed) and is passed over.
//    Result flag: the status of the last fit (0 when none), untouched when the fit is
//    switched off or a single element has no record.
//  - Flow duration: the season's own Q2, Q5, Q50 and largest flow from its record;
//    post-developed curves on their own levels only (set 1), the second set's step being
//    the season's largest flow / 200, at least 0.0002 cfs.
//
// The run deletes every season record before its statistics, and calls the flood
// procedure of an element and series before its log-Pearson and duration procedures,
// which read what it stored.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <string>

namespace rainmere::statistics {

// The span check of the seasonal procedures: StatsTimeSpan's rules and window.
bool SeasonStatsTimeSpan(StatsContext& context, int32_t& firstStep, int32_t& stepCount);

void SubbasinSeasonFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkSeasonFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void SubbasinSeasonLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkSeasonLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void SubbasinSeasonDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
// The selector is not used: subbasin curves are stored under series 2.
void SubbasinSeasonDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkSeasonDurStatsPre(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkSeasonDurStatsPost(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);

// The seasonal computed flag of a link series: 1 StatsSeasonComputedInflow, 2
// StatsSeasonComputedOutflow1, 3 StatsSeasonComputedOutflow2; nothing for another.
bool* SeasonSeriesFlag(Link& link, int16_t selector);

// The flow step of a post-developed seasonal curve: the season's largest flow / 200, at
// least 0.0002 cfs.
float SeasonFlowStep(float flowMax);

}  // namespace rainmere::statistics
