// The synthetic geography of the precipitation grid (geography.txt): the grid's extent,
// the located precipitation stations, the region, county and water outlines and the
// maps to draw. Shared by the grid generator and its tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rainmere::gridgen {

struct LatLong {
    double lat = 0;
    double lon = 0;  // degrees west
};

struct LocatedStation {
    long stano = 0;
    LatLong at;
    std::string label;
};

struct Area {
    std::string kind;  // region, outside, county, water
    std::string label;
    std::vector<LatLong> outline;
};

struct MapLayout {
    std::string window;  // the viewer's name, also the picture's file name
    std::string field;   // MAP, P25 or REGIONS
    double south = 0, north = 0, east = 0, west = 0;
    int widthPx = 0;
    std::string title;
};

struct Geography {
    double lat0 = 0, long0 = 0, cellDeg = 0;
    int rows = 0, cols = 0;
    std::vector<LocatedStation> stations;
    std::vector<Area> areas;
    std::vector<MapLayout> maps;
};

// Throws std::runtime_error naming the line that is wrong.
Geography ReadGeography(const std::filesystem::path& file);

// Whether the point lies inside the polygon (ray casting; the outline closes itself).
bool Inside(const std::vector<LatLong>& outline, const LatLong& p);

}  // namespace rainmere::gridgen
