#pragma once
// The frame that every statistics procedure shares (flood frequency, log-Pearson
// type III, flow duration, and the facility-volume, water-level, water-quality and
// seasonal statistics built on it):
//
//  - StatsContext: what the procedures work with (the project, the prompter, the status
//    display, the series expansion and the runoff run values of each scenario) and the
//    program-wide state of the statistics (the statistics window, the frequency-factor
//    tables). app/ makes one beside the project; a test makes one in a line.
//  - StatsTimeSpan: the complete water years of the simulated period, as the first base
//    step, the step count and the first water year (StatsWindow); CheckTimeSpan runs it
//    with the "Invalid Timespan" message (result flag 99).
//  - The scope of a procedure: an empty ID means every element of the scope's scenarios
//    in collection order, an ID the one element (SubbasinsInScope / LinksInScope).
//  - The series file of an element (file name, series in the file, column), the work
//    buffer and the 60-character name field of a library call.
//  - ClearAllStats: empties a scenario's statistics (and the compliance record) before
//    a run computes them again.
//
// A procedure on the frame, in order: announce on context.display; CheckTimeSpan (stop
// on false); EnterWorkFolder; for each element of SubbasinsInScope / LinksInScope: its
// series file (SubbasinSeriesFile / LinkSeriesFile), ExpandWhenCompressed for a link,
// a WorkBuffer, the library call with context.StatsWindow and BaseStepMinutes, the
// status turned into a message through context.prompter, the results stored through
// the element's Set operations and its computed flag set; finally the display cleared.
// FloodStats.cpp and DurationStats.cpp are the models.
//
// Result flag of a procedure (16-bit, by reference): unchanged or 0 no failure; 1 a
// library failure, its message shown; 99 the period is too short; 124 a series without
// flow (flow duration). Library statuses become messages through the prompter; work
// files are named relative to the working folder, which the procedures make the current
// folder before their first library call (EnterWorkFolder).

#include "simulation/LinkExpansion.h"
#include "simulation/RunoffRunValues.h"

#include "model/Project.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::statistics {

// The complete water years that every statistics library call analyses.
struct StatsWindowValues {
    int32_t FirstStep = -99;     // 1-based base step of 1 October of the first water year; -99 after a failed check
    int32_t StepCount = -99;     // base steps of the complete water years; -99 after a failed check
    int32_t FirstWaterYear = 0;  // named by the calendar year in which it ends
};

// What the statistics show while they work: the first panel of the main window's status
// bar and the status controls of the scenario window (frmTimeseries): the label
// LblStatus, the frame FramStatus, the tools frame FramStatusTools and its label
// LblStatusTools. Every member does nothing by default.
class StatsDisplay {
public:
    virtual ~StatsDisplay() = default;
    virtual void SetStatusBarText(const std::string& /*text*/) {}
    virtual void SetStatusLabel(const std::string& /*text*/) {}  // LblStatus
    virtual void SetToolsLabel(const std::string& /*text*/) {}   // LblStatusTools
    virtual void ShowToolsFrame(bool /*visible*/) {}             // FramStatusTools
    virtual void ShowStatusFrame(bool /*visible*/) {}            // FramStatus
    // The scenario window is repainted (between elements, never inside a library call).
    virtual void Refresh() {}
};

// The frequency-factor tables of the log-Pearson type III fit, read once from
// "LP3KValueTable.csv" (LP3Stats.h): grid value of column c and row r at c + 15 r.
struct LP3KTables {
    std::array<float, 15 * 32> LP3KGrid{};
    std::array<float, 161> LP3KList{};
    bool LP3KTableLoaded = false;
    bool FailureShown = false;  // the read failure has been shown once
};

struct StatsContext {
    StatsContext(Project& project, prompt::Prompter& prompter, StatsDisplay& display,
                 simulation::ExpansionView& expansion)
        : project(project), prompter(prompter), display(display), expansion(expansion)
    {}

    Project& project;
    prompt::Prompter& prompter;
    StatsDisplay& display;
    simulation::ExpansionView& expansion;
    // The runoff run values of scenarios 1 and 2 (element [n - 1]), with which a
    // compressed run's link series are expanded before they are read.
    std::array<simulation::RunoffRunValues, 2> RunValues{};

    StatsWindowValues StatsWindow;
    LP3KTables LP3;
};

// ---- The statistics window ---------------------------------------------------------

// The base step in minutes: DELT60 (hours) times 60 in single precision, rounded to the
// nearest whole number, halves to the even one.
int32_t BaseStepMinutes(float DELT60);

