#include "platform/db/Recordset.h"

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"

#include <algorithm>
#include <cmath>

namespace rainmere::db {

using detail::Quote;
using detail::Statement;
using detail::TableInfo;

// ---- Recordset -----------------------------------------------------------------------

struct Recordset::Impl {
    std::shared_ptr<Database::Impl> db;
    std::shared_ptr<const TableInfo> table;
    std::string orderBy;             // ORDER BY clause of the key scan
    std::vector<std::int64_t> keys;  // the rows visited, in order
    std::size_t position = 0;
    bool rowLoaded = false;
    bool rowDeleted = false;
    std::vector<Value> row;  // the current row
    enum class Editing { None, Adding, Changing } editing = Editing::None;
    std::vector<Value> pending;  // stored forms of the row being added or changed
    Statement insertRow, updateRow, deleteRow;

    sqlite3* Handle() { return db->Handle(); }
    const std::string& Name() const { return table->def.name; }
    std::string Where() const { return db->Where(Name()); }

    void LoadKeys()
    {
        keys.clear();
        aheadStart = aheadEnd = 0;
        Statement s(Handle(), "SELECT " + table->sequence + " FROM " + table->quotedName + orderBy,
                    "Cannot read " + Where());
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int64(s.get(), 0));
        if (rc != SQLITE_DONE)
            db->FailSql("Cannot read " + Where());
        countCache = static_cast<std::int64_t>(keys.size());
        countStamp = db->changes;
        position = 0;
        Settle();
    }

    // Rows read ahead: reading row by row costs a statement (and a file lock) per row,
    // so runs of ascending keys are read with one range query.
    static constexpr std::size_t kChunk = 512;
    std::vector<std::vector<Value>> aheadRows;
    std::vector<int> aheadSlot;  // per key from aheadStart: row in aheadRows, or -1 (deleted)
    std::size_t aheadStart = 0, aheadEnd = 0;
    std::uint64_t aheadStamp = ~std::uint64_t{0};
    Statement selectRange;

    // A write through this recordset touches only its current row, never the rows read
    // ahead; any other write makes them stale.
    void NoteOwnWrite(int rowsAdded)
    {
        const bool fresh = aheadStamp == db->changes;
        const bool counted = countStamp == db->changes;
        ++db->changes;
        if (fresh)
            aheadStamp = db->changes;
        if (counted) {
            countCache += rowsAdded;
            countStamp = db->changes;
        }
    }

    // The row count, kept while nothing but this recordset writes (a loop that asks
    // for it on every row must not count the table every time).
    std::int64_t countCache = 0;
    std::uint64_t countStamp = ~std::uint64_t{0};

