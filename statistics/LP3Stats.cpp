#include "statistics/LP3Stats.h"

#include "statistics/StatsLibraries.h"

#include "platform/prompt/Prompter.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace rainmere::statistics {

namespace {

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

// The first `count` comma-separated fields of a line as single-precision numbers
// (blanks around a number allowed); nothing when a field is missing or not a number.
bool ReadFields(const std::string& line, std::size_t count, std::vector<float>& values)
{
    values.clear();
    std::size_t start = 0;
    while (values.size() < count) {
        if (start > line.size())
            return false;
        const std::size_t end = std::min(line.find(',', start), line.size());
        std::string_view field(line.data() + start, end - start);
        while (!field.empty() && field.front() == ' ')
            field.remove_prefix(1);
        while (!field.empty() && field.back() == ' ')
            field.remove_suffix(1);
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || ec != std::errc() || ptr != field.data() + field.size())
            return false;
        values.push_back(value);
        start = end + 1;
    }
    return true;
}

template <class Element>
void LP3Stats(StatsContext& context, const std::string& id, int16_t selector)
{
    const auto elements = ElementsInScope<Element>(context.project, id, Scope::BothScenarios);

    if (context.project.Settings.LP3Enabled == 0) {
        for (const auto& scoped : elements)
            scoped.element->StatsLP3Computed = false;
        return;
    }
    LoadLP3Tables(context);

    for (const auto& [scenarioNo, element] : elements) {
        int32_t n = 0;
        std::vector<float> annual(MaxAMSRows), ranked(MaxAMSRows), plot(MaxAMSRows);
        std::vector<int32_t> year(MaxAMSRows), month(MaxAMSRows), day(MaxAMSRows), hour(MaxAMSRows);
        element->GetFloodFrequencyAMS(selector, n, annual, year, month, day, hour, ranked, plot);
        LP3Fit fit;
        if (!FitLP3(context, n, annual, year, month, day, fit)) {
            // Without the library nothing is fitted; the flag tells it.
            element->StatsLP3Computed = false;
            continue;
        }
        element->SetLP3Stats(selector, fit.aep, fit.plotPosition, fit.best, fit.upper, fit.lower, fit.lowFlow,
                             fit.truncated);
        element->StatsLP3Computed = fit.status == 0;
    }
}

}  // namespace

void LoadLP3Tables(StatsContext& context)
{
    if (context.LP3.LP3KTableLoaded)
        return;
    std::string message;
    if (!ReadLP3KTable(context, message) && !context.LP3.FailureShown) {
        context.LP3.FailureShown = true;
        context.prompter.Show(message, "Log-Pearson Type III Statistics", prompt::Icon::Critical);
    }
}

bool FitLP3(StatsContext& context, int32_t n, std::span<const float> annual, std::span<const int32_t> year,
            std::span<const int32_t> month, std::span<const int32_t> day, LP3Fit& fit)
{
    // The fit's arrays are 1-based: element 0 is unused.
    const auto size = static_cast<std::size_t>(std::max(n, 0)) + 1;
    std::vector<float> peaks(size, 0.0f), work1(size, 0.0f), work2(size, 0.0f);
    std::vector<int32_t> peakYear(size, 0), peakMonth(size, 0), peakDay(size, 0);
    for (std::size_t i = 1; i < size; ++i) {
        peaks[i] = annual[i - 1];
        peakYear[i] = year[i - 1];
        peakMonth[i] = month[i - 1];
        peakDay[i] = day[i - 1];
    }
    const int32_t option = 3;
    fit.status = 0;
    try {
        B17Export()(&option, context.LP3.LP3KGrid.data(), context.LP3.LP3KList.data(), &n, peaks.data(),
                    peakYear.data(), peakMonth.data(), peakDay.data(), &fit.lowFlow, work1.data(), work2.data(),
                    fit.aep.data(), fit.best.data(), fit.upper.data(), fit.lower.data(), &fit.truncated, &fit.status);
    } catch (const libbind::BindError&) {
        return false;
    }
    for (std::size_t i = 0; i < fit.aep.size(); ++i)
        fit.plotPosition[i] = fit.aep[i] > 0.0f ? 1.0f / fit.aep[i] : 0.0f;
    return true;
}

bool ReadLP3KTable(StatsContext& context, std::string& message)
{
    const std::string path = context.project.Settings.ProgramFolder + context.project.Settings.LP3TableFileName;
    LP3KTables& t = context.LP3;
    const auto fail = [&] {
        message = "Error opening LP3 Parameter File\r\n" + path;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail();
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return fail();
    const std::vector<std::string> lines = SplitLines(text.str());
    const auto line = [&](std::size_t number) -> const std::string* {
        return number <= lines.size() ? &lines[number - 1] : nullptr;
    };

    std::vector<float> values;
    for (int r = 1; r <= 31; ++r) {
        const std::string* l = line(5 + static_cast<std::size_t>(r));
        if (!l || !ReadFields(*l, 14, values))
            return fail();
        for (int c = 1; c <= 14; ++c)
            t.LP3KGrid[static_cast<std::size_t>(c) + 15 * static_cast<std::size_t>(r)] =
                values[static_cast<std::size_t>(c - 1)];
    }
    if (!line(37) || !line(41))
        return fail();
    for (int p = 10; p <= 160; ++p) {
        const std::string* l = line(static_cast<std::size_t>(p) + 31);
        if (!l || !ReadFields(*l, 2, values))
            return fail();
        t.LP3KList[static_cast<std::size_t>(p)] = values[1];
        if (!line(static_cast<std::size_t>(p) + 32))
            break;
    }
    t.LP3KTableLoaded = true;
    return true;
}

void SubbasinLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& /*flag*/)
{
    LP3Stats<Subbasin>(context, id, selector);
}

void LinkLP3Stats(StatsContext& context, const std::string& id, int16_t selector, int16_t& /*flag*/)
{
    LP3Stats<Link>(context, id, selector);
}

}  // namespace rainmere::statistics
