#include "Compstrip.h"

#include <algorithm>
#include <cmath>

namespace rainmere::compstrip {

namespace {
constexpr double SquareFeetPerAcre = 43560.0;
constexpr double InchesPerHourToFeetPerSecond = 1.0 / 43200.0;
}  // namespace

StripTable Compstrip(const StripInput& in)
{
    StripTable t;
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(in.length) || !positive(in.width) || !positive(in.depth) || !positive(in.z)) {
        t.status = StripNotPositive;
        return t;
    }
    if (!(in.porosity > 0.0f && in.porosity <= 100.0f)) {
        t.status = BadPorosity;
        return t;
    }
    if (!(std::isfinite(in.conductivity) && in.conductivity >= 0.0f && std::isfinite(in.soilInfilt) &&
          in.soilInfilt >= 0.0f)) {
        t.status = NegativeRate;
        return t;
    }
    const double length = in.length, width = in.width, depth = in.depth, z = in.z;
    const double hyp = std::sqrt(1.0 + z * z);
    const double sinTheta = 1.0 / hyp, cosTheta = z / hyp;
    const double planArea = length * width * cosTheta;
    const double voids = in.porosity / 100.0;
    const double filterPerFoot = in.conductivity * InchesPerHourToFeetPerSecond * sinTheta * length;
    const double sheetFactor = 1.486 / SheetFlowRoughness * length * std::sqrt(1.0 / z);
    const double infiltration = in.soilInfilt * InchesPerHourToFeetPerSecond * planArea;

    for (int32_t row = 0; row < TableRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        double h = 0.0, volume = 0.0, q = 0.0;
        if (row < LayerRows) {
            h = depth * row / (LayerRows - 1);
            volume = voids * length * width * h;
            q = filterPerFoot * h;
        } else {
            const double j = static_cast<double>(row - LayerRows + 1) / (TableRows - LayerRows);
            const double e = OverflowHeight * j * j;
            h = depth + e;
            volume = voids * length * width * depth + length * width * e;
            q = filterPerFoot * depth + sheetFactor * std::pow(e, 5.0 / 3.0);
        }
        t.stage[r] = static_cast<float>(h);
        t.area[r] = static_cast<float>(planArea / SquareFeetPerAcre);
        t.storage[r] = static_cast<float>(volume / SquareFeetPerAcre);
        t.discharge[r] = static_cast<float>(q);
        t.infiltration[r] = row > 0 ? static_cast<float>(infiltration) : 0.0f;
    }
    t.maxFilteredFlow = static_cast<float>(filterPerFoot * depth);
    t.rowCount = TableRows;
    return t;
}

}  // namespace rainmere::compstrip
