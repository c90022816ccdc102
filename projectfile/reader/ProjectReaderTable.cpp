#include "projectfile/reader/ProjectReaderTables.h"

#include "projectfile/schema/ProjectSchema.h"

#include "model/ElementName.h"
#include "model/Project.h"
#include "shell/DateText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rainmere::projectfile {

RainmereClass& ReadContext::Scenario(int16_t s) const
{
    return P.ProjectScenarios(s);
}

void ReadContext::MarkDamaged(const std::string& what)
{
    if (!Damaged)
        DamageText = what;
    Damaged = true;
}

void ReadContext::Reject(const std::string& table, std::string_view field, const std::string& kept)
{
    std::vector<RejectedField>& fields = Rejected[table];
    for (const RejectedField& f : fields) {
        if (f.Field == field)
            return;
    }
    fields.push_back(RejectedField{std::string(field), kept});
}

std::string ReadContext::RejectedText() const
{
    if (Rejected.empty())
        return {};
    // A damaged file can hold bad values in every table: the list stays readable.
    constexpr size_t MaxTablesNamed = 12;
    std::string text = "Some values in the file could not be used. These fields keep the value shown:";
    size_t named = 0;
    for (const auto& [table, fields] : Rejected) {
        if (named++ == MaxTablesNamed) {
            text += "\r\n(and fields of " + std::to_string(Rejected.size() - MaxTablesNamed) + " more tables)";
            break;
        }
        text += "\r\nTable " + table + ": ";
        for (size_t i = 0; i < fields.size(); ++i)
            text += (i ? ", " : "") + fields[i].Field + " = " + fields[i].Kept;
    }
    return text;
}

namespace {

char Lower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Field names compare without regard to case, as the engine compared them.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

bool IsIntegral(db::Value::Kind k)
{
    return k == db::Value::Kind::Boolean || k == db::Value::Kind::Integer || k == db::Value::Kind::Long;
}
bool IsReal(db::Value::Kind k)
{
    return k == db::Value::Kind::Single || k == db::Value::Kind::Double || k == db::Value::Kind::Date;
}

// A number written as text ("12.5", " 3 "); false for anything else.
bool ParseNumber(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '\0')
        return false;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0' || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// The value as a number: whole numbers exactly, reals as stored, text when it is a number.
bool AsNumber(const db::Value& v, double& real, std::int64_t& whole, bool& isWhole)
{
    const db::Value::Kind k = v.kind();
    if (IsIntegral(k)) {
        whole = v.RawInt();
        isWhole = true;
        return true;
    }
    isWhole = false;
    if (IsReal(k)) {
        real = v.RawReal();
        return std::isfinite(real);
    }
    if (k == db::Value::Kind::Text)
        return ParseNumber(v.AsText(), real);
    return false;
}

template <class Int>
bool ToWhole(const db::Value& v, Int& out)
{
    double real = 0.0;
    std::int64_t whole = 0;
    bool isWhole = false;
    if (!AsNumber(v, real, whole, isWhole))
        return false;
    if (!isWhole) {
        const double r = std::nearbyint(real);  // half to even, as the engine converted
        if (r < -9.2e18 || r > 9.2e18)
            return false;
        whole = static_cast<std::int64_t>(r);
    }
    if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max())
        return false;
    out = static_cast<Int>(whole);
    return true;
}

// The date range of the database's dates: years 100 to 9999.
constexpr double FirstDate = -657434.0;
constexpr double EndOfDates = 2958466.0;

// Whether the layout's field type can store the number.
bool StorableAs(int layoutType, double v)
{
    switch (static_cast<FieldType>(layoutType)) {
    case FieldType::Integer:
        return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    case FieldType::Long:
        return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    case FieldType::Single:
        return std::isfinite(static_cast<float>(v));
    case FieldType::Date:
        return v >= FirstDate && v < EndOfDates;
    default:
        return true;
    }
}

// The value a target kept, as the box shows it.
std::string KeptText(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}
std::string KeptText(std::int64_t value)
{
    return std::to_string(value);
}
std::string KeptText(const std::string& value)
{
    constexpr size_t Shown = 40;
    // Cut by characters, so that the box never shows half of an accented letter.
    return "\"" + (CharacterCount(value) <= Shown ? value : FirstCharacters(value, Shown) + "...") + "\"";
}
std::string KeptDateText(double date)
{
    return date == std::floor(date) ? shell::FormatDateMDY(date) : shell::FormatDateMDYHM(date);
}

}  // namespace

