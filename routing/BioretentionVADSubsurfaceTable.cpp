#include "BioretentionVADSubsurfaceTable.h"

#include "TableLibraries.h"
#include "VADInputs.h"

#include "calc/bioretention/CellTableRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace rainmere::routing {

static_assert(SubsurfaceGridRows <= bioretention::MaxSoilRows, "the layered routing must take every subsurface table");

std::optional<SSDTableFailure> ComputeBioretentionVADSubsurfaceTable(const BioRetentionVAD& record,
                                                                     int32_t TimeStepMinutes, VADRatingTable& out)
{
    constexpr int G = SubsurfaceGridRows;  // rows 1..101 at [1..101]; [0] unused
    VADInputs in;
    if (auto failure = ReadVADInputs(record, in))
        return failure;
    const int layers = in.layers;
    for (int j = 0; j < layers; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const std::string layer = "Layer " + std::to_string(j + 1);
        if (!(std::isfinite(in.wiltPoint[i]) && in.wiltPoint[i] >= 0.0f && in.wiltPoint[i] < in.porosity[i]))
            return InputFailure(layer + ": the wilting point must lie from 0 up to below the porosity.");
        if (!(std::isfinite(in.vgN[i]) && in.vgN[i] > 1.0f))
            return InputFailure(layer + ": the van Genuchten n must be above 1.");
        if (!(std::isfinite(in.alpha[i]) && in.alpha[i] > 0.0f))
            return InputFailure(layer + ": the van Genuchten alpha must be above 0.");
    }
    if (TimeStepMinutes < 1)
        return InputFailure("The time step must be at least 1 minute.");
    const auto T = [&](int j) { return j >= 1 && j <= layers ? static_cast<double>(in.T[j - 1]) : 0.0; };
    const auto prop = [](const std::vector<float>& v, int j) { return static_cast<double>(v[j - 1]); };

    // 1. Factors.
    const double Fc = in.ConductivityFactor();
    const double L = in.L, W = in.W, A0 = W * L;
    float Tt = 0.0f;
    for (int j = 1; j <= layers; ++j)
        Tt += in.T[j - 1];
    const float dz = Tt / 100.0f;

    // 2. Depth grid, accumulated in single precision as the rows are laid; a row that passes
    // a layer's bottom is moved onto it and closes that layer.
    std::array<float, G + 1> z{};
    std::array<int, G + 1> layerOf{};
    std::array<int, MaxBioLayers + 1> bottomRow{};
    layerOf[1] = 1;
    int cl = 1;
    float B = in.T[0];
    for (int r = 2; r <= G; ++r) {
        z[r] = z[r - 1] + dz;
        layerOf[r] = cl;
        if (cl < layers && z[r] > B) {
            z[r] = B;
            bottomRow[cl] = r;
            ++cl;
            B += in.T[cl - 1];
        }
    }
    z[G] = Tt;
    bottomRow[layers] = G;  // the last row lies on the bottom of the lowest layer

    // 3. Underdrain row. The underdrain belongs to the first layer whose cumulative thickness
    // reaches the soil's depth less the offset, and lies the offset below the top of that
    // layer. The first row below it has the row above moved onto it; that row is the
    // underdrain row. An underdrain at or beyond the bottom of the soil has no row and lets
    // nothing out.
    int underdrainRow = 0;
    if (in.underdrain) {
        if (!(std::isfinite(in.underdrainOffset) && in.underdrainOffset >= 0.0f))
            return InputFailure("The underdrain offset must not be negative.");
        const float offsetFeet = in.underdrainOffset / 12.0f;
        const float reach = Tt - offsetFeet;
        float above = 0.0f;  // thickness of the layers above the underdrain's layer
        for (int j = 1; j <= layers && above + in.T[j - 1] < reach; ++j)
            above += in.T[j - 1];
        const float depth = above + offsetFeet;
        for (int r = 2; r <= G; ++r) {
            if (z[r - 1] <= depth && depth < z[r]) {
                underdrainRow = r - 1;
                z[underdrainRow] = depth;
                break;
            }
        }
    }

    // 4. Side geometry of the layers with sloping sides.
    const double Hs = T(1) + T(2) + (in.layer3SideSloping ? T(3) : 0.0);
    std::array<double, 5> Ds{};
    for (int s = 1; s <= 4; ++s) {
        const double zs = in.Z[static_cast<std::size_t>(s)];
        // Compared in single precision, as the slope is kept: 0.001 counts as vertical.
        Ds[s] = in.Z[static_cast<std::size_t>(s)] > 0.001f ? in.Ef - (in.Es - Hs * std::cos(std::atan(1.0 / zs)))
                                                           : in.Ef - in.Es;
    }

    // 5. Native contact area and capacity (cfs).
    const double R = in.nativeInfiltRate;
    std::array<double, G + 1> NI{};
    double sumA = 0.0;
    if (in.infiltSides) {
        std::array<double, 5> Gs{};
        for (int s = 1; s <= 4; ++s) {
            const double zs = in.Z[static_cast<std::size_t>(s)];
            Gs[s] = std::sqrt(zs * zs + 1.0) * (Ds[s] > 0.0 ? Ds[s] : Hs);
        }
        const double z1 = in.Z[1], z2 = in.Z[2], z3 = in.Z[3], z4 = in.Z[4];
        const double A3 = 0.5 * Gs[3] * Hs * z1 + L * Gs[3] + 0.5 * Gs[3] * Hs * z2;
        const double A4 = 0.5 * Gs[4] * Hs * z1 + L * Gs[4] + 0.5 * Gs[4] * Hs * z2;
        const double A1 = 0.5 * Gs[1] * Hs * z3 + W * Gs[1] + 0.5 * Gs[1] * Hs * z4;
        const double A2 = 0.5 * Gs[2] * Hs * z3 + W * Gs[2] + 0.5 * Gs[2] * Hs * z4;
        sumA = A1 + A2 + A3 + A4;
    }
    const double B3 = 2.0 * (W * T(3) + L * T(3));
    for (int r = 1; r <= G; ++r) {
        double IA = A0;
        if (in.infiltSides) {
            if (!in.layer3SideSloping && T(3) > 0.0 && z[r] > Hs)
                IA = (z[r] - Hs) / T(3) * B3 + sumA + A0;
            else
                IA = sumA * z[r] / Hs + A0;
        }
        NI[r] = R * IA / 12.0 / 3600.0;
    }

    // 6. The limiting layer: the first whose saturated flow lies below the native capacity
    // at the bottom and below every layer before it (0: the native soil limits).
    int Mq = 0;
    double limit = NI[G];
    for (int j = 1; j <= layers; ++j) {
        const double saturated = Fc * prop(in.ksat, j) * A0 / 43200.0;
        if (saturated < limit) {
            limit = saturated;
            Mq = j;
        }
    }

    // 7. Soil area (acres) and 8. pore storage (acre-ft).
    std::array<double, G + 1> area{}, vol{}, down{}, drain{};
    for (int r = 2; r <= G; ++r) {
        std::array<double, 5> w{};
        for (int s = 1; s <= 4; ++s)
            w[s] = std::max(0.0, Ds[s] > z[r] ? Ds[s] - z[r] : Hs - z[r]);
        area[r] = (W + w[3] * in.Z[3] + w[4] * in.Z[4]) * (L + w[1] * in.Z[1] + w[2] * in.Z[2]) / 43560.0;
    }
    for (int r = 2; r <= G; ++r)
        vol[r] = vol[r - 1] + (area[r - 1] + area[r] + std::sqrt(area[r - 1] * area[r])) / 3.0 *
                                  (static_cast<double>(z[r]) - z[r - 1]) * prop(in.porosity, layerOf[r]);

    // 9. Downward flow by the program's form of the van Genuchten relations (see the header:
    // the bracket of K to the power 1, the outer root of h 1/m), the moisture rising linearly
    // from the wilting point at the top of the layer to saturation at its bottom.
    const double riserHead = static_cast<double>(in.riserCrestEl) - in.Ef;
    for (int r = 1; r <= G; ++r) {
        const int l = layerOf[r];
        double top = 0.0;
        for (int j = 1; j < l; ++j)
            top += T(j);
        const double n = prop(in.porosity, l), wp = prop(in.wiltPoint, l), v = prop(in.vgN, l);
        const double theta = (n - wp) * (z[r] - top) / T(l) + wp;
        const double Se = std::min(1.0, (theta - wp) / (n - wp));
        if (!(Se > 0.0))
            continue;
        const double m = 1.0 - 1.0 / v;
        const double Ks = Fc * prop(in.ksat, l);
        const double Kr = Ks * std::sqrt(Se) * (1.0 - std::pow(1.0 - std::pow(Se, 1.0 / m), m));
        const double h = std::pow(std::pow(Se, -1.0 / m) - 1.0, 1.0 / m) / prop(in.alpha, l) / 2.54 / 12.0;
        if (h >= T(l))
            continue;
        double q = Mq > 0 && r == bottomRow[Mq] ? Kr * A0 * (riserHead + z[r]) / T(l) / 43200.0 : Kr * A0 / 43200.0;
        if (l != Mq) {
            for (int i = l; i <= Mq; ++i)
                q = std::min(q, Fc * prop(in.ksat, i) * A0 / 43200.0);
        }
        down[r] = std::min(q, NI[r]);
    }

    // 10. Rows kept: down to the bottom of a limiting first or second layer.
    int N = G;
    if (Mq == 1 || Mq == 2)
        N = bottomRow[Mq];
    if (N < 2)
        return InputFailure("The soil layers leave fewer than 2 rows for the subsurface rating table.");
    std::array<float, G> sorted{};
    for (int r = 1; r <= N; ++r)
        sorted[static_cast<std::size_t>(r - 1)] = static_cast<float>(down[r]);
    QuickSortAscending(std::span<float>(sorted.data(), static_cast<std::size_t>(N)), 1, N);

    // 11. Underdrain flow through the smaller of the pipe and its orifice.
    if (underdrainRow > 0 && underdrainRow < N) {
        const double D = std::min(in.underdrainDia, in.underdrainOrificeDia) / 12.0;
        const double Ao = D * 3.1416 * D / 4.0;
        for (int r = underdrainRow; r < N; ++r) {
            const double head = static_cast<double>(z[r]) - z[underdrainRow];
            drain[r] = head > 0.0 ? std::sqrt(head * 64.328) * 0.61 * Ao : 0.0;
        }
        // The last row's head is the offset's distance above the bottom of the soil.
        drain[N] = std::sqrt(std::max(0.0, Tt - in.underdrainOffset / 12.0) * 64.328) * 0.61 * Ao;
    }

    // 12. The last row holds one time step of its outflow.
    vol[N] += (drain[N] + sorted[static_cast<std::size_t>(N - 1)]) * TimeStepMinutes * 60.0 / 43560.0;

    // 13.
    out = VADRatingTable{};
    out.rows = static_cast<int16_t>(N);
    for (auto* column : {&out.depth, &out.area, &out.volume, &out.q1, &out.q2, &out.q3})
        column->assign(static_cast<std::size_t>(N), 0.0f);
    for (int r = 1; r <= N; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        out.depth[i] = z[r];
        out.area[i] = static_cast<float>(area[r]);
        out.volume[i] = static_cast<float>(vol[r]);
        out.q1[i] = sorted[i];
        out.q2[i] = static_cast<float>(drain[r]);
        for (float value : {out.area[i], out.volume[i], out.q1[i], out.q2[i]}) {
            if (!std::isfinite(value))
                return InputFailure("Row " + std::to_string(r) + " of the subsurface rating table is not a number.");
        }
    }
    return std::nullopt;
}

std::optional<SSDTableFailure> BioretentionVADSubsurfaceTable(BioRetentionVAD& record, int32_t TimeStepMinutes)
{
    VADRatingTable t;
    if (auto failure = ComputeBioretentionVADSubsurfaceTable(record, TimeStepMinutes, t))
        return failure;
    record.SetRatingTableSubSurface(t.rows, t.depth, t.area, t.volume, t.q1, t.q2, t.q3);
    return std::nullopt;
}

void QuickSortAscending(std::span<float> values, int32_t First, int32_t Last)
{
    // 1-based positions, as the callers count rows.
    auto at = [&](int32_t i) -> float& { return values[static_cast<std::size_t>(i - 1)]; };
    int32_t lo = First, hi = Last;
    const float pivot = at((First + Last) / 2);
    while (lo <= hi) {
        while (at(lo) < pivot && lo < Last)
            ++lo;
        while (pivot < at(hi) && hi > First)
            --hi;
        if (lo <= hi) {
            std::swap(at(lo), at(hi));
            ++lo;
            --hi;
        }
    }
    if (First < hi)
        QuickSortAscending(values, First, hi);
    if (lo < Last)
        QuickSortAscending(values, lo, Last);
}

}  // namespace rainmere::routing
