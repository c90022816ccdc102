#pragma once
// The graph panel's picture of the graph shown, saved as a JPEG file: the name it is saved
// under and the texts of the command. The save dialog offers only "JPEG Files (*.jpg)"; a
// name chosen without ".jpg" gets it before the program looks whether the file exists, so
// that the replace question names the file that would be overwritten.

#include <string>
#include <string_view>

namespace rainmere::graphs {

inline constexpr const char* GraphImageFilter = "JPEG Files (*.jpg)";

// `chosen` as it is saved: unchanged when it ends in ".jpg" or ".jpeg" (in any case), else
// with ".jpg" after it.
std::string JpegFileName(std::string_view chosen);

// The message of a panel that shows no graph yet (nothing is saved).
inline constexpr const char* GraphNotDrawnText = "No graph has been drawn yet.\r\nDraw the graph, then save it.";
inline constexpr const char* GraphImageTitle = "Save Graph";

}  // namespace rainmere::graphs
