#include "BioretentionVADSurfaceTable.h"

#include "TableLibraries.h"
#include "VADInputs.h"

#include "calc/bioretention/CellTableRows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rainmere::routing {

static_assert(SSDTableRows <= bioretention::MaxSurfaceRows, "the layered routing must take every surface table");

namespace {

constexpr double SquareFeetPerAcre = 43560.0;

double RootOfProduct(double a, double b)
{
    return std::sqrt(std::max(0.0, a * b));
}

}  // namespace

std::optional<SSDTableFailure> ComputeBioretentionVADSurfaceTable(const BioRetentionVAD& record, VADRatingTable& out)
{
    // 1.
    VADInputs in;
    if (auto failure = ReadVADInputs(record, in))
        return failure;
    const double Fc = in.ConductivityFactor();
    int M = 1;  // least permeable layer, 1-based: the first of the smallest
    for (int j = 2; j <= in.layers; ++j) {
        if (in.ksat[static_cast<std::size_t>(j - 1)] < in.ksat[static_cast<std::size_t>(M - 1)])
            M = j;
    }
    const auto T = [&](int j) { return static_cast<double>(in.T[static_cast<std::size_t>(j - 1)]); };
    const auto K = [&](int j) { return static_cast<double>(in.ksat[static_cast<std::size_t>(j - 1)]); };
    const bool sloped = in.S > 0.00001f;
    const double S = in.S, L = in.L, W = in.W, Ef = in.Ef, Es = in.Es;
    const double z1 = in.Z[1], z2 = in.Z[2], z3 = in.Z[3], z4 = in.Z[4];

    // 2. Native rate and whether the lining layers' pores count.
    bool poreStorage = true;
    double R = 0.0;
    if (in.infiltSides) {
        R = in.nativeInfiltRate;
        if (Fc * K(M) < R) {
            poreStorage = false;
            R = Fc * K(M);
        }
    }

    // 3. Rating of the outlet devices.
    OutletDevices devices;
    devices.count = in.numberDevices;
    devices.type = in.deviceType;
    devices.parameter = in.deviceParameter;
    devices.riser = in.riserParameter;
    OutletRating rating;
    const TailwaterArray noTailwater{};
    if (auto failure = RateOutlet(devices, in.Ef, in.Ed, in.L, in.W, in.Z, {}, 0, noTailwater, noTailwater, rating))
        return failure;
    const int N = rating.rows;
    std::array<double, SSDTableRows> d{}, area{}, volume{}, down{}, side{};
    for (int k = 0; k < N; ++k)
        d[k] = rating.stage[static_cast<std::size_t>(k)] - Ef;

    // 4. Ponded area (sq ft).
    const double HB = L * S;
    for (int k = 0; k < N; ++k) {
        const double w = W + d[k] * z3 + d[k] * z4;
        if (sloped && d[k] < HB)
            area[k] = w * (d[k] * z1 + d[k] / S);
        else if (sloped)
            area[k] = (L + d[k] * z1 + (d[k] - HB) * z2) * w;
        else
            area[k] = (L + d[k] * z1 + d[k] * z2) * w;
    }
    // 5. Storage (acre-ft).
    for (int k = 1; k < N; ++k)
        volume[k] = volume[k - 1] + (area[k - 1] + area[k] + RootOfProduct(area[k - 1], area[k])) / 3.0 *
                                        (d[k] - d[k - 1]) / SquareFeetPerAcre;

    // 6. Reach of each layer up the side slopes (sides 1..4).
    std::array<std::array<double, 5>, MaxBioLayers + 1> H{}, X{};
    for (int j = 1; j <= M; ++j) {
        for (int s = 1; s <= 4; ++s) {
            const double zs = in.Z[static_cast<std::size_t>(s)];
            if (in.Z[static_cast<std::size_t>(s)] > 0.001f) {  // single precision: 0.001 is vertical
                H[j][s] = Es - T(j) * std::cos(std::atan(1.0 / zs)) - Ef;
                X[j][s] = H[j][s] * zs;
            } else {
                H[j][s] = Es - Ef;
                X[j][s] = T(j);
            }
        }
    }

    // 7. Pore storage of the lining layers.
    if (poreStorage) {
        std::array<double, 5> sum{};
        std::array<double, SSDTableRows> a{};
        for (int j = 1; j <= M; ++j) {
            for (int s = 1; s <= 4; ++s)
                sum[s] += T(j) * in.Z[static_cast<std::size_t>(s)];
            const double HBj = sloped ? (L + sum[2]) * S : 0.0;
            for (int k = 0; k < N; ++k) {
                const double r1 = d[k] > H[j][1] ? X[j][1] : d[k] * z1;
                const double r3 = d[k] > H[j][3] ? X[j][3] : d[k] * z3;
                const double r4 = d[k] > H[j][4] ? X[j][4] : d[k] * z4;
                const double width = W + r3 + r4 + sum[3] + sum[4];
                if (d[k] < HBj) {
                    a[k] = width * (d[k] / S + r1 + sum[1]) - area[k] - a[k];
                } else {
                    const double r2 = std::min((d[k] - HBj) * z2, X[j][2]);
                    a[k] = std::max(0.0, width * (L + r1 + r2 + sum[1] + sum[2]) - area[k] - a[k]);
                }
            }
            const double n = in.porosity[static_cast<std::size_t>(j - 1)];
            double p = 0.0;
            for (int k = 1; k < N; ++k) {
                p +=
                    (a[k - 1] + a[k] + RootOfProduct(a[k - 1], a[k])) / 3.0 * (d[k] - d[k - 1]) / SquareFeetPerAcre * n;
                volume[k] += p;
            }
        }
    }

    // 8., 9. Downward flow through the least permeable layer (in/hr x sq ft / 43200 = cfs).
    for (int k = 1; k < N; ++k) {
        const double BA = sloped && d[k] < HB ? d[k] / S * W : W * L;
        double head = d[k];
        for (int j = 1; j <= M; ++j)
            head += T(j);
        down[k] = BA * K(M) * Fc / 43200.0 * head / T(M);
    }

    // 10. Infiltration through the side slopes.
    if (in.infiltSides) {
        const double s1 = std::sqrt(z1 * z1 + 1.0), s2 = std::sqrt(z2 * z2 + 1.0);
        const double s3 = std::sqrt(z3 * z3 + 1.0), s4 = std::sqrt(z4 * z4 + 1.0);
        for (int k = 1; k < N; ++k) {
            double ds = d[k], Lb = L;
            if (sloped) {
                ds = d[k] - L * S;
                if (ds < 0.0) {
                    ds = 0.0;
                    Lb = d[k] / S;
                }
            }
            const double h1 = std::min(d[k], H[M][1]), h2 = std::min(ds, H[M][2]);
            const double h3 = std::min(d[k], H[M][3]), h3s = std::min(ds, H[M][3]);
            const double h4 = std::min(d[k], H[M][4]), h4s = std::min(ds, H[M][4]);
            const double e3 = s3 * h3, e3s = s3 * h3s, e4 = s4 * h4, e4s = s4 * h4s, e1 = s1 * h1, e2 = s2 * h2;
            const double A3 = 0.5 * e3 * h1 * z1 + (e3 + e3s) / 2.0 * Lb + 0.5 * e3s * h2 * z2;
            const double A4 = 0.5 * e4 * h1 * z1 + (e4 + e4s) / 2.0 * Lb + 0.5 * e4s * h2 * z2;
            const double A1 = 0.5 * e1 * h3 * z3 + W * e1 + 0.5 * e1 * h4 * z4;
            const double A2 = 0.5 * e2 * h3s * z3 + W * e2 + 0.5 * e2 * h4s * z4;
            side[k] = R * (A1 + A2 + A3 + A4) / 12.0 / 3600.0;
        }
    }

    // 11.
    out = VADRatingTable{};
    out.rows = static_cast<int16_t>(N);
    for (auto* column : {&out.depth, &out.area, &out.volume, &out.q1, &out.q2, &out.q3})
        column->assign(static_cast<std::size_t>(N), 0.0f);
    for (int k = 0; k < N; ++k) {
        const auto i = static_cast<std::size_t>(k);
        out.depth[i] = rating.stage[i];
        out.area[i] = k == 0 ? 0.0f : static_cast<float>(area[k] / SquareFeetPerAcre);
        out.volume[i] = static_cast<float>(volume[k]);
        out.q1[i] = rating.discharge[i];
        out.q2[i] = static_cast<float>(down[k]);
        out.q3[i] = static_cast<float>(side[k]);
        for (float v : {out.area[i], out.volume[i], out.q2[i], out.q3[i]}) {
            if (!std::isfinite(v))
                return InputFailure("Row " + std::to_string(k + 1) + " of the surface rating table is not a number.");
        }
    }
    return std::nullopt;
}

std::optional<SSDTableFailure> BioretentionVADSurfaceTable(BioRetentionVAD& record)
{
    VADRatingTable t;
    if (auto failure = ComputeBioretentionVADSurfaceTable(record, t))
        return failure;
    record.SetRatingTableSurface(t.rows, t.depth, t.area, t.volume, t.q1, t.q2, t.q3);
    return std::nullopt;
}

}  // namespace rainmere::routing