    void ReadRow(sqlite3_stmt* s, int firstColumn, std::vector<Value>& out) const
    {
        const std::size_t n = table->def.fields.size();
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            Value v = detail::Read(s, firstColumn + static_cast<int>(i), table->def.fields[i].type);
            v.SetOrigin(table->origins[i]);
            out[i] = std::move(v);
        }
    }

    // The rows read ahead become those of keys[from..to), none of them read yet.
    void StartChunk(std::size_t from, std::size_t to)
    {
        aheadStart = from;
        aheadEnd = to;
        aheadStamp = db->changes;
        aheadSlot.assign(to - from, -1);
        aheadRows.resize(to - from);
    }

    // The order column and every field of the rows whose order column meets `condition`.
    std::string SelectRows(const std::string& condition) const
    {
        return "SELECT " + table->sequence + ", " + table->selectColumns + " FROM " + table->quotedName + " WHERE " +
               table->sequence + condition;
    }

    void ReadAhead(std::size_t from)
    {
        std::size_t to = from + 1;
        while (to < keys.size() && to - from < kChunk && keys[to] > keys[to - 1] &&
               keys[to] - keys[from] < static_cast<std::int64_t>(4 * kChunk))
            ++to;
        // Keys out of the order added (an index over other values): the next chunk by
        // key list instead of by range.
        if (to - from < kChunk / 8 && to < keys.size()) {
            ReadAheadByList(from, std::min(keys.size(), from + kChunk));
            return;
        }
        StartChunk(from, to);
        if (!selectRange)
            selectRange = Statement(Handle(), SelectRows(" BETWEEN ?1 AND ?2 ORDER BY " + table->sequence),
                                    "Cannot read " + Where());
        sqlite3_stmt* s = selectRange.get();
        sqlite3_bind_int64(s, 1, keys[from]);
        sqlite3_bind_int64(s, 2, keys[to - 1]);
        std::size_t k = from;
        int filled = 0;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const std::int64_t key = sqlite3_column_int64(s, 0);
            while (k < to && keys[k] < key)
                ++k;  // keys between are gone
            if (k == to)
                break;
            if (keys[k] != key)
                continue;  // a row added since the keys were read
            ReadRow(s, 1, aheadRows[static_cast<std::size_t>(filled)]);
            aheadSlot[k - from] = filled++;
            ++k;
        }
        sqlite3_reset(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            db->FailSql("Cannot read " + Where());
    }

    Statement selectList;
    std::vector<std::pair<std::int64_t, std::size_t>> listed;  // (key, offset in chunk), by key

    void ReadAheadByList(std::size_t from, std::size_t to)
    {
        StartChunk(from, to);
        if (!selectList) {
            std::string sql = SelectRows(" IN (");
            for (std::size_t i = 0; i < kChunk; ++i)
                sql += i ? ",?" : "?";
            sql += ")";
            selectList = Statement(Handle(), sql, "Cannot read " + Where());
        }
        listed.clear();
        for (std::size_t k = from; k < to; ++k)
            listed.emplace_back(keys[k], k - from);
        std::sort(listed.begin(), listed.end());
        sqlite3_stmt* s = selectList.get();
        sqlite3_clear_bindings(s);  // unused places stay Null, which matches no key
        for (std::size_t i = 0; i < listed.size(); ++i)
            sqlite3_bind_int64(s, static_cast<int>(i + 1), listed[i].first);
        int filled = 0;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const std::int64_t key = sqlite3_column_int64(s, 0);
            auto it = std::lower_bound(listed.begin(), listed.end(), std::make_pair(key, std::size_t{0}));
            if (it == listed.end() || it->first != key)
                continue;
            ReadRow(s, 1, aheadRows[static_cast<std::size_t>(filled)]);
            aheadSlot[it->second] = filled++;
        }
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            db->FailSql("Cannot read " + Where());
    }

    // Loads the row at `position`, skipping rows deleted since the keys were read.
    void Settle()
    {
        rowLoaded = false;
        rowDeleted = false;
        while (position < keys.size()) {
            if (position < aheadStart || position >= aheadEnd || aheadStamp != db->changes)
                ReadAhead(position);
            const int slot = aheadSlot[position - aheadStart];
            if (slot >= 0) {
                row.swap(aheadRows[static_cast<std::size_t>(slot)]);  // both keep their buffers
                rowLoaded = true;
                return;
            }
            ++position;  // deleted meanwhile
        }
    }

    int FieldIndex(std::string_view name) const
    {
        const auto& fields = table->def.fields;
        if (nextGuess < static_cast<int>(fields.size()) &&
            detail::NoCaseEqual{}(fields[static_cast<std::size_t>(nextGuess)].name, name))
            return nextGuess++;
        const int i = table->FindField(name);
        nextGuess = i + 1;
        if (i < 0)
            throw DbError("Field \"" + std::string(name) + "\" not found in " + Where());
        return i;
    }

    void CheckIndex(int i) const
    {
        if (i < 0 || i >= static_cast<int>(table->def.fields.size()))
            throw DbError("Field number " + std::to_string(i) + " does not exist in " + Where());
    }

    void RequireNotEditing(const char* what) const
    {
        if (editing != Editing::None)
            throw DbError(std::string("Cannot ") + what + " in " + Where() + ": a row is being " +
                          (editing == Editing::Adding ? "added" : "edited") + " (Update or CancelUpdate first)");
    }

    void RequireCurrent(const char* what) const
    {
        if (position >= keys.size() || !rowLoaded)
            throw DbError(std::string("Cannot ") + what + " in " + Where() + ": no current row (EOF)");
        if (rowDeleted)
            throw DbError(std::string("Cannot ") + what + " in " + Where() + ": the current row was deleted");
    }

    // `doing` ("add a row to") only becomes a message on failure: rows are stored by the
    // hundred thousand, and building the text each time would cost more than storing.
    void Run(Statement& statement, const char* doing)
    {
        sqlite3_stmt* s = statement.get();
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) {
            statement.Reset();
            return;
        }
        const std::string message = std::string("Cannot ") + doing + " " + Where() + ": " + sqlite3_errmsg(db->db);
        statement.Reset();
        throw DbError(message);
    }

    void RequireWritable(const char* doing) const
    {
        if (db->mode == Mode::ReadOnly)
            db->RequireWritable(std::string(doing) + " table \"" + Name() + "\"");
    }

    // Fields are mostly set in their order: try the one after the last before hashing.
    mutable int nextGuess = 0;

    void CheckRequired()
    {
        for (std::size_t i = 0; i < pending.size(); ++i)
            if (pending[i].IsNull() && table->def.fields[i].required)
                throw DbError(*table->origins[i] + ": a value is required");
    }
};

Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset Database::OpenRecordset(std::string_view table)
{
    auto impl = std::make_unique<Recordset::Impl>();
    impl->db = impl_;
    impl->table = impl_->Table(table);
    impl->orderBy = " ORDER BY " + impl->table->sequence;
    impl->LoadKeys();
    return Recordset(std::move(impl));
}

