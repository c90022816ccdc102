#pragma once
// OK of the pond editor's two table dialogs, on the table as the dialog's table control
// reports it. Each changes the pond editor's working table only when it accepts the
// table, so that a refused OK followed by Cancel leaves the working table as it was.

#include "editors/PondEditor.h"
#include "model/ProjectSettings.h"
#include "platform/prompt/Prompter.h"

namespace rainmere::editors {

// Tailwater table: both columns rising and at least 4 rows; an accepted table also
// clears ReportUptoDate. Refusals: "Invalid Tailwater Rating Table".
bool AcceptTailwaterTable(TailwaterTable& working, const TailwaterTable& grid, ProjectSettings& settings,
                          prompt::Prompter& prompter);

// Elevation-volume table: at least 3 rows, stage, volume and area rising. An accepted
// table replaces the working one whole (rows beyond it 0). Refusals: "Invalid Elevation
// Volume Table".
bool AcceptVolumeTable(ElevationVolumeTable& working, const ElevationVolumeTable& grid, prompt::Prompter& prompter);

}  // namespace rainmere::editors
