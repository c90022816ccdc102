#include "Outworks.h"

#include "StatCalendar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rainmere::outworks {

namespace {

constexpr double TwoG = 64.328;
constexpr double QuarterPi = 0.7854;
constexpr double Pi = 3.1416;
constexpr double Sqrt2 = 1.4142135;
constexpr double WeirC = 3.33;

// Switches are stored as reals: whole-number part of value + 0.01.
int32_t SwitchOf(float value)
{
    const double v = std::trunc(static_cast<double>(value) + 0.01);
    if (!(std::fabs(v) < 1e9))
        return -1;
    return static_cast<int32_t>(v);
}

double Pow15(double h)
{
    return h * std::sqrt(h);
}

// Orifice coefficient from the elbow switch; negative for a value the type does not know.
double ElbowCoefficient(float elbow)
{
    switch (SwitchOf(elbow)) {
    case 0:
        return 0.61;
    case 1:
        return 0.5795;
    default:
        return -1.0;
    }
}

// A rectangular opening in a sharp-edged plate, head h above its sill: a weir
// whose length the end contractions shorten (to no less than 0.8 of it) while
// the head stays below a height that grows with the contraction, an orifice of
// the opening's height above. orificeFactor is 0.5795 times the opening's area.
double ContractedOpening(double length, double height, double orificeFactor, double h)
{
    const double le = std::max(length - 0.2 * h, 0.8 * length);
    const double ht = (1.08 + 1.6 * (1.0 - le / length)) * height;
    return h <= ht ? WeirC * le * Pow15(h) : orificeFactor * std::sqrt(TwoG * std::max(0.0, h - height / 2.0));
}

double RiserCoefficient(double r)
{
    return 3.3811 - 0.1163 * r + 0.8312 * r * r - 4.772 * r * r * r + 2.6597 * r * r * r * r;
}

// Grid rows are built in room for the refinement rows that would fall past row 100.
constexpr int GridRoom = MaxRatingRows + 12;

struct Grid {
    std::array<float, GridRoom + 1> stage{};  // 1-based
    int32_t rows = 0;
    double dh = 0.0;
};

Grid BuildGrid(const OutletRatingInput& in, const std::array<float, MaxDevices + 1>& crest,
               const std::array<bool, MaxDevices + 1>& hasCrest, int32_t devices)
{
    Grid g;
    const float floor = in.pondFloorElevation;
    const float span = in.topElevation + 3.0f - floor;
    g.dh = std::isfinite(span) ? std::trunc(static_cast<double>(span)) / 100.0 : 0.0;
    auto& s = g.stage;
    s[1] = floor;
    s[2] = static_cast<float>(static_cast<double>(s[1]) + g.dh / 4.0);
    s[3] = static_cast<float>(static_cast<double>(s[2]) + g.dh / 4.0);
    s[4] = static_cast<float>(static_cast<double>(s[3]) + g.dh / 2.0);
    int32_t last = 4;
    const float dhSingle = static_cast<float>(g.dh);
    const float riserCrest = in.riserParameter[0];
    const float topPlusHalf = in.topElevation + 0.5f;
    for (;;) {
        s[last + 1] = s[last] + dhSingle;
        ++last;
        for (int32_t e = 1; e <= devices; ++e) {
            if (!hasCrest[e])
                continue;
            const float c = crest[e];
            if (!(c > s[last - 1] && c <= s[last]))
                continue;
            const int32_t r = last;
            if (r > 92)
                break;
            const double b = s[r - 2];
            const double rise = static_cast<double>(c) - b;
            s[r - 1] = static_cast<float>(b + 0.25 * rise);
            s[r] = static_cast<float>(b + 0.5 * rise);
            s[r + 1] = static_cast<float>(b + 0.75 * rise);
            s[r + 2] = c;
            const int32_t extra = (c == riserCrest) ? 8 : 4;
            for (int32_t q = 1; q <= extra; ++q)
                s[r + 2 + q] = static_cast<float>(static_cast<double>(s[r + 1 + q]) + g.dh / 4.0);
            last = r + 2 + extra;
        }
        if (s[last] >= topPlusHalf) {
            g.rows = std::min(last, MaxRatingRows);
            break;
        }
        if (last >= MaxRatingRows) {
            g.rows = MaxRatingRows;
            break;
        }
    }
    return g;
}

}  // namespace

