#pragma once
// The precipitation maps and the grid lookup of the scenario window's first tab, without
// their windows: which map viewers "Open Climate Region Map" opens, their captions, and
// the "..." lookup of the site's precipitation through the outside library Gridload.

#include <cstdint>
#include <string>
#include <vector>

namespace rainmere {
struct ProjectSettings;
}
namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::shell {

// The map viewers, in the order they open (the last on top): the extended series map
// followed by the small regions window, or by the station region's map kind the four
// Ashcombe maps (1), the two Elton maps (2) or the regional map (any other kind).
std::vector<std::string> ClimateMapWindows(bool extendedSeries, std::int16_t climateMapKind);
inline constexpr const char* RegionsWindow = "frmPPTRegionexted2";
// The caption of a viewer (empty for an unknown name).
std::string MapCaption(const std::string& window);
// Whether closing the viewer also closes the small regions window (every viewer but
// "FrmPPTRegion").
bool ClosesRegionsWindow(const std::string& window);

// What the scenario window shows after a lookup.
struct GridLookupShown {
    bool changed = false;         // false: a failure was reported and nothing changed
    std::string LblPPTCalc;       // "#0.0 " (option 0) or "#0.00 " (option 1)
    std::string TxtSite25yr24hr;  // "#0.00", option 1 only
    std::string LblPPTScaleFact;  // "0.000 ", option 1 only
};

// The Gridload call: option, latitude, longitude, value, code (all by reference).
using GridloadCall = void (*)(const std::int32_t*, const float*, const float*, float*, std::int32_t*);

// LookupGridPrecip: Gridload at GridloadLat / GridloadLong. Option 0 sets GridloadMAP
// and its up-to-date flag; option 1 sets Gridload2524 and its flag, Site25yr24hr and the
// scale factor Site / Region25yr24hr (no lower bound; left as it was when the station
// value is 0, which would make it infinite). A failure code (or a library that cannot be
// bound) is reported with the option's title and changes nothing. Neither the run
// status nor ReportUptoDate changes. `call` is Gridload from LIB/ unless a test gives one.
GridLookupShown LookupGridPrecip(ProjectSettings& settings, prompt::Prompter& prompter, std::int32_t option,
                                 GridloadCall call = nullptr);

// The "..." button: the location from the two boxes (a box that holds no number is
// reported as out of bounds and nothing changes), option 0 for the extended series
// (TimeseriesExtended 1), else 1, then the lookup.
GridLookupShown CmdGridload_Click(ProjectSettings& settings, prompt::Prompter& prompter, const std::string& TxtLat,
                                  const std::string& TxtLong, GridloadCall call = nullptr);

}  // namespace rainmere::shell
