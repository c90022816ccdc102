#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

using namespace rainmere::db;
namespace fs = std::filesystem;

namespace {

fs::path TestFolder()
{
    const char* root = std::getenv("RAINMERE_TEST_ROOT");
    fs::path folder = fs::path(root ? root : testing::TempDir()) / "platform-db" /
                      testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbError& e) {
        return e.what();
    }
    return "(no error)";
}

#define EXPECT_DB_ERROR(action, part)                                                                                  \
    do {                                                                                                               \
        const std::string message_ = ErrorOf([&] { action; });                                                         \
        EXPECT_NE(message_.find(part), std::string::npos) << "message: " << message_;                                  \
    } while (0)

// The raw stored value of one cell, read past the layer, to see what the file holds.
std::string RawCell(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    std::string out = "(none)";
    if (sqlite3_step(s) == SQLITE_ROW) {
        const char* kind = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const char* value = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        out = std::string(kind ? kind : "NULL") + ":" + (value ? value : "NULL");
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// The first half of a database of a few pages, as a copy cut short leaves it.
std::string TruncatedDatabase(const fs::path& whole)
{
    {
        Database db = Database::Create(whole);
        db.CreateTable(TableDef{"Rows", {Field{"Name", Type::Memo}}, {}});
        Recordset rs = db.OpenRecordset("Rows");
        for (int i = 0; i < 50; ++i) {
            rs.AddNew();
            rs.Set("Name", std::string(1000, 'r'));
            rs.Update();
        }
    }
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 40000u);
    return bytes.substr(0, bytes.size() / 2);
}

std::uint32_t Bits(float f)
{
    return std::bit_cast<std::uint32_t>(f);
}

}  // namespace