static Recordset::Impl& Live(const std::unique_ptr<Recordset::Impl>& impl)
{
    if (!impl)
        throw DbError("The recordset is closed");
    impl->Handle();  // throws when the database was closed
    return *impl;
}

const std::string& Recordset::TableName() const
{
    return Live(impl_).Name();
}

const TableDef& Recordset::Definition() const
{
    return Live(impl_).table->def;
}

void Recordset::SetIndex(std::string_view indexName)
{
    Impl& r = Live(impl_);
    r.RequireNotEditing("set an index");
    const Index* found = nullptr;
    for (const Index& index : r.table->def.indexes)
        if (detail::NoCaseEqual{}(index.name, indexName))
            found = &index;
    if (!found)
        throw DbError("Index \"" + std::string(indexName) + "\" not found on " + r.Where());
    std::string order = " ORDER BY ";
    for (const std::string& fieldName : found->fields) {
        const rainmere::db::Field* f = r.table->def.FindField(fieldName);
        order += Quote(f ? f->name : fieldName);
        if (f && (f->type == Type::Text || f->type == Type::Memo))
            order += " COLLATE NOCASE";
        order += ", ";
    }
    order += r.table->sequence;
    r.orderBy = std::move(order);
    r.LoadKeys();
}

void Recordset::MoveFirst()
{
    Impl& r = Live(impl_);
    r.RequireNotEditing("move");
    r.LoadKeys();
}

void Recordset::MoveNext()
{
    Move(1);
}

void Recordset::Move(std::int64_t rows)
{
    Impl& r = Live(impl_);
    r.RequireNotEditing("move");
    if (rows < 0)
        throw DbError("Cannot move backwards in " + r.Where());
    if (r.position >= r.keys.size()) {
        if (rows > 0)
            throw DbError("Cannot move past the last row of " + r.Where());
        return;
    }
    // Count only rows that still exist; the current one counts as left behind.
    for (std::int64_t i = 0; i < rows && r.position < r.keys.size(); ++i) {
        ++r.position;
        r.Settle();
    }
}

bool Recordset::Eof() const
{
    const Impl& r = Live(impl_);
    return r.position >= r.keys.size();
}

std::int64_t Recordset::RecordCount() const
{
    Impl& r = Live(impl_);
    if (r.countStamp == r.db->changes)
        return r.countCache;
    r.countCache = r.db->CountRows(*r.table, r.Name());
    r.countStamp = r.db->changes;
    return r.countCache;
}

int Recordset::FieldCount() const
{
    return static_cast<int>(Live(impl_).table->def.fields.size());
}

int Recordset::FieldIndex(std::string_view fieldName) const
{
    return Live(impl_).FieldIndex(fieldName);
}

bool Recordset::HasField(std::string_view fieldName) const
{
    return Live(impl_).table->FindField(fieldName) >= 0;
}

Value Recordset::Field(std::string_view fieldName) const
{
    const Impl& r = Live(impl_);
    return Field(r.FieldIndex(fieldName));
}

