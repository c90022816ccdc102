// The optimiser's input file as the library reads it: lines of a 24-character key and a
// value (the interface writes them, routing/OptimizerInputFile.h), and the series the
// file names, read once from the start of the run to the end of the complete water years.
#pragma once

#include "Optimize.h"

#include <map>
#include <optional>
#include <string>

namespace rainmere::optimize {

// Key (trailing blanks removed) to value (leading and trailing blanks removed) of every
// line; nothing when the file cannot be read.
std::optional<std::map<std::string, std::string>> ReadInputFile(const std::string& path);

struct InputValues {
    int32_t optionOptimize = 1;  // 1 the target is the point of compliance, 2 its downstream link
    std::string postInflowFile, complianceFile;
    int32_t waterYear = 0;
    int64_t recordStart = 1;  // the step of the files that begins on 1 October before the water year
    int64_t recordMax = 0;    // steps of the complete water years from it
    PondSettings pond;
    soakditch::TrenchInput trench;
    DurationLevels levels = ShippedLevels;  // the shipped ones when the file names none
};

// The keys of the standard's levels, written after every other line of either file; each
// value is the level's quantile position and its fraction.
inline constexpr const char* DurationLevelKeys[DurationLevelCount] = {"FlowDurationLevel1", "FlowDurationLevel2",
                                                                      "FlowDurationLevel3"};

// The values of a pond's file; false when a key is missing or a value is no number, or when
// the file names some of the standard's levels but not all three, or one beyond 1 to 10.
bool PondInputValues(const std::map<std::string, std::string>& keys, InputValues& values);

// The values of a trench's file; false as for a pond's.
bool TrenchInputValues(const std::map<std::string, std::string>& keys, InputValues& values);

// Series 1 of a file of 7 series (name as written, '\' as separator), steps 1..steps;
// false when the file does not hold them all.
bool ReadSeries(const std::string& name, int64_t steps, std::vector<float>& series);

}  // namespace rainmere::optimize
