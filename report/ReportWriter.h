#pragma once
// The report line writer: one current style for the whole document and the four
// operations every section writes through. ChangeFont and ChangeColor set the style of
// the lines that follow, RT appends one line (one paragraph) in that style, PadLeft
// right-aligns a value in a fixed number of characters for the fixed-column tables.
//
// A section sets the style it needs before its lines and does not restore it; after a
// line in another colour it sets the colour back to black, so every section begins and
// ends in black. The style outlives Clear (a rebuilt report sets its own style first).

#include "report/ReportDocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::report {

// The text styles of ChangeFont: 0 body text, 1 headings, 3 the banner.
inline constexpr std::int16_t StyleBody = 0;
inline constexpr std::int16_t StyleHeading = 1;
inline constexpr std::int16_t StyleBanner = 3;

class ReportWriter {
public:
    explicit ReportWriter(ReportDocument& document) : document_(document) {}

    // The style of the next line.
    std::string CurFontName;
    std::int16_t CurFontSize = 0;   // points
    std::int16_t CurBold = 0;       // -1 bold, 0 regular
    std::int16_t CurIndent = 0;     // left indent, points
    std::int16_t CurAlignment = 0;  // AlignLeft or AlignCentre
    std::uint32_t CurColor = 0;     // Windows colour value

    // Face "Arial" with the size and bold of style FontNo (0, 1 or 3; any other number
    // gives the body style), the alignment and the indent.
    void ChangeFont(std::int16_t FontNo, std::int16_t Indent, std::int16_t Alignment);
    void ChangeColor(std::uint32_t Color) { CurColor = Color; }
    // The fixed-column table font: ChangeFont (0, 0, 0), then "Courier" at 9 points,
    // until the next ChangeFont.
    void TableFont();

    // Appends TextLine as one paragraph in the current style. A line that holds line
    // breaks (CR LF, LF or CR, as a multi-line comment may) becomes one paragraph per
    // line, all in the same style, as a rich text box makes of inserted text.
    void RT(std::string_view TextLine);

    // The last Length characters of Length blanks followed by TextIn (a shorter text
    // comes back right-aligned in Length characters, a longer one loses its leading
    // characters; Length 0 or less gives the empty text). Counts bytes: the tables it
    // serves hold numbers and names of the project.
    static std::string PadLeft(std::string_view TextIn, int Length);

    // The tab stops of the paragraphs that follow (twips from the left margin).
    void SetTabStops(std::vector<int> stopsTwips) { tabStops_ = std::move(stopsTwips); }

    ReportDocument& Document() { return document_; }

private:
    ReportDocument& document_;
    std::vector<int> tabStops_;
};

}  // namespace rainmere::report
