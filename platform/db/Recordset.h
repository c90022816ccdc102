#pragma once

#include "platform/db/DbError.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::db {

class Database;

// A recordset over one whole table, in the order the rows were added or, after
// SetIndex, in the order of an index (ties in the order added).
//
//   Recordset rs = db.OpenRecordset("Links");
//   rs.AddNew(); rs.Set("ID", "Lnk1"); rs.Set("Area", 1.5f); rs.Update();
//   for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) use(rs.Field("Area").AsSingle());
//
// The rows visited are those present at MoveFirst (or opening, or SetIndex); rows
// deleted since are skipped. Field names are case-insensitive. Setting a field checks
// the value against the field's type at once (DbError naming file, table and field).
// A recordset used after its Database is closed throws DbError.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    const std::string& TableName() const;
    const TableDef& Definition() const;

    // Orders the rows by the named index and moves to the first row.
    void SetIndex(std::string_view indexName);

    // Navigation.
    void MoveFirst();
    void MoveNext();
    // Moves forward by `rows` (a negative count is refused).
    void Move(std::int64_t rows);
    // Past the last row (the engine's EOF; named so because EOF is a C macro).
    bool Eof() const;
    // Rows in the table now.
    std::int64_t RecordCount() const;

    // Fields of the current row (or of the row being added/edited).
    int FieldCount() const;
    // Position of a field by name (case-insensitive); throws DbError when absent.
    int FieldIndex(std::string_view fieldName) const;
    bool HasField(std::string_view fieldName) const;
    Value Field(std::string_view fieldName) const;
    Value Field(int fieldIndex) const;

    // Editing: AddNew or Edit, then Set, then Update (or CancelUpdate).
    void AddNew();
    void Edit();
    void Set(std::string_view fieldName, const Value& value);
    void Set(int fieldIndex, const Value& value);
    void Update();
    void CancelUpdate();
    // Deletes the current row; the position stays until the next move.
    void Delete();

    void Close();

    struct Impl;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Appends many rows with one prepared insert. Fields are addressed by their position
// in the list given to Database::OpenAppender; fields not set in a row are Null.
// Values are checked exactly as in Recordset::Set.
class Appender {
public:
    Appender(Appender&&) noexcept;
    Appender& operator=(Appender&&) noexcept;
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender();

    void Set(int column, const Value& value);
    // Typed setters. SetSingle into a Single field stores the value directly (the
    // bulk path of the climate and result tables); the others go through Set.
    void SetSingle(int column, float value);
    void SetDouble(int column, double value);
    void SetLong(int column, std::int64_t value);
    void SetText(int column, std::string_view value);
    void SetNull(int column);
    // Stores the row and starts the next one.
    void Append();

    struct Impl;

private:
    friend class Database;
    explicit Appender(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Reads some fields of every row of a table once, forward, in the order of one of its
// indexes (as Recordset::SetIndex orders them, rows of equal keys in the order added):
// the road of the long climate series, without the row keys and read-ahead a recordset
// keeps for moving about. Fields are addressed by their position in the list given to
// Database::OpenScanner; their values are those a recordset gives.
class Scanner {
public:
    Scanner(Scanner&&) noexcept;
    Scanner& operator=(Scanner&&) noexcept;
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;
    ~Scanner();

    // The next row becomes the current one; false once every row has been read.
    bool Next();
    // Field `column` of the current row (after Next returned true).
    Value Field(int column) const;
    // Field(column).AsDate() and .AsSingle(), read straight off the row where the field
    // holds a number of its own kind (the same value, the same refusals otherwise).
    double AsDate(int column) const;
    float AsSingle(int column) const;
    // Whether field `column` of the current row is stored as a number (an integer or a real):
    // an index orders numbers by value, and empty values, texts and blobs apart from them.
    bool IsNumber(int column) const;

    struct Impl;

private:
    friend class Database;
    explicit Scanner(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rainmere::db
