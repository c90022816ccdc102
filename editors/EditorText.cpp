#include "editors/EditorText.h"

#include "model/ElementName.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rainmere::editors {

double NumericValue(std::string_view text)
{
    // Gather the characters that can form a number, skipping blanks, tabs and line
    // feeds wherever they stand, and stop at the first that cannot continue it.
    std::string number;
    bool digits = false, point = false, exponent = false, exponentDigits = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        const bool isDigit = c >= '0' && c <= '9';
        if (isDigit) {
            number += c;
            (exponent ? exponentDigits : digits) = true;
        } else if ((c == '+' || c == '-') && (number.empty() || (exponent && (number.back() == 'e')))) {
            number += c;
        } else if (c == '.' && !point && !exponent) {
            number += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            number += 'e';
            exponent = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // An exponent without digits does not belong to the number.
    if (exponent && !exponentDigits) {
        while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-'))
            number.pop_back();
    }
    const char* first = number.data();
    const char* last = number.data() + number.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range)
        value = HUGE_VAL;
    else if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

std::string FormatPattern(double value, std::string_view pattern)
{
    const auto pointAt = pattern.find('.');
    const std::string_view whole = pattern.substr(0, pointAt);
    int decimals = 0;
    if (pointAt != std::string_view::npos) {
        for (char c : pattern.substr(pointAt + 1))
            decimals += c == '0' || c == '#';
    }
    int minWhole = 0;
    for (char c : whole)
        minWhole += c == '0';
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");

    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    std::string digits(buffer);
    const auto dot = digits.find('.');
    std::string wholeDigits = digits.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    if (wholeDigits == "0" && minWhole == 0)
        wholeDigits.clear();
    while (static_cast<int>(wholeDigits.size()) < minWhole)
        wholeDigits.insert(wholeDigits.begin(), '0');
    std::string out = negative ? "-" : "";
    out += wholeDigits;
    if (pointAt != std::string_view::npos)
        out += "." + fraction;
    return out;
}

float SingleOf(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::max();
    if (value < -largest)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

float SingleValue(std::string_view text)
{
    return SingleOf(NumericValue(text));
}

float AsShown(float value, std::string_view pattern)
{
    if (pattern.empty() || !std::isfinite(value))
        return value;
    return SingleValue(FormatPattern(value, pattern));
}

std::string FixedName(std::string_view text)
{
    // Cut and padded by characters, not bytes: an accented letter takes two bytes and is
    // never split, and a name of such letters keeps its 60 characters.
    std::string name = FirstCharacters(std::string(text), ElementNameLength);
    name.append(ElementNameLength - CharacterCount(name), ' ');
    return name;
}

std::string TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimTrailingBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string ShortInvalidText(std::string_view message)
{
    return std::string(message) + "\r\nPlease Re-enter";
}

std::string LongInvalidText(std::string_view message)
{
    return "The Following Input Error(s) were Found:\r\n" + std::string(message) + "\r\n\r\nPlease Re-enter";
}

}  // namespace rainmere::editors
