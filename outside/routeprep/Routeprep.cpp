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

RouteprepStatus SetUpLinkRecords(const std::string& runoffPath, std::span<const std::string> linkPaths,
                                 std::span<const LinkInflow> adds, std::int32_t runoffSeriesCount,
                                 std::int32_t stepCount, std::int32_t blockLength, std::int64_t firstRecord,
                                 std::int64_t lastRecord)
{
    if (blockLength <= 0 || stepCount < 0 || firstRecord < 1) {
        return RouteprepBadArguments;
    }
    for (const std::string& path : linkPaths) {
        if (path.empty()) {
            return RouteprepBadArguments;
        }
    }
    for (const LinkInflow& add : adds) {
        if (add.link < 0 || static_cast<std::size_t>(add.link) >= linkPaths.size() || add.series < 1 ||
            add.series > runoffSeriesCount) {
            return RouteprepBadArguments;
        }
    }
    statcal::SeriesFile runoff;
    if (!adds.empty() &&
        (runoffPath.empty() || !runoff.Open(runoffPath, statcal::FileMode::Read, runoffSeriesCount, blockLength))) {
        return RouteprepRunoffOpen;
    }
    std::vector<statcal::SeriesFile> links(linkPaths.size());
    for (std::size_t j = 0; j < links.size(); ++j) {
        if (!links[j].Open(linkPaths[j], statcal::FileMode::ReadWrite, LinkSeriesCount, blockLength)) {
            return RouteprepLinkOpen;
        }
    }
    const auto n = static_cast<std::size_t>(blockLength);
    const auto records = LinkRecordCount(stepCount, blockLength);
    const std::int64_t last = std::min(lastRecord, records);
    std::vector<float> runoffRecord(adds.empty() ? 0 : n * static_cast<std::size_t>(runoffSeriesCount));
    // Series 2 to 7 stay zero; only the inflow block is filled again for each file.
    std::vector<float> linkRecord(n * LinkSeriesCount, 0.0f);
    for (std::int64_t k = firstRecord; k <= last; ++k) {
        if (!adds.empty() && !runoff.ReadRecord(k, runoffRecord)) {
            return RouteprepRunoffRead;
        }
        for (std::size_t j = 0; j < links.size(); ++j) {
            // The template's zeros, then each add as AddRunoffToLink adds it.
            std::fill(linkRecord.begin(), linkRecord.begin() + static_cast<std::ptrdiff_t>(n), 0.0f);
            for (const LinkInflow& add : adds) {
                if (static_cast<std::size_t>(add.link) != j) {
                    continue;
                }
                const float* block = runoffRecord.data() + static_cast<std::size_t>(add.series - 1) * n;
                for (std::size_t i = 0; i < n; ++i) {
                    linkRecord[i] += block[i];
                }
            }
            if (!links[j].WriteRecord(k, linkRecord)) {
                return RouteprepLinkWrite;
            }
        }
    }
    if (last == records) {
        for (statcal::SeriesFile& link : links) {
            if (!link.KeepRecords(records)) {
                return RouteprepLinkWrite;
            }
        }
    }
    return RouteprepOk;
}

}  // namespace rainmere::routeprep
