#include "platform/db/Value.h"

#include "platform/db/DbInternal.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace rainmere::db {

const char* TypeName(Type type)
{
    switch (type) {
    case Type::Text:
        return "Text";
    case Type::Integer:
        return "Integer";
    case Type::Long:
        return "Long";
    case Type::Single:
        return "Single";
    case Type::Double:
        return "Double";
    case Type::Boolean:
        return "Boolean";
    case Type::Date:
        return "Date";
    case Type::Memo:
        return "Memo";
    }
    return "?";
}

namespace {

const char* KindName(Value::Kind kind)
{
    switch (kind) {
    case Value::Kind::Null:
        return "Null";
    case Value::Kind::Boolean:
        return "Boolean";
    case Value::Kind::Integer:
        return "Integer";
    case Value::Kind::Long:
        return "Long";
    case Value::Kind::Single:
        return "Single";
    case Value::Kind::Double:
        return "Double";
    case Value::Kind::Date:
        return "Date";
    case Value::Kind::Text:
        return "Text";
    }
    return "?";
}

bool IsIntegral(Value::Kind k)
{
    return k == Value::Kind::Boolean || k == Value::Kind::Integer || k == Value::Kind::Long;
}

bool IsReal(Value::Kind k)
{
    return k == Value::Kind::Single || k == Value::Kind::Double || k == Value::Kind::Date;
}

}  // namespace

Value Value::Date(double oleDate)
{
    Value v(oleDate);
    v.kind_ = Kind::Date;
    return v;
}

void Value::Fail(const char* wanted) const
{
    std::string where = origin_ ? *origin_ + ": " : std::string();
    if (kind_ == Kind::Null)
        throw DbError(where + "the value is Null where " + wanted + " is read");
    throw DbError(where + "the " + KindName(kind_) + " value " + Describe() + " does not convert to " + wanted);
}

bool Value::AsBoolean() const
{
    if (IsIntegral(kind_))
        return int_ != 0;
    if (IsReal(kind_) && !std::isnan(real_))
        return real_ != 0.0;
    Fail("Boolean");
}

namespace detail {

bool WholeNumber(const Value& value, std::int64_t lo, std::int64_t hi, std::int64_t& out)
{
    std::int64_t v = 0;
    if (IsIntegral(value.kind())) {
        v = value.RawInt();
    } else if (IsReal(value.kind()) && std::isfinite(value.RawReal())) {
        const double r = std::nearbyint(value.RawReal());  // the default rounding mode is to nearest, ties to even
        if (r < static_cast<double>(lo) || r > static_cast<double>(hi))
            return false;
        v = static_cast<std::int64_t>(r);
    } else {
        return false;
    }
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

}  // namespace detail

std::int16_t Value::AsInteger() const
{
    std::int64_t v = 0;
    if (detail::WholeNumber(*this, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
                            v))
        return static_cast<std::int16_t>(v);
    Fail("Integer");
}

std::int32_t Value::AsLong() const
{
    std::int64_t v = 0;
    if (detail::WholeNumber(*this, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                            v))
        return static_cast<std::int32_t>(v);
    Fail("Long");
}

float Value::AsSingle() const
{
    if (IsIntegral(kind_))
        return static_cast<float>(int_);
    if (IsReal(kind_) && !std::isnan(real_)) {
        const float f = static_cast<float>(real_);
        if (std::isinf(f))
            Fail("Single");  // infinite, or beyond the single range
        return f;
    }
    Fail("Single");
}

double Value::AsDouble() const
{
    if (IsIntegral(kind_))
        return static_cast<double>(int_);
    if (IsReal(kind_))
        return real_;
    Fail("Double");
}

double Value::AsDate() const
{
    if (IsReal(kind_))
        return real_;
    if (kind_ == Kind::Integer || kind_ == Kind::Long)
        return static_cast<double>(int_);
    Fail("Date");
}

const std::string& Value::AsText() const
{
    if (kind_ == Kind::Text)
        return text_;
    Fail("Text");
}

std::string Value::Describe() const
{
    char buffer[64];
    switch (kind_) {
    case Kind::Null:
        return "Null";
    case Kind::Boolean:
        return int_ ? "True" : "False";
    case Kind::Integer:
    case Kind::Long:
        return std::to_string(int_);
    case Kind::Single:
        std::snprintf(buffer, sizeof buffer, "%.9g", real_);
        return buffer;
    case Kind::Double:
        std::snprintf(buffer, sizeof buffer, "%.17g", real_);
        return buffer;
    case Kind::Date: {
        if (!std::isfinite(real_) || std::fabs(real_) > 3.0e6) {
            std::snprintf(buffer, sizeof buffer, "date %.17g", real_);
            return buffer;
        }
        CivilDateTime c = CivilFromOleDate(real_);
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second);
        return buffer;
    }
    case Kind::Text: {
        std::string shown = text_.size() > 60 ? text_.substr(0, 60) + "..." : text_;
        return "'" + shown + "'";
    }
    }
    return "?";
}

bool operator==(const Value& a, const Value& b)
{
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case Value::Kind::Null:
        return true;
    case Value::Kind::Boolean:
    case Value::Kind::Integer:
    case Value::Kind::Long:
        return a.int_ == b.int_;
    case Value::Kind::Single:
    case Value::Kind::Double:
    case Value::Kind::Date:
        return a.real_ == b.real_;
    case Value::Kind::Text:
        return a.text_ == b.text_;
    }
    return false;
}

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (era arithmetic on 400-year cycles).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const int mp = (m + 9) % 12;  // March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// A compile-time constant: the conversions below may run from another file's static
// initialiser, before any of this file's dynamic initialisation.
constexpr std::int64_t kOleEpoch = DaysFromCivil(1899, 12, 30);
static_assert(kOleEpoch == -25569);

}  // namespace

double OleDateFromCivil(int year, int month, int day, int hour, int minute, double second)
{
    const double days = static_cast<double>(DaysFromCivil(year, month, day) - kOleEpoch);
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the whole days count backwards but the time of day forwards:
    // 1899-12-29 06:00 is -1.25.
    return days < 0 ? days - time : days + time;
}

CivilDateTime CivilFromOleDate(double oleDate)
{
    double whole = std::trunc(oleDate);
    double time = std::fabs(oleDate - whole);
    std::int64_t day = static_cast<std::int64_t>(whole);
    std::int64_t seconds = static_cast<std::int64_t>(std::llround(time * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        day += oleDate < 0 ? -1 : 1;
    }
    CivilDateTime c{};
    CivilFromDays(day + kOleEpoch, c.year, c.month, c.day);
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    return c;
}

}  // namespace rainmere::db