// One table of cases: a value written into a field of a given kind, then either the
// error it must raise or what must come back after closing and reopening the file.
TEST(DatabaseFidelity, ValuesComeBackExactlyOrAreRefused)
{
    struct Case {
        const char* what;
        Type type;
        int size;
        Value in;
        const char* refusal;  // nullptr: accepted
        std::function<void(const Value&)> check;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"Single -1.0E30", Type::Single, 0, Value(-1.0e30), nullptr,
         [](const Value& v) {
             EXPECT_EQ(Bits(v.AsSingle()), Bits(-1.0e30f));
             EXPECT_EQ(v.AsDouble(), static_cast<double>(-1.0e30f));
         }},
        {"Single 99999", Type::Single, 0, Value(99999.0f), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsSingle(), 99999.0f); }},
        {"Single 4.66 from a double", Type::Single, 0, Value(4.66), nullptr,
         [](const Value& v) {
             EXPECT_EQ(Bits(v.AsSingle()), Bits(4.66f));
             EXPECT_EQ(v.AsDouble(), static_cast<double>(4.66f));  // single precision, not 4.66
             EXPECT_NE(v.AsDouble(), 4.66);
         }},
        {"Single smallest subnormal", Type::Single, 0, Value(std::numeric_limits<float>::denorm_min()), nullptr,
         [](const Value& v) { EXPECT_EQ(Bits(v.AsSingle()), Bits(std::numeric_limits<float>::denorm_min())); }},
        {"Single beyond its range", Type::Single, 0, Value(1.0e39), "out of the Single range", nullptr},
        {"Single NaN", Type::Single, 0, Value(nan), "NaN", nullptr},
        {"Double NaN", Type::Double, 0, Value(nan), "NaN", nullptr},
        {"Double infinity", Type::Double, 0, Value(std::numeric_limits<double>::infinity()), "infinite", nullptr},
        {"Double keeps 4.66", Type::Double, 0, Value(4.66), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsDouble(), 4.66); }},
        {"Integer 32767", Type::Integer, 0, Value(32767), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsInteger(), 32767); }},
        {"Integer -32768", Type::Integer, 0, Value(-32768), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsInteger(), -32768); }},
        {"Integer 32768", Type::Integer, 0, Value(32768), "out of the Integer range", nullptr},
        {"Integer -32769", Type::Integer, 0, Value(-32769), "out of the Integer range", nullptr},
        {"Integer 2.5 rounds to even", Type::Integer, 0, Value(2.5), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsInteger(), 2); }},
        {"Integer 3.5 rounds to even", Type::Integer, 0, Value(3.5), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsInteger(), 4); }},
        {"Integer 32767.6 rounds out of range", Type::Integer, 0, Value(32767.6), "out of the Integer range", nullptr},
        {"Long 2147483647", Type::Long, 0, Value(2147483647), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsLong(), 2147483647); }},
        {"Long -2147483648", Type::Long, 0, Value(-2147483647 - 1), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsLong(), -2147483647 - 1); }},
        {"Long 2147483648", Type::Long, 0, Value(2147483648LL), "out of the Long range", nullptr},
        {"Long -2147483649", Type::Long, 0, Value(-2147483649.0), "out of the Long range", nullptr},
        {"Boolean True", Type::Boolean, 0, Value(true), nullptr,
         [](const Value& v) {
             EXPECT_TRUE(v.AsBoolean());
             EXPECT_EQ(v.AsLong(), -1);
         }},
        {"Boolean False", Type::Boolean, 0, Value(false), nullptr,
         [](const Value& v) {
             EXPECT_FALSE(v.AsBoolean());
             EXPECT_EQ(v.AsLong(), 0);
         }},
        {"Boolean from a number", Type::Boolean, 0, Value(7), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsLong(), -1); }},
        {"Date with a time", Type::Date, 0, Value::Date(OleDateFromCivil(2001, 10, 1, 13, 45, 30)), nullptr,
         [](const Value& v) {
             // 2001-10-01 is day 37165 after 1899-12-30; 13:45:30 is 49530 of 86400 seconds.
             EXPECT_EQ(v.AsDate(), 37165.0 + 49530.0 / 86400.0);
             CivilDateTime c = CivilFromOleDate(v.AsDate());
             EXPECT_EQ(std::tie(c.year, c.month, c.day, c.hour, c.minute, c.second),
                       std::make_tuple(2001, 10, 1, 13, 45, 30));
         }},
        {"Date before 1899-12-30", Type::Date, 0, Value::Date(OleDateFromCivil(1899, 12, 29, 6)), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsDate(), -1.25); }},
        {"Date NaN", Type::Date, 0, Value::Date(nan), "NaN", nullptr},
        {"Text empty stays apart from Null", Type::Text, 10, Value(""), nullptr,
         [](const Value& v) {
             EXPECT_FALSE(v.IsNull());
             EXPECT_EQ(v.AsText(), "");
         }},
        {"Text Null stays Null", Type::Text, 10, Value(), nullptr, [](const Value& v) { EXPECT_TRUE(v.IsNull()); }},
        {"Text at its size", Type::Text, 5, Value("abcde"), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsText(), "abcde"); }},
        {"Text of 5 characters in 10 bytes", Type::Text, 5, Value("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4"), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsText().size(), 10u); }},
        {"Text over its size", Type::Text, 5, Value("abcdef"), "longer than the field size 5", nullptr},
        {"Text keeps blanks", Type::Text, 20, Value(" Hydralic  "), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsText(), " Hydralic  "); }},
        {"Text that looks like a number", Type::Text, 20, Value("0012"), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsText(), "0012"); }},
        {"Memo that looks like a number", Type::Memo, 0, Value("1e5"), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsText(), "1e5"); }},
        {"Memo long", Type::Memo, 0, Value(std::string(100000, 'x')), nullptr,
         [](const Value& v) { EXPECT_EQ(v.AsText().size(), 100000u); }},
        {"Number into Text", Type::Text, 10, Value(12), "takes text", nullptr},
        {"Text into Single", Type::Single, 0, Value("12"), "takes a number", nullptr},
    };

    const fs::path file = TestFolder() / "Fidelity.rnm";
    int n = 0;
    {
        Database db = Database::Create(file);
        for (const Case& c : cases) {
            const std::string table = "T" + std::to_string(n++);
            db.CreateTable(TableDef{table, {Field{"F", c.type, c.size}}, {}});
            Recordset rs = db.OpenRecordset(table);
            rs.AddNew();
            const std::string message = ErrorOf([&] { rs.Set("F", c.in); });
            if (c.refusal) {
                EXPECT_NE(message.find(c.refusal), std::string::npos) << c.what << ": " << message;
                // The message names the field, the table and the file.
                EXPECT_NE(message.find("field \"F\" of table \"" + table + "\""), std::string::npos)
                    << c.what << ": " << message;
                EXPECT_NE(message.find(file.string()), std::string::npos) << c.what << ": " << message;
                rs.CancelUpdate();
            } else {
                EXPECT_EQ(message, "(no error)") << c.what;
                rs.Update();
            }
        }
    }
    Database db = Database::Open(file, Mode::ReadOnly);
    n = 0;
    for (const Case& c : cases) {
        const std::string table = "T" + std::to_string(n++);
        Recordset rs = db.OpenRecordset(table);
        if (c.refusal) {
            EXPECT_EQ(rs.RecordCount(), 0) << c.what;
            continue;
        }
        ASSERT_FALSE(rs.Eof()) << c.what;
        SCOPED_TRACE(c.what);
        c.check(rs.Field("f"));  // field names are case-insensitive
    }
}

