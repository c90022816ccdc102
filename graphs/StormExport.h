#pragma once
// The storm-hydrograph exports of the scenario window, for building event models of the
// largest storms in EPA SWMM. Each file is a SWMM time-series file (".dat"):
//
//   EPASWMM Time Series Data
//   ;<what the file holds>
//   mm/dd/yyyy hh:mm value        one line per base step, the flow (cfs) at the step's end
//
// - The flood hydrograph: one element (an entry of the storm object list) over a window of
//   the chosen length in days centred on a typed date.
// - All hydrographs: the storms are the annual peaks of the element picked in the storm-date
//   list (its stored annual maxima of that series, to the hour); every subbasin's runoff and
//   every link's outflow of each routed scenario is written over a window of the chosen
//   length centred on each storm, one file per element beside the chosen name
//   (<name>_Scn<n>_<ID>.dat), the storms in date order and windows that overlap joined, so
//   the dates of a file always increase. A SWMM event run takes its start and end from one
//   storm's window.
//
// Windows are clipped to the simulated period. Series are read through Serdump's
// TSSEXTRANEXPORT from the work files of the last run (a compressed run's link series
// expanded first). A refusal (no routed scenario, a length outside 1 to 100 days, a date
// outside the run, an element without annual peaks) and a read or write failure are shown
// through the prompter; files are written under a temporary name and renamed only when all
// are complete, so a failed export leaves no file behind and none replaced.

#include "simulation/RunoffRunValues.h"

#include "model/Project.h"
#include "shell/ScenarioSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::simulation {
class ExpansionView;
}

namespace rainmere::graphs {

inline constexpr const char* StormExportTitle = "Export Storm Hydrographs";
inline constexpr std::int32_t MaxHydrographDays = 100;

// The element of a storm-list entry: "Scn: " + n + ", Sub: ", ", Inf Lnk: " or ", Out Lnk: "
// + name, with the element's number as item data. Nothing for another text.
struct StormElement {
    std::int16_t scenarioNo = 0;
    std::string id;           // "Sub3", "Lnk2"
    std::int16_t series = 2;  // 1 a link's inflow; 2 a subbasin's runoff or a link's outflow
    std::string caption;      // the entry's text
};
std::optional<StormElement> StormElementOf(const shell::ListEntry& entry);

// The dates of the element's annual peaks (the ends of the peak steps, to the hour) in date
// order; years without flow are left out. Empty when it has no flood statistics.
std::vector<OleDate> StormDates(const Project& project, const StormElement& element);

// A run of base steps: steps first .. first + count - 1 (1-based).
struct StepRun {
    std::int32_t first = 1;
    std::int32_t count = 0;
};
// The windows of `lengthDays` around each date (the step ending at or nearest the date and
// half the window before it), clipped to the run's steps, in date order, overlapping or
// touching windows joined. dates: in increasing order.
std::vector<StepRun> StormWindows(std::span<const OleDate> dates, std::int32_t lengthDays,
                                  const simulation::RunoffRunValues& run);

// What the exports need of the window: the run values of scenario n, the save dialog
// (nothing when cancelled) and the program's view of its windows for the expansion of a
// compressed run's link series (none: no window counts as loaded and no wait window is drawn).
struct StormExportSource {
    std::function<const simulation::RunoffRunValues&(std::int16_t)> runValues;
    std::function<std::optional<std::filesystem::path>()> chooseFile;
    simulation::ExpansionView* expansion = nullptr;
};

struct StormExportResult {
    bool written = false;
    std::vector<std::filesystem::path> files;  // as written
    std::int32_t storms = 0;                   // storm dates used
};

// "Export Flood Hydrograph for Selected Date" (cmdExportSingleSubbasin): entry of
// cmboEXTRANObject (null when the list is empty), the text of txtNoTSEXTRANExport and of
// txtEXTRANSubbasinDate.
StormExportResult ExportFloodHydrograph(Project& project, prompt::Prompter& prompter, const StormExportSource& source,
                                        const shell::ListEntry* entry, const std::string& lengthText,
                                        const std::string& dateText);

// "Export Hydrographs at all Subbasins and Links" (cmdExportAllHydrographs): entry of
// cmboExtranSubLinkDates (null when the list is empty) and the text of txtNoTSEXTRANExport.
// Ends with a note of the files written.
StormExportResult ExportAllHydrographs(Project& project, prompt::Prompter& prompter, const StormExportSource& source,
                                       const shell::ListEntry* datesEntry, const std::string& lengthText);

}  // namespace rainmere::graphs
