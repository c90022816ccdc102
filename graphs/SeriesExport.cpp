#include "graphs/SeriesExport.h"
#include "graphs/PartialFiles.h"
#include "graphs/RunSteps.h"

#include "shell/DateText.h"
#include "simulation/LinkExpansion.h"
#include "statistics/StatsFrame.h"

#include "outside/serdump/SerdumpFace.h"

#include "platform/db/Value.h"
#include "platform/libbind/LibraryBinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace rainmere::graphs {

namespace {

// The interval a step starting at `start` (OLE days) falls in, as its own start.
double IntervalStart(double start, ExportFrequency frequency)
{
    const double eps = 1e-7;
    switch (frequency) {
    case ExportFrequency::Hourly:
        return std::floor(start * 24.0 + eps) / 24.0;
    case ExportFrequency::Daily:
        return std::floor(start + eps);
    case ExportFrequency::Monthly:
    case ExportFrequency::Yearly: {
        const db::CivilDateTime c = db::CivilFromOleDate(std::floor(start + eps));
        return frequency == ExportFrequency::Monthly ? db::OleDateFromCivil(c.year, c.month, 1)
                                                     : db::OleDateFromCivil(c.year, 1, 1);
    }
    case ExportFrequency::Step:
        break;
    }
    return start;
}

}  // namespace

bool ExpandLinkForExport(Project& project, prompt::Prompter& prompter, simulation::ExpansionView& view,
                         const simulation::RunoffRunValues& run, std::int16_t scenarioNo, const std::string& id)
{
    Links& links = project.ProjectScenarios(scenarioNo).Links();
    if (run.Compression != 2 || !id.starts_with("Lnk") || !links.Contains(id) || links.Item(id)->TSExpanded)
        return true;
    simulation::ExpandLinkSeries(project, prompter, view, run, scenarioNo, id);
    return links.Item(id)->TSExpanded;
}

std::optional<EntryScenario> EntryScenarioOf(const std::string& text)
{
    if (!text.starts_with("Scn: ") || text.size() < 7 || (text[5] != '1' && text[5] != '2'))
        return std::nullopt;
    return EntryScenario{static_cast<std::int16_t>(text[5] - '0'), text.substr(6)};
}

std::optional<ExportRequest> ExportRequestOf(const shell::ListEntry& entry)
{
    const std::optional<EntryScenario> scenario = EntryScenarioOf(entry.text);
    if (!scenario)
        return std::nullopt;
    ExportRequest r;
    r.scenarioNo = scenario->scenarioNo;
    const std::string& rest = scenario->rest;
    const std::string number = std::to_string(entry.itemData);
    if (rest.starts_with(", GW Inf, Sub: ")) {
        r.id = "Sub" + number;
        r.groundwater = true;
    } else if (rest.starts_with(", Sub: ")) {
        r.id = "Sub" + number;
    } else if (rest.starts_with(", Lnk: ")) {
        r.id = "Lnk" + number;
    } else {
        return std::nullopt;
    }
    r.caption = entry.text;
    return r;
}