TEST(DatabaseFidelity, StoredFormIsBooleanMinusOneAndDateAsDays)
{
    const fs::path file = TestFolder() / "Raw.rnm";
    {
        Database db = Database::Create(file);
        db.CreateTable(
            TableDef{"Raw", {Field{"B", Type::Boolean}, Field{"D", Type::Date}, Field{"S", Type::Single}}, {}});
        Recordset rs = db.OpenRecordset("Raw");
        rs.AddNew();
        rs.Set("B", true);
        rs.Set("D", Value::Date(OleDateFromCivil(1900, 1, 1)));
        rs.Set("S", 4.66);
        rs.Update();
    }
    EXPECT_EQ(RawCell(file, "SELECT typeof(B), B FROM Raw"), "integer:-1");
    EXPECT_EQ(RawCell(file, "SELECT typeof(D), D FROM Raw"), "real:2.0");
    // 4.66 rounded to single precision is 4.6599998474121094 exactly.
    EXPECT_EQ(RawCell(file, "SELECT typeof(S), S = 4.6599998474121094 FROM Raw"), "real:1");
}

TEST(DatabaseFidelity, GettersRefuseNullAndWrongKindsNamingTheField)
{
    const fs::path file = TestFolder() / "Getters.rnm";
    Database db = Database::Create(file);
    db.CreateTable(TableDef{"Links", {Field{"LinkName", Type::Text, 50}, Field{"Area", Type::Single}}, {}});
    Recordset rs = db.OpenRecordset("Links");
    rs.AddNew();
    rs.Set("LinkName", "Pond");
    rs.Update();
    rs.MoveFirst();
    EXPECT_DB_ERROR(rs.Field("Area").AsSingle(), "field \"Area\" of table \"Links\"");
    EXPECT_DB_ERROR(rs.Field("Area").AsSingle(), "Null");
    EXPECT_DB_ERROR(rs.Field("LinkName").AsDouble(), "does not convert to Double");
    EXPECT_DB_ERROR(rs.Field("Missing"), "Field \"Missing\" not found in table \"Links\"");
}

// Values a file holds that this layer never writes (a damaged or foreign file) are
// refused when read, never wrapped or turned into 0.
TEST(DatabaseFidelity, NumberGettersRoundHalfToEvenAndRefuseWhatDoesNotFit)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Value(2.5).AsInteger(), 2);
    EXPECT_EQ(Value(3.5).AsInteger(), 4);
    EXPECT_EQ(Value(-2.5).AsLong(), -2);
    EXPECT_EQ(Value(-32768.4).AsInteger(), -32768);
    EXPECT_EQ(Value(true).AsInteger(), -1);
    EXPECT_EQ(Value(2147483647.4).AsLong(), 2147483647);
    EXPECT_DB_ERROR(Value(32767.6).AsInteger(), "does not convert to Integer");
    EXPECT_DB_ERROR(Value(40000).AsInteger(), "does not convert to Integer");
    EXPECT_DB_ERROR(Value(2147483647.6).AsLong(), "does not convert to Long");
    EXPECT_DB_ERROR(Value(std::nan("")).AsLong(), "does not convert to Long");
    EXPECT_DB_ERROR(Value(inf).AsInteger(), "does not convert to Integer");
    EXPECT_DB_ERROR(Value("12").AsLong(), "does not convert to Long");
    EXPECT_EQ(Value(-2.5).AsSingle(), -2.5f);
    EXPECT_DB_ERROR(Value(inf).AsSingle(), "does not convert to Single");
    EXPECT_DB_ERROR(Value(-inf).AsSingle(), "does not convert to Single");
    EXPECT_DB_ERROR(Value(1.0e39).AsSingle(), "does not convert to Single");
}