Value Recordset::Field(int fieldIndex) const
{
    Impl& r = Live(impl_);
    r.CheckIndex(fieldIndex);
    const auto i = static_cast<std::size_t>(fieldIndex);
    if (r.editing != Impl::Editing::None) {
        Value v = r.pending[i];
        v.SetOrigin(r.table->origins[i]);
        return v;
    }
    if (r.position >= r.keys.size() || !r.rowLoaded)
        throw DbError("Cannot read " + *r.table->origins[i] + ": no current row (EOF)");
    if (r.rowDeleted)
        throw DbError("Cannot read " + *r.table->origins[i] + ": the current row was deleted");
    return r.row[i];
}

void Recordset::AddNew()
{
    Impl& r = Live(impl_);
    r.RequireWritable("add a row to");
    r.RequireNotEditing("add a row");
    r.pending.assign(r.table->def.fields.size(), Value());
    r.editing = Impl::Editing::Adding;
}

void Recordset::Edit()
{
    Impl& r = Live(impl_);
    r.RequireWritable("edit a row of");
    r.RequireNotEditing("edit a row");
    r.RequireCurrent("edit a row");
    r.pending.clear();
    for (std::size_t i = 0; i < r.row.size(); ++i)
        r.pending.push_back(detail::ToStored(r.table->def.fields[i], r.row[i], *r.table->origins[i]));
    r.editing = Impl::Editing::Changing;
}

void Recordset::Set(std::string_view fieldName, const Value& value)
{
    Impl& r = Live(impl_);
    Set(r.FieldIndex(fieldName), value);
}

void Recordset::Set(int fieldIndex, const Value& value)
{
    Impl& r = Live(impl_);
    r.CheckIndex(fieldIndex);
    const auto i = static_cast<std::size_t>(fieldIndex);
    if (r.editing == Impl::Editing::None)
        throw DbError("Cannot set " + *r.table->origins[i] + ": AddNew or Edit first");
    r.pending[i] = detail::ToStored(r.table->def.fields[i], value, *r.table->origins[i]);
}

void Recordset::Update()
{
    Impl& r = Live(impl_);
    if (r.editing == Impl::Editing::None)
        throw DbError("Cannot update " + r.Where() + ": AddNew or Edit first");
    r.CheckRequired();
    const int n = static_cast<int>(r.pending.size());
    if (r.editing == Impl::Editing::Adding) {
        if (!r.insertRow) {
            std::string sql = "INSERT INTO " + r.table->quotedName + " (" + r.table->selectColumns + ") VALUES (";
            for (int i = 0; i < n; ++i)
                sql += i ? ", ?" : "?";
            sql += ")";
            r.insertRow = Statement(r.Handle(), sql, "Cannot add a row to " + r.Where());
        }
        for (int i = 0; i < n; ++i)
            detail::Bind(r.insertRow.get(), i + 1, r.pending[static_cast<std::size_t>(i)]);
        r.Run(r.insertRow, "add a row to");
        r.NoteOwnWrite(1);
    } else {
        if (!r.updateRow) {
            std::string sql = "UPDATE " + r.table->quotedName + " SET ";
            for (int i = 0; i < n; ++i)
                sql += (i ? ", " : "") + Quote(r.table->def.fields[static_cast<std::size_t>(i)].name) + " = ?";
            sql += " WHERE " + r.table->sequence + " = ?";
            r.updateRow = Statement(r.Handle(), sql, "Cannot change a row of " + r.Where());
        }
        for (int i = 0; i < n; ++i)
            detail::Bind(r.updateRow.get(), i + 1, r.pending[static_cast<std::size_t>(i)]);
        sqlite3_bind_int64(r.updateRow.get(), n + 1, r.keys[r.position]);
        r.Run(r.updateRow, "change a row of");
        r.NoteOwnWrite(0);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            r.row[k] = r.pending[k];
            r.row[k].SetOrigin(r.table->origins[k]);
        }
    }
    r.editing = Impl::Editing::None;
    r.pending.clear();
}

void Recordset::CancelUpdate()
{
    Impl& r = Live(impl_);
    r.editing = Impl::Editing::None;
    r.pending.clear();
}

