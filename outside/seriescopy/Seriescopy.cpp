#include "Seriescopy.h"

#include "LinkFileIO.h"

#include <vector>

namespace rainmere::seriescopy {

using linkfileio::OpenExisting;
using linkfileio::SameFile;

SeriescopyStatus CopyLinkSeries(const std::string& linkPath, const std::string& downstreamPath, std::int32_t firstStep,
                                std::int32_t stepCount, std::int32_t blockLength)
{
    if (firstStep < 1 || stepCount < 0 || blockLength < 1 || linkPath.empty() || downstreamPath.empty())
        return SeriescopyBadArguments;
    statcal::SeriesFile link, downstream;
    if (!OpenExisting(link, linkPath, blockLength))
        return SeriescopyLinkOpen;
    if (!OpenExisting(downstream, downstreamPath, blockLength))
        return SeriescopyDownstreamOpen;
    if (SameFile(linkPath, downstreamPath))
        return SeriescopySameFile;
    if (stepCount == 0)
        return SeriescopyOk;

    std::vector<float> own(link.RecordValues()), down(downstream.RecordValues());
    const std::int64_t lastStep = std::int64_t{firstStep} + stepCount - 1;
    const std::int64_t firstRecord = statcal::RecordOfStep(firstStep, blockLength);
    const std::int64_t lastRecord = statcal::RecordOfStep(lastStep, blockLength);
    const auto n = static_cast<std::size_t>(blockLength);
    for (std::int64_t k = firstRecord; k <= lastRecord; ++k) {
        if (!link.ReadRecord(k, own) || !downstream.ReadRecord(k, down))
            return SeriescopyRead;
        const auto [from, to] = linkfileio::StepsInRecord(k, firstStep, lastStep, blockLength);
        for (std::size_t i = from; i < to; ++i) {
            const float q = own[i];
            own[n + i] = q;      // series 2: outflow
            own[3 * n + i] = q;  // series 4: routed inflow
            down[i] += q;        // series 1 downstream: inflow
        }
        if (!link.WriteRecord(k, own) || !downstream.WriteRecord(k, down))
            return SeriescopyWrite;
    }
    return SeriescopyOk;
}

}  // namespace rainmere::seriescopy
