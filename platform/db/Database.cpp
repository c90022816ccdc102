#include "platform/db/Database.h"

#include "platform/db/DbInternal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>

namespace rainmere::db {

namespace detail {

std::string Quote(std::string_view name)
{
    // Names are checked before they get here; quoting keeps keywords ("Index", "Order") usable.
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string Lower(std::string_view s)
{
    std::string lower(s);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

Statement::Statement(sqlite3* db, const std::string& sql, const std::string& context)
{
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        std::string message = context + ": " + sqlite3_errmsg(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(message);
    }
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

int TableInfo::FindField(std::string_view name) const
{
    auto it = fieldByName.find(name);
    return it == fieldByName.end() ? -1 : it->second;
}

namespace {

// The declared column types keep the Jet type (and the SQLite affinity we want:
// "TEXT" gives text affinity, "INT" integer, "REAL" real).
std::string DeclaredType(const Field& f)
{
    const char* nz = f.allowZeroLength ? "" : "_NZ";
    switch (f.type) {
    case Type::Text:
        return std::string("JET_TEXT") + nz + "(" + std::to_string(f.size == 0 ? 255 : f.size) + ")";
    case Type::Memo:
        return std::string("JET_MEMO_TEXT") + nz;
    case Type::Integer:
        return "JET_INTEGER";
    case Type::Long:
        return "JET_LONG_INT";
    case Type::Boolean:
        return "JET_BOOLEAN_INT";
    case Type::Single:
        return "JET_SINGLE_REAL";
    case Type::Double:
        return "JET_DOUBLE_REAL";
    case Type::Date:
        return "JET_DATE_REAL";
    }
    return "JET_MEMO_TEXT";
}

Field FieldFromDeclared(std::string name, const std::string& declared, bool notNull)
{
    Field f;
    f.name = std::move(name);
    f.required = notNull;
    std::string upper = declared;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (upper.rfind("JET_TEXT", 0) == 0) {
        f.type = Type::Text;
        f.allowZeroLength = upper.rfind("JET_TEXT_NZ", 0) != 0;
        auto open = upper.find('(');
        f.size = open == std::string::npos ? 255 : std::atoi(upper.c_str() + open + 1);
    } else if (upper.rfind("JET_MEMO_TEXT", 0) == 0) {
        f.type = Type::Memo;
        f.allowZeroLength = upper != "JET_MEMO_TEXT_NZ";
    } else if (upper == "JET_INTEGER") {
        f.type = Type::Integer;
    } else if (upper == "JET_LONG_INT") {
        f.type = Type::Long;
    } else if (upper == "JET_BOOLEAN_INT") {
        f.type = Type::Boolean;
    } else if (upper == "JET_SINGLE_REAL") {
        f.type = Type::Single;
    } else if (upper == "JET_DOUBLE_REAL") {
        f.type = Type::Double;
    } else if (upper == "JET_DATE_REAL") {
        f.type = Type::Date;
    } else if (upper.find("INT") != std::string::npos) {
        // A table this layer did not create: the nearest kind by SQLite's affinity rules.
        f.type = Type::Long;
    } else if (upper.find("CHAR") != std::string::npos || upper.find("TEXT") != std::string::npos ||
               upper.find("CLOB") != std::string::npos) {
        f.type = Type::Memo;
    } else {
        f.type = Type::Double;
    }
    return f;
}

std::string IndexSqlName(std::string_view table, const Index& index)
{
    // Index names are per table in the program's schema but per file in SQLite; the
    // table name and ':' (never part of a valid name) keep them apart.
    return std::string(table) + ":" + index.name + (index.primary ? ":P" : "");
}

std::int64_t CodePoints(const std::string& s)
{
    std::int64_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

Value ToStored(const Field& field, const Value& value, const std::string& origin)
{
    using K = Value::Kind;
    const K kind = value.kind();
    if (kind == K::Null)
        return value;
    auto fail = [&](const std::string& why) -> DbError { return DbError(origin + ": " + why); };
    const bool isText = kind == K::Text;
    const bool isInt = kind == K::Boolean || kind == K::Integer || kind == K::Long;
    const double real = isInt ? static_cast<double>(value.RawInt()) : value.RawReal();

    if (field.type == Type::Text || field.type == Type::Memo) {
        if (!isText)
            throw fail(std::string(TypeName(field.type)) + " field takes text, not the " + value.Describe() + " given");
        const std::string& text = value.AsText();
        if (text.empty() && !field.allowZeroLength)
            throw fail("the empty text is not allowed");
        if (field.type == Type::Text) {
            const int size = field.size == 0 ? 255 : field.size;
            const std::int64_t length = CodePoints(text);
            if (length > size)
                throw fail("text of " + std::to_string(length) + " characters is longer than the field size " +
                           std::to_string(size) + ": " + value.Describe());
        }
        Value stored(text);
        return stored;
    }
    if (isText)
        throw fail(std::string(TypeName(field.type)) + " field takes a number, not the text " + value.Describe());
    if (!isInt && std::isnan(real))
        throw fail("NaN (not a number) cannot be stored in a " + std::string(TypeName(field.type)) + " field");
    if (!isInt && std::isinf(real))
        throw fail("an infinite value cannot be stored in a " + std::string(TypeName(field.type)) + " field");

    switch (field.type) {
    case Type::Integer:
    case Type::Long: {
        const std::int64_t lo = field.type == Type::Integer ? std::numeric_limits<std::int16_t>::min()
                                                            : std::numeric_limits<std::int32_t>::min();
        const std::int64_t hi = field.type == Type::Integer ? std::numeric_limits<std::int16_t>::max()
                                                            : std::numeric_limits<std::int32_t>::max();
        std::int64_t v = 0;
        if (!WholeNumber(value, lo, hi, v))
            throw fail(value.Describe() + " is out of the " + TypeName(field.type) + " range " + std::to_string(lo) +
                       " to " + std::to_string(hi));
        if (field.type == Type::Integer)
            return Value(static_cast<std::int16_t>(v));
        return Value(static_cast<std::int32_t>(v));
    }
    case Type::Boolean:
        return Value(isInt ? value.RawInt() != 0 : real != 0.0);
    case Type::Single: {
        const float f = static_cast<float>(real);
        if (std::isinf(f))
            throw fail(value.Describe() + " is out of the Single range");
        return Value(f);
    }
    case Type::Double:
        return Value(real);
    case Type::Date: {
        // Years 100 to 9999, as the engine's dates.
        if (real < -657434.0 || real >= 2958466.0)
            throw fail(value.Describe() + " is out of the Date range");
        return Value::Date(real);
    }
    case Type::Text:
    case Type::Memo:
        break;
    }
    return value;
}

void Bind(sqlite3_stmt* stmt, int parameter, const Value& stored)
{
    using K = Value::Kind;
    switch (stored.kind()) {
    case K::Null:
        sqlite3_bind_null(stmt, parameter);
        break;
    case K::Boolean:
    case K::Integer:
    case K::Long:
        sqlite3_bind_int64(stmt, parameter, stored.RawInt());
        break;
    case K::Single:
    case K::Double:
    case K::Date:
        sqlite3_bind_double(stmt, parameter, stored.RawReal());
        break;
    case K::Text: {
        const std::string& text = stored.AsText();
        sqlite3_bind_text(stmt, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
    }
    }
}

Value Read(sqlite3_stmt* stmt, int column, Type type)
{
    const int stored = sqlite3_column_type(stmt, column);
    if (stored == SQLITE_NULL)
        return Value();
    // Text fields read as text. So does a number field holding text or bytes (a file this
    // layer did not write), which the number getters then refuse instead of reading a silent 0.
    if (type == Type::Text || type == Type::Memo || stored == SQLITE_TEXT || stored == SQLITE_BLOB) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return Value(std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
    }
    switch (type) {
    case Type::Text:
    case Type::Memo:
        break;  // read above
    case Type::Integer:
    case Type::Long: {
        // Out of the field's range (never written so by this layer): kept whole, so that
        // the getters refuse it rather than wrap it.
        const std::int64_t v = sqlite3_column_int64(stmt, column);
        if (type == Type::Integer && v >= std::numeric_limits<std::int16_t>::min() &&
            v <= std::numeric_limits<std::int16_t>::max())
            return Value(static_cast<std::int16_t>(v));
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            return type == Type::Integer ? Value(v) : Value(static_cast<std::int32_t>(v));
        return Value(v);
    }
    case Type::Boolean:
        return Value(sqlite3_column_int64(stmt, column) != 0);
    case Type::Single:
        return Value(static_cast<float>(sqlite3_column_double(stmt, column)));
    case Type::Double:
        return Value(sqlite3_column_double(stmt, column));
    case Type::Date:
        return Value::Date(sqlite3_column_double(stmt, column));
    }
    return Value();
}

}  // namespace detail

using detail::Quote;
using detail::Statement;

// ---- Impl ----------------------------------------------------------------------------

Database::Impl::~Impl()
{
    Close();
}

void Database::Impl::Close()
{
    if (!db)
        return;
    if (inTransaction)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction = false;
    tables.clear();
    // close_v2: recordsets still holding statements finalize them later.
    sqlite3_close_v2(db);
    db = nullptr;
}

sqlite3* Database::Impl::Handle()
{
    if (!db)
        throw DbError("Database \"" + path.string() + "\" is closed");
    return db;
}

void Database::Impl::FailSql(const std::string& what) const
{
    throw DbError(what + ": " + (db ? sqlite3_errmsg(db) : "database closed"));
}

std::string Database::Impl::Where(std::string_view table) const
{
    return "table \"" + std::string(table) + "\" in \"" + path.string() + "\"";
}

void Database::Impl::Exec(const std::string& sql, const std::string& context)
{
    ++changes;
    char* error = nullptr;
    if (sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = context + ": " + (error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw DbError(message);
    }
}

void Database::Impl::RequireWritable(const std::string& what) const
{
    if (mode == Mode::ReadOnly)
        throw DbError("Cannot " + what + ": \"" + path.string() + "\" is open read-only");
}

std::int64_t Database::Impl::CountRows(const detail::TableInfo& table, std::string_view shownName)
{
    const std::string context = "Cannot count the rows of " + Where(shownName);
    Statement s(Handle(), "SELECT count(*) FROM " + table.quotedName, context);
    if (sqlite3_step(s.get()) != SQLITE_ROW)
        FailSql(context);
    return sqlite3_column_int64(s.get(), 0);
}

std::shared_ptr<const detail::TableInfo> Database::Impl::Table(std::string_view name)
{
    if (!IsValidName(name))
        throw DbError("Invalid table name \"" + std::string(name) + "\" in \"" + path.string() + "\"");
    const std::string key = detail::Lower(name);
    if (auto it = tables.find(key); it != tables.end())
        return it->second;

    sqlite3* h = Handle();
    std::string storedName;
    {
        Statement s(h, "SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE",
                    "Cannot read the tables of \"" + path.string() + "\"");
        sqlite3_bind_text(s.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        if (sqlite3_step(s.get()) != SQLITE_ROW)
            throw DbError("Table \"" + std::string(name) + "\" not found in \"" + path.string() + "\"");
        storedName = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    }

    auto info = std::make_shared<detail::TableInfo>();
    info->def.name = storedName;
    info->quotedName = Quote(storedName);
    bool hasSequence = false;
    {
        Statement s(h, "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)",
                    "Cannot read the fields of " + Where(storedName));
        sqlite3_bind_text(s.get(), 1, storedName.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            std::string column = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
            if (column == detail::kSequenceColumn) {
                hasSequence = true;
                continue;
            }
            info->def.fields.push_back(
                detail::FieldFromDeclared(column, type ? type : "", sqlite3_column_int(s.get(), 2) != 0));
        }
    }
    info->sequence = hasSequence ? Quote(detail::kSequenceColumn) : std::string("rowid");
    for (std::size_t i = 0; i < info->def.fields.size(); ++i) {
        const Field& f = info->def.fields[i];
        info->fieldByName.emplace(f.name, static_cast<int>(i));
        info->origins.push_back(
            std::make_shared<const std::string>("field \"" + f.name + "\" of " + Where(storedName)));
        if (i)
            info->selectColumns += ", ";
        info->selectColumns += Quote(f.name);
    }
    {
        Statement s(h, "SELECT name, \"unique\" FROM pragma_index_list(?1) ORDER BY seq DESC",
                    "Cannot read the indexes of " + Where(storedName));
        sqlite3_bind_text(s.get(), 1, storedName.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::pair<std::string, bool>> listed;  // name, unique
        while (sqlite3_step(s.get()) == SQLITE_ROW)
            listed.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                                sqlite3_column_int(s.get(), 1) != 0);
        const std::string prefix = detail::Lower(storedName) + ":";
        for (const auto& [sqlName, unique] : listed) {
            if (detail::Lower(sqlName).rfind(prefix, 0) != 0)
                continue;
            Index index;
            index.unique = unique;
            std::string rest = sqlName.substr(prefix.size());
            if (auto colon = rest.find(':'); colon != std::string::npos) {
                index.primary = rest.substr(colon + 1) == "P";
                rest.resize(colon);
            }
            index.name = rest;
            Statement cols(h, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno",
                           "Cannot read the index \"" + rest + "\" of " + Where(storedName));
            sqlite3_bind_text(cols.get(), 1, sqlName.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(cols.get()) == SQLITE_ROW)
                index.fields.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(cols.get(), 0)));
            info->def.indexes.push_back(std::move(index));
        }
    }
    tables[key] = info;
    return info;
}

// ---- Database ------------------------------------------------------------------------

Database::Database(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database()
{
    if (impl_)
        Close();
}

namespace {

sqlite3* OpenHandle(const std::filesystem::path& path, int flags, const std::string& context)
{
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOFOLLOW is not used: a project may well live behind a symbolic link.
    // NOMUTEX: a connection is used by one thread at a time; SQLite's own locking of
    // every call would cost a tenth of a bulk write.
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = context + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DbError(message);
    }
    sqlite3_busy_timeout(db, 2000);
    // A larger page cache keeps a whole project write in memory until commit.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    return db;
}

constexpr int kApplicationId = 0x524E4D44;  // "RNMD": marks files this layer created

std::uint32_t BigEndian(const unsigned char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// What the file's header says is wrong with it, or "" when it looks whole. Catches at
// open a file that is not a database at all and one cut short (a copy that stopped),
// which SQLite itself would only notice at the first query that reaches the lost pages.
std::string HeaderDamage(const std::filesystem::path& path)
{
    unsigned char header[100] = {};
    {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return {};  // SQLite reports why it cannot be opened
        const std::size_t got = std::fread(header, 1, sizeof header, f);
        std::fclose(f);
        if (got < sizeof header)
            return "the file is not a database (too short)";
    }
    if (std::memcmp(header, "SQLite format 3", 16) != 0)
        return "the file is not a database";
    std::uint32_t pageSize = BigEndian(header + 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    const std::uint32_t pages = BigEndian(header + 28, 4);
    // The page count in the header is valid when its change counter matches.
    const bool countValid = BigEndian(header + 24, 4) == BigEndian(header + 92, 4) && pages > 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && countValid && static_cast<std::uintmax_t>(pageSize) * pages > size)
        return "the file is truncated (" + std::to_string(size) + " of " +
               std::to_string(static_cast<std::uintmax_t>(pageSize) * pages) + " bytes)";
    return {};
}

// A save cut short (a crash or a kill in its commit) leaves a rollback journal beside the
// file and the file itself half written, often shorter than its header says. SQLite
// puts the file back as it was before that save the first time a connection that may
// write reads it; a read-only connection cannot. So where a journal lies beside the
// file, one connection for writing reads it first and lets SQLite roll the journal
// back, before the header is judged and before the file is opened in the mode asked
// for. Where the file cannot be opened for writing, nothing changes here and the open
// goes on as without a journal.
void RecoverHotJournal(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path journal = path;
    journal += "-journal";
    if (!std::filesystem::exists(journal, error))
        return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        // Any read takes the shared lock at which SQLite rolls a hot journal back.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

}  // namespace

Database Database::Create(const std::filesystem::path& path)
{
    const std::string context = "Cannot create database \"" + path.string() + "\"";
    // O_EXCL: refusing an existing file is one step with creating it, so that no other
    // writer's file is ever taken over.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            throw DbError(context + ": the file already exists");
        throw DbError(context + ": " + std::strerror(errno));
    }
    ::close(fd);
    auto impl = std::make_shared<Impl>();
    impl->path = path;
    impl->mode = Mode::ReadWrite;
    try {
        impl->db = OpenHandle(path, SQLITE_OPEN_READWRITE, context);
        impl->Exec("PRAGMA application_id = " + std::to_string(kApplicationId), context);
    } catch (...) {
        impl.reset();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw;
    }
    return Database(std::move(impl));
}

Database Database::Open(const std::filesystem::path& path, Mode mode)
{
    const std::string context = "Cannot open database \"" + path.string() + "\"";
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        throw DbError(context + ": the file does not exist");
    if (!std::filesystem::is_regular_file(status))
        throw DbError(context + ": not a file");
    RecoverHotJournal(path);
    // SQLite takes an empty file for an empty database; here it is no database at all.
    if (std::filesystem::file_size(path, error) == 0 || error)
        throw DbError(context + ": the file is not a database (it is empty)");

    if (const std::string damage = HeaderDamage(path); !damage.empty())
        throw DbError(context + ": " + damage);

    auto impl = std::make_shared<Impl>();
    impl->path = path;
    impl->mode = mode;
    impl->db = OpenHandle(path, mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, context);
    // Read the schema now, so that a foreign or damaged file is refused here, not at
    // the first query.
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(impl->db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(stmt) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(impl->db);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) {
            const int primary = rc & 0xFF;
            if (primary == SQLITE_NOTADB)
                throw DbError(context + ": the file is not a database");
            if (primary == SQLITE_CORRUPT)
                throw DbError(context + ": the database is damaged");
            throw DbError(context + ": " + sqlite3_errmsg(impl->db));
        }
    }
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(impl->db, "main") == 1)
        throw DbError(context + " for writing: the file is read-only");
    return Database(std::move(impl));
}

const std::filesystem::path& Database::Path() const
{
    return impl_->path;
}

Mode Database::OpenMode() const
{
    return impl_->mode;
}

bool Database::IsOpen() const
{
    return impl_ && impl_->db;
}

void Database::Close()
{
    if (impl_)
        impl_->Close();
}

void Database::CreateTable(const TableDef& def)
{
    Impl& d = *impl_;
    const std::string context = "Cannot create table \"" + def.name + "\" in \"" + d.path.string() + "\"";
    d.Handle();
    d.RequireWritable("create table \"" + def.name + "\"");
    if (!IsValidName(def.name))
        throw DbError(context + ": invalid table name");
    if (def.fields.empty())
        throw DbError(context + ": a table needs at least one field");
    if (HasTable(def.name))
        throw DbError(context + ": the table already exists");
    std::set<std::string> seen;
    std::string sql =
        "CREATE TABLE " + Quote(def.name) + " (" + Quote(detail::kSequenceColumn) + " INTEGER PRIMARY KEY";
    for (const Field& f : def.fields) {
        if (!IsValidName(f.name))
            throw DbError(context + ": invalid field name \"" + f.name + "\"");
        if (!seen.insert(detail::Lower(f.name)).second)
            throw DbError(context + ": field \"" + f.name + "\" is given twice");
        if (f.type == Type::Text && (f.size < 0 || f.size > 255))
            throw DbError(context + ": field \"" + f.name + "\" has the text size " + std::to_string(f.size) +
                          " (1 to 255)");
        sql += ", " + Quote(f.name) + " " + detail::DeclaredType(f);
        if (f.required)
            sql += " NOT NULL";
    }
    sql += ")";
    // Validate the indexes before anything is created.
    for (const Index& index : def.indexes) {
        if (!IsValidName(index.name))
            throw DbError(context + ": invalid index name \"" + index.name + "\"");
        if (index.fields.empty())
            throw DbError(context + ": index \"" + index.name + "\" has no field");
        for (const std::string& field : index.fields)
            if (!def.FindField(field))
                throw DbError(context + ": index \"" + index.name + "\" names the unknown field \"" + field + "\"");
    }
    const bool own = !d.inTransaction;
    if (own)
        d.Exec("SAVEPOINT create_table", context);
    try {
        d.Exec(sql, context);
        d.Forget(def.name);
        for (const Index& index : def.indexes)
            CreateIndex(def.name, index);
    } catch (...) {
        if (own)
            sqlite3_exec(d.db, "ROLLBACK TO create_table; RELEASE create_table", nullptr, nullptr, nullptr);
        d.Forget(def.name);
        throw;
    }
    if (own)
        d.Exec("RELEASE create_table", context);
}

void Database::CreateIndex(std::string_view table, const Index& index)
{
    Impl& d = *impl_;
    const std::string context = "Cannot create index \"" + index.name + "\" on " + d.Where(table);
    d.RequireWritable("create index \"" + index.name + "\"");
    auto info = d.Table(table);
    if (!IsValidName(index.name))
        throw DbError(context + ": invalid index name");
    if (index.fields.empty())
        throw DbError(context + ": the index has no field");
    for (const Index& existing : info->def.indexes)
        if (detail::NoCaseEqual{}(existing.name, index.name))
            throw DbError(context + ": the table already has an index of that name");
    std::string sql = std::string("CREATE ") + (index.primary || index.unique ? "UNIQUE " : "") + "INDEX " +
                      Quote(detail::IndexSqlName(info->def.name, index)) + " ON " + info->quotedName + " (";
    for (std::size_t i = 0; i < index.fields.size(); ++i) {
        const Field* f = info->def.FindField(index.fields[i]);
        if (!f)
            throw DbError(context + ": unknown field \"" + index.fields[i] + "\"");
        if (i)
            sql += ", ";
        sql += Quote(f->name);
        // Text compares without regard to case, as the engine's indexes did.
        if (f->type == Type::Text || f->type == Type::Memo)
            sql += " COLLATE NOCASE";
    }
    sql += ")";
    d.Exec(sql, context);
    d.Forget(table);
}

void Database::DropTable(std::string_view table)
{
    Impl& d = *impl_;
    d.RequireWritable("drop table \"" + std::string(table) + "\"");
    auto info = d.Table(table);
    d.Exec("DROP TABLE " + info->quotedName, "Cannot drop " + d.Where(table));
    d.Forget(table);
}

bool Database::HasTable(std::string_view table) const
{
    Impl& d = *impl_;
    if (!IsValidName(table))
        return false;
    Statement s(d.Handle(), "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE",
                "Cannot read the tables of \"" + d.path.string() + "\"");
    sqlite3_bind_text(s.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_STATIC);
    return sqlite3_step(s.get()) == SQLITE_ROW;
}

std::vector<std::string> Database::TableNames() const
{
    Impl& d = *impl_;
    Statement s(
        d.Handle(),
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid",
        "Cannot read the tables of \"" + d.path.string() + "\"");
    std::vector<std::string> names;
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    return names;
}

TableDef Database::Definition(std::string_view table) const
{
    return impl_->Table(table)->def;
}

void Database::DeleteAll(std::string_view table)
{
    Impl& d = *impl_;
    d.RequireWritable("delete the rows of \"" + std::string(table) + "\"");
    auto info = d.Table(table);
    d.Exec("DELETE FROM " + info->quotedName, "Cannot delete the rows of " + d.Where(table));
}

std::int64_t Database::RowCount(std::string_view table) const
{
    Impl& d = *impl_;
    return d.CountRows(*d.Table(table), table);
}

void Database::BeginTrans()
{
    Impl& d = *impl_;
    if (d.inTransaction)
        throw DbError("Cannot begin a transaction on \"" + d.path.string() + "\": one is already open");
    d.Exec(d.mode == Mode::ReadOnly ? "BEGIN" : "BEGIN IMMEDIATE",
           "Cannot begin a transaction on \"" + d.path.string() + "\"");
    d.inTransaction = true;
}

void Database::CommitTrans()
{
    Impl& d = *impl_;
    if (!d.inTransaction)
        throw DbError("Cannot commit on \"" + d.path.string() + "\": no transaction is open");
    d.Exec("COMMIT", "Cannot commit the transaction on \"" + d.path.string() + "\"");
    d.inTransaction = false;
}

void Database::Rollback()
{
    Impl& d = *impl_;
    if (!d.inTransaction)
        throw DbError("Cannot roll back on \"" + d.path.string() + "\": no transaction is open");
    d.inTransaction = false;
    d.tables.clear();  // the schema may have changed inside the transaction
    d.Exec("ROLLBACK", "Cannot roll back the transaction on \"" + d.path.string() + "\"");
}

bool Database::InTransaction() const
{
    return impl_->inTransaction;
}

void Database::Vacuum()
{
    Impl& d = *impl_;
    d.RequireWritable("compact the file");
    if (d.inTransaction)
        throw DbError("Cannot compact \"" + d.path.string() + "\" inside a transaction");
    d.Exec("VACUUM", "Cannot compact \"" + d.path.string() + "\"");
}

// ---- Transaction ---------------------------------------------------------------------

Transaction::Transaction(Database& db) : db_(&db)
{
    db_->BeginTrans();
}

Transaction::~Transaction()
{
    if (!done_ && db_->IsOpen() && db_->InTransaction()) {
        try {
            db_->Rollback();
        } catch (...) {
            // A destructor must not throw; the connection rolls back on close anyway.
        }
    }
}

void Transaction::Commit()
{
    if (done_)
        throw DbError("Cannot commit on \"" + db_->Path().string() + "\": the transaction is already finished");
    done_ = true;
    db_->CommitTrans();
}

}  // namespace rainmere::db
