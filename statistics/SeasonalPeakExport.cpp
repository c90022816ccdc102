#include "statistics/SeasonalPeakExport.h"

#include "statistics/SeasonSettings.h"

#include "calc/statcal/SeriesFile.h"

#include "platform/db/Value.h"
#include "platform/settings/WorkingFolder.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rainmere::statistics {

namespace {

std::string DateTimeText(OleDate date)
{
    const db::CivilDateTime c = db::CivilFromOleDate(date);
    char text[24];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", c.month, c.day, c.year, c.hour, c.minute);
    return text;
}

// A CSV field: quoted when it holds a separator, a quote or a line end.
std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The precipitation of one scenario's step index file, read a record at a time; the last
// record read is kept, since the windows of one element's peaks rarely share records but
// each window spans one or two.
class PrecipitationSeries {
public:
    bool Open(const simulation::RunoffRunValues& run)
    {
        steps_ = run.ExpandedStepCount;
        blockLength_ = run.TSBlockLength > 0 ? run.TSBlockLength : statcal::SeriesBlockLength;
        name_ = run.ExpandedStepIndexFileName.empty() ? run.PPTEvapFileName : run.ExpandedStepIndexFileName;
        minutes_.assign(static_cast<std::size_t>(blockLength_), 0);
        depth_.assign(static_cast<std::size_t>(blockLength_), 0.0f);
        evaporation_.assign(static_cast<std::size_t>(blockLength_), 0.0f);
        return !name_.empty() &&
               file_.Open((settings::WorkingFolder::Path() / name_).string(), statcal::FileMode::Read, blockLength_);
    }

    // Steps first..last (1-based, within the run); nothing when a record cannot be read.
    std::optional<double> Sum(std::int64_t first, std::int64_t last)
    {
        double total = 0.0;
        for (std::int64_t t = first; t <= last; ++t) {
            const std::int64_t record = statcal::RecordOfStep(t, blockLength_);
            if (record != cached_) {
                if (!file_.ReadRecord(record, minutes_, depth_, evaporation_))
                    return std::nullopt;
                cached_ = record;
            }
            total += depth_[static_cast<std::size_t>(statcal::PositionOfStep(t, blockLength_) - 1)];
        }
        return total;
    }

    std::int64_t Steps() const { return steps_; }
    const std::string& Name() const { return name_; }

private:
    statcal::StepIndexFile file_;
    std::string name_;
    std::int64_t steps_ = 0;
    std::int32_t blockLength_ = statcal::SeriesBlockLength;
    std::int64_t cached_ = 0;
    std::vector<std::int32_t> minutes_;
    std::vector<float> depth_, evaporation_;
};

std::string SeriesName(bool subbasin, int16_t series)
{
    if (subbasin)
        return "Runoff";
    return series == 1 ? "Inflow" : series == 2 ? "Outflow" : "Outflow 2";
}

std::string ElementName(const RainmereClass& scenario, const std::string& id, bool subbasin)
{
    if (subbasin)
        return scenario.Subbasins().Contains(id) ? scenario.Subbasins().Item(id)->SubbasinName : std::string();
    return scenario.Links().Contains(id) ? scenario.Links().Item(id)->LinkName : std::string();
}

}  // namespace

