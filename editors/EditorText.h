#pragma once
// How the element editors read and write numbers and names, the same in every box,
// cell and caption, in the C locale whatever the desktop's:
//   - the numeric value of a text is the longest leading part of it that reads as a
//     number (blanks, tabs and line feeds skipped wherever they stand; an optional sign,
//     digits, a point with digits, an exponent); a text that does not begin with a
//     number is 0. No text is an error.
//   - display formats are digit patterns: "0" a digit always shown, "#" a digit shown
//     only when significant, "." the decimal point; the value is rounded to the
//     pattern's last decimal place, and a pattern ending in the point writes the point
//     after the whole number ("0." writes 5000 as "5000.").
//   - element names are at most 60 characters (UTF-8 characters, not bytes); the
//     fixed-length form is cut or padded with blanks to exactly 60 characters.

#include <string>
#include <string_view>

namespace rainmere::editors {

inline constexpr int NameLength = 60;

double NumericValue(std::string_view text);
// A number as the single-precision fields of the project file keep it: beyond the
// largest single it is the largest single (with its sign), so that whatever a box or
// cell takes can be saved and read back.
float SingleOf(double value);
// The numeric value of a text in single precision (SingleOf(NumericValue(text))).
float SingleValue(std::string_view text);
std::string FormatPattern(double value, std::string_view pattern);
// `value` as a box or cell in `pattern` shows it: the numeric value of its formatted
// text, the value a typed number is kept as. A value that no pattern writes as a number
// (infinite, not a number) and an empty pattern leave it as it is.
float AsShown(float value, std::string_view pattern);

// Cut or padded with blanks to exactly 60 characters, never inside a UTF-8 character.
std::string FixedName(std::string_view text);
// Without leading and trailing blanks; without trailing blanks.
std::string TrimBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);

// The two forms of the "Invalid" box of a field rule: the rule's message, CR LF,
// "Please Re-enter"; and the long form with the heading line and an empty line.
std::string ShortInvalidText(std::string_view message);
std::string LongInvalidText(std::string_view message);

}  // namespace rainmere::editors
