#include "report/RtfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace rainmere;
using namespace rainmere::report;

namespace {

ReportDocument OneRun(const std::string& text)
{
    ReportDocument doc;
    Paragraph p;
    report::Run r;
    r.Text = text;
    p.Runs.push_back(r);
    doc.Paragraphs.push_back(p);
    return doc;
}

// The text of the one run of the one paragraph as written.
std::string Body(const std::string& text)
{
    const std::string rtf = WriteRtf(OneRun(text));
    const std::string open = "\\cf0 ";
    const std::size_t start = rtf.find(open) + open.size();
    const std::size_t end = rtf.rfind("}\\par");
    return rtf.substr(start, end - start);
}

}  // namespace

TEST(RtfWriter, EscapesEveryCharacterOutsidePlainText)
{
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {"x\ty", "x\\tab y"},
        {"\u2014", "\\'97"},               // em dash, code page 1252 0x97
        {"\u00e9t\u00e9", "\\'e9t\\'e9"},  // é
        {"\u20ac", "\\'80"},               // euro sign
        {"\u0394h", "\\u916?h"},           // Greek capital delta: not in code page 1252
        {"\u4e2d", "\\u20013?"},
        {"\ufffd", "\\u-3?"},                   // above 0x7FFF the unit is written signed
        {"\U0001F600", "\\u-10179?\\u-8704?"},  // beyond the basic plane: two units
        {"a\xff"
         "b",
         "a\\'ffb"},         // a byte that is not UTF-8
        {"bell\a", "bell"},  // control characters are left out
    };
    for (const Case& c : cases)
        EXPECT_EQ(Body(c.text), c.written) << c.text;
}

TEST(RtfWriter, FontAndColourTablesAndParagraphProperties)
{
    ReportDocument doc;
    Paragraph a;
    a.Alignment = AlignCentre;
    a.IndentPoints = 1;
    a.TabStopsTwips = {720, 1440};
    report::Run banner;
    banner.Text = "RAINMERE";
    banner.FontSize = 14;
    banner.Bold = true;
    a.Runs.push_back(banner);
    doc.Paragraphs.push_back(a);
    Paragraph b;
    report::Run table;
    table.Text = "row";
    table.FontName = "Courier";
    table.FontSize = 9;
    table.Color = ColorRed;
    b.Runs.push_back(table);
    report::Run green = table;
    green.Color = ColorGreen;
    green.FontName = "Arial";
    b.Runs.push_back(green);
    doc.Paragraphs.push_back(b);

    const std::string rtf = WriteRtf(doc);
    EXPECT_EQ(rtf, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
                   "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier;}}\r\n"
                   "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}\r\n"
                   "\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720\r\n"
                   "\\pard\\tx720\\tx1440\\li20\\qc{\\f0\\fs28\\b\\cf0 RAINMERE}\\par\r\n"
                   "\\pard\\ql{\\f1\\fs18\\cf1 row}{\\f0\\fs18\\cf2 row}\\par\r\n"
                   "}\r\n");
}

TEST(RtfWriter, SaveReplacesTheFileAndReportsFailure)
{
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "rtf";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "siteRPT.RTF").string();
    {
        std::ofstream old(path);
        old << "an older and much longer report that must not survive in part";
    }
    ASSERT_TRUE(SaveRtf(OneRun("new"), path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), WriteRtf(OneRun("new")));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    EXPECT_FALSE(SaveRtf(OneRun("x"), (dir / "no such folder" / "aRPT.RTF").string()));
    // A folder in the file's place.
    std::filesystem::create_directories(dir / "taken");
    EXPECT_FALSE(SaveRtf(OneRun("x"), (dir / "taken").string()));
    EXPECT_FALSE(std::filesystem::exists((dir / "taken").string() + ".tmp"));
}
