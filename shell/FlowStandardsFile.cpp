#include "shell/FlowStandardsFile.h"

#include "shell/DateText.h"

#include <cmath>
#include <fstream>
#include <limits>

namespace rainmere::shell {

namespace {

std::string_view Column(std::string_view line, std::size_t first, std::size_t last)
{
    // 1-based inclusive columns; whatever of them the line holds.
    if (line.size() < first)
        return {};
    return line.substr(first - 1, std::min(last, line.size()) - (first - 1));
}

std::string_view TrimBlanks(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool ParseStandardLine(std::string_view line, FlowStandard& out)
{
    const std::string_view name = TrimBlanks(Column(line, 10, 24));
    out.Name = std::string(name);
    // A name is text of a line: a control character (NUL, CR, ...) means a damaged file.
    for (char ch : name) {
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t')
            return false;
    }
    const std::optional<double> index = ParseNumber(Column(line, 26, 40));
    const std::optional<double> fraction = ParseNumber(Column(line, 41, 55));
    if (!index || !fraction)
        return false;
    // A quantile position is one of the ten the statistics give, as the file's header
    // says; a position that is not a whole number is no position.
    if (*index != std::floor(*index) || *index < MinQuantilePosition || *index > MaxQuantilePosition)
        return false;
    // A share of the quantile's flow: above 0, and a single-precision number.
    if (!(*fraction > 0.0) || *fraction > std::numeric_limits<float>::max())
        return false;
    out.QuantileIndex = static_cast<std::int16_t>(*index);
    out.Fraction = static_cast<float>(*fraction);
    return true;
}

FlowStandardsRead ReadFlowStandardsFile(const std::filesystem::path& file)
{
    FlowStandardsRead result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.status = FlowStandardsRead::Status::Missing;
        return result;
    }
    auto nextLine = [&](std::string& line) {
        if (!std::getline(in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.lastLine = line;
        return true;
    };
    auto fail = [&] {
        result.status = FlowStandardsRead::Status::ReadError;
        return result;
    };
    std::string line;
    for (int i = 0; i < 3; ++i)
        if (!nextLine(line))
            return fail();
    for (auto& s : result.flow)
        if (!nextLine(line) || !ParseStandardLine(line, s))
            return fail();
    for (int i = 0; i < 3; ++i)
        if (!nextLine(line))
            return fail();
    for (auto& s : result.lid)
        if (!nextLine(line) || !ParseStandardLine(line, s))
            return fail();
    return result;
}

ShellMessage FlowStandardsMissingMessage()
{
    return {"Duration Standards File Missing",
            "Error Opening Duration Standards Definition File.\r\nRainmereV4\\FlowStandardsDefine.txt Not Found"};
}

ShellMessage FlowStandardsReadErrorMessage(const std::string& lastLine)
{
    return {
        "Error Reading Duration Standards File",
        "Error Reading Duration Standards Definition File.\r\nRainmereV4\\FlowStandardsDefine.txt\r\nLast Line Read: " +
            lastLine};
}

}  // namespace rainmere::shell
