#pragma once

#include "platform/db/DbError.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace rainmere::db {

// The stored kinds of a Jet-typed field. Text has a size (characters, 1..255);
// Memo is unbounded text.
enum class Type : std::uint8_t { Text, Integer, Long, Single, Double, Boolean, Date, Memo };

const char* TypeName(Type type);

// One field value: Null or a value of one of the kinds above. Values read from a
// recordset carry the field's own kind and know which field they came from, so that
// a failed getter names file, table and field.
//
// Writing converts like the engine did: any number goes into any numeric field (rounded
// half to even into Integer and Long, rounded to single precision into Single), and is
// refused when out of the field's range or NaN; a Boolean stores -1 or 0. Text goes
// only into Text and Memo. A double written into a Date field is an OLE automation
// date (days since 1899-12-30).
class Value {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Long, Single, Double, Date, Text };

    Value() = default;  // Null
    Value(std::nullptr_t) {}
    Value(bool v) : kind_(Kind::Boolean), int_(v ? -1 : 0) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T v)
        : kind_(sizeof(T) <= 2 ? Kind::Integer : Kind::Long), int_(static_cast<std::int64_t>(v))
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= 8) {
            if (v > static_cast<T>(std::numeric_limits<std::int64_t>::max()))
                int_ = std::numeric_limits<std::int64_t>::max();  // refused on write as out of range
        }
    }
    Value(float v) : kind_(Kind::Single), real_(v) {}
    Value(double v) : kind_(Kind::Double), real_(v) {}
    Value(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    Value(std::string_view v) : kind_(Kind::Text), text_(v) {}
    Value(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}

    static Value Null() { return Value(); }
    // An OLE automation date: days since 1899-12-30 00:00, the fraction the time of day.
    static Value Date(double oleDate);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // Typed getters. Each throws DbError on Null and on a kind that does not convert
    // (text to number and number to text never convert; a number out of the target's
    // range is refused). Numbers convert among each other as in writing.
    bool AsBoolean() const;
    std::int16_t AsInteger() const;
    std::int32_t AsLong() const;
    float AsSingle() const;
    double AsDouble() const;
    double AsDate() const;
    const std::string& AsText() const;

    // A readable form for messages ("Null", "12", "4.66", "'text'").
    std::string Describe() const;

    // Raw content, for the database layer itself.
    std::int64_t RawInt() const { return int_; }
    double RawReal() const { return real_; }

    // Where a value read from a recordset came from ("field \"F\" of table \"T\" in \"file\"").
    void SetOrigin(std::shared_ptr<const std::string> origin) { origin_ = std::move(origin); }
    const std::shared_ptr<const std::string>& Origin() const { return origin_; }

    friend bool operator==(const Value& a, const Value& b);

private:
    [[noreturn]] void Fail(const char* wanted) const;

    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;
    double real_ = 0.0;
    std::string text_;
    std::shared_ptr<const std::string> origin_;
};

// OLE automation dates (no time zone). Hours, minutes and seconds may be fractional.
double OleDateFromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0);
struct CivilDateTime {
    int year, month, day, hour, minute, second;
};
// Rounded to the nearest second.
CivilDateTime CivilFromOleDate(double oleDate);

}  // namespace rainmere::db
