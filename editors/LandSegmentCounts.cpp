#include "editors/LandSegmentCounts.h"

#include "model/ModelTypes.h"

#include <stdexcept>

namespace rainmere::editors {

std::vector<std::string> PlaceholderNames()
{
    return {"Till Forest",   "Till Pasture",   "Till Grass", "Outwash Forest", "Outwash Pasture",
            "Outwash Grass", "Saturated Soil", "Green Roof", "User",           "Impervious"};
}

void RequireEntries(int16_t NoPerlnds, size_t pervEntries, int16_t NoImplnds, size_t impEntries)
{
    if (NoPerlnds < 0 || NoPerlnds > MaxPerlnds || NoImplnds < 0 || NoImplnds > MaxImplnds)
        throw std::invalid_argument("Land-segment counts outside 0 to 100 pervious and 0 to 50 impervious types");
    if (pervEntries < static_cast<size_t>(NoPerlnds) || impEntries < static_cast<size_t>(NoImplnds))
        throw std::invalid_argument("Fewer land-segment entries than land-segment types");
}

std::vector<std::string> LandSegmentNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                                          std::span<const std::string> ImplndName)
{
    RequireEntries(NoPerlnds, PerlndName.size(), NoImplnds, ImplndName.size());
    std::vector<std::string> names(PerlndName.begin(), PerlndName.begin() + NoPerlnds);
    names.insert(names.end(), ImplndName.begin(), ImplndName.begin() + NoImplnds);
    return names;
}

}  // namespace rainmere::editors
