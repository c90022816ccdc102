// Flow duration curves of a post-developed series: curve A on 201 levels of its own
// and curve B on the levels of the predeveloped curve (its class width), with the
// element's design flows fitted into both.
#pragma once

#include "DurationCurve.h"
#include "SeasonWindows.h"
#include "SeriesFile.h"

#include <cstdint>
#include <span>

namespace rainmere::exceedafter {

struct PostInput {
    int64_t recordCount = 0;  // r: steps firstStep .. firstStep + r - 1 are candidates
    int32_t series = 1;
    float q2 = 0.0f;
    float q5 = 0.0f;
    float q50 = 0.0f;
    float qmax = 0.0f;
    float preClassWidth = 0.0f;
    int32_t firstWaterYear = 0;
    int64_t firstStep = 1;  // the file's step that begins at 00:00 on 1 October before the first water year
    int32_t stepMinutes = 15;
    bool seasonal = false;
    stats::WindowDates window;
};

struct PostResult {
    stats::WindowDates window;
    stats::DurationCurve curveA;
    stats::DurationCurve curveB;
    int64_t examined = 0;  // Nexam
    int32_t status = 0;
};

inline constexpr int32_t ReadError = 122;
inline constexpr int32_t AboveTop = 123;
inline constexpr int32_t AllZero = 124;

int32_t BuildPostCurves(const statcal::SeriesFile& file, const PostInput& input, std::span<float> recordBuffer,
                        PostResult& result);

}  // namespace rainmere::exceedafter
