#pragma once
// One Crestrate call of a flood procedure, annual or seasonal: the result arrays, the
// call on an element's series file, and the run-store-report step both procedures take
// for each element (and season).

#include "statistics/StatsFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace rainmere::statistics {

// The result arrays of one Crestrate call.
struct CrestrateResults {
    int32_t annualCount = 0;
    std::array<float, MaxAMSRows> annual{};
    std::array<int32_t, MaxAMSRows> year{}, month{}, day{}, hour{}, minute{};
    std::array<float, MaxAMSRows> ranked{}, plotPosition{};
    LMOMArray lMoments{};
    QuantileArray quantiles{};
    float twoYear = 0.0f;
    float flowMax = 0.0f;
    int32_t peakCount = 0;
    std::array<float, MaxPDSRows> peaks{};
    std::array<int32_t, MaxPDSRows> peakYear{}, peakMonth{}, peakDay{}, peakHour{}, peakMinute{};
    std::array<float, MaxPDSRows> rankedPeaks{}, peakPlotPosition{};
};

// What part of each water year a call analyses, and the label Crestrate is given for it.
struct CrestrateWindow {
    std::array<char, 3> label{};  // "AMS" for whole water years, "ALL" for a season
    int32_t season = 0;
    int32_t startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
};

// Whole water years, 1 October to 30 September.
inline constexpr CrestrateWindow WaterYearWindow{{'A', 'M', 'S'}, 0, 10, 1, 9, 30};

// One Crestrate call on the series file; its status, with counts outside the stores'
// capacity turned into 131 (annual maxima) or 132 (partial duration peaks).
int32_t RunCrestrate(StatsContext& context, const SeriesFileRef& file, CrestrateWindow window, CrestrateResults& r);

// The flood quantiles interpolated from the ranked annual maxima (Peakfill) into
// r.quantiles. Peakfill's status is not examined: the quantiles are stored as it leaves them.
void InterpolateQuantiles(CrestrateResults& r);

// The step of a flood procedure for one element (and season): `results` emptied, Crestrate
// run on the file and, on a status of 0 or above 133, the results stored through `store`.
// A status of 1 to 133 (133 when there is no file or a library cannot be bound) ends the
// status display (FramStatus too when `hideStatusFrame`), shows its message under "Flow
// Peak Routine", sets the result flag to 1 and returns false.
bool CrestrateAndStore(StatsContext& context, const std::optional<SeriesFileRef>& file, const CrestrateWindow& window,
                       CrestrateResults& results, bool hideStatusFrame, int16_t& flag,
                       const std::function<void(CrestrateResults&)>& store);

}  // namespace rainmere::statistics
