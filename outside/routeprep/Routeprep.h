// Routeprep: setting up a link's work file (7 series) from the runoff file.
//
// Create writes the link file afresh with 7 series of zeros over the run's steps: as many records
// as the step count needs, and at least one. Add adds one series of the runoff file into series 1
// (the inflow) of an existing link file, record by record, over the same records.
//
// SetUpLinkRecords writes several link files at once, record by record, with the bytes Create
// and the Adds in their order would leave: each record of the runoff file is read once for
// all of them and each link record is written once, whole.
#pragma once

#include <cstdint>
#include <span>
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

// One add of a set-up of several links: series `series` (1-based) of the runoff file into the
// inflow of link file `link` (0-based among the set-up's files).
struct LinkInflow {
    std::int32_t link = 0;
    std::int32_t series = 0;
};

// Records firstRecord .. lastRecord (1-based, clipped to LinkRecordCount) of every link file,
// each as Create and then every add of it, in the order of `adds`, would leave it: 7 series,
// the inflow 0 + the first add's series + the second's ..., the others zero. A file without
// adds holds zeros. When the range reaches the last record, every file is cut after it (a
// longer file of the name is written over in place). The runoff file is read only when there
// are adds. Set-ups of disjoint ranges of the same files may run at once.
RouteprepStatus SetUpLinkRecords(const std::string& runoffPath, std::span<const std::string> linkPaths,
                                 std::span<const LinkInflow> adds, std::int32_t runoffSeriesCount,
                                 std::int32_t stepCount, std::int32_t blockLength, std::int64_t firstRecord,
                                 std::int64_t lastRecord);

}  // namespace rainmere::routeprep
