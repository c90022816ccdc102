#pragma once
// The number and date patterns of the report, in the C locale whatever the desktop's.
//
// FormatNumber reads a pattern as the report's sections quote them:
//   "0"   a digit that always prints; at least one left of the point gives a leading
//         zero below 1 ("0.000" prints 0.5 as 0.500, ".00" prints it as .50);
//   "#"   a digit that prints only when the number needs it (pads nothing);
//   "."   the decimal point; the count of digit signs after it is the number of
//         decimals ("#" decimals print only when not zero); a pattern that ends with
//         the point prints the whole number followed by the point (" #0." prints 12.6
//         as " 13.");
//   ","   among the digits left of the point: thousands grouped with commas;
//   "E+00", "E-00" after the digits: scientific, one digit before the point, the
//         exponent with at least as many digits as zeros ("+" always signs it, "-" only
//         when negative); "0.000E+00" prints 0.0123 as 1.230E-02;
//   "%"   anywhere: the value times 100, the sign printed where it stands.
// Every other character (blanks, TAB, parentheses) prints where it stands, so a pattern
// of leading blanks gives leading blanks. A value is brought to the nearest value with
// that many decimals; one exactly halfway goes away from zero. A minus sign goes right
// before the first digit, after any leading characters; a value that rounds to zero
// prints without one. A value that is not a number prints as "NaN", an infinite one as
// "Infinity" or "-Infinity", in place of the digits.

#include "model/ProjectSettings.h"

#include <string>
#include <string_view>

namespace rainmere::report {

std::string FormatNumber(double value, std::string_view pattern);

// A single-precision value first turned into its shortest text with at most seven
// significant digits, as the land-segment editors hold it, then that decimal text
// formatted: 0.45f (in binary 0.449999988) prints with "0.0" as 0.5, where FormatNumber
// gives 0.4.
std::string FormatSingle(float value, std::string_view pattern);

// An integer as plain decimal digits.
std::string IntText(long long value);

// "mm/DD/YYYY": 10/01/1948.
std::string FormatDate(OleDate date);
// "mm/dd/yyyy h:mm AM/PM": 03/05/2024 1:07 PM (the hour without a leading zero, 12 for
// noon and midnight).
std::string FormatDateTime(OleDate date);

}  // namespace rainmere::report
