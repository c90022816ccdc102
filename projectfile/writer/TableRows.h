// Adding the rows of one table of the project file: the table is emptied, then rows
// are added one after the other through one prepared insert. Fields are named as the
// layout names them; a field that a row does not set stays empty (Null).
#pragma once

#include "projectfile/schema/ProjectSchema.h"

#include "platform/db/Database.h"
#include "platform/db/Value.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace rainmere::projectfile {

class TableRows {
public:
    // Empties the table and prepares the insert of all its fields.
    TableRows(db::Database& database, std::string_view tableName);

    // The running row number of this table: 1 for the first call, then 2, 3 ...
    int32_t NextIndexNo() { return ++indexNo_; }

    TableRows& Single(std::string_view field, float value);
    TableRows& Long(std::string_view field, std::int64_t value);  // Integer and Long fields
    TableRows& Boolean(std::string_view field, bool value);
    TableRows& Text(std::string_view field, std::string_view value);
    TableRows& Date(std::string_view field, double oleDate);
    TableRows& Date(std::string_view field, std::chrono::year_month_day date);

    // Stores the row; the next one starts with every field empty.
    void Append();

    std::int64_t RowsAdded() const { return rows_; }

private:
    int Column(std::string_view field);

    const TableDef* table_;
    db::Appender appender_;
    int nextGuess_ = 0;
    int32_t indexNo_ = 0;
    std::int64_t rows_ = 0;
};

// A date of the calendar as the database keeps dates.
double OleDateOf(std::chrono::year_month_day date);

}  // namespace rainmere::projectfile
