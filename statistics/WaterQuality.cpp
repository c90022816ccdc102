#include "statistics/WaterQuality.h"

#include "statistics/DesignLibraries.h"
#include "statistics/FloodStats.h"

#include "SeriesFile.h"

#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

namespace rainmere::statistics {

namespace {

constexpr int32_t NoFlowFile = 231;  // the code of a file that cannot be read, either library

struct WQGroup {
    float ImpervPercent = 0, OutwashPercent = 0, DailyVol91 = 0, Treat91LineOn = 0, Treat91LineOff = 0, WQ2Yr = 0,
          DailyVol91InfiltTime = 0;
    void Read(const Link& link)
    {
        link.GetWQStats(ImpervPercent, OutwashPercent, DailyVol91, Treat91LineOn, Treat91LineOff, WQ2Yr,
                        DailyVol91InfiltTime);
    }
    void Write(Link& link) const
    {
        link.SetWQStats(ImpervPercent, OutwashPercent, DailyVol91, Treat91LineOn, Treat91LineOff, WQ2Yr,
                        DailyVol91InfiltTime);
    }
};

void Busy(StatsContext& context, const std::string& text)
{
    context.display.SetStatusLabel(text);
    context.display.ShowToolsFrame(true);
    context.display.Refresh();
}

void Done(StatsContext& context)
{
    context.display.ShowToolsFrame(false);
    context.display.Refresh();
}

bool CheckWQTimeSpan(StatsContext& context, int32_t& stepCount)
{
    WQTimeSpan(context, context.StatsWindow.FirstStep, stepCount);
    if (context.StatsWindow.FirstStep != -99)
        return true;
    context.prompter.Show("Simulated Flow Timespan Too Short to Compute Statistics\r\n"
                          "Flow Record Must be 5-Years or Greater in Length",
                          "Invalid Timespan", prompt::Icon::Critical);
    return false;
}

// The file the flow libraries read: the link's own when the window begins with it, else
// the window's inflow copied into a scratch file of one series. Nothing when the link
// file cannot be read (the caller reports the library's read failure).
struct FlowFile {
    std::string name;
    int32_t seriesCount = 7;
    int32_t column = 1;
    bool scratch = false;
    ~FlowFile()
    {
        if (scratch) {
            std::error_code ignored;
            std::filesystem::remove("LinkDA/WQWindow.da", ignored);
        }
    }
};

bool WindowFlowFile(StatsContext& context, const SeriesFileRef& link, int32_t stepCount, FlowFile& out)
{
    const int32_t first = context.StatsWindow.FirstStep;
    const int32_t n = context.project.Settings.TSBlockLength;
    out.name = link.name;
    if (first <= 1)
        return true;
    statcal::SeriesFile in, copy;
    if (!in.Open(statcal::FilePathFromField(NameField(link.name).data()), statcal::FileMode::Read, 7, n))
        return false;
    out.scratch = true;
    if (!copy.Open("LinkDA/WQWindow.da", statcal::FileMode::Create, 1, n))
        return false;
    out.name = "LinkDA\\WQWindow.da";
    out.seriesCount = 1;
    out.column = 1;
    std::vector<float> record(in.RecordValues()), block(static_cast<std::size_t>(n), 0.0f);
    int64_t loaded = 0;
    for (int64_t k = 0; k < stepCount; ++k) {
        const int64_t step = first + k;
        const int64_t rec = statcal::RecordOfStep(step, n);
        if (rec != loaded) {
            if (!in.ReadRecord(rec, record))
                return false;
            loaded = rec;
        }
        const auto position = static_cast<std::size_t>(k % n);
        block[position] = record[static_cast<std::size_t>(statcal::PositionOfStep(step, n) - 1)];
        if (position + 1 == static_cast<std::size_t>(n) || k + 1 == stepCount) {
            if (!copy.WriteRecord(k / n + 1, block))
                return false;
            std::fill(block.begin(), block.end(), 0.0f);
        }
    }
    return true;
}

void FlowLibraryMessage(StatsContext& context, int32_t status, int32_t readError, const char* title)
{
    const std::string text =
        status == readError ? "Error reading Flow Timeseries File" : "Error Number: " + std::to_string(status);
    context.prompter.Show(text, title, prompt::Icon::Critical);
}

}  // namespace

std::string FixedText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0;  // no "-0.00"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    return text;
}