TEST(DatabaseFidelity, ForeignStoredValuesAreRefusedOnReading)
{
    const fs::path file = TestFolder() / "Foreign.rnm";
    {
        Database db = Database::Create(file);
        db.CreateTable(
            TableDef{"T", {Field{"I", Type::Integer}, Field{"L", Type::Long}, Field{"S", Type::Single}}, {}});
    }
    {
        sqlite3* raw = nullptr;
        sqlite3_open(file.c_str(), &raw);
        sqlite3_exec(raw, "INSERT INTO T (I, L, S) VALUES (40000, 'abc', 1e300)", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    Database db = Database::Open(file, Mode::ReadOnly);
    Recordset rs = db.OpenRecordset("T");
    EXPECT_DB_ERROR(rs.Field("I").AsInteger(), "does not convert to Integer");
    EXPECT_EQ(rs.Field("I").AsLong(), 40000);
    EXPECT_DB_ERROR(rs.Field("L").AsLong(), "Text value 'abc' does not convert to Long");
    EXPECT_DB_ERROR(rs.Field("S").AsSingle(), "does not convert to Single");
}

TEST(DatabaseOrder, RowsKeepTheirOrderAfterDeleteVacuumAndReopen)
{
    const fs::path file = TestFolder() / "Order.rnm";
    {
        Database db = Database::Create(file);
        db.CreateTable(TableDef{"Rows", {Field{"Name", Type::Text, 10}}, {}});
        Transaction t(db);
        Recordset rs = db.OpenRecordset("Rows");
        // Names chosen so that neither text nor any index order gives the order added.
        for (const char* name : {"m", "c", "x", "a", "q", "b"}) {
            rs.AddNew();
            rs.Set("Name", name);
            rs.Update();
        }
        t.Commit();
    }
    {
        Database db = Database::Open(file, Mode::ReadWrite);
        db.BeginTrans();
        Recordset rs = db.OpenRecordset("Rows");
        rs.Move(2);
        ASSERT_EQ(rs.Field("Name").AsText(), "x");
        EXPECT_EQ(rs.RecordCount(), 6);
        rs.Delete();
        EXPECT_EQ(rs.RecordCount(), 5);
        rs.MoveNext();
        rs.AddNew();
        rs.Set("Name", "z");
        rs.Update();
        EXPECT_EQ(rs.RecordCount(), 6);
        db.CommitTrans();
        {
            Transaction t(db);  // not committed
            db.DeleteAll("Rows");
            EXPECT_EQ(rs.RecordCount(), 0);  // a write elsewhere is seen
        }
        EXPECT_EQ(rs.RecordCount(), 6);
        rs.Close();
        db.Vacuum();
    }
    Database db = Database::Open(file, Mode::ReadOnly);
    std::string seen;
    for (Recordset rs = db.OpenRecordset("Rows"); !rs.Eof(); rs.MoveNext())
        seen += rs.Field("Name").AsText();
    EXPECT_EQ(seen, "mcaqbz");
}

TEST(DatabaseOrder, IndexOrderAndRepeatedIndexNames)
{
    const fs::path file = TestFolder() / "Index.rnm";
    Database db = Database::Create(file);
    for (const char* table : {"Subbasins", "Links"}) {
        db.CreateTable(
            TableDef{table,
                     {Field{"IndexNo", Type::Long}, Field{"ID", Type::Text, 20}},
                     {Index{"Sequential", {"IndexNo"}, false, false}, Index{"PrimaryKey", {"ID"}, true, true}}});
    }
    Recordset rs = db.OpenRecordset("Links");
    const std::pair<int, const char*> rows[] = {{3, "Lnk3"}, {1, "Lnk1"}, {2, "Lnk2"}};
    for (auto [no, id] : rows) {
        rs.AddNew();
        rs.Set("IndexNo", no);
        rs.Set("ID", id);
        rs.Update();
    }
    rs.SetIndex("sequential");
    std::string seen;
    for (; !rs.Eof(); rs.MoveNext())
        seen += rs.Field("ID").AsText() + " ";
    EXPECT_EQ(seen, "Lnk1 Lnk2 Lnk3 ");
    // The primary key is unique without regard to case; the message names the table.
    rs.AddNew();
    rs.Set("IndexNo", 4);
    rs.Set("ID", "LNK1");
    EXPECT_DB_ERROR(rs.Update(), "Cannot add a row to table \"Links\"");
    rs.CancelUpdate();
    EXPECT_DB_ERROR(rs.SetIndex("NoSuchIndex"), "Index \"NoSuchIndex\" not found on table \"Links\"");

    const TableDef def = db.Definition("Subbasins");
    ASSERT_EQ(def.indexes.size(), 2u);
    EXPECT_EQ(def.indexes[0].name, "Sequential");
    EXPECT_FALSE(def.indexes[0].unique);
    EXPECT_EQ(def.indexes[1].name, "PrimaryKey");
    EXPECT_TRUE(def.indexes[1].primary);
    EXPECT_TRUE(def.indexes[1].unique);
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Subbasins", "Links"}));
}

// The scanner without an index gives the rows in the order added, whatever their keys, and
// tells a stored number from an empty value.
TEST(DatabaseOrder, ScannerAsAddedKeepsTheOrderRowsWereAdded)
{
    const fs::path file = TestFolder() / "AsAdded.rnm";
    Database db = Database::Create(file);
    db.CreateTable(TableDef{"Links",
                            {Field{"IndexNo", Type::Long}, Field{"ID", Type::Text, 20}},
                            {Index{"Sequential", {"IndexNo"}, false, false}}});
    Recordset rs = db.OpenRecordset("Links");
    const std::pair<int, const char*> rows[] = {{3, "Lnk3"}, {1, "Lnk1"}, {-1, "Lnk0"}, {2, "Lnk2"}};
    for (auto [no, id] : rows) {
        rs.AddNew();
        if (no >= 0)
            rs.Set("IndexNo", no);
        rs.Set("ID", id);
        rs.Update();
    }
    Scanner scanner = db.OpenScannerAsAdded("Links", {"IndexNo", "ID"});
    std::string seen;
    while (scanner.Next())
        seen += scanner.Field(1).AsText() + (scanner.IsNumber(0) ? "# " : "- ");
    EXPECT_EQ(seen, "Lnk3# Lnk1# Lnk0- Lnk2# ");
    EXPECT_DB_ERROR(db.OpenScannerAsAdded("Links", {"NoSuchField"}), "Field \"NoSuchField\" not found");
}

// Enough rows that the recordset reads ahead in chunks, in an index order far from the
// order added, while another recordset deletes and changes rows under it.
TEST(DatabaseOrder, LargeIndexScanSeesOtherWritesAndEveryRowOnce)
{
    const fs::path file = TestFolder() / "LargeIndex.rnm";
    Database db = Database::Create(file);
    db.CreateTable(TableDef{
        "Rows", {Field{"Key", Type::Long}, Field{"Value", Type::Double}}, {Index{"ByKey", {"Key"}, false, false}}});
    constexpr int n = 5000;
    {
        Transaction t(db);
        Appender app = db.OpenAppender("Rows", {"Key", "Value"});
        for (int i = 0; i < n; ++i) {
            app.SetLong(0, (i * 7919) % n);  // a permutation of 0..n-1
            app.SetDouble(1, i);
            app.Append();
        }
        t.Commit();
    }
    Recordset rs = db.OpenRecordset("Rows");
    rs.SetIndex("ByKey");
    Recordset other = db.OpenRecordset("Rows");
    int expected = 0;
    int seen = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++expected, ++seen) {
        if (expected == 100) {
            // Delete key 101 and change key 102 through the other recordset.
            for (other.MoveFirst(); !other.Eof(); other.MoveNext()) {
                const int key = other.Field("Key").AsLong();
                if (key == 101)
                    other.Delete();
                if (key == 102) {
                    other.Edit();
                    other.Set("Value", -1.0);
                    other.Update();
                }
            }
        }
        if (expected == 101)
            ++expected;  // deleted
        ASSERT_EQ(rs.Field("Key").AsLong(), expected);
        if (expected == 102)
            EXPECT_EQ(rs.Field("Value").AsDouble(), -1.0);
        else
            EXPECT_EQ((static_cast<int>(rs.Field("Value").AsDouble()) * 7919) % n, expected);
    }
    EXPECT_EQ(seen, n - 1);
}

TEST(DatabaseSchema, DefinitionComesBackWithJetTypes)
{
    const fs::path file = TestFolder() / "Schema.rnm";
    const TableDef def{"Structure1",
                       {Field{"Name", Type::Text, 30, true, false}, Field{"Kind", Type::Integer},
                        Field{"Count", Type::Long}, Field{"Area", Type::Single}, Field{"Volume", Type::Double},
                        Field{"Open", Type::Boolean}, Field{"Stamp", Type::Date}, Field{"Notes", Type::Memo}},
                       {}};
    Database::Create(file).CreateTable(def);
    const TableDef back = Database::Open(file, Mode::ReadOnly).Definition("STRUCTURE1");
    EXPECT_EQ(back.name, "Structure1");
    ASSERT_EQ(back.fields.size(), def.fields.size());
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        EXPECT_EQ(back.fields[i].name, def.fields[i].name);
        EXPECT_EQ(back.fields[i].type, def.fields[i].type) << def.fields[i].name;
    }
    EXPECT_EQ(back.fields[0].size, 30);
    EXPECT_TRUE(back.fields[0].required);
    EXPECT_FALSE(back.fields[0].allowZeroLength);
    EXPECT_TRUE(back.fields[7].allowZeroLength);
}

