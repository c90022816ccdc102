// Routeprep: setting up a link's work file (7 series) from the runoff file.
//
// Create writes the link file afresh with 7 series of zeros over the run's steps: as many records
// as the step count needs, and at least one. Add adds one series of the runoff file into series 1
// (the inflow) of an existing link file, record by record, over the same records.
#pragma once

#include <cstdint>
#include <string>

namespace rainmere::routeprep {

inline constexpr std::int32_t LinkSeriesCount = 7;

enum RouteprepStatus : std::int32_t {
    RouteprepOk = 0,
    RouteprepBadArguments = 1,  // mode, series number, counts or block length out of range
    RouteprepRunoffOpen = 2,    // the runoff file cannot be opened
    RouteprepLinkOpen = 3,      // the link file cannot be opened or created
    RouteprepRunoffRead = 4,    // a runoff record is missing or cannot be read
    RouteprepLinkRead = 5,      // a link record is missing or cannot be read
    RouteprepLinkWrite = 6,     // a link record cannot be written
};

// Records a run of stepCount steps needs in the link file (at least one).
std::int64_t LinkRecordCount(std::int32_t stepCount, std::int32_t blockLength);

RouteprepStatus CreateLinkFile(const std::string& linkPath, std::int32_t stepCount, std::int32_t blockLength);

// Adds series `series` (1-based) of the runoff file of `runoffSeriesCount` series into series 1
// of the link file.
RouteprepStatus AddRunoffToLink(const std::string& runoffPath, const std::string& linkPath, std::int32_t series,
                                std::int32_t runoffSeriesCount, std::int32_t stepCount, std::int32_t blockLength);

}  // namespace rainmere::routeprep
