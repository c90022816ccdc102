#pragma once
// Writes a report document as rich text (RTF 1.x), the form in which the report is
// saved beside the project.
//
// Layout of the output: a header with the font table (every face the document uses, in
// order of first use) and the colour table (black first, then every further colour in
// order of first use), letter paper with half-inch margins, then one \pard paragraph per paragraph with its tab stops
// (\txN), left indent (\liN, twips) and alignment (\ql, \qc), its runs as groups with
// font, size (\fsN, half-points), bold and colour, and \par. Text is UTF-8: "\", "{"
// and "}" are escaped, a tab becomes \tab, a character of Windows code page 1252
// outside 7-bit ASCII becomes \'hh, any other character \uN? (N the signed 16-bit
// UTF-16 unit, so characters beyond the basic plane become two), a byte that is not
// part of valid UTF-8 is written as \'hh of that byte, other control characters are
// left out. Line ends are CR LF; no line of the output is longer than it has to be to
// hold one paragraph.

#include "report/ReportDocument.h"

#include <string>

namespace rainmere::report {

std::string WriteRtf(const ReportDocument& document);

// Writes the RTF of the document to the file, replacing it; false when the file cannot
// be opened or written (nothing is left half-written under the name: the text goes to a
// file beside it first, which then takes the name).
bool SaveRtf(const ReportDocument& document, const std::string& path);

}  // namespace rainmere::report