ExportResult ExportTimeSeries(const Project& project, const ExportRequest& request,
                              const simulation::RunoffRunValues& run, ExportFrequency frequency, ExportValue value,
                              const std::filesystem::path& file)
{
    ExportResult result;
    const RainmereClass& scenario = project.ProjectScenarios(request.scenarioNo);
    std::optional<statistics::SeriesFileRef> series;
    if (request.id.starts_with("Sub") && scenario.Subbasins().Contains(request.id)) {
        series = statistics::SubbasinSeriesFile(project, request.scenarioNo, *scenario.Subbasins().Item(request.id));
        if (request.groundwater) {
            if (run.RechargeFileName.empty()) {
                result.error = "No groundwater recharge series was written for this scenario.";
                return result;
            }
            series->name = "TSGWRecharge" + std::to_string(request.scenarioNo) + ".da";
        }
    } else if (request.id.starts_with("Lnk") && scenario.Links().Contains(request.id)) {
        series = statistics::LinkSeriesFile(request.scenarioNo, request.id, 2);
    }
    const std::int64_t steps = RunStepCount(run);
    if (!series || series->column < 1 || steps <= 0 || run.TimeStepMinutes <= 0) {
        result.error = "Route the project before exporting " + request.caption + ".";
        return result;
    }
    serdump::TSSRUNOFFEXPORTFunction* read = nullptr;
    serdump::TSSCLOSERUNOFFFunction* close = nullptr;
    try {
        read = libbind::Bind<serdump::TSSRUNOFFEXPORTFunction>("Serdump", "TSSRUNOFFEXPORT");
        close = libbind::Bind<serdump::TSSCLOSERUNOFFFunction>("Serdump", "TSSCLOSERUNOFF");
    } catch (const std::exception& e) {
        result.error = e.what();
        return result;
    }
    // Written beside the file and renamed onto it once complete (removed on any return before).
    PartialFiles partials({file});
    std::ofstream out(PartialFiles::PartialOf(file), std::ios::trunc);
    if (!out) {
        result.error = "The file " + file.string() + " cannot be written.";
        return result;
    }
    out << request.caption << "\n";
    out << "Date/Time,"
        << (frequency == ExportFrequency::Step ? "Value"
            : value == ExportValue::Maximum    ? "Maximum"
            : value == ExportValue::Minimum    ? "Minimum"
                                               : "Average")
        << "\n";

    statistics::EnterWorkFolder();
    const std::array<char, 60> field = statistics::NameField(series->name);
    std::array<char, 61> name{};
    std::copy(field.begin(), field.end(), name.begin());
    const std::int32_t n = run.TSBlockLength > 0 ? run.TSBlockLength : 10000;
    const std::int32_t count = series->seriesCount;
    std::vector<float> buffer(static_cast<std::size_t>(count) * n);
    const double dt = run.TimeStepMinutes / 1440.0;

    double key = -1e30, acc = 0;
    std::int64_t inInterval = 0;
    char line[64];
    auto flush = [&] {
        if (inInterval == 0)
            return;
        const double v = value == ExportValue::Average ? acc / static_cast<double>(inInterval) : acc;
        std::snprintf(line, sizeof line, ",%.6f\n", v);
        out << shell::FormatDateMDYHM(key) << line;
        ++result.rows;
    };
    for (std::int64_t rec = 1; (rec - 1) * n < steps; ++rec) {
        std::int32_t status = 0;
        const auto record = static_cast<std::int32_t>(rec);
        read(name.data(), &count, &record, buffer.data(), &n, &status);
        if (status != 0) {
            std::int32_t ignored = 0;
            close(&ignored);
            result.error = "Error reading " + series->name + " (status " + std::to_string(status) + ")";
            return result;
        }
        for (std::int64_t p = 0; p < n && (rec - 1) * n + p < steps; ++p) {
            const std::int64_t t = (rec - 1) * n + p;  // 0-based step
            const double q = buffer[static_cast<std::size_t>(p * count + series->column - 1)];
            if (frequency == ExportFrequency::Step) {
                std::snprintf(line, sizeof line, ",%.6f\n", q);
                out << shell::FormatDateMDYHM(run.DateStart + static_cast<double>(t + 1) * dt) << line;
                ++result.rows;
                continue;
            }
            const double k = IntervalStart(run.DateStart + static_cast<double>(t) * dt, frequency);
            if (k != key) {
                flush();
                key = k;
                acc = value == ExportValue::Average ? 0.0 : q;
                inInterval = 0;
            }
            ++inInterval;
            if (value == ExportValue::Average)
                acc += q;
            else if (value == ExportValue::Maximum)
                acc = std::max(acc, q);
            else
                acc = std::min(acc, q);
        }
    }
    flush();
    std::int32_t ignored = 0;
    close(&ignored);
    out.close();
    if (!out) {
        result.error = "The file " + file.string() + " could not be written completely.";
        return result;
    }
    result.error = partials.Commit();
    return result;
}

}  // namespace rainmere::graphs