TEST(DatabaseSchema, NamesAreCheckedNeverPassedThrough)
{
    const fs::path file = TestFolder() / "Names.rnm";
    Database db = Database::Create(file);
    db.CreateTable(
        TableDef{"Keep", {Field{"Order", Type::Long}, Field{"Index", Type::Text, 5}}, {}});  // keywords are fine
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"Bad\"; DROP TABLE Keep; --", {Field{"F", Type::Long}}, {}}),
                    "invalid table name");
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"T", {Field{"F G", Type::Long}}, {}}), "invalid field name");
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"T", {Field{"F", Type::Long}, Field{"f", Type::Long}}, {}}), "given twice");
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"Keep", {Field{"F", Type::Long}}, {}}), "already exists");
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"T", {Field{"F", Type::Text, 256}}, {}}), "text size 256");
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"T", {Field{"F", Type::Long}}, {Index{"I", {"G"}, false, false}}}),
                    "unknown field \"G\"");
    EXPECT_DB_ERROR(db.OpenRecordset("Keep; DELETE FROM Keep"), "Invalid table name");
    EXPECT_DB_ERROR(db.OpenRecordset("Missing"), "Table \"Missing\" not found in \"" + file.string() + "\"");
    EXPECT_FALSE(db.HasTable("T"));  // nothing half-created
    EXPECT_TRUE(db.HasTable("keep"));
    // A text that looks like SQL is only ever a value.
    Recordset rs = db.OpenRecordset("Keep");
    rs.AddNew();
    rs.Set("Index", "';--");
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Field("index").AsText(), "';--");
    EXPECT_EQ(db.TableNames(), std::vector<std::string>{"Keep"});
}

