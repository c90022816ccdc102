// The C face of the Storwalk library (LIB/Storwalk.so), as the program binds it by
// name. Every argument by pointer; file names are 60-character 8-bit fields
// (blank-padded or ended by a null character) relative to the current folder; the
// status is the last argument.
#pragma once

#include <cstdint>

namespace rainmere::levelpool {
struct RecordGate;  // LinkRecords.h
}

extern "C" {

// Level-pool routing of one link over the run.
//  1-4   link, downstream, compliance and step index file names
//  5, 6  first step (1), number of steps
//  7     table rows r (2 .. 100, 16-bit)
//  8-12  stage ft, area acres, storage acre-ft, discharge cfs, infiltration cfs (r each)
//  13    starting stage ft
//  14    downstream mode (16-bit): 0 add the outflow to the downstream inflow; 1, 2 set
//        it to the compliance file's inflow plus the outflow
//  15    collected percentage of the infiltration column (0 .. 100)
//  16    1: precipitation and evaporation act on the water surface
//  17    1: stop after the first step above argument 18 (16-bit)
//  18    stop stage ft
//  19    peak record out: step numbers of, then, the largest net inflow, stage, outflow
//  20-23 volume totals out, acre-ft: inflow, outflow, lost and collected infiltration
//  24    block length (10,000)
//  25    status out: 0; 202 beyond the table's top (routing completed); 205 open,
//        206 read, 207 write failure; 208 unusable arguments
__attribute__((visibility("default"))) void
RTPULS(const char* linkFile, const char* downstreamFile, const char* complianceFile, const char* stepIndexFile,
       const int32_t* firstStep, const int32_t* stepCount, const int16_t* rowCount, const float* stage,
       const float* area, const float* storage, const float* discharge, const float* infiltration,
       const float* startStage, const int16_t* downstreamMode, const float* collectedPercent,
       const int32_t* precipitationSwitch, const int16_t* stopSwitch, const float* stopStage, float* peaks,
       float* inflowVolume, float* outflowVolume, float* lostVolume, float* collectedVolume, const int32_t* blockLength,
       int32_t* status) noexcept;

// RTPULS for a link routed beside the links it shares files with: arguments 1-24 as
// RTPULS, then the record gate (null: as RTPULS), then the status. Before each record of
// its files is read the gate is asked to wait for the links before it, and after each
// record is written it is told, so that the files get the bytes of a one-at-a-time pass.
__attribute__((visibility("default"))) void
RTPULSGATED(const char* linkFile, const char* downstreamFile, const char* complianceFile, const char* stepIndexFile,
            const int32_t* firstStep, const int32_t* stepCount, const int16_t* rowCount, const float* stage,
            const float* area, const float* storage, const float* discharge, const float* infiltration,
            const float* startStage, const int16_t* downstreamMode, const float* collectedPercent,
            const int32_t* precipitationSwitch, const int16_t* stopSwitch, const float* stopStage, float* peaks,
            float* inflowVolume, float* outflowVolume, float* lostVolume, float* collectedVolume,
            const int32_t* blockLength, const rainmere::levelpool::RecordGate* gate, int32_t* status) noexcept;

}  // extern "C"

namespace rainmere::storwalk {
using RtpulsFunction = decltype(RTPULS);
using RtpulsGatedFunction = decltype(RTPULSGATED);
}  // namespace rainmere::storwalk
