#include "TableSource.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rainmere::refdata {

namespace {

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool IsSkippable(const std::string& line)
{
    const std::string t = Trim(line);
    return t.empty() || t[0] == '#';
}

db::Field ParseFieldText(const std::string& text, const std::string& where)
{
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        throw std::runtime_error(where + ": field without type: " + text);
    db::Field f;
    f.name = Trim(text.substr(0, colon));
    std::string type = Trim(text.substr(colon + 1));
    if (type.rfind("Text", 0) == 0) {
        f.type = db::Type::Text;
        const auto open = type.find('(');
        f.size = open == std::string::npos ? 255 : std::stoi(type.substr(open + 1));
    } else if (type == "Memo")
        f.type = db::Type::Memo;
    else if (type == "Integer")
        f.type = db::Type::Integer;
    else if (type == "Long")
        f.type = db::Type::Long;
    else if (type == "Single")
        f.type = db::Type::Single;
    else if (type == "Double")
        f.type = db::Type::Double;
    else if (type == "Boolean")
        f.type = db::Type::Boolean;
    else if (type == "Date")
        f.type = db::Type::Date;
    else
        throw std::runtime_error(where + ": unknown field type " + type);
    return f;
}

db::Value ParseValue(const std::string& text, const db::Field& f, const std::string& where)
{
    if (text.empty())
        return db::Value::Null();
    switch (f.type) {
    case db::Type::Text:
    case db::Type::Memo:
        return db::Value(text);
    case db::Type::Boolean:
        if (text == "-1" || text == "true" || text == "True")
            return db::Value(true);
        if (text == "0" || text == "false" || text == "False")
            return db::Value(false);
        throw std::runtime_error(where + ": not a truth value: " + text);
    case db::Type::Integer:
        return db::Value(static_cast<std::int16_t>(ParseNumber(text, where)));
    case db::Type::Long:
        return db::Value(static_cast<std::int32_t>(ParseNumber(text, where)));
    case db::Type::Single:
        return db::Value(static_cast<float>(ParseNumber(text, where)));
    case db::Type::Double:
        return db::Value(ParseNumber(text, where));
    case db::Type::Date:
        return db::Value::Date(ParseDate(text, where));
    }
    throw std::runtime_error(where + ": bad field");
}

}  // namespace

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, '|'))
        out.push_back(Trim(part));
    if (!line.empty() && line.back() == '|')
        out.push_back({});
    return out;
}

double ParseNumber(const std::string& text, const std::string& where)
{
    double v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last)
        throw std::runtime_error(where + ": not a number: '" + text + "'");
    return v;
}

double ParseDate(const std::string& text, const std::string& where)
{
    int y = 0, m = 0, d = 0, hh = 0, mm = 0;
    const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &y, &m, &d, &hh, &mm);
    if (n != 3 && n != 5)
        throw std::runtime_error(where + ": not a date: '" + text + "'");
    return db::OleDateFromCivil(y, m, d, hh, mm);
}

std::vector<SourceTable> ReadTableSource(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<SourceTable> tables;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (IsSkippable(line))
            continue;
        const std::string where = file.filename().string() + ":" + std::to_string(lineNo);
        const std::string t = Trim(line);
        if (t.rfind("table ", 0) == 0) {
            tables.emplace_back();
            tables.back().def.name = Trim(t.substr(6));
            continue;
        }
        if (tables.empty())
            throw std::runtime_error(where + ": data before the first table line");
        SourceTable& table = tables.back();
        if (t.rfind("index ", 0) == 0) {
            std::istringstream words(t.substr(6));
            db::Index index;
            std::string kind, field;
            words >> index.name >> kind;
            index.primary = kind == "primary";
            index.unique = kind == "unique" || index.primary;
            while (words >> field)
                index.fields.push_back(field);
            table.def.indexes.push_back(index);
        } else if (t.rfind("fields ", 0) == 0) {
            for (const std::string& field : SplitFields(t.substr(7)))
                table.def.fields.push_back(ParseFieldText(field, where));
        } else {
            const std::vector<std::string> parts = SplitFields(t);
            if (parts.size() != table.def.fields.size())
                throw std::runtime_error(where + ": " + std::to_string(parts.size()) + " values for " +
                                         std::to_string(table.def.fields.size()) + " fields");
            std::vector<db::Value> row;
            for (std::size_t i = 0; i < parts.size(); ++i)
                row.push_back(ParseValue(parts[i], table.def.fields[i], where));
            table.rows.push_back(std::move(row));
        }
    }
    return tables;
}

std::vector<std::vector<std::string>> ReadRecords(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<std::vector<std::string>> out;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (IsSkippable(line))
            continue;
        if (header) {
            header = false;
            continue;
        }
        out.push_back(SplitFields(line));
    }
    return out;
}

}  // namespace rainmere::refdata