TEST(DatabaseFiles, OpenAndCreateRefuseWhatTheyMust)
{
    const fs::path folder = TestFolder();
    const fs::path existing = folder / "Existing.rnm";
    {
        std::ofstream(existing) << "precious";
    }
    EXPECT_DB_ERROR(Database::Create(existing), "already exists");
    EXPECT_EQ(fs::file_size(existing), 8u);  // untouched

    struct Case {
        const char* name;
        std::string content;  // empty with writeFile false: no file at all
        bool writeFile;
        const char* says;
    };
    const Case cases[] = {
        {"Text.rnm", "This is no database, just text.\r\n", true, "not a database"},
        {"Empty.rnm", "", true, "not a database"},
        {"Zeros.rnm", std::string(8192, '\0'), true, "not a database"},
        {"Missing.rnm", "", false, "does not exist"},
        {"Header.rnm", std::string("SQLite format 3\0", 16) + std::string(50, '\0'), true, "not a database"},
        {"Truncated.rnm", TruncatedDatabase(folder / "Whole.rnm"), true, "truncated"},
    };
    for (const Case& c : cases) {
        const fs::path file = folder / c.name;
        if (c.writeFile)
            std::ofstream(file, std::ios::binary) << c.content;
        for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
            const std::string message = ErrorOf([&] { Database::Open(file, mode); });
            EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(file.string()), std::string::npos) << c.name << ": " << message;
        }
        EXPECT_EQ(fs::exists(file), c.writeFile) << "opening never creates: " << c.name;
    }

    // A fresh database with no table yet opens; read-only refuses writes.
    const fs::path fresh = folder / "Fresh.rnm";
    Database::Create(fresh).Close();
    Database db = Database::Open(fresh, Mode::ReadOnly);
    EXPECT_TRUE(db.TableNames().empty());
    EXPECT_DB_ERROR(db.CreateTable(TableDef{"T", {Field{"F", Type::Long}}, {}}), "read-only");
}

