#include "Basinvol.h"

#include <cmath>

namespace rainmere::basinvol {

double PrismoidalVolume(double length, double width, double a, double b, double depth)
{
    const auto area = [&](double d) { return (length + a * d) * (width + b * d); };
    return depth / 6.0 * (area(0.0) + 4.0 * area(depth / 2.0) + area(depth));
}

BasinTable Basinvolume(const BasinInput& in)
{
    BasinTable t;
    bool finite = std::isfinite(in.lengthPond) && std::isfinite(in.lengthWidthRatio) &&
                  std::isfinite(in.floorElevation) && std::isfinite(in.depthMax);
    for (int side = 1; side <= 4; ++side)
        finite = finite && std::isfinite(in.sideSlope[static_cast<std::size_t>(side)]);
    if (!finite) {
        t.status = ValueNotFinite;
        return t;
    }
    if (!(in.lengthPond > 0.0f)) {
        t.status = LengthNotPositive;
        return t;
    }
    if (!(in.lengthWidthRatio > 0.0f)) {
        t.status = RatioNotPositive;
        return t;
    }
    if (!(in.depthMax > 0.0f)) {
        t.status = DepthNotPositive;
        return t;
    }
    for (int side = 1; side <= 4; ++side) {
        if (in.sideSlope[static_cast<std::size_t>(side)] < 0.0f) {
            t.status = SideSlopeNegative;
            return t;
        }
    }
    const double length = in.lengthPond;
    const double width = length / in.lengthWidthRatio;
    const double a = static_cast<double>(in.sideSlope[1]) + in.sideSlope[2];
    const double b = static_cast<double>(in.sideSlope[3]) + in.sideSlope[4];
    for (int32_t row = 0; row < TableRows; ++row) {
        const double depth = in.depthMax * static_cast<double>(row) / (TableRows - 1);
        t.stage[static_cast<std::size_t>(row)] = static_cast<float>(in.floorElevation + depth);
        t.volume[static_cast<std::size_t>(row)] = static_cast<float>(PrismoidalVolume(length, width, a, b, depth));
    }
    t.rowCount = TableRows;
    return t;
}

}  // namespace rainmere::basinvol
