#pragma once
// What the graph panel draws, without a window: the location lists of the four graph
// types, the curves of the frequency, duration and hydrograph graphs taken from the
// statistics on the elements and from the series files, and the decimation that keeps a
// hydrograph of millions of steps down to what the pixels can show.
//
// Graph types: 1 "Flood Frequency", 2 "Flow Duration", 3 "WSEL Frequency", 4 "Hydrographs".

#include "model/Project.h"
#include "simulation/RunoffRunValues.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rainmere::graphs {

inline constexpr std::int16_t FloodFrequency = 1;
inline constexpr std::int16_t FlowDuration = 2;
inline constexpr std::int16_t WSELFrequency = 3;
inline constexpr std::int16_t Hydrographs = 4;

// One entry of a location list: its text, its item data (the number after the element
// ID's three-letter prefix), and what it stands for.
struct LocationEntry {
    std::string text;
    std::int32_t itemData = 0;
    std::string id;           // "Sub3", "Lnk2"; empty for the empty entry
    std::int16_t series = 0;  // subbasin 2; link 1 inflow, 2 outflow, 7 water level
};

// The location list of scenario n for a graph type: for types 1 and 2 "Sub: " + name of
// every subbasin with computed outflow statistics, then per link "Lnk Inflow: " and "Lnk
// Outflow: " + name where those are computed; for type 3 "Lnk WSEL: " + name of every link
// with computed water-level statistics and one empty entry; for type 4 every subbasin and
// both series of every link; nothing for another type.
std::vector<LocationEntry> LocationList(const Project& project, std::int16_t scenarioNo, std::int16_t graphType);

// The entry of an element in a list: an ID beginning "Sub" among the "Sub" entries;
// otherwise, for graph types above 2, among the "Lnk WSEL" entries, else among the "Lnk
// Inflow" entries for selector 1 and the "Lnk Outflow" entries for any other. -1 when none.
int FindLocation(const std::vector<LocationEntry>& list, const std::string& id, std::int16_t selector,
                 std::int16_t graphType);

// The entry of element `id`'s series `series` (subbasin 2; link 1 inflow, 2 outflow, 7
// water level) in a list of graph type `graphType`: in the water-level list the link's
// water-level entry whatever the series, in the others the entry of that element and series
// (a subbasin's only entry; none for a water level). -1 when the list does not offer it.
int FindSeries(const std::vector<LocationEntry>& list, const std::string& id, std::int16_t series,
               std::int16_t graphType);

inline constexpr std::int16_t WaterLevelSeries = 7;

struct Point {
    double x = 0, y = 0;
};
struct Curve {
    std::string name;
    std::vector<Point> points;
    bool dashed = false;   // threshold and compliance lines
    bool markers = false;  // points without a line (ranked annual maxima)
    // Whose curve it is: 1 predeveloped, 2 post-developed, 0 neither (the compliance
    // lines). Every curve of a scenario, line and points, is drawn in that scenario's
    // colour on every graph.
    std::int16_t scenario = 0;
};

// A graph ready to draw: axes (log or linear), titles and curves. `message` says why a
// graph has no curves (no statistics, no file).
struct GraphData {
    std::string title, xTitle, yTitle;
    bool logX = false, logY = false;
    bool dateX = false;         // x in OLE days
    double xFrom = 0, xTo = 0;  // the x range at least (0 and 0: the curves' own)
    bool yFromZero = true;      // a linear y axis begins at 0 (flows), else at the curves' lowest value (levels)
    std::vector<Curve> curves;
    std::string message;
};

// Flood frequency (type 1) or water-level frequency (type 3) of both locations: the
// ranked annual maxima at their return periods and the quantile curve. The flood graph
// takes the flood statistics of the entry's series; the water-level graph the link's
// water-level statistics (ranked annual maximum levels at their Gringorten return
// periods, the ten level quantiles of 1.05 to 100 years without those not computed).
GraphData FrequencyGraph(const Project& project, const LocationEntry& pre, const LocationEntry& post,
                         std::int16_t graphType);

// Flow duration (type 2): the share of time each flow level is exceeded, for both
// locations, with the duration-compliance lines when asked (flow standard: the lower and
// upper threshold flows; LID standard: its two levels).
GraphData DurationGraph(const Project& project, const LocationEntry& pre, const LocationEntry& post,
                        bool flowCompliance, bool lidCompliance);

// Reads one element's series over [start, end] (OLE dates) from the work files and returns
// it decimated to `pixels` columns. run: the run values of the element's scenario. A
// compressed run's link series must have been expanded first (ExpandLinkSeries).
struct SeriesRead {
    std::vector<Point> points;
    std::string error;  // empty when read
};
SeriesRead ReadHydrograph(const Project& project, std::int16_t scenarioNo, const LocationEntry& location,
                          const simulation::RunoffRunValues& run, OleDate start, OleDate end, int pixels);

// Whether a runoff run of this project has left series to draw (and a span that bounds the
// hydrograph window).
bool RunGivesBounds(const simulation::RunoffRunValues& preRun, const simulation::RunoffRunValues& postRun);

// The hydrograph window (GraphStartDate, GraphEndDate) moved inside the span of the last
// runoff run (RunoffDateStart to RunoffDateEnd), start not after end, once a run gives
// bounds; before that the window saved with the project stays as it is, so that opening
// and saving a project keeps it.
void FitHydrographWindow(ProjectSettings& settings, bool runGivesBounds);

inline constexpr const char* RouteFirstText = "Route the project before drawing hydrographs.";

// Both locations' hydrographs (type 4); before any run, no curve and RouteFirstText.
GraphData HydrographGraph(const Project& project, const LocationEntry& pre, const LocationEntry& post,
                          const simulation::RunoffRunValues& preRun, const simulation::RunoffRunValues& postRun,
                          OleDate start, OleDate end, int pixels);

// Equal steps y[i] at x0 + i dx reduced to at most 2 x pixels points: in each of `pixels`
// equal columns of the x range its minimum and its maximum, in the order they occur, so
// that every peak and trough drawn is one of the series. Fewer values than that are
// returned as they are.
std::vector<Point> Decimate(std::span<const float> y, double x0, double dx, int pixels);

}  // namespace rainmere::graphs
