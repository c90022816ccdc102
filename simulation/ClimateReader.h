#pragma once
// Forward cursors over the climate tables of a run, in the order of their "DateTime"
// index: the precipitation table ("DateTime", "Precip", and "TS" in compressed tables)
// and the evaporation table ("DateTime", "Evap"). Rows are read once, forward, from the
// database, whole when the table's own order is the index's (as a series added in time
// order has it), else in chunks through the index, so the step loop only touches plain
// arrays. Times are whole minutes.

#include "simulation/RunTime.h"

#include "platform/db/Database.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::tasks {
class TaskPool;
}

namespace rainmere::simulation {

class ClimateCursor {
public:
    // Opens the table (refused through shell::ReferenceDataError when it or a field is
    // missing) and moves to its first row. withStepLength reads "TS" as well.
    ClimateCursor(db::Database& database, const std::string& table, const char* valueField, bool withStepLength);
    // The same rows, read whole before the first is used, in `parts` parts side by side on
    // the pool, each through a connection of its own to the database file; the parts split
    // the time from `from` to `to` (OLE dates; rows before and after go to the first and the
    // last part). A row a part could not read fails when the cursor reaches it.
    ClimateCursor(db::Database& database, const std::filesystem::path& file, const std::string& table,
                  const char* valueField, bool withStepLength, double from, double to, tasks::TaskPool& pool,
                  int parts);

    bool Eof() const { return position_ >= rows_; }
    // The current row (not at Eof).
    RunMinute Minute() const { return minutes_[position_]; }
    float Value() const { return values_[position_]; }
    std::int32_t StepLength() const { return lengths_[position_]; }
    // Whether a row follows the current one (not at Eof).
    bool HasNext()
    {
        if (whole_)
            return position_ + 1 < rows_;
        return position_ + 1 < rows_ || Fill(1);
    }
    void MoveNext()
    {
        if (++position_ >= rows_ && !whole_)
            Fill(0);
        if (whole_ && failure_ && position_ >= failedRow_)
            std::rethrow_exception(failure_);
    }
    const std::string& Table() const { return table_; }

private:
    // Reads every row in the order the rows were added when that is the index's order (true);
    // otherwise holds nothing (false).
    bool ReadAsAdded(db::Database& database, const std::string& name, const std::vector<std::string>& fields);
    // Reads the next chunk after keeping the last `keep` rows of the current one (0 or 1)
    // at its start; false when the table has no more rows.
    bool Fill(std::size_t keep);

    std::optional<db::Scanner> scanner_;  // while it streams
    bool more_ = false;                   // the scanner holds a row not yet taken
    std::string table_;
    int dateField_ = -1;
    int valueField_ = -1;
    int lengthField_ = -1;
    std::vector<RunMinute> minutes_;
    std::vector<float> values_;
    std::vector<std::int32_t> lengths_;
    std::size_t rows_ = 0;                                  // rows held in the chunk
    std::size_t position_ = 0;                              // current row within the chunk
    bool whole_ = false;                                    // every row is held (read in parts)
    std::exception_ptr failure_;                            // what stopped the first failed part
    std::size_t failedRow_ = static_cast<std::size_t>(-1);  // the row it stopped at
};

}  // namespace rainmere::simulation
