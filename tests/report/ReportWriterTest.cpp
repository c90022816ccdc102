#include "report/ReportWriter.h"

#include <gtest/gtest.h>

using namespace rainmere::report;

TEST(ReportWriter, StylesOfChangeFontAndTheTableFont)
{
    ReportDocument doc;
    ReportWriter w(doc);
    struct Row {
        int16_t fontNo;
        int16_t size;
        int16_t bold;
    };
    for (const Row& r : {Row{0, 10, 0}, Row{1, 10, -1}, Row{3, 14, -1}}) {
        w.ChangeFont(r.fontNo, 1, AlignCentre);
        EXPECT_EQ(w.CurFontName, "Arial");
        EXPECT_EQ(w.CurFontSize, r.size) << r.fontNo;
        EXPECT_EQ(w.CurBold, r.bold) << r.fontNo;
        EXPECT_EQ(w.CurIndent, 1);
        EXPECT_EQ(w.CurAlignment, AlignCentre);
    }
    w.TableFont();
    EXPECT_EQ(w.CurFontName, "Courier");
    EXPECT_EQ(w.CurFontSize, 9);
    EXPECT_EQ(w.CurBold, 0);
    w.ChangeFont(1, 0, 0);
    EXPECT_EQ(w.CurFontName, "Arial");
    EXPECT_EQ(w.CurFontSize, 10);
    EXPECT_EQ(w.CurBold, -1);
}

TEST(ReportWriter, RTAppendsOneParagraphPerLineInTheCurrentStyle)
{
    ReportDocument doc;
    ReportWriter w(doc);
    w.SetTabStops({720, 1440});
    w.ChangeFont(1, 1, AlignCentre);
    w.ChangeColor(ColorRed);
    w.RT("First");
    w.ChangeColor(ColorBlack);
    w.RT("");
    w.RT("a\r\nb\nc\rd");
    ASSERT_EQ(doc.Paragraphs.size(), 6u);
    const Paragraph& first = doc.Paragraphs[0];
    EXPECT_EQ(first.Text(), "First");
    EXPECT_EQ(first.Alignment, AlignCentre);
    EXPECT_EQ(first.IndentPoints, 1);
    EXPECT_EQ(first.TabStopsTwips, (std::vector<int>{720, 1440}));
    ASSERT_EQ(first.Runs.size(), 1u);
    EXPECT_TRUE(first.Runs[0].Bold);
    EXPECT_EQ(first.Runs[0].Color, ColorRed);
    // An empty line is an empty paragraph in the current style.
    EXPECT_EQ(doc.Paragraphs[1].Text(), "");
    EXPECT_EQ(doc.Paragraphs[1].Runs[0].Color, ColorBlack);
    // Line breaks inside a line make paragraphs of the same style.
    EXPECT_EQ(doc.PlainText(), "First\n\na\nb\nc\nd\n");
    EXPECT_TRUE(doc.Paragraphs[5].Runs[0].Bold);
}

TEST(ReportWriter, PadLeft)
{
    EXPECT_EQ(ReportWriter::PadLeft("1.25", 7), "   1.25");
    EXPECT_EQ(ReportWriter::PadLeft("123456789", 5), "56789");
    EXPECT_EQ(ReportWriter::PadLeft("12345", 5), "12345");
    EXPECT_EQ(ReportWriter::PadLeft("abc", 0), "");
    EXPECT_EQ(ReportWriter::PadLeft("abc", -2), "");
    EXPECT_EQ(ReportWriter::PadLeft("", 3), "   ");
}
