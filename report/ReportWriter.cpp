#include "report/ReportWriter.h"

namespace rainmere::report {

void ReportWriter::ChangeFont(std::int16_t FontNo, std::int16_t Indent, std::int16_t Alignment)
{
    CurFontName = "Arial";
    switch (FontNo) {
    case StyleHeading:
        CurFontSize = 10;
        CurBold = -1;
        break;
    case StyleBanner:
        CurFontSize = 14;
        CurBold = -1;
        break;
    default:
        CurFontSize = 10;
        CurBold = 0;
        break;
    }
    CurAlignment = Alignment;
    CurIndent = Indent;
}

void ReportWriter::TableFont()
{
    ChangeFont(StyleBody, 0, AlignLeft);
    CurFontName = "Courier";
    CurFontSize = 9;
}

void ReportWriter::RT(std::string_view TextLine)
{
    std::size_t start = 0;
    for (;;) {
        std::size_t end = TextLine.find_first_of("\r\n", start);
        Paragraph paragraph;
        paragraph.Alignment = CurAlignment;
        paragraph.IndentPoints = CurIndent;
        paragraph.TabStopsTwips = tabStops_;
        Run run;
        run.Text = std::string(TextLine.substr(start, end == std::string_view::npos ? end : end - start));
        run.FontName = CurFontName;
        run.FontSize = CurFontSize;
        run.Bold = CurBold != 0;
        run.Color = CurColor;
        paragraph.Runs.push_back(std::move(run));
        document_.Paragraphs.push_back(std::move(paragraph));
        if (end == std::string_view::npos)
            return;
        // CR LF is one break.
        start = end + ((TextLine[end] == '\r' && end + 1 < TextLine.size() && TextLine[end + 1] == '\n') ? 2 : 1);
    }
}

std::string ReportWriter::PadLeft(std::string_view TextIn, int Length)
{
    if (Length <= 0)
        return {};
    const std::size_t length = static_cast<std::size_t>(Length);
    if (TextIn.size() >= length)
        return std::string(TextIn.substr(TextIn.size() - length));
    return std::string(length - TextIn.size(), ' ') + std::string(TextIn);
}

}  // namespace rainmere::report
