// Flow duration curve of a predeveloped series on 201 levels of its own, with the
// element's 50-, 5- and 2-year flows and half the 2-year flow fitted into it.
#pragma once

#include "DurationCurve.h"
#include "SeasonWindows.h"
#include "SeriesFile.h"

#include <cstdint>
#include <span>

namespace rainmere::exceedbefore {

struct PreInput {
    int64_t recordCount = 0;  // r: steps firstStep .. firstStep + r - 1 are candidates
    int32_t series = 1;
    float q2 = 0.0f;
    float q5 = 0.0f;
    float q50 = 0.0f;
    float qmax = 0.0f;
    int32_t firstWaterYear = 0;
    int64_t firstStep = 1;  // the file's step that begins at 00:00 on 1 October before the first water year
    int32_t stepMinutes = 15;
    bool seasonal = false;
    stats::WindowDates window;
};

struct PreResult {
    stats::WindowDates window;
    stats::DurationCurve curve;
    float classWidth = 0.0f;
    int64_t examined = 0;  // Nexam, with the extra step of the 50-year flow
    int32_t status = 0;
};

inline constexpr int32_t NegativeFlow = 121;
inline constexpr int32_t ReadError = 122;
inline constexpr int32_t AboveTop = 123;
inline constexpr int32_t AllZero = 124;

int32_t BuildPreCurve(const statcal::SeriesFile& file, const PreInput& input, std::span<float> recordBuffer,
                      PreResult& result);

}  // namespace rainmere::exceedbefore
