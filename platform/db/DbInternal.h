#pragma once

// Internals shared by Database.cpp and Recordset.cpp; not part of the layer's face.

#include "platform/db/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rainmere::db::detail {

// The hidden column that keeps the order in which rows were added. As an INTEGER
// PRIMARY KEY it is the rowid itself, which VACUUM keeps.
inline constexpr const char* kSequenceColumn = "__rmseq";

std::string Quote(std::string_view name);
std::string Lower(std::string_view s);

// A prepared statement, finalized on destruction.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const std::string& sql, const std::string& context);
    Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    void Reset()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Field names compare without regard to case; looked up without building a string.
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept
    {
        std::size_t h = 1469598103934665603ull;
        for (char c : s) {
            h ^= static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            h *= 1099511628211ull;
        }
        return h;
    }
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z')
                x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z')
                y = static_cast<char>(y - 'A' + 'a');
            if (x != y)
                return false;
        }
        return true;
    }
};

// What the layer knows of one stored table.
struct TableInfo {
    TableDef def;
    std::string quotedName;
    std::string sequence;  // the quoted order column: the hidden one, or rowid for foreign tables
    std::unordered_map<std::string, int, NoCaseHash, NoCaseEqual> fieldByName;
    std::vector<std::shared_ptr<const std::string>> origins;  // "field "F" of table "T" in "file""
    std::string selectColumns;                                // quoted field list
    int FindField(std::string_view name) const;
};

}  // namespace rainmere::db::detail

namespace rainmere::db {

struct Database::Impl {
    sqlite3* db = nullptr;
    std::filesystem::path path;
    Mode mode = Mode::ReadWrite;
    bool inTransaction = false;
    // Counts every write, so that a recordset knows when rows it has read ahead may be stale.
    std::uint64_t changes = 0;
    std::map<std::string, std::shared_ptr<const detail::TableInfo>> tables;  // by lower-case name

    ~Impl();
    // Rolls back an open transaction and closes the connection; nothing when closed.
    void Close();
    sqlite3* Handle();                                         // throws when closed
    [[noreturn]] void FailSql(const std::string& what) const;  // appends SQLite's message
    void Exec(const std::string& sql, const std::string& context);
    void RequireWritable(const std::string& what) const;
    std::shared_ptr<const detail::TableInfo> Table(std::string_view name);
    // Rows in the table now; a failure names the table as `shownName`.
    std::int64_t CountRows(const detail::TableInfo& table, std::string_view shownName);
    void Forget(std::string_view name) { tables.erase(detail::Lower(name)); }
    std::string Where(std::string_view table) const;  // "table "T" in "file""
};

namespace detail {

// Converts a value for storing into `field` (checked: range, NaN, text size, kind).
Value ToStored(const Field& field, const Value& value, const std::string& origin);
// Binds a stored value (as ToStored produced it) at a 1-based parameter.
void Bind(sqlite3_stmt* stmt, int parameter, const Value& stored);
// Reads column `column` of the current result row as a value of the field's kind.
Value Read(sqlite3_stmt* stmt, int column, Type type);
// The whole number a numeric value makes in an Integer or Long: whole kinds as they
// are, others rounded half to even, as the engine did. False for Null, text, NaN,
// infinity and a number outside lo..hi.
bool WholeNumber(const Value& value, std::int64_t lo, std::int64_t hi, std::int64_t& out);

}  // namespace detail

}  // namespace rainmere::db
