#pragma once
// The time-series export of the scenario window: one element's simulated series (a
// subbasin's runoff or groundwater recharge, a link's outflow) written as a text file at
// the base step or as the maximum, minimum or average of each hour, day, month or year.
// The series is read through Serdump from the work files of the last run.

#include "simulation/RunoffRunValues.h"

#include "model/Project.h"
#include "shell/ScenarioSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace rainmere::prompt {
class Prompter;
}
namespace rainmere::simulation {
class ExpansionView;
}

namespace rainmere::graphs {

enum class ExportFrequency { Step = 0, Hourly = 1, Daily = 2, Monthly = 3, Yearly = 4 };  // OptExportFreq(i)
enum class ExportValue { Maximum, Minimum, Average };                                     // OptMax, OptMin, OptAverage

struct ExportRequest {
    std::int16_t scenarioNo = 0;
    std::string id;            // "Sub3", "Lnk2"
    bool groundwater = false;  // a subbasin's recharge series
    std::string caption;       // the list entry
};

// The scenario an export-list entry begins with ("Scn: " + 1 or 2) and the text after it;
// nothing for another text.
struct EntryScenario {
    std::int16_t scenarioNo = 0;
    std::string rest;  // ", Sub: name" and the like
};
std::optional<EntryScenario> EntryScenarioOf(const std::string& text);

// The element an entry of the export list names ("Scn: " + n + ", Sub: ", ", Lnk: " or
// ", GW Inf, Sub: " + name, with the element's number as item data); nothing for another text.
std::optional<ExportRequest> ExportRequestOf(const shell::ListEntry& entry);

// What "Export" says when the export list names no element (it is filled by a run).
inline constexpr const char* NoExportEntryText = "Route the project before exporting a time series.";

struct ExportResult {
    std::int64_t rows = 0;
    std::string error;  // empty when written
};

// Before an element's series is read: a compressed run's link series is expanded to the
// base step once per run (its failure shown by the expansion), under the program's view of
// its windows (the wait window unless an analysis window is open). False when it could not be.
bool ExpandLinkForExport(Project& project, prompt::Prompter& prompter, simulation::ExpansionView& view,
                         const simulation::RunoffRunValues& run, std::int16_t scenarioNo, const std::string& id);

// Writes the file: the entry's caption, a column line, then one line per step or interval,
// "mm/dd/yyyy hh:mm" (the interval's start; at the base step the step's end) and the value.
// run: the run values of the request's scenario.
ExportResult ExportTimeSeries(const Project& project, const ExportRequest& request,
                              const simulation::RunoffRunValues& run, ExportFrequency frequency, ExportValue value,
                              const std::filesystem::path& file);

}  // namespace rainmere::graphs
