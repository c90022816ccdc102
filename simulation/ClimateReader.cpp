#include "simulation/ClimateReader.h"

#include "shell/ReferenceDatabase.h"

namespace rainmere::simulation {

namespace {
constexpr std::size_t ChunkRows = 8192;

db::Recordset OpenIndexed(db::Database& database, const std::string& table, const char* valueField, bool withStepLength)
{
    const std::string name = shell::CheckedTableName(database, table, "climate series");
    db::Recordset rs = withStepLength ? shell::OpenCheckedTable(database, name, {"DateTime", valueField, "TS"})
                                      : shell::OpenCheckedTable(database, name, {"DateTime", valueField});
    rs.SetIndex("DateTime");
    return rs;
}
}  // namespace

ClimateCursor::ClimateCursor(db::Database& database, const std::string& table, const char* valueField,
                             bool withStepLength)
    : recordset_(OpenIndexed(database, table, valueField, withStepLength)), table_(table)
{
    dateField_ = recordset_.FieldIndex("DateTime");
    valueField_ = recordset_.FieldIndex(valueField);
    if (withStepLength)
        lengthField_ = recordset_.FieldIndex("TS");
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
    while (n < ChunkRows && !recordset_.Eof()) {
        minutes_[n] = ToRunMinute(recordset_.Field(dateField_).AsDate());
        values_[n] = recordset_.Field(valueField_).AsSingle();
        if (lengthField_ >= 0)
            lengths_[n] = recordset_.Field(lengthField_).AsLong();
        ++n;
        recordset_.MoveNext();
    }
    const bool more = n > keep;
    rows_ = n;
    position_ = 0;
    if (keep == 0 && n == 0)
        position_ = rows_;  // past the end
    return more;
}

}  // namespace rainmere::simulation