OutletRating DischargeRatingCurve(const OutletRatingInput& in)
{
    OutletRating out;
    int32_t devices = in.numberDevices;
    int32_t tailwaterRows = in.numberTailwater;
    bool limited = false;
    if (devices < 0 || devices > MaxDevices) {
        devices = std::clamp(devices, 0, MaxDevices);
        limited = true;
    }
    if (tailwaterRows < 0 || tailwaterRows > MaxTailwaterRows) {
        tailwaterRows = std::clamp(tailwaterRows, 0, MaxTailwaterRows);
        limited = true;
    }

    const float floor = in.pondFloorElevation;
    const float r1 = in.riserParameter[0];

    // 1. Crests.
    std::array<float, MaxDevices + 1> crest{};
    std::array<bool, MaxDevices + 1> hasCrest{};
    for (int32_t e = 1; e <= devices; ++e) {
        hasCrest[e] = true;
        switch (in.deviceType[e - 1]) {
        case SandFilter:
            crest[e] = in.sandFilterParameter[0];
            break;
        case CircularOrificeTailwater:
        case CircularOrifice:
        case RectangularOrifice:
        case VNotchWeir:
        case RectangularWeir:
        case ProportionalWeir:
        case TrapezoidalBroadCrestWeir:
            crest[e] = in.DeviceParameter(e, 1);
            break;
        case CircularRiser:
        case RectangularRiser:
            crest[e] = r1;
            break;
        case CellFloorFiltration:
            crest[e] = floor;
            break;
        default:
            hasCrest[e] = false;
            break;
        }
    }

    // 2. Stage grid.
    const Grid grid = BuildGrid(in, crest, hasCrest, devices);
    const int32_t n = grid.rows;
    out.rowCount = n;
    for (int32_t j = 1; j <= n; ++j)
        out.stage[j - 1] = grid.stage[j];
    auto stageOf = [&](int32_t j) { return static_cast<double>(out.stage[j - 1]); };

    // 3. Outputs prepared.
    out.filtration.fill(0.0f);
    out.underdrainCapacity.fill(999.0f);
    std::array<std::array<float, MaxRatingRows>, MaxDevices> q{};  // per entry, per row

    // 4. First pass.
    double commonLength = 0.0;
    for (int32_t e = 1; e <= devices; ++e) {
        auto& qe = q[e - 1];
        const double p1 = in.DeviceParameter(e, 1);
        const double p2 = in.DeviceParameter(e, 2);
        const double p3 = in.DeviceParameter(e, 3);
        const double hn = static_cast<double>(r1) - p1;
        switch (in.deviceType[e - 1]) {
        case SandFilter: {
            const double top = in.sandFilterParameter[0];
            const double area = in.sandFilterParameter[1];
            const double thickness = in.sandFilterParameter[2];
            const double k = static_cast<double>(in.sandFilterParameter[3]) / 12.0 / 3600.0;
            if (k <= 0.0 || !(thickness > 0.0))
                break;
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - top;
                out.filtration[j - 1] = h > 0.0 ? static_cast<float>(k * area * (h + thickness) / thickness) : 0.0f;
            }
            break;
        }
        case CircularOrificeTailwater:
            break;  // second pass
        case CircularOrifice: {
            const double d = p2;
            const double area = QuarterPi * d * d;
            const double cd = ElbowCoefficient(in.DeviceParameter(e, 4));
            const int32_t orientation = SwitchOf(in.DeviceParameter(e, 3));
            if (cd < 0.0 || (orientation != 0 && orientation != 1) || !(d > 0.0))
                break;
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - p1;
                if (h <= 0.0)
                    continue;
                if (orientation == 0) {
                    qe[j - 1] = static_cast<float>(cd * area * std::sqrt(TwoG * h));
                } else if (h <= d) {
                    const double r = h / d;
                    double a = d * d * (-0.003 + 0.3402 * r + 1.3527 * r * r - 0.9013 * r * r * r);
                    if (a < 0.0)
                        a = 0.001 * d * d;
                    qe[j - 1] = static_cast<float>(cd * a * std::sqrt(TwoG * h) / Sqrt2);
                } else {
                    qe[j - 1] = static_cast<float>(cd * area * std::sqrt(TwoG * (h - d / 2.0)));
                }
            }
            break;
        }
        case RectangularOrifice: {
            const double length = p2;
            const double height = p3;
            const double area = length * height;
            if (height > 0.98 * hn)
                commonLength += length;
            const int32_t orientation = SwitchOf(in.DeviceParameter(e, 4));
            const double cd = ElbowCoefficient(in.DeviceParameter(e, 5));
            if (!(length > 0.0))
                break;
            if (orientation == 0 && cd >= 0.0) {
                for (int32_t j = 1; j <= n; ++j) {
                    const double h = stageOf(j) - p1;
                    if (h > 0.0)
                        qe[j - 1] = static_cast<float>(cd * area * std::sqrt(TwoG * h));
                }
            } else if (orientation == 1) {
                const double orificeFactor = 0.5795 * area;
                for (int32_t j = 1; j <= n; ++j) {
                    const double h = stageOf(j) - p1;
                    if (h > 0.0)
                        qe[j - 1] = static_cast<float>(ContractedOpening(length, height, orificeFactor, h));
                }
            }
            break;
        }
        case VNotchWeir: {
            const double theta = p2;
            if (!(theta > 0.0) || theta > 150.0) {
                out.status = RatingBadVNotch;
                out.commonLength = static_cast<float>(commonLength);
                return out;
            }
            const double thetaC = std::max(theta, 5.0);
            const double a = 2.807 - 0.0748 * std::log(thetaC);
            const double b = 0.0779 * std::log(thetaC) - 0.3875;
            const double t = std::tan(theta * Pi / 180.0 / 2.0);
            commonLength += 2.0 * hn * t;
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - p1;
                if (h <= 0.0)
                    continue;
                if (h <= 1.11 * hn) {
                    const double hc = std::clamp(h, 0.1, 2.0);
                    const double cw = std::clamp(a + b * std::log(hc), 2.5, 3.3);
                    qe[j - 1] = static_cast<float>(cw * t * h * h * std::sqrt(h));
                } else {
                    qe[j - 1] =
                        static_cast<float>(0.61 * hn * hn * t * std::sqrt(TwoG * std::max(0.0, h - 0.6667 * hn)));
                }
            }
            break;
        }
        case RectangularWeir: {
            const double length = p2;
            commonLength += length;
            if (!(length > 0.0))
                break;
            // The notch is open to the riser crest: above it, an orifice hn high.
            const double orificeFactor = 0.5795 * length * hn;
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - p1;
                if (h > 0.0)
                    qe[j - 1] = static_cast<float>(ContractedOpening(length, hn, orificeFactor, h));
            }
            break;
        }
        case ProportionalWeir: {
            const double b = p2;
            const double a = p3;
            if (!(a > 0.0))
                break;
            const double r = (hn - a) / a;
            double ae, ye;
            if (r <= 4.0) {
                ae = b * hn * (1.0117 - 0.2261 * r + 0.039 * r * r - 0.0028 * r * r * r);
                ye = hn * (0.5023 - 0.0867 * r + 0.0233 * r * r - 0.0024 * r * r * r);
            } else {
                ae = 1.0025 * b * hn * std::pow(r, -0.4268);
                ye = hn * (0.4052 - 0.0217 * std::log(r));
            }
            commonLength += b * (1.0 - 2.0 * std::atan(r) / Pi);
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - p1;
                if (h <= 0.0)
                    continue;
                if (h <= a)
                    qe[j - 1] = static_cast<float>(WeirC * b * Pow15(h));
                else if (h <= hn)
                    qe[j - 1] = static_cast<float>(0.6 * b * std::sqrt(TwoG * a) * (h - a / 3.0));
                else
                    qe[j - 1] = static_cast<float>(0.6 * ae * std::sqrt(TwoG * std::max(0.0, h - ye)));
            }
            break;
        }
        case TrapezoidalBroadCrestWeir: {
            const double crestE = p1;
            const double bottom = p2;
            const double z = p3;
            std::array<float, MaxRatingRows> weirStage{}, weirQ{};
            int32_t pairs = 1;
            weirStage[0] = static_cast<float>(crestE);
            weirQ[0] = 0.0f;
            const double upper = stageOf(n) + 2.0 * grid.dh;
            if (upper >= crestE && grid.dh > 0.0) {
                for (int32_t k = 2; k <= MaxRatingRows; ++k) {
                    const double y = (k - 1) * grid.dh;
                    const double aw = (z * y + bottom) * y;
                    const double top = 2.0 * z * y + bottom;
                    if (!(top > 0.0) || !(aw > 0.0))
                        break;
                    const double hd = aw / top;
                    weirStage[k - 1] = static_cast<float>(crestE + y + hd / 2.0);
                    weirQ[k - 1] = static_cast<float>(5.1771936 * aw * std::sqrt(hd));
                    pairs = k;
                    if (weirStage[k - 1] > upper)
                        break;
                }
            }
            for (int32_t j = 1; j <= n; ++j) {
                if (stageOf(j) >= crestE)
                    qe[j - 1] = std::max(
                        0.0f, statcal::TableInterpolate(pairs, weirStage.data(), weirQ.data(), out.stage[j - 1]));
            }
            break;
        }
        case CircularRiser: {
            const double d = in.riserParameter[1];
            out.commonLength = static_cast<float>(commonLength);
            const double lw = std::max(Pi * d - commonLength, 0.0);
            if (SwitchOf(in.riserParameter[5]) != 1 || !(d > 0.0))
                break;
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - r1;
                if (h <= 0.0)
                    continue;
                const double r = h / (d / 2.0);
                qe[j - 1] = r <= 1.0
                                ? static_cast<float>(RiserCoefficient(r) * lw * Pow15(h))
                                : static_cast<float>(0.5 * QuarterPi * d * d * (lw / (Pi * d)) * std::sqrt(TwoG * h));
            }
            break;
        }
        case RectangularRiser: {
            const double length = in.riserParameter[2];
            const double width = in.riserParameter[3];
            out.commonLength = static_cast<float>(commonLength);
            const double halfSide = std::min(length, width) / 2.0;
            if (SwitchOf(in.riserParameter[5]) != 1 || !(halfSide > 0.0))
                break;
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - r1;
                if (h <= 0.0)
                    continue;
                const double r = h / halfSide;
                qe[j - 1] = r <= 1.0
                                ? static_cast<float>(RiserCoefficient(r) * 0.9 *
                                                     (2.0 * (length + width) - commonLength) * Pow15(h))
                                : static_cast<float>(0.5 * (length - commonLength / 2.0) * width * std::sqrt(TwoG * h));
            }
            break;
        }
        case CellFloorFiltration: {
            if (!(std::trunc(static_cast<double>(in.underdrain[0])) > 0.0))
                break;
            const double k = static_cast<double>(in.underdrain[2]) / 12.0 / 3600.0;
            const double s12 = static_cast<double>(in.sideSlopes[1]) + in.sideSlopes[2];
            const double s34 = static_cast<double>(in.sideSlopes[3]) + in.sideSlopes[4];
            for (int32_t j = 1; j <= n; ++j) {
                const double h = stageOf(j) - floor;
                out.filtration[j - 1] =
                    h > 0.0 ? static_cast<float>(k * (in.lengthPond + s12 * h) * (in.widthPond + s34 * h)) : 0.0f;
            }
            const double d = in.underdrain[4];
            const double control = in.underdrain[3];
            if (d > 0.0) {
                for (int32_t j = 1; j <= n; ++j) {
                    const double h = stageOf(j) - control;
                    out.underdrainCapacity[j - 1] =
                        h > 0.0 ? static_cast<float>(0.61 * QuarterPi * d * d * std::sqrt(TwoG * h)) : 0.0f;
                }
            }
            break;
        }
        default:
            break;  // codes outside 1..11 contribute nothing
        }
    }

    // 5. Sum of the first pass.
    auto sumEntries = [&]() {
        for (int32_t j = 1; j <= n; ++j) {
            float total = 0.0f;
            for (int32_t e = 1; e <= devices; ++e)
                total += q[e - 1][j - 1];
            out.discharge[j - 1] = total;
        }
    };
    sumEntries();

    // 6. Orifices against tailwater: the pool stage needed to pass each free
    // discharge against the tailwater the total outflow raises downstream.
    for (int32_t e = 1; e <= devices; ++e) {
        if (in.deviceType[e - 1] != CircularOrificeTailwater)
            continue;
        auto& qe = q[e - 1];
        const double d = in.DeviceParameter(e, 2);
        const double area = QuarterPi * d * d;
        const double ec = in.DeviceParameter(e, 1);
        for (int32_t j = 1; j <= n; ++j) {
            const double h = stageOf(j) - ec;
            qe[j - 1] = h > 0.0 ? static_cast<float>(0.61 * area * std::sqrt(TwoG * h)) : 0.0f;
        }
        // No tailwater table: the orifice discharges freely.
        if (SwitchOf(in.DeviceParameter(e, 3)) == 0 || tailwaterRows < 1 || !(area > 0.0))
            continue;
        std::array<float, MaxRatingRows> pairStage{}, pairQ{};
        for (int32_t j = 1; j <= n; ++j) {
            const float qo = qe[j - 1];
            pairQ[j - 1] = qo;
            if (qo <= 0.0f) {
                pairStage[j - 1] = out.stage[j - 1];
                continue;
            }
            const float total = out.discharge[j - 1] + qo;
            // Beyond the tailwater table its end stages hold.
            const double tw = statcal::TableInterpolate(tailwaterRows, in.dischargeTailwater.data(),
                                                        in.stageTailwater.data(), total, statcal::TableEnd::Clamp);
            pairStage[j - 1] =
                static_cast<float>(std::max(ec, tw) + static_cast<double>(qo) * qo / (23.936451 * area * area));
        }
        for (int32_t j = 1; j <= n; ++j)
            qe[j - 1] = std::max(0.0f, statcal::TableInterpolate(n, pairStage.data(), pairQ.data(), out.stage[j - 1]));
    }

    // 7. Sum again.
    sumEntries();

    // 8. Minimum discharge: strictly increasing from row 1, in single precision.
    for (int32_t j = 2; j <= n; ++j) {
        float& qj = out.discharge[j - 1];
        const float previous = out.discharge[j - 2];
        if (qj == 0.0f)
            qj = static_cast<float>((stageOf(j) - floor) * 0.00001);
        if (!(qj > previous)) {
            float raised = static_cast<float>(static_cast<double>(previous) + 0.0000005);
            if (!(raised > previous))
                raised = std::nextafter(previous, std::numeric_limits<float>::infinity());
            qj = raised;
        }
    }
    out.dischargeWritten = true;
    out.status = limited ? RatingCountLimited : RatingOk;
    return out;
}

}  // namespace rainmere::outworks
