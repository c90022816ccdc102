#pragma once
// The rules of the water-quality window of a link (the link CurrentLinkID of scenario
// CurrentScenarioNo): what each label shows of the values stored on the link, the
// commands that compute them again, and the checks of the two splitter boxes.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::statistics {

// Every text the window shows, by the name of its control.
struct WQResultTexts {
    std::string caption;  // "Water Quality Data - " + LinkName
    std::string LblWQWetPond, LblWQWetPondEnhanced, lblDailyVol91InfiltTime;
    std::string lblROTotal, lblInfilt, lblFilter;
    std::optional<std::string> lblpctTreated;  // nothing: the label keeps its text
    std::string LblWQOnLineQ, LblWQ2yrQ, LblWQOffLineQ, lblOffLineFlowRate;
    std::string TxtWQOrifice, txtSplitterQ;
    std::string LblWQSplitterH, LblWQSplitterL, LblWQSplitterLin, LblWQSplitterRatio;
    std::string LblWQRatioOK;
    bool ratioPass = false;  // the pass text in the button-text colour, else the fail text in red
};

WQResultTexts ShowWQResults(const Project& project, int16_t scenarioNo, const std::string& linkId);

// The link the window works on.
std::string WQCurrentLink(const Project& project);

// "Runoff Must Be Computed before Statistics can be Analyzed" while the scenario is not
// routed; false then.
bool CheckROUpToDate(StatsContext& context);

// The commands; each returns the result flag (the window refreshes when it is 0 or less)
// or nothing when it did not run.
std::optional<int16_t> WQVolumeCommand(StatsContext& context);
std::optional<int16_t> WQInfiltFilterCommand(StatsContext& context);
std::optional<int16_t> WQ2yrCommand(StatsContext& context);
std::optional<int16_t> WQRateCommand(StatsContext& context);
std::optional<int16_t> WQSplitterCommand(StatsContext& context, const std::string& orificeText,
                                         const std::string& flowText);

// The leading number of a text (blanks, a sign, digits, a point, an exponent), 0 when
// there is none.
double LeadingNumber(const std::string& text);

// The checks when a splitter box loses focus: the new text, or nothing after the message
// (the text stays as typed and the focus returns to the box).
std::optional<std::string> CheckOrificeText(prompt::Prompter& prompter, const std::string& text);
std::optional<std::string> CheckSplitterFlowText(prompt::Prompter& prompter, const std::string& text);

}  // namespace rainmere::statistics
