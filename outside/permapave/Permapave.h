// Permapave: porous pavement over a gravel trench divided by check dams into cells, routed as
// a cascade of storages, one step at a time:
//
//  1. Pavement surface (no storage of its own). It receives the link's inflow (run-on from
//     upstream) and the step's precipitation on its plan area L x W x cos(atan(slope)). The
//     step's evaporation is taken from that precipitation first (at most all of it). What the
//     surface can pass, its infiltration rate (in/hr) over its plan area, enters the gravel;
//     the rest runs off the surface to the outlet.
//  2. Gravel cells, filled in equal shares from the surface and in series from the top of the
//     trench down: a cell full to its check dam spills into the next cell, and the last cell
//     spills to the outlet. A cell of length Lc and width Wc on a bed of slope s holds water
//     behind its dam as a wedge: at depth h at the dam the water reaches back min(Lc, h / s)
//     and the cell stores porosity x Wc x (that wetted length) x the mean depth over it. The
//     cell is full when h reaches the cell depth; when s x Lc exceeds the depth the water can
//     never cover the whole cell bottom (status 344: shorter cells, Dc / s at most, would use
//     the trench better).
//  3. Native soil: each cell infiltrates at the soil's rate (in/hr) over its wetted bottom,
//     never more than it holds.
//
// Each step is worked in equal sub-steps of at most 5 minutes; every move is limited to the
// water at hand and totals are summed in double, so inflow + precipitation = outflow +
// infiltration + evaporation + change of storage holds to rounding over any record.
//
// Flows in the link file are the step's mean rates (cfs): the link's file gives the inflow in
// series 1 and receives the outflow (surface runoff and the last cell's spill) in series 2, the
// inflow with precipitation less evaporation in series 4, the infiltration into the native
// soil in series 6 and the water depth at the deepest check dam (ft) in series 7. The outflow
// is added to series 1 of the downstream file. Steps of no length (the padding of the last
// record) move no water.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rainmere::permapave {

inline constexpr std::int32_t LinkSeriesCount = 7;
inline constexpr int MaxCells = 1000;

enum PermapaveStatus : std::int32_t {
    PermapaveOk = 0,
    PermapaveBadParameters = 341,  // a length, width or depth not above 0, porosity outside 0..100, a negative rate
    PermapaveOpenFailed = 342,     // a file cannot be opened
    PermapaveReadFailed = 343,     // a record is missing or cannot be read
    PermapaveCellsTooLong = 344,   // warning: the bed slope leaves part of every cell bottom dry (routed in full)
    PermapaveWriteFailed = 345,    // a record cannot be written
    PermapaveBadArguments = 346,   // first step below 1, a negative record count, block length below 1, same file
};

struct PavementParameters {
    double length = 0.0;              // pavement length ft
    double width = 0.0;               // pavement width ft
    double slope = 0.0;               // pavement slope ft/ft
    double surfaceRate = 0.0;         // surface infiltration rate in/hr
    double cellLength = 0.0;          // ft
    double cellDepth = 0.0;           // ft
    double cellWidth = 0.0;           // ft
    std::int32_t cells = 1;           // 1..MaxCells
    double bedSlope = 0.0;            // trench bed slope ft/ft
    double porosityPercent = 0.0;     // gravel porosity, percent
    double nativeConductivity = 0.0;  // native soil infiltration rate in/hr

    bool Valid() const;
    // The bed slope keeps the water from covering each cell's whole bottom.
    bool CellsTooLong() const;
};

// Rates of one step (cfs) and the level (ft).
struct PavementStep {
    float outflow = 0.0f;
    float netInflow = 0.0f;
    float infiltration = 0.0f;
    float level = 0.0f;
};

// Totals, acre-ft.
struct PavementVolumes {
    double inflow = 0.0;         // run-on from upstream
    double precipitation = 0.0;  // on the pavement
    double evaporation = 0.0;    // taken from the precipitation
    double surfaceRunoff = 0.0;  // part of outflow: what the surface could not pass
    double outflow = 0.0;        // to the downstream link
    double infiltration = 0.0;   // into the native soil
};

class PavementRouter {
public:
    // `parameters` must be Valid(). Starts empty.
    explicit PavementRouter(const PavementParameters& parameters);

    // inflow cfs (mean over the step), step length minutes, precipitation and evaporation
    // inches over the step.
    PavementStep Step(float inflow, std::int32_t minutes, float precipitation, float evaporation);

    PavementVolumes Volumes() const;
    double Storage() const;                            // acre-ft in the gravel now
    double PlanArea() const { return planArea_; }      // ft2
    double CellCapacity() const { return capacity_; }  // ft3 of water a full cell holds

private:
    double WettedLength(double volume) const;
    double Depth(double volume) const;

    PavementParameters p_;
    double planArea_;            // ft2
    double porosity_;            // fraction
    double capacity_;            // ft3 per cell
    double wedgeFull_;           // ft3 at which the wedge reaches the top of the cell
    double surfaceRate_;         // ft/s
    double soilRate_;            // ft/s
    std::vector<double> cells_;  // ft3 of water per cell, from the top of the trench down
    PavementVolumes volumes_;    // ft3; Volumes() gives acre-ft
};

struct PavementResult {
    std::int32_t status = PermapaveOk;
    PavementVolumes volumes;
    double finalStorage = 0.0;  // acre-ft
};

struct PavementRun {
    std::string stepIndexFile, linkFile, downstreamFile;
    std::int32_t firstStep = 1;
    std::int32_t recordCount = 0;  // records of the run; every step of them is routed
    std::int32_t blockLength = 10000;
};

// Routes the whole record through the files. Status 344 when everything else succeeded but
// the cells are longer than the bed slope lets the water cover.
PavementResult RoutePavement(const PavementRun& run, const PavementParameters& parameters);

}  // namespace rainmere::permapave
