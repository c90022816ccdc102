// Expansion of compressed (variable-step) series files to the base step.
//
// A compressed series file holds at step t the value at the end of the t-th
// variable step, whose length in minutes is entry t of the compressed step index
// file. The expansion lays the variable steps end to end on a time line and
// gives each base step of B minutes:
//   - the series values interpolated linearly, within the variable step that
//     holds its end, between the value at the end of the step before (0 before
//     the first step) and the step's own value;
//   - the share of each variable step's precipitation and evaporation depth that
//     falls within it (depths spread evenly over their variable step).
// A variable step that is not a whole number of base steps carries its remainder
// into the next one, so no time, rain or flow is lost; the series keeps its
// length in time. A variable step of 0 minutes moves the values on and adds its
// depths to the next base step.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rainmere::stepfill {

// Status codes (0 success):
inline constexpr int32_t ExpandOk = 0;
inline constexpr int32_t ExpandSeriesOpenFailed = 1;     // compressed series file does not open
inline constexpr int32_t ExpandStepIndexOpenFailed = 2;  // compressed step index file does not open
inline constexpr int32_t ExpandOutputOpenFailed = 3;     // an expanded file cannot be created
// An input record cannot be read (also a record count beyond the end of a file),
// the step index file is damaged (a step length below 0 or above one year, a depth
// that is no finite number) or a series value is no finite number.
inline constexpr int32_t ExpandReadFailed = 4;
inline constexpr int32_t ExpandWriteFailed = 5;  // an output record cannot be written
// Block length, series count or base step not positive, record count negative,
// or the work buffers too small.
inline constexpr int32_t ExpandBadArguments = 6;

// Longest variable step accepted, minutes (a leap year).
inline constexpr int32_t MaxStepMinutes = 366 * 1440;

struct ExpandRequest {
    std::string compressedSeries;     // input, S series
    std::string compressedStepIndex;  // input
    std::string expandedSeries;       // output, replaced
    std::string expandedStepIndex;    // output, replaced; empty: no step index is written
    int32_t blockLength = 10000;      // N
    int32_t recordCount = 0;          // K, records of the compressed files to expand
    int32_t seriesCount = 0;          // S
    int32_t baseStepMinutes = 0;      // B
};

// Expands the compressed files of the request. inBuffer and outBuffer each hold
// at least N*S values (work storage; their content afterwards is unspecified).
// Returns a status code above. Output records written before a failure stay.
int32_t Expand(const ExpandRequest& request, std::span<float> inBuffer, std::span<float> outBuffer);

// As Expand with work buffers of its own.
int32_t Expand(const ExpandRequest& request);

}  // namespace rainmere::stepfill
