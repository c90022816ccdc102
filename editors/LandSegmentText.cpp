#include "editors/LandSegmentText.h"

#include "editors/EditorText.h"

#include <cstdio>
#include <cstdlib>

namespace rainmere::editors {

namespace {
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The longest number at the start of `s` (sign, digits, point, exponent) with
// `commas` allowed among the digits before the point; its length, 0 when none.
size_t NumberLength(std::string_view s, bool commas, std::string& digits)
{
    size_t i = 0;
    digits.clear();
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        digits += s[i++];
    bool any = false;
    while (i < s.size() && (IsDigit(s[i]) || (commas && any && s[i] == ','))) {
        if (s[i] != ',')
            digits += s[i];
        any = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        digits += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            digits += s[i++];
            any = true;
        }
    }
    if (!any)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            digits += s.substr(i, j - i);
            while (j < s.size() && IsDigit(s[j]))
                digits += s[j++];
            i = j;
        }
    }
    return i;
}

float ToSingle(const std::string& digits)
{
    // strtod reads the C locale's point; the program never changes LC_NUMERIC.
    return SingleOf(std::strtod(digits.c_str(), nullptr));
}
}  // namespace

std::string FormatFixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // "-0.0000" shows a zero; print it as the zero it is.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::optional<float> TypedNumber(std::string_view text)
{
    size_t b = 0;
    while (b < text.size() && IsBlank(text[b]))
        ++b;
    size_t e = text.size();
    while (e > b && IsBlank(text[e - 1]))
        --e;
    const std::string_view core = text.substr(b, e - b);
    if (core.empty())
        return std::nullopt;
    std::string digits;
    if (NumberLength(core, true, digits) != core.size())
        return std::nullopt;
    return ToSingle(digits);
}

float TypedValue(std::string_view text)
{
    return TypedNumber(text).value_or(0.0f);
}

float LeadingNumber(std::string_view field)
{
    size_t b = 0;
    while (b < field.size() && field[b] == ' ')
        ++b;
    std::string digits;
    if (NumberLength(field.substr(b), false, digits) == 0)
        return 0.0f;
    return ToSingle(digits);
}

std::vector<std::vector<std::string>> PasteRows(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool open = false;  // something of the present row has been read
    for (size_t j = 0; j < text.size(); ++j) {
        const char c = text[j];
        if (c == '\t') {
            row.push_back(field);
            field.clear();
            open = true;
        } else if (c == '\r' || c == '\n') {
            row.push_back(field);
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            open = false;
            if (c == '\r' && j + 1 < text.size() && text[j + 1] == '\n')
                ++j;
        } else {
            field += c;
            open = true;
        }
    }
    if (open) {
        row.push_back(field);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CopyText(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += '\t';
            text += row[c];
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace rainmere::editors
