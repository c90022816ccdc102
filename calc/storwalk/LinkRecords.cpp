#include "LinkRecords.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace rainmere::levelpool {

int32_t LinkRecords::Open(const LinkFileNames& names, bool withCompliance, int32_t blockLength, const RecordGate* gate)
{
    Close();
    gate_ = gate;
    if (blockLength <= 0)
        return StatusOpenFailed;
    blockLength_ = blockLength;
    withCompliance_ = withCompliance;
    const auto n = static_cast<std::size_t>(blockLength);
    link_.assign(LinkSeriesCount * n, 0.0f);
    downstream_.assign(LinkSeriesCount * n, 0.0f);
    compliance_.assign(withCompliance ? LinkSeriesCount * n : 0, 0.0f);
    minutes_.assign(n, 0);
    precipitation_.assign(n, 0.0f);
    evaporation_.assign(n, 0.0f);

    // The link's file is set up by the network routing before the link is routed; a
    // missing one is an error, not an empty file to create.
    std::error_code error;
    const bool linkExists = std::filesystem::is_regular_file(names.link, error);
    bool opened = linkExists &&
                  linkFile_.Open(names.link, statcal::FileMode::ReadWrite, LinkSeriesCount, blockLength) &&
                  downstreamFile_.Open(names.downstream, statcal::FileMode::ReadWrite, LinkSeriesCount, blockLength) &&
                  stepIndexFile_.Open(names.stepIndex, statcal::FileMode::Read, blockLength);
    if (opened && withCompliance)
        opened = complianceFile_.Open(names.compliance, statcal::FileMode::Read, LinkSeriesCount, blockLength);
    if (!opened) {
        Close();
        return StatusOpenFailed;
    }
    return 0;
}

void LinkRecords::Close()
{
    linkFile_.Close();
    downstreamFile_.Close();
    complianceFile_.Close();
    stepIndexFile_.Close();
}

int32_t LinkRecords::Start(int64_t firstStep)
{
    const int64_t step = std::max<int64_t>(1, firstStep);
    record_ = statcal::RecordOfStep(step, blockLength_);
    position_ = statcal::PositionOfStep(step, blockLength_) - 1;
    first_ = position_;
    AwaitRecord(record_);
    // The first record is read whole: a router may leave a series of its first step as
    // the file holds it.
    const bool ok = linkFile_.ReadRecord(record_, link_);
    return ok ? Read(record_) : StatusReadFailed;
}

int32_t LinkRecords::NextRecord(bool downstream)
{
    if (const int32_t status = Write(record_, downstream, blockLength_); status != 0)
        return status;
    RecordWritten(record_);
    ++record_;
    position_ = 0;
    first_ = 0;
    AwaitRecord(record_);
    return Read(record_);
}

int32_t LinkRecords::WriteCurrent(bool downstream)
{
    const int32_t status = Write(record_, downstream, position_ + 1);
    if (status == 0)
        RecordWritten(record_);
    return status;
}

int32_t LinkRecords::Read(int64_t record)
{
    bool ok = linkFile_.ReadSeries(record, 1, link_) && downstreamFile_.ReadSeries(record, 1, downstream_) &&
              stepIndexFile_.ReadRecord(record, minutes_, precipitation_, evaporation_);
    if (ok && withCompliance_)
        ok = complianceFile_.ReadSeries(record, 1, compliance_);
    return ok ? 0 : StatusReadFailed;
}

int32_t LinkRecords::Write(int64_t record, bool downstream, int32_t end)
{
    const int32_t count = std::max(0, std::min(end, blockLength_) - first_);
    bool ok = true;
    if (count == blockLength_) {
        // Series 4 to 7 lie together in the record as in the buffer: one write.
        ok = linkFile_.WriteSeriesBlocks(record, 2, 1, LinkSeries(2)) &&
             linkFile_.WriteSeriesBlocks(record, 4, LinkSeriesCount - 3, LinkSeries(4));
    } else {
        for (const int32_t s : {2, 4, 5, 6, 7})
            if (ok)
                ok = linkFile_.WriteSeriesPart(record, s, first_, count, LinkSeries(s) + first_);
    }
    if (ok && downstream)
        ok = downstreamFile_.WriteSeriesBlocks(record, 1, 1, DownstreamSeries(1));
    return ok ? 0 : StatusWriteFailed;
}

}  // namespace rainmere::levelpool
