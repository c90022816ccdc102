#include "Evenrun.h"

#include <algorithm>
#include <cmath>

namespace rainmere::evenrun {

namespace {

struct Part {
    double area = 0.0;
    double perimeter = 0.0;
    double top = 0.0;
};

Part Triangle(double slope, double depth)
{
    if (!(depth > 0.0))
        return {};
    return {0.5 * slope * depth * depth, std::sqrt(slope * slope + 1.0) * depth, slope * depth};
}

// Manning's uniform flow of one part; a part without water, or with a roughness
// or slope that gives no flow, contributes nothing.
double Manning(const Part& p, double roughness, double rootSlope)
{
    if (!(p.area > 0.0) || !(p.perimeter > 0.0) || !(roughness > 0.0))
        return 0.0;
    return 1.486 * p.area * std::pow(p.area / p.perimeter, 0.667) * rootSlope / roughness;
}

}  // namespace

float FoulingFactor(int16_t bioFoul, int16_t maintenance)
{
    if (bioFoul == 1 && maintenance == 0)
        return 0.2f;
    if (bioFoul == 1 && maintenance == 1)
        return 0.5f;
    if (bioFoul == 0 && maintenance == 0)
        return 0.6f;
    if (bioFoul == 0 && maintenance == 1)
        return 0.9f;
    return -1.0f;
}

ChannelTable EvenrunSSD(const ChannelInput& c)
{
    ChannelTable t;

    // 1. Settings.
    const double userGradient = c.userHydGrad > 1.0f ? 1.0 : static_cast<double>(c.userHydGrad);
    if (!(c.depthWaterTableChannel > 0.0f)) {
        t.status = WaterTableNotBelow;
        return t;
    }
    const double waterTable = std::min(static_cast<double>(c.depthWaterTableChannel), 100.0);
    const double factor = FoulingFactor(c.bioFoulChannel, c.maintenanceChannel);
    if (factor < 0.0) {
        t.status = BadFoulingSwitch;
        return t;
    }
    for (float slope :
         {c.sideslopeULO, c.sideslopeMLO, c.sideslopeLMC, c.sideslopeRMC, c.sideslopeMRO, c.sideslopeURO}) {
        if (!(slope >= 0.2f && slope <= 1000.0f)) {
            t.status = SideSlopeOutOfRange;
            return t;
        }
    }
    for (float width : {c.widthULO, c.widthMLO, c.widthLMC, c.widthRMC, c.widthMRO, c.widthURO}) {
        if (!(width > 0.0f)) {
            t.status = WidthNotPositive;
            return t;
        }
    }
    const double kf = 2.0 * c.hydraulicConductivityChannel;  // ft/day
    const double constantRate = 2.0 * c.infiltConst;         // ft/day

    const double zl = c.sideslopeLMC, zr = c.sideslopeRMC;
    const double zml = c.sideslopeMLO, zul = c.sideslopeULO, zmr = c.sideslopeMRO, zur = c.sideslopeURO;
    const double b = c.baseWidthMC;
    const double hl = c.widthLMC / zl;
    const double hr = c.widthRMC / zr;
    const double ml = hl + c.widthMLO / zml;
    const double mr = hr + c.widthMRO / zmr;
    const double tl = ml + c.widthULO / zul;
    const double tr = mr + c.widthURO / zur;
    const double ybf = std::min(hl, hr);
    const double ht = std::max(tl, tr);
    const double rootSlope = std::sqrt(std::max(0.0, static_cast<double>(c.bedslopeMC)));
    const double reach = c.reachLength;

    // 2. Depths of the rows.
    std::array<double, TableRows> depth{};
    const double dy = ybf / 50.0;
    int32_t row = 0;  // 0-based index of the last row set
    for (int32_t k = 1; k <= 50; ++k)
        depth[++row] = k * dy;
    const int32_t lastBankFull = row;  // row 51
    const double d = std::fabs(hl - hr);
    if (d > 0.005) {
        // Capped before the conversion: a very narrow lower bank makes d / dy huge.
        const int32_t s = dy >= d ? 1 : static_cast<int32_t>(std::min(std::trunc(d / dy), 25.0));
        for (int32_t j = 1; j <= s; ++j)
            depth[++row] = ybf + j * d / s;
    }
    const int32_t lastBetween = row;
    const double from = depth[row];
    const int32_t remaining = TableRows - 1 - row;
    for (int32_t j = 1; j <= remaining; ++j)
        depth[++row] = from + j * (ht - from) / remaining;

    // Main channel within its banks (and at bank-full).
    const double sl = std::sqrt(zl * zl + 1.0);
    const double sr = std::sqrt(zr * zr + 1.0);
    auto inBank = [&](double y) { return Part{(b + y * (zl + zr) / 2.0) * y, b + y * (sl + sr), b + y * (zl + zr)}; };
    const Part bankFull = inBank(ybf);

    // 3. and 4. Hydraulics and infiltration of each row.
    for (int32_t i = 0; i < TableRows; ++i) {
        const double y = depth[i];
        t.stage[i] = static_cast<float>(y + c.elevationMC);
        if (i == 0 || !(y > 0.0))
            continue;  // row 1: nothing
        Part main, midL, upL, midR, upR;
        if (i <= lastBankFull) {
            main = inBank(y);
        } else if (i <= lastBetween) {
            // Water over the lower bank only; the main channel rises along the higher one.
            const double e = y - ybf;
            auto overLowerBank = [&](double zHigh, double sHigh, double bankTop, double middleTop, double zm, double zu,
                                     Part& mid, Part& up) {
                main = {bankFull.area + bankFull.top * e + 0.5 * zHigh * e * e, bankFull.perimeter + e * sHigh,
                        bankFull.top + e * zHigh};
                mid = Triangle(zm, y - bankTop);
                if (y > middleTop)
                    up = Triangle(zu, y - middleTop);
            };
            if (hl < hr)
                overLowerBank(zr, sr, hl, ml, zml, zul, midL, upL);
            else
                overLowerBank(zl, sl, hr, mr, zmr, zur, midR, upR);
        } else {
            main = {b * y + c.widthLMC * (y - hl / 2.0) + c.widthRMC * (y - hr / 2.0), b + hl * sl + hr * sr,
                    b + c.widthLMC + c.widthRMC};
            auto side = [&](double bankTop, double middleTop, double zm, double zu, double middleWidth, Part& mid,
                            Part& up) {
                const double g = y - bankTop;
                if (!(g > 0.0))
                    return;  // just below a bank top that is a little higher: no water there
                if (y <= middleTop) {
                    mid = Triangle(zm, g);
                } else {
                    mid = {0.5 * middleWidth * ((y - middleTop) + g), (middleTop - bankTop) * std::sqrt(zm * zm + 1.0),
                           middleWidth};
                    up = Triangle(zu, y - middleTop);
                }
            };
            side(hl, ml, zml, zul, c.widthMLO, midL, upL);
            side(hr, mr, zmr, zur, c.widthMRO, midR, upR);
        }
        const double area = main.area + midL.area + upL.area + midR.area + upR.area;
        const double q = Manning(main, c.roughnessMC, rootSlope) + Manning(midL, c.roughnessLO, rootSlope) +
                         Manning(upL, c.roughnessLO, rootSlope) + Manning(midR, c.roughnessRO, rootSlope) +
                         Manning(upR, c.roughnessRO, rootSlope);
        const double top = main.top + midL.top + upL.top + midR.top + upR.top;
        t.storage[i] = static_cast<float>(area * reach);
        t.discharge[i] = static_cast<float>(q);

        const double surface = reach * top;
        double infiltration = 0.0;
        if (c.infiltOption == 1) {
            if (c.infiltConst > 0.0f)
                infiltration = constantRate * surface / 86400.0;
        } else if (c.infiltOption == 0 && kf > 0.0) {
            if (c.optHydGradUser != 0) {
                infiltration = kf * userGradient * surface / 86400.0;
                if (c.optHydGradUserMass != 0)
                    infiltration *= factor;
            } else if (surface > 0.0 && top > 0.0) {
                const double sizeFactor = std::min(1.0, 0.73 * std::pow(surface / 43560.0, -0.76));
                const double gradient = std::min(1.0, (y + waterTable) * sizeFactor / (138.62 * std::pow(kf, 0.1)));
                const double aspectFactor = std::min(1.4, 0.02 * reach / top + 0.98);
                infiltration = gradient * factor * kf * aspectFactor * surface / 86400.0;
            }
        }
        t.infiltration[i] = static_cast<float>(infiltration);
    }
    t.rowCount = TableRows;
    return t;
}

}  // namespace rainmere::evenrun
