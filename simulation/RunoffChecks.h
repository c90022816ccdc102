#pragma once
// The checks a runoff run makes before its first step and the initial states it starts
// from: subbasins too small and the land types in use, the simulation period against the
// climate record, and the storages of every land type from the selected HSPF region.

#include "simulation/LandSegmentStorage.h"

#include <cstdint>

namespace rainmere {
class Project;
struct ProjectSettings;
}  // namespace rainmere
namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::simulation {

// 217 square feet in acres (computed in double, kept single).
float MinimumSubbasinArea();

// Marks the land types whose area exceeds 0.0001 acre in some subbasin of either
// scenario and lists them ascending in storage.ActivePerlnds / ActiveImplnds. Shows one
// critical message per scenario that has subbasins below the minimum area (predeveloped
// first). Numbers DAFileFieldNo 1, 2, ... in collection order for every scenario, or
// only for scenario numberScenario when it is 1 or 2. Returns -1 when some subbasin is
// too small, else 0.
std::int16_t CheckSubbasinAreas(Project& project, prompt::Prompter& prompter, LandSegmentStorage& storage,
                                std::int16_t numberScenario = 0);

// Clamps DateStart and DateEnd into the precipitation and evaporation records, sets
// fullRecordRun and the report period, and returns 1 (after the message "Invalid Start
// or End Date") when the period ends in an earlier clock hour than it starts, else 0.
std::int16_t CheckRunDates(ProjectSettings& settings, prompt::Prompter& prompter, std::int16_t& fullRecordRun);

// Reads the initial storages of pervious types 1..noPerlnds from the table
// PERLNDStateName and of impervious types 1..noImplnds from IMPLNDStateName of the region
// database, row r for type r, and sets the impervious carry values to 0. A missing table,
// field or row throws shell::ReferenceDataError (storage unchanged then).
void LoadInitialStates(const ProjectSettings& settings, std::int16_t noPerlnds, std::int16_t noImplnds,
                       LandSegmentStorage& storage);

}  // namespace rainmere::simulation
