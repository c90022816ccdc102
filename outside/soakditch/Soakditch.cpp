#include "Soakditch.h"

#include <algorithm>
#include <cmath>

namespace rainmere::soakditch {

TrenchTable Soakditch(const TrenchInput& in)
{
    using soakpond::SquareFeetPerAcre;
    using soakpond::SquareFootInchesPerHourToCfs;
    TrenchTable t;
    if (const auto s = soakpond::CheckSettings(in.infiltration); s != soakpond::SoakOk) {
        t.status = s;
        return t;
    }
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(in.length) || !positive(in.width) || !positive(in.depth) || !std::isfinite(in.bottomElevation)) {
        t.status = TrenchNotPositive;
        return t;
    }
    if (!(in.porosity > 0.0f && in.porosity <= 100.0f)) {
        t.status = BadPorosity;
        return t;
    }
    const bool ditch = IsDitch(in.optionTrench);
    if (ditch && !(std::isfinite(in.sideSlopeLeft) && in.sideSlopeLeft >= 0.0f && std::isfinite(in.sideSlopeRight) &&
                   in.sideSlopeRight >= 0.0f && positive(in.bedSlope) && positive(in.roughness))) {
        t.status = BadDitch;
        return t;
    }

    const double length = in.length, width = in.width, depth = in.depth;
    const double floorArea = length * width;
    const double aspect = std::max(length, width) / std::min(length, width);
    const double voids = in.porosity / 100.0;
    const double fullArea = floorArea + 2.0 * (length + width) * depth;  // wetted floor and walls when full
    const double overflowHeight = ditch ? 3.0 : 2.0;
    const double zl = in.sideSlopeLeft, zr = in.sideSlopeRight;
    const double sides = std::sqrt(1.0 + zl * zl) + std::sqrt(1.0 + zr * zr);

    t.baseRate = static_cast<float>(soakpond::InfiltrationRate(in.infiltration, 0.0, floorArea, aspect));
    for (int32_t row = 0; row < TableRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        double h = 0.0, volume = 0.0, surface = floorArea, wetted = 0.0, q = 0.0;
        if (row < TrenchRows) {
            h = depth * row / (TrenchRows - 1);
            volume = voids * floorArea * h;
            wetted = floorArea + 2.0 * (length + width) * h;
        } else {
            const double j = row - TrenchRows + 1;
            const double e = overflowHeight * (j / (TableRows - TrenchRows)) * (j / (TableRows - TrenchRows));
            h = depth + e;
            wetted = fullArea;
            if (ditch) {
                const double flowArea = width * e + (zl + zr) * e * e / 2.0;
                const double radius = flowArea / (width + e * sides);
                q = ManningFactor / in.roughness * flowArea * std::pow(radius, 2.0 / 3.0) * std::sqrt(in.bedSlope);
                volume = voids * floorArea * depth + flowArea * length;
                surface = length * (width + (zl + zr) * e);
            } else {
                q = WeirCoefficient * length * std::pow(e, 1.5);
                volume = voids * floorArea * depth + floorArea * e;
            }
        }
        t.stage[r] = static_cast<float>(in.bottomElevation + h);
        t.area[r] = static_cast<float>(surface / SquareFeetPerAcre);
        t.storage[r] = static_cast<float>(volume / SquareFeetPerAcre);
        t.discharge[r] = static_cast<float>(q);
        if (row > 0) {
            const double rate = soakpond::InfiltrationRate(in.infiltration, h, floorArea, aspect);
            t.infiltration[r] = static_cast<float>(rate * wetted * SquareFootInchesPerHourToCfs);
        }
    }
    t.rowCount = TableRows;
    return t;
}

}  // namespace rainmere::soakditch
