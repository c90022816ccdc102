#pragma once
// How the land-segment grids turn numbers into cell text and text into numbers: one
// fixed-point format per grid, the test of typed text, the number at the start of a
// pasted field, and the block texts of copy and paste (tab between cells, a line end
// after every row). Everything in the C locale, whatever the desktop's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::editors {

// The value in fixed point with `decimals` decimals, at least one digit before the
// point, no group separators; a value that rounds to zero prints without a sign.
std::string FormatFixed(double value, int decimals);

// The number a whole typed text stands for: optional blanks, sign, digits with commas
// as thousands separators, a point, an exponent, optional blanks. Nothing for any
// other text (the empty text and a lone blank included).
std::optional<float> TypedNumber(std::string_view text);

// A typed text taken into a cell: its number, or 0 when it is no number.
float TypedValue(std::string_view text);

// The number at the start of a pasted field (leading blanks skipped, optional sign,
// digits, a point, an optional exponent; reading stops at the first character that
// cannot continue it); 0 when the field starts with no number. "12 acres" is 12.
float LeadingNumber(std::string_view field);

// A pasted text as rows of fields: tabs separate fields, CR LF, LF or CR end a row,
// and a last row without a line end counts. A line end at the very end starts no
// further row, so the empty text has no rows.
std::vector<std::vector<std::string>> PasteRows(std::string_view text);

// The block text of copy: the cells of each row joined by tabs, CR LF after each row.
std::string CopyText(const std::vector<std::vector<std::string>>& rows);

}  // namespace rainmere::editors
