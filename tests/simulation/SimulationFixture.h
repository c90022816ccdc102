#pragma once
// Test helpers of the runoff drivers: a small region database of their own (climate
// tables, initial states) in a test folder, a project set up on it, and a replay of
// the land-segment engines' C++ cores over the step data the driver wrote, as an
// independent account of what each land type produced.

#include "simulation/RunoffDriver.h"

#include "model/Project.h"
#include "platform/prompt/ScriptedPrompter.h"

#include "Imprunner.h"
#include "Perrunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rainmere::simtest {

namespace fs = std::filesystem;

struct ClimateRow {
    double date = 0;      // OLE date
    float value = 0;      // Precip or Evap
    std::int32_t ts = 0;  // record length (compressed tables)
};

// Progress as the tests see it: every call in order, as text.
class RecordingProgress : public simulation::RunProgress {
public:
    void ShowStatusFrame() override { calls.push_back("frame"); }
    void SetStatusLabel(const std::string& t) override { calls.push_back("label:" + t); }
    void SetStatusBarText(const std::string& t) override { calls.push_back("bar:" + t); }
    void ShowProgress(int a, int b, int v) override
    {
        calls.push_back("progress:" + std::to_string(a) + "-" + std::to_string(b) + "@" + std::to_string(v));
    }
    void SetProgressValue(int v) override { values.push_back(v); }
    void RefreshWindow() override { ++refreshes; }
    void ShowSubbasinAreaPage() override { calls.push_back("areas"); }
    std::vector<std::string> calls;
    std::vector<int> values;
    int refreshes = 0;
};

// Typical PWATER values of three pervious types (till forest, till lawn, outwash lawn)
// and one impervious type.
void SetTestParameters(ProjectSettings& settings);

double Ole(int year, int month, int day, int hour = 0, int minute = 0);

// A project on a region database of its own in `folder`: tables "Precip" and "Evap"
// with the given rows, initial-state tables for 3 + 1 land types. The working folder
// becomes folder / "work".
class SmallRegion {
public:
    SmallRegion(const fs::path& folder, const std::vector<ClimateRow>& precip, const std::vector<ClimateRow>& evap,
                bool compressed);
    // Another pair of climate tables in the same file.
    void AddClimate(const std::string& precipTable, const std::string& evapTable, const std::vector<ClimateRow>& precip,
                    const std::vector<ClimateRow>& evap, bool compressed);

    fs::path folder;
    fs::path work;
    Project project;
    prompt::ScriptedPrompter prompter;
    RecordingProgress progress;
};

// A project on the generated default region of the program folder, with the scenario
// settings a new project loads. The working folder becomes `work` = TempDir() / name,
// emptied first; the settings store is TempDir() / (name + "_settings").
struct GeneratedRegion {
    explicit GeneratedRegion(const std::string& name);
    fs::path work;
    Project project;
    prompt::ScriptedPrompter prompter;
};

// Adds a subbasin with these pervious (types 1..) and impervious areas and switches
// (all on unless given).
Subbasin& AddSubbasin(Project& project, std::int16_t scenario, const std::vector<float>& perv,
                      const std::vector<float>& imp, const std::vector<PerlndComponentRow>& switches = {},
                      const std::vector<float>& impSwitches = {});

// Step data of a step index file: the first `steps` positions of its records.
struct StepData {
    std::vector<std::int32_t> minutes;
    std::vector<float> precip, evap;
};
StepData ReadStepData(const fs::path& file, std::int64_t steps);
// Series `column` of a series file of `seriesCount` series, the first `steps` steps.
std::vector<float> ReadSeries(const fs::path& file, int seriesCount, int column, std::int64_t steps);
// Whole records in a series file.
std::int64_t RecordsIn(const fs::path& file, int seriesCount);

// The engines' cores replayed over step data, per land type: per-step outflows and the
// run totals of every flux, and the storages at the start and the end.
struct PerviousReplay {
    std::vector<float> suro, ifwo, agwo, gwi;  // per step (inches, as the face rounds them)
    double P = 0, TAET = 0, SURO = 0, IFWO = 0, AGWO = 0, IGWI = 0, GWI = 0;
    perrunner::PerviousStorages first, last;
};
struct ImperviousReplay {
    std::vector<float> suro;
    double P = 0, IMPEV = 0, SURO = 0;
    imprunner::ImperviousStorages first, last;
};
PerviousReplay ReplayPervious(const ProjectSettings& settings, int type, const perrunner::PerviousStorages& start,
                              const StepData& steps, bool keepSteps);
ImperviousReplay ReplayImpervious(const ProjectSettings& settings, int type, const imprunner::ImperviousStorages& start,
                                  const StepData& steps, bool keepSteps);

}  // namespace rainmere::simtest
