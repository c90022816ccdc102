#pragma once
// The flow standards file "FlowStandardsDefine.txt": three flow-duration standards on
// lines 4 to 6 and two LID duration standards on lines 10 and 11, each in fixed
// columns (10-24 name, 26-40 quantile index, 41-55 fraction; 1-based).

#include "model/ProjectSettings.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace rainmere::shell {

inline constexpr const char* FlowStandardsFileName = "FlowStandardsDefine.txt";

struct FlowStandardsRead {
    enum class Status { Ok, Missing, ReadError };
    Status status = Status::Ok;
    std::array<FlowStandard, FlowStandardCount> flow{};
    std::array<FlowStandard, LIDStandardCount> lid{};
    std::string lastLine;  // text of the last line read (for the read-error message)
};

// The flood quantile positions a standard may name.
inline constexpr int MinQuantilePosition = 1;
inline constexpr int MaxQuantilePosition = 10;

// Reads one standard line. A line shorter than 55 characters is read as far as it
// goes; it fails (false) when a numeric field is empty or not a number, the quantile
// position is not a whole number from 1 to 10, the fraction is not above 0, or the
// name holds a control character.
bool ParseStandardLine(std::string_view line, FlowStandard& out);

FlowStandardsRead ReadFlowStandardsFile(const std::filesystem::path& file);

// The messages of the two fatal cases (title, text).
struct ShellMessage {
    std::string title;
    std::string text;
};
ShellMessage FlowStandardsMissingMessage();
ShellMessage FlowStandardsReadErrorMessage(const std::string& lastLine);

}  // namespace rainmere::shell
