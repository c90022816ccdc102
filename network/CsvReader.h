#pragma once
// A reader of comma-separated text: fields separated by commas, records by CR LF, LF
// or CR; a field in double quotes may hold commas, line ends and doubled quotes. Each
// record remembers the line on which it starts, so that messages can name it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::network {

struct CsvRecord {
    int32_t Line = 0;  // 1-based line of the file where the record starts
    std::vector<std::string> Fields;
};

struct CsvText {
    std::vector<CsvRecord> Records;  // blank lines left out
    std::string Error;               // empty when the whole text was read (an open quote is an error)
    int32_t ErrorLine = 0;
};

CsvText ReadCsv(std::string_view text);

// A number written with a decimal point (and an optional sign and exponent), whatever
// the desktop's locale; surrounding blanks are allowed, anything else is not.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace rainmere::network
