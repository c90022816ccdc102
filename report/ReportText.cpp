#include "report/ReportText.h"

namespace rainmere::report {

namespace {
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string Left(std::string_view text, std::size_t n)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i])) {
            if (count == n)
                return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

std::size_t CharCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuation(c))
            ++count;
    return count;
}

std::string LeftPadded(std::string_view text, std::size_t n)
{
    std::string s = Left(text, n);
    const std::size_t count = CharCount(s);
    if (count < n)
        s.append(n - count, ' ');
    return s;
}

std::string Upper(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void WriteBold(ReportWriter& w, std::string_view text)
{
    w.ChangeFont(StyleHeading, 0, AlignLeft);
    w.RT(text);
    w.ChangeFont(StyleBody, 0, AlignLeft);
}

std::string ScenarioLine(std::string_view scenarioName)
{
    return "----------------------SCENARIO: " + Upper(scenarioName);
}

void WriteMissing(ReportWriter& w, std::string_view text)
{
    w.ChangeColor(ColorRed);
    w.RT(text);
    w.ChangeColor(ColorBlack);
}

}  // namespace rainmere::report
