#pragma once
// Flood frequency statistics of one flow series of a subbasin (its runoff, stored under
// series 2) or of a link (series 1 inflow, 2 first outflow, 3 second outflow, 7 water
// level): the annual maxima of the complete water years with their dates, ranks and
// plotting positions, the L-moment statistics, the ten flood quantiles and the largest
// flow, computed by Crestrate, the quantiles then interpolated on the plotting
// positions by Peakfill (99999 where the record does not reach a return period; its
// readers take the largest flow instead).
//
// Scope (StatsFrame.h): an empty ID computes every element of scenario 1, then of
// scenario 2; an ID the element of scenario CurrentScenarioNo. A Crestrate status of 1
// to 133 shows "Flow Peak Routine" and stops the pass (result flag 1); elements done
// before keep their new results. Every other status is stored as returned.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <string>

namespace rainmere::statistics {

// selector: the slot of the results (callers pass 2).
void SubbasinFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
// selector: the column of the link file and the slot of the results.
void LinkFloodStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);

}  // namespace rainmere::statistics
