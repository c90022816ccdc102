#include "BioretentionSSDTable.h"

#include "TableLibraries.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rainmere::routing {

namespace {

constexpr float PiSingle = 3.1415925f;
constexpr double SquareFeetPerAcre = 43560.0;
constexpr double InchSquareFeetPerHourToCfs = 1.0 / 43200.0;
constexpr int SoilRowsBelowFloor = 5;
// Rows of the soil grid worked out: five in the soil, then one for each rating row above
// the floor, so that every rating row (up to 100) has its soil row.
constexpr int SoilGridRoom = SSDTableRows + SoilRowsBelowFloor - 1;

const char* const BiosoilText = "Biosoil";
const char* const NativeSoilText = "Native Soil";
const char* const UnderdrainText = "Underdrain Orifice";

bool Positive(float v)
{
    return std::isfinite(v) && v > 0.0f;
}
bool NotNegative(float v)
{
    return std::isfinite(v) && v >= 0.0f;
}

}  // namespace

std::optional<SSDTableFailure> ComputeBioretentionSSDTable(const BioRetention& record, BioretentionTable& out)
{
    OutletDevices devices;
    float riserCrestEl = 0.0f;
    record.GetDeviceParameters(devices.count, devices.type, devices.parameter, devices.riser, riserCrestEl);
    float L = 0, W = 0, ratio = 0, depthMax = 0, Ef = 0, Ed = 0, Es = 0;
    SideSlopeArray Z{};
    bool infiltSides = false;
    record.GetGeometry(L, W, ratio, depthMax, Z, Ef, Ed, infiltSides, Es);
    float Kb = 0, n = 0, Kn = 0, t = 0;
    record.GetSoilParameters(Kb, n, Kn, t);
    bool hasOrifice = false;
    float orificeEl = 0, orificeDia = 0, pctUnderDrain = 0;
    record.GetUnderdrain(hasOrifice, orificeEl, orificeDia, pctUnderDrain);
    const bool underdrain = pctUnderDrain > 0.0001f;

    if (!Positive(L) || !Positive(W))
        return InputFailure("The cell's length and width must be above 0.");
    for (int side = 1; side <= 4; ++side) {
        if (!NotNegative(Z[static_cast<std::size_t>(side)]))
            return InputFailure("The side slopes of the cell must not be negative.");
    }
    if (!NotNegative(Kb) || !NotNegative(Kn))
        return InputFailure("The soil conductivities must not be negative.");
    if (!NotNegative(t))
        return InputFailure("The soil thickness must not be negative.");
    if (!NotNegative(n) || n > 100.0f)
        return InputFailure("The biosoil porosity must lie from 0 to 100 percent.");
    if (!std::isfinite(Ef) || !std::isfinite(Ed) || !std::isfinite(Es))
        return InputFailure("The cell's elevations must be numbers.");
    if (devices.count < 0 || devices.count >= MaxDevices)
        return InputFailure("The cell has " + std::to_string(devices.count) + " outlet devices; at most " +
                            std::to_string(MaxDevices - 1) + " leave room for the soil element.");
    if (t == 0.0f && !underdrain)
        return InputFailure("A cell without underdrain needs a soil thickness above 0.");

    // 2. The soil element after the cell's own devices.
    const auto element = static_cast<std::size_t>(devices.count);
    devices.type[element] = 11;
    devices.parameter[element] = {};
    ++devices.count;
    const std::array<float, 5> soil{1.0f, t, Kb, orificeEl, (underdrain && hasOrifice) ? orificeDia : 0.0f};

    // 3. Rating.
    OutletRating rating;
    const TailwaterArray noTailwater{};
    if (auto failure = RateOutlet(devices, Ef, Ed + t, L, W, Z, soil, 0, noTailwater, noTailwater, rating))
        return failure;
    const int N = rating.rows;
    const double z1 = Z[1], z2 = Z[2], z3 = Z[3], z4 = Z[4];

    // 4. Surface grid: ponded area (sq ft) and volume (cu ft).
    std::array<double, SSDTableRows> area{}, ponded{}, bioCap{};
    for (int k = 0; k < N; ++k) {
        const double d = static_cast<double>(rating.stage[static_cast<std::size_t>(k)]) - Ef;
        area[k] = k == 0 ? static_cast<double>(W) * L : (W + d * z3 + d * z4) * (L + d * z1 + d * z2);
        if (k > 0)
            ponded[k] = ponded[k - 1] + (static_cast<double>(rating.stage[k]) - rating.stage[k - 1]) / 3.0 *
                                            (area[k] + area[k - 1] + std::sqrt(area[k] * area[k - 1]));
    }

    // 5. Soil geometry.
    Es = std::max(Es, Ef);
    const double rise = static_cast<double>(Es) - Ef;
    const double Amax = (W + (z3 + z4) * rise) * (L + (z1 + z2) * rise);
    std::array<double, 5> X{}, Y{};
    for (int j = 1; j <= 4; ++j) {
        const float zj = Z[static_cast<std::size_t>(j)];
        if (zj < 0.1f)
            continue;  // vertical
        const double theta = std::atan(1.0 / zj);
        const double phi = (PiSingle - theta) / 2.0;
        X[j] = t / std::tan(phi);
        Y[j] = t / std::sin(theta);
    }
    const double L2 = L + X[1] + X[2], W2 = W + X[3] + X[4];
    const double L3 = L2 + Y[1] + Y[2] + t * z1 + t * z2, W3 = W2 + Y[3] + Y[4] + t * z3 + t * z4;
    const double porosity = (n == 0.0f ? 0.01 : static_cast<double>(n)) / 100.0;
    const double Abot = std::min(W2 * L2, Amax), Atop = std::min(W3 * L3, Amax);
    const double Vs = (std::sqrt(Abot * Atop) + Abot + Atop) * t / 3.0 * porosity;

    // 6. Soil grid.
    std::array<double, SoilGridRoom> soilStage{}, soilArea{}, storage{}, pore{}, nativeCap{};
    int M = 0;
    if (Vs > 0.0) {
        for (int i = 0; i < SoilRowsBelowFloor; ++i) {
            const double h = t / 4.0 * i;
            soilStage[i] = static_cast<double>(Ef) - t + h;
            soilArea[i] = std::min((W2 + h * z3 + h * z4) * (L2 + h * z1 + h * z2), Amax);
            if (i > 0)
                storage[i] =
                    storage[i - 1] + (std::sqrt(soilArea[i] * soilArea[i - 1]) + soilArea[i] + soilArea[i - 1]) *
                                         (soilStage[i] - soilStage[i - 1]) / 3.0 * porosity;
        }
        M = SoilRowsBelowFloor;
        for (int k = 1; k < N; ++k, ++M) {
            const double stage = rating.stage[static_cast<std::size_t>(k)];
            const double d = stage - Ef;
            soilStage[M] = stage;
            soilArea[M] =
                stage > Es ? area[k]
                           : std::min((W + Y[3] + Y[4] + d * z3 + d * z4) * (L + Y[1] + Y[2] + d * z1 + d * z2), Amax);
        }
        // Pore storage above the floor: the soil lining the slopes, outside the ponded area.
        const auto lining = [&](int i) { return std::max(0.0, soilArea[i] - area[i - (SoilRowsBelowFloor - 1)]); };
        for (int i = SoilRowsBelowFloor; i < M; ++i) {
            const double a = lining(i), b = lining(i - 1);
            const double dV = (std::sqrt(a * b) + a + b) * (soilStage[i] - soilStage[i - 1]) / 3.0 * porosity;
            storage[i] = storage[i - 1] + dV;
            pore[i] = pore[i - 1] + dV;
        }
        for (int i = SoilRowsBelowFloor; i < M; ++i)
            storage[i] += ponded[i - (SoilRowsBelowFloor - 1)];
    }

    // 7. Infiltration capacities (cfs).
    for (int k = 0; k < N; ++k) {
        if (!infiltSides)
            bioCap[k] = Kb * area[0] * InchSquareFeetPerHourToCfs;
        else if (rating.stage[static_cast<std::size_t>(k)] <= Es)
            bioCap[k] = Kb * area[k] * InchSquareFeetPerHourToCfs;
        else
            bioCap[k] = ((area[k] - Amax) * Kn + Kb * Amax) * InchSquareFeetPerHourToCfs;
    }
    for (int i = 0; i < M; ++i)
        nativeCap[i] = Kn * (infiltSides ? soilArea[i] : soilArea[0]) * InchSquareFeetPerHourToCfs;
    // The soil row at rating row k (0-based): the grid has one for every rating row.
    const auto soilRow = [&](int k) { return k + SoilRowsBelowFloor - 1; };
    const auto poreAt = [&](int k) { return M > 0 ? pore[soilRow(k)] : 0.0; };

    // 8. Table rows.
    BioretentionTable& T = out;
    T = BioretentionTable{};
    const auto setRow = [&](int r, double stage, double volume, double q, double infiltration, const char* text) {
        const auto i = static_cast<std::size_t>(r);
        T.stage[i] = static_cast<float>(stage);
        T.storage[i] = static_cast<float>(volume / SquareFeetPerAcre);
        T.discharge[i] = static_cast<float>(q);
        T.infiltration[i] = static_cast<float>(infiltration);
        T.control[i] = text;
    };
    if (underdrain) {
        T.rows = N;
        bool switched = false;
        double S0 = 0.0;
        for (int k = 0; k < N; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (!switched && rating.orificeCapacity[i] < bioCap[k]) {
                switched = true;
                S0 = k == 0 ? 0.0 : poreAt(k);
            }
            if (switched)
                setRow(k, rating.stage[i], poreAt(k) + ponded[k] - S0, rating.discharge[i], rating.orificeCapacity[i],
                       UnderdrainText);
            else
                setRow(k, rating.stage[i], ponded[k], rating.discharge[i], bioCap[k], BiosoilText);
        }
    } else if (nativeCap[SoilRowsBelowFloor - 1] <= bioCap[0]) {
        T.rows = std::min(M, SSDTableRows);
        for (int i = 0; i < T.rows; ++i) {
            const double q = i < SoilRowsBelowFloor - 1 ? 0.0 : rating.discharge[static_cast<std::size_t>(i - 4)];
            setRow(i, soilStage[i], storage[i], q, nativeCap[i], NativeSoilText);
        }
    } else {
        T.rows = N;
        bool switched = false;
        double S0 = 0.0;
        for (int k = 0; k < N; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (!switched && bioCap[k] > nativeCap[soilRow(k)]) {
                switched = true;
                S0 = pore[soilRow(k)];
            }
            if (switched)
                setRow(k, rating.stage[i], pore[soilRow(k)] + ponded[k] - S0, rating.discharge[i],
                       nativeCap[soilRow(k)], NativeSoilText);
            else
                setRow(k, rating.stage[i], ponded[k], rating.discharge[i], bioCap[k], BiosoilText);
        }
    }

    // 9. Area column (acres).
    for (int r = 0; r < T.rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const double d = static_cast<double>(T.stage[i]) - Ef;
        T.area[i] = static_cast<float>(
            (d <= 0.0 ? static_cast<double>(W) * L : (W + (z3 + z4) * d) * (L + (z1 + z2) * d)) / SquareFeetPerAcre);
    }
    // 10.
    T.infiltration[0] = 0.0f;
    for (int r = 0; r < T.rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (!std::isfinite(T.stage[i]) || !std::isfinite(T.storage[i]) || !std::isfinite(T.discharge[i]) ||
            !std::isfinite(T.infiltration[i]) || !std::isfinite(T.area[i]))
            return InputFailure("Row " + std::to_string(r + 1) + " of the bioretention table is not a number.");
    }
    return std::nullopt;
}

std::optional<SSDTableFailure> BioretentionSSDTable(Link& link, BioRetention& record)
{
    BioretentionTable t;
    if (auto failure = ComputeBioretentionSSDTable(record, t))
        return failure;
    link.SetSSDTable(t.rows, t.stage, t.area, t.storage, t.discharge, t.infiltration);
    record.SetBioretControl(t.control);
    return std::nullopt;
}

}  // namespace rainmere::routing
