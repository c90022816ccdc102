#include "network/CsvReader.h"

#include <charconv>
#include <cmath>

namespace rainmere::network {

CsvText ReadCsv(std::string_view text)
{
    CsvText result;
    // A byte-order mark of UTF-8 at the start is no part of the first field.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int32_t line = 1;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        CsvRecord record;
        record.Line = line;
        std::string field;
        bool quotedField = false;
        bool recordDone = false;
        while (!recordDone) {
            if (i < n && text[i] == '"' && field.empty() && !quotedField) {
                quotedField = true;
                const int32_t openedOn = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char c = text[i];
                    if (c == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (c == '\n' || (c == '\r' && !(i + 1 < n && text[i + 1] == '\n')))
                        ++line;
                    field += c;
                    ++i;
                }
                if (!closed) {
                    result.Error = "a quoted field is not closed";
                    result.ErrorLine = openedOn;
                    return result;
                }
                continue;
            }
            if (i >= n) {
                record.Fields.push_back(std::move(field));
                recordDone = true;
                break;
            }
            const char c = text[i];
            if (c == ',') {
                record.Fields.push_back(std::move(field));
                field.clear();
                quotedField = false;
                ++i;
            } else if (c == '\r' || c == '\n') {
                i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
                ++line;
                record.Fields.push_back(std::move(field));
                recordDone = true;
                break;
            } else {
                field += c;
                ++i;
            }
        }
        const bool blank = record.Fields.size() == 1 && record.Fields[0].find_first_not_of(" \t") == std::string::npos;
        if (!blank)
            result.Records.push_back(std::move(record));
    }
    return result;
}

std::optional<double> ParseDecimal(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace rainmere::network
