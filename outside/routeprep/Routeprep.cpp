#include "Routeprep.h"

#include <algorithm>
#include <vector>

#include "SeriesFile.h"

namespace rainmere::routeprep {

std::int64_t LinkRecordCount(std::int32_t stepCount, std::int32_t blockLength)
{
    return std::max<std::int64_t>(1, statcal::RecordCountForSteps(stepCount, blockLength));
}

RouteprepStatus CreateLinkFile(const std::string& linkPath, std::int32_t stepCount, std::int32_t blockLength)
{
    if (blockLength <= 0 || stepCount < 0 || linkPath.empty()) {
        return RouteprepBadArguments;
    }
    // An earlier file of the name is written over in place and cut to length rather than
    // emptied first, so that a rerun writes into the pages it already has; the file holds
    // the same zeros either way.
    statcal::SeriesFile link;
    if (!link.Open(linkPath, statcal::FileMode::ReadWrite, LinkSeriesCount, blockLength)) {
        return RouteprepLinkOpen;
    }
    const std::vector<float> zeros(link.RecordValues(), 0.0f);
    const auto records = LinkRecordCount(stepCount, blockLength);
    for (std::int64_t k = 1; k <= records; ++k) {
        if (!link.WriteRecord(k, zeros)) {
            return RouteprepLinkWrite;
        }
    }
    if (!link.KeepRecords(records)) {
        return RouteprepLinkWrite;
    }
    return RouteprepOk;
}

RouteprepStatus AddRunoffToLink(const std::string& runoffPath, const std::string& linkPath, std::int32_t series,
                                std::int32_t runoffSeriesCount, std::int32_t stepCount, std::int32_t blockLength)
{
    if (blockLength <= 0 || stepCount < 0 || runoffSeriesCount <= 0 || series < 1 || series > runoffSeriesCount ||
        runoffPath.empty() || linkPath.empty()) {
        return RouteprepBadArguments;
    }
    statcal::SeriesFile runoff;
    if (!runoff.Open(runoffPath, statcal::FileMode::Read, runoffSeriesCount, blockLength)) {
        return RouteprepRunoffOpen;
    }
    statcal::SeriesFile link;
    // The link file must exist (Create made it); ReadWrite would quietly create an empty one.
    {
        statcal::SeriesFile probe;
        if (!probe.Open(linkPath, statcal::FileMode::Read, LinkSeriesCount, blockLength)) {
            return RouteprepLinkOpen;
        }
    }
    if (!link.Open(linkPath, statcal::FileMode::ReadWrite, LinkSeriesCount, blockLength)) {
        return RouteprepLinkOpen;
    }
    // Only the subbasin's series of the runoff file and the link's inflow (series 1) are
    // read and written back; the rest of each record is not touched.
    const auto n = static_cast<std::size_t>(blockLength);
    std::vector<float> runoffBlock(n);
    std::vector<float> inflow(n);
    const auto records = LinkRecordCount(stepCount, blockLength);
    for (std::int64_t k = 1; k <= records; ++k) {
        if (!runoff.ReadSeries(k, series, runoffBlock)) {
            return RouteprepRunoffRead;
        }
        if (!link.ReadSeries(k, 1, inflow)) {
            return RouteprepLinkRead;
        }
        for (std::size_t i = 0; i < n; ++i) {
            inflow[i] += runoffBlock[i];
        }
        if (!link.WriteSeriesBlocks(k, 1, 1, inflow.data())) {
            return RouteprepLinkWrite;
        }
    }
    return RouteprepOk;
}

}  // namespace rainmere::routeprep
