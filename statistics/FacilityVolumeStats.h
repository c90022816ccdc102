#pragma once
// Facility volume statistics over the complete water years (StatsWindow): where the water
// that entered a link went, in acre-ft and as shares of the inflow with precipitation
// less evaporation on the facility.
//
//  - LinkInfiltStats: every link but the layered bioretention cell (type 10, whose
//    balance the routing stores itself), through Soakvol; writes the infiltration group
//    and the filtration group (keeping the link's overflow values, which Soakvol does not
//    compute) and sets StatsComputedInfilt and StatsComputedFilter. Soakvol's totals are
//    made consistent first: shares of no volume are 0, infiltration and filtration
//    together never exceed the inflow (and take all of it when nothing flowed out), and
//    the two outflows together never exceed it either.
//  - LinkCompstripStats: compost-amended strips (type 6) only, through CompstripVolume
//    with the strip's QCompstripMaxFilter; writes the filtration group (with the shared
//    InfiltVolume) and sets StatsComputedFilter. A run calls it after LinkInfiltStats,
//    so a strip ends with its own balance.
//
// Scope as the flood statistics (StatsFrame.h). Result flag: 99 after a failed span
// check, otherwise the status of the last failed library call (0 when every call
// succeeded or none was made). A library failure leaves that link's stored values as they were and is reported once, naming the
// link, in one message at the end of the pass ("Infiltration Volume Routine",
// "Compstrip Volume Routine").

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <string>

namespace rainmere::statistics {

void LinkInfiltStats(StatsContext& context, const std::string& id, int16_t& flag);
void LinkCompstripStats(StatsContext& context, const std::string& id, int16_t& flag);

// The working values of LinkInfiltStats after a Soakvol call (acre-ft; shares as
// fractions), adjusted in single precision as described above.
struct InfiltVolumes {
    float InflowVolume = 0.0f;
    float InflowVolumePPT = 0.0f;
    float InfiltVolume = 0.0f;
    float FilterVolume = 0.0f;
    float OutflowVolume1 = 0.0f;
    float OutflowVolume2 = 0.0f;
    float RatioInfiltVolume = 0.0f;
    float RatioFilterVolume = 0.0f;
};
void AdjustInfiltVolumes(InfiltVolumes& v);

// Text of a volume library's status: "Error Reading Link File" for a file that cannot be
// opened or read, else "Error Number: " and the code.
std::string VolumeStatusText(int32_t status);

}  // namespace rainmere::statistics