void Recordset::Delete()
{
    Impl& r = Live(impl_);
    r.RequireWritable("delete a row of");
    r.RequireNotEditing("delete a row");
    r.RequireCurrent("delete a row");
    if (!r.deleteRow)
        r.deleteRow =
            Statement(r.Handle(), "DELETE FROM " + r.table->quotedName + " WHERE " + r.table->sequence + " = ?1",
                      "Cannot delete a row of " + r.Where());
    sqlite3_bind_int64(r.deleteRow.get(), 1, r.keys[r.position]);
    r.Run(r.deleteRow, "delete a row of");
    r.NoteOwnWrite(-1);
    r.rowDeleted = true;
}

void Recordset::Close()
{
    impl_.reset();
}

// ---- Appender ------------------------------------------------------------------------

struct Appender::Impl {
    std::shared_ptr<Database::Impl> db;
    std::shared_ptr<const TableInfo> table;
    std::vector<int> fieldOf;  // column -> field of the table
    std::vector<char> isNull;  // per column, for required fields
    std::vector<Value> texts;  // text values stay alive until the row is stored
    Statement insert;
    std::string context;

    const Field& FieldAt(int column) const
    {
        if (column < 0 || column >= static_cast<int>(fieldOf.size()))
            throw DbError("Column " + std::to_string(column) + " does not exist in the appender of " +
                          db->Where(table->def.name));
        return table->def.fields[static_cast<std::size_t>(fieldOf[static_cast<std::size_t>(column)])];
    }
    const std::string& Origin(int column) const
    {
        return *table->origins[static_cast<std::size_t>(fieldOf[static_cast<std::size_t>(column)])];
    }
};

Appender::Appender(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Appender::Appender(Appender&&) noexcept = default;
Appender& Appender::operator=(Appender&&) noexcept = default;
Appender::~Appender() = default;

Appender Database::OpenAppender(std::string_view table, const std::vector<std::string>& fieldNames)
{
    auto impl = std::make_unique<Appender::Impl>();
    impl->db = impl_;
    impl->table = impl_->Table(table);
    impl->context = "Cannot add a row to " + impl_->Where(impl->table->def.name);
    impl_->RequireWritable("add rows to table \"" + impl->table->def.name + "\"");
    if (fieldNames.empty())
        throw DbError(impl->context + ": no field named");
    std::string sql = "INSERT INTO " + impl->table->quotedName + " (";
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        const int f = impl->table->FindField(fieldNames[i]);
        if (f < 0)
            throw DbError("Field \"" + fieldNames[i] + "\" not found in " + impl_->Where(impl->table->def.name));
        for (int earlier : impl->fieldOf)
            if (earlier == f)
                throw DbError(impl->context + ": field \"" + fieldNames[i] + "\" is named twice");
        impl->fieldOf.push_back(f);
        sql += (i ? ", " : "") + Quote(impl->table->def.fields[static_cast<std::size_t>(f)].name);
    }
    sql += ") VALUES (";
    for (std::size_t i = 0; i < fieldNames.size(); ++i)
        sql += i ? ", ?" : "?";
    sql += ")";
    impl->insert = Statement(impl_->Handle(), sql, impl->context);
    impl->isNull.assign(fieldNames.size(), 1);
    impl->texts.resize(fieldNames.size());
    // Required fields left out of the list would always be Null.
    for (std::size_t f = 0; f < impl->table->def.fields.size(); ++f) {
        bool listed = false;
        for (int g : impl->fieldOf)
            listed = listed || g == static_cast<int>(f);
        if (!listed && impl->table->def.fields[f].required)
            throw DbError(*impl->table->origins[f] + ": a value is required (field not in the appender)");
    }
    return Appender(std::move(impl));
}

static Appender::Impl& Live(const std::unique_ptr<Appender::Impl>& impl)
{
    if (!impl)
        throw DbError("The appender is closed");
    impl->db->Handle();
    return *impl;
}

void Appender::Set(int column, const Value& value)
{
    Impl& a = Live(impl_);
    const Field& f = a.FieldAt(column);
    Value stored = detail::ToStored(f, value, a.Origin(column));
    const auto c = static_cast<std::size_t>(column);
    a.isNull[c] = stored.IsNull();
    if (stored.kind() == Value::Kind::Text) {
        a.texts[c] = std::move(stored);
        detail::Bind(a.insert.get(), column + 1, a.texts[c]);
    } else {
        detail::Bind(a.insert.get(), column + 1, stored);
    }
}

