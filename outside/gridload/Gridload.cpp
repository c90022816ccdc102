#include "Gridload.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace rainmere::gridload {

namespace {

constexpr char Magic[8] = {'R', 'M', 'N', 'G', 'R', 'I', 'D', '1'};

template <typename T>
void Put(std::ofstream& out, const T& v)
{
    out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T>
bool Get(std::ifstream& in, T& v)
{
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

}  // namespace

Lookup LookupPrecip(const PrecipGrid& grid, std::int32_t option, double lat, double longitude)
{
    if (option != OptionMeanAnnual && option != Option25yr24hr)
        return {0, GridInvalidOption};
    if (!(lat >= grid.lat0 && lat <= grid.LatNorth() && longitude >= grid.long0 && longitude <= grid.LongWest()))
        return {0, GridOutOfBounds};  // also NaN
    const std::vector<float>& v = option == OptionMeanAnnual ? grid.meanAnnual : grid.p25yr24hr;
    // Position in cell units, cell centres at whole numbers.
    const double y = (lat - grid.lat0) / grid.cellDeg - 0.5;
    const double x = (longitude - grid.long0) / grid.cellDeg - 0.5;
    const auto clampRow = [&](double r) { return static_cast<std::int32_t>(std::clamp(r, 0.0, grid.rows - 1.0)); };
    const auto clampCol = [&](double c) { return static_cast<std::int32_t>(std::clamp(c, 0.0, grid.cols - 1.0)); };
    // The cell that holds the site (the northern or western one on a shared edge).
    const std::int32_t ownRow = clampRow(std::floor(y + 0.5));
    const std::int32_t ownCol = clampCol(std::floor(x + 0.5));
    if (std::isnan(v[grid.Index(ownRow, ownCol)]))
        return {0, GridNoData};
    const double r0 = std::floor(y), c0 = std::floor(x);
    const double fy = y - r0, fx = x - c0;
    double sum = 0, weight = 0;
    for (int dr = 0; dr <= 1; ++dr) {
        for (int dc = 0; dc <= 1; ++dc) {
            const std::int32_t r = clampRow(r0 + dr), c = clampCol(c0 + dc);
            const float cell = v[grid.Index(r, c)];
            if (std::isnan(cell))
                continue;
            const double w = (dr ? fy : 1 - fy) * (dc ? fx : 1 - fx);
            sum += w * cell;
            weight += w;
        }
    }
    if (weight <= 0)  // only the own cell's corner weight was left, and it is 0
        return {v[grid.Index(ownRow, ownCol)], GridOk};
    return {static_cast<float>(sum / weight), GridOk};
}

void WriteGridFile(const PrecipGrid& grid, const std::filesystem::path& file)
{
    const std::size_t n = static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.cols);
    if (grid.rows <= 0 || grid.cols <= 0 || grid.meanAnnual.size() != n || grid.p25yr24hr.size() != n)
        throw std::runtime_error("the precipitation grid is inconsistent");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(Magic, sizeof Magic);
    Put(out, grid.rows);
    Put(out, grid.cols);
    Put(out, grid.lat0);
    Put(out, grid.long0);
    Put(out, grid.cellDeg);
    out.write(reinterpret_cast<const char*>(grid.meanAnnual.data()), static_cast<std::streamsize>(n * sizeof(float)));
    out.write(reinterpret_cast<const char*>(grid.p25yr24hr.data()), static_cast<std::streamsize>(n * sizeof(float)));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

PrecipGrid ReadGridFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("the precipitation grid " + file.string() + " was not found");
    char magic[8] = {};
    PrecipGrid g;
    const bool head = static_cast<bool>(in.read(magic, sizeof magic)) && std::memcmp(magic, Magic, sizeof Magic) == 0 &&
                      Get(in, g.rows) && Get(in, g.cols) && Get(in, g.lat0) && Get(in, g.long0) && Get(in, g.cellDeg);
    if (!head || g.rows <= 0 || g.cols <= 0 || g.rows > 100000 || g.cols > 100000 || !(g.cellDeg > 0) ||
        !std::isfinite(g.lat0) || !std::isfinite(g.long0))
        throw std::runtime_error("the precipitation grid " + file.string() + " is damaged (header)");
    const std::size_t n = static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.cols);
    g.meanAnnual.resize(n);
    g.p25yr24hr.resize(n);
    if (!in.read(reinterpret_cast<char*>(g.meanAnnual.data()), static_cast<std::streamsize>(n * sizeof(float))) ||
        !in.read(reinterpret_cast<char*>(g.p25yr24hr.data()), static_cast<std::streamsize>(n * sizeof(float))))
        throw std::runtime_error("the precipitation grid " + file.string() + " is damaged (short)");
    return g;
}

}  // namespace rainmere::gridload
