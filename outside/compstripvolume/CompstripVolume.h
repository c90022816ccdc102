// CompstripVolume: the water balance of a compost-amended filter strip over a window of
// steps of its work file. The strip's outflow (series 2 of the routing) is the flow
// through the amended layer plus the sheet flow over it; the layer passes at most the
// strip's maximum filtered flow, so each step's outflow up to that flow counts as
// filtered and the rest as overflow. Volumes are flow x step length (s) / 43,560
// (acre-ft), totalled in double precision; a negative outflow counts as 0.
#pragma once

#include "SeriesFile.h"

#include <cstdint>
#include <span>

namespace rainmere::compstripvolume {

enum CompstripVolumeStatus : std::int32_t {
    CompstripVolumeOk = 0,
    CompstripVolumeBadArguments = 561,  // first step below 1, step count below 0, step minutes
                                        // below 1, a series outside the file, a negative maximum
                                        // filtered flow or a buffer too small
    CompstripVolumeOpenFailed = 562,    // the link file cannot be opened
    CompstripVolumeReadFailed = 563,    // a record of the window is missing or cannot be read
};

struct StripSeries {
    std::int32_t inflowPPT = 4;
    std::int32_t outflow = 2;
    std::int32_t infiltrated = 6;
};

struct StripVolumes {  // acre-ft
    double infiltrated = 0.0;
    double filtered = 0.0;
    double overflow = 0.0;
    double inflowPPT = 0.0;
};

CompstripVolumeStatus StripBalance(const statcal::SeriesFile& file, std::int64_t firstStep, std::int64_t stepCount,
                                   const StripSeries& series, std::int32_t stepMinutes, float maxFilteredFlow,
                                   std::span<float> buffer, StripVolumes& volumes);

}  // namespace rainmere::compstripvolume