void Appender::SetSingle(int column, float value)
{
    Impl& a = Live(impl_);
    const Field& f = a.FieldAt(column);
    if (f.type != Type::Single || !std::isfinite(value)) {
        Set(column, Value(value));
        return;
    }
    a.isNull[static_cast<std::size_t>(column)] = 0;
    sqlite3_bind_double(a.insert.get(), column + 1, static_cast<double>(value));
}

void Appender::SetDouble(int column, double value)
{
    Set(column, Value(value));
}

void Appender::SetLong(int column, std::int64_t value)
{
    Set(column, Value(value));
}

void Appender::SetText(int column, std::string_view value)
{
    Set(column, Value(value));
}

void Appender::SetNull(int column)
{
    Set(column, Value());
}

void Appender::Append()
{
    Impl& a = Live(impl_);
    for (std::size_t c = 0; c < a.isNull.size(); ++c)
        if (a.isNull[c] && a.table->def.fields[static_cast<std::size_t>(a.fieldOf[c])].required)
            throw DbError(a.Origin(static_cast<int>(c)) + ": a value is required");
    sqlite3_stmt* s = a.insert.get();
    const int rc = sqlite3_step(s);
    const std::string message = rc == SQLITE_DONE ? std::string() : a.context + ": " + sqlite3_errmsg(a.db->db);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    std::fill(a.isNull.begin(), a.isNull.end(), 1);
    if (rc != SQLITE_DONE)
        throw DbError(message);
    ++a.db->changes;
}

}  // namespace rainmere::db

namespace rainmere::db {

struct Scanner::Impl {
    std::shared_ptr<Database::Impl> db;
    std::shared_ptr<const detail::TableInfo> table;
    std::vector<int> fieldOf;  // column -> field of the table
    detail::Statement select;
    bool row = false;
};

namespace {

// "SELECT" and the named fields (the sequence field when none is named), each column mapped to
// its field of the table in fieldOf; a field the table does not have is refused.
std::string SelectFields(const detail::TableInfo& info, const std::vector<std::string>& fieldNames,
                         std::vector<int>& fieldOf, const std::string& where)
{
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        const int f = info.FindField(fieldNames[i]);
        if (f < 0)
            throw DbError("Field \"" + fieldNames[i] + "\" not found in " + where);
        fieldOf.push_back(f);
        sql += (i ? ", " : "") + Quote(info.def.fields[static_cast<std::size_t>(f)].name);
    }
    if (fieldNames.empty())
        sql += info.sequence;
    return sql;
}

}  // namespace

