// Layered bioretention routing: a cell as two level pools in series, a surface
// (ponding) zone draining into a soil zone, both routed by storage indication in the
// same sub-steps, on the coarse sub-step ladder.
//
// Volume accounting: each zone moves exactly the water its storage-indication equation
// says; the surface gives the soil what it percolates, never more than it holds plus
// what arrives, and never more than the soil can take; the soil's first outflow (the
// flow it passes down into the native soil) is infiltration, written to the
// infiltration series and added to the infiltration total. Totals are summed in
// double, every step is routed over its whole length.
#pragma once

#include "CellTableRows.h"
#include "LevelPool.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace rainmere::bioretention {

inline constexpr int32_t StatusOk = 0;
// The surface zone beyond the top of its table: routing ends there.
inline constexpr int32_t StatusAboveTable = 202;
inline constexpr int32_t StatusOpenFailed = levelpool::StatusOpenFailed;      // 205
inline constexpr int32_t StatusReadFailed = levelpool::StatusReadFailed;      // 206
inline constexpr int32_t StatusWriteFailed = levelpool::StatusWriteFailed;    // 207
inline constexpr int32_t StatusBadArguments = levelpool::StatusBadArguments;  // 208

// Surface rating table (2 .. MaxSurfaceRows rows): depth ft, area acres, volume acre-ft,
// Q1 outlet discharge, Q2 percolation into the soil zone, Q3 infiltration into the native
// soil (cfs).
struct SurfaceTable {
    std::span<const float> depth, area, volume, q1, q2, q3;
    int Rows() const { return static_cast<int>(depth.size()); }
    bool Valid() const;
};

// Subsurface rating table (2 .. MaxSoilRows rows): depth ft, area acres, volume acre-ft,
// Q1 downward flow into the native soil, Q2 underdrain discharge (cfs).
struct SoilTable {
    std::span<const float> depth, area, volume, q1, q2;
    int Rows() const { return static_cast<int>(depth.size()); }
    bool Valid() const;
};

struct CellOptions {
    float startDepth = 0.0f;
    bool precipitationOnCell = true;  // precipitation and evaporation act on the cell
};

// The series one step writes to the link file.
struct CellStep {
    float outflow;       // 2: surface Q1 + soil Q2 (underdrain)
    float netInflow;     // 4: inflow + precipitation - a quarter of the evaporation
    float soilInflow;    // 5: percolation less soil evaporation (not written at the first step)
    float infiltration;  // 6: surface Q3 + soil Q1
    float depth;         // 7: ponding depth
};

// Volume totals, acre-ft. The first five are the routine's results.
struct CellVolumes {
    double inflow = 0.0;            // net surface inflow, precipitation included
    double outflow = 0.0;           // surface Q1 + soil Q2
    double infiltration = 0.0;      // surface Q3 + soil Q1
    double filtered = 0.0;          // net inflow of the soil zone
    double underdrain = 0.0;        // soil Q2
    double soilInfiltration = 0.0;  // the soil Q1 share of `infiltration`
    double soilEvaporation = 0.0;   // evaporated from the soil zone
};

class BioRetentionRouter {
public:
    // Both tables must be Valid().
    BioRetentionRouter(const SurfaceTable& surface, const SoilTable& soil, const CellOptions& options);

    CellStep First(float inflow, int32_t minutes);
    // False when the surface zone goes beyond its table: the step is not routed and
    // routing must end (status 202).
    bool Next(float inflow, int32_t minutes, float precipitation, float evaporation, CellStep& step);

    const CellVolumes& Volumes() const { return volumes_; }
    double SurfaceStorage() const { return surface_.storage; }  // acre-ft
    double SoilStorage() const { return soil_.storage; }        // acre-ft
    int64_t Steps() const { return steps_; }
    int64_t SubSteps() const { return subSteps_; }

private:
    struct Surface {
        double storage = 0.0;                                        // acre-ft
        double outlet = 0.0, percolation = 0.0, infiltration = 0.0;  // Q1, percolation, Q3 rates
        double inflow = 0.0;
        double Outflow() const { return outlet + percolation + infiltration; }
    };
    struct Soil {
        double storage = 0.0;
        double down = 0.0, underdrain = 0.0;  // Q1, Q2 rates
        double inflow = 0.0;                  // net inflow rate at the end of the sub-step
        double area = 0.0;                    // acres
        double Outflow() const { return down + underdrain; }
    };

    // Surface outflow of row i while the soil takes at most `cap`.
    double SurfaceColumn(int i, double cap) const { return q1_[i] + q3_[i] + std::min(q2_[i], cap); }
    double SurfaceIndication(int i, double k, double cap) const { return volume_[i] * k + 0.5 * SurfaceColumn(i, cap); }
    double SoilIndication(int i, double k) const { return soilVolume_[i] * k + 0.5 * soilOutflow_[i]; }
    double PercolationCap(double k, double soilStorage) const;
    double SurfaceTimeConstant(double storage, double cap);
    double SoilTimeConstant(double storage);
    bool SubStep(double inflowEnd, double k, double seconds, double soilEvaporationPerAcre);
    CellStep Written(double netInflow);

    int rows_, soilRows_;
    double depth_[MaxSurfaceRows], area_[MaxSurfaceRows], volume_[MaxSurfaceRows];
    double q1_[MaxSurfaceRows], q2_[MaxSurfaceRows], q3_[MaxSurfaceRows];
    double soilArea_[MaxSoilRows], soilVolume_[MaxSoilRows];
    double soilDown_[MaxSoilRows], soilUnderdrain_[MaxSoilRows];
    double soilOutflow_[MaxSoilRows], soilTimeConstant_[MaxSoilRows];
    double startDepth_;
    bool precipitation_;

    Surface surface_;
    Soil soil_;
    double surfaceArea_ = 0.0;  // acres at the end of the last step
    double maxSubStep_ = 300.0;
    CellVolumes volumes_;
    int64_t steps_ = 0;
    int64_t subSteps_ = 0;
    int surfaceCursor_ = 0, volumeCursor_ = 0, soilCursor_ = 0, soilVolumeCursor_ = 0;
};

// ---- Whole runs -------------------------------------------------------------------

struct CellResult {
    int32_t status = StatusOk;
    int64_t stepsRouted = 0;
    CellVolumes volumes;
    double surfaceStorage = 0.0, soilStorage = 0.0;  // acre-ft at the end
};

// In-memory series of n steps; precipitation and evaporation may be empty (none).
struct CellSeriesIn {
    std::span<const float> inflow;
    std::span<const int32_t> minutes;
    std::span<const float> precipitation, evaporation;
};
struct CellSeriesOut {
    std::span<float> outflow, netInflow, soilInflow, infiltration, depth;
};

// Routes a whole in-memory record; on 202 the steps before stay written.
CellResult RouteCell(const SurfaceTable& surface, const SoilTable& soil, const CellOptions& options,
                     const CellSeriesIn& in, const CellSeriesOut& out);

struct CellLinkRun {
    std::string linkFile, downstreamFile, stepIndexFile;
    int32_t firstStep = 1;
    int32_t stepCount = 0;
    int32_t blockLength = 10000;
};

// Routes a link through its files record by record, adding its outflow to the
// downstream file's inflow. On 202 the record in progress is not written.
CellResult RouteCellLink(const CellLinkRun& run, const SurfaceTable& surface, const SoilTable& soil,
                         const CellOptions& options);

}  // namespace rainmere::bioretention
