#include "statistics/WQWindowLogic.h"

#include "statistics/DurationStats.h"
#include "statistics/FacilityVolumeStats.h"
#include "statistics/WaterQuality.h"

#include "platform/prompt/Prompter.h"

#include <cctype>
#include <cstdlib>

namespace rainmere::statistics {

namespace {

const std::string NotComputed = "Not Computed ";

std::string Percent(double fraction)
{
    return FixedText(fraction * 100.0, 2) + "%";
}

template <class Command>
std::optional<int16_t> Run(StatsContext& context, Command command)
{
    if (!CheckROUpToDate(context))
        return std::nullopt;
    int16_t flag = 0;
    command(WQCurrentLink(context.project), flag);
    return flag;
}

}  // namespace

std::string WQCurrentLink(const Project& project)
{
    const int16_t n = project.Settings.CurrentScenarioNo;
    return project.Settings.CurrentLinkID[static_cast<std::size_t>(n == 2 ? 1 : 0)];
}

WQResultTexts ShowWQResults(const Project& project, int16_t scenarioNo, const std::string& linkId)
{
    const auto link = project.ProjectScenarios(scenarioNo).Links().Item(linkId);
    float imperv = 0, outwash = 0, vol91 = 0, lineOn = 0, lineOff = 0, wq2 = 0, infiltTime = 0;
    link->GetWQStats(imperv, outwash, vol91, lineOn, lineOff, wq2, infiltTime);
    float inflow = 0, inflowPPT = 0, infilt = 0, out1 = 0, out2 = 0, ratioInfilt = 0;
    link->GetInfiltStats(inflow, inflowPPT, infilt, out1, out2, ratioInfilt);
    float infiltF = 0, filter = 0, ratioFilter = 0, overflow = 0, ratioOverflow = 0;
    link->GetFilterStats(infiltF, filter, ratioFilter, overflow, ratioOverflow);
    float orifice = 0, height = 0, length = 0, ratio = 0, q100 = 0, splitterQ = 0;
    link->GetWQSplitter(orifice, height, length, ratio, q100, splitterQ);

    WQResultTexts t;
    t.caption = "Water Quality Data - " + link->LinkName;
    const auto when = [](bool condition, const std::string& text) { return condition ? text : NotComputed; };
    t.LblWQWetPond = when(vol91 > 0, FixedText(vol91, 0) + ". ");
    t.LblWQWetPondEnhanced = when(vol91 > 0, FixedText(1.5 * vol91, 0) + ". ");
    t.lblDailyVol91InfiltTime = infiltTime > 0         ? FixedText(infiltTime, 2) + " hrs"
                                : infiltTime == -99.0f ? NotComputed
                                                       : std::string("N/A ");
    t.lblROTotal = when(inflowPPT > -99, FixedText(inflowPPT, 2) + " ac-ft");
    t.lblInfilt = when(infiltF > -99, FixedText(infiltF, 2) + " ac-ft  " + Percent(ratioInfilt));
    t.lblFilter = when(filter > -99, FixedText(filter, 2) + " ac-ft  " + Percent(ratioFilter));
    if (!(inflowPPT > -99))
        t.lblpctTreated = NotComputed;
    else if (inflowPPT > 0)
        t.lblpctTreated = Percent((static_cast<double>(filter) + infiltF) / inflowPPT);
    t.LblWQOnLineQ = when(lineOn >= 0, FixedText(lineOn, 3) + " ");
    t.LblWQ2yrQ = when(wq2 >= 0, FixedText(wq2, 3) + " ");
    t.LblWQOffLineQ = when(lineOff >= 0, FixedText(lineOff, 3) + " ");
    t.lblOffLineFlowRate = "Off Line Flow Rate (cfs):  " + (lineOff >= 0 ? FixedText(lineOff, 3) : "Not Computed");
    t.TxtWQOrifice = FixedText(orifice, 3);
    t.LblWQSplitterH = when(height >= 0, FixedText(height, 2) + " ");
    t.LblWQSplitterL = when(length >= 0, FixedText(length, 2) + " ");
    t.LblWQSplitterLin = when(length >= 0, FixedText(12.0 * length, 1) + " ");
    t.LblWQSplitterRatio = when(ratio >= 0, FixedText(ratio, 1) + " ");
    t.txtSplitterQ = splitterQ >= 0 ? FixedText(splitterQ, 3) : lineOff > 0 ? FixedText(lineOff, 3) : "1.000";
    t.ratioPass = ratio >= 2.0f;
    t.LblWQRatioOK = t.ratioPass ? "Ratio >= 2.0, PASS" : "Ratio < 2.0, FAIL";
    return t;
}

bool CheckROUpToDate(StatsContext& context)
{
    if (context.project.ProjectScenarios(context.project.Settings.CurrentScenarioNo).SimUpdateStatus >= 3)
        return true;
    context.prompter.Show("Runoff Must Be Computed before Statistics can be Analyzed", "Compute Statistics");
    return false;
}

std::optional<int16_t> WQVolumeCommand(StatsContext& context)
{
    return Run(context, [&](const std::string& id, int16_t& flag) {
        WQDailyVolume91(context, id, flag);
        WQInfiltTime(context, id, flag);
    });
}

std::optional<int16_t> WQInfiltFilterCommand(StatsContext& context)
{
    return Run(context, [&](const std::string& id, int16_t& flag) {
        if (context.project.Settings.CurrentScenarioNo == 1)
            LinkDurStatsPre(context, id, 2, flag);
        else
            LinkDurStatsPost(context, id, 2, flag);
        LinkInfiltStats(context, id, flag);
        LinkCompstripStats(context, id, flag);
    });
}

std::optional<int16_t> WQ2yrCommand(StatsContext& context)
{
    return Run(context, [&](const std::string& id, int16_t& flag) { WQ2YearFlow(context, id, flag); });
}

std::optional<int16_t> WQRateCommand(StatsContext& context)
{
    if (!CheckROUpToDate(context))
        return std::nullopt;
    const int32_t minutes = BaseStepMinutes(context.project.Settings.DELT60);
    if (minutes != 60 && minutes != 15) {
        context.prompter.Show("Time Step Used in Simulation must be 15-min or \r\n1-hour to Compute Water Quality "
                              "Rate.  Current Time Step: " +
                                  std::to_string(minutes) + " min.",
                              "Invalid Time Step for Water Quality Flow Rate", prompt::Icon::Critical);
        return std::nullopt;
    }
    int16_t flag = 0;
    WQDesignDischarge(context, WQCurrentLink(context.project), flag);
    return flag;
}

std::optional<int16_t> WQSplitterCommand(StatsContext& context, const std::string& orificeText,
                                         const std::string& flowText)
{
    return Run(context, [&](const std::string& id, int16_t& flag) {
        float orifice = static_cast<float>(LeadingNumber(orificeText));
        float flow = static_cast<float>(LeadingNumber(flowText));
        WQSplitterSize(context, id, orifice, flow, flag);
    });
}

double LeadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i - from;
    };
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return 0.0;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() > 0)
            end = i;
    }
    return std::strtod(text.substr(start, end - start).c_str(), nullptr);
}

std::optional<std::string> CheckOrificeText(prompt::Prompter& prompter, const std::string& text)
{
    const double value = LeadingNumber(text);
    if (value < 0.01) {
        prompter.Show("Orifice Diameter Too Small, Please Re-Enter", "Invalid Orifice Diameter",
                      prompt::Icon::Critical);
        return std::nullopt;
    }
    if (value > 100.0) {
        prompter.Show("Orifice Diameter Must be Less Than 100 inches, Please Re-Enter", "Invalid Orifice Diameter",
                      prompt::Icon::Critical);
        return std::nullopt;
    }
    return FixedText(value, 3);
}

std::optional<std::string> CheckSplitterFlowText(prompt::Prompter& prompter, const std::string& text)
{
    const double value = LeadingNumber(text);
    if (value >= 0.0001)
        return FixedText(value, 3);
    prompter.Show("Splitter Flow Rate too Small, Please Re-Enter", "Invalid", prompt::Icon::Critical);
    return std::nullopt;
}

}  // namespace rainmere::statistics
