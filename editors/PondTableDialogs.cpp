#include "editors/PondTableDialogs.h"

#include "editors/TableChecks.h"

#include <algorithm>

namespace rainmere::editors {

bool AcceptTailwaterTable(TailwaterTable& working, const TailwaterTable& grid, ProjectSettings& settings,
                          prompt::Prompter& prompter)
{
    const int32_t n = std::clamp<int32_t>(grid.NumberTailwater, 0, TailwaterRows);
    const int16_t code = ValidateBWTable(n, grid.StageTailwater, grid.DischargeTailwater);
    if (code != 0 || n < 4) {
        prompter.Show(BWTableMessage(code), "Invalid Tailwater Rating Table", prompt::Icon::Critical);
        return false;
    }
    working = grid;
    working.NumberTailwater = n;
    settings.ReportUptoDate = 0;
    return true;
}

bool AcceptVolumeTable(ElevationVolumeTable& working, const ElevationVolumeTable& grid, prompt::Prompter& prompter)
{
    const int32_t n = std::clamp<int32_t>(grid.NumberUserVolume, 0, UserVolumeRows);
    const char* title = "Invalid Elevation Volume Table";
    if (n < 3) {
        prompter.Show(VolumeTableMessage(0), title, prompt::Icon::Critical);
        return false;
    }
    const int16_t code = ValidateVolumeTable(n, grid.StageUserVolume, grid.UserVolume, grid.UserSurfArea);
    if (code != 0) {
        prompter.Show(VolumeTableMessage(code), title, prompt::Icon::Critical);
        return false;
    }
    working = ElevationVolumeTable{};
    working.NumberUserVolume = n;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        working.StageUserVolume[i] = grid.StageUserVolume[i];
        working.UserVolume[i] = grid.UserVolume[i];
        working.UserSurfArea[i] = grid.UserSurfArea[i];
    }
    return true;
}

}  // namespace rainmere::editors