void WQTimeSpan(StatsContext& context, int32_t& firstStep, int32_t& stepCount)
{
    StatsWindowValues window = context.StatsWindow;
    StatsTimeSpan(context.project.Settings, window);
    context.StatsWindow.FirstWaterYear = window.FirstWaterYear;
    firstStep = window.FirstStep;
    stepCount = window.StepCount;
}

ContributingArea UpstreamArea(const RainmereClass& scenario, const std::string& linkId)
{
    // Breadth-first over the links whose outlets in use name a link already reached.
    std::set<std::string> reached{linkId};
    std::vector<std::string> frontier{linkId};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const auto& link : scenario.Links().NewEnum()) {
            if (reached.count(link->ID()))
                continue;
            DownstreamArray outlets;
            link->GetDownstreamConnections(outlets);
            const int used = std::clamp<int>(link->NoDownstreamLinks, 0, MaxDownstreamLinks);
            for (int k = 0; k < used; ++k) {
                const std::string& to = outlets[static_cast<std::size_t>(k)];
                if (!to.empty() && std::find(frontier.begin(), frontier.end(), to) != frontier.end()) {
                    reached.insert(link->ID());
                    next.push_back(link->ID());
                    break;
                }
            }
        }
        frontier = std::move(next);
    }
    ContributingArea area;
    std::vector<float> pervious(MaxPerlnds), impervious(MaxImplnds);
    for (const auto& subbasin : scenario.Subbasins().NewEnum()) {
        if (!reached.count(subbasin->SubbasintoLink))
            continue;
        area.total += subbasin->AreaTot();
        std::fill(pervious.begin(), pervious.end(), 0.0f);
        subbasin->GetArea(pervious, impervious);
        area.outwash += pervious[3] + pervious[4] + pervious[5];
    }
    return area;
}

namespace {

// Rows 1..i lie below the outlet: the leading rows with discharge at most 0.001 cfs.
int32_t RowsBelowOutlet(int32_t n, const SSDColumn& discharge)
{
    int32_t i = 0;
    while (i < n && discharge[static_cast<std::size_t>(i)] <= 0.001f)
        ++i;
    return i;
}

bool InfiltratesBelowOutlet(int32_t rows, const SSDColumn& discharge, const SSDColumn& infiltration)
{
    const int32_t i = RowsBelowOutlet(std::clamp(rows, 0, SSDTableRows), discharge);
    return std::any_of(infiltration.begin(), infiltration.begin() + i, [](float q) { return q > 0.0f; });
}

}  // namespace

float InfiltrationHours(int32_t rows, const SSDColumn& storage, const SSDColumn& discharge,
                        const SSDColumn& infiltration, float volume)
{
    if (!InfiltratesBelowOutlet(rows, discharge, infiltration))
        return -9999.0f;
    const int32_t n = std::clamp(rows, 0, SSDTableRows);
    const int32_t i = RowsBelowOutlet(n, discharge);

    SSDColumn v{};
    for (int32_t r = 0; r < n; ++r)
        v[static_cast<std::size_t>(r)] = storage[static_cast<std::size_t>(r)] * 43560.0f;
    // Rows are 1-based below, as the table's rows are numbered.
    const auto V = [&v](int32_t row) { return static_cast<double>(v[static_cast<std::size_t>(row - 1)]); };
    const auto Q = [&infiltration](int32_t row) {
        return static_cast<double>(infiltration[static_cast<std::size_t>(row - 1)]);
    };
    const auto rateAt = [&](double volumeAt) {
        int32_t k = i + 1;
        for (int32_t row = 2; row <= i; ++row)
            if (!(static_cast<float>(v[static_cast<std::size_t>(row - 1)]) < static_cast<float>(volumeAt))) {
                k = row;
                break;
            }
        // Beyond the last row of the table: its rate.
        if (k > n)
            return Q(n);
        if (k < 2)
            return Q(1);
        const double dv = V(k) - V(k - 1);
        if (dv < 0.00001)
            return (Q(k - 1) + Q(k)) / 2.0;
        return Q(k - 1) + (volumeAt - V(k - 1)) / dv * (Q(k) - Q(k - 1));
    };
    const double dV = static_cast<double>(volume) / 200.0;
    double lower = 0.0, upper = dV, t = 0.0;
    for (int step = 0; step < 200; ++step) {
        const double q = rateAt(lower) + rateAt(upper);
        if (q > 0.0)
            t += 2.0 * dV / q;
        lower = upper;
        upper += dV;
    }
    return static_cast<float>(t) / 3600.0f;
}