Scanner::Scanner(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Scanner::Scanner(Scanner&&) noexcept = default;
Scanner& Scanner::operator=(Scanner&&) noexcept = default;
Scanner::~Scanner() = default;

Scanner Database::OpenScanner(std::string_view table, std::string_view indexName,
                              const std::vector<std::string>& fieldNames)
{
    return OpenScanner(table, indexName, fieldNames, -HUGE_VAL, HUGE_VAL);
}

Scanner Database::OpenScannerAsAdded(std::string_view table, const std::vector<std::string>& fieldNames)
{
    auto impl = std::make_unique<Scanner::Impl>();
    impl->db = impl_;
    impl->table = impl_->Table(table);
    const detail::TableInfo& info = *impl->table;
    std::string sql = SelectFields(info, fieldNames, impl->fieldOf, impl_->Where(info.def.name));
    sql += " FROM " + info.quotedName + " ORDER BY " + info.sequence;
    impl->select = detail::Statement(impl_->Handle(), sql, "Cannot read " + impl_->Where(info.def.name));
    return Scanner(std::move(impl));
}

Scanner Database::OpenScanner(std::string_view table, std::string_view indexName,
                              const std::vector<std::string>& fieldNames, double from, double to)
{
    auto impl = std::make_unique<Scanner::Impl>();
    impl->db = impl_;
    impl->table = impl_->Table(table);
    const detail::TableInfo& info = *impl->table;
    const Index* found = nullptr;
    for (const Index& index : info.def.indexes)
        if (detail::NoCaseEqual{}(index.name, indexName))
            found = &index;
    if (!found)
        throw DbError("Index \"" + std::string(indexName) + "\" not found on " + impl_->Where(info.def.name));
    std::string sql = SelectFields(info, fieldNames, impl->fieldOf, impl_->Where(info.def.name));
    const bool whole = from == -HUGE_VAL && to == HUGE_VAL;
    sql += " FROM " + info.quotedName;
    if (!whole) {
        const rainmere::db::Field* f = found->fields.empty() ? nullptr : info.def.FindField(found->fields[0]);
        if (f == nullptr || f->type == Type::Text || f->type == Type::Memo)
            throw DbError("Index \"" + std::string(indexName) + "\" of " + impl_->Where(info.def.name) +
                          " does not begin with a number field");
        sql += " WHERE " + Quote(f->name) + " >= ?1 AND " + Quote(f->name) + " < ?2";
    }
    // The order of Recordset::SetIndex: the index's fields, then the order rows were added.
    sql += " ORDER BY ";
    for (const std::string& fieldName : found->fields) {
        const rainmere::db::Field* f = info.def.FindField(fieldName);
        sql += Quote(f ? f->name : fieldName);
        if (f && (f->type == Type::Text || f->type == Type::Memo))
            sql += " COLLATE NOCASE";
        sql += ", ";
    }
    sql += info.sequence;
    impl->select = detail::Statement(impl_->Handle(), sql, "Cannot read " + impl_->Where(info.def.name));
    if (!whole) {
        sqlite3_bind_double(impl->select.get(), 1, from);
        sqlite3_bind_double(impl->select.get(), 2, to);
    }
    return Scanner(std::move(impl));
}

bool Scanner::Next()
{
    if (!impl_)
        throw DbError("The scanner is closed");
    impl_->db->Handle();  // throws when the database was closed
    const int rc = sqlite3_step(impl_->select.get());
    impl_->row = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        impl_->db->FailSql("Cannot read " + impl_->db->Where(impl_->table->def.name));
    return impl_->row;
}

Value Scanner::Field(int column) const
{
    if (!impl_ || !impl_->row)
        throw DbError("The scanner has no current row");
    if (column < 0 || column >= static_cast<int>(impl_->fieldOf.size()))
        throw DbError("Column " + std::to_string(column) + " does not exist in the scanner of " +
                      impl_->db->Where(impl_->table->def.name));
    const auto f = static_cast<std::size_t>(impl_->fieldOf[static_cast<std::size_t>(column)]);
    Value v = detail::Read(impl_->select.get(), column, impl_->table->def.fields[f].type);
    v.SetOrigin(impl_->table->origins[f]);
    return v;
}

namespace {

// Whether field `column` of the scanner's row is stored as a number in a field of `type`.
bool NumberOf(const Scanner::Impl& impl, int column, Type type)
{
    if (!impl.row || column < 0 || column >= static_cast<int>(impl.fieldOf.size()))
        return false;
    const auto f = static_cast<std::size_t>(impl.fieldOf[static_cast<std::size_t>(column)]);
    const int stored = sqlite3_column_type(impl.select.get(), column);
    return impl.table->def.fields[f].type == type && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER);
}

}  // namespace

bool Scanner::IsNumber(int column) const
{
    if (!impl_ || !impl_->row || column < 0 || column >= static_cast<int>(impl_->fieldOf.size()))
        return false;
    const int stored = sqlite3_column_type(impl_->select.get(), column);
    return stored == SQLITE_FLOAT || stored == SQLITE_INTEGER;
}

double Scanner::AsDate(int column) const
{
    if (impl_ && NumberOf(*impl_, column, Type::Date))
        return sqlite3_column_double(impl_->select.get(), column);
    return Field(column).AsDate();
}

float Scanner::AsSingle(int column) const
{
    if (impl_ && NumberOf(*impl_, column, Type::Single)) {
        const float f = static_cast<float>(sqlite3_column_double(impl_->select.get(), column));
        if (std::isfinite(f))
            return f;
    }
    return Field(column).AsSingle();
}

}  // namespace rainmere::db