ReaderTable::ReaderTable(ReadContext& c, std::string_view tableName) : c_(c), name_(tableName)
{
    if (c_.Damaged)
        return;
    try {
        if (!c_.Db.HasTable(name_))
            return;  // a table the file lacks: every read of the block fails
        rs_.emplace(c_.Db.OpenRecordset(name_));
        const db::TableDef& def = rs_->Definition();
        fields_.reserve(def.fields.size());
        const TableDef* layout = FindProjectTable(name_);
        for (const db::Field& f : def.fields) {
            fields_.push_back(f.name);
            ColumnRule rule;
            if (layout) {
                for (const FieldDef& laid : layout->Fields) {
                    if (SameName(laid.Name, f.name)) {
                        rule.LayoutType = static_cast<int>(laid.Type);
                        rule.TextSize = laid.TextSize();
                        break;
                    }
                }
            }
            rules_.push_back(rule);
        }
        if (layout && layout->HasIndex()) {
            bool hasIndex = false;
            for (const db::Index& index : def.indexes)
                hasIndex = hasIndex || SameName(index.name, SequentialIndexName);
            if (hasIndex)
                rs_->SetIndex(SequentialIndexName);
        }
        open_ = true;
        eof_ = rs_->Eof();
    } catch (const std::exception& error) {
        c_.MarkDamaged("Table " + name_ + ": " + error.what());
        rs_.reset();
        open_ = false;
    }
}

void ReaderTable::Next()
{
    if (!AtRow())
        return;
    try {
        rs_->MoveNext();
        eof_ = rs_->Eof();
    } catch (const std::exception& error) {
        c_.MarkDamaged("Table " + name_ + ": " + error.what());
        eof_ = true;
    }
}

std::int64_t ReaderTable::RecordCount() const
{
    if (!open_)
        return 0;
    try {
        return rs_->RecordCount();
    } catch (const std::exception&) {
        return 0;
    }
}

int ReaderTable::Column(std::string_view field)
{
    // Blocks mostly read their fields in the layout's order: try the next one first.
    const int n = static_cast<int>(fields_.size());
    for (int k = 0; k < n; ++k) {
        int i = nextGuess_ + k;
        if (i >= n)
            i -= n;
        if (SameName(fields_[static_cast<size_t>(i)], field)) {
            nextGuess_ = i + 1 < n ? i + 1 : 0;
            return i;
        }
    }
    return -1;
}

bool ReaderTable::Read(std::string_view field, db::Value& value)
{
    int column = -1;
    return Read(field, value, column);
}

bool ReaderTable::Read(std::string_view field, db::Value& value, int& column)
{
    column = -1;
    if (!AtRow())
        return false;
    column = Column(field);
    if (column < 0)
        return false;
    try {
        value = rs_->Field(column);
    } catch (const std::exception& error) {
        c_.MarkDamaged("Table " + name_ + ": " + error.what());
        eof_ = true;
        return false;
    }
    return !value.IsNull();
}

void ReaderTable::Reject(int column, const std::string& kept)
{
    if (column >= 0 && static_cast<size_t>(column) < fields_.size())
        c_.Reject(name_, fields_[static_cast<size_t>(column)], kept);
}

bool ReaderTable::Accept(int column, double value) const
{
    return StorableAs(rules_[static_cast<size_t>(column)].LayoutType, value);
}

bool ReaderTable::Get(std::string_view field, float& out)
{
    db::Value v;
    int column = -1;
    if (!Read(field, v, column))
        return false;
    double real = 0.0;
    std::int64_t whole = 0;
    bool isWhole = false;
    const bool number = AsNumber(v, real, whole, isWhole);
    const float f = static_cast<float>(isWhole ? static_cast<double>(whole) : real);
    if (!number || !std::isfinite(f) || !Accept(column, f)) {
        Reject(column, KeptText(out));
        return false;
    }
    out = f;
    return true;
}

