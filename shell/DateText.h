#pragma once
// Date-times of the project settings (OLE automation dates) and the text forms in
// which the scenario window shows them.

#include "model/ProjectSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace rainmere::shell {

OleDate DateSerial(int year, int month, int day);
// The local date and time now.
OleDate NowOleDate();
int YearOf(OleDate date);
// "mm/dd/yyyy".
std::string FormatDateMDY(OleDate date);
// "mm/dd/yyyy hh:00" (the hour of the date, minutes shown as 00).
std::string FormatDateMDYHour(OleDate date);
// "mm/dd/yyyy hh:mm".
std::string FormatDateMDYHM(OleDate date);
// A date typed as "mm/dd/yyyy" or "mm/dd/yyyy hh:mm"; nothing when it is not a valid date.
std::optional<OleDate> ParseDateMDY(std::string_view text);
// Day boundaries from a to b (the difference of their day numbers).
long WholeDays(OleDate a, OleDate b);

// Number formats of the windows: "0.00", "0.000 ", "#0.0000" and the like are built
// from these two helpers (fixed decimals, optional trailing blank).
std::string FormatFixed(double value, int decimals, bool trailingBlank = false);
// The number in a text box, as the windows accept it (surrounding blanks allowed);
// nothing when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace rainmere::shell