TEST(DatabaseWrite, DeleteEveryRowThenRewriteInOneTransaction)
{
    const fs::path file = TestFolder() / "Rewrite.rnm";
    Database db = Database::Create(file);
    db.CreateTable(TableDef{"Subbasins", {Field{"ID", Type::Text, 20}, Field{"Area", Type::Double}}, {}});
    auto write = [&](int count, double area) {
        Transaction t(db);
        Recordset rs = db.OpenRecordset("Subbasins");
        while (!rs.Eof()) {  // the writer's road: delete the current row and move on
            rs.Delete();
            rs.MoveNext();
        }
        for (int i = 1; i <= count; ++i) {
            rs.AddNew();
            rs.Set("ID", "Sub" + std::to_string(i));
            rs.Set("Area", area * i);
            rs.Update();
        }
        t.Commit();
    };
    write(5, 1.0);
    write(3, 2.0);
    Recordset rs = db.OpenRecordset("Subbasins");
    EXPECT_EQ(rs.RecordCount(), 3);
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext())
        total += rs.Field("Area").AsDouble();
    EXPECT_EQ(total, 12.0);

    // A transaction that is not committed leaves nothing behind.
    {
        Transaction t(db);
        Recordset more = db.OpenRecordset("Subbasins");
        more.AddNew();
        more.Set("ID", "Sub9");
        more.Update();
    }
    EXPECT_EQ(db.RowCount("Subbasins"), 3);

    // Edit changes the current row in place.
    rs.MoveFirst();
    rs.Edit();
    rs.Set("Area", 0.5);
    rs.Update();
    EXPECT_EQ(rs.Field("Area").AsDouble(), 0.5);
    rs.MoveFirst();
    EXPECT_EQ(rs.Field("Area").AsDouble(), 0.5);
    EXPECT_EQ(rs.Field("ID").AsText(), "Sub1");
}

TEST(DatabaseWrite, AppenderChecksLikeTheRecordset)
{
    const fs::path file = TestFolder() / "Appender.rnm";
    Database db = Database::Create(file);
    db.CreateTable(TableDef{
        "Series", {Field{"Step", Type::Long}, Field{"Flow", Type::Single}, Field{"Name", Type::Text, 4, true}}, {}});
    {
        Transaction t(db);
        Appender app = db.OpenAppender("Series", {"Step", "Flow", "Name"});
        for (int i = 0; i < 1000; ++i) {
            app.SetLong(0, i);
            app.SetSingle(1, static_cast<float>(i) * 0.1f);
            app.SetText(2, "Q");
            app.Append();
        }
        EXPECT_DB_ERROR(app.SetSingle(1, std::numeric_limits<float>::quiet_NaN()),
                        "field \"Flow\" of table \"Series\"");
        EXPECT_DB_ERROR(app.SetText(2, "Flows"), "longer than the field size 4");
        app.SetLong(0, 1000);
        EXPECT_DB_ERROR(app.Append(), "field \"Name\" of table \"Series\"");
        t.Commit();
    }
    EXPECT_DB_ERROR(db.OpenAppender("Series", {"Step"}), "a value is required");
    Recordset rs = db.OpenRecordset("Series");
    EXPECT_EQ(rs.RecordCount(), 1000);
    rs.Move(999);
    EXPECT_EQ(rs.Field("Step").AsLong(), 999);
    EXPECT_EQ(Bits(rs.Field("Flow").AsSingle()), Bits(999.0f * 0.1f));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

TEST(DatabaseFiles, ClosedDatabaseFailsCleanly)
{
    const fs::path file = TestFolder() / "Closed.rnm";
    Database db = Database::Create(file);
    db.CreateTable(TableDef{"T", {Field{"F", Type::Long}}, {}});
    Recordset rs = db.OpenRecordset("T");
    db.Close();
    EXPECT_DB_ERROR(rs.AddNew(), "is closed");
    EXPECT_DB_ERROR(db.TableNames(), "is closed");
}
