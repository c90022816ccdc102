#pragma once
// The document model of the summary report: what a rich text box keeps of a report,
// with nothing of a window. A document is a list of paragraphs; each paragraph has its
// alignment, left indent and tab stops and holds runs of text, each run with its own
// font face, size, bold and colour. The report builder fills one through the line
// writer (ReportWriter.h); the RTF writer (RtfWriter.h) saves it and the report window
// shows it through a QTextDocument built from the same paragraphs.
//
// Text is UTF-8. A paragraph's text never holds a line break (the line writer splits a
// line at its breaks); a tab character moves to the next tab stop.

#include <cstdint>
#include <string>
#include <vector>

namespace rainmere::report {

// Colours are Windows colour values: red in the low byte, blue in the high byte.
inline constexpr std::uint32_t ColorBlack = 0;
inline constexpr std::uint32_t ColorRed = 255;
inline constexpr std::uint32_t ColorGreen = 65280;

inline constexpr std::uint8_t RedOf(std::uint32_t color)
{
    return static_cast<std::uint8_t>(color & 0xFF);
}
inline constexpr std::uint8_t GreenOf(std::uint32_t color)
{
    return static_cast<std::uint8_t>((color >> 8) & 0xFF);
}
inline constexpr std::uint8_t BlueOf(std::uint32_t color)
{
    return static_cast<std::uint8_t>((color >> 16) & 0xFF);
}

// Paragraph alignment codes as the line writer takes them.
inline constexpr std::int16_t AlignLeft = 0;
inline constexpr std::int16_t AlignCentre = 2;

// 1440 twips make one inch, 20 one point.
inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerPoint = 20;

struct Run {
    std::string Text;
    std::string FontName = "Arial";
    std::int16_t FontSize = 10;  // points
    bool Bold = false;
    std::uint32_t Color = ColorBlack;

    bool SameStyle(const Run& other) const
    {
        return FontName == other.FontName && FontSize == other.FontSize && Bold == other.Bold && Color == other.Color;
    }
};

struct Paragraph {
    std::vector<Run> Runs;  // an empty line has one run with empty text
    std::int16_t Alignment = AlignLeft;
    std::int16_t IndentPoints = 0;  // left indent
    std::vector<int> TabStopsTwips;

    // The text of all runs.
    std::string Text() const;
};

struct ReportDocument {
    std::vector<Paragraph> Paragraphs;

    void Clear() { Paragraphs.clear(); }
    // One line per paragraph, each ended by "\n": the report as plain text.
    std::string PlainText() const;
};

}  // namespace rainmere::report
