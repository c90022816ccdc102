// The files of one routed link, record by record: the link's own series file, the
// downstream link's file, the step index file and, when asked, the compliance file,
// each with one record buffer. Both storage-routing libraries route through it; the
// files themselves are read and written by the system's series-file classes.
//
// Both libraries read only the inflow (series 1) of the link and of the compliance file
// and add into the inflow of the downstream file; they write series 2 and 4 to 7 of the
// link at every step after the first. So only those blocks move: the first record of the
// link is read whole (the first step may keep a series as the file holds it), later ones
// only their inflow; the link's written series go back over the positions from the first
// routed one to the current one (positions beyond keep what the file holds, as when the
// whole record went back), and the downstream inflow goes back whole. The files hold the
// same bytes as if every record were read and written whole.
//
// A link routed beside the links it shares files with (the one above it in a chain, the
// others draining into the same link) may be given a record gate: before it reads a record
// it waits until the links before it have written that record, and once it has written a
// record it says so. So a chain of ponds routes record after record like a pipeline, and
// every record of every file is still read and written in the order of a pass one link at
// a time.
#pragma once

#include "LevelPool.h"
#include "SeriesFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rainmere::levelpool {

// Series per link file.
inline constexpr int32_t LinkSeriesCount = 7;

// The hand-over of records between links routed at once; owner is the caller's, passed back
// to both routines. A null gate (or null routine) waits for nothing and tells nobody.
struct RecordGate {
    void* owner = nullptr;
    // Returns once record k (1-based) of the link's files holds what every link before this
    // one puts into it.
    void (*awaitRecord)(void* owner, int64_t record) = nullptr;
    // Record k of the link's files (the downstream file's included) is written.
    void (*recordWritten)(void* owner, int64_t record) = nullptr;
};

struct LinkFileNames {
    std::string link;        // must exist; read and written
    std::string downstream;  // read and written; created when missing
    std::string compliance;  // read; only when opened with compliance
    std::string stepIndex;   // read
};

class LinkRecords {
public:
    // Allocates the record buffers and opens the files. 0 or StatusOpenFailed (every
    // file already opened is closed again then). The gate, when given, must outlive the walk.
    int32_t Open(const LinkFileNames& names, bool withCompliance, int32_t blockLength,
                 const RecordGate* gate = nullptr);
    void Close();

    // Places the walk at step `firstStep` (1-based; below 1 counts as 1) and reads its
    // record: 0 or StatusReadFailed.
    int32_t Start(int64_t firstStep);
    // Moves on to the next step. Where that opens a new record, the current one is
    // written (the downstream file's too when asked) and the next one read: 0,
    // StatusWriteFailed or StatusReadFailed. Every position reached counts as routed.
    int32_t Advance(bool downstream)
    {
        if (++position_ < blockLength_)
            return 0;
        return NextRecord(downstream);
    }
    // Writes the current record up to the current position (the downstream file's too
    // when asked): 0 or StatusWriteFailed.
    int32_t WriteCurrent(bool downstream);

    // Position of the current step within the record's blocks (0-based).
    int32_t Position() const { return position_; }

    // Block of series s (1-based) of the current record.
    float* LinkSeries(int32_t series) { return link_.data() + Offset(series); }
    float* DownstreamSeries(int32_t series) { return downstream_.data() + Offset(series); }
    const float* ComplianceSeries(int32_t series) const { return compliance_.data() + Offset(series); }
    const int32_t* Minutes() const { return minutes_.data(); }
    const float* Precipitation() const { return precipitation_.data(); }
    const float* Evaporation() const { return evaporation_.data(); }

private:
    // Reads record k (1-based) of every open file: 0 or StatusReadFailed.
    int32_t Read(int64_t record);
    // Writes record k of the link file (its routed positions first_ .. end - 1) and,
    // when asked, of the downstream file: 0 or StatusWriteFailed.
    int32_t Write(int64_t record, bool downstream, int32_t end);
    int32_t NextRecord(bool downstream);
    void AwaitRecord(int64_t record) const
    {
        if (gate_ != nullptr && gate_->awaitRecord != nullptr)
            gate_->awaitRecord(gate_->owner, record);
    }
    void RecordWritten(int64_t record) const
    {
        if (gate_ != nullptr && gate_->recordWritten != nullptr)
            gate_->recordWritten(gate_->owner, record);
    }

    std::size_t Offset(int32_t series) const
    {
        return static_cast<std::size_t>(series - 1) * static_cast<std::size_t>(blockLength_);
    }

    int32_t blockLength_ = 0;
    int64_t record_ = 1;    // the record in the buffers
    int32_t position_ = 0;  // the current step within it
    int32_t first_ = 0;     // the first step routed within it
    bool withCompliance_ = false;
    const RecordGate* gate_ = nullptr;
    statcal::SeriesFile linkFile_, downstreamFile_, complianceFile_;
    statcal::StepIndexFile stepIndexFile_;
    std::vector<float> link_, downstream_, compliance_;
    std::vector<int32_t> minutes_;
    std::vector<float> precipitation_, evaporation_;
};

}  // namespace rainmere::levelpool
