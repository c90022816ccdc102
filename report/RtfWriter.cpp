#include "report/RtfWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace rainmere::report {

namespace {

// The characters of code page 1252 at 0x80..0x9F (0 where the page has none); from
// 0xA0 to 0xFF the page is Latin-1.
constexpr std::uint16_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code page 1252 byte of a character, or 0 when the page has none.
unsigned char Cp1252Byte(char32_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] != 0 && Cp1252High[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

void AppendHex(std::string& out, unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

void AppendUnicode(std::string& out, char32_t c)
{
    auto unit = [&out](std::uint16_t u) {
        out += "\\u";
        out += std::to_string(static_cast<std::int16_t>(u));
        out += '?';
    };
    if (c >= 0x10000) {
        const char32_t v = c - 0x10000;
        unit(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
        unit(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
    } else {
        unit(static_cast<std::uint16_t>(c));
    }
}

// The length of the valid UTF-8 sequence at text[i] and its character; 0 when the byte
// there does not begin one.
std::size_t DecodeUtf8(const std::string& text, std::size_t i, char32_t& c)
{
    const auto b = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = b(i);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond the Unicode range are not valid.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

void AppendText(std::string& out, const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte == '\\' || byte == '{' || byte == '}') {
                out += '\\';
                out += static_cast<char>(byte);
            } else if (byte == '\t') {
                out += "\\tab ";
            } else if (byte >= 0x20 && byte != 0x7F) {
                out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            AppendHex(out, byte);
            ++i;
            continue;
        }
        if (const unsigned char cp = Cp1252Byte(c); cp != 0)
            AppendHex(out, cp);
        else
            AppendUnicode(out, c);
        i += length;
    }
}

// RTF font families by face, so that a reader without the face picks a like one.
const char* FamilyOf(const std::string& face)
{
    if (face == "Courier" || face == "Courier New")
        return "\\fmodern";
    if (face == "Times New Roman")
        return "\\froman";
    return "\\fswiss";
}

template <class T>
std::size_t IndexOf(std::vector<T>& list, const T& value)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        return static_cast<std::size_t>(it - list.begin());
    list.push_back(value);
    return list.size() - 1;
}

}  // namespace

std::string WriteRtf(const ReportDocument& document)
{
    std::vector<std::string> fonts;
    std::vector<std::uint32_t> colors{ColorBlack};
    for (const Paragraph& paragraph : document.Paragraphs) {
        for (const Run& run : paragraph.Runs) {
            IndexOf(fonts, run.FontName);
            IndexOf(colors, run.Color);
        }
    }
    if (fonts.empty())
        fonts.push_back("Arial");

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + FamilyOf(fonts[i]) + "\\fcharset0 ";
        AppendText(out, fonts[i]);
        out += ";}";
    }
    out += "}\r\n{\\colortbl";
    for (std::uint32_t color : colors) {
        out += "\\red" + std::to_string(RedOf(color)) + "\\green" + std::to_string(GreenOf(color)) + "\\blue" +
               std::to_string(BlueOf(color)) + ";";
    }
    out += "}\r\n";
    // Letter paper with half-inch margins: the report's widest lines (the long criteria
    // labels, the rules of the tables) fit on a line.
    out += "\\paperw12240\\paperh15840\\margl720\\margr720\\margt720\\margb720\r\n";

    for (const Paragraph& paragraph : document.Paragraphs) {
        out += "\\pard";
        for (int stop : paragraph.TabStopsTwips)
            out += "\\tx" + std::to_string(stop);
        if (paragraph.IndentPoints != 0)
            out += "\\li" + std::to_string(paragraph.IndentPoints * TwipsPerPoint);
        out += paragraph.Alignment == AlignCentre ? "\\qc" : "\\ql";
        for (const Run& run : paragraph.Runs) {
            out += "{\\f" + std::to_string(IndexOf(fonts, run.FontName)) + "\\fs" + std::to_string(run.FontSize * 2);
            if (run.Bold)
                out += "\\b";
            out += "\\cf" + std::to_string(IndexOf(colors, run.Color)) + " ";
            AppendText(out, run.Text);
            out += "}";
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

bool SaveRtf(const ReportDocument& document, const std::string& path)
{
    const std::string text = WriteRtf(document);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace rainmere::report
