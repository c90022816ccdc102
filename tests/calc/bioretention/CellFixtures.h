// Rating tables of a layered bioretention cell, shaped like those the network routing
// builds: a surface zone whose percolation into the soil is already above 0 at zero
// ponding, and a soil column with downward flow into the native soil and an
// underdrain near its bottom.
#pragma once

#include "BioRetention.h"

#include <cmath>
#include <vector>

namespace rainmere::bioretention::testing {

struct OwnedSurface {
    std::vector<float> depth, area, volume, q1, q2, q3;
    SurfaceTable View() const { return SurfaceTable{depth, area, volume, q1, q2, q3}; }
    void Add(double d, double a, double v, double o1, double o2, double o3)
    {
        depth.push_back(static_cast<float>(d));
        area.push_back(static_cast<float>(a));
        volume.push_back(static_cast<float>(v));
        q1.push_back(static_cast<float>(o1));
        q2.push_back(static_cast<float>(o2));
        q3.push_back(static_cast<float>(o3));
    }
};

struct OwnedSoil {
    std::vector<float> depth, area, volume, q1, q2;
    SoilTable View() const { return SoilTable{depth, area, volume, q1, q2}; }
    void Add(double d, double a, double v, double o1, double o2)
    {
        depth.push_back(static_cast<float>(d));
        area.push_back(static_cast<float>(a));
        volume.push_back(static_cast<float>(v));
        q1.push_back(static_cast<float>(o1));
        q2.push_back(static_cast<float>(o2));
    }
};

struct CellDesign {
    double floorAcres = 0.02;
    double soilThickness = 1.5;     // ft
    double soilConductivity = 2.0;  // in/hr, limits the percolation
    double sideInfiltration = 0.3;  // in/hr over the wetted side area
    double riserCrest = 1.0;        // ft of ponding
    double riserLength = 3.0;       // ft
    double porosity = 0.3;
    double nativeRate = 0.5;          // in/hr through the bottom of the soil
    double underdrainDepth = 1.2;     // ft below the top of the soil
    double underdrainDiameter = 0.1;  // ft
};

inline OwnedSurface SurfaceOf(const CellDesign& c, int rows = 40, double maxDepth = 2.0)
{
    OwnedSurface t;
    double volume = 0.0, previousArea = c.floorAcres, previousDepth = 0.0;
    for (int i = 0; i < rows; ++i) {
        const double d = maxDepth * i / (rows - 1);
        const double area = c.floorAcres * (1.0 + 0.5 * d) * (1.0 + 0.5 * d);
        volume += 0.5 * (area + previousArea) * (d - previousDepth);
        const double outlet = d > c.riserCrest ? 3.33 * c.riserLength * std::pow(d - c.riserCrest, 1.5) : 0.0;
        const double percolation =
            c.soilConductivity * c.floorAcres * 43560.0 / 43200.0 * (d + c.soilThickness) / c.soilThickness;
        const double side = c.sideInfiltration * (area - c.floorAcres) * 43560.0 / 43200.0;
        t.Add(d, area, volume, outlet, percolation, side);
        previousArea = area;
        previousDepth = d;
    }
    return t;
}

inline OwnedSoil SoilOf(const CellDesign& c, int rows = 41)
{
    OwnedSoil t;
    const double orifice = 3.14159265 * c.underdrainDiameter * c.underdrainDiameter / 4.0;
    for (int i = 0; i < rows; ++i) {
        const double z = c.soilThickness * i / (rows - 1);
        const double down = c.nativeRate * c.floorAcres * 43560.0 / 43200.0 * z / c.soilThickness;
        const double head = z - c.underdrainDepth;
        const double underdrain = head > 0.0 ? 0.61 * orifice * std::sqrt(64.328 * head) : 0.0;
        t.Add(z, c.floorAcres, c.porosity * c.floorAcres * z, down, underdrain);
    }
    return t;
}

}  // namespace rainmere::bioretention::testing
