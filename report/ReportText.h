#pragma once
// Small text helpers that every report section uses: tab runs, rules of one
// character, names cut to a number of characters, upper case, and the red line that
// says what the report could not find.

#include "report/ReportWriter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace rainmere::report {

inline constexpr char TAB = '\t';

// n tab characters.
inline std::string Tabs(int n)
{
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), TAB);
}

// n copies of c.
inline std::string Rule(char c, int n)
{
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), c);
}

// The first n characters of UTF-8 text (a character is never cut in two).
std::string Left(std::string_view text, std::size_t n);
// The number of characters of UTF-8 text.
std::size_t CharCount(std::string_view text);
// The first n characters of the text followed by blanks up to n characters.
std::string LeftPadded(std::string_view text, std::size_t n);
// The text with the letters a to z in capitals (as a scenario name prints in headings).
std::string Upper(std::string_view text);

// One line in the heading style (bold), then the body style again.
void WriteBold(ReportWriter& w, std::string_view text);
// The scenario line of the sections: "----------------------SCENARIO: " and the name
// in capitals.
std::string ScenarioLine(std::string_view scenarioName);

// A red line saying what could not be found or printed, then black again: the report
// goes on without the missing part.
void WriteMissing(ReportWriter& w, std::string_view text);

}  // namespace rainmere::report