template <class Int>
bool ReaderTable::GetWhole(std::string_view field, Int& out)
{
    db::Value v;
    int column = -1;
    if (!Read(field, v, column))
        return false;
    Int whole = 0;
    if (!ToWhole(v, whole) || !Accept(column, static_cast<double>(whole))) {
        Reject(column, KeptText(static_cast<std::int64_t>(out)));
        return false;
    }
    out = whole;
    return true;
}

bool ReaderTable::Get(std::string_view field, std::int16_t& out)
{
    return GetWhole(field, out);
}

bool ReaderTable::Get(std::string_view field, std::int32_t& out)
{
    return GetWhole(field, out);
}

bool ReaderTable::Get(std::string_view field, bool& out)
{
    db::Value v;
    int column = -1;
    const bool present = Read(field, v, column);
    if (column < 0)
        return false;  // a field the file lacks: the value stays as it was
    double real = 0.0;
    std::int64_t whole = 0;
    bool isWhole = false;
    if (!present || !AsNumber(v, real, whole, isWhole)) {
        // A switch that cannot be read is off, never the default of a new record.
        if (present)
            Reject(column, "off");
        out = false;
        return false;
    }
    out = isWhole ? whole != 0 : real != 0.0;
    return true;
}

bool ReaderTable::GetVb(std::string_view field, std::int16_t& out)
{
    bool b = false;
    const bool read = Get(field, b);
    if (read || Column(field) >= 0)
        out = b ? -1 : 0;
    return read;
}

bool ReaderTable::Get(std::string_view field, std::string& out)
{
    db::Value v;
    int column = -1;
    if (!Read(field, v, column))
        return false;
    const ColumnRule& rule = rules_[static_cast<size_t>(column)];
    if (v.kind() != db::Value::Kind::Text ||
        (rule.TextSize > 0 && CharacterCount(v.AsText()) > static_cast<size_t>(rule.TextSize))) {
        Reject(column, KeptText(out));
        return false;
    }
    out = v.AsText();
    return true;
}

bool ReaderTable::GetDate(std::string_view field, double& out)
{
    db::Value v;
    int column = -1;
    if (!Read(field, v, column))
        return false;
    double real = 0.0;
    std::int64_t whole = 0;
    bool isWhole = false;
    const bool number = v.kind() != db::Value::Kind::Text && AsNumber(v, real, whole, isWhole);
    const double date = isWhole ? static_cast<double>(whole) : real;
    if (!number || date < FirstDate || date >= EndOfDates) {
        Reject(column, KeptDateText(out));
        return false;
    }
    out = date;
    return true;
}

bool ReaderTable::RowBelongs(std::int16_t scenario, std::string_view idField, const std::string& id)
{
    if (!AtRow())
        return false;
    std::int16_t rowScenario = 0;
    if (Get("ScenarioNo", rowScenario) && rowScenario != scenario)
        return false;
    std::string rowId;
    if (!idField.empty() && Get(idField, rowId) && rowId != id)
        return false;
    return true;
}

bool ReaderTable::RowIsOf(std::int16_t scenario, std::string_view idField, const std::string& id)
{
    if (!AtRow())
        return false;
    std::int16_t rowScenario = 0;
    if (Get("ScenarioNo", rowScenario) && rowScenario != scenario)
        return false;
    std::string rowId;
    return Get(idField, rowId) && rowId == id;
}

bool ReaderTable::HasKeys()
{
    db::Value v;
    return Read("ScenarioNo", v);
}

void ReaderTable::SkipRowsOf(std::int16_t scenario, std::string_view idField, const std::string& id)
{
    if (id.empty() || !RowIsOf(scenario, idField, id))
        return;
    while (AtRow() && (RowIsOf(scenario, idField, id) || !HasKeys()))
        Next();
}

void ReaderTable::SkipEarlierScenarios(std::int16_t scenario)
{
    bool skipping = false;
    while (AtRow()) {
        std::int16_t rowScenario = 0;
        if (Get("ScenarioNo", rowScenario)) {
            if (rowScenario >= scenario)
                return;
            skipping = true;
        } else if (!skipping || HasKeys()) {
            return;
        }
        Next();
    }
}

}  // namespace rainmere::projectfile
