#pragma once
// The rows every land-segment grid shares: pervious types first, impervious types
// after them, and the placeholder names a grid shows before it is given its own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rainmere::editors {

// "Till Forest" ... "Impervious": the ten rows of a grid before SetLUNames.
std::vector<std::string> PlaceholderNames();

// The names of the rows: pervious types 1..NoPerlnds, then impervious 1..NoImplnds.
// Counts outside 0..100 and 0..50, or fewer names than the counts, are refused
// (std::invalid_argument).
std::vector<std::string> LandSegmentNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                                          std::span<const std::string> ImplndName);

// Refuses (std::invalid_argument) arrays with fewer entries than the counts.
void RequireEntries(int16_t NoPerlnds, size_t pervEntries, int16_t NoImplnds, size_t impEntries);

}  // namespace rainmere::editors
