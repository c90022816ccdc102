// Flowfork: the flow splitter. Each step its inflow is divided between two outlets by the
// splitter table (rows of inflow and the flows sent to outlet 1 and to outlet 2).
//
// Method: the two outlet flows are interpolated linearly in the table at the step's inflow
// (beyond the first or last row along the end interval, and never below 0), and the inflow is
// then shared between the outlets in the proportion of those two flows. So where the table is
// consistent (outlet flows summing to the inflow) the outlets get exactly the table's flows,
// and in every case the two shares add up to the inflow: the splitter stores nothing and
// conserves volume step by step, to the rounding of one subtraction. Where the table gives no flow to either outlet, the
// whole inflow goes to outlet 1.
//
// Files: the link's work file (7 series) gives its inflow in series 1 and receives outlet 1's
// flow in series 2, outlet 2's in series 3 and the routed inflow in series 4; each outlet's
// share is added to series 1 of that outlet's file (when both outlets name the same file, it
// receives both shares).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace rainmere::flowfork {

inline constexpr std::int32_t LinkSeriesCount = 7;
inline constexpr int MaxRows = 100;

enum FlowforkStatus : std::int32_t {
    FlowforkOk = 0,
    FlowforkBadTable = 1,      // rows outside 1..100, an inflow column that falls, a negative or non-finite value
    FlowforkBadArguments = 2,  // first step below 1, negative step count, block length below 1
    FlowforkLinkOpen = 3,      // the splitter's own file cannot be opened
    FlowforkOutletOpen = 4,    // an outlet's file cannot be opened
    FlowforkRead = 5,          // a record is missing or cannot be read
    FlowforkWrite = 6,         // a record cannot be written
    FlowforkSameFile = 7,      // an outlet names the splitter's own file
};

// r rows: inflow (cfs, non-decreasing) and the flows (cfs, not negative) sent to each outlet.
struct SplitTable {
    std::span<const float> inflow, outflow1, outflow2;
    bool Valid() const;
};

class Splitter {
public:
    // `table` must be Valid(); it is copied.
    explicit Splitter(const SplitTable& table);
    // The shares of outlet 1 and 2 of an inflow (cfs); q1 + q2 is the inflow. An inflow of 0 or
    // below goes to outlet 1 whole.
    void Split(float inflow, float& q1, float& q2);

private:
    double Interpolate(const double* column, int i, double q) const;

    int rows_;
    std::array<double, MaxRows> inflow_{}, outflow1_{}, outflow2_{};
    int cursor_ = 0;
};

struct SplitRun {
    std::string linkFile, outlet1File, outlet2File;
    std::int32_t firstStep = 1;
    std::int32_t stepCount = 0;
    double stepHours = 0.25;  // for the volumes
    std::int32_t blockLength = 10000;
};

struct SplitResult {
    std::int32_t status = FlowforkOk;
    std::array<double, 2> volume{};    // acre-ft sent to outlets 1 and 2 (flow x step hours)
    std::array<double, 2> fraction{};  // share of each in the total; 0 when nothing flowed
};

SplitResult RouteSplitter(const SplitRun& run, const SplitTable& table);

}  // namespace rainmere::flowfork
