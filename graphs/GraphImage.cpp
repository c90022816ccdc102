#include "graphs/GraphImage.h"

#include <algorithm>
#include <cctype>

namespace rainmere::graphs {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace

std::string JpegFileName(std::string_view chosen)
{
    std::string file(chosen);
    if (!EndsWithNoCase(chosen, ".jpg") && !EndsWithNoCase(chosen, ".jpeg"))
        file += ".jpg";
    return file;
}

}  // namespace rainmere::graphs
