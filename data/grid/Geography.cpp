#include "Geography.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rainmere::gridgen {

namespace {

std::vector<std::string> Split(const std::string& line, char sep)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep))
        out.push_back(field);
    return out;
}

double Number(const std::string& text, int lineNo)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size())
        throw std::runtime_error("geography line " + std::to_string(lineNo) + ": \"" + text + "\" is no number");
    return v;
}

}  // namespace

Geography ReadGeography(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    Geography g;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = Split(line, '|');
        auto need = [&](std::size_t count) {
            if (f.size() != count)
                throw std::runtime_error("geography line " + std::to_string(n) + ": " + std::to_string(count) +
                                         " fields expected");
        };
        if (f[0] == "grid") {
            need(6);
            g.lat0 = Number(f[1], n);
            g.long0 = Number(f[2], n);
            g.cellDeg = Number(f[3], n);
            g.rows = static_cast<int>(Number(f[4], n));
            g.cols = static_cast<int>(Number(f[5], n));
        } else if (f[0] == "station") {
            need(5);
            g.stations.push_back({static_cast<long>(Number(f[1], n)), {Number(f[2], n), Number(f[3], n)}, f[4]});
        } else if (f[0] == "area") {
            need(4);
            Area a{f[1], f[2], {}};
            for (const std::string& v : Split(f[3], ' ')) {
                if (v.empty())
                    continue;
                const std::vector<std::string> ll = Split(v, ',');
                if (ll.size() != 2)
                    throw std::runtime_error("geography line " + std::to_string(n) + ": bad vertex " + v);
                a.outline.push_back({Number(ll[0], n), Number(ll[1], n)});
            }
            if (a.outline.size() < 3)
                throw std::runtime_error("geography line " + std::to_string(n) + ": an outline needs 3 vertices");
            g.areas.push_back(std::move(a));
        } else if (f[0] == "map") {
            need(9);
            g.maps.push_back({f[1], f[2], Number(f[3], n), Number(f[4], n), Number(f[5], n), Number(f[6], n),
                              static_cast<int>(Number(f[7], n)), f[8]});
        } else {
            throw std::runtime_error("geography line " + std::to_string(n) + ": unknown record " + f[0]);
        }
    }
    if (g.rows <= 0 || g.cols <= 0 || !(g.cellDeg > 0))
        throw std::runtime_error("geography: no grid line");
    return g;
}

bool Inside(const std::vector<LatLong>& outline, const LatLong& p)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const LatLong& a = outline[i];
        const LatLong& b = outline[j];
        if ((a.lat > p.lat) != (b.lat > p.lat) && p.lon < (b.lon - a.lon) * (p.lat - a.lat) / (b.lat - a.lat) + a.lon)
            inside = !inside;
    }
    return inside;
}

}  // namespace rainmere::gridgen