void WQDailyVolume91(StatsContext& context, const std::string& id, int16_t& flag)
{
    Busy(context, "Computing Water Quality 91% Volume Stats...");
    int32_t stepCount = 0;
    if (!CheckWQTimeSpan(context, stepCount))
        return;
    EnterWorkFolder();
    const ProjectSettings& settings = context.project.Settings;
    const int16_t scenarioNo = settings.CurrentScenarioNo;
    const auto link = context.project.ProjectScenarios(scenarioNo).Links().Item(id);
    const auto linkFile = LinkSeriesFile(scenarioNo, id, 1);
    ExpandWhenCompressed(context, scenarioNo, *link);

    WQGroup g;
    g.Read(*link);
    int32_t status = NoFlowFile;
    FlowFile file;
    if (linkFile && WindowFlowFile(context, *linkFile, stepCount, file)) {
        try {
            auto name = NameField(file.name);
            int32_t seriesCount = file.seriesCount, column = file.column, steps = stepCount;
            int32_t minutes = BaseStepMinutes(settings.DELT60), blockLength = settings.TSBlockLength, rank = 0,
                    days = 0;
            float years = 0, total = 0;
            std::vector<float> largest(4000), buffer = WorkBuffer(seriesCount, blockLength);
            status = 0;
            DailyDischargeExport()(name.data(), &seriesCount, &column, &steps, &minutes, &years, &total, &g.DailyVol91,
                                   &rank, &days, largest.data(), buffer.data(), &blockLength, &status);
        } catch (const libbind::BindError&) {
            status = NoFlowFile;
        }
    }
    Done(context);
    g.Write(*link);
    link->StatsComputedWQ = true;
    flag = static_cast<int16_t>(status);
    if (status != 0 && status != 232)
        FlowLibraryMessage(context, status, 231, "DailyDischarge");
}

void WQDesignDischarge(StatsContext& context, const std::string& id, int16_t& flag)
{
    Busy(context, "Computing Water Quality Design Discharge Stats...");
    int32_t stepCount = 0;
    if (!CheckWQTimeSpan(context, stepCount))
        return;
    EnterWorkFolder();
    const ProjectSettings& settings = context.project.Settings;
    const int16_t scenarioNo = settings.CurrentScenarioNo;
    RainmereClass& scenario = context.project.ProjectScenarios(scenarioNo);
    const auto link = scenario.Links().Item(id);
    const auto linkFile = LinkSeriesFile(scenarioNo, id, 1);

    const ContributingArea area = UpstreamArea(scenario, id);
    if (area.total == 0.0f) {
        context.prompter.Show("Upstream Area is zero", "Input Error", prompt::Icon::Critical);
        return;
    }
    ExpandWhenCompressed(context, scenarioNo, *link);
    WQGroup g;
    g.Read(*link);
    g.OutwashPercent = area.outwash / area.total * 100.0f;
    g.ImpervPercent = 60.0f;

    constexpr int32_t readError = 241;
    int32_t status = readError;
    FlowFile file;
    if (linkFile && WindowFlowFile(context, *linkFile, stepCount, file)) {
        try {
            auto name = NameField(file.name);
            int32_t seriesCount = file.seriesCount, column = file.column, steps = stepCount;
            int32_t minutes = BaseStepMinutes(settings.DELT60), blockLength = settings.TSBlockLength;
            int32_t onRank = 0, offRank = 0, count = 0;
            float years = 0, total = 0, onFlow = 0, offFlow = 0;
            std::vector<float> ranked(2000000), buffer = WorkBuffer(seriesCount, blockLength);
            status = 0;
            HourlyDischargeExport()(name.data(), &seriesCount, &column, &steps, &minutes, &g.OutwashPercent,
                                    &g.ImpervPercent, &years, &total, &onFlow, &onRank, &offFlow, &offRank,
                                    &g.Treat91LineOn, &g.Treat91LineOff, &count, ranked.data(), buffer.data(),
                                    &blockLength, &status);
        } catch (const libbind::BindError&) {
            status = readError;
        }
    }
    Done(context);
    if (status == readError) {
        g.Treat91LineOn = -99.0f;
        g.Treat91LineOff = -99.0f;
    }
    g.Write(*link);
    link->StatsComputedWQDischarge = true;
    flag = static_cast<int16_t>(status);
    if (status != 0 && (status < 242 || status > 244))
        FlowLibraryMessage(context, status, readError, "HourlyDischarge");
}

