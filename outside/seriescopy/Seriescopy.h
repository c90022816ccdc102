// Seriescopy: the copy link. It passes its inflow on unchanged: series 1 (inflow) of the
// link's work file becomes its first outflow (series 2) and its routed inflow (series 4),
// and is added to series 1 of the downstream link's file, step by step over the run.
//
// Both files must exist and hold every record of the run (the link-file set-up makes them);
// they are read and written whole record by record. The copy is exact: the downstream file
// receives bit for bit the values of the link's inflow, so no water is made or lost.
#pragma once

#include <cstdint>
#include <string>

namespace rainmere::seriescopy {

inline constexpr std::int32_t LinkSeriesCount = 7;

enum SeriescopyStatus : std::int32_t {
    SeriescopyOk = 0,
    SeriescopyBadArguments = 1,    // first step below 1, a negative step count or block length below 1
    SeriescopyLinkOpen = 2,        // the link file cannot be opened
    SeriescopyDownstreamOpen = 3,  // the downstream file cannot be opened
    SeriescopyRead = 4,            // a record of either file is missing or cannot be read
    SeriescopyWrite = 5,           // a record cannot be written
    SeriescopySameFile = 6,        // the link would copy into its own file
};

// Steps firstStep .. firstStep + stepCount - 1 (1-based). A step count of 0 copies nothing.
SeriescopyStatus CopyLinkSeries(const std::string& linkPath, const std::string& downstreamPath, std::int32_t firstStep,
                                std::int32_t stepCount, std::int32_t blockLength);

}  // namespace rainmere::seriescopy
