// Gridload: precipitation at a site from a grid of mean annual and 25-year, 24-hour
// precipitation (inches) over latitude and longitude (decimal degrees, longitude
// positive to the west).
//
// The grid is a file of our own, "Gridload.grd" beside the library in LIB/, written at
// build time from the reference stations (data/grid). Cells are squares of `cellDeg`
// degrees from the south-east corner (`lat0`, `long0`); row 0 is the southernmost, and
// a cell without data (open water) holds NaN.
//
// A lookup interpolates bilinearly between the centres of the four cells around the
// site, over those of them that hold data; the site's own cell must hold data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rainmere::gridload {

// The codes of the call (0 success).
inline constexpr std::int32_t GridOk = 0;
inline constexpr std::int32_t GridInvalidOption = 251;
inline constexpr std::int32_t GridOutOfBounds = 252;
inline constexpr std::int32_t GridNoData = 253;
inline constexpr std::int32_t GridFileError = 254;  // the grid file is missing or damaged

inline constexpr std::int32_t OptionMeanAnnual = 0;
inline constexpr std::int32_t Option25yr24hr = 1;

struct PrecipGrid {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    double lat0 = 0;                // south edge (degrees)
    double long0 = 0;               // east edge (degrees west)
    double cellDeg = 0;             // cell size (degrees)
    std::vector<float> meanAnnual;  // rows * cols, row-major from the south (inches)
    std::vector<float> p25yr24hr;   // rows * cols (inches)

    double LatNorth() const { return lat0 + rows * cellDeg; }
    double LongWest() const { return long0 + cols * cellDeg; }
    std::size_t Index(std::int32_t row, std::int32_t col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col);
    }
};

struct Lookup {
    float value = 0;
    std::int32_t code = GridOk;
};

// The value of `option` at the site.
Lookup LookupPrecip(const PrecipGrid& grid, std::int32_t option, double lat, double longitude);

// The file: "RMNGRID1", rows and cols (int32), lat0, long0, cellDeg (double), then the
// mean annual and the 25-year, 24-hour values (float), all little-endian.
void WriteGridFile(const PrecipGrid& grid, const std::filesystem::path& file);
// Throws std::runtime_error naming the file when it is missing, short or inconsistent.
PrecipGrid ReadGridFile(const std::filesystem::path& file);

inline constexpr const char* GridFileName = "Gridload.grd";

}  // namespace rainmere::gridload
