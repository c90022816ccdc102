// Soakvol: where the water that entered a facility link went, over a window of steps of
// its work file. Each series is a flow in cfs averaged over its step; a volume is the
// sum of flow x step length (s) / 43,560 (acre-ft), totalled in double precision.
//
// The link file layout of the routing: 1 inflow, 2 first outflow (outlet discharge plus
// the filtered share of the infiltration column, series 5), 3 second outflow, 4 the
// routed inflow with precipitation less evaporation on the facility, 5 the filtered
// share, 6 the infiltrated flow. So over a record that starts and ends with the facility
// empty, inflow with precipitation = infiltrated + filtered + (first outflow - filtered)
// + second outflow; the first outflow volume is reported less the filtered share, the
// water that left without treatment.
#pragma once

#include "SeriesFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace rainmere::soakvol {

enum SoakvolStatus : std::int32_t {
    SoakvolOk = 0,
    SoakvolBadArguments = 551,  // first step below 1, step count below 0, step minutes below 1,
                                // a series outside the file or a buffer too small
    SoakvolOpenFailed = 552,    // the link file cannot be opened
    SoakvolReadFailed = 553,    // a record of the window is missing or cannot be read
};

// The series numbers read, in the order of the face.
struct VolumeSeries {
    std::int32_t inflow = 1;
    std::int32_t inflowPPT = 4;
    std::int32_t infiltrated = 6;
    std::int32_t filtered = 5;
    std::int32_t outflow1 = 2;
    std::int32_t outflow2 = 3;
};

struct FacilityVolumes {  // acre-ft
    double inflow = 0.0;
    double inflowPPT = 0.0;
    double infiltrated = 0.0;
    double filtered = 0.0;
    double outflow1 = 0.0;  // first outflow less the filtered share
    double outflow2 = 0.0;
};

// Acre-ft per cfs-step of the given length.
double AcreFeetPerCfsStep(std::int32_t stepMinutes);

// Visits steps firstStep .. firstStep + stepCount - 1 (1-based) record by record: visit
// gets the record buffer and the 0-based positions [from, to) of the window in it.
// buffer holds one record (series in the file x block length values).
SoakvolStatus ScanWindow(const statcal::SeriesFile& file, std::int64_t firstStep, std::int64_t stepCount,
                         std::span<float> buffer,
                         const std::function<void(std::span<const float>, std::size_t, std::size_t)>& visit);

SoakvolStatus TotalVolumes(const statcal::SeriesFile& file, std::int64_t firstStep, std::int64_t stepCount,
                           const VolumeSeries& series, std::int32_t stepMinutes, std::span<float> buffer,
                           FacilityVolumes& volumes);

}  // namespace rainmere::soakvol
