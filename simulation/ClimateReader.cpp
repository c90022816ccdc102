#include "simulation/ClimateReader.h"

#include "shell/ReferenceDatabase.h"

#include "platform/tasks/TaskPool.h"

#include <cmath>
namespace rainmere::simulation {

namespace {
constexpr std::size_t ChunkRows = 8192;

std::vector<std::string> FieldsOf(const char* valueField, bool withStepLength)
{
    if (withStepLength)
        return {"DateTime", valueField, "TS"};
    return {"DateTime", valueField};
}

// The table's name as the database spells it, after the checks (and messages) of a missing
// table or field.
std::string CheckedName(db::Database& database, const std::string& table, const char* valueField, bool withStepLength)
{
    const std::string name = shell::CheckedTableName(database, table, "climate series");
    if (withStepLength)
        shell::CheckTableFields(database, name, {"DateTime", valueField, "TS"});
    else
        shell::CheckTableFields(database, name, {"DateTime", valueField});
    return name;
}
}  // namespace

ClimateCursor::ClimateCursor(db::Database& database, const std::string& table, const char* valueField,
                             bool withStepLength)
    : table_(table)
{
    const std::string name = CheckedName(database, table, valueField, withStepLength);
    const std::vector<std::string> fields = FieldsOf(valueField, withStepLength);
    // Opened first in every case: a table without its "DateTime" index is refused as before.
    scanner_.emplace(database.OpenScanner(name, "DateTime", fields));
    dateField_ = 0;
    valueField_ = 1;
    if (withStepLength)
        lengthField_ = 2;
    if (ReadAsAdded(database, name, fields)) {
        scanner_.reset();
        whole_ = true;
        rows_ = minutes_.size();
        position_ = 0;
        return;
    }
    more_ = scanner_->Next();
    minutes_.resize(ChunkRows);
    values_.resize(ChunkRows);
    lengths_.assign(ChunkRows, 0);
    Fill(0);
}

bool ClimateCursor::ReadAsAdded(db::Database& database, const std::string& name, const std::vector<std::string>& fields)
{
    // A climate series is added in time order, so the table's own order is the index's order
    // without a look-up into the index for every row (a third of the time of the read). That
    // is taken only where it is certain: every "DateTime" a number and none earlier than the
    // one before it (rows of equal time come in the order added either way). Anything else,
    // or any value that cannot be read, leaves the read to the index, where a failure surfaces
    // as before when its row is reached.
    try {
        db::Scanner scanner = database.OpenScannerAsAdded(name, fields);
        double previous = -HUGE_VAL;
        bool inOrder = true;
        while (scanner.Next()) {
            if (!scanner.IsNumber(dateField_)) {
                inOrder = false;
                break;
            }
            const double date = scanner.AsDate(dateField_);
            if (date < previous) {
                inOrder = false;
                break;
            }
            previous = date;
            minutes_.push_back(ToRunMinute(date));
            values_.push_back(scanner.AsSingle(valueField_));
            lengths_.push_back(lengthField_ >= 0 ? scanner.Field(lengthField_).AsLong() : 0);
        }
        if (inOrder)
            return true;
    } catch (const std::exception&) {
    }
    minutes_.clear();
    values_.clear();
    lengths_.clear();
    return false;
}

ClimateCursor::ClimateCursor(db::Database& database, const std::filesystem::path& file, const std::string& table,
                             const char* valueField, bool withStepLength, double from, double to, tasks::TaskPool& pool,
                             int parts)
    : table_(table), whole_(true)
{
    // The same checks and messages as the streamed read, on the caller's connection.
    const std::string name = CheckedName(database, table, valueField, withStepLength);
    if (parts < 1)
        parts = 1;
    struct Part {
        std::vector<RunMinute> minutes;
        std::vector<float> values;
        std::vector<std::int32_t> lengths;
        std::exception_ptr failure;
    };
    std::vector<Part> read(static_cast<std::size_t>(parts));
    tasks::TaskGroup group;
    for (int k = 0; k < parts; ++k) {
        const double lo = k == 0 ? -HUGE_VAL : from + (to - from) * k / parts;
        const double hi = k == parts - 1 ? HUGE_VAL : from + (to - from) * (k + 1) / parts;
        Part& part = read[static_cast<std::size_t>(k)];
        group.Add([&, lo, hi] {
            try {
                db::Database connection = db::Database::Open(file, db::Mode::ReadOnly);
                const std::vector<std::string> fields = FieldsOf(valueField, withStepLength);
                db::Scanner scanner = connection.OpenScanner(name, "DateTime", fields, lo, hi);
                while (scanner.Next()) {
                    const RunMinute minute = ToRunMinute(scanner.AsDate(0));
                    const float value = scanner.AsSingle(1);
                    const std::int32_t length = withStepLength ? scanner.Field(2).AsLong() : 0;
                    part.minutes.push_back(minute);
                    part.values.push_back(value);
                    part.lengths.push_back(length);
                }
            } catch (...) {
                part.failure = std::current_exception();
            }
        });
    }
    group.Run(pool);
    for (Part& part : read) {
        minutes_.insert(minutes_.end(), part.minutes.begin(), part.minutes.end());
        values_.insert(values_.end(), part.values.begin(), part.values.end());
        lengths_.insert(lengths_.end(), part.lengths.begin(), part.lengths.end());
        if (part.failure) {
            // The rows after it are not known: the cursor stops there.
            failure_ = part.failure;
            failedRow_ = minutes_.size();
            break;
        }
    }
    rows_ = minutes_.size();
    position_ = 0;
    if (failure_ && failedRow_ == 0)
        std::rethrow_exception(failure_);
}

bool ClimateCursor::Fill(std::size_t keep)
{
    if (keep == 1 && position_ < rows_) {
        minutes_[0] = minutes_[position_];
        values_[0] = values_[position_];
        lengths_[0] = lengths_[position_];
    } else {
        keep = 0;
    }
    std::size_t n = keep;
    while (n < ChunkRows && more_) {
        minutes_[n] = ToRunMinute(scanner_->AsDate(dateField_));
        values_[n] = scanner_->AsSingle(valueField_);
        if (lengthField_ >= 0)
            lengths_[n] = scanner_->Field(lengthField_).AsLong();
        ++n;
        more_ = scanner_->Next();
    }
    const bool more = n > keep;
    rows_ = n;
    position_ = 0;
    if (keep == 0 && n == 0)
        position_ = rows_;  // past the end
    return more;
}

}  // namespace rainmere::simulation
