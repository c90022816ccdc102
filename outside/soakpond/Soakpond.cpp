#include "Soakpond.h"

#include <algorithm>
#include <cmath>

namespace rainmere::soakpond {

double WettedArea(const PrismaticPond& p, double depth)
{
    const double d = std::max(depth, 0.0);
    const double length = p.lengthPond, width = p.widthPond;
    const double a = static_cast<double>(p.sideSlope[1]) + p.sideSlope[2];
    const double b = static_cast<double>(p.sideSlope[3]) + p.sideSlope[4];
    const auto slant = [&](int side) {
        const double z = p.sideSlope[static_cast<std::size_t>(side)];
        return d * std::sqrt(1.0 + z * z);
    };
    return length * width + (slant(1) + slant(2)) * (2.0 * width + b * d) / 2.0 +
           (slant(3) + slant(4)) * (2.0 * length + a * d) / 2.0;
}

InfiltrationColumn Soakpond(const InfiltrationSettings& settings, const PrismaticPond& pond,
                            std::span<const float> stages)
{
    InfiltrationColumn c;
    if (const SoakStatus s = CheckSettings(settings); s != SoakOk) {
        c.status = s;
        return c;
    }
    bool geometry = std::isfinite(pond.floorElevation) && pond.lengthPond > 0.0f && pond.widthPond > 0.0f &&
                    std::isfinite(pond.lengthPond) && std::isfinite(pond.widthPond);
    for (int side = 1; side <= 4; ++side) {
        const float z = pond.sideSlope[static_cast<std::size_t>(side)];
        geometry = geometry && std::isfinite(z) && z >= 0.0f;
    }
    if (!geometry) {
        c.status = BadGeometry;
        return c;
    }
    if (!RisingStages(stages)) {
        c.status = BadTableRows;
        return c;
    }
    const double floorArea = static_cast<double>(pond.lengthPond) * pond.widthPond;
    const double aspect = std::max(pond.lengthPond, pond.widthPond) / std::min(pond.lengthPond, pond.widthPond);
    c.baseRate = static_cast<float>(InfiltrationRate(settings, 0.0, floorArea, aspect));
    for (std::size_t r = 0; r < stages.size(); ++r) {
        const double depth = static_cast<double>(stages[r]) - pond.floorElevation;
        if (!(depth > 0.0))
            continue;
        const double rate = InfiltrationRate(settings, depth, floorArea, aspect);
        c.infiltration[r] = static_cast<float>(rate * WettedArea(pond, depth) * SquareFootInchesPerHourToCfs);
    }
    return c;
}

}  // namespace rainmere::soakpond
