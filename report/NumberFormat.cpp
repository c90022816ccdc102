#include "report/NumberFormat.h"

#include "platform/db/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace rainmere::report {

namespace {

bool IsDigitSign(char c)
{
    return c == '0' || c == '#';
}

// The parts of a pattern: literal text before and after the number, and the number's
// own signs.
struct Pattern {
    std::string_view prefix, suffix;
    int minIntDigits = 0;  // "0" left of the point
    bool grouping = false;
    bool point = false;
    int fixedDecimals = 0;     // "0" right of the point
    int optionalDecimals = 0;  // "#" right of the point
    bool scientific = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
    bool percent = false;
};

Pattern Parse(std::string_view text)
{
    Pattern p;
    const std::size_t first = text.find_first_of("0#.");
    if (first == std::string_view::npos) {
        p.prefix = text;
        return p;
    }
    std::size_t end = first;
    while (end < text.size() && (IsDigitSign(text[end]) || text[end] == '.' || text[end] == ','))
        ++end;
    const std::string_view mantissa = text.substr(first, end - first);
    if (end + 2 < text.size() && (text[end] == 'E' || text[end] == 'e') &&
        (text[end + 1] == '+' || text[end + 1] == '-') && IsDigitSign(text[end + 2])) {
        p.scientific = true;
        p.exponentPlus = text[end + 1] == '+';
        end += 2;
        while (end < text.size() && IsDigitSign(text[end])) {
            if (text[end] == '0')
                ++p.exponentDigits;
            ++end;
        }
    }
    p.prefix = text.substr(0, first);
    p.suffix = text.substr(end);
    p.percent = p.prefix.find('%') != std::string_view::npos || p.suffix.find('%') != std::string_view::npos;
    const std::size_t dot = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, dot);
    for (char c : whole) {
        if (c == '0')
            ++p.minIntDigits;
        else if (c == ',')
            p.grouping = true;
    }
    if (dot != std::string_view::npos) {
        p.point = true;
        for (char c : mantissa.substr(dot + 1)) {
            if (c == '0')
                ++p.fixedDecimals;
            else if (c == '#')
                ++p.optionalDecimals;
        }
    }
    return p;
}

// Adds one to a string of decimal digits; true when it carried out of the first digit.
bool Increment(std::string& digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Spare digits beyond the last printed one: a binary value that is not exactly halfway
// between two printed values differs from that midpoint within far fewer places, so the
// first spare digit decides the rounding exactly, ties going away from zero.
constexpr int SpareDigits = 40;

// |value| with `decimals` decimals: whole digits and decimal digits.
void RoundFixed(double magnitude, int decimals, std::string& whole, std::string& fraction)
{
    char buf[420];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals + SpareDigits);
    const std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
    const std::size_t dot = s.find('.');
    whole = s.substr(0, dot);
    std::string tail = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    fraction = tail.substr(0, static_cast<std::size_t>(decimals));
    const bool up = tail.size() > static_cast<std::size_t>(decimals) && tail[static_cast<std::size_t>(decimals)] >= '5';
    if (up) {
        std::string all = whole + fraction;
        Increment(all);
        whole = all.substr(0, all.size() - fraction.size());
        fraction = all.substr(all.size() - fraction.size());
    }
}

// |value| in scientific form with `decimals` mantissa decimals: mantissa digits (the
// first is the whole digit) and the decimal exponent.
void RoundScientific(double magnitude, int decimals, std::string& digits, int& exponent)
{
    if (magnitude == 0.0) {
        digits.assign(static_cast<std::size_t>(decimals) + 1, '0');
        exponent = 0;
        return;
    }
    char buf[128];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, decimals + SpareDigits);
    const std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    exponent = std::stoi(s.substr(e + 1));
    std::string all;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            all += s[i];
    digits = all.substr(0, static_cast<std::size_t>(decimals) + 1);
    if (all[static_cast<std::size_t>(decimals) + 1] >= '5' && Increment(digits)) {
        digits.pop_back();
        ++exponent;
    }
}

bool AllZero(const std::string& digits)
{
    return digits.find_first_not_of('0') == std::string::npos;
}

std::string Group(const std::string& whole)
{
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += whole[i];
    }
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view patternText)
{
    const Pattern p = Parse(patternText);
    std::string out(p.prefix);
    if (p.prefix.size() == patternText.size())
        return out;  // no digit sign at all: the pattern is literal text
    if (p.percent)
        value *= 100.0;
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else if (p.scientific) {
        const int decimals = p.fixedDecimals + p.optionalDecimals;
        std::string digits;
        int exponent = 0;
        RoundScientific(std::fabs(value), decimals, digits, exponent);
        if (value < 0 && !AllZero(digits))
            out += '-';
        out += digits[0];
        std::string fraction = digits.substr(1);
        while (static_cast<int>(fraction.size()) > p.fixedDecimals && fraction.back() == '0')
            fraction.pop_back();
        if (p.point)
            out += '.';
        out += fraction;
        out += 'E';
        if (exponent < 0)
            out += '-';
        else if (p.exponentPlus)
            out += '+';
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < p.exponentDigits)
            e.insert(0, static_cast<std::size_t>(p.exponentDigits) - e.size(), '0');
        out += e;
    } else {
        std::string whole, fraction;
        RoundFixed(std::fabs(value), p.fixedDecimals + p.optionalDecimals, whole, fraction);
        const bool negative = value < 0 && !(AllZero(whole) && AllZero(fraction));
        whole.erase(0, whole.find_first_not_of('0'));
        if (static_cast<int>(whole.size()) < p.minIntDigits)
            whole.insert(0, static_cast<std::size_t>(p.minIntDigits) - whole.size(), '0');
        if (p.grouping)
            whole = Group(whole);
        while (static_cast<int>(fraction.size()) > p.fixedDecimals && fraction.back() == '0')
            fraction.pop_back();
        if (negative)
            out += '-';
        out += whole;
        if (p.point)
            out += '.';
        out += fraction;
    }
    out += p.suffix;
    return out;
}

std::string FormatSingle(float value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return FormatNumber(value, pattern);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    double decimal = value;
    std::from_chars(text, written.ptr, decimal);
    // The text is decimal: a tie in it (1.005 to two decimals) goes away from zero,
    // though the nearest double lies just below it. A text of seven digits that is not a
    // tie lies far further from one than this nudge.
    return FormatNumber(decimal * (1.0 + 1e-12), pattern);
}

std::string IntText(long long value)
{
    return std::to_string(value);
}

std::string FormatDate(OleDate date)
{
    const db::CivilDateTime c = db::CivilFromOleDate(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.month, c.day, c.year);
    return buf;
}

std::string FormatDateTime(OleDate date)
{
    const db::CivilDateTime c = db::CivilFromOleDate(date);
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %d:%02d %s", c.month, c.day, c.year, hour12, c.minute,
                  c.hour < 12 ? "AM" : "PM");
    return buf;
}

}  // namespace rainmere::report
