#include "graphs/StormExport.h"
#include "graphs/PartialFiles.h"
#include "graphs/RunSteps.h"
#include "graphs/SeriesExport.h"

#include "shell/DateText.h"
#include "simulation/LinkExpansion.h"
#include "statistics/StatsFrame.h"

#include "outside/serdump/SerdumpFace.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

namespace rainmere::graphs {

namespace fs = std::filesystem;

namespace {

// One series to write: where it is and what the file says it is.
struct Target {
    std::int16_t scenarioNo = 0;
    std::string id;
    std::int16_t series = 2;
    std::string caption;
};

bool Routed(const Project& project, std::int16_t scenarioNo)
{
    return project.ProjectScenarios(scenarioNo).SimUpdateStatus == 3;
}

void Refuse(prompt::Prompter& prompter, const std::string& text)
{
    prompter.Show(text, StormExportTitle, prompt::Icon::Exclamation);
}

void Fail(prompt::Prompter& prompter, const std::string& text)
{
    prompter.Show(text, StormExportTitle, prompt::Icon::Critical);
}

void RefuseUnrouted(prompt::Prompter& prompter)
{
    Refuse(prompter, "Route the project before exporting storm hydrographs.");
}

// The length box as a whole number of days from 1 to 100; nothing otherwise.
std::optional<std::int32_t> LengthDays(const std::string& text)
{
    const std::optional<double> v = shell::ParseNumber(text);
    if (!v || *v < 0.5 || *v >= MaxHydrographDays + 0.5)
        return std::nullopt;
    return static_cast<std::int32_t>(std::lround(*v));
}

bool CheckLength(prompt::Prompter& prompter, const std::string& text, std::int32_t& days)
{
    const std::optional<std::int32_t> d = LengthDays(text);
    if (!d) {
        Refuse(prompter, "Enter a hydrograph length of 1 to 100 days.");
        return false;
    }
    days = *d;
    return true;
}

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string Trimmed(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The step ending at or nearest `date`, within 1 .. steps.
std::int64_t StepAt(OleDate date, const simulation::RunoffRunValues& run)
{
    const double dt = run.TimeStepMinutes / 1440.0;
    const auto step = static_cast<std::int64_t>(std::llround((date - run.DateStart) / dt));
    return std::clamp<std::int64_t>(step, 1, std::max<std::int64_t>(RunStepCount(run), 1));
}

// Reads and writes the hydrographs of one series; a failure is returned as its message.
class HydrographWriter {
public:
    HydrographWriter(Project& project, prompt::Prompter& prompter, simulation::ExpansionView* expansion)
        : project_(project), prompter_(prompter), expansion_(expansion ? *expansion : quiet_),
          read_(libbind::Bind<serdump::TSSEXTRANEXPORTFunction>("Serdump", "TSSEXTRANEXPORT"))
    {}

    // Writes `target` over `runs` into the partial file of `file`; false after a message.
    bool Write(const Target& target, const simulation::RunoffRunValues& run, std::span<const StepRun> runs,
               const std::string& description, const fs::path& file)
    {
        std::optional<statistics::SeriesFileRef> series;
        const RainmereClass& scenario = project_.ProjectScenarios(target.scenarioNo);
        if (target.id.starts_with("Sub") && scenario.Subbasins().Contains(target.id)) {
            series = statistics::SubbasinSeriesFile(project_, target.scenarioNo, *scenario.Subbasins().Item(target.id));
        } else if (target.id.starts_with("Lnk") && scenario.Links().Contains(target.id)) {
            if (!ExpandLinkForExport(project_, prompter_, expansion_, run, target.scenarioNo, target.id))
                return false;  // its message has been shown
            series = statistics::LinkSeriesFile(target.scenarioNo, target.id, target.series);
        }
        if (!series || series->column < 1 || RunStepCount(run) <= 0 || run.TimeStepMinutes <= 0) {
            RefuseUnrouted(prompter_);
            return false;
        }

        std::ofstream out(PartialFiles::PartialOf(file), std::ios::trunc);
        if (!out) {
            Fail(prompter_, "The file " + file.string() + " cannot be written.");
            return false;
        }
        out << "EPASWMM Time Series Data\n;" << OneLine(description) << "\n";

        statistics::EnterWorkFolder();
        const std::array<char, 60> field = statistics::NameField(series->name);
        std::array<char, 61> name{};
        std::copy(field.begin(), field.end(), name.begin());
        const std::int32_t n = run.TSBlockLength > 0 ? run.TSBlockLength : 10000;
        const double dt = run.TimeStepMinutes / 1440.0;
        std::vector<float> work = statistics::WorkBuffer(series->seriesCount, n);
        char line[64];
        for (const StepRun& r : runs) {
            values_.assign(static_cast<std::size_t>(r.count), 0.0f);
            const std::int32_t one = 1;
            std::int32_t status = 0;
            read_(name.data(), &series->seriesCount, &series->column, &one, &r.first, &r.count, values_.data(),
                  work.data(), &n, &status);
            if (status != 0) {
                Fail(prompter_, "Error reading " + series->name + " (status " + std::to_string(status) + ")");
                return false;
            }
            for (std::int32_t i = 0; i < r.count; ++i) {
                // The flow at the end of the step.
                const OleDate at = run.DateStart + static_cast<double>(r.first + i) * dt;
                std::snprintf(line, sizeof line, " %.6f\n", values_[static_cast<std::size_t>(i)]);
                out << shell::FormatDateMDYHM(at) << line;
            }
        }
        out.close();
        if (!out) {
            Fail(prompter_, "The file " + file.string() + " could not be written completely.");
            return false;
        }
        return true;
    }

private:
    Project& project_;
    prompt::Prompter& prompter_;
    simulation::ExpansionView quiet_;
    simulation::ExpansionView& expansion_;
    serdump::TSSEXTRANEXPORTFunction* read_;
    std::vector<float> values_;
};

// Writes `files` as partial files through `writeAll`, then renames them onto their names;
// the result is written only when every file is in place, after a message otherwise.
StormExportResult WriteFiles(Project& project, prompt::Prompter& prompter, const StormExportSource& source,
                             std::vector<fs::path> files, std::int32_t storms,
                             const std::function<bool(HydrographWriter&)>& writeAll)
{
    StormExportResult result;
    PartialFiles partials(files);
    try {
        HydrographWriter writer(project, prompter, source.expansion);
        if (!writeAll(writer))
            return result;
    } catch (const std::exception& e) {
        Fail(prompter, e.what());
        return result;
    }
    const std::string error = partials.Commit();
    if (!error.empty()) {
        Fail(prompter, error);
        return result;
    }
    result.written = true;
    result.files = std::move(files);
    result.storms = storms;
    return result;
}

std::string DayText(std::int32_t days)
{
    return std::to_string(days) + "-day";
}

}  // namespace

std::optional<StormElement> StormElementOf(const shell::ListEntry& entry)
{
    const std::optional<EntryScenario> scenario = EntryScenarioOf(entry.text);
    if (!scenario || entry.itemData < 0)
        return std::nullopt;
    StormElement e;
    e.scenarioNo = scenario->scenarioNo;
    const std::string& rest = scenario->rest;
    const std::string number = std::to_string(entry.itemData);
    if (rest.starts_with(", Sub: ")) {
        e.id = "Sub" + number;
    } else if (rest.starts_with(", Inf Lnk: ")) {
        e.id = "Lnk" + number;
        e.series = 1;
    } else if (rest.starts_with(", Out Lnk: ")) {
        e.id = "Lnk" + number;
    } else {
        return std::nullopt;
    }
    e.caption = entry.text;
    return e;
}

std::vector<OleDate> StormDates(const Project& project, const StormElement& element)
{
    const RainmereClass& scenario = project.ProjectScenarios(element.scenarioNo);
    const FlowStatistics* stats = nullptr;
    if (element.id.starts_with("Sub") && scenario.Subbasins().Contains(element.id))
        stats = scenario.Subbasins().Item(element.id).get();
    else if (element.id.starts_with("Lnk") && scenario.Links().Contains(element.id))
        stats = scenario.Links().Item(element.id).get();
    if (stats == nullptr)
        return {};
    std::int32_t count = 0;
    std::vector<float> peak(MaxAMSRows), ranked(MaxAMSRows), position(MaxAMSRows);
    std::vector<std::int32_t> year(MaxAMSRows), month(MaxAMSRows), day(MaxAMSRows), hour(MaxAMSRows);
    stats->GetFloodFrequencyAMS(element.series, count, peak, year, month, day, hour, ranked, position);
    std::vector<OleDate> dates;
    for (std::int32_t i = 0; i < count && i < MaxAMSRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!(peak[k] > 0.0f) || year[k] < 100 || month[k] < 1 || month[k] > 12 || day[k] < 1 || day[k] > 31 ||
            hour[k] < 0 || hour[k] > 24)
            continue;
        dates.push_back(shell::DateSerial(year[k], month[k], day[k]) + hour[k] / 24.0);
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

std::vector<StepRun> StormWindows(std::span<const OleDate> dates, std::int32_t lengthDays,
                                  const simulation::RunoffRunValues& run)
{
    std::vector<StepRun> runs;
    const std::int64_t steps = RunStepCount(run);
    if (steps <= 0 || run.TimeStepMinutes <= 0 || lengthDays <= 0)
        return runs;
    const std::int64_t window = std::max<std::int64_t>(1, std::int64_t{lengthDays} * 1440 / run.TimeStepMinutes);
    std::int64_t runFirst = 0, runLast = -1;
    for (const OleDate date : dates) {
        const std::int64_t first = std::max<std::int64_t>(1, StepAt(date, run) - window / 2);
        const std::int64_t last = std::min(steps, StepAt(date, run) - window / 2 + window - 1);
        if (last < first)
            continue;
        if (runLast >= runFirst && first <= runLast + 1) {
            runLast = std::max(runLast, last);
            continue;
        }
        if (runLast >= runFirst)
            runs.push_back({static_cast<std::int32_t>(runFirst), static_cast<std::int32_t>(runLast - runFirst + 1)});
        runFirst = first;
        runLast = last;
    }
    if (runLast >= runFirst)
        runs.push_back({static_cast<std::int32_t>(runFirst), static_cast<std::int32_t>(runLast - runFirst + 1)});
    return runs;
}

StormExportResult ExportFloodHydrograph(Project& project, prompt::Prompter& prompter, const StormExportSource& source,
                                        const shell::ListEntry* entry, const std::string& lengthText,
                                        const std::string& dateText)
{
    StormExportResult result;
    const std::optional<StormElement> element = entry ? StormElementOf(*entry) : std::nullopt;
    if (!element || !Routed(project, element->scenarioNo)) {
        RefuseUnrouted(prompter);
        return result;
    }
    std::int32_t days = 0;
    if (!CheckLength(prompter, lengthText, days))
        return result;
    const simulation::RunoffRunValues& run = source.runValues(element->scenarioNo);
    const std::optional<OleDate> date = shell::ParseDateMDY(dateText);
    if (RunStepCount(run) <= 0 || run.TimeStepMinutes <= 0) {
        RefuseUnrouted(prompter);
        return result;
    }
    if (!date || *date < run.DateStart || *date > run.DateEnd) {
        Refuse(prompter, "The date " + Trimmed(dateText) + " lies outside the simulated period " +
                             shell::FormatDateMDYHM(run.DateStart) + " - " + shell::FormatDateMDYHM(run.DateEnd) + ".");
        return result;
    }
    const std::optional<fs::path> file = source.chooseFile();
    if (!file)
        return result;
    return WriteFiles(project, prompter, source, {*file}, 1, [&](HydrographWriter& writer) {
        const OleDate dates[1] = {*date};
        const std::vector<StepRun> runs = StormWindows(dates, days, run);
        const Target target{element->scenarioNo, element->id, element->series, element->caption};
        const std::string description =
            element->caption + ", flow (cfs), " + DayText(days) + " hydrograph around " + shell::FormatDateMDYHM(*date);
        return writer.Write(target, run, runs, description, *file);
    });
}

StormExportResult ExportAllHydrographs(Project& project, prompt::Prompter& prompter, const StormExportSource& source,
                                       const shell::ListEntry* datesEntry, const std::string& lengthText)
{
    StormExportResult result;
    const std::optional<StormElement> from = datesEntry ? StormElementOf(*datesEntry) : std::nullopt;
    if (!from || !Routed(project, from->scenarioNo)) {
        if (!from && (Routed(project, 1) || Routed(project, 2)))
            Refuse(prompter, "No subbasin or link has flood statistics to give the storm dates.");
        else
            RefuseUnrouted(prompter);
        return result;
    }
    std::int32_t days = 0;
    if (!CheckLength(prompter, lengthText, days))
        return result;
    const std::vector<OleDate> dates = StormDates(project, *from);
    if (dates.empty()) {
        Refuse(prompter, from->caption + " has no annual peaks to give storm dates.");
        return result;
    }

    // Every subbasin's runoff and every link's outflow of each routed scenario.
    std::vector<Target> targets;
    for (std::int16_t n = 1; n <= 2; ++n) {
        if (!Routed(project, n))
            continue;
        const std::string scn = "Scn: " + std::to_string(n);
        const RainmereClass& scenario = project.ProjectScenarios(n);
        for (const Subbasin& sub : scenario.Subbasins())
            targets.push_back({n, sub.ID(), 2, scn + ", Sub: " + Trimmed(sub.SubbasinName)});
        for (const Link& link : scenario.Links())
            targets.push_back({n, link.ID(), 2, scn + ", Out Lnk: " + Trimmed(link.LinkName)});
    }
    if (targets.empty()) {
        RefuseUnrouted(prompter);
        return result;
    }

    const std::optional<fs::path> chosen = source.chooseFile();
    if (!chosen)
        return result;
    const fs::path stem = chosen->parent_path() / chosen->stem();
    std::vector<fs::path> files;
    files.reserve(targets.size());
    for (const Target& t : targets)
        files.push_back(fs::path(stem.string() + "_Scn" + std::to_string(t.scenarioNo) + "_" + t.id + ".dat"));

    const std::string about =
        DayText(days) + " hydrographs around the " + std::to_string(dates.size()) + " annual peaks of " + from->caption;
    result = WriteFiles(project, prompter, source, files, static_cast<std::int32_t>(dates.size()),
                        [&](HydrographWriter& writer) {
                            for (std::size_t i = 0; i < targets.size(); ++i) {
                                const Target& t = targets[i];
                                // With separate climates a scenario's steps are its own.
                                const simulation::RunoffRunValues& run = source.runValues(t.scenarioNo);
                                const std::vector<StepRun> runs = StormWindows(dates, days, run);
                                if (!writer.Write(t, run, runs, t.caption + ", flow (cfs), " + about, files[i]))
                                    return false;
                            }
                            return true;
                        });
    if (!result.written)
        return result;
    prompter.Show(std::to_string(files.size()) + " hydrograph files of " + std::to_string(dates.size()) +
                      " storms written in " + stem.parent_path().string() + ", from " +
                      files.front().filename().string() + " to " + files.back().filename().string() + ".",
                  StormExportTitle, prompt::Icon::Information);
    return result;
}

}  // namespace rainmere::graphs
