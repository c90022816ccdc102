#include "SoakpondIrregular.h"

#include <algorithm>
#include <cmath>

namespace rainmere::soakpond {

double TableArea(const AreaTable& t, double stage)
{
    const std::size_t n = t.stage.size();
    if (n == 1 || stage <= t.stage[0])
        return std::max(0.0, static_cast<double>(t.area[0]));
    std::size_t hi = 1;
    while (hi + 1 < n && stage > t.stage[hi])
        ++hi;
    const double s0 = t.stage[hi - 1], s1 = t.stage[hi];
    const double a0 = t.area[hi - 1], a1 = t.area[hi];
    return std::max(0.0, a0 + (a1 - a0) * (stage - s0) / (s1 - s0));
}

InfiltrationColumn SoakpondIrregular(const InfiltrationSettings& settings, float floorElevation, const AreaTable& table,
                                     std::span<const float> stages)
{
    InfiltrationColumn c;
    if (const SoakStatus s = CheckSettings(settings); s != SoakOk) {
        c.status = s;
        return c;
    }
    if (!std::isfinite(floorElevation)) {
        c.status = BadGeometry;
        return c;
    }
    const std::size_t n = table.stage.size();
    if (n < 1 || n > static_cast<std::size_t>(TableRows) || table.area.size() != n) {
        c.status = BadVolumeTable;
        return c;
    }
    for (std::size_t r = 0; r < n; ++r) {
        if (!std::isfinite(table.area[r]) || table.area[r] < 0.0f || !std::isfinite(table.stage[r]) ||
            (r > 0 && !(table.stage[r] > table.stage[r - 1]))) {
            c.status = BadVolumeTable;
            return c;
        }
    }
    if (!RisingStages(stages)) {
        c.status = BadTableRows;
        return c;
    }
    const double floorArea = table.area[0];
    c.baseRate = static_cast<float>(InfiltrationRate(settings, 0.0, floorArea, 1.0));
    for (std::size_t r = 0; r < stages.size(); ++r) {
        const double depth = static_cast<double>(stages[r]) - floorElevation;
        if (!(depth > 0.0))
            continue;
        const double rate = InfiltrationRate(settings, depth, floorArea, 1.0);
        c.infiltration[r] = static_cast<float>(rate * TableArea(table, stages[r]) * SquareFootInchesPerHourToCfs);
    }
    return c;
}

}  // namespace rainmere::soakpond
