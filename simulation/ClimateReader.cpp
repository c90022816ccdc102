#include "simulation/ClimateReader.h"

#include "shell/ReferenceDatabase.h"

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
    more_ = scanner_.Next();
    minutes_.resize(ChunkRows);
    values_.resize(ChunkRows);
    lengths_.assign(ChunkRows, 0);
    Fill(0);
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
        minutes_[n] = ToRunMinute(scanner_.AsDate(dateField_));
        values_[n] = scanner_.AsSingle(valueField_);
        if (lengthField_ >= 0)
            lengths_[n] = scanner_.Field(lengthField_).AsLong();
        ++n;
        more_ = scanner_.Next();
    }
    const bool more = n > keep;
    rows_ = n;
    position_ = 0;
    if (keep == 0 && n == 0)
        position_ = rows_;  // past the end
    return more;
}

}  // namespace rainmere::simulation
