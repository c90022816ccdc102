#pragma once
// Log-Pearson type III fit of the annual maxima that the flood statistics stored for one
// series of a subbasin or link (Skewfit's B17, Bulletin 17B with the station skew), and
// the frequency-factor tables it needs, read once from "LP3KValueTable.csv" in the
// program folder. Stored per series with SetLP3Stats: the 13 annual exceedance
// probabilities, their return periods (1 / probability) as the plotting-position column,
// the best estimates, the 5 and 95 percent confidence limits, the low-outlier threshold
// and the fraction of the maxima left out of the fit.
//
// Scope as the flood statistics (StatsFrame.h). The procedures read no series file,
// make no span check and never touch the result flag. With LP3Enabled off they only
// clear StatsLP3Computed on the elements in scope. StatsLP3Computed is set for every
// element whose fit succeeded (status 0) and cleared for one whose fit failed. A table
// file that cannot be read is shown once ("Error opening LP3 Parameter File" and the
// path); the fits then fail and every later fit tries the file again.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <span>
#include <string>

namespace rainmere::statistics {

void SubbasinLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);
void LinkLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& flag);

// Reads the tables into context.LP3 (LP3KTableLoaded set at the end). On failure the
// message is "Error opening LP3 Parameter File" + CR LF + the full path, the tables keep
// what was read so far and LP3KTableLoaded stays false. Returns whether it loaded.
bool ReadLP3KTable(StatsContext& context, std::string& message);

// Reads the tables when they are not loaded yet; a failure is shown once.
void LoadLP3Tables(StatsContext& context);

// One fit of n annual maxima (rows 1..n of the arrays) with their dates by B17, the
// return periods (1 / probability) beside the probabilities. False when Skewfit cannot be
// bound (nothing fitted).
struct LP3Fit {
    LP3Array aep{}, plotPosition{}, best{}, upper{}, lower{};
    float lowFlow = 0.0f;
    float truncated = 0.0f;
    int32_t status = 0;
};
bool FitLP3(StatsContext& context, int32_t n, std::span<const float> annual, std::span<const int32_t> year,
            std::span<const int32_t> month, std::span<const int32_t> day, LP3Fit& fit);

}  // namespace rainmere::statistics
