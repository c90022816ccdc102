#pragma once
// Water-level frequency of storage facilities: the annual maximum water-surface levels of
// a link's series (callers pass 7) over the complete water years, ranked with plotting
// positions, ten level quantiles and the highest level, through Pondgauge, measured
// against a base elevation from the link's facility record (BaseElevation). Links whose
// type has none (copy, open channel, splitter, compost strip, filter strip) are passed
// over without a call.
//
// Scope as the flood statistics (StatsFrame.h). The window's steps FirstStep ..
// FirstStep + StepCount - 1 are scanned (Pondgauge takes the end as a bound, one past the
// last step). Statuses 0 and 303 (never above the base) are stored as returned; any other
// leaves the link's values as they were and is reported once per link, naming it, in one
// "Water Surface Elevation Routine" message after the pass (result flag 1). Result flag
// 99 after a failed span check, else 0.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::statistics {

void LinkWSELStats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);

// The base elevation (ft) of a link of the scenario by its LinkType: 1 pond floor, 3 trench
// bottom, 4 the first stage of the rating table, 8 pond floor less soil thickness, 9 zero,
// 10 pond floor; nothing for the other types.
std::optional<float> BaseElevation(RainmereClass& scenario, const Link& link);

}  // namespace rainmere::statistics
