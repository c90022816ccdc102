#include "simulation/ClimateReader.h"

#include "shell/ReferenceDatabase.h"

#include "platform/tasks/TaskPool.h"

#include <cmath>
namespace rainmere::simulation {

namespace {
constexpr std::size_t ChunkRows = 8192;

db::Scanner OpenIndexed(db::Database& database, const std::string& table, const char* valueField, bool withStepLength)
{
    const std::string name = shell::CheckedTableName(database, table, "climate series");
    if (withStepLength) {
        shell::CheckTableFields(database, name, {"DateTime", valueField, "TS"});
        return database.OpenScanner(name, "DateTime", {"DateTime", valueField, "TS"});
    }
    shell::CheckTableFields(database, name, {"DateTime", valueField});
    return database.OpenScanner(name, "DateTime", {"DateTime", valueField});
}
}  // namespace

ClimateCursor::ClimateCursor(db::Database& database, const std::string& table, const char* valueField,
                             bool withStepLength)
    : scanner_(OpenIndexed(database, table, valueField, withStepLength)), table_(table)
{
    dateField_ = 0;
    valueField_ = 1;
    if (withStepLength)
        lengthField_ = 2;
    more_ = scanner_->Next();
    minutes_.resize(ChunkRows);
    values_.resize(ChunkRows);
    lengths_.assign(ChunkRows, 0);
    Fill(0);
}

ClimateCursor::ClimateCursor(db::Database& database, const std::filesystem::path& file, const std::string& table,
                             const char* valueField, bool withStepLength, double from, double to, tasks::TaskPool& pool,
                             int parts)
    : table_(table), whole_(true)
{
    // The same checks and messages as the streamed read, on the caller's connection.
    const std::string name = shell::CheckedTableName(database, table, "climate series");
    if (withStepLength)
        shell::CheckTableFields(database, name, {"DateTime", valueField, "TS"});
    else
        shell::CheckTableFields(database, name, {"DateTime", valueField});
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
                const std::vector<std::string> fields = withStepLength
                                                            ? std::vector<std::string>{"DateTime", valueField, "TS"}
                                                            : std::vector<std::string>{"DateTime", valueField};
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
