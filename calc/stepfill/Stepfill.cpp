#include "Stepfill.h"

#include "SeriesFile.h"

#include <cmath>
#include <vector>

namespace rainmere::stepfill {

using statcal::FileMode;
using statcal::SeriesFile;
using statcal::StepIndexFile;

int32_t Expand(const ExpandRequest& request, std::span<float> inBuffer, std::span<float> outBuffer)
{
    const int32_t n = request.blockLength;
    const int32_t seriesCount = request.seriesCount;
    const int32_t base = request.baseStepMinutes;
    if (n <= 0 || seriesCount <= 0 || base <= 0 || request.recordCount < 0)
        return ExpandBadArguments;
    const auto recordValues = static_cast<std::size_t>(n) * static_cast<std::size_t>(seriesCount);
    if (inBuffer.size() < recordValues || outBuffer.size() < recordValues)
        return ExpandBadArguments;
    const bool writeStepIndex = !request.expandedStepIndex.empty();

    SeriesFile seriesIn;
    if (!seriesIn.Open(request.compressedSeries, FileMode::Read, seriesCount, n))
        return ExpandSeriesOpenFailed;
    StepIndexFile stepIndexIn;
    if (!stepIndexIn.Open(request.compressedStepIndex, FileMode::Read, n))
        return ExpandStepIndexOpenFailed;
    SeriesFile seriesOut;
    if (!seriesOut.Open(request.expandedSeries, FileMode::Create, seriesCount, n))
        return ExpandOutputOpenFailed;
    StepIndexFile stepIndexOut;
    if (writeStepIndex && !stepIndexOut.Open(request.expandedStepIndex, FileMode::Create, n))
        return ExpandOutputOpenFailed;

    const auto un = static_cast<std::size_t>(n);
    std::vector<int32_t> inMinutes(un), outMinutes(un, base);
    std::vector<float> inPrecip(un), inEvap(un), outPrecip(un, 0.0f), outEvap(un, 0.0f);
    std::vector<float> previous(static_cast<std::size_t>(seriesCount), 0.0f);
    float* in = inBuffer.data();
    float* out = outBuffer.data();

    int64_t outRecord = 0;
    std::size_t j = 0;       // output positions filled in the current output record
    int64_t carried = 0;     // minutes of the current base step already covered
    double precipSum = 0.0;  // depths of the current base step so far
    double evapSum = 0.0;

    auto writeOutput = [&]() {
        ++outRecord;
        if (!seriesOut.WriteRecord(outRecord, outBuffer))
            return false;
        if (writeStepIndex && !stepIndexOut.WriteRecord(outRecord, outMinutes, outPrecip, outEvap))
            return false;
        return true;
    };

    for (int64_t k = 1; k <= request.recordCount; ++k) {
        if (!seriesIn.ReadRecord(k, inBuffer) || !stepIndexIn.ReadRecord(k, inMinutes, inPrecip, inEvap))
            return ExpandReadFailed;
        for (std::size_t i = 0; i < un; ++i) {
            const int32_t length = inMinutes[i];
            if (length < 0 || length > MaxStepMinutes || !std::isfinite(inPrecip[i]) || !std::isfinite(inEvap[i]))
                return ExpandReadFailed;  // damaged step index file
            for (int32_t s = 0; s < seriesCount; ++s) {
                if (!std::isfinite(in[s * un + i]))
                    return ExpandReadFailed;  // damaged series file
            }
            if (length == 0) {
                precipSum += inPrecip[i];
                evapSum += inEvap[i];
                for (int32_t s = 0; s < seriesCount; ++s)
                    previous[s] = in[s * un + i];
                continue;
            }
            const float lengthF = static_cast<float>(length);
            const double precipPerMinute = static_cast<double>(inPrecip[i]) / length;
            const double evapPerMinute = static_cast<double>(inEvap[i]) / length;
            // Depths of some minutes of this step; the whole step gives its depths exactly.
            auto addDepths = [&](int64_t minutes) {
                precipSum += minutes == length ? static_cast<double>(inPrecip[i]) : precipPerMinute * minutes;
                evapSum += minutes == length ? static_cast<double>(inEvap[i]) : evapPerMinute * minutes;
            };
            int64_t position = 0;  // minutes into this variable step
            while (length - position >= base - carried) {
                const int64_t piece = base - carried;
                position += piece;
                carried = 0;
                addDepths(piece);
                const float at = static_cast<float>(position);
                for (int32_t s = 0; s < seriesCount; ++s) {
                    const float u = previous[s];
                    const float w = in[s * un + i];
                    out[s * un + j] = u + (w - u) / lengthF * at;
                }
                outPrecip[j] = static_cast<float>(precipSum);
                outEvap[j] = static_cast<float>(evapSum);
                precipSum = 0.0;
                evapSum = 0.0;
                if (++j == un) {
                    if (!writeOutput())
                        return ExpandWriteFailed;
                    j = 0;
                }
            }
            const int64_t rest = length - position;
            if (rest > 0) {
                carried += rest;
                addDepths(rest);
            }
            for (int32_t s = 0; s < seriesCount; ++s)
                previous[s] = in[s * un + i];
        }
    }
    // The last, partly filled record; positions after j hold leftovers.
    if (!writeOutput())
        return ExpandWriteFailed;
    return ExpandOk;
}

int32_t Expand(const ExpandRequest& request)
{
    if (request.blockLength <= 0 || request.seriesCount <= 0)
        return ExpandBadArguments;
    const auto recordValues =
        static_cast<std::size_t>(request.blockLength) * static_cast<std::size_t>(request.seriesCount);
    std::vector<float> inBuffer(recordValues), outBuffer(recordValues);
    return Expand(request, inBuffer, outBuffer);
}

}  // namespace rainmere::stepfill