void WQInfiltTime(StatsContext& context, const std::string& id, int16_t& /*flag*/)
{
    Busy(context, "Computing Time to Infiltrate Water Quality Volume...");
    const auto link = context.project.ProjectScenarios(context.project.Settings.CurrentScenarioNo).Links().Item(id);
    int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
    link->GetSSDTable(rows, stage, area, storage, discharge, infiltration);
    WQGroup g;
    g.Read(*link);
    g.DailyVol91InfiltTime = -9999.0f;
    if (!InfiltratesBelowOutlet(rows, discharge, infiltration)) {
        g.Write(*link);
        Done(context);
        return;
    }
    if (!link->StatsComputedInfilt) {
        context.prompter.Show("Need to Compute Infiltration Volume before Computing Time to Drain\r\n"
                              "Click Compute Infiltration/Filtration Stats and retry",
                              "Infiltration Volume Statistics not Computed for this Link", prompt::Icon::Critical);
        return;
    }
    const float hours = InfiltrationHours(rows, storage, discharge, infiltration, g.DailyVol91);
    g.Read(*link);
    g.DailyVol91InfiltTime = hours;
    link->StatsComputedWQ = true;
    g.Write(*link);
    Done(context);
}

void WQ2YearFlow(StatsContext& context, const std::string& id, int16_t& flag)
{
    const auto link = context.project.ProjectScenarios(context.project.Settings.CurrentScenarioNo).Links().Item(id);
    WQGroup g;
    g.Read(*link);
    if (!link->StatsComputedOutflow1)
        LinkFloodStats(context, id, 2, flag);
    QuantileArray q{};
    float flowMax = 0.0f;
    link->GetFloodPeakValues(2, q, flowMax);
    g.WQ2Yr = UsableQuantile(q[1], flowMax);
    g.Write(*link);
}

void WQSplitterSize(StatsContext& context, const std::string& id, float& orificeInches, float& designFlow,
                    int16_t& flag)
{
    const auto link = context.project.ProjectScenarios(context.project.Settings.CurrentScenarioNo).Links().Item(id);
    if (!link->StatsComputedWQDischarge) {
        context.prompter.Show("Water Quality Design Flow Must be Computed \r\nPrior to Sizing Flow Splitter",
                              "Water Quality Design Flow Not Computed", prompt::Icon::Critical);
        return;
    }
    if (!link->StatsComputedInflow)
        LinkFloodStats(context, id, 1, flag);
    QuantileArray q{};
    float flowMax = 0.0f;
    link->GetFloodPeakValues(1, q, flowMax);
    float q100 = UsableQuantile(q[6], flowMax);
    if (!(q100 >= designFlow)) {
        context.prompter.Show(
            "Q100 Must be Greater Than WQ Design Flow Rate\r\n100-Year Flow Rate (cfs)= " + FixedText(q100, 2) +
                " \r\nSplitter Design Flow Rate (cfs) = " + FixedText(designFlow, 2) + " ",
            "Invalid Design Discharge Rates", prompt::Icon::Critical);
        return;
    }
    float height = -99.0f, ratio = -99.0f, head110 = 0.0f, length = -99.0f;
    int32_t status = 0;
    try {
        SplitterCalcExport()(&designFlow, &orificeInches, &q100, &height, &ratio, &head110, &length, &status);
    } catch (const libbind::BindError& e) {
        context.prompter.Show(e.what(), "SplitterCalc", prompt::Icon::Critical);
        return;
    }
    // A refused orifice or flow returns no geometry: nothing is stored.
    if (status != 0)
        return;
    link->SetWQSplitter(orificeInches, height, length, ratio, q100, designFlow);
}

}  // namespace rainmere::statistics