PeakTable SeasonalPeakRows(const Project& project, const std::array<simulation::RunoffRunValues, 2>& runs)
{
    PeakTable table;
    SeasonActiveArray active{};
    SeasonDateArray starts{}, ends{};
    project.ProjectScenarios(2).SeasonStats().GetSeasons(active, starts, ends);

    std::vector<float> flow(MaxAMSRows), ranked(MaxAMSRows), position(MaxAMSRows);
    std::vector<int32_t> year(MaxAMSRows), month(MaxAMSRows), day(MaxAMSRows), hour(MaxAMSRows), minute(MaxAMSRows);
    for (int16_t n = 1; n <= 2; ++n) {
        const RainmereClass& scenario = project.ProjectScenarios(n);
        const simulation::RunoffRunValues& run = runs[static_cast<std::size_t>(n - 1)];
        PrecipitationSeries precipitation;
        bool opened = false;
        for (const SeasonStat& record : scenario.SeasonStats()) {
            const bool subbasin = record.ID().starts_with("Sub");
            for (int16_t series = 1; series <= SeasonSeriesCount; ++series) {
                for (int32_t season = 1; season <= SeasonCount; ++season) {
                    int32_t count = 0;
                    record.GetFloodFrequencyAMS(season, series, count, flow, year, month, day, hour, minute, ranked,
                                                position);
                    if (count <= 0)
                        continue;
                    if (!opened) {
                        if (run.TimeStepMinutes <= 0 || run.ExpandedStepCount <= 0) {
                            table.error = "The seasonal peak flows of " + scenario.ScenarioName +
                                          " have no run behind them.\r\nRoute the project before exporting them.";
                            return table;
                        }
                        if (!precipitation.Open(run)) {
                            table.error = "Error reading the precipitation file " + precipitation.Name() + ".";
                            return table;
                        }
                        opened = true;
                    }
                    const double ts = run.TimeStepMinutes;
                    const auto window = static_cast<std::int64_t>(AntecedentDays) * 1440 / run.TimeStepMinutes;
                    for (int32_t i = 0; i < count; ++i) {
                        const auto k = static_cast<std::size_t>(i);
                        SeasonalPeakRow row;
                        row.scenario = scenario.ScenarioName;
                        row.id = record.ID();
                        row.name = ElementName(scenario, row.id, subbasin);
                        row.series = SeriesName(subbasin, series);
                        row.season = season;
                        row.seasonStart = MonthDayText(starts[static_cast<std::size_t>(season - 1)]);
                        row.seasonEnd = MonthDayText(ends[static_cast<std::size_t>(season - 1)]);
                        row.peakTime = db::OleDateFromCivil(year[k], month[k], day[k], hour[k], minute[k]);
                        row.flow = flow[k];
                        // The peak's step ends at its time; a time between steps names none.
                        const double minutes = (row.peakTime - run.DateStart) * 1440.0;
                        const auto step = static_cast<std::int64_t>(std::llround(minutes / ts));
                        const std::int64_t first = step - window + 1;
                        if (std::abs(minutes - static_cast<double>(step) * ts) < 0.5 && first >= 1 &&
                            step <= precipitation.Steps()) {
                            row.precipitation = precipitation.Sum(first, step);
                            if (!row.precipitation) {
                                table.error = "Error reading the precipitation file " + precipitation.Name() + ".";
                                return table;
                            }
                        }
                        table.rows.push_back(std::move(row));
                    }
                }
            }
        }
    }
    if (table.rows.empty())
        table.error = "No Seasonal Peak Flows Found.\r\nEnable the Seasonal Analysis (Seasonal Frequency and "
                      "Duration Input) and Route the project before exporting them.";
    return table;
}

PeakExportResult WriteSeasonalPeakTable(const PeakTable& table, const std::filesystem::path& file)
{
    PeakExportResult result;
    if (!table.error.empty()) {
        result.error = table.error;
        return result;
    }
    const std::string days = std::to_string(AntecedentDays);
    std::ostringstream text;
    text << "Seasonal Peak Flow and Antecedent Rainfall\n";
    text << "Rainfall: simulated precipitation (in) of the " << days << " days (" << AntecedentDays * 24
         << " hours) ending at the peak; empty where the simulation starts within them\n";
    text << "Scenario,ID,Name,Series,Season,Season Start,Season End,Peak Date,Peak Flow (cfs),Rainfall " << days
         << " Days to Peak (in)\n";
    char number[32];
    for (const SeasonalPeakRow& row : table.rows) {
        text << Field(row.scenario) << ',' << row.id << ',' << Field(row.name) << ',' << row.series << ',' << row.season
             << ',' << row.seasonStart << ',' << row.seasonEnd << ',' << DateTimeText(row.peakTime) << ',';
        std::snprintf(number, sizeof number, "%.4f", static_cast<double>(row.flow));
        text << number << ',';
        if (row.precipitation) {
            std::snprintf(number, sizeof number, "%.3f", *row.precipitation);
            text << number;
        }
        text << '\n';
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        result.error = "The file " + file.string() + " cannot be written.";
        return result;
    }
    out << text.str();
    out.close();
    if (!out) {
        result.error = "The file " + file.string() + " could not be written completely.";
        return result;
    }
    result.rows = static_cast<std::int64_t>(table.rows.size());
    return result;
}

}  // namespace rainmere::statistics
