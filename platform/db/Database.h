#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/Value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace rainmere::db {

enum class Mode { ReadOnly, ReadWrite };

class Transaction;
class Appender;
class Scanner;

// A database file. Tables are created from TableDef (with Jet-typed fields) and read
// and written through Recordset; every value is bound and every name is quoted and
// checked, so nothing from data ever becomes SQL text.
//
// Rows of a table come back in the order they were added (also after Vacuum and
// reopening). Writes outside a transaction commit row by row; wrap a bulk write in
// one Transaction.
class Database {
public:
    // Creates a new, empty database; refuses a file that already exists.
    static Database Create(const std::filesystem::path& path);
    // Opens an existing database; never creates one. A missing file, a file that is not
    // a database (including an empty file) or one that cannot be opened in the mode
    // asked for is refused here, not at the first query.
    static Database Open(const std::filesystem::path& path, Mode mode);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();  // closes; an open transaction is rolled back

    const std::filesystem::path& Path() const;
    Mode OpenMode() const;
    bool IsOpen() const;
    // Closes the file; further use throws DbError. An open transaction is rolled back.
    void Close();

    // Schema.
    void CreateTable(const TableDef& def);
    void CreateIndex(std::string_view table, const Index& index);
    void DropTable(std::string_view table);
    bool HasTable(std::string_view table) const;
    // The program's tables in the order they were created.
    std::vector<std::string> TableNames() const;
    // The stored definition (fields with their Jet types and sizes, indexes).
    TableDef Definition(std::string_view table) const;

    // Data.
    // A recordset over the whole table, positioned at its first row (EOF when empty).
    Recordset OpenRecordset(std::string_view table);
    // The fast road for many new rows: one prepared insert of the named fields.
    Appender OpenAppender(std::string_view table, const std::vector<std::string>& fieldNames);
    // The fast road for reading many rows once: the named fields in the order of an index.
    Scanner OpenScanner(std::string_view table, std::string_view indexName, const std::vector<std::string>& fieldNames);
    // The same over the rows whose first index field is at least `from` and below `to`
    // (a number field), so that parts of one long table can be read side by side.
    Scanner OpenScanner(std::string_view table, std::string_view indexName, const std::vector<std::string>& fieldNames,
                        double from, double to);
    // The same in the order rows were added, without an index: the cheapest road through a
    // table whose rows were added in the order they are read.
    Scanner OpenScannerAsAdded(std::string_view table, const std::vector<std::string>& fieldNames);
    // Deletes every row of the table.
    void DeleteAll(std::string_view table);
    std::int64_t RowCount(std::string_view table) const;

    // Transactions (not nested). Prefer the RAII Transaction.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;

    // Rebuilds the file compactly (outside a transaction).
    void Vacuum();

    struct Impl;

private:
    explicit Database(std::shared_ptr<Impl> impl);
    // Shared with the recordsets and appenders, so that one used after Close (or after
    // the Database is gone) fails with DbError instead of touching freed memory.
    std::shared_ptr<Impl> impl_;
};

// One transaction; rolled back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database* db_;
    bool done_ = false;
};

}  // namespace rainmere::db
