#pragma once
// The lines of an exported text file, without their line ends.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rainmere::graphs::testing_export {

inline std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

}  // namespace rainmere::graphs::testing_export
