#include "projectfile/writer/TableRows.h"

#include "projectfile/schema/ProjectFileCreate.h"

#include <stdexcept>
#include <vector>

namespace rainmere::projectfile {
namespace {

const TableDef& LaidOut(std::string_view tableName)
{
    const TableDef* table = FindProjectTable(tableName);
    if (!table)
        throw std::logic_error("No table \"" + std::string(tableName) + "\" in the project file layout");
    return *table;
}

std::vector<std::string> FieldNames(const TableDef& table)
{
    std::vector<std::string> names;
    names.reserve(table.Fields.size());
    for (const FieldDef& f : table.Fields)
        names.emplace_back(f.Name);
    return names;
}

// Whether a Text field of the file is shorter than the layout's: a file made before the
// field was widened (the project name once had 80 characters).
bool HasNarrowerText(const db::TableDef& stored, const TableDef& table)
{
    for (const FieldDef& f : table.Fields) {
        if (f.Type != FieldType::Text)
            continue;
        const db::Field* field = stored.FindField(f.Name);
        if (field && field->type == db::Type::Text && (field->size == 0 ? 255 : field->size) < f.TextSize())
            return true;
    }
    return false;
}

db::Appender EmptiedAppender(db::Database& database, const TableDef& table)
{
    if (HasNarrowerText(database.Definition(table.Name), table)) {
        // Every row is written again anyway: the table is made anew in the layout's form,
        // inside the save's transaction, so that whatever the boxes take fits.
        database.DropTable(table.Name);
        database.CreateTable(MakeDbTableDef(table));
    } else {
        database.DeleteAll(table.Name);
    }
    return database.OpenAppender(table.Name, FieldNames(table));
}

}  // namespace

double OleDateOf(std::chrono::year_month_day date)
{
    return db::OleDateFromCivil(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                static_cast<int>(static_cast<unsigned>(date.day())));
}

TableRows::TableRows(db::Database& database, std::string_view tableName)
    : table_(&LaidOut(tableName)), appender_(EmptiedAppender(database, *table_))
{}

int TableRows::Column(std::string_view field)
{
    // Rows mostly set their fields in the layout's order: try the next one first.
    const int n = static_cast<int>(table_->Fields.size());
    for (int k = 0; k < n; ++k) {
        int i = nextGuess_ + k;
        if (i >= n)
            i -= n;
        if (table_->Fields[i].Name == field) {
            nextGuess_ = i + 1 < n ? i + 1 : 0;
            return i;
        }
    }
    throw std::logic_error("No field \"" + std::string(field) + "\" in table \"" + std::string(table_->Name) + "\"");
}

TableRows& TableRows::Single(std::string_view field, float value)
{
    appender_.SetSingle(Column(field), value);
    return *this;
}

TableRows& TableRows::Long(std::string_view field, std::int64_t value)
{
    appender_.SetLong(Column(field), value);
    return *this;
}

TableRows& TableRows::Boolean(std::string_view field, bool value)
{
    appender_.Set(Column(field), db::Value(value));
    return *this;
}

TableRows& TableRows::Text(std::string_view field, std::string_view value)
{
    appender_.SetText(Column(field), value);
    return *this;
}

TableRows& TableRows::Date(std::string_view field, double oleDate)
{
    appender_.Set(Column(field), db::Value::Date(oleDate));
    return *this;
}

TableRows& TableRows::Date(std::string_view field, std::chrono::year_month_day date)
{
    return Date(field, OleDateOf(date));
}

void TableRows::Append()
{
    appender_.Append();
    nextGuess_ = 0;
    ++rows_;
}

}  // namespace rainmere::projectfile
