#pragma once
// The seasonal peak-flow and antecedent-rainfall table of the scenario window's Tools tab
// ("Export Seasonal Peak Flow and Antecedent Rainfall"), a comma-separated text file: for
// every element whose seasonal statistics the last run stored, each series and each season
// with annual peaks, one line per annual peak with its date and time (the end of the peak's
// step), the flow, and the precipitation of the run over the AntecedentDays days that end
// at the peak (the peak's own step included).
//
// The peaks come from the season records (SeasonStat) of both scenarios, the
// precipitation from each scenario's step index file at the base step (the run's scaled
// depths; a compressed run's expanded file), so that a peak and its rainfall come from the
// same run. A peak whose days reach back before the start of the simulation, or whose time
// is no step of the run, gets an empty rainfall cell rather than a partial sum.
//
// The table is made whole or not at all (no seasonal peaks, a scenario with peaks but
// without run values, a step index file that cannot be read), before any file is named.

#include "simulation/RunoffRunValues.h"

#include "model/Project.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::statistics {

// The rainfall window before each peak: five days, the antecedent period of the NRCS
// antecedent moisture condition.
inline constexpr int32_t AntecedentDays = 5;

struct SeasonalPeakRow {
    std::string scenario;                 // ScenarioName
    std::string id;                       // "Sub3", "Lnk2"
    std::string name;                     // the element's name; empty when the element is gone
    std::string series;                   // "Runoff" (subbasin), "Inflow", "Outflow", "Outflow 2"
    int32_t season = 0;                   // 1..12
    std::string seasonStart, seasonEnd;   // "mm/dd" of the current definitions
    OleDate peakTime = 0;                 // end of the peak's step
    float flow = 0.0f;                    // cfs
    std::optional<double> precipitation;  // inches over AntecedentDays days; none: not available
};

struct PeakTable {
    std::vector<SeasonalPeakRow> rows;
    std::string error;  // empty when every row was made
};

// The rows in the order of the file: scenario 1 then 2, the season records in collection
// order, series 1 to 3, seasons 1 to 12, the annual peaks as stored. runs: the run values
// of scenarios 1 and 2; their step index files are read in the working folder.
PeakTable SeasonalPeakRows(const Project& project, const std::array<simulation::RunoffRunValues, 2>& runs);

// The file: a title line, a line that states the rainfall window, the column line, then
// one line per row. Returns the rows written, or the failure's text.
struct PeakExportResult {
    std::int64_t rows = 0;
    std::string error;  // empty when written
};
PeakExportResult WriteSeasonalPeakTable(const PeakTable& table, const std::filesystem::path& file);

}  // namespace rainmere::statistics
