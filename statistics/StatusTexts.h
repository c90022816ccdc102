#pragma once
// What the flood and flow-duration procedures and their seasonal twins share of a
// library's status: the message texts, the rule by which a series without flow leaves
// its mark in the result flag, and what a duration procedure does with the status.

#include "statistics/StatsFrame.h"

#include "platform/prompt/Prompter.h"

#include <cstdint>
#include <functional>
#include <string>

namespace rainmere::statistics {

// A duration library's status for a series without flow (largest flow not above 0.0002).
inline constexpr int32_t NoFlowStatus = 124;

// The text of a failed Crestrate call (status 1 to 133).
inline const char* FloodStatusText(int32_t status)
{
    switch (status) {
    case 131:
        return "Annual Maxima Greater Than 250 Values";
    case 132:
        return "Partial Duration Greater Than 2000 Values";
    default:
        return "Error reading Flow Timeseries File";
    }
}

// The text of a failed duration library call.
inline const char* DurationStatusText(int32_t status)
{
    switch (status) {
    case 121:
        return "Streamflows < Zero";
    case 123:
        return "Streamflows > FlowMax";
    default:
        return "Error reading Flow Timeseries File";
    }
}

// Whether a series without flow sets the result flag to 124: the procedures differ, one
// element against all of them.
inline bool NoFlowSetsFlag(bool isLink, bool predeveloped, bool oneElement)
{
    if (!isLink)
        return !predeveloped || oneElement;
    return predeveloped || !oneElement;
}

// After a duration library call. A failure (a status above 0 other than 124) empties the
// status bar, shows its message (the bind failure's when there is one) under `title`,
// clears the computed flag, sets the result flag to 1 and returns false. Otherwise the
// curve is kept through `store`, the computed flag set, and a series without flow sets
// the result flag to 124 when `noFlowSetsFlag`.
inline bool FinishDurationCall(StatsContext& context, int32_t status, const std::string& failure,
                               const std::string& title, bool* computed, bool noFlowSetsFlag, int16_t& flag,
                               const std::function<void()>& store)
{
    if (status > 0 && status != NoFlowStatus) {
        context.display.SetStatusBarText("");
        context.prompter.Show(failure.empty() ? DurationStatusText(status) : failure, title, prompt::Icon::Critical);
        if (computed)
            *computed = false;
        flag = 1;
        return false;
    }
    store();
    if (computed)
        *computed = true;
    if (status == NoFlowStatus && noFlowSetsFlag)
        flag = NoFlowStatus;
    return true;
}

}  // namespace rainmere::statistics