// Fills the window from DateStart, DateEnd and DELT60 of the settings. A period below
// 1,825 days gives FirstStep = StepCount = -99 and leaves FirstWaterYear. Returns whether
// the period passed.
bool StatsTimeSpan(const ProjectSettings& settings, StatsWindowValues& window);

// StatsTimeSpan on the context's window; when the period fails, the message "Invalid
// Timespan" is shown, the result flag becomes 99 and false is returned.
bool CheckTimeSpan(StatsContext& context, int16_t& flag);

// ---- Scope -------------------------------------------------------------------------

// Which scenarios an empty ID covers: both (1 then 2; flood and log-Pearson), or one.
enum class Scope { BothScenarios, Predeveloped, Postdeveloped };

template <class Element>
struct ScopedElement {
    int16_t scenarioNo = 0;
    std::shared_ptr<Element> element;
};

// An empty ID: every element of the scope's scenarios in collection order (both: scenario
// 1 then 2). An ID: the element of scenario CurrentScenarioNo (both) or of the scope's
// scenario. A scenario made on first access is empty and gives nothing.
std::vector<ScopedElement<Subbasin>> SubbasinsInScope(Project& project, const std::string& id, Scope scope);
std::vector<ScopedElement<Link>> LinksInScope(Project& project, const std::string& id, Scope scope);

// The same for a procedure written once for both kinds of element.
template <class Element>
std::vector<ScopedElement<Element>> ElementsInScope(Project& project, const std::string& id, Scope scope)
{
    if constexpr (std::is_same_v<Element, Link>)
        return LinksInScope(project, id, scope);
    else
        return SubbasinsInScope(project, id, scope);
}

// ---- Series files and library arguments --------------------------------------------

struct SeriesFileRef {
    std::string name;         // relative to the working folder, '\' as separator
    int32_t seriesCount = 0;  // series in the file
    int32_t column = 0;       // the element's series
};

// "TSRunoff" + n + ".da", the scenario's subbasin count, the subbasin's DAFileFieldNo.
SeriesFileRef SubbasinSeriesFile(const Project& project, int16_t scenarioNo, const Subbasin& subbasin);
// "LinkDA\Scn" + n + ID + ".da", 7 series, the selector as column; nothing when the ID is
// not "Lnk" followed by digits (an ID never becomes a path unchecked).
std::optional<SeriesFileRef> LinkSeriesFile(int16_t scenarioNo, const std::string& linkId, int16_t selector);

// The name blank-padded into a 60-character field (no terminator); a longer name gives
// a blank field, which no library opens.
std::array<char, 60> NameField(const std::string& name);

// The zero-filled scratch buffer of a call: series in the file x block length values.
std::vector<float> WorkBuffer(int32_t seriesCount, int32_t blockLength);

// Makes this program's working folder, where the work files are, the current folder.
void EnterWorkFolder();

// Before a link series is read: a compressed run's link series is expanded first
// (ExpandLinkSeries) when the link has not been expanded in this run.
void ExpandWhenCompressed(StatsContext& context, int16_t scenarioNo, Link& link);

// ---- The status display ------------------------------------------------------------

// A procedure's announcement: the text in the status bar and LblStatus, the tools frame
// shown (and FramStatus when `showStatusFrame`), then a repaint.
void AnnounceStats(StatsContext& context, const std::string& text, bool showStatusFrame);

// The element being worked on: the text in LblStatusTools and LblStatus, then a repaint.
void ShowElementText(StatsContext& context, const std::string& text);

// The end of a procedure: the tools frame hidden, the status bar emptied (and FramStatus
// hidden when `hideStatusFrame`).
void EndStatusDisplay(StatsContext& context, bool hideStatusFrame);

// ---- Stored results ----------------------------------------------------------------

// A flood quantile of 99999 means "none" (beyond the record): every reader takes the
// element's largest flow in its place.
inline constexpr float NoQuantile = 99999.0f;
inline float UsableQuantile(float quantile, float flowMax)
{
    return quantile == NoQuantile ? flowMax : quantile;
}

// The computed flag of a link series: 1 StatsComputedInflow, 2 StatsComputedOutflow1,
// 3 StatsComputedOutflow2, 7 StatsComputedWSEL; nothing for another selector.
bool* LinkComputedFlag(Link& link, int16_t selector);

// Empties the statistics of scenario n (1 or 2) before a run: every subbasin's and
// link's ClearFRQDurStats, every seasonal result record (the season definitions stay),
// and the compliance record, whose verdicts belong to the statistics being cleared.
void ClearAllStats(Project& project, int16_t scenarioNo);

}  // namespace rainmere::statistics
