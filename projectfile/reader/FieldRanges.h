// The physical ranges of the project file's input fields: sizes, lengths, depths,
// widths, slopes and rates are at least 0, fractions lie within 0 to 1, the land-segment
// parameters within the published HSPF limits. A value outside its range fails to read
// as a value that is no number does. Fields not listed here have no range of their own:
// elevations (which may be negative), flags and the stored results, whose markers
// (-99 for a value not computed, 99999 for a missing quantile) are the program's own.
#pragma once

#include "shell/ParameterLimits.h"

#include <string_view>

namespace rainmere::projectfile {

// The range of `field` of `table`, or nullptr. Names compare without regard to case.
const shell::ValueRange* FindFieldRange(std::string_view table, std::string_view field);

}  // namespace rainmere::projectfile
